// The printed page in a PDF file, read back with the poppler tools: where texts and lines land on an A4
// sheet, the line widths in printer pixels, the Liberation faces embedded, Norwegian letters and number
// texts unchanged, the state carried over a new page, a registered picture in its rectangle, another sheet
// size, and the recorded page agreeing with the printed one. The PDFs and their PNGs stay in the build
// folder's printed-pages folder for a person to look at.
#include <gtest/gtest.h>

#include <QColor>
#include <algorithm>
#include <optional>
#include <set>

#include "platform/number_format.h"
#include "platform/picture_registry.h"
#include "platform/picture_scale.h"
#include "platform/recorded_printer_page.h"
#include "report/pdf_harness.h"
#include "support/test_pictures.h"

namespace {
// pdftotext places a word's box from the glyphs' advance and the font's ascent: its left edge is where the
// text was drawn, its top within the difference of two ascent tables (well under 0.1 mm).
constexpr double placed_tolerance_mm = 0.1;
// At 254 dots per inch a pixel is 0.1 mm.
constexpr int pixels_per_mm_at_254 = 10;

void report_scale(Picture& page)
{
    Set_picture_scale(page, 0, 290, 200, 0);
}

// The first and the last column of `row` darker than mid-grey, or (-1, -1).
std::pair<int, int> dark_extent(const QImage& image, int row)
{
    int first = -1, last = -1;
    for (int c = 0; c < image.width(); ++c)
        if (Grey(image, c, row) < 128) {
            if (first < 0)
                first = c;
            last = c;
        }
    return {first, last};
}
}

TEST(PrintedPdf, TextsLandWhereTheMappingPutsThemOnA4)
{
    const QString pdf = Print_to_pdf("printed-page-mapping", [](Printer_page& page) {
        report_scale(page);
        page.set_font("Times New Roman", 8, false);
        page.text(15, 285, "Test");
        page.print("Second");
        // Right-aligned to x = 100 by its printed width.
        page.set_current_x(100 - page.text_width("1.200E+10"));
        page.set_current_y(250);
        page.print("1.200E+10");
    });
    ASSERT_FALSE(pdf.isEmpty());

    const Pdf_info info = Read_pdf_info(pdf);
    EXPECT_EQ(info.pages, 1);
    // A4 is 210 x 297 mm: 595.28 x 841.89 pt.
    EXPECT_NEAR(info.width_points, 595, 1);
    EXPECT_NEAR(info.height_points, 842, 1);

    const std::vector<Pdf_word> words = Read_pdf_words(pdf);
    const std::optional<Pdf_word> test = Single_word(words, "Test");
    const std::optional<Pdf_word> second = Single_word(words, "Second");
    const std::optional<Pdf_word> right = Single_word(words, "1.200E+10");
    ASSERT_TRUE(test && second && right);
    // (15, 285): 20 mm = 56.69 pt from the left, 8.5 mm = 24.09 pt from the top.
    EXPECT_NEAR(test->x_min, 56.69, Points(0.5));
    EXPECT_NEAR(test->y_min, 24.09, Points(0.5));
    EXPECT_NEAR(test->x_min, A4_sheet_x(15), Points(placed_tolerance_mm));
    EXPECT_NEAR(test->y_min, A4_sheet_y(285), Points(placed_tolerance_mm));
    // x = 100 is 105 mm = 297.64 pt from the left.
    EXPECT_NEAR(right->x_max, 297.64, Points(0.3));
    // One line of Liberation Serif 8 lower, at x = 0 (14.17 pt): ascent 0.891 and descent 0.216 of 8 pt,
    // 8.856 pt = 3.124 mm. The printer's metric rounds to 1/64 of its pixel; 0.05 mm covers that.
    EXPECT_NEAR(second->x_min, 14.17, Points(placed_tolerance_mm));
    EXPECT_NEAR(second->y_min - test->y_min, Points(3.124), Points(0.05));
}

TEST(PrintedPdf, LineWidthsArePrinterPixelsOf1Over600Inch)
{
    const QString pdf = Print_to_pdf("printed-page-lines", [](Printer_page& page) {
        report_scale(page);
        page.set_draw_width(6);
        page.line(15, 100, 185, 100);
        page.set_draw_width(1);
        page.line(15, 50, 80, 50);
    });
    ASSERT_FALSE(pdf.isEmpty());
    const QImage sheet = Render_pdf_page(pdf, 1, 254);
    ASSERT_FALSE(sheet.isNull());

    // y = 100 is 190 + 3.5 = 193.5 mm from the top: the border of rows 1934 and 1935. Width 6 is 0.254 mm,
    // 2.54 px: rows 1934 and 1935 wholly, 0.27 px of each of rows 1933 and 1936.
    for (int row : {1934, 1935}) {
        const auto [first, last] = dark_extent(sheet, row);
        // From x = 15 + 5 mm (column 200) to x = 185 + 5 mm (column 1900).
        EXPECT_NEAR(first, 200, 2) << "row " << row;
        EXPECT_NEAR(last, 1900, 2) << "row " << row;
        // Wholly covered: black, where a line of half the width would leave one of them grey or white.
        EXPECT_LT(Grey(sheet, 1000, row), 40) << "row " << row;
    }
    EXPECT_GE(Grey(sheet, 1000, 1933), 128);
    EXPECT_GE(Grey(sheet, 1000, 1936), 128);
    for (int row = 0; row < sheet.height(); ++row) {
        if (row < 1933 || row > 1936) {
            ASSERT_GT(Grey(sheet, 1000, row), 250) << "row " << row;
        }
    }

    // Width 1, 0.042 mm, at 290 - 50 + 3.5 = 243.5 mm, from column 200 to 850: still shows.
    int darkest = 255;
    for (int row = 2430; row <= 2440; ++row)
        darkest = std::min(darkest, Grey(sheet, 500, row));
    EXPECT_LT(darkest, 230);
}

TEST(PrintedPdf, LiberationFacesAreEmbeddedAndTextsPrintUnchanged)
{
    const QString pdf = Print_to_pdf("printed-page-fonts", [](Printer_page& page) {
        report_scale(page);
        page.set_font("Times New Roman", 8, false);
        page.text(15, 270, "Bjelkeprogram basert på EC3.");
        page.text(15, 260, Format_number(-0.001, "##0.00"));
        page.text(15, 250, Format_number(210000, "0.00E+0"));
        page.set_current_x(120);
        page.set_current_y(240);
        page.print(Format_printed_number(1));
        page.set_font("Times New Roman", 8, true);
        page.text(15, 230, "Skjærkraft");
        page.set_font_italic(true);
        page.text(15, 220, "Kapittel");
        page.set_font("arial", 7, true);
        page.set_font_italic(false);
        page.text(15, 210, "Tittel");
        page.set_font("Ms Sans Serif", 7, false);
        page.text(15, 200, "Opplegg");
    });
    ASSERT_FALSE(pdf.isEmpty());

    const std::vector<Pdf_font> fonts = Read_pdf_fonts(pdf);
    std::set<std::string> names;
    for (const Pdf_font& f : fonts) {
        EXPECT_TRUE(f.embedded) << f.name;
        names.insert(f.name);
    }
    // The faces used, and no other.
    EXPECT_EQ(names, (std::set<std::string>{"LiberationSerif", "LiberationSerif-Bold", "LiberationSerif-BoldItalic",
                                            "LiberationSans-Bold", "LiberationSans"}));

    const std::string text = Read_pdf_text(pdf);
    EXPECT_NE(text.find("Bjelkeprogram basert på EC3."), std::string::npos) << text;
    EXPECT_NE(text.find("Skjærkraft"), std::string::npos) << text;
    EXPECT_NE(text.find("0.00"), std::string::npos) << text;
    EXPECT_EQ(text.find("-0.00"), std::string::npos) << text;
    EXPECT_NE(text.find("2.10E+5"), std::string::npos) << text;

    // " 1 ": the digit stands one blank right of the position; a blank of Liberation Serif is 0.25 em, 2 pt.
    const std::vector<Pdf_word> words = Read_pdf_words(pdf);
    const std::optional<Pdf_word> one = Single_word(words, "1");
    ASSERT_TRUE(one);
    EXPECT_NEAR(one->x_min, A4_sheet_x(120) + 2, Points(placed_tolerance_mm));
}

TEST(PrintedPdf, FontLineWidthAndMappingCarryOverANewPage)
{
    const QString pdf = Print_to_pdf("printed-page-two-pages", [](Printer_page& page) {
        report_scale(page);
        page.set_font("arial", 7, true);
        page.set_draw_width(6);
        page.text(15, 285, "Side");
        ASSERT_TRUE(page.new_page().ok);
        EXPECT_EQ(page.page_number(), 2);
        // At the top-left corner of the new page.
        page.print("Andre");
        page.text(15, 285, "Tittel");
        page.line(15, 100, 185, 100);
    });
    ASSERT_FALSE(pdf.isEmpty());

    EXPECT_EQ(Read_pdf_info(pdf).pages, 2);
    const std::vector<Pdf_font> fonts = Read_pdf_fonts(pdf);
    ASSERT_EQ(fonts.size(), 1u);
    EXPECT_EQ(fonts[0].name, "LiberationSans-Bold");

    const std::vector<Pdf_word> words = Read_pdf_words(pdf);
    const std::optional<Pdf_word> top_left = Single_word(words, "Andre");
    const std::optional<Pdf_word> title = Single_word(words, "Tittel");
    ASSERT_TRUE(top_left && title);
    EXPECT_EQ(top_left->page, 2);
    EXPECT_NEAR(top_left->x_min, A4_sheet_x(0), Points(placed_tolerance_mm));
    EXPECT_NEAR(top_left->y_min, A4_sheet_y(290), Points(placed_tolerance_mm));
    EXPECT_EQ(title->page, 2);
    EXPECT_NEAR(title->x_min, A4_sheet_x(15), Points(placed_tolerance_mm));
    EXPECT_NEAR(title->y_min, A4_sheet_y(285), Points(placed_tolerance_mm));
    // Liberation Sans at 7 pt: ascent 0.905 and descent 0.212 of 7 pt, 7.82 pt high.
    EXPECT_NEAR(title->y_max - title->y_min, 7.82, 0.1);

    // Width 6 on page 2 as on page 1: rows 1934 and 1935 dark, 1933 and 1936 at most partly.
    const QImage second = Render_pdf_page(pdf, 2, 254);
    ASSERT_FALSE(second.isNull());
    EXPECT_LT(Grey(second, 1000, 1934), 128);
    EXPECT_LT(Grey(second, 1000, 1935), 128);
    EXPECT_GE(Grey(second, 1000, 1933), 128);
    EXPECT_GE(Grey(second, 1000, 1936), 128);
}

TEST(PrintedPdf, RegisteredPictureFillsItsRectangleAndLeavesThePosition)
{
    Register_test_pictures();
    double x_after = 0, y_after = 0;
    const QString pdf = Print_to_pdf("printed-page-picture", [&](Printer_page& page) {
        report_scale(page);
        page.set_current_x(31);
        page.set_current_y(254);
        Paint_picture(page, "pic_test", 15, 247, 31, 31);
        Paint_picture(page, "pic_nothing", 100, 247, 31, 31);
        x_after = page.current_x();
        y_after = page.current_y();
    });
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_DOUBLE_EQ(x_after, 31);
    EXPECT_DOUBLE_EQ(y_after, 254);

    const QImage sheet = Render_pdf_page(pdf, 1, 254);
    ASSERT_FALSE(sheet.isNull());
    int left = sheet.width(), right = -1, top = sheet.height(), bottom = -1;
    for (int row = 0; row < sheet.height(); ++row)
        for (int c = 0; c < sheet.width(); ++c) {
            const QColor colour = sheet.pixelColor(c, row);
            if (colour.red() > 150 && colour.green() < 60 && colour.blue() < 60) {
                left = std::min(left, c);
                right = std::max(right, c + 1);
                top = std::min(top, row);
                bottom = std::max(bottom, row + 1);
            }
        }
    // x 15..46 is 20..51 mm from the left; y 247..216 is 46.5..77.5 mm from the top (within 0.3 mm).
    EXPECT_NEAR(left, 20 * pixels_per_mm_at_254, 3);
    EXPECT_NEAR(right, 51 * pixels_per_mm_at_254, 3);
    EXPECT_NEAR(top, 46.5 * pixels_per_mm_at_254, 3);
    EXPECT_NEAR(bottom, 77.5 * pixels_per_mm_at_254, 3);
}

TEST(PrintedPdf, AnotherSheetTakesTheAreaScaledAndCentred)
{
    const QString pdf = Print_to_pdf(
        "printed-page-letter",
        [](Printer_page& page) {
            report_scale(page);
            page.set_font("Times New Roman", 8, false);
            page.text(15, 285, "Test");
            page.print("Second");
        },
        QPageSize(QPageSize::Letter));
    ASSERT_FALSE(pdf.isEmpty());

    const Pdf_info info = Read_pdf_info(pdf);
    EXPECT_NEAR(info.width_points, 612, 1);
    EXPECT_NEAR(info.height_points, 792, 1);
    // Letter, 215.9 x 279.4 mm: factor 272.4 / 290 = 0.93931, the area 14.019 mm from the left and 3.5 mm
    // from the top. (15, 285) lies at 14.019 + 15 x 0.93931 = 28.109 mm and 3.5 + 5 x 0.93931 = 8.197 mm,
    // and the line is 3.124 x 0.93931 = 2.934 mm high.
    const std::vector<Pdf_word> words = Read_pdf_words(pdf);
    const std::optional<Pdf_word> test = Single_word(words, "Test");
    const std::optional<Pdf_word> second = Single_word(words, "Second");
    ASSERT_TRUE(test && second);
    EXPECT_NEAR(test->x_min, Points(28.109), Points(placed_tolerance_mm));
    EXPECT_NEAR(test->y_min, Points(8.197), Points(placed_tolerance_mm));
    EXPECT_NEAR(second->x_min, Points(14.019), Points(placed_tolerance_mm));
    EXPECT_NEAR(second->y_min - test->y_min, Points(2.934), Points(0.05));
}

namespace {
// Texts at set positions in the report's fonts, then one right-aligned by its printed width.
void agreement_drawing(Picture& page)
{
    report_scale(page);
    page.set_font("Times New Roman", 8, false);
    page.text(15, 280, "Alpha");
    page.print("Beta");
    page.set_font("arial", 7, true);
    page.text(60.5, 250, "Gamma");
    page.set_font("Ms Sans Serif", 7, false);
    page.text(120.25, 200, "Delta");
    page.set_font("Times New Roman", 8, true);
    page.set_current_x(185 - page.text_width("Epsilon"));
    page.set_current_y(150);
    page.print("Epsilon");
}
}

TEST(PrintedPdf, RecordedAndPrintedPagesPlaceTextsAlike)
{
    Recorded_printer_page recorded;
    agreement_drawing(recorded);
    const QString pdf = Print_to_pdf("printed-page-agreement", [](Printer_page& page) { agreement_drawing(page); });
    ASSERT_FALSE(pdf.isEmpty());
    const QImage sheet = Render_pdf_page(pdf, 1, 254);
    EXPECT_FALSE(sheet.isNull());

    const std::vector<Pdf_word> words = Read_pdf_words(pdf);
    int compared = 0;
    for (const Recorded_picture::Item& item : recorded.items) {
        // Epsilon was placed by the recorder's metric there and by the font's here: it lands elsewhere by
        // the difference of the two widths.
        if (item.kind != "text" || item.text == "Epsilon")
            continue;
        const std::optional<Pdf_word> word = Single_word(words, item.text);
        ASSERT_TRUE(word);
        EXPECT_NEAR(word->x_min / points_per_mm, item.coords[0] + a4_area_left_mm, placed_tolerance_mm) << item.text;
        ++compared;
    }
    EXPECT_EQ(compared, 4);
    // The right-aligned text ends at x = 185 on paper: 190 mm from the left.
    const std::optional<Pdf_word> epsilon = Single_word(words, "Epsilon");
    ASSERT_TRUE(epsilon);
    EXPECT_NEAR(epsilon->x_max, Points(190), Points(0.3));
}
