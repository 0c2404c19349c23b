// The load chapter in PDF files read back with the poppler tools: page 1 of the default project, page 1 of a
// project with every kind of load in all three cases, a project whose load plots no longer fit on page 1 and
// move to page 2, and the printed end of a small trapezoid. The PDFs and their PNGs stay in the build
// folder's printed-pages folder for a person to look at.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "analysis/recalculation.h"
#include "checks/whole_beam_fixture.h"
#include "model/model.h"
#include "platform/number_format.h"
#include "platform/number_input.h"
#include "report/fixed_report_clock.h"
#include "report/pdf_harness.h"
#include "report/recalculated_default_project.h"
#include "report/report_driver.h"
#include "support/comma_locale.h"
#include "support/default_project.h"

namespace {
// pdftotext places a word's left edge where it was drawn and its top within the ascent tables' difference.
constexpr double placed_tolerance_mm = 0.1;

// The darkest pixel within 0.1 mm of (x, y): a line of width 1 (0.04 mm) is one pixel wide, and at a
// position halfway between two pixels either may take it.
int darkest_near(const QImage& sheet, double x, double y)
{
    int darkest = 255;
    for (int dc = -1; dc <= 1; ++dc)
        for (int dr = -1; dr <= 1; ++dr)
            darkest = std::min(darkest, Grey(sheet, Fine_column(x) + dc, Fine_row(y) + dr));
    return darkest;
}

// The words with that text on the line whose top is at y on the page.
std::vector<Pdf_word> words_on_line(const std::vector<Pdf_word>& words, const std::string& text, int page, double y)
{
    std::vector<Pdf_word> found;
    for (const Pdf_word& w : Words_with_text(words, text))
        if (w.page == page && std::abs(w.y_min - A4_sheet_y(y)) < Points(placed_tolerance_mm))
            found.push_back(w);
    return found;
}

// One word with that text starts at (x, y) of the page.
void expect_word_at(const std::vector<Pdf_word>& words, const std::string& text, int page, double x, double y)
{
    int found = 0;
    for (const Pdf_word& w : words_on_line(words, text, page, y))
        if (std::abs(w.x_min - A4_sheet_x(x)) < Points(placed_tolerance_mm))
            ++found;
    EXPECT_EQ(found, 1) << '"' << text << "\" on page " << page << " at " << x << ", " << y;
}

// Nothing dark on the page below y (a rendered sheet at 0.1 mm a pixel), across the drawing area.
void expect_blank_below(const QImage& sheet, double y)
{
    int dark = 0;
    for (int row = Fine_row(y) + 1; row <= Fine_row(0); ++row)
        for (int column = Fine_column(0); column < Fine_column(200); ++column)
            if (Grey(sheet, column, row) < 200)
                ++dark;
    EXPECT_EQ(dark, 0) << "dark pixels below y = " << y;
}

class LoadChapterPdf : public testing::Test {
protected:
    void SetUp() override { model_reset(); }

    QString print(const QString& name)
    {
        return Print_to_pdf(name, [](Printer_page& page) { EXPECT_TRUE(Print_report(page).ok); });
    }

    // Two 5 m spans; in every case a uniform load on span 1, a moment on span 2 and the rows given.
    void type_every_kind(int trapezoids, int points)
    {
        Start_whole_beam({5, 5}, "R", "R");
        for (Load_case load_case : {Load_case::g, Load_case::q1, Load_case::q2}) {
            Type_row(load_case, Load_kind::uniform, 0, {"1", "2"});
            Type_row(load_case, Load_kind::moment, 0, {"2", "5", "2.5"});
            // Trapezoids side by side on span 1, from 0.4 (i - 1) to 0.4 i - 0.1 m, rising from 1 to 3 kN/m;
            // point loads of 3 kN on span 2 every 0.4 m.
            for (int i = 0; i < trapezoids; ++i)
                Type_row(load_case, Load_kind::trapezoid, i,
                         {"1", "1", "3", Format_number(0.4 * i, "0.0"), Format_number(0.4 * i + 0.3, "0.0")});
            for (int i = 0; i < points; ++i)
                Type_row(load_case, Load_kind::point, i, {"2", "3", Format_number(0.4 * (i + 1), "0.0")});
        }
        Recalculate_whole_beam();
    }

    Fixed_report_clock clock{{2024, 3, 7, 14, 5, 9}};
};
}

// The program's new project: G 2 and Q1 4 kN/m on both spans, no Q2, annex "Euc" with 6.10a. Chapter 3.1
// from 209: G at 206 with its tables from 201, Q1 at 175, Q2 at 145 with empty tables, chapter 3.2 at 115.
// The plots: G at 111 with its uniform row at 100, Q1 at 96 with its row at 85, the beam's axis at 80.
TEST_F(LoadChapterPdf, DefaultProjectPageOne)
{
    Recalculate_default_project(2);

    const QString pdf = print("load-chapter-default-project");
    ASSERT_FALSE(pdf.isEmpty());

    const std::vector<Pdf_word> words = Read_pdf_words(pdf);
    expect_word_at(words, "Permanent", 1, 15, 206);
    expect_word_at(words, "Variable", 1, 15, 175);
    expect_word_at(words, "Variable", 1, 15, 145);
    EXPECT_EQ(words_on_line(words, "Uniform", 1, 200.5).size(), 1u);
    EXPECT_EQ(words_on_line(words, "Trapezoidal", 1, 200.5).size(), 1u);
    // The uniform rows of G and Q1 at t - 9, the load in its column at 26.
    expect_word_at(words, "2.00", 1, 26, 192);
    expect_word_at(words, "4.00", 1, 26, 162);
    // Chapter 3.2: the case lines with their factors. Euc, expression 6.10a: G 1.00 and 1.35; Q1 1.00 and
    // gamma_Q psi0 = 1.5 x 0.7 = 1.05.
    expect_word_at(words, "3.2", 1, 15, 115);
    expect_word_at(words, "Permanent", 1, 15, 111);
    expect_word_at(words, "1.35", 1, 127, 111);
    expect_word_at(words, "Eq.", 1, 110, 111);
    expect_word_at(words, "1.05", 1, 127, 96);
    // The loads' labels under their blocks, at the middles of the spans (57.5 and 142.5).
    expect_word_at(words, "2.00", 1, 57.5, 100);
    expect_word_at(words, "4.00", 1, 142.5, 85);

    const QImage sheet = Render_pdf_page(pdf, 1, fine_dots_per_inch);
    ASSERT_FALSE(sheet.isNull());
    EXPECT_LT(Grey_at(sheet, 60, 80), 60);            // the beam's axis
    EXPECT_LT(Grey_at(sheet, 60, 73), 100);           // its dimension line
    EXPECT_LT(Grey_at(sheet, 15, 102.5), 100);        // the block's left side, 2 wide, from 101 to 104
    EXPECT_LT(darkest_near(sheet, 36.25, 103), 100);  // the shaft of its first arrow
    // The table frame: the uniform table's left edge from 201 down.
    EXPECT_LT(Grey_at(sheet, 15, 195), 100);
    expect_blank_below(sheet, 64);
}

// The new project with a G trapezoid from 0.02 to 0.04 kN/m over the first 0.1 m of span 2: the load plot
// prints its end with the decimals of its start, "0.04" (or "0,04"), on the trapezoid or in the list of labels
// left out, and no value reads "0.0", on a point and on a comma system. Counted in chapter 3.2 alone, from its
// heading at 115 of page 1 down: the table of chapter 3.1 prints the end as well.
TEST_F(LoadChapterPdf, TrapezoidEndTakesTheDecimalsOfItsStart)
{
    for (const bool comma : {false, true}) {
        SCOPED_TRACE(comma ? "comma" : "point");
        Start_default_project();
        Type_row(Load_case::g, Load_kind::trapezoid, 0, {"2", "0.02", "0.04", "0", "0.1"});
        Recalculate_all();
        ASSERT_TRUE(results_current);
        ASSERT_EQ(n_load_g_trap, 1);
        const Locale_for_test locale(comma ? norwegian_locale : "C");
        ASSERT_TRUE(locale.active()) << "run ./setup.sh, which installs Debian's locales";
        Set_system_decimal_mark(comma ? ',' : '.');
        Detect_decimal_comma();
        const QString pdf = print(comma ? "load-chapter-small-trapezoid-comma" : "load-chapter-small-trapezoid-point");
        Set_system_decimal_mark('.');
        Detect_decimal_comma();
        ASSERT_FALSE(pdf.isEmpty());

        const std::vector<Pdf_word> words = Read_pdf_words(pdf);
        expect_word_at(words, "3.2", 1, 15, 115);
        const std::string end = comma ? "0,04" : "0.04", one_decimal = comma ? "0,0" : "0.0";
        int ends = 0;
        for (const Pdf_word& w : words) {
            if (w.page != 1 || w.y_min <= A4_sheet_y(115))
                continue;
            ends += w.text == end;
            EXPECT_NE(w.text, one_decimal) << "at x " << w.x_min << ", y " << w.y_min << " pt";
        }
        EXPECT_EQ(ends, 1);
    }
}

// Every kind of load in every case, one row each: chapter 3.1 ends at 115 and chapter 3.2 fits page 1 to its
// dimension line at 3 (ticks to 2), the beam's axis at 10.
TEST_F(LoadChapterPdf, EveryKindInEveryCaseOnPageOne)
{
    type_every_kind(1, 1);
    ASSERT_EQ(n_load_q2_trap, 1);
    ASSERT_EQ(n_load_q2_moment, 1);

    const QString pdf = print("load-chapter-every-kind");
    ASSERT_FALSE(pdf.isEmpty());

    EXPECT_EQ(Read_pdf_info(pdf).pages, 2);
    const std::vector<Pdf_word> words = Read_pdf_words(pdf);
    expect_word_at(words, "3.2", 1, 15, 115);
    expect_word_at(words, "Permanent", 1, 15, 111);
    expect_word_at(words, "Variable", 1, 15, 78);
    expect_word_at(words, "Variable", 1, 15, 44);
    // The rows of Q2: the moment label at (100 + 42.5 + 6.5, 35 + 2), the point load's at (100 + 6.8 - 3,
    // 31 + 4), the trapezoid's left label at (15, 23 - 0.2), the uniform load's at (57.5, 15).
    expect_word_at(words, "5.00", 1, 149, 37);
    expect_word_at(words, "3.00", 1, 103.8, 35);
    expect_word_at(words, "1.00", 1, 15, 22.8);
    expect_word_at(words, "2.00", 1, 57.5, 15);

    const QImage sheet = Render_pdf_page(pdf, 1, fine_dots_per_inch);
    ASSERT_FALSE(sheet.isNull());
    EXPECT_LT(Grey_at(sheet, 60, 10), 60);   // the axis
    EXPECT_LT(Grey_at(sheet, 60, 3), 100);   // the dimension line
    EXPECT_LT(Grey_at(sheet, 100, 2.3), 100);  // the tick at node 2 reaches 2
    expect_blank_below(sheet, 1.8);
}

// Ten trapezoidal and ten point loads in every case: chapter 3.1 ends near 66, too high for chapter 3.2's 113.
// Chapter 3.2 begins page 2 under its title block at 264, and the member checks move to page 3.
TEST_F(LoadChapterPdf, FullestLoadsPutTheLoadPlotsOnPageTwo)
{
    type_every_kind(10, 10);
    ASSERT_EQ(n_load_g_trap, 10);
    ASSERT_EQ(n_load_q2_point, 10);

    const QString pdf = print("load-chapter-page-break");
    ASSERT_FALSE(pdf.isEmpty());

    EXPECT_EQ(Read_pdf_info(pdf).pages, 3);
    const std::vector<Pdf_word> words = Read_pdf_words(pdf);
    expect_word_at(words, "3.2", 2, 15, 264);
    expect_word_at(words, "Permanent", 2, 15, 260);
    EXPECT_TRUE(words_on_line(words, "3.2", 1, 264).empty());
    // The page cells of the title blocks, "Page:" and the number: 2 on the plots' page, 3 on the members' page.
    const std::vector<Pdf_word> page_labels = Words_with_text(words, "Page:");
    for (int p : {1, 2, 3}) {
        EXPECT_EQ(std::count_if(page_labels.begin(), page_labels.end(), [p](const Pdf_word& w) { return w.page == p; }),
                  1)
            << "page " << p;
        const std::vector<Pdf_word> number = words_on_line(words, std::to_string(p), p, 281);
        EXPECT_TRUE(std::any_of(number.begin(), number.end(),
                                [](const Pdf_word& w) { return w.x_min > A4_sheet_x(173) && w.x_max < A4_sheet_x(185); }))
            << "page " << p;
    }
    const std::vector<Pdf_word> checks_heading = Words_with_text(words, "7.0");
    EXPECT_TRUE(std::any_of(checks_heading.begin(), checks_heading.end(), [](const Pdf_word& w) { return w.page == 3; }));

    const QImage first = Render_pdf_page(pdf, 1, fine_dots_per_inch);
    ASSERT_FALSE(first.isNull());
    expect_blank_below(first, 2);
    // Chapter 3.1 ends at 201 - 3 x (11 + 10 L) - 8 = 66.3 with L = 3.124: nothing lower on page 1.
    expect_blank_below(first, 66);
    const QImage second = Render_pdf_page(pdf, 2, fine_dots_per_inch);
    ASSERT_FALSE(second.isNull());
    EXPECT_LT(Grey_at(second, 60, 159), 60);  // the beam's axis, 264 - 113 + 8
}
