// The three load diagrams on the real main window (offscreen) after start-up with the example project
// (G 2.00 and Q1 4.00 kN/m on two spans of 5 m, no Q2): written to PNG files in the build folder for a
// person to look at, and checked where their colours must be; and the load values of crowded projects drawn
// at the size of the main window's pictures in the screen's own font, where a user reads them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "analysis/recalculation.h"
#include "app/start_up.h"
#include "diagrams/load_case_pictures.h"
#include "diagrams/load_case_rows.h"
#include "input/load_case_reading.h"
#include "load_lists.h"
#include "model/model.h"
#include "platform/qt/qt_picture.h"
#include "support/layer_picture.h"
#include "support/legibility_projects.h"
#include "support/main_window_fixture.h"
#include "support/temp_config_folder.h"

namespace {
class LoadDiagramsOnTheMainWindow : public Main_window_fixture {
protected:
    // The picture's image, also written to the build folder under its name (and a suffix).
    QImage image_of(const char* name, const QString& suffix = QString())
    {
        auto* picture = dynamic_cast<Qt_picture*>(main().widget(name));
        EXPECT_NE(picture, nullptr) << name;
        if (!picture)
            return {};
        const QString path =
            QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-" + name + (suffix.isEmpty() ? "" : "-" + suffix) + ".png";
        EXPECT_TRUE(picture->grab().save(path)) << name;
        return picture->pixmap().toImage();
    }

    Temp_config_folder config;
};

// The pixel at x % of the width and y % of the height from the bottom: where the diagram units put (x, y).
QColor at(const QImage& image, double x, double y)
{
    return image.pixelColor(static_cast<int>(x * image.width() / 100), static_cast<int>(image.height() - y * image.height() / 100));
}

std::set<QRgb> colours_of(const QImage& image)
{
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y) & 0xFFFFFF);
    return colours;
}
}

TEST_F(LoadDiagramsOnTheMainWindow, ExampleProjectAfterStartUp)
{
    Main_form_load();
    QCoreApplication::processEvents();
    // The start-up's own pass draws them.
    EXPECT_EQ(recalculation_pass_count, 1);

    const QColor grey(192, 192, 192), blue(0, 0, 255), black(0, 0, 0);
    const QImage g = image_of("Picegenlast");
    const QImage q1 = image_of("Picnyttelast");
    const QImage q2 = image_of("Picnyttelast_2");
    ASSERT_FALSE(g.isNull());
    ASSERT_FALSE(q1.isNull());
    ASSERT_FALSE(q2.isNull());

    // G: the load areas stand from 20 to 30 over both spans (2 to 50 and 50 to 98), between the arrows at
    // every 12 units; the beam line at 10.
    EXPECT_EQ(at(g, 20, 25), grey);
    EXPECT_EQ(at(g, 80, 25), grey);
    EXPECT_EQ(at(g, 20, 10), black);
    // Q1: from 10 to 21.
    EXPECT_EQ(at(q1, 20, 15), grey);
    EXPECT_EQ(at(q1, 80, 15), grey);
    for (const QImage* image : {&g, &q1}) {
        const std::set<QRgb> colours = colours_of(*image);
        EXPECT_TRUE(colours.count(blue.rgb() & 0xFFFFFF)) << "labels and caption words";
        EXPECT_TRUE(colours.count(black.rgb() & 0xFFFFFF));
    }
    // Q2 has no load: one colour, the window's.
    EXPECT_EQ(colours_of(q2).size(), 1u);
}

// Every kind of load on the pictures of the main window, drawn as the readers draw them (picture cleared,
// G over its beam), for a person to look at: G with all four rows, Q1 with an upward trapezoid, points of
// both signs and moments of both senses.
TEST_F(LoadDiagramsOnTheMainWindow, EveryKindOfLoad)
{
    Main_form_load();
    QCoreApplication::processEvents();
    load_state.g = {};
    Add_uniform(load_state.g, 1, 2);
    Add_uniform(load_state.g, 2, -1);
    Add_trapezoid(load_state.g, 2, 0, 5, 1, 4);
    Add_point(load_state.g, 1, 10, 2.5f);
    Add_moment(load_state.g, 2, 4, 2.5f);
    load_state.q1 = {};
    Add_trapezoid(load_state.q1, 1, -2, -4, 0, 5);
    Add_point(load_state.q1, 1, -10, 2.5f);
    Add_point(load_state.q1, 2, 100, 2.5f);
    Add_moment(load_state.q1, 1, 3, 1);
    Add_moment(load_state.q1, 2, -3, 4);

    Picture& g_picture = main().picture("Picegenlast");
    g_picture.clear();
    sketch_margin = 2;
    sketch_base_y = 10;
    Draw_case_beam(g_picture, sketch_margin, sketch_base_y);
    case_diagram_y_g = 20;
    Draw_case_g(g_picture, sketch_margin, case_diagram_y_g);
    Picture& q1_picture = main().picture("Picnyttelast");
    q1_picture.clear();
    case_diagram_y_q = 10;
    Draw_case_q1(q1_picture, sketch_margin, case_diagram_y_q);
    QCoreApplication::processEvents();

    const QImage g_image = image_of("Picegenlast", "all-kinds");
    const QImage q1_image = image_of("Picnyttelast", "all-kinds");
    // G: the shaft of the point load at x 26 from 54 to 64; Q1: the upward trapezoid's area from 10 to
    // 15.5 at its left end (h = 11 for 4 kN/m, 2 kN/m half of it).
    EXPECT_EQ(at(g_image, 26, 59), QColor(0, 0, 0));
    EXPECT_EQ(at(q1_image, 7, 12), QColor(192, 192, 192));
}

namespace {
// A load picture of the main window drawn at its size as its two layers, and whole into the build folder.
struct Load_picture_layers {
    Load_picture_layers(QSize size, Load_case load_case, const std::string& file)
        : lines(size, Layer_picture::Layer::lines), texts(size, Layer_picture::Layer::texts)
    {
        Draw_load_case_picture(lines, load_case);
        Draw_load_case_picture(texts, load_case);
        Qt_pixmap_picture whole(size, 1);
        Draw_load_case_picture(whole, load_case);
        const QString path = QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-" + QString::fromStdString(file) + ".png";
        EXPECT_TRUE(whole.pixmap().save(path));
        line_ink = lines.pixmap().toImage();
        text_ink = texts.pixmap().toImage();
    }
    // The texts whose words, blanks trimmed, are `text`.
    std::vector<const Layer_picture::Text*> texts_reading(const std::string& text) const
    {
        const std::regex words(" *" + std::regex_replace(text, std::regex("[.+]"), "\\$&") + " *");
        std::vector<const Layer_picture::Text*> found;
        for (const Layer_picture::Text& t : texts.texts)
            if (std::regex_match(t.text, words))
                found.push_back(&t);
        return found;
    }
    // The lines of the list of labels left out.
    std::vector<std::string> list() const
    {
        std::vector<std::string> lines_of_list;
        for (const Layer_picture::Text& t : texts.texts)
            if (In_left_out_list(t.text))
                lines_of_list.push_back(t.text);
        return lines_of_list;
    }
    // The pixels of a text's ink.
    std::vector<QPoint> ink_of(const Layer_picture::Text& t) const
    {
        std::vector<QPoint> ink;
        for (int y = t.box.top(); y <= t.box.bottom(); ++y)
            for (int x = t.box.left(); x <= t.box.right(); ++x)
                if (Ink_at(text_ink, x, y))
                    ink.emplace_back(x, y);
        return ink;
    }

    Layer_picture lines, texts;
    QImage line_ink, text_ink;
};

// A project entered afresh and recalculated.
void Enter_and_recalculate(void (*enter)())
{
    Enter_afresh(enter);
    Recalculate_all();
    ASSERT_TRUE(results_current);
}

// The shortest distance between a text's ink and the outlines of the shapes, sampled every quarter pixel.
double distance_between(const std::vector<QPoint>& ink, const std::vector<Layer_picture::Shape>& shapes)
{
    double nearest = std::numeric_limits<double>::infinity();
    for (const Layer_picture::Shape& shape : shapes) {
        for (size_t i = 0; i + 1 < shape.outline.size(); ++i) {
            const QPointF a = shape.outline[i], b = shape.outline[i + 1];
            const int samples = 1 + static_cast<int>(4 * std::hypot(b.x() - a.x(), b.y() - a.y()));
            for (int k = 0; k <= samples; ++k) {
                const QPointF p = a + (b - a) * (static_cast<double>(k) / samples);
                for (const QPoint& q : ink)
                    nearest = std::min(nearest, std::hypot(p.x() - (q.x() + 0.5), p.y() - (q.y() + 0.5)));
            }
        }
    }
    return nearest;
}

// Where along the picture's pixels the load at `x` metres into span `span` stands: the spans share the
// width between margins of 2 % in proportion to their lengths.
double load_pixel_x(int span, double x, int width)
{
    double total = 0, before = 0;
    for (int s = 1; s <= span_count; ++s) {
        total += span_length[s];
        if (s < span)
            before += span_length[s];
    }
    return (2 + 96 * (before + x) / total) * width / 100;
}
}

// Load values the picture has room for are shown, not listed: over a load whose box is too low for its value
// (8 of 20 kN/m) and between arrows too close for it inside or under the box, the value stands over the box.
TEST_F(LoadDiagramsOnTheMainWindow, ValuesAreShownWhereThePictureHasRoom)
{
    Main_form_load();
    QCoreApplication::processEvents();
    const QSize size = main().widget("Picegenlast")->size();
    const struct {
        const char* name;
        void (*enter)();
        const char* value;
        size_t loads;
    } projects[] = {
        {"five-free-end", Enter_five_spans_free_end, "2.00", 5},
        {"three-heavy-middle", Enter_three_spans_heavy_middle, "8.00", 2},
        {"four-uneven", Enter_four_uneven_spans, "5.00", 4},
    };
    const int passes_before = recalculation_pass_count;
    for (const auto& project : projects) {
        SCOPED_TRACE(project.name);
        Enter_and_recalculate(project.enter);
        const Load_picture_layers g(size, Load_case::g, std::string("Picegenlast-shown-") + project.name);
        EXPECT_GE(g.texts_reading(project.value).size(), project.loads);
        for (const std::string& line : g.list())
            EXPECT_EQ(line.find("Uniform loads"), std::string::npos) << line;
    }
    EXPECT_EQ(recalculation_pass_count - passes_before, 3);
}

// Three short spans: the point load of 5 kN stands 0.3 m into a span under two moments 0.05 m apart. Its value
// stands nearer its own arrow than either moment's arc, where a reader takes it for the moment; the moment's
// own 2.00 is shown or listed (the uniform load of the case is 2 kN/m too: two 2.00 in all). G holds them on
// span 2, Q1 on span 3; in both languages.
TEST_F(LoadDiagramsOnTheMainWindow, PointLoadValueStandsNearestItsOwnArrow)
{
    Main_form_load();
    QCoreApplication::processEvents();
    const int passes_before = recalculation_pass_count;
    Enter_and_recalculate(Enter_short_three_spans);
    const struct {
        const char* picture;
        Load_case load_case;
        int span;
    } cases[] = {{"Picegenlast", Load_case::g, 2}, {"Picnyttelast", Load_case::q1, 3}};
    for (const char* language : {"Eng", "Nor"}) {
        language_code = language;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.picture) + " " + language);
            const Load_picture_layers picture(main().widget(c.picture)->size(), c.load_case,
                                              std::string(c.picture) + "-three-short-" + language);
            const std::vector<const Layer_picture::Text*> value = picture.texts_reading("5.0");
            ASSERT_EQ(value.size(), 1u);
            const std::vector<QPoint> ink = picture.ink_of(*value.front());
            ASSERT_FALSE(ink.empty());
            // Its arrow: the shaft at the load's place and the head at the shaft's foot; the moments: their
            // arcs and the heads at the arcs' ends.
            const double shaft_x = load_pixel_x(c.span, 0.3, picture.lines.pixmap().width());
            std::vector<Layer_picture::Shape> arrow, moments;
            // An arc is a circle's part: its outline does not close.
            for (const Layer_picture::Shape& s : picture.lines.shapes)
                if (s.centre && s.outline.front() != s.outline.back())
                    moments.push_back(s);
            for (const Layer_picture::Shape& s : picture.lines.shapes) {
                if (s.centre)
                    continue;
                const bool on_shaft = std::all_of(s.outline.begin(), s.outline.end(), [&](const QPointF& p) {
                    return std::abs(p.x() - shaft_x) <= 3.5;
                });
                const auto near_an_end_of = [&](const Layer_picture::Shape& arc) {
                    return std::all_of(s.outline.begin(), s.outline.end(), [&](const QPointF& p) {
                        return std::abs(std::abs(p.x() - arc.centre->x()) - arc.radius) <= 4 &&
                               std::abs(p.y() - arc.centre->y()) <= 8;
                    });
                };
                const bool at_an_arc = std::any_of(moments.begin(), moments.end(), near_an_end_of);
                if (at_an_arc)
                    moments.push_back(s);
                else if (on_shaft)
                    arrow.push_back(s);
            }
            ASSERT_GE(moments.size(), 4u) << "two arcs and their heads";
            ASSERT_GE(arrow.size(), 2u) << "a shaft and a head";
            EXPECT_LT(distance_between(ink, arrow), distance_between(ink, moments));

            const std::regex item(": 2\\.00(;|$)");
            size_t listed = 0;
            for (const std::string& line : picture.list())
                listed += static_cast<size_t>(
                    std::distance(std::sregex_iterator(line.begin(), line.end(), item), std::sregex_iterator()));
            EXPECT_EQ(picture.texts_reading("2.00").size() + listed, 2u);
        }
    }
    // Drawing the pictures again runs no pass.
    EXPECT_EQ(recalculation_pass_count - passes_before, 1);
}

// Ten point loads of 10 to 19 kN 0.1 m apart: no value shown begins past the next load's arrow, whether that
// load's own value is shown or left out (a pixel allowed for the glyph's side bearing).
TEST_F(LoadDiagramsOnTheMainWindow, CrowdedValuesBeginBeforeTheNextLoad)
{
    Main_form_load();
    QCoreApplication::processEvents();
    const int passes_before = recalculation_pass_count;
    Enter_and_recalculate(Enter_crowded_rows);
    const Load_picture_layers g(main().widget("Picegenlast")->size(), Load_case::g, "Picegenlast-crowded-rows");
    const std::vector<std::string> values = Crowded_row_point_values(".0");
    int shown = 0;
    for (size_t i = 0; i + 1 < values.size(); ++i) {
        const double next_load = load_pixel_x(1, 1.0 + 0.1 * static_cast<double>(i + 1), g.texts.pixmap().width());
        for (const Layer_picture::Text* t : g.texts_reading(values[i])) {
            ++shown;
            const std::vector<QPoint> ink = g.ink_of(*t);
            ASSERT_FALSE(ink.empty());
            const auto leftmost = [](QPoint a, QPoint b) { return a.x() < b.x(); };
            const int begins = std::min_element(ink.begin(), ink.end(), leftmost)->x();
            EXPECT_LE(begins, next_load + 1) << values[i];
        }
    }
    EXPECT_GE(shown, 1);
    EXPECT_EQ(recalculation_pass_count - passes_before, 1);
}

// The lists of labels left out of the load pictures stand on lines of their own, each line naming the kind of
// load it lists in the language on screen: three short spans and spans of 1.0, 9.0, 1.5 and 7.0 m, whose G
// pictures list the span lengths too.
TEST_F(LoadDiagramsOnTheMainWindow, ListsOfValuesLeftOutStandOnLinesOfTheirOwn)
{
    Main_form_load();
    QCoreApplication::processEvents();
    const struct {
        const char* name;
        void (*enter)();
        const char* picture;
        Load_case load_case;
    } projects[] = {{"three-short", Enter_short_three_spans, "Picegenlast", Load_case::g},
                    {"four-uneven", Enter_four_uneven_spans, "Picegenlast", Load_case::g}};
    const int passes_before = recalculation_pass_count;
    for (const auto& project : projects) {
        Enter_and_recalculate(project.enter);
        for (const char* language : {"Eng", "Nor"}) {
            SCOPED_TRACE(std::string(project.name) + " " + language);
            language_code = language;
            const Load_picture_layers picture(main().widget(project.picture)->size(), project.load_case,
                                              std::string(project.picture) + "-list-" + project.name + "-" + language);
            EXPECT_FALSE(picture.list().empty());
            EXPECT_EQ(Left_out_lines_not_on_their_own(picture.texts.texts), std::vector<std::string>{});
        }
    }
    EXPECT_EQ(recalculation_pass_count - passes_before, 2);
}

// The start-up project: a row of background pixels parts every value from its box (and a column from an arrow
// beside it): no pixel of a line touches a pixel of a value's figures, side by side, over, under or corner to
// corner.
TEST_F(LoadDiagramsOnTheMainWindow, DefaultValuesKeepABlankRowFromTheirBoxes)
{
    Main_form_load();
    QCoreApplication::processEvents();
    // The start-up's own pass draws them; drawing them again runs none.
    EXPECT_EQ(recalculation_pass_count, 1);
    for (const auto& [name, load_case] :
         {std::pair{"Picegenlast", Load_case::g}, std::pair{"Picnyttelast", Load_case::q1}}) {
        SCOPED_TRACE(name);
        const Load_picture_layers picture(main().widget(name)->size(), load_case, std::string(name) + "-start-up");
        int values = 0;
        for (const Layer_picture::Text& t : picture.texts.texts) {
            if (!std::regex_match(t.text, std::regex(" *[0-9]+\\.[0-9]+ *")))
                continue;
            ++values;
            int touching = 0;
            for (const QPoint& p : picture.ink_of(t))
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        touching += Ink_at(picture.line_ink, p.x() + dx, p.y() + dy) ? 1 : 0;
            EXPECT_EQ(touching, 0) << "\"" << t.text << "\" at (" << t.box.left() << ", " << t.box.top() << ")";
        }
        EXPECT_GE(values, 2) << "the value of each span";
    }
    EXPECT_EQ(recalculation_pass_count, 1);
}
