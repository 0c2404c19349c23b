// The picture box on screen: drawing in the user and the pixel scale lands on the right pixels and stays
// when the box grows; fills by fill style and the winding rule, arcs, text in the fore colour at the current
// position, the Liberation fonts for the windows' font names and where their figures' ink stands, the system
// colours, no antialiasing, and glyphs that never touch at any size the pictures use.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/picture_scale.h"
#include "platform/qt/qt_picture.h"
#include "platform/qt/qt_pixmap_picture.h"
#include "support/label_clearance.h"

namespace {
// A 200 x 100 pixel box with x from 0 to 100 and y from 100 at the top to 0 at the bottom.
class QtPicture : public testing::Test {
protected:
    void SetUp() override
    {
        picture.resize(200, 100);
        picture.set_background(color_white);
        Set_picture_scale(picture, 0, 100, 100, 0);
    }
    QColor pixel(int x, int y) const { return picture.pixmap().toImage().pixelColor(x, y); }

    Qt_picture picture;
};
}

TEST_F(QtPicture, FilledBoxInTheUserScale)
{
    // x 10..20 -> pixels 20..40; y 90..80 -> pixels 10..20 from the top.
    picture.box(10, 90, 20, 80, color_dark_red, true);
    EXPECT_EQ(pixel(30, 15), QColor(192, 0, 0));
    EXPECT_EQ(pixel(50, 15), QColor(Qt::white));
    EXPECT_EQ(pixel(30, 50), QColor(Qt::white));
}

TEST_F(QtPicture, FilledPolygonAndLine)
{
    picture.set_fill_color(color_green);
    picture.polygon({{50, 50}, {90, 50}, {90, 10}}, color_green, true);
    EXPECT_EQ(pixel(170, 60), QColor(0, 128, 0));  // inside the triangle (x 85, y 40)
    EXPECT_EQ(pixel(110, 85), QColor(Qt::white));  // below-left of it
    picture.line(0, 5, 100, 5, color_black);
    EXPECT_EQ(pixel(100, 95), QColor(Qt::black));
}

TEST_F(QtPicture, DrawingStaysWhenTheBoxGrows)
{
    picture.box(10, 90, 20, 80, color_dark_red, true);
    picture.resize(300, 150);
    EXPECT_EQ(pixel(30, 15), QColor(192, 0, 0));
    EXPECT_EQ(pixel(250, 120), QColor(Qt::white));
}

TEST_F(QtPicture, TextEndsItsLine)
{
    picture.text(10, 90, "Span 1");
    EXPECT_DOUBLE_EQ(picture.current_x(), 0.0);
    // y grows upwards here: the next line lies one text height below, at a smaller y.
    EXPECT_NEAR(picture.current_y(), 90 - picture.text_height("Span 1"), 1e-9);
    EXPECT_GT(picture.text_width("Span 1"), 0.0);
}

TEST_F(QtPicture, ClearFillsWithTheBackground)
{
    picture.box(0, 100, 100, 0, color_black, true);
    picture.clear();
    EXPECT_EQ(pixel(100, 50), QColor(Qt::white));
}

TEST(QtPictureInHiddenWindow, DrawingBeforeTheWindowIsShownCoversTheWholeBox)
{
    // A window lays out and draws its pictures before it is first shown (the About box, the beam sketch at
    // start-up); the box has no resize event yet. Drawing there once landed on a 100 x 30 pixel pixmap.
    QWidget window;
    auto* picture = new Qt_picture(&window);
    picture->setGeometry(0, 0, 300, 150);
    picture->set_background(color_white);
    Set_picture_scale(*picture, 0, 100, 100, 0);

    picture->box(80, 20, 100, 0, color_dark_red, true);

    ASSERT_EQ(picture->pixmap().size(), QSize(300, 150));
    EXPECT_EQ(picture->pixmap().toImage().pixelColor(280, 140), QColor(192, 0, 0));
}

namespace {
QColor red()
{
    return QColor(255, 0, 0);
}

// Every pixel that is not the background.
std::vector<QPoint> drawn_pixels(const QImage& image, QColor background = QColor(Qt::white))
{
    std::vector<QPoint> drawn;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background)
                drawn.emplace_back(x, y);
    return drawn;
}

std::set<QRgb> colours_of(const QImage& image)
{
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y) | 0xFF000000u);
    return colours;
}
}

TEST_F(QtPicture, UserScaleAndPixelScaleMapOntoThePixels)
{
    // x: 25 / 100 of 200 px = 50; y: (100 - 75) / 100 of 100 px = 25 from the top.
    EXPECT_DOUBLE_EQ(picture.to_pixels(25, 75).x, 50);
    EXPECT_DOUBLE_EQ(picture.to_pixels(25, 75).y, 25);
    EXPECT_DOUBLE_EQ(picture.to_pixels(0, 0).x, 0);
    EXPECT_DOUBLE_EQ(picture.to_pixels(0, 0).y, 100);

    picture.set_pixel_scale();
    EXPECT_EQ(picture.scale_width(), 200.0f);
    EXPECT_EQ(picture.scale_height(), 100.0f);
    picture.box(40, 20, 60, 30, color_dark_red, true);  // pixels, y down
    EXPECT_EQ(pixel(50, 25), QColor(192, 0, 0));

    Set_picture_scale(picture, 0, 100, 100, 0);
    EXPECT_EQ(picture.scale_height(), -100.0f);
    picture.box(70, 75, 80, 65, color_black, true);  // pixels 140..160 x 25..35
    EXPECT_EQ(pixel(150, 30), QColor(Qt::black));
}

TEST_F(QtPicture, PentagramIsFilledByTheWindingRule)
{
    // A five-pointed star drawn in one stroke: its centre pentagon is wound twice, so the odd-even rule would
    // leave it empty.
    picture.set_pixel_scale();
    std::vector<Picture::Point> star;
    for (int k = 0; k < 5; ++k) {
        const double angle = -M_PI / 2 + k * 4 * M_PI / 5;  // every second point of a pentagon, from the top
        star.emplace_back(100 + 45 * std::cos(angle), 50 + 45 * std::sin(angle));
    }
    picture.set_fill_color(0x00FF00);
    picture.polygon(star, 0x0000FF, true);

    EXPECT_EQ(pixel(100, 50), QColor(0, 255, 0));  // the centre, in the fill colour
    EXPECT_EQ(pixel(100, 5), red());                 // the top point, outlined in the given colour
    EXPECT_EQ(pixel(100, 25), QColor(0, 255, 0));    // inside the top ray
    EXPECT_EQ(pixel(70, 10), QColor(Qt::white));    // outside, beside the top ray
}

TEST_F(QtPicture, BoxInsideByFillStyle)
{
    picture.set_pixel_scale();
    picture.set_fore_color(0x0000FF);
    picture.set_fill_color(0x00FF00);
    picture.set_fill_style(Fill_style::solid);
    picture.box(10, 10, 50, 50);
    EXPECT_EQ(pixel(30, 30), QColor(0, 255, 0));  // filled with the fill colour
    EXPECT_EQ(pixel(10, 30), red());              // outlined in the fore colour
    EXPECT_EQ(pixel(50, 30), red());

    picture.box(100, 10, 140, 50, color_dark_red, true);
    picture.set_fill_style(Fill_style::transparent);
    picture.box(100, 10, 140, 50);
    EXPECT_EQ(pixel(120, 30), QColor(192, 0, 0));  // the inside stays as it was
    EXPECT_EQ(pixel(100, 30), red());
}

TEST_F(QtPicture, ArcIsTheUpperHalfOfItsCircle)
{
    // Centre (50, 50) is the pixel (100, 50); a radius of 10 along x is 20 px.
    picture.circle(50, 50, 10, color_black, 0, 3.14);
    const std::vector<QPoint> drawn = drawn_pixels(picture.pixmap().toImage());
    ASSERT_FALSE(drawn.empty());
    bool reaches_top = false;
    for (const QPoint& p : drawn) {
        EXPECT_LE(p.y(), 50) << p.x() << "," << p.y();
        EXPECT_NEAR(std::hypot(p.x() - 100, p.y() - 50), 20, 1.5) << p.x() << "," << p.y();
        reaches_top = reaches_top || (p.x() == 100 && p.y() <= 31);
    }
    EXPECT_TRUE(reaches_top);
    EXPECT_EQ(pixel(100, 40), QColor(Qt::white));  // an arc is not filled
}

TEST_F(QtPicture, WholeCircleIsFilledBySolidFillStyle)
{
    picture.set_fill_style(Fill_style::solid);
    picture.set_fill_color(0xFF0000);  // blue
    picture.circle(50, 50, 10, color_black);
    EXPECT_EQ(pixel(100, 50), QColor(0, 0, 255));
    EXPECT_EQ(pixel(100, 65), QColor(0, 0, 255));  // below the centre too
    EXPECT_EQ(pixel(100, 75), QColor(Qt::white));  // outside the 20 px radius
    EXPECT_EQ(pixel(120, 50), QColor(Qt::black));  // the outline
}

TEST_F(QtPicture, NextPrintFollowsALineBreakOrASemicolon)
{
    picture.text(10, 90, "A");
    EXPECT_DOUBLE_EQ(picture.current_x(), 0);
    EXPECT_NEAR(picture.current_y(), 90 - picture.text_height("A"), 1e-9);

    picture.clear();
    picture.set_current_x(10);
    picture.set_current_y(90);
    picture.print("A", Print_end::same_line);
    EXPECT_NEAR(picture.current_x(), 10 + picture.text_width("A"), 1e-9);
    EXPECT_DOUBLE_EQ(picture.current_y(), 90);

    // B's ink lies in the box of its line that starts where A ended.
    picture.clear();
    const Pixel_point at = picture.to_pixels(10 + picture.text_width("A"), 90);
    picture.set_current_x(10 + picture.text_width("A"));
    picture.set_current_y(90);
    picture.print("B");
    const double w = picture.text_width("B") * 2, h = picture.text_height("B");
    const std::vector<QPoint> ink = drawn_pixels(picture.pixmap().toImage());
    ASSERT_FALSE(ink.empty());
    for (const QPoint& p : ink) {
        EXPECT_GE(p.x(), at.x - 1);
        EXPECT_LE(p.x(), at.x + w + 1);
        EXPECT_GE(p.y(), at.y);
        EXPECT_LE(p.y(), at.y + h);
    }
}

TEST_F(QtPicture, LabelInTheForeColourHasNoBlackPixels)
{
    picture.set_fore_color(0x0000FF);
    picture.set_font("Arial", 12, true);
    picture.text(10, 90, "Span 1");
    const std::set<QRgb> colours = colours_of(picture.pixmap().toImage());
    EXPECT_EQ(colours, (std::set<QRgb>{QColor(Qt::white).rgb(), red().rgb()}));
}

TEST_F(QtPicture, SystemTextColourIsThePalettesText)
{
    picture.set_pixel_scale();
    picture.set_draw_width(3);
    picture.line(10, 50, 190, 50);  // in the fore colour, the system's window text by default
    EXPECT_EQ(pixel(100, 50), QGuiApplication::palette().color(QPalette::Text));
    picture.line(10, 60, 190, 60, color_system_window);
    EXPECT_EQ(pixel(100, 60), QGuiApplication::palette().color(QPalette::Base));
}

TEST_F(QtPicture, FigureDrawnAgainOverItselfChangesNoPixel)
{
    // Without antialiasing every pixel is the background or a drawing colour, and drawing again over the same
    // figure has nothing to blend.
    auto draw = [&] {
        picture.line(5, 5, 95, 95, color_dark_red);
        picture.circle(50, 50, 20, 0xFF0000);
        picture.set_fore_color(color_black);
        picture.set_font("Times New Roman", 10, false);
        picture.text(10, 40, "Moment 12,5");
    };
    draw();
    const QImage once = picture.pixmap().toImage();
    draw();
    const QImage twice = picture.pixmap().toImage();
    EXPECT_TRUE(once == twice);
    const std::set<QRgb> allowed{QColor(Qt::white).rgb(), QColor(192, 0, 0).rgb(), QColor(0, 0, 255).rgb(),
                                 QColor(Qt::black).rgb()};
    for (QRgb c : colours_of(once))
        EXPECT_TRUE(allowed.count(c)) << std::hex << c;
    ASSERT_TRUE(once.save(QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-picture-drawn-twice.png"));
}

TEST(QtPictureFonts, WindowsFontNamesResolveToLiberationFonts)
{
    struct Case {
        const char* name;
        const char* family;
    };
    for (const Case& c : {Case{"Times_new roman", "Liberation Serif"}, Case{"Times New Roman", "Liberation Serif"},
                          Case{"Ms Sans serif", "Liberation Sans"}, Case{"MS Sans Serif", "Liberation Sans"},
                          Case{"arial", "Liberation Sans"}, Case{"Arial", "Liberation Sans"}}) {
        Picture_font font;
        font.name = c.name;
        EXPECT_EQ(QFontInfo(Picture_qfont(font)).family(), c.family) << c.name;
    }
}

// The text band of the label checks (support/label_clearance.h) against the font as drawn: the ink of the
// digits and of the capitals that stand on the baseline (J and Q hang below it) as QFontMetricsF bounds it,
// in Arial (Liberation Sans) at the labels' 7 and 8 points, on the screen (96 dots per inch) and on the
// printed page (600). Each edge lies within the round figures' overshoot (0.015 em) and one device pixel of
// rounding of the band's, taken over the recorded pictures' line of 1.107 em.
TEST(QtPictureFonts, FiguresStandInTheTextBandOfTheLabelChecks)
{
    const QString figures = "0123456789ABCDEFGHIKLMNOPRSTUVWXYZ";
    for (const int dots_per_inch : {96, 600})
        for (const double points : {7.0, 8.0}) {
            QImage device(1, 1, QImage::Format_RGB32);
            device.setDotsPerMeterX(qRound(dots_per_inch / 0.0254));
            device.setDotsPerMeterY(qRound(dots_per_inch / 0.0254));
            Picture_font font;
            font.name = "Arial";
            font.size = points;
            const QFontMetricsF metrics(Picture_qfont(font), &device);
            const QRectF ink = metrics.tightBoundingRect(figures);
            const double em = points * dots_per_inch / 72;
            const double line = 1.107 * em;
            const double tolerance = 0.015 * em + 1;
            EXPECT_NEAR(metrics.ascent() + ink.top(), figures_top_share * line, tolerance)
                << points << " pt at " << dots_per_inch << " dpi";
            EXPECT_NEAR(metrics.ascent() + ink.bottom(), figures_bottom_share * line, tolerance)
                << points << " pt at " << dots_per_inch << " dpi";
        }
}

TEST(QtPictureOfZeroSize, DrawsNothing)
{
    Qt_picture picture;
    picture.resize(0, 0);
    Set_picture_scale(picture, 0, 100, 100, 0);
    picture.circle(50, 50, 10, color_black);
    picture.text(10, 90, "A");
    EXPECT_EQ(picture.text_width("A"), 0.0);
}

namespace {
// The runs of blank columns across a line of text drawn in black on white: [first, last] pixel columns.
std::vector<std::pair<int, int>> blank_column_runs(const QImage& image)
{
    std::vector<std::pair<int, int>> runs;
    int start = -1;
    int inked_from = -1;
    for (int x = 0; x < image.width(); ++x) {
        bool blank = true;
        for (int y = 0; y < image.height() && blank; ++y)
            blank = image.pixel(x, y) == QColor(Qt::white).rgb();
        if (!blank && inked_from < 0)
            inked_from = x;
        if (blank && inked_from >= 0 && start < 0)
            start = x;
        if (!blank && start >= 0) {
            runs.emplace_back(start, x - 1);
            start = -1;
        }
    }
    return runs;
}
}

// The texts of the valid-diagram window and the user-factor example, in the pictures' default font (Arial
// 8.25, not antialiased): the words must read as words. Every blank run at a word space is wider than every
// blank run inside a word ("valid m om ent", "perm anent" came from unhinted advances laid out for hinted
// glyphs). The place of each space is found from the font's own advances.
TEST(QtPictureFonts, WordSpacesAreWiderThanEveryGapInsideAWord)
{
    for (const char* line : {"Diagram 1.1-1.4 and 2.1-2.4 represent typical valid moment diagram shapes",
                             "by the user and changed by manual input if required.",
                             "permanent environmental loads representtypical"}) {
        SCOPED_TRACE(line);
        Qt_picture picture;
        picture.resize(900, 30);
        picture.set_background(color_white);
        picture.set_pixel_scale();
        picture.set_fore_color(color_black);
        picture.set_font("Arial", 8.25, false);
        picture.text(5, 5, line);
        const QImage image = picture.pixmap().toImage();
        const std::string text = line;
        std::vector<double> space_centres;
        for (size_t i = 0; i < text.size(); ++i)
            if (text[i] == ' ')
                space_centres.push_back(5 + picture.text_width(text.substr(0, i)) + picture.text_width(" ") / 2);
        int narrowest_space = 1 << 20, widest_inside = 0;
        for (const auto& [first, last] : blank_column_runs(image)) {
            const int width = last - first + 1;
            bool at_space = false;
            for (double centre : space_centres)
                at_space = at_space || (centre >= first - 1 && centre <= last + 1);
            if (at_space)
                narrowest_space = std::min(narrowest_space, width);
            else
                widest_inside = std::max(widest_inside, width);
        }
        EXPECT_GT(narrowest_space, widest_inside);
        EXPECT_TRUE(image.save(QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-picture-word-spacing.png"));
    }
}

namespace {
// Ink of a pixel of black text on white, 0 to 255; under a quarter of full ink is background (the text is
// black and white, but the measure holds for any rendering).
int ink(const QImage& image, int x, int y)
{
    return 255 - qGreen(image.pixel(x, y));
}
constexpr int background_below = 64;  // 255 / 4 = 63.75

// The fonts the pictures print text in on screen: every name, size and weight that a drawing of the program
// sets, a drawing painted into a box of another size scaling its sizes (7.529 and 10.909 points bold ...);
// 6 points (the zero marks) is raised to 9 pixels to the em.
struct Screen_font {
    const char* name;
    double size;
    bool bold;
};
const Screen_font screen_fonts[] = {
    {"Arial", 6, false},          {"Arial", 7, false},           {"Arial", 7.5, false},
    {"Arial", 8, false},          {"Arial", 8.25, false},        {"Arial", 9, false},
    {"Arial", 10, false},         {"Arial", 6.75, true},         {"Arial", 7.529, true},
    {"Arial", 7.636, true},       {"Arial", 7.692, true},        {"Arial", 8, true},
    {"Arial", 8.057, true},       {"Arial", 8.143, true},        {"Arial", 9, true},
    {"Arial", 9.818, true},       {"Arial", 10, true},           {"Arial", 10.286, true},
    {"Arial", 10.588, true},      {"Arial", 10.909, true},       {"Arial", 12, true},
    {"Arial", 14.595, true},      {"MS Sans Serif", 7.5, false}, {"MS Sans Serif", 7.5, true},
    {"MS Sans Serif", 8.25, false}, {"MS Sans Serif", 8.25, true}, {"Times New Roman", 8, false},
    {"Times New Roman", 10, false},
};

// `text` in black on white with its top-left corner at (x, 6) of the pixel scale of a pixmap surface of
// that pixel ratio; the image in device pixels.
QImage drawn(const Screen_font& font, qreal ratio, double x, const std::string& text)
{
    Qt_pixmap_picture picture(QSize(100, 30), ratio);
    picture.set_pixel_scale();
    picture.box(0, 0, 100, 30, color_white, true);
    picture.set_font(font.name, font.size, font.bold);
    picture.set_fore_color(color_black);
    picture.text(x, 6, text);
    return picture.pixmap().toImage();
}

double width_of(const Screen_font& font, qreal ratio, const std::string& text)
{
    Qt_pixmap_picture picture(QSize(100, 30), ratio);
    picture.set_pixel_scale();
    picture.set_font(font.name, font.size, font.bold);
    return picture.text_width(text);
}

// The columns of a drawing that hold any ink, and those holding ink a reader sees (a quarter or more).
struct Columns {
    int first = -1, last = -1, first_seen = -1, last_seen = -1;
};
Columns inked_columns(const QImage& image)
{
    Columns c;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            const int i = ink(image, x, y);
            if (i > 0) {
                c.first = c.first < 0 ? x : c.first;
                c.last = x;
            }
            if (i >= background_below) {
                c.first_seen = c.first_seen < 0 ? x : c.first_seen;
                c.last_seen = x;
            }
        }
    return c;
}

// Where the glyph `glyph` drawn alone shows exactly as it is in `whole`: over every column it inks, every
// pixel of the whole text is the glyph's own, so no neighbour reaches into it. It is looked for around the
// text's width before it, in whole device pixels from where the text starts (the text starts at the same
// fraction of a pixel as the glyph). Its columns in `whole`; empty when it shows nowhere unchanged.
std::optional<Columns> glyph_unchanged(const QImage& whole, const Screen_font& font, qreal ratio, double x,
                                       const std::string& before, char glyph)
{
    const int expected = static_cast<int>(std::lround(width_of(font, ratio, before) * ratio));
    for (const int shift :
         {expected, expected + 1, expected - 1, expected + 2, expected - 2, expected + 3, expected - 3}) {
        const QImage alone = drawn(font, ratio, x + shift / ratio, std::string(1, glyph));
        const Columns c = inked_columns(alone);
        if (c.first < 0)
            return std::nullopt;
        bool same = true;
        for (int col = c.first; col <= c.last && same; ++col)
            for (int y = 0; y < alone.height() && same; ++y)
                same = alone.pixel(col, y) == whole.pixel(col, y);
        if (same)
            return c;
    }
    return std::nullopt;
}
}

// "1.250" read as "1250" (the point merged into the 1), "3.780" as "3.790" ("7" and "8" merged), "load" as
// "bad", and a comma lost its tail. At every size the pictures use, at pixel ratios 1 and 2 and at four
// fractions of a pixel (a text starts on the whole device pixel nearest to its place, so each glyph alone is
// drawn at the same fraction): each glyph shows exactly as it does drawn alone at its place, and between any
// two neighbours a column of background (under a quarter of full ink) parts the ink a reader sees.
TEST(QtPictureFonts, EveryGlyphStandsApartFromItsNeighbours)
{
    for (const Screen_font& font : screen_fonts)
        for (const qreal ratio : {1.0, 2.0})
            for (const double fraction : {0.0, 0.3, 0.45, 0.8})
                for (const std::string text : {"1.250", "1,250", "3.780", "load"}) {
                    SCOPED_TRACE(std::string(font.name) + " " + std::to_string(font.size) +
                                 (font.bold ? " bold" : "") + " ratio " + std::to_string(ratio) + " at +" +
                                 std::to_string(fraction) + ": " + text);
                    const double x = 10 + fraction;
                    const QImage whole = drawn(font, ratio, x, text);
                    std::vector<Columns> glyphs;
                    for (size_t i = 0; i < text.size(); ++i) {
                        const std::optional<Columns> c =
                            glyph_unchanged(whole, font, ratio, x, text.substr(0, i), text[i]);
                        ASSERT_TRUE(c) << "'" << text[i] << "' is changed by its neighbours";
                        glyphs.push_back(*c);
                    }
                    for (size_t i = 0; i + 1 < glyphs.size(); ++i) {
                        bool parted = false;
                        for (int col = glyphs[i].last_seen + 1; col < glyphs[i + 1].first_seen && !parted; ++col) {
                            int most = 0;
                            for (int y = 0; y < whole.height(); ++y)
                                most = std::max(most, ink(whole, col, y));
                            parted = most < background_below;
                        }
                        EXPECT_TRUE(parted)
                            << "no background between '" << text[i] << "' and '" << text[i + 1] << "'";
                    }
                }
}

// A comma keeps its tail: at every size it reaches below the point's foot, so that 1,250 never reads 1.250.
TEST(QtPictureFonts, TheCommaKeepsItsTail)
{
    const auto lowest_seen_row = [](const QImage& image) {
        int lowest = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (ink(image, x, y) >= background_below)
                    lowest = y;
        return lowest;
    };
    for (const Screen_font& font : screen_fonts)
        for (const qreal ratio : {1.0, 2.0}) {
            const int point = lowest_seen_row(drawn(font, ratio, 10, "."));
            const int comma = lowest_seen_row(drawn(font, ratio, 10, ","));
            ASSERT_GE(point, 0) << font.name << " " << font.size;
            EXPECT_GT(comma, point) << font.name << " " << font.size << " ratio " << ratio;
        }
}
