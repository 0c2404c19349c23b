// Class, moment resistance in force and shear resistance of the open sections.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/model.h"
#include "sections/open_section_resistance.h"

namespace {
// An I section as its loader leaves it; the derived values are set from the dimensions by hand.
void set_i_section(double h, double b, double tw, double tf, double r, double area)
{
    sec_h = static_cast<float>(h);
    sec_b = static_cast<float>(b);
    sec_tw = static_cast<float>(tw);
    sec_tf = static_cast<float>(tf);
    sec_r = static_cast<float>(r);
    sec_area = static_cast<float>(area);
    sec_hw = static_cast<float>(h - 2 * tf);
    sec_d = static_cast<float>(h - 2 * (tf + r));
    sec_c = static_cast<float>((b - tw - 2 * r) / 2);
}

void set_steel(double fy, float g0 = 1.0f, float g1 = 1.0f, float eta_value = 1.2f)
{
    steel_fy = static_cast<float>(fy);
    sec_eps = static_cast<float>(std::sqrt(235 / fy));
    gamma_m0 = g0;
    gamma_m1 = g1;
    eta = eta_value;
}

struct Class_case {
    std::string name;
    double d_over_tw;
    double c_over_tf;
    int web;
    int flange;
};

class Open_section_class : public testing::TestWithParam<Class_case> {};

// fy 235: eps = 1, so the limits are 72, 83, 124 for the web and 9, 10, 14 for the flange (EN 1993-1-1
// Table 5.2); a ratio equal to a limit falls in the next class.
TEST_P(Open_section_class, FollowsTableFiveTwoWithStrictLimits)
{
    const Class_case& p = GetParam();
    set_steel(235);
    sec_tw = 1;
    sec_d = static_cast<float>(p.d_over_tw);
    sec_tf = 1;
    sec_c = static_cast<float>(p.c_over_tf);
    int16_t result = Classify_open_section();
    EXPECT_EQ(sec_class_web, p.web);
    EXPECT_EQ(sec_class_flange, p.flange);
    EXPECT_EQ(result, std::max(p.web, p.flange));
}

INSTANTIATE_TEST_SUITE_P(Sections, Open_section_class,
                         testing::Values(Class_case{"Stocky", 71.9, 8.9, 1, 1},
                                         Class_case{"WebAtClassOneLimit", 72, 8.9, 2, 1},
                                         Class_case{"WebAtClassTwoLimit", 83, 8.9, 3, 1},
                                         Class_case{"WebAtClassThreeLimit", 124, 8.9, 4, 1},
                                         Class_case{"FlangeAtClassOneLimit", 20, 9, 1, 2},
                                         Class_case{"FlangeAtClassTwoLimit", 20, 10, 1, 3},
                                         Class_case{"FlangeAtClassThreeLimit", 20, 14, 1, 4}),
                         [](const auto& info) { return info.param.name; });

TEST(Open_section_class, WebExactlyAt72EpsInSinglePrecisionIsClassTwo)
{
    set_steel(355);
    float limit = static_cast<float>(72 * static_cast<double>(sec_eps));
    sec_tw = 1;
    sec_d = limit;
    sec_tf = 10;
    sec_c = 50;
    (void)Classify_open_section();
    EXPECT_EQ(sec_class_web, 2);
}

struct Modulus_case {
    std::string name;
    double c_over_tf;  // picks the section class with eps 1: 5 class 1, 9.5 class 2, 12 class 3, 20 class 4
    int16_t elastic_option;
    int expected_class;
    float expected_w;
};

class Modulus_in_force : public testing::TestWithParam<Modulus_case> {};

TEST_P(Modulus_in_force, FollowsTheClassAndTheElasticOption)
{
    const Modulus_case& p = GetParam();
    section_type = 1;
    set_i_section(300, 300, 10, 10, 0, 9000);
    sec_c = static_cast<float>(p.c_over_tf * 10);
    sec_wpl_y = 3000;
    sec_wel_y = 2000;
    sec_weff_y = 1000;
    option_elastic_design = p.elastic_option;
    set_steel(235, 1.0f, 1.1f);
    Rolled_class_and_resistance();
    EXPECT_EQ(sec_class, p.expected_class);
    EXPECT_EQ(sec_w_used, p.expected_w);
    EXPECT_FLOAT_EQ(sec_my_rd, p.expected_w * 235 / 1e6f);
    EXPECT_FLOAT_EQ(sec_my_rd_m1, p.expected_w * 235 / 1e6f / 1.1f);
}

INSTANTIATE_TEST_SUITE_P(Sections, Modulus_in_force,
                         testing::Values(Modulus_case{"ClassOnePlastic", 5, 0, 1, 3000},
                                         Modulus_case{"ClassTwoPlastic", 9.5, 0, 2, 3000},
                                         Modulus_case{"ClassTwoElasticOption", 9.5, -1, 2, 2000},
                                         Modulus_case{"AnyNonZeroOptionCounts", 5, 1, 1, 2000},
                                         Modulus_case{"ClassThreeElastic", 12, 0, 3, 2000},
                                         Modulus_case{"ClassFourEffective", 20, 0, 4, 1000},
                                         Modulus_case{"ClassFourEffectiveWhateverTheOption", 20, -1, 4, 1000}),
                         [](const auto& info) { return info.param.name; });

TEST(Rolled_class_and_resistance, FlangeResistanceAndTheThreeMoments)
{
    // Mf,Rd = (h - tf) b tf fy / gamma_M0 = 290 x 300 x 10 x 235 / 1.05 / 1e6 (hand calculation)
    section_type = 1;
    set_i_section(300, 300, 10, 10, 0, 9000);
    sec_wpl_y = 3000;
    sec_wel_y = 2000;
    sec_weff_y = 1000;
    set_steel(235, 1.05f);
    Rolled_class_and_resistance();
    EXPECT_NEAR(sec_mf_rd, 290.0 * 300 * 10 * 235 / 1.05 / 1e6, 1e-4);
    EXPECT_NEAR(sec_mpl_rd, 3000 * 235 / 1.05 / 1e6, 1e-6);
    EXPECT_NEAR(sec_mel_rd, 2000 * 235 / 1.05 / 1e6, 1e-6);
    EXPECT_NEAR(sec_meff_rd, 1000 * 235 / 1.05 / 1e6, 1e-6);
}

struct Shear_case {
    std::string name;
    int16_t type;
    double area;
    double b, tw, tf, r, hw;
    double expected_av;
};

class Stocky_web_shear : public testing::TestWithParam<Shear_case> {};

// S235, gamma_M0 1.0, eta 1.2: Vpl,Rd = Av 235 / sqrt(3) / 1000 (EN 1993-1-1 6.2.6)
TEST_P(Stocky_web_shear, UsesTheShearAreaOfTheFamily)
{
    const Shear_case& p = GetParam();
    section_type = p.type;
    set_i_section(p.hw + 2 * p.tf, p.b, p.tw, p.tf, p.r, p.area);
    set_steel(235);
    Rolled_class_and_resistance();
    EXPECT_NEAR(sec_shear_area, p.expected_av, 1e-3);
    EXPECT_NEAR(sec_v_rd, p.expected_av * 235 / std::sqrt(3.0) / 1000, 1e-3);
    EXPECT_NEAR(sec_vpl_rd, sec_v_rd, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, Stocky_web_shear,
    testing::Values(
        // 5380 - 2 x 200 x 10 + (6.5 + 36) x 10 = 1805 (HEA 200), above 1.2 x 170 x 6.5 = 1326
        Shear_case{"RolledI", 1, 5380, 200, 6.5, 10, 18, 170, 1805},
        // 3000 - 2000 + (5 + 10) x 10 = 1150, below 1.2 x 280 x 5 = 1680: eta hw tw governs
        Shear_case{"RolledIWithThinWebTakesEtaHwTw", 4, 3000, 100, 5, 10, 5, 280, 1680},
        Shear_case{"BritishIAsRolled", 101, 3000, 100, 5, 10, 5, 280, 1680},
        // UPE 200 (h 200, b 80, tw 6, tf 11, r 13, A 29 cm2): 2900 - 1760 + (6 + 13) x 11 = 1349
        Shear_case{"Channel", 5, 2900, 80, 6, 11, 13, 178, 1349},
        Shear_case{"SlopingFlangeChannel", 16, 2900, 80, 6, 11, 13, 178, 1349},
        Shear_case{"BritishChannel", 103, 2900, 80, 6, 11, 13, 178, 1349},
        // welded I 600/300/12/20: 1.2 x 560 x 12 = 8064 whatever the flanges
        Shear_case{"WeldedI", 21, 18720, 300, 12, 20, 4.8, 560, 8064}),
    [](const auto& info) { return info.param.name; });

struct Buckling_case {
    std::string name;
    double fy;
    float eta_value;
};

class Slender_web_shear : public testing::TestWithParam<Buckling_case> {};

// hw / tw exactly at 72 eps / eta (single precision) takes the shear-buckling branch: Av = hw tw and
// chi_w = 0.83 / lambda_w with lambda_w = hw / (86.4 eps tw) = 72 / (86.4 eta) (EN 1993-1-5 5.3, non-rigid
// end post); gamma_M1 1.1 divides the buckling resistance, gamma_M0 1.0 the plastic one.
TEST_P(Slender_web_shear, AtTheLimitTakesTheBucklingBranch)
{
    const Buckling_case& p = GetParam();
    section_type = 1;
    set_steel(p.fy, 1.0f, 1.1f, p.eta_value);
    float limit = static_cast<float>(72 * static_cast<double>(sec_eps) / p.eta_value);
    double tw = 4;
    double hw = static_cast<double>(limit) * tw;
    set_i_section(hw + 20, 200, tw, 10, 10, 20000);  // a large area: the stocky Av would be far larger
    Rolled_class_and_resistance();
    double eps = std::sqrt(235 / p.fy);
    double lambda_w = 72 / (86.4 * p.eta_value);
    double chi_w = 0.83 / lambda_w;
    EXPECT_NEAR(sec_shear_area, hw * tw, 1e-3);
    EXPECT_NEAR(sec_v_rd, hw * tw * chi_w * p.fy / std::sqrt(3.0) / 1.1 / 1000, 1e-3);
    EXPECT_NEAR(sec_vpl_rd, hw * tw * p.fy / std::sqrt(3.0) / 1000, 1e-3);
    EXPECT_GT(hw / tw, 72 * eps / p.eta_value - 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Sections, Slender_web_shear,
                         // eta 1.2: lambda_w 0.6944, chi_w 1.1952 (worked figures for this edge)
                         testing::Values(Buckling_case{"S355Eta12", 355, 1.2f}, Buckling_case{"S235Eta1", 235, 1.0f}),
                         [](const auto& info) { return info.param.name; });

TEST(Rolled_class_and_resistance, StockyWebJustBelowTheLimitKeepsTheShearArea)
{
    section_type = 1;
    set_steel(235, 1.0f, 1.1f, 1.0f);
    set_i_section(719 + 20, 300, 10, 10, 10, 20000);  // hw / tw 71.9 below 72
    Rolled_class_and_resistance();
    EXPECT_NEAR(sec_shear_area, 20000 - 6000 + 300, 1e-3);
}

TEST(Rolled_class_and_resistance, VeryThinWebIsReducedBelowEta)
{
    // hw / tw 200 in S235, eta 1.2: lambda_w = 200 / 86.4 = 2.3148, chi_w = 0.83 / 2.3148 = 0.35856
    section_type = 21;
    set_steel(235, 1.0f, 1.0f, 1.2f);
    set_i_section(1020, 300, 5, 10, 4, 8000);
    Rolled_class_and_resistance();
    EXPECT_NEAR(sec_v_rd, 5000 * (0.83 / (200 / 86.4)) * 235 / std::sqrt(3.0) / 1000, 1e-3);
}

TEST(Rolled_class_and_resistance, InvalidSectionIsNotComputed)
{
    section_type = 1;
    set_i_section(300, 300, 10, 10, 0, 9000);
    set_steel(235);
    sec_valid = false;
    sec_my_rd = 7;
    Rolled_class_and_resistance();
    EXPECT_EQ(sec_my_rd, 7);
}

TEST(Rolled_class_and_resistance, ZeroPartialFactorMarksTheSectionInvalid)
{
    section_type = 1;
    set_i_section(300, 300, 10, 10, 0, 9000);
    set_steel(235, 0.0f);
    Rolled_class_and_resistance();
    EXPECT_FALSE(sec_valid);
}
}
