// Whole reports printed into PDF files and read back with pdftotext: the default project, three short spans
// with every kind of load crowded together, five spans with a free end, five short spans whose labels do
// not all find a place, and four spans of 1.0 to 9.0 m, in English and Norwegian, on a point and on a comma
// system. No two words overlap and no word leaves the frame; the default project's words stay where they
// were printed before the labels were placed (a layout baseline kept beside this file); the labels left out
// are listed in full. Each PDF is printed once and shared by the tests; the PDFs and their page images stay
// in the build folder's printed-pages folder for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/recalculation.h"
#include "diagrams/printed_result_diagrams.h"
#include "dialogs/sections/profile_pictures.h"
#include "dialogs/sections/table_pick_drawings.h"
#include "model/model.h"
#include "platform/number_input.h"
#include "platform/picture_scale.h"
#include "platform/test_support.h"
#include "report/fixed_report_clock.h"
#include "report/load_chapter.h"
#include "report/pdf_harness.h"
#include "report/report_driver.h"
#include "report/printed_beam.h"
#include "report/report_pages.h"
#include "report/report_section_drawings.h"
#include "support/comma_locale.h"
#include "support/default_project.h"
#include "support/governing_labels.h"
#include "support/left_out_list_lines.h"
#include "support/legibility_projects.h"
#include "support/moment_zero_project.h"

namespace {
enum class Project { default_two_spans, short_three_spans, five_spans_free_end, five_short_spans, four_uneven_spans };

struct Report_case {
    Project project;
    const char* language;
    bool comma;
};

std::string Name(const Report_case& c)
{
    const char* project = c.project == Project::default_two_spans     ? "default"
                          : c.project == Project::short_three_spans   ? "short-three-spans"
                          : c.project == Project::five_spans_free_end ? "five-spans-free-end"
                          : c.project == Project::five_short_spans    ? "five-short-spans"
                                                                      : "four-uneven-spans";
    return std::string("legible-") + project + "-" + c.language + (c.comma ? "-comma" : "-point");
}

void PrintTo(const Report_case& c, std::ostream* os)
{
    *os << Name(c);
}

// The words of the report of a case, printed the first time a test asks for them.
const std::vector<Pdf_word>& Report_words(const Report_case& c)
{
    static std::map<std::string, std::vector<Pdf_word>> printed;
    const std::string name = Name(c);
    if (const auto found = printed.find(name); found != printed.end())
        return found->second;

    // The section picture of the profile chapter, as the program registers it at start-up.
    Register_table_pick_drawings();
    Register_profile_pictures();
    Register_report_section_drawings();
    const Fixed_report_clock clock{{2026, 12, 13, 7, 5, 9}};
    const Locale_for_test comma(c.comma ? norwegian_locale : "C");
    EXPECT_TRUE(comma.active()) << "run ./setup.sh, which installs Debian's locales";
    Set_system_decimal_mark(c.comma ? ',' : '.');
    Detect_decimal_comma();
    switch (c.project) {
    case Project::default_two_spans: Start_default_project(); break;
    case Project::short_three_spans: Enter_short_three_spans(); break;
    case Project::five_spans_free_end: Enter_five_spans_free_end(); break;
    case Project::five_short_spans: Enter_five_short_spans(); break;
    case Project::four_uneven_spans: Enter_four_uneven_spans(); break;
    }
    Recalculate_all();
    EXPECT_TRUE(results_current) << name;
    language_code = c.language;
    print_option = "max2";
    const QString pdf = Print_to_pdf(QString::fromStdString(name), [](Printer_page& page) { EXPECT_TRUE(Print_report(page).ok); });
    Set_system_decimal_mark('.');
    Detect_decimal_comma();
    return printed[name] = Read_pdf_words(pdf);
}

std::string Described(const Pdf_word& w)
{
    std::ostringstream out;
    out << "\"" << w.text << "\" on page " << w.page << " at x " << A4_page_x(w.x_min) << " mm";
    return out.str();
}

// Each line of the lists of labels left out read whole: the words of every text whose height it shares (by
// more than a quarter of the lower one's), left to right. A word of another text on its baseline shows in it.
std::vector<std::string> Left_out_baselines(const std::vector<Pdf_word>& words)
{
    const auto starts_a_line = [&](size_t i) {
        const bool heading = (words[i].text == "shown:" || words[i].text == "vist:");
        const bool item = (words[i].text == "span" || words[i].text == "felt") && i + 1 < words.size() &&
                          std::regex_match(words[i + 1].text, std::regex("[1-5]:"));
        return heading || item;
    };
    const auto same_height = [](const Pdf_word& a, const Pdf_word& b) {
        const double shared = std::min(a.y_max, b.y_max) - std::max(a.y_min, b.y_min);
        return a.page == b.page && shared > 0.25 * std::min(a.y_max - a.y_min, b.y_max - b.y_min);
    };
    std::vector<std::string> lines;
    std::vector<const Pdf_word*> done;
    for (size_t i = 0; i < words.size(); ++i) {
        if (!starts_a_line(i) ||
            std::any_of(done.begin(), done.end(), [&](const Pdf_word* d) { return same_height(*d, words[i]); }))
            continue;
        done.push_back(&words[i]);
        std::vector<const Pdf_word*> on_line;
        for (const Pdf_word& w : words)
            if (same_height(w, words[i]))
                on_line.push_back(&w);
        std::sort(on_line.begin(), on_line.end(),
                  [](const Pdf_word* a, const Pdf_word* b) { return a->x_min < b->x_min; });
        std::string line;
        for (const Pdf_word* w : on_line)
            line += (line.empty() ? "" : " ") + w->text;
        lines.push_back(line);
    }
    return lines;
}

void Expect_left_out_lines_of_their_own(const std::vector<Pdf_word>& words)
{
    for (const std::string& line : Left_out_baselines(words))
        EXPECT_TRUE(Is_whole_left_out_line(line)) << "\"" << line << "\"";
}

class LegibleReport : public testing::TestWithParam<Report_case> {};
}

TEST_P(LegibleReport, NoWordsOverlapAndNoneLeavesTheFrame)
{
    const std::vector<Pdf_word>& words = Report_words(GetParam());
    ASSERT_FALSE(words.empty());
    for (const auto& [a, b] : Overlapping_words(words))
        ADD_FAILURE() << Described(a) << " overlaps " << Described(b);
    for (const Pdf_word& w : Words_outside_frame(words))
        ADD_FAILURE() << Described(w) << " leaves the frame";
    // Every chapter's text ends left of the title block's right rule: pdftotext adds up the embedded
    // advances, the page measured with the printer's metric, 0.3 pt apart at most.
    constexpr double edge_tolerance_points = 0.3;
    for (const Pdf_word& w : words)
        EXPECT_LE(w.x_max, A4_sheet_x(report_right) + edge_tolerance_points) << Described(w) << " passes the frame";
}

// The lists of labels left out stand on lines of their own, no other word on their baseline, and each line
// names the kind of values it lists. The moment and shear diagrams of the five short spans hold no rows free
// of their curves for the lines of their list in their 43 mm: they are squeezed under the rows kept for it
// under their heading.
TEST_P(LegibleReport, ListsOfLabelsLeftOutStandOnLinesOfTheirOwn)
{
    Expect_left_out_lines_of_their_own(Report_words(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(
    FourProjects, LegibleReport,
    testing::Values(Report_case{Project::default_two_spans, "Eng", false}, Report_case{Project::default_two_spans, "Nor", false},
                    Report_case{Project::default_two_spans, "Eng", true}, Report_case{Project::default_two_spans, "Nor", true},
                    Report_case{Project::short_three_spans, "Eng", false}, Report_case{Project::short_three_spans, "Nor", false},
                    Report_case{Project::short_three_spans, "Eng", true}, Report_case{Project::short_three_spans, "Nor", true},
                    Report_case{Project::five_spans_free_end, "Eng", false},
                    Report_case{Project::five_spans_free_end, "Nor", false},
                    Report_case{Project::five_spans_free_end, "Eng", true},
                    Report_case{Project::five_spans_free_end, "Nor", true},
                    Report_case{Project::five_short_spans, "Eng", false},
                    Report_case{Project::five_short_spans, "Nor", true},
                    Report_case{Project::four_uneven_spans, "Eng", false},
                    Report_case{Project::four_uneven_spans, "Nor", true}),
    [](const testing::TestParamInfo<Report_case>& info) {
        std::string name = Name(info.param);
        for (char& ch : name)
            if (ch == '-')
                ch = '_';
        return name;
    });

// The default project's report, English on a point system: every word where it was printed before the
// labels were placed, its box within 0.01 pt. The baseline was read from the report of that time; set
// ZOLM_WRITE_LAYOUT_BASELINE=1 to write it again after a deliberate change of the layout.
TEST(LegibleReportBaseline, DefaultProjectKeepsEveryWordWhereItWas)
{
    const std::vector<Pdf_word>& words = Report_words({Project::default_two_spans, "Eng", false});
    ASSERT_FALSE(words.empty());
    const std::string path = std::string(ZOLM_TEST_SOURCE_DIR) + "/tests/report/default_report_words.txt";
    if (std::getenv("ZOLM_WRITE_LAYOUT_BASELINE")) {
        std::ofstream out(path);
        out.precision(6);
        out << std::fixed;
        for (const Pdf_word& w : words)
            out << w.page << ' ' << w.x_min << ' ' << w.y_min << ' ' << w.x_max << ' ' << w.y_max << ' ' << w.text << '\n';
        return;
    }
    std::ifstream in(path);
    ASSERT_TRUE(in) << path;
    std::vector<Pdf_word> baseline;
    for (Pdf_word w; in >> w.page >> w.x_min >> w.y_min >> w.x_max >> w.y_max >> w.text;)
        baseline.push_back(w);
    // Matched as a set: the order pdftotext reads the words in may follow the order they were drawn in.
    constexpr double tolerance_points = 0.01;
    const auto same_place = [](const Pdf_word& a, const Pdf_word& b) {
        return a.page == b.page && a.text == b.text && std::abs(a.x_min - b.x_min) <= tolerance_points &&
               std::abs(a.y_min - b.y_min) <= tolerance_points && std::abs(a.x_max - b.x_max) <= tolerance_points &&
               std::abs(a.y_max - b.y_max) <= tolerance_points;
    };
    std::vector<bool> matched(words.size(), false);
    for (const Pdf_word& then : baseline) {
        bool found = false;
        for (size_t i = 0; i < words.size() && !found; ++i)
            if (!matched[i] && same_place(words[i], then))
                matched[i] = found = true;
        EXPECT_TRUE(found) << Described(then) << " is no longer there";
    }
    for (size_t i = 0; i < words.size(); ++i)
        EXPECT_TRUE(matched[i]) << Described(words[i]) << " was not there";
}

// The default project's moment is a parabola round its zeros, 3 L / 4 = 3.75 m into span 1 and 1.25 m into
// span 2 of its two 5 m spans under one uniform load each: the printed marks read them to the millimetre,
// where the straight line between the calculation points 3.7 and 3.8 m reads 3.749 (and 1.251), in English
// on a point system and in Norwegian on a comma system.
TEST(LegibleReportLabels, DefaultProjectZeroMarksReadThreeQuartersOfTheSpan)
{
    for (const Report_case& c : {Report_case{Project::default_two_spans, "Eng", false},
                                 Report_case{Project::default_two_spans, "Nor", true}}) {
        SCOPED_TRACE(Name(c));
        std::vector<std::string> texts;
        for (const Pdf_word& w : Report_words(c))
            texts.push_back(w.text);
        std::vector<double> marks = Zero_mark_positions(texts, c.comma ? ',' : '.');
        std::sort(marks.begin(), marks.end());
        ASSERT_EQ(marks.size(), 2u) << testing::PrintToString(marks);
        EXPECT_NEAR(marks[0], 1.25, 1e-9);
        EXPECT_NEAR(marks[1], 3.75, 1e-9);
    }
}

// The trapezoids 0.1 m long (4.9 mm on the page) of the three short spans: the usual places put "1.00" at the
// start and the end 4 mm left of the end, 0.9 mm apart, where they ran together into one word "1.003.0".
// Each of the three cases shows both ends of both trapezoids (1 -> 3 and 3 -> 1 kN/m, both ends with two
// decimals) as words of their own, beside its point load of 3 kN ("3.00").
TEST(LegibleReportLabels, ShortTrapezoidEndsStandApart)
{
    for (const bool comma : {false, true}) {
        const std::vector<Pdf_word>& words = Report_words({Project::short_three_spans, "Eng", comma});
        const std::string one = comma ? "1,00" : "1.00", three = comma ? "3,00" : "3.00";
        // Page 1 holds the load tables too: count the plots' words only, below the chapter's heading and off
        // the cases' factor lines ("SLS = 1.00").
        const std::optional<Pdf_word> heading = Single_word(words, "Plots");
        ASSERT_TRUE(heading);
        const std::vector<Pdf_word> factor_lines = Words_with_text(words, "SLS");
        const auto on_factor_line = [&](const Pdf_word& w) {
            for (const Pdf_word& f : factor_lines)
                if (f.page == w.page && std::abs(f.y_min - w.y_min) < 1)
                    return true;
            return false;
        };
        int ones = 0, threes = 0;
        for (const Pdf_word& w : words) {
            if (w.page != 1 || w.y_min <= heading->y_max || on_factor_line(w))
                continue;
            ones += w.text == one;
            threes += w.text == three;
            EXPECT_EQ(w.text.find(one + (comma ? "3," : "3.")), std::string::npos) << w.text;
        }
        EXPECT_EQ(ones, 6) << "the first trapezoid's start and the second's end in G, Q1 and Q2";
        EXPECT_EQ(threes, 9) << "the first trapezoid's end, the second's start and the point load";
    }
}

// The five short spans leave zero marks and values out of the printed moment diagram. The list of them prints
// in full (no "+3 not shown" on paper), beginning on the heading's line, every item naming its span ("span
// 3:", "felt 3:"), every word of it within the diagrams' frame (which ends at 185 mm of the page).
TEST(LegibleReportLabels, LabelsLeftOutArePrintedInFullWithTheirSpans)
{
    for (const Report_case& c : {Report_case{Project::five_short_spans, "Eng", false},
                                 Report_case{Project::five_short_spans, "Nor", true}}) {
        SCOPED_TRACE(Name(c));
        const std::vector<Pdf_word>& words = Report_words(c);
        const bool norwegian = std::string(c.language) == "Nor";
        const std::string span_word = norwegian ? "felt" : "span";
        const std::optional<Pdf_word> heading = Single_word(words, norwegian ? "vist:" : "shown:");
        ASSERT_TRUE(heading) << "the list's first line";
        // The list's lines: the one of its heading and those with an item.
        std::vector<std::pair<int, double>> lines{{heading->page, heading->y_min}};
        for (size_t i = 0; i < words.size(); ++i) {
            if (words[i].text != span_word)
                continue;
            ASSERT_LT(i + 1, words.size());
            EXPECT_TRUE(std::regex_match(words[i + 1].text, std::regex("[1-5]:"))) << Described(words[i + 1]);
            lines.emplace_back(words[i].page, words[i].y_min);
        }
        EXPECT_GE(lines.size(), 3u) << "the list wraps";
        for (const Pdf_word& w : words) {
            const bool on_a_line = std::any_of(lines.begin(), lines.end(), [&](const auto& line) {
                return w.page == line.first && std::abs(w.y_min - line.second) < 0.5;
            });
            // Right of the heading "Moment and Shear" on its line.
            if (!on_a_line || A4_page_x(w.x_min) < 60)
                continue;
            EXPECT_LE(A4_page_x(w.x_max), 185.2) << Described(w);
            EXPECT_NE(w.text.front(), '+') << Described(w) << ": the list is printed in full";
        }
    }
}

namespace {
// The words of a drawing printed alone on an A4 page on the report's scale, with the load drawing's layout
// and the printed spans' widths of the project entered.
std::vector<Pdf_word> Printed_words(const char* name, const std::function<void(Printer_page&)>& draw)
{
    language_code = "Eng";
    const QString pdf = Print_to_pdf(QString(name), [&](Printer_page& page) {
        Set_picture_scale(page, 0, 290, 200, 0);
        Set_load_drawing_layout();
        Set_print_span_widths();
        draw(page);
    });
    const std::vector<Pdf_word> words = Read_pdf_words(pdf);
    EXPECT_FALSE(words.empty());
    return words;
}

// Its labels: each word with its left edge, and the lines of the list of labels left out (those with its
// heading "Not shown:" or an item's "span").
Shown_labels Printed_labels(const std::vector<Pdf_word>& words)
{
    std::map<long, std::string> list_lines;  // by the line's top, in half points
    const auto line_of = [](const Pdf_word& w) { return std::lround(w.y_min * 2); };
    for (const Pdf_word& w : words)
        if (w.text == "shown:" || w.text == "span")
            list_lines[line_of(w)];
    Shown_labels shown;
    for (const Pdf_word& w : words) {
        if (const auto line = list_lines.find(line_of(w)); line != list_lines.end())
            line->second += (line->second.empty() ? "" : " ") + w.text;
        else
            shown.texts.emplace(w.text, w.x_min);
    }
    for (const auto& [y, line] : list_lines)
        shown.list += line + "\n";
    return shown;
}
}

// Ten point loads of 10 to 19 kN 0.1 m apart (1.6 mm on the page) and a trapezoid from 0 to 5 kN/m over 0.1 m
// in G: the printed load plot reads 10.00, 11.00, ..., 19.00 from left to right and the trapezoid's 0.00
// before 5.00, those that find no place in that order listed.
TEST(LegibleReportLabels, CrowdedLoadsReadInTheOrderOfTheirLoads)
{
    Enter_crowded_rows();
    Recalculate_all();
    const std::vector<Pdf_word> words =
        Printed_words("crowded-load-rows", [](Printer_page& page) { Print_load_plots(page, 15, 180, 8); });
    const Shown_labels shown = Printed_labels(words);
    Expect_in_order_or_listed(shown, Crowded_row_point_values(".00"));
    Expect_in_order_or_listed(shown, {"0.00", "5.00"});
    EXPECT_GE(shown.texts.count("10.00"), 1u) << "the first load keeps its label";
    // Those listed stand on lines of their own, apart from the cases' factor lines.
    EXPECT_FALSE(shown.list.empty());
    Expect_left_out_lines_of_their_own(words);
}

// Five spans with a long cantilever whose tip deflection governs, and four spans of short and long spans
// whose support shears crowd the short spans: the printed envelopes show the governing values.
TEST(LegibleReportLabels, GoverningValuesAreShownWhateverElseIsLeftOut)
{
    const struct {
        const char* name;
        void (*enter)();
    } projects[] = {{"five-spans-long-tip", Enter_five_spans_long_tip},
                    {"four-spans-short-and-long", Enter_four_spans_short_and_long}};
    for (const auto& project : projects) {
        SCOPED_TRACE(project.name);
        model_reset();
        platform_reset_recorded();
        project.enter();
        Recalculate_all();
        ASSERT_TRUE(results_current);
        const Governing_texts g = Governing_texts_of_envelopes();
        const Shown_labels shown = Printed_labels(Printed_words(project.name, [](Printer_page& page) {
            float x = 15, y = 201.8f;
            int16_t size = 8;
            Print_result_diagrams(page, x, y, size);
        }));
        Expect_shown(shown, g.moment_and_shear);
        Expect_shown(shown, g.deflection);
    }
}

// The beam of 1.8, 6.0 and 5.0 m whose 6.10a moment line crosses zero between calculation points
// (Enter_three_spans_free_start), its result diagrams printed on a comma system in Norwegian: each zero mark
// reads a zero of the moment line worked out independently (Independent_moment_zeros) to within 5 mm, with
// the system's decimal mark, on the diagram or in the list of labels left out.
TEST(LegibleReportLabels, ZeroMarksReadTheZerosOfTheMomentLine)
{
    Enter_three_spans_free_start();
    const Locale_for_test comma(norwegian_locale);
    ASSERT_TRUE(comma.active()) << "run ./setup.sh, which installs Debian's locales";
    Set_system_decimal_mark(',');
    Detect_decimal_comma();
    Recalculate_all();
    ASSERT_TRUE(results_current);
    language_code = "Nor";
    const QString pdf = Print_to_pdf("three-spans-free-start", [](Printer_page& page) {
        Set_picture_scale(page, 0, 290, 200, 0);
        Set_print_span_widths();
        float x = 15, y = 201.8f;
        int16_t size = 8;
        Print_result_diagrams(page, x, y, size);
    });
    Set_system_decimal_mark('.');
    Detect_decimal_comma();
    std::vector<std::string> words;
    for (const Pdf_word& w : Read_pdf_words(pdf))
        words.push_back(w.text);
    Expect_marks_at_the_zeros(Zero_mark_positions(words, ','), Independent_moment_zeros());
}
