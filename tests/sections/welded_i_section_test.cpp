// Gross properties of the welded doubly symmetric I.
#include <gtest/gtest.h>

#include <string>

#include "model/model.h"
#include "platform/windows.h"
#include "sections/welded_i_section.h"

namespace {
// Writes the four plate sizes into the shared model globals that Plate_properties_welded_I reads,
// and pins the steel density so that the mass is a known number. Each test calls this first
// because the globals keep their values from one test to the next.
void set_dimensions(float h, float b, float tw, float tf)
{
    welded_i_h = h;
    welded_i_b = b;
    welded_i_tw = tw;
    welded_i_tf = tf;
    steel_density = 7850;
}

TEST(Welded_I, DefaultGirderProperties)
{
    // Hand calculation for h 600, b 300, tw 12, tf 20:
    // A = 2 x 300 x 20 + 560 x 12; Iy = 300 x 600^3 / 12 - 288 x 560^3 / 12; Iz = 2 x 20 x 300^3 / 12 + 560 x 12^3 / 12;
    // It = 2 x 300 x 20^3 / 3 + 560 x 12^3 / 3; Iw = b^3 tf / 24 (h - tf)^2; Wel = Iy / 300;
    // Wpl = 580 x 20 x 300 + 560^2 x 12 / 4; mass 7850 x A / 1e6; surface (80 + 600 + 576 + 1120) / 1000.
    set_dimensions(600, 300, 12, 20);
    // A stale depth of 1 shows that the routine writes sec_h from the plate depth itself: the
    // check further down expects 600.
    sec_h = 1;
    Plate_properties_welded_I();
    EXPECT_TRUE(sec_valid);
    EXPECT_FLOAT_EQ(sec_area, 18720);
    EXPECT_NEAR(sec_iy, 1.185216e9, 1e-6 * 1.185216e9);
    EXPECT_NEAR(sec_iz, 9.008064e7, 1e-6 * 9.008064e7);
    EXPECT_NEAR(sec_it, 1.92256e6, 1e-6 * 1.92256e6);
    EXPECT_NEAR(sec_iw, 7.569e12, 1e-6 * 7.569e12);
    EXPECT_NEAR(sec_wel_y, 3.95072e6, 1e-6 * 3.95072e6);
    EXPECT_NEAR(sec_wpl_y, 4.4208e6, 1e-6 * 4.4208e6);
    EXPECT_NEAR(sec_mass, 146.952, 1e-4);
    EXPECT_NEAR(sec_surface, 2.376, 1e-6);
    // weld allowance 0.4 x 12 = 4.8 in single precision; d = 600 - 2 (20 + 4.8); c = (300 - 12 - 9.6) / 2
    EXPECT_EQ(sec_r, 0.4f * 12);
    EXPECT_NEAR(sec_d, 550.4, 1e-4);
    EXPECT_NEAR(sec_c, 139.2, 1e-4);
    EXPECT_EQ(sec_hw, 560);
    EXPECT_EQ(sec_h, 600);
    EXPECT_EQ(sec_b, 300);
    EXPECT_EQ(sec_t_max, 20);
    EXPECT_EQ(sec_caption, "I 600x300x12x20");
    // The caption also has to reach the main window's recorded "obeam" text, not only the model
    // global.
    EXPECT_EQ(Recorded_window(main_window_name).text("obeam"), "I 600x300x12x20");
}

struct Allowance_case {
    std::string name;
    float tw;
    float expected_r;
};

class Welded_I_weld_allowance : public testing::TestWithParam<Allowance_case> {};

// The allowance is 0.4 tw, raised to 4 when that is smaller: tw 8 gives 3.2, which is raised to 4.
// tw 12 keeps the single-precision product 0.4f x 12, so the check compares floats exactly.
TEST_P(Welded_I_weld_allowance, IsFourTenthsOfTheWebAtLeastFourMillimetres)
{
    set_dimensions(600, 300, GetParam().tw, 20);
    Plate_properties_welded_I();
    EXPECT_EQ(sec_r, GetParam().expected_r);
}

INSTANTIATE_TEST_SUITE_P(Sections, Welded_I_weld_allowance,
                         testing::Values(Allowance_case{"ThinWebIsRaised", 8, 4},
                                         Allowance_case{"TenGivesExactlyFour", 10, 4},
                                         Allowance_case{"ThickWeb", 12, 0.4f * 12}),
                         [](const auto& info) { return info.param.name; });

// The governing thickness is the larger of tw and tf: tw 25 against tf 20 gives 25, and equal
// plates give their common 20.
TEST(Welded_I, GoverningThicknessIsTheThickerPlate)
{
    set_dimensions(600, 300, 25, 20);
    Plate_properties_welded_I();
    EXPECT_EQ(sec_t_max, 25);
    set_dimensions(600, 300, 20, 20);
    Plate_properties_welded_I();
    EXPECT_EQ(sec_t_max, 20);
}

// Only the decimal_comma flag changes between the two calls, so the two captions differ in the
// decimal mark alone.
TEST(Welded_I, DecimalWebShowsTheSystemsDecimalMark)
{
    set_dimensions(600, 300, 12.5f, 20);
    Plate_properties_welded_I();
    EXPECT_EQ(sec_caption, "I 600x300x12.5x20");
    decimal_comma = 1;
    Plate_properties_welded_I();
    EXPECT_EQ(sec_caption, "I 600x300x12,5x20");
}

struct Bad_plates_case {
    std::string name;
    float h, b, tw, tf;
};

class Welded_I_bad_plates : public testing::TestWithParam<Bad_plates_case> {};

// The sentinels 111 and 222 are set before the call, so the checks prove that rejected plates
// leave the earlier results untouched rather than writing zeros over them.
TEST_P(Welded_I_bad_plates, AreNotComputedAndMarkTheSectionInvalid)
{
    const Bad_plates_case& p = GetParam();
    set_dimensions(p.h, p.b, p.tw, p.tf);
    sec_area = 111;
    sec_iy = 222;
    Plate_properties_welded_I();
    EXPECT_FALSE(sec_valid);
    EXPECT_EQ(sec_area, 111);
    EXPECT_EQ(sec_iy, 222);
}

// The rejected inputs are flanges that fill or pass the depth, welds that leave no web depth, a
// flange narrower than the web (b 10 against tw 12), and a web of zero thickness.
INSTANTIATE_TEST_SUITE_P(
    Sections, Welded_I_bad_plates,
    testing::Values(Bad_plates_case{"FlangesFillTheDepth", 100, 300, 12, 50},     // 2 tf = h
                    Bad_plates_case{"FlangesOverlap", 100, 300, 12, 60},          // 2 tf > h
                    Bad_plates_case{"NoWebDepthAfterTheWelds", 100, 300, 12, 45.2f},  // d = 100 - 2 (45.2 + 4.8) = 0
                    Bad_plates_case{"FlangeNarrowerThanTheWeb", 600, 10, 12, 20},
                    Bad_plates_case{"ZeroWeb", 600, 300, 0, 20}),
    [](const auto& info) { return info.param.name; });

// A valid call after a rejected one has to set sec_valid back to true, so the flag is not left
// false from the earlier call.
TEST(Welded_I, ValidAgainAfterAnInvalidInput)
{
    set_dimensions(100, 300, 12, 60);
    Plate_properties_welded_I();
    ASSERT_FALSE(sec_valid);
    set_dimensions(600, 300, 12, 20);
    Plate_properties_welded_I();
    EXPECT_TRUE(sec_valid);
}

TEST(Welded_I, ClearsTheMonoSymmetryValuesOfAPreviousSection)
{
    ltb_psi_f_top = 0.5f;
    sec_zj_topc = 12;
    sec_zj_botc = 12;
    sec_z_shear_centre = 3;
    set_dimensions(600, 300, 12, 20);
    Plate_properties_welded_I();
    EXPECT_EQ(ltb_psi_f_top, 0);
    EXPECT_EQ(sec_zj_topc, 0);
    EXPECT_EQ(sec_zj_botc, 0);
    EXPECT_EQ(sec_z_shear_centre, 0);
}
}
