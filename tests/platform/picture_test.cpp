// The drawing state every surface shares, seen through the recording surface: the mapping of a scale to
// pixels, the pixel scale, the current position after a print, what each item records, the font-based text
// metric, a drawing measured only, and the refusals (a scale of zero size, a surface of zero size, a colour
// number that is no colour).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/picture_scale.h"
#include "platform/recorded_picture.h"

namespace {
// A 200 x 100 px picture with x from 0 to 100 and y from 100 at the top to 0 at the bottom, as every screen
// diagram scales its picture.
class DiagramPicture : public testing::Test {
protected:
    void SetUp() override
    {
        picture.set_pixel_size(200, 100);
        Set_picture_scale(picture, 0, 100, 100, 0);
    }
    Recorded_picture picture;
};
}

TEST_F(DiagramPicture, UserScaleMapsOntoThePixels)
{
    // x: 25 / 100 of 200 px = 50; y: (100 - 75) / 100 of 100 px = 25 from the top.
    const Pixel_point p = picture.to_pixels(25, 75);
    EXPECT_DOUBLE_EQ(p.x, 50);
    EXPECT_DOUBLE_EQ(p.y, 25);
    const Pixel_point origin = picture.to_pixels(0, 0);
    EXPECT_DOUBLE_EQ(origin.x, 0);
    EXPECT_DOUBLE_EQ(origin.y, 100);
}

TEST_F(DiagramPicture, PixelScaleIsTheInnerSizeAndTheUserScaleComesBack)
{
    picture.set_pixel_scale();
    EXPECT_EQ(picture.scale_mode(), Scale_mode::pixels);
    EXPECT_EQ(picture.scale_left(), 0.0f);
    EXPECT_EQ(picture.scale_top(), 0.0f);
    EXPECT_EQ(picture.scale_width(), 200.0f);
    EXPECT_EQ(picture.scale_height(), 100.0f);
    const Pixel_point p = picture.to_pixels(37, 12);  // pixels map onto themselves, y downwards
    EXPECT_DOUBLE_EQ(p.x, 37);
    EXPECT_DOUBLE_EQ(p.y, 12);

    Set_picture_scale(picture, 0, 100, 100, 0);
    EXPECT_EQ(picture.scale_mode(), Scale_mode::user);
    EXPECT_EQ(picture.scale_height(), -100.0f);
    EXPECT_DOUBLE_EQ(picture.to_pixels(25, 75).x, 50);
}

TEST_F(DiagramPicture, ScaleOfZeroSizeIsRefused)
{
    Set_picture_scale(picture, 0, 100, 0, 0);    // no width
    Set_picture_scale(picture, 0, 100, 100, 100);  // no height
    EXPECT_EQ(picture.scale_width(), 100.0f);
    EXPECT_EQ(picture.scale_height(), -100.0f);
    EXPECT_DOUBLE_EQ(picture.to_pixels(25, 75).y, 25);
}

TEST_F(DiagramPicture, PositionKeepsItsPlaceWhenTheScaleChanges)
{
    picture.set_current_x(25);
    picture.set_current_y(75);
    picture.set_pixel_scale();
    EXPECT_DOUBLE_EQ(picture.current_x(), 50);
    EXPECT_DOUBLE_EQ(picture.current_y(), 25);
}

TEST(PixelRounding, HalfGoesToTheEvenNeighbour)
{
    EXPECT_EQ(Round_to_pixel(2.5), 2);
    EXPECT_EQ(Round_to_pixel(3.5), 4);
    EXPECT_EQ(Round_to_pixel(4.5), 4);
    EXPECT_EQ(Round_to_pixel(-2.5), -2);
    EXPECT_EQ(Round_to_pixel(2.6), 3);
    // A head of size s is s sin 60 degrees high, with pi as the single 3.1415927: 8 x 0.8660254 = 6.928 -> 7,
    // 6 x 0.8660254 = 5.196 -> 5.
    const float pi = 3.1415927f;
    const float sin60 = std::sin(60.0f * pi / 180.0f);
    EXPECT_NEAR(8 * sin60, 6.928, 0.0005);
    EXPECT_EQ(Round_to_pixel(8 * sin60), 7);
    EXPECT_NEAR(6 * sin60, 5.196, 0.0005);
    EXPECT_EQ(Round_to_pixel(6 * sin60), 5);
}

// Beyond 2^24 pixels (far outside every surface) a coordinate gives that farthest pixel, an infinity too, so
// that the conversion to an integer is defined; a coordinate that is no number gives 0.
TEST(PixelRounding, InfinitiesAndNoNumberStayDefined)
{
    constexpr int farthest = 1 << 24;
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Round_to_pixel(inf), farthest);
    EXPECT_EQ(Round_to_pixel(-inf), -farthest);
    EXPECT_EQ(Round_to_pixel(3e37), farthest);
    EXPECT_EQ(Round_to_pixel(-1e300), -farthest);
    EXPECT_EQ(Round_to_pixel(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(Round_to_pixel(16777215.4), 16777215);
}

// On the 200 x 100 px picture a point is drawn within 16 sizes of the picture beyond each edge: x from -1600
// to 1700 units, y from 1700 (above) to -1600 (below). A line from inside out to infinity ends at the band's
// edge; points within the band are drawn where they are; a shape with a coordinate that is no number is left
// out, and the position still moves as after any drawing.
TEST_F(DiagramPicture, PointsFarOutsideAreDrawnAtTheBandsEdgeAndNoNumberIsLeftOut)
{
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    picture.line(50, 50, inf, -3e37);
    picture.line(-1599, 1699, 1699, -1599);
    picture.box(10, 10, 20, 1e30);
    ASSERT_EQ(picture.items.size(), 3u);
    EXPECT_EQ(picture.items[0].coords, (std::vector<double>{50, 50, 1700, -1600}));
    EXPECT_EQ(picture.items[1].coords, (std::vector<double>{-1599, 1699, 1699, -1599}));
    EXPECT_EQ(picture.items[2].coords, (std::vector<double>{10, 10, 20, 1700}));

    picture.line(50, 50, nan, 20);
    EXPECT_DOUBLE_EQ(picture.current_y(), 20);
    picture.polygon({{10, 10}, {20, nan}, {30, 10}}, color_black, true);
    picture.circle(nan, 50, 5, color_black);
    picture.text(20, nan, "1.250");
    EXPECT_EQ(picture.items.size(), 3u);
}

TEST_F(DiagramPicture, PrintEndsTheLineOrStaysBehindTheText)
{
    // MS Sans Serif 8.25 on the recorder: a line 1.107 x 8.25 pt = 9.13275 pt = 12.177 px high (of 100 px:
    // 12.177 units), a character 0.5 x 8.25 pt = 4.125 pt = 5.5 px wide (of 200 px: 2.75 units).
    picture.text(10, 90, "A");
    picture.print("B");
    ASSERT_EQ(picture.items.size(), 2u);
    EXPECT_DOUBLE_EQ(picture.items[1].coords[0], 0);
    EXPECT_NEAR(picture.items[1].coords[1], 90 - 12.177, 1e-9);
    EXPECT_NEAR(picture.text_height("A"), 12.177, 1e-9);

    picture.clear();
    picture.set_current_x(10);
    picture.set_current_y(90);
    picture.print("A", Print_end::same_line);
    picture.print("B");
    ASSERT_EQ(picture.items.size(), 2u);
    EXPECT_NEAR(picture.items[1].coords[0], 12.75, 1e-9);
    EXPECT_DOUBLE_EQ(picture.items[1].coords[1], 90);
    EXPECT_NEAR(picture.text_width("A"), 2.75, 1e-9);
}

TEST_F(DiagramPicture, EmptyTextDrawsNothingButMovesThePosition)
{
    picture.text(10, 90, "");
    EXPECT_TRUE(picture.items.empty());
    EXPECT_DOUBLE_EQ(picture.current_x(), 0);
    EXPECT_NEAR(picture.current_y(), 90 - 12.177, 1e-9);
    picture.set_current_x(10);
    picture.print("", Print_end::same_line);
    EXPECT_DOUBLE_EQ(picture.current_x(), 10);
}

TEST_F(DiagramPicture, TextItemRecordsItsStateAndThePositionAfterIt)
{
    picture.set_font("Times New Roman", 8, true);
    picture.set_font_italic(true);
    picture.set_font_underline(true);
    picture.set_fore_color(0x0000FF);
    picture.set_fill_color(0xC0C0C0);
    picture.set_fill_style(Fill_style::solid);
    picture.set_draw_width(3);

    picture.set_current_x(40);
    picture.set_current_y(60);
    picture.print("x", Print_end::same_line);

    ASSERT_EQ(picture.items.size(), 1u);
    const Recorded_picture::Item& item = picture.items[0];
    EXPECT_EQ(item.kind, "text");
    EXPECT_EQ(item.text, "x");
    EXPECT_EQ(item.coords, (std::vector<double>{40, 60}));
    EXPECT_EQ(item.font.name, "Times New Roman");
    EXPECT_EQ(item.font.size, 8);
    EXPECT_TRUE(item.font.bold);
    EXPECT_TRUE(item.font.italic);
    EXPECT_TRUE(item.font.underline);
    EXPECT_EQ(item.color, 0x0000FF);
    EXPECT_EQ(item.fore_color, 0x0000FF);
    EXPECT_EQ(item.fill_color, 0xC0C0C0);
    EXPECT_EQ(item.fill_style, Fill_style::solid);
    EXPECT_EQ(item.draw_width, 3);
    // One character of 8 pt: 4 pt = 4 x 96 / 72 = 5.333 px, of 200 px for 100 units: 2.667 units.
    EXPECT_NEAR(item.x_after, 40 + (4.0 * 96 / 72) / 2, 1e-9);
    EXPECT_DOUBLE_EQ(item.y_after, 60);
}

TEST_F(DiagramPicture, DefaultStateIsTheWindowsText)
{
    picture.line(0, 0, 10, 10);
    ASSERT_EQ(picture.items.size(), 1u);
    EXPECT_EQ(picture.items[0].color, color_system_window_text);
    EXPECT_EQ(picture.fill_style(), Fill_style::transparent);
    EXPECT_EQ(picture.fill_color(), color_black);
    EXPECT_EQ(picture.draw_width(), 1);
}

TEST_F(DiagramPicture, BoxAndCircleAreFilledByFillStyleAPolygonByItsFlag)
{
    picture.set_fill_color(0x00FF00);
    picture.box(10, 90, 20, 80);
    picture.circle(50, 50, 10, color_black);
    picture.polygon({{0, 0}, {10, 0}, {5, 5}}, color_black, true);
    picture.set_fill_style(Fill_style::solid);
    picture.box(10, 90, 20, 80);
    picture.box(10, 90, 20, 80, color_dark_red, true);  // filled with its own colour
    picture.circle(50, 50, 10, color_black);
    picture.circle(50, 50, 10, color_black, 0, 3.14);  // an arc is never filled

    ASSERT_EQ(picture.items.size(), 7u);
    EXPECT_EQ(picture.items[0].fill, std::nullopt);
    EXPECT_EQ(picture.items[0].color, color_system_window_text);
    EXPECT_EQ(picture.items[1].fill, std::nullopt);
    EXPECT_EQ(picture.items[2].fill, 0x00FF00);
    EXPECT_EQ(picture.items[3].fill, 0x00FF00);
    EXPECT_EQ(picture.items[4].fill, color_dark_red);
    EXPECT_EQ(picture.items[5].fill, 0x00FF00);
    EXPECT_EQ(picture.items[6].kind, "arc");
    EXPECT_EQ(picture.items[6].coords, (std::vector<double>{50, 50, 10, 0, 3.14}));
    EXPECT_EQ(picture.items[6].fill, std::nullopt);
}

TEST(RecordedPage, TimesNewRoman8IsALineOf3124PageUnits)
{
    // 1.107 x 8 pt = 8.856 pt = 8.856 x 25.4 / 72 mm = 3.1242 mm; the page scale has one unit per mm.
    Recorded_picture page;
    page.set_page_size_mm(200, 290);
    Set_picture_scale(page, 0, 290, 200, 0);
    page.set_font("Times New Roman", 8, false);
    EXPECT_NEAR(page.text_height("Span"), 3.124, 0.0005);
    // Four characters of 4 pt: 16 pt = 5.644 mm.
    EXPECT_NEAR(page.text_width("Span"), 16 * 25.4 / 72, 1e-9);
}

TEST(RecordedPicture, SurfaceOfZeroSizeDrawsNothingButKeepsItsPosition)
{
    Recorded_picture picture;
    Set_picture_scale(picture, 0, 100, 100, 0);
    picture.line(0, 0, 50, 60, color_black);
    picture.text(10, 20, "A");
    EXPECT_TRUE(picture.items.empty());
    EXPECT_DOUBLE_EQ(picture.current_x(), 0);
    picture.line(0, 0, 50, 60, color_black);
    EXPECT_DOUBLE_EQ(picture.current_x(), 50);
    EXPECT_DOUBLE_EQ(picture.current_y(), 60);
}

// While only measuring, no shape, text or erasing reaches the surface, but the line sink meets every shape
// (a box as its four sides, a polygon as its edges) and the position moves as drawn; afterwards the surface
// draws again.
TEST_F(DiagramPicture, MeasuringOnlyDrawsNothingButTheSinkMeetsEveryShape)
{
    picture.text(0, 100, "kept");
    std::vector<Picture::Pixel_segment> sink;
    picture.set_line_sink(&sink);
    picture.set_measuring_only(true);
    picture.line(0, 0, 50, 60, color_black);
    picture.box(10, 10, 20, 20, color_black, true);
    picture.circle(50, 50, 10, color_black);
    picture.polygon({{0, 0}, {10, 0}, {10, 10}}, color_black, true);
    picture.text(10, 20, "A");
    picture.clear();
    ASSERT_EQ(picture.items.size(), 1u) << "the text before, not erased";
    EXPECT_EQ(picture.items[0].text, "kept");
    // A line, four sides, a circle of chords of at most 15 degrees (24), three edges.
    EXPECT_EQ(sink.size(), 1u + 4 + 24 + 3);
    picture.set_measuring_only(false);
    picture.line(0, 0, 50, 60, color_black);
    EXPECT_EQ(picture.items.size(), 2u);
    picture.set_line_sink(nullptr);
}

TEST(RecordedPictureDeathTest, ColourNumberThatIsNoColourIsAFault)
{
    Recorded_picture picture;
    picture.set_pixel_size(10, 10);
    picture.set_fore_color(color_system_window);
    picture.set_fore_color(color_system_window_text);
    picture.set_fill_color(0x00FFFFFF);
    EXPECT_DEATH(picture.set_fore_color(0x01000000), "no colour");
    EXPECT_DEATH(picture.set_fill_color(-1), "no colour");
    EXPECT_DEATH(picture.line(0, 0, 1, 1, static_cast<Bgr_color>(0x8000000Fu)), "no colour");
}
