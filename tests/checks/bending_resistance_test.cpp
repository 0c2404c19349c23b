// Moment resistance reduced for shear, checked against hand calculations of EN 1993-1-1 6.2.8.
#include <gtest/gtest.h>

#include "checks/bending_resistance.h"
#include "model/model.h"

namespace {

// Section of every case: hw 200, tw 6.5, fy 235, gamma_M0 1, V_Rd 200 kN. The web term
// hw^2 tw fy / 10^6 = 40000 x 6.5 x 235 / 10^6 = 61.1 kNm; /4 = 15.275, /6 = 10.18333.
void Set_web_section()
{
    // The expected values start from one of the three resistances set below by class (1 from
    // sec_mpl_rd 100, 3 from sec_mel_rd 90, 4 from sec_meff_rd 70) and subtract rho times the web
    // term, 15.275 for class 1 and 10.18333 for classes 3 and 4.
    sec_hw = 200;
    sec_tw = 6.5f;
    steel_fy = 235;
    gamma_m0 = 1;
    sec_v_rd = 200;
    sec_mpl_rd = 100;
    sec_mel_rd = 90;
    sec_meff_rd = 70;
    // Equal to the plastic resistance, so the cap only shows where a case lowers it, as
    // capped_at_my_rd does with 95.
    sec_my_rd = 100;
}

// Picks which of the three symmetric functions a case runs; the p06 cases subtract two web terms,
// and the p31 cases scale My_Rd by 1 - rho instead (0.75 x 80 = 60, or 0 at full shear).
enum class Family { p01, p06, p31 };

struct Symmetric_case {
    const char* name;
    Family family;
    float cls;
    // Goes to option_elastic_design; -1 with class 1 gives the elastic 90 rather than the plastic
    // 100.
    int16_t elastic_design;
    float ved;
    float my_rd;
    float expected_m_rd;
    bool expected_reduced;
};

class Bending_symmetric : public testing::TestWithParam<Symmetric_case> {};

TEST_P(Bending_symmetric, ResistanceAndReducedFlag)
{
    const Symmetric_case& c = GetParam();
    Set_web_section();
    sec_class = c.cls;
    option_elastic_design = c.elastic_design;
    sec_my_rd = c.my_rd;
    point_ved = c.ved;

    // Both outputs start at values the expected result cannot have, so a function that leaves
    // either unwritten fails a check.
    float m_rd = -1;
    bool reduced = !c.expected_reduced;
    bool ok = false;
    switch (c.family) {
    case Family::p01: ok = Bending_resistance_p01(m_rd, reduced); break;
    case Family::p06: ok = Bending_resistance_p06(m_rd, reduced); break;
    case Family::p31: ok = Bending_resistance_p31(m_rd, reduced); break;
    }
    ASSERT_TRUE(ok);
    EXPECT_NEAR(m_rd, c.expected_m_rd, 1e-4);
    EXPECT_EQ(reduced, c.expected_reduced);
}

// rho: VEd 150 of 200 gives (2 x 0.75 - 1)^2 = 0.25; VEd >= V_Rd gives 1.
INSTANTIATE_TEST_SUITE_P(
    HandCalculations, Bending_symmetric,
    testing::Values(
        Symmetric_case{"half_of_v_rd_no_reduction", Family::p01, 1, 0, 100, 100, 100, false},
        Symmetric_case{"quarter_rho_plastic", Family::p01, 1, 0, 150, 100, 100 - 0.25f * 15.275f, true},
        Symmetric_case{"full_shear_plastic", Family::p01, 1, 0, 200, 100, 84.725f, true},
        Symmetric_case{"above_v_rd_plastic", Family::p01, 1, 0, 250, 100, 84.725f, true},
        Symmetric_case{"elastic_design_class_1", Family::p01, 1, -1, 0, 100, 90, false},
        Symmetric_case{"class_3_full_shear", Family::p01, 3, 0, 200, 100, 90 - 10.183333f, true},
        Symmetric_case{"class_4_effective", Family::p01, 4, 0, 200, 100, 70 - 10.183333f, true},
        Symmetric_case{"capped_at_my_rd", Family::p01, 1, 0, 0, 95, 95, false},
        Symmetric_case{"hollow_two_webs", Family::p06, 1, 0, 150, 100, 100 - 2 * 0.25f * 15.275f, true},
        Symmetric_case{"hollow_zero_shear_not_reduced", Family::p06, 1, 0, 0, 100, 100, false},
        Symmetric_case{"hollow_capped_without_shear", Family::p06, 1, 0, 0, 95, 95, false},
        Symmetric_case{"tube_quarter_rho", Family::p31, 1, 0, 150, 80, 0.75f * 80, true},
        Symmetric_case{"tube_full_shear_zero", Family::p31, 1, 0, 250, 80, 0, true}),
    [](const testing::TestParamInfo<Symmetric_case>& info) { return std::string(info.param.name); });

TEST(BendingResistance, JustAboveHalfOfShearResistanceIsReducedByATinyAmount)
{
    // VEd = 100.01 of 200: rho = (1.0001 - 1)^2 = 1e-8, so M_Rd stays 100 to single precision, flag True.
    Set_web_section();
    sec_class = 1;
    point_ved = 100.01f;
    float m_rd = 0;
    bool reduced = false;
    ASSERT_TRUE(Bending_resistance_p01(m_rd, reduced));
    EXPECT_TRUE(reduced);
    EXPECT_NEAR(m_rd, 100, 1e-4);
}

// hat_family runs p24 instead of p22; type goes to section_type and flange_load_option to
// hsq_flange_load_option.
struct Unsymmetric_case {
    const char* name;
    bool hat_family;
    int16_t type;
    int16_t flange_load_option;
    float cls;
    float moment;
    float ved;
    float expected_m_rd;
};

class Bending_unsymmetric : public testing::TestWithParam<Unsymmetric_case> {};

TEST_P(Bending_unsymmetric, ResistanceByCompressedFlange)
{
    const Unsymmetric_case& c = GetParam();
    Set_web_section();
    // The class 4 cases expect the top value (60) for a negative moment and the bottom value (75)
    // for a positive one.
    sec_meff_rd_topc = 60;
    sec_meff_rd_botc = 75;
    // Set below the resistances every case expects (60 to 100), so a cap here would make those
    // cases fail.
    sec_my_rd = 50;  // never a cap for these families
    section_type = c.type;
    hsq_flange_load_option = c.flange_load_option;
    // Option 0 on types 24 and 25 multiplies the result by this 0.9 (100 gives 90); option 1
    // leaves it out, and type 27 with option 0 still gets 60 unscaled.
    hsq_flange_load_factor = 0.9f;
    point_ved = c.ved;
    float m_rd = -1;
    bool reduced = false;
    const bool ok = c.hat_family ? Bending_resistance_p24(c.cls, c.moment, m_rd, reduced)
                                 : Bending_resistance_p22(c.cls, c.moment, m_rd, reduced);
    ASSERT_TRUE(ok);
    EXPECT_NEAR(m_rd, c.expected_m_rd, 1e-4);
    // The flag is expected exactly when VEd passes half of V_Rd 200; the cases use 0, 150 and 200.
    EXPECT_EQ(reduced, c.ved > 100);
}

INSTANTIATE_TEST_SUITE_P(
    HandCalculations, Bending_unsymmetric,
    testing::Values(
        Unsymmetric_case{"class_4_hogging_top_effective", false, 22, 0, 4, -10, 0, 60},
        Unsymmetric_case{"class_4_sagging_bottom_effective", false, 22, 0, 4, 10, 0, 75},
        Unsymmetric_case{"class_4_sagging_full_shear", false, 22, 0, 4, 10, 200, 75 - 10.183333f},
        Unsymmetric_case{"class_1_plastic_not_capped", false, 22, 0, 1, 10, 0, 100},
        Unsymmetric_case{"class_3_elastic", false, 22, 0, 3, -10, 150, 90 - 0.25f * 10.183333f},
        Unsymmetric_case{"hat_flange_loading", true, 24, 0, 1, 10, 0, 0.9f * 100},
        Unsymmetric_case{"hat_two_webs_and_loading", true, 25, 0, 1, 10, 150, 0.9f * (100 - 2 * 0.25f * 15.275f)},
        Unsymmetric_case{"hat_loading_not_considered", true, 24, 1, 1, 10, 0, 100},
        Unsymmetric_case{"box_unequal_flanges_never_loaded", true, 27, 0, 4, -10, 0, 60}),
    [](const testing::TestParamInfo<Unsymmetric_case>& info) { return std::string(info.param.name); });

// With no shear resistance but a shear force of 5, both p01 and p31 report failure, and p01 still
// writes 0 to m_rd.
TEST(BendingResistance, ZeroShearResistanceUnderShearCannotBeFormed)
{
    Set_web_section();
    sec_class = 1;
    sec_v_rd = 0;
    point_ved = 5;
    float m_rd = -1;
    bool reduced = false;
    EXPECT_FALSE(Bending_resistance_p01(m_rd, reduced));
    EXPECT_EQ(m_rd, 0);
    EXPECT_FALSE(Bending_resistance_p31(m_rd, reduced));
}

// The same zero V_Rd without any shear succeeds: the full 100, and the flag is cleared from its
// starting true.
TEST(BendingResistance, ZeroShearResistanceWithoutShearKeepsTheFullResistance)
{
    Set_web_section();
    sec_class = 1;
    sec_v_rd = 0;
    point_ved = 0;
    float m_rd = -1;
    bool reduced = true;
    ASSERT_TRUE(Bending_resistance_p01(m_rd, reduced));
    EXPECT_EQ(m_rd, 100);
    EXPECT_FALSE(reduced);
}

}
