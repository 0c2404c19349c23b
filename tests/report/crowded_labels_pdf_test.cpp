// Crowded projects' drawings printed alone on an A4 page on the report's scale into PDF files, read back with
// pdftotext and rendered at 0.1 mm a pixel: the beam's largest moment labelled on its diagram (and on the
// screen's), the moment's zero marks at their ticks with no line between their words, the lists of labels
// left out naming each value with its sign on lines together under the first, beginning "Not shown" under
// their heading's row, 0.3 mm clear of every line, none naming a value that is drawn, no value on a case's
// heading row, and every span's extremes printed in their own diagram's picture. The PDFs and their page
// images stay in the build folder's printed-pages folder.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "analysis/recalculation.h"
#include "app/start_up.h"
#include "diagrams/printed_result_diagrams.h"
#include "diagrams/result_diagrams.h"
#include "model/model.h"
#include "platform/picture_scale.h"
#include "report/load_chapter.h"
#include "report/pdf_harness.h"
#include "report/printed_beam.h"
#include "report/report_driver.h"
#include "support/governing_labels.h"
#include "support/layer_picture.h"
#include "support/left_out_list_lines.h"
#include "support/legibility_projects.h"
#include "support/main_window_fixture.h"
#include "support/temp_config_folder.h"

namespace {
// The shares of a line of Times New Roman (Liberation Serif) where the figures stand: an ascent of 0.891 em,
// figures 0.665 em high, a line of 1.107 em.
constexpr double serif_figures_top = (0.891 - 0.665) / 1.107;
constexpr double serif_figures_bottom = 0.891 / 1.107;
// A line of the 7-point lists, in millimetres.
constexpr double list_pitch_mm = 1.107 * 7 * 25.4 / 72;

// The project entered afresh and recalculated, in English.
void enter(void (*project)())
{
    model_reset();
    project();
    Recalculate_all();
    ASSERT_TRUE(results_current);
    language_code = "Eng";
}

QString print(const char* name, const std::function<void(Printer_page&)>& draw)
{
    return Print_to_pdf(name, [&](Printer_page& page) {
        Set_picture_scale(page, 0, 290, 200, 0);
        Set_load_drawing_layout();
        Set_print_span_widths();
        draw(page);
    });
}

// The envelope diagrams with their heading at 201.8, as the report prints them.
void print_envelopes(Printer_page& page)
{
    float x = 15, y = 201.8f;
    int16_t size = 8;
    Print_result_diagrams(page, x, y, size);
}

// A word's top and bottom as heights of the page (y upwards, millimetres).
double page_top(const Pdf_word& w)
{
    return a4_area_top_mm + 290 - w.y_min / points_per_mm;
}
double page_bottom(const Pdf_word& w)
{
    return a4_area_top_mm + 290 - w.y_max / points_per_mm;
}

// Whether two words share more than a quarter of the lower one's height: they stand on one row.
bool same_row(const Pdf_word& a, const Pdf_word& b)
{
    const double shared = std::min(a.y_max, b.y_max) - std::max(a.y_min, b.y_min);
    return a.page == b.page && shared > 0.25 * std::min(a.y_max - a.y_min, b.y_max - b.y_min);
}

// The words of a row, left to right, joined by blanks.
std::string row_text(const std::vector<Pdf_word>& words, const Pdf_word& of)
{
    std::vector<Pdf_word> row;
    for (const Pdf_word& w : words)
        if (same_row(w, of))
            row.push_back(w);
    std::sort(row.begin(), row.end(), [](const Pdf_word& a, const Pdf_word& b) { return a.x_min < b.x_min; });
    std::string text;
    for (const Pdf_word& w : row)
        text += (text.empty() ? "" : " ") + w.text;
    return text;
}

// The left end on the page of each span of the printed beam, from 15 in the printed spans' widths.
std::vector<double> span_starts()
{
    std::vector<double> starts{0, 15};
    for (int s = 1; s < span_count; ++s)
        starts.push_back(starts.back() + print_span_width[s]);
    return starts;
}

class CrowdedLabelsPdf : public Main_window_fixture {
protected:
    Temp_config_folder config;
};
}

// Five spans of 2, 1, 3, 1 and 2 m, built in at the left, free at the right, with loads of every kind in every
// case: the beam's largest moment, at support 5 (7 m from the start), is labelled on its diagram, on paper
// (where the list of labels left out once took its place) and on the screen. On paper it keeps its usual
// place, its left edge on the support, whatever room the list needs.
TEST_F(CrowdedLabelsPdf, TheLargestMomentIsLabelledOnItsDiagram)
{
    Main_form_load();
    QCoreApplication::processEvents();
    const int passes_before = recalculation_pass_count;
    Enter_afresh(Enter_five_spans_every_kind);
    Recalculate_all();
    ASSERT_TRUE(results_current);
    const Governing_texts governing = Governing_texts_of_envelopes();
    ASSERT_EQ(governing.moment_and_shear[0], "37.3") << "the hogging moment at support 5, the beam's largest";

    const std::vector<Pdf_word> words = Read_pdf_words(print("five-spans-every-kind", print_envelopes));
    // Support 5 stands at 15 + 170 x 7 / 9 on the page; the moment diagram above the shear's axis (201.8 - 31).
    const double support_5 = 15 + 170.0 * 7 / 9;
    int on_diagram = 0;
    for (const Pdf_word& w : Words_with_text(words, "37.3"))
        if (std::abs(A4_page_x(w.x_min) - support_5) < 0.2 && page_bottom(w) > 201.8 - 31 &&
            !In_left_out_list(row_text(words, w)))
            ++on_diagram;
    EXPECT_EQ(on_diagram, 1) << "37.3 printed beside support 5";

    Layer_picture moment(main().widget("Picresult")->size(), Layer_picture::Layer::texts);
    Layer_picture deflection(main().widget("Picdisp")->size(), Layer_picture::Layer::texts);
    Draw_result_diagrams(moment, deflection);
    int on_screen = 0;
    for (const Layer_picture::Text& t : moment.texts)
        on_screen += t.text == "37.3";
    EXPECT_EQ(on_screen, 1) << "37.3 on the screen's moment diagram";
    EXPECT_EQ(recalculation_pass_count - passes_before, 1);
}

// Five spans of 4 m on simple supports: the zero marks near the hogging moments' drop lines. Each mark's label
// ("x", "=" and the figures) stands at its tick, 4 m span's start + x x 170 / 20 mm, its nearer edge within
// 2 mm; no line runs between its words, where a reader would take "x =" and the figures for two labels.
TEST_F(CrowdedLabelsPdf, ZeroMarksStandAtTheirTicksWithNoLineThroughThem)
{
    enter(Enter_five_equal_spans);
    const QString pdf = print("five-equal-spans", print_envelopes);
    const std::vector<Pdf_word> words = Read_pdf_words(pdf);
    const QImage sheet = Render_pdf_page(pdf, 1, fine_dots_per_inch);
    ASSERT_FALSE(sheet.isNull());
    const std::vector<double> starts = span_starts();
    const double per_metre = 170.0 / 20;
    int marks = 0;
    for (size_t i = 0; i + 2 < words.size(); ++i) {
        const Pdf_word &x = words[i], &equals = words[i + 1], &figures = words[i + 2];
        if (x.text != "x" || equals.text != "=" || !std::regex_match(figures.text, std::regex("[0-9]\\.[0-9]{3}")) ||
            !same_row(x, figures) || In_left_out_list(row_text(words, x)))
            continue;
        ++marks;
        const double left = A4_page_x(x.x_min), right = A4_page_x(figures.x_max);
        const double at = std::stod(figures.text) * per_metre;
        double nearest = HUGE_VAL;
        for (int s = 1; s <= span_count; ++s) {
            const double tick = starts[static_cast<size_t>(s)] + at;
            nearest = std::min(nearest, std::max({0.0, tick - right, left - tick}));
        }
        EXPECT_LE(nearest, 2.0) << "x = " << figures.text << " stands " << nearest << " mm from its tick";
        // The gaps between the words, 0.1 mm clear of each, across the band of the figures.
        const double top = page_top(figures) - serif_figures_top * (page_top(figures) - page_bottom(figures));
        const double bottom = page_top(figures) - serif_figures_bottom * (page_top(figures) - page_bottom(figures));
        int dark = 0;
        for (const auto& [from, to] : {std::pair{x, equals}, std::pair{equals, figures}})
            for (int column = Fine_column(A4_page_x(from.x_max) + 0.1); column <= Fine_column(A4_page_x(to.x_min) - 0.1);
                 ++column)
                for (int row = Fine_row(top); row <= Fine_row(bottom); ++row)
                    dark += Grey(sheet, column, row) < 128;
        EXPECT_EQ(dark, 0) << "a line runs between the words of x = " << figures.text;
    }
    EXPECT_GE(marks, 8);
}

// Three spans of 2 m with loads of both signs: the printed list of the load plots names the upward 12 kN point
// load of Q1 with its sign, and each of its lines begins under the first, one line pitch below the one before.
TEST_F(CrowdedLabelsPdf, AListsLinesStandTogetherUnderItsFirst)
{
    enter(Enter_three_spans_both_signs);
    const std::vector<Pdf_word> words =
        Read_pdf_words(print("three-spans-both-signs", [](Printer_page& page) { Print_load_plots(page, 15, 180, 8); }));
    const std::optional<Pdf_word> first = Single_word(words, "Not");
    ASSERT_TRUE(first) << "the list's first line";
    std::vector<std::string> lines{row_text(words, *first)};
    for (int line = 1;; ++line) {
        // The first word of the next line under the first, within 0.1 mm across and down.
        const auto next = std::find_if(words.begin(), words.end(), [&](const Pdf_word& w) {
            return std::abs(w.x_min - first->x_min) < Points(0.1) &&
                   std::abs(w.y_min - first->y_min - Points(line * list_pitch_mm)) < Points(0.1);
        });
        if (next == words.end())
            break;
        lines.push_back(row_text(words, *next));
    }
    std::string list;
    for (const std::string& line : lines)
        list += line + "\n";
    EXPECT_GE(lines.size(), 2u) << list;
    EXPECT_NE(list.find("Q1 Point loads span 2: -12.00"), std::string::npos) << list;
    // Every line of the list is one of those under the first.
    for (const Pdf_word& w : words) {
        if (w.text == "span" && In_left_out_list(row_text(words, w))) {
            EXPECT_NE(list.find(row_text(words, w)), std::string::npos) << row_text(words, w) << " stands apart";
        }
    }
}

// A 4 m span and a 2 m cantilever, Q1 with 8 kN and -6 kNm at the tip: no value stands on the row of a case's
// heading and factors ("SLS = ... ULS = Eq. 6.10a : 1.05"), whose last word is the ultimate factor.
TEST_F(CrowdedLabelsPdf, NoValueStandsOnACasesHeadingRow)
{
    enter(Enter_cantilever_with_tip_moment);
    const std::vector<Pdf_word> words =
        Read_pdf_words(print("cantilever-tip-moment", [](Printer_page& page) { Print_load_plots(page, 15, 180, 8); }));
    int headings = 0;
    for (const Pdf_word& heading : words) {
        if (heading.text != "Permanent" && heading.text != "Variable")
            continue;
        ++headings;
        // The ultimate factor, at 112 from the heading: the first figures on the row right of 110.
        std::optional<Pdf_word> ultimate;
        for (const Pdf_word& w : words)
            if (same_row(w, heading) && std::regex_match(w.text, std::regex("[0-9]\\.[0-9]{2}")) &&
                A4_page_x(w.x_min) > 15 + 110 && (!ultimate || w.x_min < ultimate->x_min))
                ultimate = w;
        ASSERT_TRUE(ultimate) << row_text(words, heading);
        for (const Pdf_word& w : words) {
            if (same_row(w, heading)) {
                EXPECT_LE(w.x_max, ultimate->x_max) << "\"" << w.text << "\" on the row of " << row_text(words, heading);
            }
        }
    }
    EXPECT_EQ(headings, 2) << "G and Q1";
}

// Spans of 1.5, 4, 4 and 1.2 m free at both ends: the tip's moment, 1.05 x 7.5 - 1.35 x 4 = 2.475 kNm by hand,
// is printed "2.5" over the overhang in the moment's diagram (above the line halfway to the shear's axis), and
// no list of labels left out names a "2.5" of span 4, where the overhang's moment has no other: it runs from
// 7.0 down to 2.30 and up to the tip. In both languages.
TEST_F(CrowdedLabelsPdf, NoListNamesTheTipsDrawnMoment)
{
    for (const char* language : {"Eng", "Nor"}) {
        SCOPED_TRACE(language);
        enter(Enter_cantilevers_at_both_ends);
        language_code = language;
        const std::vector<Pdf_word> words =
            Read_pdf_words(print((std::string("free-at-both-ends-") + language).c_str(), print_envelopes));
        const double span_4 = 15 + 170 * 9.5 / 10.7;
        int tips = 0;
        for (const Pdf_word& w : Words_with_text(words, "2.5"))
            tips += A4_page_x(w.x_min) > span_4 && page_bottom(w) > 201.8 - 22 && !In_left_out_list(row_text(words, w));
        EXPECT_EQ(tips, 1) << "the tip's moment printed over span 4";
        for (const Pdf_word& w : words) {
            if ((w.text == "span" || w.text == "felt") && In_left_out_list(row_text(words, w))) {
                EXPECT_FALSE(std::regex_search(row_text(words, w), std::regex("(span|felt) 4: 2[.,]5(;|$)")))
                    << row_text(words, w);
            }
        }
    }
}

namespace {
struct Listed_project {
    const char* name;
    void (*enter)();
};
void PrintTo(const Listed_project& project, std::ostream* out)
{
    *out << project.name;
}
class PrintedLists : public CrowdedLabelsPdf, public testing::WithParamInterface<Listed_project> {};
}

// Projects whose printed moment diagram leaves labels out: every list of them stands on rows of its own under
// the headings' rows, none on the row of "Moment and Shear" or "Deformations" (where "Moment and Shear      Not
// shown: ..." read as one line), each list begins "Not shown:" ("Ikke vist:"), and each of its lines begins
// under the one before, one line pitch lower (the five short spans once printed their first line on the
// heading's row and the next two 38 mm lower, under the shear diagram). Every line of a list stands 0.3 mm
// clear of every curve, axis and tick: on the sheet rendered at 0.1 mm a pixel no dark pixel but the words'
// own lies within 0.25 mm of its words (the rest for the rendering's rounding). In both languages.
TEST_P(PrintedLists, ListsStandTogetherUnderTheirHeadingsRow)
{
    const Listed_project& project = GetParam();
    for (const char* language : {"Eng", "Nor"}) {
        SCOPED_TRACE(language);
        enter(project.enter);
        language_code = language;
        const bool english = std::string(language) == "Eng";
        const QString pdf = print((std::string(project.name) + "-" + language).c_str(), print_envelopes);
        const std::vector<Pdf_word> words = Read_pdf_words(pdf);
        // The first word of every row of a list, top down.
        std::vector<Pdf_word> firsts;
        for (const Pdf_word& w : words) {
            if (!In_left_out_list(row_text(words, w)))
                continue;
            const bool first_of_row = std::none_of(words.begin(), words.end(), [&](const Pdf_word& o) {
                return same_row(o, w) && o.x_min < w.x_min;
            });
            if (first_of_row)
                firsts.push_back(w);
        }
        ASSERT_FALSE(firsts.empty()) << "the project leaves labels out";
        std::sort(firsts.begin(), firsts.end(), [](const Pdf_word& a, const Pdf_word& b) { return a.y_min < b.y_min; });
        for (const char* heading :
             {english ? "Moment and Shear" : "Moment og Skjær", english ? "Deformations" : "Deformasjoner"}) {
            const std::string first_word = std::string(heading).substr(0, std::string(heading).find(' '));
            for (const Pdf_word& h : Words_with_text(words, first_word)) {
                if (row_text(words, h).rfind(heading, 0) != 0)
                    continue;
                for (const Pdf_word& line : firsts)
                    EXPECT_FALSE(same_row(h, line)) << "\"" << row_text(words, line) << "\" on the row of " << heading;
            }
        }
        for (size_t i = 0; i < firsts.size(); ++i) {
            const std::string line = row_text(words, firsts[i]);
            const bool begins_list = line.rfind(english ? "Not shown: " : "Ikke vist: ", 0) == 0;
            const bool under_the_one_before =
                i > 0 && std::abs(firsts[i].x_min - firsts[i - 1].x_min) < Points(0.1) &&
                std::abs(firsts[i].y_min - firsts[i - 1].y_min - Points(list_pitch_mm)) < Points(0.1);
            EXPECT_TRUE(begins_list || under_the_one_before) << "\"" << line << "\" stands apart from its list";
            EXPECT_TRUE(Is_whole_left_out_line(line)) << "\"" << line << "\"";
        }
        const QImage sheet = Render_pdf_page(pdf, 1, fine_dots_per_inch);
        ASSERT_FALSE(sheet.isNull());
        const auto in_a_word = [&](int column, int row) {
            return std::any_of(words.begin(), words.end(), [&](const Pdf_word& w) {
                return column >= Fine_column(A4_page_x(w.x_min)) - 1 && column <= Fine_column(A4_page_x(w.x_max)) + 1 &&
                       row >= Fine_row(page_top(w)) - 1 && row <= Fine_row(page_bottom(w)) + 1;
            });
        };
        for (const Pdf_word& first : firsts) {
            double left = HUGE_VAL, right = -HUGE_VAL, top = -HUGE_VAL, bottom = HUGE_VAL;
            for (const Pdf_word& w : words)
                if (same_row(w, first)) {
                    left = std::min(left, A4_page_x(w.x_min));
                    right = std::max(right, A4_page_x(w.x_max));
                    top = std::max(top, page_top(w));
                    bottom = std::min(bottom, page_bottom(w));
                }
            constexpr double clear_mm = 0.25;
            int dark = 0;
            for (int row = Fine_row(top + clear_mm); row <= Fine_row(bottom - clear_mm); ++row)
                for (int column = Fine_column(left - clear_mm); column <= Fine_column(right + clear_mm); ++column)
                    dark += Grey(sheet, column, row) < 128 && !in_a_word(column, row);
            EXPECT_EQ(dark, 0) << "a line within 0.25 mm of \"" << row_text(words, first) << "\"";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Projects, PrintedLists,
                         testing::Values(Listed_project{"five_4_m_spans", Enter_five_equal_spans},
                                         Listed_project{"four_short_spans", Enter_four_short_spans},
                                         Listed_project{"five_short_spans", Enter_five_short_spans},
                                         Listed_project{"five_spans_restrained_middle_with_moments",
                                                        Enter_five_spans_restrained_middle_with_moments}),
                         [](const testing::TestParamInfo<Listed_project>& info) {
                             return std::string(info.param.name);
                         });

namespace {
// The heights on the page of the printed axes, top down (the moment's, the shear's, the deflection's): the rows
// of the sheet rendered at 0.1 mm a pixel where a dark line runs across the beam from 15 to 185, each the middle
// of its run of rows. A curve level all along the beam runs across it too: where there are more than three
// such lines, the axes are those at their usual heights, 13, 31 and 53 under the heading's 201.8 (the diagrams
// of such a project are not squeezed under rows kept for a list).
std::vector<double> printed_axes(const QImage& sheet)
{
    std::vector<double> across_the_beam;
    const int from = Fine_column(15), to = Fine_column(185);
    int first_row = -1;
    for (int row = 0; row <= sheet.height(); ++row) {
        int dark = 0;
        for (int column = from; row < sheet.height() && column <= to; ++column)
            dark += Grey(sheet, column, row) < 128;
        const bool across = dark > 0.98 * (to - from);
        if (across && first_row < 0)
            first_row = row;
        if (!across && first_row >= 0) {
            across_the_beam.push_back(a4_area_top_mm + 290 - (first_row + row - 1) / 20.0);
            first_row = -1;
        }
    }
    if (across_the_beam.size() <= 3)
        return across_the_beam;
    constexpr double usual_drops[] = {13, 31, 53};
    std::vector<double> axes;
    for (const double y : across_the_beam)
        if (std::any_of(std::begin(usual_drops), std::end(usual_drops),
                        [&](double drop) { return std::abs(y - (201.8 - drop)) < 0.2; }))
            axes.push_back(y);
    return axes;
}

struct Printed_extremes {
    const char* name;
    void (*enter)();
};
void PrintTo(const Printed_extremes& project, std::ostream* out)
{
    *out << project.name;
}
class PrintedExtremes : public CrowdedLabelsPdf, public testing::WithParamInterface<Printed_extremes> {};
}

// On paper, as on screen, each diagram's labels stand in its own picture, the moment's and the shear's meeting
// halfway between their axes, and every span's extremes are printed there: the five 4 m spans' -18.5 kNm over
// spans 2 and 4 in the moment's picture; the 2 m cantilever's shear 1.35 x 10 = 13.5 kN in the shear's; the 4 m
// cantilever's moment 1.35 x 50 = -67.5 kNm all along the span, 7.5 mm under its axis, printed between the axis
// and its curve (under the curve it once stood 1.9 mm below it, in the shear's picture); the five spans with a
// free end, the tip's 4.0 mm over span 5 with 0.2 and 0.9 mm beside it. In both languages.
TEST_P(PrintedExtremes, StandInTheirOwnPicture)
{
    const Printed_extremes& project = GetParam();
    const std::string name = project.name;
    for (const char* language : {"Eng", "Nor"}) {
        SCOPED_TRACE(language);
        enter(project.enter);
        language_code = language;
        const QString pdf = print((name + "-" + language).c_str(), print_envelopes);
        const std::vector<Pdf_word> words = Read_pdf_words(pdf);
        const QImage sheet = Render_pdf_page(pdf, 1, fine_dots_per_inch);
        ASSERT_FALSE(sheet.isNull());
        const std::vector<double> axes = printed_axes(sheet);
        ASSERT_EQ(axes.size(), 3u) << "the moment's, the shear's and the deflection's axes";
        const double border = (axes[0] + axes[1]) / 2;
        // The spans a value is printed over, and in which picture: M above the border, V under it and above
        // "Deformations" (201.8 - 43), w under that.
        const std::vector<double> starts = span_starts();
        const auto printed = [&](const std::string& text, const std::string& kind) {
            std::vector<int> spans;
            for (const Pdf_word& w : Words_with_text(words, text)) {
                const double middle = (page_top(w) + page_bottom(w)) / 2;
                const std::string at = middle > border ? "M" : middle > 201.8 - 43 ? "V" : "w";
                const double x = (A4_page_x(w.x_min) + A4_page_x(w.x_max)) / 2;
                if (at != kind || In_left_out_list(row_text(words, w)))
                    continue;
                for (int s = 1; s <= span_count; ++s)
                    if (x >= starts[static_cast<size_t>(s)] && x < starts[static_cast<size_t>(s)] + print_span_width[s])
                        spans.push_back(s);
            }
            return spans;
        };
        if (name == "five_4_m_spans") {
            EXPECT_EQ(printed("-18.5", "M"), (std::vector<int>{2, 4}));
        } else if (name == "short_cantilever") {
            EXPECT_EQ(printed("13.5", "V"), (std::vector<int>{1}));
        } else if (name == "tip_couple") {
            EXPECT_NEAR(axes[0], 201.8 - 13, 0.2) << "the diagrams are not squeezed";
            const std::optional<Pdf_word> value = Single_word(words, "-67.5");
            ASSERT_TRUE(value);
            EXPECT_LE(page_top(*value), axes[0]) << "under the axis";
            EXPECT_GE(page_bottom(*value), axes[0] - 7.5) << "over the curve";
        } else if (name == "five_spans_free_end") {
            EXPECT_EQ(printed("4.0", "w"), (std::vector<int>{5}));
            EXPECT_EQ(printed("0.2", "w"), (std::vector<int>{1}));
            EXPECT_EQ(printed("0.9", "w"), (std::vector<int>{3}));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Projects, PrintedExtremes,
                         testing::Values(Printed_extremes{"five_4_m_spans", Enter_five_equal_spans},
                                         Printed_extremes{"short_cantilever", Enter_short_cantilever_under_a_tip_load_and_couple},
                                         Printed_extremes{"tip_couple", Enter_cantilever_under_a_tip_couple},
                                         Printed_extremes{"five_spans_free_end", Enter_five_spans_restrained_middle}),
                         [](const testing::TestParamInfo<Printed_extremes>& info) {
                             return std::string(info.param.name);
                         });
