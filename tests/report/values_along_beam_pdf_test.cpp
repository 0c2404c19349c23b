// Chapter 4.2 in PDF files read back with the poppler tools: the columns of the forces table and of the
// reaction table on A4 with the default project's values, the Norwegian texts, and a table too long for its
// page going on on a fifth page (the optional pages as PNGs in the build folder's printed-pages folder, for a
// person to look at).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "model/model.h"
#include "platform/picture_scale.h"
#include "report/fixed_report_clock.h"
#include "report/pdf_harness.h"
#include "report/report_driver.h"
#include "report/values_along_beam.h"
#include "report/values_along_beam_tables.h"

namespace {
// Right-aligned texts end within this of their edge: the page measures with the printer's metric, pdftotext
// adds up the embedded font's advances.
constexpr double aligned_tolerance_mm = 0.3;
// A word's top lies within this of the top of the text it was printed in.
constexpr double line_tolerance_mm = 0.5;
// The blank that "##0.00 " prints or is measured with: 512 / 2048 of 8 pt in Liberation Serif, 2 pt.
const double blank_mm = 2 / points_per_mm;
constexpr float table_x = 15;
constexpr float table_y = 258;

double Page_x(double sheet_x)
{
    return sheet_x / points_per_mm - a4_area_left_mm;
}
double Page_y(double sheet_y)
{
    return 290 - (sheet_y / points_per_mm - a4_area_top_mm);
}

// The PDF's words on the report's scale, for the row readers of the recorded-page tests.
std::vector<Placed_word> Placed_words(const std::vector<Pdf_word>& words)
{
    std::vector<Placed_word> placed;
    for (const Pdf_word& w : words)
        placed.push_back({w.page, Page_x(w.x_min), Page_x(w.x_max), Page_y(w.y_min), w.text});
    return placed;
}

// The words of page 1 on the line printed at y, left to right.
std::vector<Placed_word> Line_at(const std::vector<Placed_word>& words, double y)
{
    std::vector<Placed_word> line;
    for (const Placed_word& w : words)
        if (w.page == 1 && std::abs(w.y - y) < line_tolerance_mm)
            line.push_back(w);
    std::sort(line.begin(), line.end(), [](const Placed_word& a, const Placed_word& b) { return a.x < b.x; });
    return line;
}

std::vector<std::string> Texts(const std::vector<Placed_word>& line)
{
    std::vector<std::string> texts;
    for (const Placed_word& w : line)
        texts.push_back(w.text);
    return texts;
}

// The left edges of the words with that text on the line, left to right.
std::vector<double> Starts_of(const std::vector<Placed_word>& line, const std::string& text)
{
    std::vector<double> starts;
    for (const Placed_word& w : line)
        if (w.text == text)
            starts.push_back(w.x);
    return starts;
}

void Expect_starts(const std::vector<Placed_word>& line, const std::string& text, const std::vector<double>& xs)
{
    const std::vector<double> starts = Starts_of(line, text);
    ASSERT_EQ(starts.size(), xs.size()) << text;
    for (size_t i = 0; i < xs.size(); ++i)
        EXPECT_NEAR(starts[i], xs[i], aligned_tolerance_mm) << text << " " << i;
}

// The words of a row end at these right edges, left to right, after the word at `from`.
void Expect_ends(const std::vector<Placed_word>& line, double from, const std::vector<double>& ends)
{
    std::vector<double> found;
    for (const Placed_word& w : line)
        if (w.x > from)
            found.push_back(w.x_end);
    ASSERT_EQ(found.size(), ends.size()) << testing::PrintToString(Texts(line));
    for (size_t i = 0; i < ends.size(); ++i)
        EXPECT_NEAR(found[i], ends[i], aligned_tolerance_mm) << "word " << i;
}

// The default project under 6.10b, its forces table and reaction table from 258 on one A4 sheet.
QString Print_default_project_tables(const QString& name)
{
    Recalculate_default_project_610b();
    return Print_to_pdf(name, [](Printer_page& page) {
        Set_picture_scale(page, 0, 290, 200, 0);
        EXPECT_TRUE(Print_forces_table(page, table_x, table_y, 8, 1, 2).ok);
        EXPECT_TRUE(Print_reactions_table(page, table_x, static_cast<float>(page.current_y()), 8).ok);
    });
}

std::vector<std::string> Letters_of(const std::string& spaced)
{
    std::vector<std::string> letters;
    for (char c : spaced)
        if (c != ' ')
            letters.emplace_back(1, c);
    return letters;
}
}

// The titles at 49 and 111 in bold, headings and extremes at their places; values of span 1 against the
// propped cantilever (worked in values_along_beam_tables.h); the position, shear and moment values end one
// blank left of 35, 51, 67, 83 and 100, the deflections at 122 and 134; the reactions one blank left of 51,
// 67, 83 and 99.
TEST(ValuesAlongBeamPdf, ColumnsAndValuesOnA4)
{
    const QString pdf = Print_default_project_tables("values-along-beam-default-project");
    ASSERT_FALSE(pdf.isEmpty());
    const std::vector<Placed_word> words = Placed_words(Read_pdf_words(pdf));
    const std::vector<Pdf_font> fonts = Read_pdf_fonts(pdf);
    EXPECT_TRUE(std::any_of(fonts.begin(), fonts.end(),
                            [](const Pdf_font& f) { return f.name == "LiberationSerif-Bold"; }));

    // The spaced titles: every letter a word of its own.
    const std::vector<Placed_word> titles = Line_at(words, table_y);
    std::vector<std::string> letters = Letters_of("F o r c e s   a n d   M o m e n t s");
    const std::vector<std::string> deformations = Letters_of("D e f o r m a t i o n s");
    letters.insert(letters.end(), deformations.begin(), deformations.end());
    EXPECT_EQ(Texts(titles), letters);
    ASSERT_FALSE(titles.empty());
    EXPECT_NEAR(titles.front().x, 49, aligned_tolerance_mm);
    EXPECT_NEAR(Starts_of(titles, "D").at(0), 111, aligned_tolerance_mm);

    const double line = table_y - Line_at(words, table_y - 3.2).at(0).y;  // one text line
    ASSERT_NEAR(line, 3.1, 0.3);
    const std::vector<Placed_word> headings = Line_at(words, table_y - line);
    EXPECT_EQ(Texts(headings), (std::vector<std::string>{"Span", "no.", "xl", "(m)", "Shear", "force", "Moment"}));
    Expect_starts(headings, "Span", {15});
    Expect_starts(headings, "xl", {27});
    Expect_starts(headings, "Shear", {50});
    Expect_starts(headings, "Moment", {82});
    const std::vector<Placed_word> extremes = Line_at(words, table_y - 2 * line);
    Expect_starts(extremes, "Max.", {45, 76, 117});
    Expect_starts(extremes, "Min.", {61, 93, 130});

    const std::vector<Forces_row> rows = Forces_rows(words, line_tolerance_mm);
    ASSERT_EQ(rows.size(), 22u);
    const double forces_ends[] = {35 - blank_mm, 51 - blank_mm, 67 - blank_mm, 83 - blank_mm, 100 - blank_mm,
                                  122, 134};
    // The first row: "1" at 20, 4 below the start of the line after the extremes; every column printed.
    const std::vector<Placed_word> first = Line_at(words, rows.front().y);
    EXPECT_NEAR(rows.front().y, table_y - 3 * line - 4, line_tolerance_mm);
    EXPECT_EQ(Texts(first), (std::vector<std::string>{"1", "0.00", "15.55", "0.00", "0.00", "0.00", "0.0", "0.0"}));
    Expect_starts(first, "1", {20});
    Expect_ends(first, 21, {std::begin(forces_ends), std::end(forces_ends)});
    // 1.5 m: shear max, moment min and deflection min; the other cells empty.
    const Forces_row* at_1_5 = Row_at(rows, "1.50");
    ASSERT_NE(at_1_5, nullptr);
    const std::vector<Placed_word> row_1_5 = Line_at(words, at_1_5->y);
    EXPECT_EQ(Texts(row_1_5), (std::vector<std::string>{"1.50", "3.11", "-14.00", "-2.4"}));
    Expect_ends(row_1_5, 21, {forces_ends[0], forces_ends[1], forces_ends[4], forces_ends[6]});
    const Forces_row* at_2_5 = Row_at(rows, "2.50");
    ASSERT_NE(at_2_5, nullptr);
    const std::vector<Placed_word> row_2_5 = Line_at(words, at_2_5->y);
    EXPECT_EQ(Texts(row_2_5), (std::vector<std::string>{"2.50", "-5.18", "-12.96", "-2.5"}));
    Expect_ends(row_2_5, 21, {forces_ends[0], forces_ends[2], forces_ends[4], forces_ends[6]});
    // The end row of span 1: every column.
    const std::vector<Placed_word> end = Line_at(words, rows[10].y);
    EXPECT_EQ(Texts(end), (std::vector<std::string>{"5.00", "0.00", "-25.92", "25.92", "0.00", "0.0", "0.0"}));
    Expect_ends(end, 21, {std::begin(forces_ends), std::end(forces_ends)});

    // The reaction table below: 3wL/8, 10wL/8, 3wL/8; values one blank left of 51, 67, 83 and 99.
    const std::vector<Reaction_row> reactions = Reaction_rows(words, line_tolerance_mm);
    ASSERT_EQ(reactions.size(), 3u);
    using Cells = std::array<std::string, reaction_cells>;
    EXPECT_EQ(reactions[0].cells, (Cells{"1", "15.55", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(reactions[1].cells, (Cells{"2", "51.84", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(reactions[2].cells, (Cells{"3", "15.55", "0.00", "0.00", "0.00"}));
    const std::vector<Placed_word> support_2 = Line_at(words, reactions[1].y);
    Expect_starts(support_2, "2", {20});
    Expect_ends(support_2, 21, {51 - blank_mm, 67 - blank_mm, 83 - blank_mm, 99 - blank_mm});
    const double reactions_title_y = reactions[0].y + 3 * line;
    EXPECT_EQ(Texts(Line_at(words, reactions_title_y)), Letters_of("S u p p o r t   R e a c t i o n s"));
    EXPECT_NEAR(Line_at(words, reactions_title_y).at(0).x, 49, aligned_tolerance_mm);
    const std::vector<Placed_word> reaction_headings = Line_at(words, reactions_title_y - line);
    EXPECT_EQ(Texts(reaction_headings), (std::vector<std::string>{"Support", "no.", "Force", "Moment"}));
    Expect_starts(reaction_headings, "Support", {15});
    Expect_starts(reaction_headings, "Force", {52});
    Expect_starts(reaction_headings, "Moment", {82});
    const std::vector<Placed_word> reaction_extremes = Line_at(words, reactions_title_y - 2 * line);
    Expect_starts(reaction_extremes, "Max.", {45, 76});
    Expect_starts(reaction_extremes, "Min.", {61, 93});
}

TEST(ValuesAlongBeamPdf, NorwegianTexts)
{
    language_code = "Nor";
    const QString pdf = Print_default_project_tables("values-along-beam-norwegian");
    ASSERT_FALSE(pdf.isEmpty());
    const std::vector<Placed_word> words = Placed_words(Read_pdf_words(pdf));

    std::vector<std::string> letters = Letters_of("K r e f t e r   o g   M o m e n t e r");
    const std::vector<std::string> deformations = Letters_of("D e f o r m a s j o n e r");
    letters.insert(letters.end(), deformations.begin(), deformations.end());
    EXPECT_EQ(Texts(Line_at(words, table_y)), letters);
    const double line = table_y - Line_at(words, table_y - 3.2).at(0).y;
    const std::vector<Placed_word> headings = Line_at(words, table_y - line);
    EXPECT_EQ(Texts(headings), (std::vector<std::string>{"Felt", "nr.", "xl", "(m)", "Skjærkraft", "Moment"}));
    Expect_starts(headings, "Skjærkraft", {50});
    Expect_starts(Line_at(words, table_y - 2 * line), "Maks.", {45, 76, 117});

    const std::vector<Reaction_row> reactions = Reaction_rows(words, line_tolerance_mm);
    ASSERT_EQ(reactions.size(), 3u);
    const double reactions_title_y = reactions[0].y + 3 * line;
    EXPECT_EQ(Texts(Line_at(words, reactions_title_y)), Letters_of("O p p l e g g s k r e f t e r"));
    EXPECT_EQ(Texts(Line_at(words, reactions_title_y - line)),
              (std::vector<std::string>{"Oppleggs", "nr.", "Kraft", "Moment"}));
    Expect_starts(Line_at(words, reactions_title_y - 2 * line), "Maks.", {45, 76});
}

// Five 5 m spans, G point loads at 1.2 and 3.7 m on every span: 15 rows a span, 75 in all. The plan has four
// pages (members 4 and 5 on page 3, the table on page 4); the table goes on on a fifth.
TEST(ValuesAlongBeamPdf, LongTableGoesOnOnAFifthPage)
{
    Fixed_report_clock clock{{2024, 3, 7, 14, 5, 9}};
    Recalculate_five_spans_with_point_loads();
    print_option = "max2";

    const QString pdf = Print_to_pdf("values-along-beam-five-spans",
                                     [](Printer_page& page) { EXPECT_TRUE(Print_report(page).ok); });
    ASSERT_FALSE(pdf.isEmpty());

    EXPECT_EQ(Read_pdf_info(pdf).pages, 5);
    std::vector<Placed_word> words = Placed_words(Read_pdf_words(pdf));
    words.erase(std::remove_if(words.begin(), words.end(), [](const Placed_word& w) { return w.page < 4; }),
                words.end());
    Expect_rows_of_five_loaded_spans(Forces_rows(words, line_tolerance_mm));
    // Nothing ends below y = 2 (a word's bottom is its top less one text line at most).
    for (const Placed_word& w : words)
        EXPECT_GE(w.y - 3.2, 2 - line_tolerance_mm) << w.text << " on page " << w.page;
    // Page 5 repeats the titles and heading lines at 258.
    int headings_on_page_5 = 0;
    for (const Placed_word& w : words)
        headings_on_page_5 += w.page == 5 && (w.text == "Shear" || w.text == "Max." || w.text == "Min.");
    EXPECT_EQ(headings_on_page_5, 1 + 3 + 3 + 2 + 2);  // the forces table's, then the reaction table's
    EXPECT_EQ(Reaction_rows(words, line_tolerance_mm).size(), 6u);

    // Pages 4 and 5 for a person to look at.
    EXPECT_FALSE(Render_pdf_page(pdf, 4, 150).isNull());
    EXPECT_FALSE(Render_pdf_page(pdf, 5, 150).isNull());
}
