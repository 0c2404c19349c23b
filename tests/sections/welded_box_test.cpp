// Welded box (type 23): gross properties against hand calculations of the four plates and the closed cell.
#include <gtest/gtest.h>

#include <cmath>

#include "model/model.h"
#include "platform/windows.h"
#include "sections/welded_box.h"

namespace {
void Set_box(float h, float b, float a, float tw, float tf)
{
    box_h = h;
    box_b = b;
    box_a = a;
    box_tw = tw;
    box_tf = tf;
    steel_density = 7850;
}
}

TEST(WeldedBox, NewProjectBoxMatchesHandCalculation)
{
    Set_box(600, 600, 50, 10, 20);
    Plate_properties_welded_box();

    ASSERT_TRUE(sec_valid);
    EXPECT_FLOAT_EQ(sec_r, 4.0f);  // 0.4 x 10 is not below 4
    EXPECT_FLOAT_EQ(sec_d, 552.0f);
    EXPECT_FLOAT_EQ(sec_c, 480.0f);
    EXPECT_FLOAT_EQ(sec_hw, 560.0f);
    EXPECT_FLOAT_EQ(sec_area, 35200.0f);  // 2 x 600 x 20 + 2 x 10 x 560
    EXPECT_FLOAT_EQ(sec_centroid_y, 300.0f);
    EXPECT_FLOAT_EQ(sec_centroid_z, 300.0f);
    // Hand: flanges 2 (600 x 20^3/12 + 12000 x 290^2), webs 2 x 10 x 560^3 / 12.
    const double iy = 2 * (600.0 * 8000 / 12 + 12000.0 * 290 * 290) + 2 * 10.0 * 560 * 560 * 560 / 12;
    EXPECT_NEAR(sec_iy, iy, iy * 1e-6);
    EXPECT_NEAR(sec_iy, 2.3119e9, 0.0001e9);
    // Hand: flanges 2 x 20 x 600^3 / 12, webs 2 (560 x 10^3 / 12 + 5600 x 245^2).
    const double iz = 2 * 20.0 * 600 * 600 * 600 / 12 + 2 * (560.0 * 1000 / 12 + 5600.0 * 245 * 245);
    EXPECT_NEAR(sec_iz, iz, iz * 1e-6);
    EXPECT_NEAR(sec_wel_y, iy / 300, iy / 300 * 1e-6);
    EXPECT_FLOAT_EQ(sec_wpl_y, 8.528e6f);  // 560^2 x 10 / 2 + 580 x 20 x 600
    // Bredt: v 580, b_w 490, 2 v^2 b_w^2 / (58 + 24.5), plus 4 strips 50 x 20^3 / 3.
    const double it = 2.0 * 580 * 580 * 490 * 490 / (58 + 24.5) + 4 * 50.0 * 8000 / 3;
    EXPECT_NEAR(sec_it, it, it * 1e-6);
    EXPECT_NEAR(sec_it, 1.9586e9, 0.0001e9);
    // b_w^2 v^2 / 24 x (490 x 20 + 580 x 10) x ((4900 - 11600) / (4900 + 11600))^2
    const double iw = 490.0 * 490 * 580 * 580 / 24 * 15600 * std::pow(-6700.0 / 16500, 2);
    EXPECT_NEAR(sec_iw, iw, iw * 1e-6);
    EXPECT_NEAR(sec_iw, 8.657e12, 0.001e12);
    EXPECT_NEAR(sec_mass, 276.32f, 1e-3);
    EXPECT_NEAR(sec_surface, 2.6f, 1e-6);
    EXPECT_FLOAT_EQ(sec_t_max, 20.0f);
    EXPECT_EQ(sec_caption, "Box 600x600x10x20");
    EXPECT_EQ(Recorded_window(main_window_name).text("obeam"), "Box 600x600x10x20");
}

TEST(WeldedBox, SquareCellWithEqualWallsHasNoWarping)
{
    // b - 2a - tw = 590 = h - tf and tw = tf: the cell is square with equal walls.
    Set_box(600, 600, 0, 10, 10);
    Plate_properties_welded_box();
    ASSERT_TRUE(sec_valid);
    EXPECT_EQ(sec_iw, 0.0f);
    EXPECT_FLOAT_EQ(sec_c, 580.0f);  // a = 0: c = b - 2 tw
}

TEST(WeldedBox, WeldAllowanceFollowsWebThickness)
{
    struct Case { float tw; float r; };
    for (const Case& c : {Case{12, 4.8f}, Case{9, 4.0f}, Case{10, 4.0f}}) {
        Set_box(600, 600, 50, c.tw, 20);
        Plate_properties_welded_box();
        EXPECT_FLOAT_EQ(sec_r, c.r) << "tw " << c.tw;
    }
}

TEST(WeldedBox, PlatesThatCannotFormABoxAreNotComputed)
{
    struct Case { const char* why; float h, b, a, tw, tf; };
    const Case cases[] = {
        {"webs meet: a = b/2 - tw", 600, 600, 290, 10, 20},
        {"webs cross: a > b/2 - tw", 600, 600, 295, 10, 20},
        {"no web depth: d = h - 2 (tf + r) = 0", 20, 600, 50, 10, 6},
        {"flanges and welds fill the depth: d = 108 - 2 (50 + 4) = 0", 108, 300, 0, 10, 50},
        {"zero flange thickness", 600, 600, 50, 10, 0},
    };
    for (const Case& c : cases) {
        model_reset();
        sec_iy = 123;
        Set_box(c.h, c.b, c.a, c.tw, c.tf);
        Plate_properties_welded_box();
        EXPECT_FALSE(sec_valid) << c.why;
        EXPECT_EQ(sec_iy, 123.0f) << c.why;
    }
}

// Flanges thicker than a third of the depth still leave a web between the welds: 150 x 300, a 0, tw 10, tf 50
// has d = 150 - 2 (50 + 4) = 42 mm and is a section. Hand figures: hw = 150 - 2 x 50 = 50;
// A = 2 x 300 x 50 + 2 x 10 x 50 = 31000 mm2; Iy = 2 (300 x 50^3 / 12 + 15000 x 50^2) + 2 x 10 x 50^3 / 12
// = 81 250 000 + 208 333 = 81 458 333 mm4 (flange centroids 50 from mid-depth); Wel,y = Iy / 75 = 1 086 111
// mm3; Wpl,y = 2 x 15000 x 50 + 2 x 10 x 25 x 25 = 1 512 500 mm3.
TEST(WeldedBox, FlangesOverAThirdOfTheDepthFormABox)
{
    Set_box(150, 300, 0, 10, 50);
    Plate_properties_welded_box();

    ASSERT_TRUE(sec_valid);
    EXPECT_FLOAT_EQ(sec_d, 42.0f);
    EXPECT_FLOAT_EQ(sec_hw, 50.0f);
    EXPECT_FLOAT_EQ(sec_area, 31000.0f);
    EXPECT_NEAR(sec_iy, 81458333.3, 81458333.3 * 1e-6);
    EXPECT_NEAR(sec_wel_y, 1086111.1, 1086111.1 * 1e-6);
    EXPECT_NEAR(sec_wpl_y, 1512500.0, 1512500.0 * 1e-6);
}

