// Box with unequal flanges (type 27): plate properties, against hand calculations and the family's figures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/model.h"
#include "sections/box_nonsymmetric_properties.h"

namespace {
// Loads the unequal-flange box dimensions into the model's globals and sets the steel density to
// 7850, from which mass is derived: 35200 mm² gives 0.0352 m² × 7850 = 276.32 kg/m.
void Set_box2(float h, float b1, float b2, float c, float tw, float tf1, float tf2)
{
    box2_h = h, box2_b1 = b1, box2_b2 = b2, box2_c = c, box2_tw = tw, box2_tf1 = tf1, box2_tf2 = tf2;
    steel_density = 7850;
}
}

TEST(BoxNonsymmetricProperties, NewProjectBox)
{
    Set_box2(600, 600, 600, 25, 10, 20, 20);
    Plate_properties_box_nonsymmetric();
    ASSERT_TRUE(sec_valid);
    EXPECT_FLOAT_EQ(sec_c_top, 530.0f);  // 600 - 2 (10 + 25)
    // The bottom outstand c less 4 (25 - 4); on the outer side half the flange difference is
    // added, which is 0 here and 50 in the slender case (25 + 50 - 4 = 71).
    EXPECT_FLOAT_EQ(sec_c_bot, 21.0f);
    EXPECT_FLOAT_EQ(sec_c_bot_out, 21.0f);
    EXPECT_FLOAT_EQ(sec_hw, 560.0f);
    // The web depth 560 less 8.
    EXPECT_FLOAT_EQ(sec_d, 552.0f);
    EXPECT_FLOAT_EQ(sec_area, 35200.0f);
    EXPECT_FLOAT_EQ(sec_z_elastic, 300.0f);
    // Each 600 x 20 flange has its own term plus 12000 mm² at 290 from mid-depth; the two 10 mm
    // webs act as one 20 mm wide, 560 deep strip.
    const double iy = 2 * (600.0 * 8000 / 12 + 12000.0 * 290 * 290) + 20.0 * 560 * 560 * 560 / 12;
    EXPECT_NEAR(sec_iy, iy, iy * 1e-6);
    EXPECT_NEAR(sec_wel_top, iy / 300, 10);
    // The exact axis is mid-depth; the single-precision grid reaches it only at about 300.009.
    EXPECT_NEAR(sec_z_plastic, 300.009, 0.001);
    EXPECT_GT(sec_z_plastic, 300.0f);
    // Flanges 2 × 12000 × 290 = 6.96e6, plus the webs 20 × 560² / 4 = 1.568e6.
    EXPECT_NEAR(sec_wpl_y, 8.528e6, 10);
    EXPECT_NEAR(sec_mass, 276.32, 1e-3);
    // 2 (c + wider flange + h) / 1000 = 2 (25 + 600 + 600) / 1000.
    EXPECT_NEAR(sec_surface, 2.45, 1e-6);
    EXPECT_FLOAT_EQ(sec_t_max, 20.0f);
    EXPECT_EQ(sec_caption, "Box 600x600/600x10x20/20 (Single sym)");
}

TEST(BoxNonsymmetricProperties, SlenderExampleMatchesHandCalculation)
{
    Set_box2(1000, 800, 900, 25, 8, 10, 20);
    Plate_properties_box_nonsymmetric();
    ASSERT_TRUE(sec_valid);
    // 800 - 2 (8 + 25).
    EXPECT_FLOAT_EQ(sec_c_top, 734.0f);
    EXPECT_FLOAT_EQ(sec_c_bot, 21.0f);
    EXPECT_FLOAT_EQ(sec_c_bot_out, 71.0f);
    EXPECT_FLOAT_EQ(sec_area, 41520.0f);  // 8000 + 16 x 970 + 18000
    // The centroids sit at 995 for the top flange, 20 + 485 for the webs and 10 for the bottom
    // flange, measured from the bottom face.
    const double z_el = (8000.0 * 995 + 15520.0 * 505 + 18000.0 * 10) / 41520;
    EXPECT_NEAR(sec_z_elastic, z_el, 1e-3);
    EXPECT_NEAR(sec_z_elastic, 384.82, 0.01);
    EXPECT_NEAR(sec_z_plastic, 192.50, 0.1);  // 18000 + 16 (z - 20) = 20760 gives 192.5
    EXPECT_NEAR(sec_wel_top, 1.1296e7, 0.0001e7);
    EXPECT_NEAR(sec_wel_bot, 1.8058e7, 0.0001e7);
    // The top fibre is farther from the centroid (615 against 385), so its smaller modulus is the
    // one taken.
    EXPECT_EQ(sec_wel_y, sec_wel_top);
    EXPECT_NEAR(sec_wpl_y, 1.5031e7, 0.0001e7);
}

TEST(BoxNonsymmetricProperties, SurfaceTakesTheWiderFlange)
{
    Set_box2(600, 700, 600, 50, 10, 20, 20);
    Plate_properties_box_nonsymmetric();
    // b1 700 is wider than b2 600, so 700 enters instead of b2.
    EXPECT_NEAR(sec_surface, 2 * (50 + 700 + 600) / 1000.0, 1e-6);
}

TEST(BoxNonsymmetricProperties, PlatesThatCannotFormTheBoxAreNotComputed)
{
    struct Case { const char* why; float h, b1, b2, c, tw, tf1, tf2; };
    // 70 = 2 (25 + 10); 30 + 30 = 60; and 60 - 26 - 26 - 8 = 0.
    const Case cases[] = {
        {"webs meet: 2 (c + tw) = b1", 600, 70, 600, 25, 10, 20, 20},
        {"flanges fill the depth", 60, 600, 600, 25, 10, 30, 30},
        {"no web depth", 60, 600, 600, 25, 10, 26, 26},
    };
    for (const Case& c : cases) {
        // Resets the model before each case so every case starts from the same state rather than
        // from the previous case's results.
        model_reset();
        Set_box2(c.h, c.b1, c.b2, c.c, c.tw, c.tf1, c.tf2);
        Plate_properties_box_nonsymmetric();
        EXPECT_FALSE(sec_valid) << c.why;
    }
}

namespace {
struct Plates_case {
    const char* label;
    Box_nonsymmetric_plates plates;
    bool forms_a_box;
};
// Lets gtest print a failing parameter as its label instead of the raw struct.
void PrintTo(const Plates_case& c, std::ostream* os)
{
    *os << c.label;
}
class BoxNonsymmetricPlates : public testing::TestWithParam<Plates_case> {};
}

// The test a dialog asks of candidate plates is the one the computation makes: both agree on each case.
TEST_P(BoxNonsymmetricPlates, FormABoxWhenTheWebsFitAndHaveDepth)
{
    const Plates_case& c = GetParam();
    // The standalone predicate alone, then the same plates through the full computation, so the
    // two verdicts are held to one expected value.
    EXPECT_EQ(Box_nonsymmetric_plates_form_a_box(c.plates), c.forms_a_box);
    model_reset();
    const Box_nonsymmetric_plates& p = c.plates;
    Set_box2(p.h, p.b1, p.b2, p.c, p.tw, p.tf1, p.tf2);
    Plate_properties_box_nonsymmetric();
    EXPECT_EQ(sec_valid, c.forms_a_box);
}

// Between the webs b1 - 2 (c + tw); the web depth h - tf1 - tf2 - 8 (a 4 mm weld at each end, whatever tw); the
// bottom flange's reach beyond each web c + (b2 - b1) / 2 not negative.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoxNonsymmetricPlates,
    testing::Values(Plates_case{"start_up_plates", {600, 600, 600, 25, 10, 20, 20}, true},
                    Plates_case{"webs_0_1_apart", {600, 70.1f, 600, 25, 10, 20, 20}, true},
                    Plates_case{"webs_touch", {600, 70, 600, 25, 10, 20, 20}, false},
                    Plates_case{"b1_40_over_b2_20", {600, 40, 20, 25, 10, 20, 20}, false},
                    Plates_case{"web_depth_1", {69, 600, 600, 25, 10, 30, 30}, true},
                    Plates_case{"web_depth_0", {68, 600, 600, 25, 10, 30, 30}, false},
                    Plates_case{"thin_web_keeps_the_8_mm", {68, 600, 600, 25, 0.1f, 30, 30}, false},
                    Plates_case{"h_50_under_flanges_of_30", {50, 600, 600, 25, 10, 30, 30}, false},
                    Plates_case{"webs_flush_c_0", {600, 600, 600, 0, 10, 20, 20}, true},
                    Plates_case{"c_negative", {600, 600, 600, -1, 10, 20, 20}, false},
                    // The bottom flange must reach the webs' outer faces, b2 >= b1 - 2 c (b1 400, c 50: 300).
                    Plates_case{"b2_narrower_than_the_webs_span", {600, 600, 35, 25, 10, 20, 20}, false},
                    Plates_case{"b2_flush_with_the_webs", {600, 400, 300, 50, 10, 20, 20}, true},
                    Plates_case{"b2_1_mm_inside_the_webs", {600, 400, 299, 50, 10, 20, 20}, false},
                    Plates_case{"c_49_moves_the_webs_out_past_b2", {600, 400, 300, 49, 10, 20, 20}, false},
                    Plates_case{"b2_35_under_webs_80_apart", {600, 85, 35, 25, 10, 20, 20}, true},
                    Plates_case{"b2_zero", {600, 600, 0, 25, 10, 20, 20}, false},
                    Plates_case{"tw_zero", {600, 600, 600, 25, 0, 20, 20}, false},
                    Plates_case{"tf2_zero", {600, 600, 600, 25, 10, 20, 0}, false}),
    [](const auto& info) { return std::string(info.param.label); });
