// The stiffener table, the buckling-parameter table and the load-level symbol on page 2 of the report, in PDF
// files read back with the poppler tools: the headings and cells where the layout puts them in both
// languages, the typed load level's texts, and the built-in cantilever's root stated under the table clear of
// the symbol and the restraint plot. Page 2 of each report stays as a PNG in the build folder's printed-pages
// folder for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "analysis/recalculation.h"
#include "checks/whole_beam_fixture.h"
#include "dialogs/buckling/buckling_pictures.h"
#include "model/model.h"
#include "report/built_in_cantilever.h"
#include "report/fixed_report_clock.h"
#include "report/pdf_harness.h"
#include "report/report_driver.h"
#include "support/legibility_projects.h"

namespace {
// pdftotext places a word's left edge where it was drawn and its top within the ascent tables' difference.
constexpr double placed_tolerance_mm = 0.1;
// The words of page 2 whose top lies on the text line printed at y.
std::vector<Pdf_word> words_on_line(const std::vector<Pdf_word>& words, double y)
{
    std::vector<Pdf_word> line;
    for (const Pdf_word& w : words)
        if (w.page == 2 && std::abs(w.y_min - A4_sheet_y(y)) < Points(placed_tolerance_mm))
            line.push_back(w);
    std::sort(line.begin(), line.end(), [](const Pdf_word& a, const Pdf_word& b) { return a.x_min < b.x_min; });
    return line;
}

// A word of the line at y with that text starts at x.
void expect_word_at(const std::vector<Pdf_word>& words, const std::string& text, double x, double y)
{
    const std::vector<Pdf_word> found = Words_with_text(words_on_line(words, y), text);
    EXPECT_TRUE(std::any_of(found.begin(), found.end(), [x](const Pdf_word& w) {
        return std::abs(w.x_min - A4_sheet_x(x)) < Points(placed_tolerance_mm);
    })) << text << " at (" << x << ", " << y << "), found " << found.size() << " on the line";
}

// The statements' words under the buckling table: on page 2 between its bottom rule and the plot's caption at
// 218, left of the load-level symbol; read top down and left to right.
std::vector<Pdf_word> statement_words(const std::vector<Pdf_word>& words, double table_bottom)
{
    std::vector<Pdf_word> notes;
    for (const Pdf_word& w : words)
        if (w.page == 2 && w.x_min > A4_sheet_x(68) && w.x_max < A4_sheet_x(166) &&
            w.y_min > A4_sheet_y(table_bottom) && w.y_max < A4_sheet_y(218))
            notes.push_back(w);
    std::sort(notes.begin(), notes.end(), [](const Pdf_word& a, const Pdf_word& b) {
        return std::abs(a.y_min - b.y_min) > Points(0.2) ? a.y_min < b.y_min : a.x_min < b.x_min;
    });
    return notes;
}

std::string read_words(const std::vector<Pdf_word>& words)
{
    std::string read;
    for (const Pdf_word& w : words)
        read += (read.empty() ? "" : " ") + w.text;
    return read;
}

class BucklingTablesPdf : public testing::Test {
protected:
    void SetUp() override
    {
        model_reset();
        Register_buckling_pictures();
    }

    QString print_report(const QString& name)
    {
        return Print_to_pdf(name, [](Printer_page& page) { EXPECT_TRUE(Print_report(page).ok); });
    }

    Fixed_report_clock clock{{2024, 3, 7, 14, 5, 9}};
};
}

// Three spans of the welded I under G 4 kN/m, checked: web stiffeners every 2499.6 mm in span 1, stiff support
// stiffeners in span 2, two restraint points on the top flange of span 3, k 2.0 and 0.7 in span 1; the load at
// a typed z = 37.6 mm.
TEST_F(BucklingTablesPdf, TablesAndTypedLoadLevelOnPageTwo)
{
    Start_whole_beam({5, 5, 5}, "R", "R");
    for (int s = 1; s <= 3; ++s)
        Type_uniform_load(Load_case::g, s - 1, s, "4");
    web_stiffener_flag[1] = 1;
    web_stiffener_spacing[1] = 2499.6f;
    end_stiffener_type[2] = 1;
    ltb_restraints_top[3] = 2;
    ltb_k_top[1] = 2.0f;
    ltb_k_bot[1] = 0.7f;
    load_level_option = 4;
    load_level_z = 37.6f;
    Recalculate_whole_beam();

    for (const char* language : {"Eng", "Nor"}) {
        SCOPED_TRACE(language);
        language_code = language;
        const bool english = std::string(language) == "Eng";
        const QString pdf = print_report(QString("buckling-tables-%1").arg(language));
        ASSERT_FALSE(pdf.isEmpty());
        const std::vector<Pdf_word> words = Read_pdf_words(pdf);

        // Stiffener table at (15, 258).
        expect_word_at(words, english ? "Distance" : "Avstand", 39, 257);
        expect_word_at(words, english ? "web" : "steg", 39, 253);
        expect_word_at(words, english ? "Support" : "Ende", 24, 257);
        expect_word_at(words, "2500", 47, 249);
        expect_word_at(words, english ? "Weak" : "Myke", 24, 249);
        // Buckling table at (69, 258).
        expect_word_at(words, english ? "Restraints" : "Stagpunkter", english ? 93.5 : 94, english ? 257.5 : 257);
        expect_word_at(words, english ? "Bot." : "Bunn", english ? 87 : 86, english ? 253.5 : 253);
        expect_word_at(words, "2.0", 79, 249);
        expect_word_at(words, "0.7", 87, 249);
        // Load level: the same texts in both languages; "mm" touches the number, one word to pdftotext.
        expect_word_at(words, "Z-distance", 167, 246);
        expect_word_at(words, "Za=", 167, 243);
        expect_word_at(words, "38mm", 173, 243);

        const QImage sheet = Render_pdf_page(pdf, 2, fine_dots_per_inch);
        ASSERT_FALSE(sheet.isNull());
        // The top rules of both tables, a vertical rule of each and the gap between the tables.
        EXPECT_LT(Grey_at(sheet, 40, 258), 100);
        EXPECT_LT(Grey_at(sheet, 120, 258), 100);
        EXPECT_LT(Grey_at(sheet, 65, 240), 100);
        EXPECT_LT(Grey_at(sheet, 163, 240), 100);
        for (double y = 236; y <= 258; y += 0.5)
            EXPECT_GT(Grey_at(sheet, 67, y), 250) << y;
        // The symbol's load arrow (red) at 167 + 16 x 270 / 700 = 173.17, between the table and the texts.
        EXPECT_LT(Grey_at(sheet, 173.17, 254), 160);
        for (double y = 236; y <= 258; y += 0.5)
            EXPECT_GT(Grey_at(sheet, 165, y), 250) << y;
    }
}

// A 2 m cantilever built in at its start, G 10 kN/m on the top flange: the statement of its root stands in
// italics under the table's bottom rule, within the table's width, above the restraint plot (whose beam
// reaches up to 225.5, its restraint points to 226.1) and left of the load-level symbol (x from 167).
TEST_F(BucklingTablesPdf, CantileverRootClearOfTheSymbolAndThePlot)
{
    Built_in_cantilever();
    Recalculate_whole_beam();

    for (const char* language : {"Eng", "Nor"}) {
        SCOPED_TRACE(language);
        language_code = language;
        const QString pdf = print_report(QString("buckling-tables-cantilever-%1").arg(language));
        ASSERT_FALSE(pdf.isEmpty());
        const std::vector<Pdf_word> words = Read_pdf_words(pdf);

        // The statement's words: on page 2 between the table (bottom rule at 249 - L - 1, about 244.8) and the
        // plot; the member chapter below prints the same words much lower.
        std::vector<Pdf_word> note;
        for (const Pdf_word& w : words)
            if (w.page == 2 && w.y_min > A4_sheet_y(245.5) && w.y_max < A4_sheet_y(226.5))
                note.push_back(w);
        ASSERT_GE(note.size(), 10u);
        // One line, or two where even 6 points would be too wide; read top down and left to right.
        std::sort(note.begin(), note.end(), [](const Pdf_word& a, const Pdf_word& b) {
            return std::abs(a.y_min - b.y_min) > Points(0.2) ? a.y_min < b.y_min : a.x_min < b.x_min;
        });
        EXPECT_EQ(note.front().text, std::string(language) == "Eng" ? "Cantilever:" : "Utkrager:");
        EXPECT_NEAR(note.front().x_min, A4_sheet_x(69), Points(placed_tolerance_mm));
        EXPECT_EQ(note.back().text, std::string(language) == "Eng" ? "held)" : "holdt)");
        std::vector<double> line_tops;
        for (const Pdf_word& w : note)
            if (line_tops.empty() || std::abs(w.y_min - line_tops.back()) > Points(0.2))
                line_tops.push_back(w.y_min);
        EXPECT_LE(line_tops.size(), 2u);
        for (const Pdf_word& w : note) {
            EXPECT_LE(w.x_max, A4_sheet_x(163) + Points(placed_tolerance_mm)) << w.text;
            EXPECT_LT(w.y_max, A4_sheet_y(236)) << w.text;
            EXPECT_GE(w.y_max - w.y_min, 6.6) << w.text << ": at least 6 points";
        }

        const QImage sheet = Render_pdf_page(pdf, 2, fine_dots_per_inch);
        ASSERT_FALSE(sheet.isNull());
        // White between the statement and the plot, and between the table and the symbol.
        for (double x = 15; x <= 185; x += 0.5)
            EXPECT_GT(Grey_at(sheet, x, 235), 250) << x;
        for (double y = 236; y <= 258; y += 0.5)
            EXPECT_GT(Grey_at(sheet, 165, y), 250) << y;
        // The symbol reaches down to 258 - 15: its section's bottom flange shows below the statement's top.
        EXPECT_LT(Grey_at(sheet, 177, 244.2), 250);
    }
}

namespace {
struct Couple_report_case {
    const char* name;
    void (*set)();
    double table_bottom;  // the table's bottom rule: 249 - rows x 3.1242 - 1
    std::string english, norwegian;  // the statements under the table, read in order
};
void PrintTo(const Couple_report_case& c, std::ostream* os)
{
    *os << c.name;
}
class CoupleStatementPdf : public BucklingTablesPdf, public testing::WithParamInterface<Couple_report_case> {};
}

// Where a moment load entered a buckling solution, the statement that the lower of its two forms was taken
// stands under the table's other statements (with the spans' statement, where that is due, as one text),
// at 6 points or more, within the table's width and above the restraint plot (whose restraint points reach up
// to 226.1), no word over another: the fullest table, five spans, leaves 5.4 mm under it.
TEST_P(CoupleStatementPdf, UnderTheTableAboveThePlot)
{
    const Couple_report_case& c = GetParam();
    c.set();
    Recalculate_whole_beam();
    for (const char* language : {"Eng", "Nor"}) {
        SCOPED_TRACE(language);
        language_code = language;
        const QString pdf = print_report(QString("buckling-tables-couple-%1-%2").arg(c.name, language));
        ASSERT_FALSE(pdf.isEmpty());
        const std::vector<Pdf_word> words = Read_pdf_words(pdf);
        for (const auto& [a, b] : Overlapping_words(words))
            ADD_FAILURE() << a.text << " overlaps " << b.text << " on page " << a.page;

        const std::vector<Pdf_word> notes = statement_words(words, c.table_bottom);
        EXPECT_EQ(read_words(notes), std::string(language) == "Eng" ? c.english : c.norwegian);
        ASSERT_FALSE(notes.empty());
        EXPECT_NEAR(notes.front().x_min, A4_sheet_x(69), Points(placed_tolerance_mm));
        for (const Pdf_word& w : notes) {
            EXPECT_LE(w.x_max, A4_sheet_x(163) + Points(placed_tolerance_mm)) << w.text;
            EXPECT_LT(w.y_max, A4_sheet_y(226.5)) << w.text;
            EXPECT_GE(w.y_max - w.y_min, 6.6) << w.text << ": at least 6 points";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Beams, CoupleStatementPdf,
    testing::Values(
        // The 2 m cantilever of the root's statement with +20 kNm at its tip (its bottom flange compressed).
        Couple_report_case{"built_in",
                           [] {
                               Built_in_cantilever();
                               Type_row(Load_case::g, Load_kind::moment, 0, {"1", "20", "2"});
                           },
                           249 - 3.1242 - 1, std::string(cantilever_note_english) + " " + couple_note_english,
                           std::string(cantilever_note_norwegian) + " " + couple_note_norwegian},
        // Five spans with an overhang beyond the last support, G 6 kN/m everywhere, a couple of 10 kNm in the
        // middle of the first span and at the overhang's tip.
        Couple_report_case{"five_spans",
                           [] {
                               Start_whole_beam({4, 5, 3, 6, 2}, "R", "F");
                               for (int s = 1; s <= 5; ++s)
                                   Type_uniform_load(Load_case::g, s - 1, s, "6");
                               Type_row(Load_case::g, Load_kind::moment, 0, {"1", "10", "2"});
                               Type_row(Load_case::g, Load_kind::moment, 1, {"5", "10", "2"});
                           },
                           249 - 5 * 3.1242 - 1, std::string(span_note_english) + ". " + couple_note_english,
                           std::string(span_note_norwegian) + ". " + couple_note_norwegian},
        // The same with the overhang's bottom flange held at 2 points: the held flanges' statement last, all
        // three as one text in the room the fullest table leaves.
        Couple_report_case{"five_spans_held_overhang",
                           [] {
                               Start_whole_beam({4, 5, 3, 6, 2}, "R", "F");
                               for (int s = 1; s <= 5; ++s)
                                   Type_uniform_load(Load_case::g, s - 1, s, "6");
                               Type_row(Load_case::g, Load_kind::moment, 0, {"1", "10", "2"});
                               Type_row(Load_case::g, Load_kind::moment, 1, {"5", "10", "2"});
                               ltb_restraints_bot[5] = 2;
                           },
                           249 - 5 * 3.1242 - 1,
                           std::string(span_note_english) + ". " + couple_note_english + ". " + held_note_english,
                           std::string(span_note_norwegian) + ". " + couple_note_norwegian + ". " +
                               held_note_norwegian}),
    [](const testing::TestParamInfo<Couple_report_case>& info) { return std::string(info.param.name); });

// Spans of 4, 5, 3, 6 and 2 m free at the end, six restraint points on each flange of spans 2, 3 and 4, G
// moment loads of 10 kNm at 2 m of span 1 and at the tip: under the five rows of the buckling table the
// spans' statement and the moment loads' stand as one text, above the restraint plot. No word of it shares ink
// with the plot: each ends above the plot's ink, read on the rendered page at the top flange's restraint
// points, from the beam's top flange up to the first white. No word of the whole report is printed smaller
// than 6.7 points as drawn, the scaled pictures included: its box is at least as high as a line of 6.7 points
// of Liberation Serif (1.107 em; a sans line, 1.117 em, is higher still). In both languages.
TEST_F(BucklingTablesPdf, StatementsClearOfThePlotAndNoWordSmallerThanTheReportsText)
{
    Enter_five_spans_restrained_middle_with_moments();
    busy = false;
    Recalculate_all();
    ASSERT_TRUE(results_current);
    constexpr double smallest_points = 6.7, serif_line_em = 1.107;
    // pdftotext's boxes follow the embedded fonts' ascents, a few hundredths of a point off the page's.
    constexpr double box_tolerance_points = 0.05;
    for (const char* language : {"Eng", "Nor"}) {
        SCOPED_TRACE(language);
        language_code = language;
        const QString pdf = print_report(QString("buckling-tables-statements-over-the-plot-%1").arg(language));
        ASSERT_FALSE(pdf.isEmpty());
        const std::vector<Pdf_word> words = Read_pdf_words(pdf);
        for (const Pdf_word& w : words)
            EXPECT_GE(w.y_max - w.y_min, smallest_points * serif_line_em - box_tolerance_points)
                << "\"" << w.text << "\" on page " << w.page << " is smaller than 6.7 points";

        // The table's bottom rule at 249 - 5 x 3.1242 - 1.
        const std::vector<Pdf_word> notes = statement_words(words, 249 - 5 * 3.1242 - 1);
        EXPECT_EQ(read_words(notes), std::string(language) == "Eng"
                                         ? std::string(span_note_english) + ". " + couple_note_english
                                         : std::string(span_note_norwegian) + ". " + couple_note_norwegian);

        // The plot's ink at the top flange's restraint points of spans 2, 3 and 4: from inside the flange up
        // to the first white, 0.1 mm at a time. The spans start at 15 + 170 x (0, 4, 9, 12) / 20.
        const QImage sheet = Render_pdf_page(pdf, 2, fine_dots_per_inch);
        ASSERT_FALSE(sheet.isNull());
        double plot_top = 0;
        const double starts[] = {15 + 170 * 4 / 20.0, 15 + 170 * 9 / 20.0, 15 + 170 * 12 / 20.0};
        const double widths[] = {170 * 5 / 20.0, 170 * 3 / 20.0, 170 * 6 / 20.0};
        for (int s = 0; s < 3; ++s)
            for (int j = 1; j <= 6; ++j) {
                const double x = starts[s] + widths[s] * j / 7;
                double y = 224;
                while (y < 240 && Grey_at(sheet, x, y) < 250)
                    y += 0.1;
                plot_top = std::max(plot_top, y);
            }
        ASSERT_GT(plot_top, 225) << "the restraint points stand on the top flange";
        for (const Pdf_word& w : notes)
            EXPECT_LT(w.y_max, A4_sheet_y(plot_top)) << "\"" << w.text << "\" reaches into the plot's ink";
    }
}
