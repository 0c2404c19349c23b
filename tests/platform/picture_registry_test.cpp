// Registered pictures painted into a rectangle of a recorded page: the routine's scale mapped into the
// rectangle, fonts and widths scaled, the page's own state untouched; one author per name.
#include <gtest/gtest.h>

#include "platform/picture_registry.h"
#include "platform/picture_scale.h"
#include "platform/recorded_picture.h"
#include "support/test_pictures.h"

namespace {
// The printed page: 200 x 290 mm, x to the right and y upwards.
class RegisteredPictureOnPage : public testing::Test {
protected:
    void SetUp() override
    {
        Register_test_pictures();
        page.set_page_size_mm(200, 290);
        Set_picture_scale(page, 0, 290, 200, 0);
        page.set_font("Times New Roman", 8, true);
        page.set_fore_color(0x0000FF);
        page.set_fill_style(Fill_style::solid);
        page.set_current_x(15);
        page.set_current_y(250);
    }
    Recorded_picture page;
};
}

TEST_F(RegisteredPictureOnPage, RoutinesScaleIsMappedIntoTheRectangle)
{
    Paint_picture(page, "pic_test", 15, 247, 31, 31);

    ASSERT_EQ(page.items.size(), 1u);
    const Recorded_picture::Item& box = page.items[0];
    EXPECT_EQ(box.kind, "box");
    // The routine's (0, 0) is the rectangle's top-left corner (15, 247), its (100, 100) 31 to the right and
    // 31 down the page: (46, 216).
    ASSERT_EQ(box.coords.size(), 4u);
    EXPECT_NEAR(box.coords[0], 15, 1e-9);
    EXPECT_NEAR(box.coords[1], 247, 1e-9);
    EXPECT_NEAR(box.coords[2], 46, 1e-9);
    EXPECT_NEAR(box.coords[3], 216, 1e-9);
    EXPECT_EQ(box.fill, color_dark_red);
}

TEST_F(RegisteredPictureOnPage, PageKeepsItsDrawingPositionScaleFontAndColours)
{
    page.line(15, 280, 185, 280);
    page.set_current_x(15);
    page.set_current_y(250);
    Paint_picture(page, "pic_test_label", 15, 247, 31, 31);

    // The routine's clear erased nothing of the page.
    ASSERT_EQ(page.items.size(), 3u);
    EXPECT_EQ(page.items[0].kind, "line");
    EXPECT_EQ(page.clear_count, 0);

    EXPECT_DOUBLE_EQ(page.current_x(), 15);
    EXPECT_DOUBLE_EQ(page.current_y(), 250);
    EXPECT_EQ(page.scale_mode(), Scale_mode::user);
    EXPECT_EQ(page.scale_top(), 290.0f);
    EXPECT_EQ(page.scale_height(), -290.0f);
    EXPECT_EQ(page.font().name, "Times New Roman");
    EXPECT_EQ(page.font().size, 8);
    EXPECT_TRUE(page.font().bold);
    EXPECT_EQ(page.fore_color(), 0x0000FF);
    EXPECT_EQ(page.fill_style(), Fill_style::solid);
    EXPECT_EQ(page.draw_width(), 1);
    // The routine started on a fresh state: its text in the system's text colour, not the page's blue.
    EXPECT_EQ(page.items[1].kind, "text");
    EXPECT_EQ(page.items[1].fore_color, color_system_window_text);
}

TEST(RegisteredPicture, FontsAndWidthsScaleWithTheRectangle)
{
    // Designed 1500 twips square (100 px at 15 twips per pixel), painted 200 px square: twice the size.
    Register_test_pictures();
    Recorded_picture picture;
    picture.set_pixel_size(400, 400);
    picture.set_pixel_scale();
    Paint_picture(picture, "pic_test_label", 0, 0, 200, 200);

    ASSERT_EQ(picture.items.size(), 2u);
    EXPECT_EQ(picture.items[0].kind, "text");
    EXPECT_DOUBLE_EQ(picture.items[0].font.size, 16);
    EXPECT_EQ(picture.items[1].draw_width, 4);
    // The routine's (10, 10) of 100 is 20 px into the 200 px rectangle.
    EXPECT_NEAR(picture.items[0].coords[0], 20, 1e-9);
    EXPECT_NEAR(picture.items[0].coords[1], 20, 1e-9);
}

TEST_F(RegisteredPictureOnPage, NameThatNothingRegisteredPaintsNothing)
{
    Paint_picture(page, "pic_nothing", 15, 247, 31, 31);
    EXPECT_TRUE(page.items.empty());
    EXPECT_DOUBLE_EQ(page.current_x(), 15);
}

TEST_F(RegisteredPictureOnPage, RectangleOfZeroSizePaintsNothing)
{
    Paint_picture(page, "pic_test", 15, 247, 0, 31);
    EXPECT_TRUE(page.items.empty());
}

TEST(RegisteredPicture, GroupRegisteredAgainRegistersNothingNew)
{
    Register_test_pictures();
    Register_test_pictures();
    const Registered_picture* held = Find_registered_picture("pic_test");
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->width_twips, test_picture_design_twips);
    EXPECT_EQ(Find_registered_picture("pic_nothing"), nullptr);
}

TEST(RegisteredPictureDeathTest, AnotherRoutineUnderATakenNameIsAFault)
{
    Register_test_pictures();
    EXPECT_DEATH(Register_picture("pic_test", Draw_another_test_picture, test_picture_design_twips,
                                  test_picture_design_twips),
                 "another drawing");
}
