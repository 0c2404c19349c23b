// Properties, class and resistances of the circular tube.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/model.h"
#include "platform/windows.h"
#include "sections/circular_tube.h"

namespace {
const double pi = 3.14159265358979;

// Writes the tube and material globals that Tube_properties and Tube_class_and_resistance read, so
// each test starts from its own values. eps is sqrt(235 / fy): fy 355 gives 0.8136, so 50 eps^2 =
// 33.1.
void set_tube(float d, float t, double fy = 355, float g0 = 1.0f)
{
    tube_d = d;
    tube_t = t;
    steel_density = 7850;
    steel_fy = static_cast<float>(fy);
    sec_eps = static_cast<float>(std::sqrt(235 / fy));
    gamma_m0 = g0;
}

TEST(Circular_tube, Tube300x10Properties)
{
    // di 280, dm 290 (hand calculation, closed-form tube formulas)
    set_tube(300, 10);
    // Preset so the check at the end can show that Tube_properties leaves sec_h as it found it.
    sec_h = 77;
    Tube_properties();
    EXPECT_TRUE(sec_valid);
    // Each tolerance is 1e-6 of the expected value's size. Here A = pi / 4 x (90000 - 78400) = pi
    // / 4 x 11600, about 9110 mm2.
    EXPECT_NEAR(sec_area, pi / 4 * (300.0 * 300 - 280.0 * 280), 1e-6 * 9110);
    EXPECT_NEAR(sec_iy, pi / 64 * (std::pow(300.0, 4) - std::pow(280.0, 4)), 1e-6 * 9.6e7);
    EXPECT_EQ(sec_iz, sec_iy);
    EXPECT_NEAR(sec_wel_y, pi / 64 * (std::pow(300.0, 4) - std::pow(280.0, 4)) / 150, 1e-6 * 6.4e5);
    EXPECT_NEAR(sec_wpl_y, (std::pow(300.0, 3) - std::pow(280.0, 3)) / 6, 1e-6 * 8.4e5);
    // It = pi dm t (rm^2 + t^2 / 4), where 145 is dm / 2 and 25 is t^2 / 4.
    EXPECT_NEAR(sec_it, pi * 290 * 10 * (145.0 * 145 + 25), 1e-6 * 1.92e8);
    EXPECT_EQ(sec_iw, 0);
    // Mass per metre is 7850 kg/m3 times the area in mm2 times 1e-6, about 91.06 kg/m.
    EXPECT_NEAR(sec_mass, 7850 * pi / 4 * 11600 * 1e-6, 1e-4);
    // Surface per metre is the outer perimeter pi d with d in metres (0.3).
    EXPECT_NEAR(sec_surface, pi * 0.3, 1e-6);
    EXPECT_EQ(sec_d, 300);
    EXPECT_EQ(sec_tw, 10);
    EXPECT_EQ(sec_t_max, 10);
    EXPECT_EQ(sec_h, 77);  // the tube has no depth of its own
    EXPECT_EQ(sec_caption, "Tube 300x10");
    // The caption is also put into the main window's "obeam" control.
    EXPECT_EQ(Recorded_window(main_window_name).text("obeam"), "Tube 300x10");
}

TEST(Circular_tube, DecimalWallShowsTheSystemsDecimalMark)
{
    // With decimal_comma set, both numbers in the caption take a comma in place of the point.
    decimal_comma = 1;
    set_tube(168.3f, 6.3f);
    Tube_properties();
    EXPECT_EQ(sec_caption, "Tube 168,3x6,3");
}

TEST(Circular_tube, ResistancesOfAClassOneTube)
{
    // d/t 30 below 50 eps^2 = 33.1 (S355): plastic; Av = 2 A / pi = 2 x 11600 / 4 = 5800 mm2 (EN 1993-1-1 6.2.6)
    set_tube(300, 10, 355, 1.05f);
    Tube_properties();
    // Runs after Tube_properties, whose area and moduli it turns into resistances.
    Tube_class_and_resistance();
    EXPECT_EQ(tube_class, 1);
    // Wpl = (27 000 000 - 21 952 000) / 6 = 841 333 mm3, so Mpl,Rd = 841 333 x 355 / 1.05 / 1e6 =
    // 284.45 kNm.
    EXPECT_NEAR(sec_mpl_rd, (std::pow(300.0, 3) - std::pow(280.0, 3)) / 6 * 355 / 1.05 / 1e6, 1e-4);
    EXPECT_EQ(sec_w_used, sec_wpl_y);
    EXPECT_EQ(sec_my_rd, sec_mpl_rd);
    EXPECT_NEAR(sec_shear_area, 5800, 1e-2);
    // 5800 x 355 / (1.732 x 1.05) / 1000 gives about 1132.2 kN.
    EXPECT_NEAR(sec_v_rd, 5800 * 355 / (std::sqrt(3.0) * 1.05) / 1000, 1e-3);
    EXPECT_EQ(sec_vz_rd_shown, sec_v_rd);
    EXPECT_TRUE(sec_valid);
}

struct Class_case {
    std::string name;
    float d;
    float t;
    int expected_class;
};

// Each Class_case is one run, and its name becomes the run's suffix.
class Tube_class : public testing::TestWithParam<Class_case> {};

// S235 (eps 1): limits 50, 70, 90 on d / t, a ratio equal to a limit stays in the lower class.
TEST_P(Tube_class, ByDiameterToThicknessInclusive)
{
    // fy 235 gives eps 1, so the limits are 50, 70 and 90 as they stand. For example, 510 / 10 =
    // 51 gives class 2.
    set_tube(GetParam().d, GetParam().t, 235);
    Tube_properties();
    Tube_class_and_resistance();
    EXPECT_EQ(tube_class, GetParam().expected_class);
}

INSTANTIATE_TEST_SUITE_P(Sections, Tube_class,
                         testing::Values(Class_case{"AtFifty", 500, 10, 1}, Class_case{"AboveFifty", 510, 10, 2},
                                         Class_case{"AtSeventy", 700, 10, 2}, Class_case{"AboveSeventy", 710, 10, 3},
                                         Class_case{"AtNinety", 900, 10, 3}, Class_case{"AboveNinety", 910, 10, 4}),
                         [](const auto& info) { return info.param.name; });

TEST(Circular_tube, RatioExactlyAtFiftyEpsSquaredInS355IsClassOne)
{
    set_tube(100, 2, 355);
    double eps2 = static_cast<double>(sec_eps) * sec_eps;
    // The limit is built from the stored single-precision eps, so d / t equals 50 eps^2 exactly,
    // with no rounding gap.
    tube_d = 2 * static_cast<float>(50 * eps2);  // d / t equals the single-precision limit exactly
    Tube_properties();
    Tube_class_and_resistance();
    EXPECT_EQ(tube_class, 1);
}

TEST(Circular_tube, ElasticOptionUsesTheElasticModulus)
{
    set_tube(300, 10);
    // -1 switches the elastic option on, so even a class-1 tube uses Wel rather than Wpl.
    option_elastic_design = -1;
    Tube_properties();
    Tube_class_and_resistance();
    EXPECT_EQ(tube_class, 1);
    EXPECT_EQ(sec_w_used, sec_wel_y);
    EXPECT_EQ(sec_my_rd, sec_mel_rd);
}

TEST(Circular_tube, ClassThreeUsesTheElasticModulus)
{
    // d / t = 80 lies between 70 and 90 at eps 1, which gives class 3.
    set_tube(800, 10, 235);
    Tube_properties();
    Tube_class_and_resistance();
    EXPECT_EQ(tube_class, 3);
    EXPECT_EQ(sec_my_rd, sec_mel_rd);
}

TEST(Circular_tube, ClassFourKeepsItsPropertiesButIsNotVerifiable)
{
    // d/t 91 above 90 eps^2: the elastic modulus would overstate the resistance of a buckling wall
    set_tube(910, 10, 235);
    Tube_properties();
    // The area is taken before the class step to show that the class step does not alter it.
    float area = sec_area;
    Tube_class_and_resistance();
    EXPECT_EQ(tube_class, 4);
    EXPECT_FALSE(sec_valid);
    EXPECT_EQ(sec_area, area);
    EXPECT_EQ(sec_my_rd, 0);
}

struct Bad_tube_case {
    std::string name;
    float d;
    float t;
};

class Bad_tube : public testing::TestWithParam<Bad_tube_case> {};

TEST_P(Bad_tube, IsNotComputedAndMarkedInvalid)
{
    set_tube(GetParam().d, GetParam().t);
    // A marker value that Tube_properties must leave unchanged when it rejects the tube.
    sec_area = 123;
    Tube_properties();
    Tube_class_and_resistance();
    EXPECT_FALSE(sec_valid);
    EXPECT_EQ(sec_area, 123);
}

// A wall of exactly d / 2 is rejected, as is a thicker wall or a zero diameter.
INSTANTIATE_TEST_SUITE_P(Sections, Bad_tube,
                         testing::Values(Bad_tube_case{"WallOfHalfTheDiameter", 100, 50},
                                         Bad_tube_case{"WallThickerThanHalfTheDiameter", 100, 60},
                                         Bad_tube_case{"NoDiameter", 0, 10}),
                         [](const auto& info) { return info.param.name; });

// The dialog asks the same test of a candidate wall: a bore is left while t < d / 2.
TEST(Circular_tube, WallLeavesABoreBelowHalfTheDiameter)
{
    // 149.9 is below 150 and leaves a bore. At 150 (t = d / 2) no bore is left, and a zero wall or
    // a negative diameter also gives false.
    EXPECT_TRUE(Tube_wall_leaves_a_bore(300, 149.9f));
    EXPECT_FALSE(Tube_wall_leaves_a_bore(300, 150));
    EXPECT_TRUE(Tube_wall_leaves_a_bore(50, 0.1f));
    EXPECT_FALSE(Tube_wall_leaves_a_bore(300, 0));
    EXPECT_FALSE(Tube_wall_leaves_a_bore(-300, 10));
}
}
