// The envelope diagrams on the real main window (offscreen) after start-up with the example project (G 2.00
// and Q1 4.00 kN/m on two spans of 5 m), written to PNG files in the build folder for a person to look at,
// and the same envelopes printed into a PDF file read back with the poppler tools.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <set>

#include "app/start_up.h"
#include "diagrams/printed_result_diagrams.h"
#include "model/model.h"
#include "platform/picture_scale.h"
#include "platform/qt/qt_picture.h"
#include "report/pdf_harness.h"
#include "support/main_window_fixture.h"
#include "support/temp_config_folder.h"

namespace {
class ResultDiagramsOnTheMainWindow : public Main_window_fixture {
protected:
    // The picture's image, also written to the build folder under its name.
    QImage image_of(const char* name)
    {
        auto* picture = dynamic_cast<Qt_picture*>(main().widget(name));
        EXPECT_NE(picture, nullptr) << name;
        if (!picture)
            return {};
        const QString path = QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-" + name + ".png";
        EXPECT_TRUE(picture->grab().save(path)) << name;
        return picture->pixmap().toImage();
    }

    Temp_config_folder config;
};

std::set<QRgb> colours_of(const QImage& image)
{
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y) & 0xFFFFFF);
    return colours;
}

// The row of the image where the diagram units put height y.
int row_at(const QImage& image, double y)
{
    return static_cast<int>(image.height() - y * image.height() / 100);
}

bool has(const std::set<QRgb>& colours, const QColor& colour)
{
    return colours.count(colour.rgb() & 0xFFFFFF) > 0;
}
}

TEST_F(ResultDiagramsOnTheMainWindow, StartUpPassDrawsTheEnvelopes)
{
    Main_form_load();
    QCoreApplication::processEvents();
    EXPECT_EQ(recalculation_pass_count, 1);

    const QImage result = image_of("Picresult");
    const QImage deflection = image_of("Picdisp");
    ASSERT_FALSE(result.isNull());
    ASSERT_FALSE(deflection.isNull());

    const QColor moment_green(0, 192, 0), blue(0, 0, 255), bright_green(0, 255, 0), red(255, 0, 0);
    const std::set<QRgb> in_result = colours_of(result);
    EXPECT_TRUE(has(in_result, moment_green));
    EXPECT_TRUE(has(in_result, blue));
    EXPECT_TRUE(has(in_result, red)) << "the zero marks";
    const std::set<QRgb> in_deflection = colours_of(deflection);
    EXPECT_TRUE(has(in_deflection, blue));
    EXPECT_TRUE(has(in_deflection, red)) << "the ratios";
    // The maximum deflection is 0 all along: its green curve lies under the axis, drawn after it.
    EXPECT_FALSE(has(in_deflection, bright_green));

    // The axes at 75 and 29 (Picresult) and 60 (Picdisp) run dark across the beam, from 2 to 98.
    for (double y : {75.0, 29.0}) {
        const int row = row_at(result, y);
        EXPECT_LT(qGray(result.pixel(result.width() * 30 / 100, row)), 128) << y;
        EXPECT_LT(qGray(result.pixel(result.width() * 70 / 100, row)), 128) << y;
    }
    EXPECT_LT(qGray(deflection.pixel(deflection.width() * 30 / 100, row_at(deflection, 60))), 128);
}

TEST_F(ResultDiagramsOnTheMainWindow, PrintedEnvelopesCarryTheirHeadingsInThePdf)
{
    Main_form_load();
    QCoreApplication::processEvents();
    // The report's beam scale: 170 units over 10 m.
    print_span_width[1] = print_span_width[2] = 85;
    const QString pdf = Print_to_pdf("result-diagrams", [](Printer_page& page) {
        Set_picture_scale(page, 0, 290, 200, 0);
        float x = 15, y = 200;
        int16_t size = 8;
        Print_result_diagrams(page, x, y, size);
    });
    ASSERT_FALSE(pdf.isEmpty());

    const std::string text = Read_pdf_text(pdf);
    EXPECT_NE(text.find("Moment and Shear"), std::string::npos);
    EXPECT_NE(text.find("Deformations"), std::string::npos);
    // The labels of the screen's start-up diagrams, on paper too: the hogging and the shear beside the
    // interior support (both 21.5625).
    const std::vector<Pdf_word> words = Read_pdf_words(pdf);
    EXPECT_EQ(Words_with_text(words, "21.6").size(), 2u);
    // "Deformations" with its top-left corner at (15, 157) of the page, on A4 5 mm from the sheet's left
    // edge and 3.5 mm below its top.
    const std::vector<Pdf_word> heading = Words_with_text(words, "Deformations");
    ASSERT_EQ(heading.size(), 1u);
    EXPECT_NEAR(heading[0].x_min, (5 + 15) * points_per_mm, 0.1 * points_per_mm);
}
