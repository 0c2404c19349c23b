// The envelope diagrams on the real main window (offscreen) after start-up with the example project (G 2.00
// and Q1 4.00 kN/m on two spans of 5 m), written to PNG files in the build folder for a person to look at,
// and the same envelopes printed into a PDF file read back with the poppler tools; the list of the labels
// left out of a crowded project's diagrams, drawn at the size of the main window's pictures; and the values of
// the crowded projects kept clear of the lines in the screen's own pixels, their lists on lines of their own.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <algorithm>
#include <iterator>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "analysis/recalculation.h"
#include "app/start_up.h"
#include "diagrams/printed_result_diagrams.h"
#include "diagrams/result_diagrams.h"
#include "input/load_case_reading.h"
#include "model/model.h"
#include "platform/picture_scale.h"
#include "platform/qt/qt_picture.h"
#include "platform/qt/qt_pixmap_picture.h"
#include "report/pdf_harness.h"
#include "support/governing_labels.h"
#include "support/label_clearance.h"
#include "support/layer_picture.h"
#include "support/legibility_projects.h"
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

namespace {
// A picture on a pixmap that keeps the box of every text it draws, in pixels, by the screen's font metrics.
class Text_boxes_picture : public Qt_pixmap_picture {
public:
    using Qt_pixmap_picture::Qt_pixmap_picture;
    struct Text {
        std::string text;
        QRectF box;
    };
    std::vector<Text> texts;

protected:
    void draw_text(Point top_left, const std::string& text) override
    {
        Qt_pixmap_picture::draw_text(top_left, text);
        const Pixel_point at = drawing_to_pixels(top_left);
        texts.push_back({text, QRectF(at.x, at.y, text_width_pixels(text), line_height_pixels())});
    }
};

// Where a text's figures stand in its line, as the font measures them.
QRectF ink_of(const QRectF& box)
{
    return QRectF(box.left(), box.top() + figures_top_share * box.height(), box.width(),
                  (figures_bottom_share - figures_top_share) * box.height());
}
}

// Five short spans crowd the moment's zero marks: those with no free place are listed in whole lines inside the
// picture (of the main window's size), their figures clear of every other text's, each line naming the kind of
// the values it lists; the list is longer than the room there, so its last line says how many more moment values
// are not shown. Every span's largest and smallest moment is drawn in the moment's picture (above 52 of 100):
// with them all drawn no row is left for a line naming a zero mark, and the list counts them.
TEST_F(ResultDiagramsOnTheMainWindow, LabelsLeftOutAreListedWholeBesideEverySpansExtremes)
{
    Main_form_load();
    QCoreApplication::processEvents();
    const QSize moment_size = main().widget("Picresult")->size();
    const QSize deflection_size = main().widget("Picdisp")->size();
    for (const char* language : {"Eng", "Nor"}) {
        SCOPED_TRACE(language);
        Enter_five_short_spans();
        language_code = language;
        Recalculate_all();
        ASSERT_TRUE(results_current);
        Text_boxes_picture moment(moment_size, 1), deflection(deflection_size, 1);
        Draw_result_diagrams(moment, deflection);
        EXPECT_TRUE(moment.pixmap().save(QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-Picresult-left-out-" + language + ".png"));

        const QRectF inside(0, 0, moment_size.width(), moment_size.height());
        std::vector<std::string> list;
        for (const Text_boxes_picture::Text& line : moment.texts) {
            if (!In_left_out_list(line.text))
                continue;
            list.push_back(line.text);
            EXPECT_TRUE(inside.contains(line.box)) << "\"" << line.text << "\" runs out of the picture";
            for (const Text_boxes_picture::Text& other : moment.texts) {
                if (&other == &line)
                    continue;
                EXPECT_FALSE(ink_of(line.box).intersects(ink_of(other.box)))
                    << "\"" << line.text << "\" lies over \"" << other.text << "\"";
            }
        }
        ASSERT_FALSE(list.empty());
        for (const std::string& line : list)
            EXPECT_TRUE(Is_whole_left_out_line(line)) << line;
        EXPECT_TRUE(std::regex_search(list.back(), std::regex(language_code == "Nor" ? "\\+[1-9][0-9]* M ikke vist$"
                                                                                     : "\\+[1-9][0-9]* M not shown$")))
            << list.back();
        for (const Span_extreme& e : Span_extremes(env_moment_max, env_moment_min, 0)) {
            const bool drawn = std::any_of(moment.texts.begin(), moment.texts.end(), [&](const auto& t) {
                return std::regex_replace(t.text, std::regex("^ +| +$"), "") == e.text &&
                       t.box.center().y() < moment_size.height() * (1 - 0.52);
            });
            EXPECT_TRUE(drawn) << "span " << e.span << "'s " << e.text;
        }
    }
}

namespace {
// The texts of a diagram whose ink a line's ink touches: on the same pixel, or for a value (every value
// label starts with a figure or a sign) also in the column beside it in the same row, where a line beside a
// figure reads as a "1".
std::vector<std::string> texts_touched_by_lines(const Layer_picture& texts, const QImage& text_ink,
                                                const QImage& line_ink)
{
    static const std::regex value("^ *[-0-9]");
    std::vector<std::string> touched;
    for (const Layer_picture::Text& t : texts.texts) {
        const int beside = std::regex_search(t.text, value) ? 1 : 0;
        bool touches = false;
        for (int y = t.box.top(); y <= t.box.bottom() && !touches; ++y)
            for (int x = t.box.left(); x <= t.box.right() && !touches; ++x)
                for (int d = -beside; d <= beside && !touches; ++d)
                    touches = Ink_at(text_ink, x, y) && Ink_at(line_ink, x + d, y);
        if (touches)
            touched.push_back(t.text + " at (" + std::to_string(t.box.left() + 1) + ", " +
                              std::to_string(t.box.top() + 1) + ")");
    }
    return touched;
}

// A first span of 1.5 m free at its start, then 6 and 4 m; G 2 and Q1 4 kN/m on every span.
void Enter_free_start()
{
    Start_default_project();
    Set_span_lengths({1.5f, 6.0f, 4.0f});
    start_support_code = "F";
    node_support_code[1] = "F";
    for (int row = 0; row < 3; ++row) {
        Type_row(Load_case::g, Load_kind::uniform, row, {std::to_string(row + 1), "2"});
        Type_row(Load_case::q1, Load_kind::uniform, row, {std::to_string(row + 1), "4"});
    }
}
}

// On the screen a line is drawn on whole pixels and a text starts on the whole pixel nearest its place: a
// support or drop line the layout stands a label's left edge on would touch the value's first figure ("0.9"
// beside a free end's line reads "10.9"). Drawn at the size of the main window's pictures in the screen's
// own font, no line touches a value's figures, nor any pixel of another text, in the envelope and load
// pictures of any of the crowded projects; and a list of labels left out stands on lines of its own, each
// line naming the kind of what it lists.
TEST_F(ResultDiagramsOnTheMainWindow, NoLineTouchesATextOnTheScreen)
{
    Main_form_load();
    QCoreApplication::processEvents();
    const auto size_of = [&](const char* picture) { return main().widget(picture)->size(); };
    // Each picture with the drawing that fills it; the two envelope pictures are drawn together.
    const auto draw_pair = [](Picture& moment, Picture& deflection) { Draw_result_diagrams(moment, deflection); };
    const std::vector<std::pair<const char*, Load_case>> load_pictures{
        {"Picegenlast", Load_case::g}, {"Picnyttelast", Load_case::q1}, {"Picnyttelast_2", Load_case::q2}};
    const std::vector<std::pair<const char*, void (*)()>> projects{
        {"default", Start_default_project},
        {"free-start", Enter_free_start},
        {"four-uneven", Enter_four_uneven_spans},
        {"four-short-and-long", Enter_four_spans_short_and_long},
        {"five-free-end", Enter_five_spans_free_end},
        {"five-long-tip", Enter_five_spans_long_tip},
        {"five-short", Enter_five_short_spans},
        {"cantilever-tip-moment", Enter_cantilever_with_tip_moment},
        {"three-short", Enter_short_three_spans},
        {"crowded-rows", Enter_crowded_rows},
    };
    const int passes_before = recalculation_pass_count;
    for (const auto& [name, enter] : projects) {
        SCOPED_TRACE(name);
        Enter_afresh(enter);
        Recalculate_all();
        ASSERT_TRUE(results_current);
        // No line touches a text; a list of labels left out, where there is one, names the kinds of the values it
        // counts ("+6 not shown" names none). Where the only rows free of curves hold extreme values, which never
        // give way to the list, the list may be that count alone ("+3 M, 1 V not shown").
        const auto touched_in = [](const Layer_picture& texts, const Layer_picture& lines) {
            for (const Layer_picture::Text& t : texts.texts)
                EXPECT_FALSE(std::regex_match(t.text, std::regex("\\+[0-9]+ not shown"))) << t.text;
            // The list stands on lines of its own, each naming its kind.
            EXPECT_EQ(Left_out_lines_not_on_their_own(texts.texts), std::vector<std::string>{});
            return texts_touched_by_lines(texts, texts.pixmap().toImage(), lines.pixmap().toImage());
        };
        const auto save = [&](const Qt_pixmap_picture& picture, const char* picture_name) {
            EXPECT_TRUE(picture.pixmap().save(QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-" + picture_name + "-" +
                                              name + ".png"));
        };
        using Layer = Layer_picture::Layer;
        {
            const QSize moment_size = size_of("Picresult"), deflection_size = size_of("Picdisp");
            Layer_picture moment_lines(moment_size, Layer::lines), deflection_lines(deflection_size, Layer::lines);
            Layer_picture moment_texts(moment_size, Layer::texts), deflection_texts(deflection_size, Layer::texts);
            draw_pair(moment_lines, deflection_lines);
            draw_pair(moment_texts, deflection_texts);
            Qt_pixmap_picture moment(moment_size, 1), deflection(deflection_size, 1);
            draw_pair(moment, deflection);
            save(moment, "Picresult");
            save(deflection, "Picdisp");
            EXPECT_EQ(touched_in(moment_texts, moment_lines), std::vector<std::string>{}) << "moment and shear";
            EXPECT_EQ(touched_in(deflection_texts, deflection_lines), std::vector<std::string>{}) << "deflection";
        }
        for (const auto& [picture_name, load_case] : load_pictures) {
            const QSize size = size_of(picture_name);
            Layer_picture lines(size, Layer::lines), texts(size, Layer::texts);
            Draw_load_case_picture(lines, load_case);
            Draw_load_case_picture(texts, load_case);
            Qt_pixmap_picture whole(size, 1);
            Draw_load_case_picture(whole, load_case);
            save(whole, picture_name);
            EXPECT_EQ(touched_in(texts, lines), std::vector<std::string>{}) << picture_name;
        }
    }
    EXPECT_EQ(recalculation_pass_count - passes_before, static_cast<int>(projects.size()));
}
