// The printed beam drawings in PDF files read back with the poppler tools: the restraint and stiffener plot
// and its caption on page 2 of the report, a web of stiffeners too fine to draw one by one, and the beam
// drawing with its supports. The PDFs and their PNGs stay in the build folder's printed-pages folder for a
// person to look at.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "checks/whole_beam_fixture.h"
#include "model/model.h"
#include "platform/picture_scale.h"
#include "report/fixed_report_clock.h"
#include "report/pdf_harness.h"
#include "report/printed_beam.h"
#include "report/printed_beam_drawing.h"
#include "report/report_driver.h"
#include "report/restraint_plot.h"

namespace {
// pdftotext places a word's left edge where it was drawn and its top within the ascent tables' difference.
constexpr double placed_tolerance_mm = 0.1;

// The one word with that text on the line whose top is at y on the page; the page's other chapters share
// words with the drawings' texts.
std::optional<Pdf_word> word_on_line(const std::vector<Pdf_word>& words, const std::string& text, int page, double y)
{
    std::vector<Pdf_word> found;
    for (const Pdf_word& w : Words_with_text(words, text))
        if (w.page == page && std::abs(w.y_min - A4_sheet_y(y)) < Points(1))
            found.push_back(w);
    EXPECT_EQ(found.size(), 1u) << text << " on page " << page << " at y " << y;
    if (found.size() != 1)
        return std::nullopt;
    return found[0];
}

void expect_word_at(const std::optional<Pdf_word>& w, double x, double y)
{
    ASSERT_TRUE(w);
    EXPECT_NEAR(w->x_min, A4_sheet_x(x), Points(placed_tolerance_mm)) << w->text;
    EXPECT_NEAR(w->y_min, A4_sheet_y(y), Points(placed_tolerance_mm)) << w->text;
}

class PrintedBeamPdf : public testing::Test {
protected:
    void SetUp() override { model_reset(); }

    // Two 5 m spans, the first fixed at its start, the last end free; loads so that the report has members.
    // Span 1 (15 to 100): stiffeners every 1500 mm (lines at 36.25, 57.5 and 78.75) and two restraint points
    // on the top flange (43.33, 71.67); span 2 (100 to 185): stiff support stiffeners and the bottom flange
    // continuously restrained.
    void make_project()
    {
        Start_whole_beam({5, 5}, "I", "F");
        Type_uniform_load(Load_case::g, 0, 1, "2");
        Type_uniform_load(Load_case::q1, 0, 2, "3");
        Recalculate_whole_beam();
        web_stiffener_flag[1] = 1;
        web_stiffener_spacing[1] = 1500;
        ltb_restraints_top[1] = 2;
        end_stiffener_type[2] = 1;
        bot_flange_restrained[2] = -1;
    }

    Fixed_report_clock clock{{2024, 3, 7, 14, 5, 9}};
};
}

// Page 2: the plot with the underside of its beam at y = 222 (36 under the tables' top, for the statements of
// the fullest buckling table above its restraint points) and the caption at (80, 218) in "Ms Sans Serif" 8
// (Liberation Sans), in either language.
TEST_F(PrintedBeamPdf, RestraintPlotAndCaptionOnPageTwo)
{
    make_project();
    for (const char* language : {"Eng", "Nor"}) {
        SCOPED_TRACE(language);
        language_code = language;
        const QString pdf = Print_to_pdf(QString("restraint-plot-%1").arg(language),
                                         [](Printer_page& page) { EXPECT_TRUE(Print_report(page).ok); });
        ASSERT_FALSE(pdf.isEmpty());

        const std::vector<Pdf_word> words = Read_pdf_words(pdf);
        const bool english = std::string(language) == "Eng";
        expect_word_at(word_on_line(words, english ? "Location" : "Lokalisering", 2, 218), 80, 218);
        EXPECT_TRUE(word_on_line(words, english ? "stiffeners" : "stegstivere", 2, 218));
        const std::vector<Pdf_font> fonts = Read_pdf_fonts(pdf);
        EXPECT_TRUE(std::any_of(fonts.begin(), fonts.end(),
                                [](const Pdf_font& f) { return f.name == "LiberationSans" && f.embedded; }));

        const QImage sheet = Render_pdf_page(pdf, 2, fine_dots_per_inch);
        ASSERT_FALSE(sheet.isNull());
        constexpr double y = 222;
        // The body at x = 50 (no mark there): the grey flange bands round the light web, white above and below.
        EXPECT_GT(Grey_at(sheet, 50, y - 0.4), 250);
        EXPECT_NEAR(Grey_at(sheet, 50, y + 0.25), 128, 12);
        EXPECT_NEAR(Grey_at(sheet, 50, y + 1.75), 240, 12);
        EXPECT_NEAR(Grey_at(sheet, 50, y + 3.25), 128, 12);
        EXPECT_GT(Grey_at(sheet, 50, y + 3.9), 250);
        // Web stiffeners in span 1, none in span 2 but the support pairs at 100 and 101, 184 and 185.
        for (double x : {36.25, 57.5, 78.75, 100.0, 101.0, 184.0})
            EXPECT_LT(Grey_at(sheet, x, y + 1.75), 60) << x;
        EXPECT_GT(Grey_at(sheet, 120, y + 1.75), 200);
        // Restraint points on the top flange of span 1, the continuous restraint's small dots on the bottom
        // flange of span 2 (the first at 100 + 85 / 31).
        EXPECT_LT(Grey_at(sheet, 15 + 85.0 / 3, y + 3.4), 60);
        EXPECT_LT(Grey_at(sheet, 15 + 85.0 * 2 / 3, y + 3.4), 60);
        EXPECT_LT(Grey_at(sheet, 100 + 85.0 / 31, y + 0.25), 60);
        // The fixed start's wall reaches 6 above the beam, the hatched triangle hangs under node 2 and the
        // free end has nothing under it.
        EXPECT_LT(Grey_at(sheet, 15, y + 5.5), 60);
        EXPECT_LT(Grey_at(sheet, 100, y - 1), 60);
        EXPECT_GT(Grey_at(sheet, 185, y - 1.5), 250);
    }
}

// A stored spacing of 0.001 mm (5 million panels on a 5 m span) draws one black band over the web: the file
// stays small and renders at once.
TEST_F(PrintedBeamPdf, FinestStiffenerSpacingIsOneBand)
{
    make_project();
    web_stiffener_spacing[1] = 0.001f;

    const QString pdf = Print_to_pdf("restraint-plot-finest-spacing", [](Printer_page& page) {
        Set_picture_scale(page, 0, 290, 200, 0);
        Print_restraint_plot(page, 15, 223);
        Print_restraint_plot_title(page, 80, 218);
    });
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_LT(QFileInfo(pdf).size(), 100 * 1024);

    QElapsedTimer timer;
    timer.start();
    const QImage sheet = Render_pdf_page(pdf, 1, fine_dots_per_inch);
    EXPECT_LT(timer.elapsed(), 10000);
    ASSERT_FALSE(sheet.isNull());
    for (double x : {20.0, 50.0, 90.0})
        EXPECT_LT(Grey_at(sheet, x, 224.75), 60) << x;
    EXPECT_NEAR(Grey_at(sheet, 120, 224.75), 240, 12);
}

// The beam drawing of spans 4 and 6 m (nodes 15, 83, 185) with its axis at 150: a fixed start, a simple
// support and a free end; the lengths centred over the spans 4 above the dimension line.
TEST_F(PrintedBeamPdf, BeamDrawingWithItsSupports)
{
    Start_whole_beam({4, 6}, "I", "F");
    const QString pdf = Print_to_pdf("printed-beam-drawing", [](Printer_page& page) {
        Set_picture_scale(page, 0, 290, 200, 0);
        Set_print_span_widths();
        Print_beam_drawing(page, 15, 150);
    });
    ASSERT_FALSE(pdf.isEmpty());

    const std::vector<Pdf_word> words = Read_pdf_words(pdf);
    expect_word_at(word_on_line(words, "4.000", 1, 146), 49, 146);
    expect_word_at(word_on_line(words, "6.000", 1, 146), 134, 146);

    const QImage sheet = Render_pdf_page(pdf, 1, fine_dots_per_inch);
    ASSERT_FALSE(sheet.isNull());
    EXPECT_LT(Grey_at(sheet, 60, 150), 60);        // the axis
    EXPECT_LT(Grey_at(sheet, 60, 143), 60);        // the dimension line
    EXPECT_LT(Grey_at(sheet, 15, 152.5), 60);      // the wall, 3 above the axis
    EXPECT_LT(Grey_at(sheet, 13.5, 151.5), 60);    // a stroke of the wall, left of it
    EXPECT_LT(Grey_at(sheet, 83, 148.5), 60);      // the hatched triangle under node 2
    EXPECT_LT(Grey_at(sheet, 86.5, 147.4), 100);   // its ground line, which reaches 4 to the right
    EXPECT_GT(Grey_at(sheet, 185, 148.5), 250);    // nothing under the free end
    EXPECT_LT(Grey_at(sheet, 15 + 6.8, 150.8), 60);  // the first tenth-point tick above the axis
}
