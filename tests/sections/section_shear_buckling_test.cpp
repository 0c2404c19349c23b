// Section shear resistance of the slender-web welded families under an annex whose gamma_M1 differs from
// gamma_M0: the buckling branch divides by gamma_M1 and reduces by chi_w, the plastic value divides by
// gamma_M0. Figures by hand from EN 1993-1-5 5.2 and 5.3 (non-rigid end post, no stiffeners).
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "analysis/resistance_factors.h"
#include "model/model.h"
#include "sections/section_dispatcher.h"

namespace {

struct Slender_family {
    const char* name;
    int16_t type;
    void (*set_dimensions)();
    float hw;        // mm
    float av;        // mm2, the webs without eta
    double v_rd;     // kN, chi_w Av fy / (sqrt3 gamma_M1)
    double vpl_rd;   // kN, Av fy / (sqrt3 gamma_M0)
};

void PrintTo(const Slender_family& f, std::ostream* os)
{
    *os << f.name;
}

// Danish annex: gamma_M0 1.1, gamma_M1 1.2; eta 1.2 for S355. One grade in the material table, 355 N/mm2 up
// to 40 mm (every plate below is thinner).
void Use_danish_annex_in_s355()
{
    steel_grade_last = 1;
    steel_grade_index = 0;
    steel_fy_table[0][1] = 355;
    steel_fy_table[0][2] = 335;
    steel_density = 7850;
    steel_fy = 355;
    annex_code = "Den";
    Set_resistance_factors();
}

class Slender_web_section_shear : public testing::TestWithParam<Slender_family> {};

TEST_P(Slender_web_section_shear, BucklingBranchDividesByGammaM1AndReducesByChiW)
{
    const Slender_family& f = GetParam();
    Use_danish_annex_in_s355();
    ASSERT_FLOAT_EQ(gamma_m0, 1.1f);
    ASSERT_FLOAT_EQ(gamma_m1, 1.2f);
    ASSERT_FLOAT_EQ(eta, 1.2f);
    section_type = f.type;
    f.set_dimensions();

    Calc_section(1);

    ASSERT_TRUE(sec_valid);
    EXPECT_FLOAT_EQ(sec_hw, f.hw);
    EXPECT_FLOAT_EQ(sec_shear_area, f.av);
    EXPECT_NEAR(sec_v_rd, f.v_rd, 0.05);
    EXPECT_NEAR(sec_vpl_rd, f.vpl_rd, 0.05);
}

// eps = sqrt(235 / 355) = 0.813617; every web is slender: hw / tw above 72 eps / eta = 48.82.
// Hat-shaped box (the family's slender example) h 700, b1 500, b2 800, c 10, tw 4, tf1 10, tf2 8:
//   hw = 700 - 10 - 8 = 682, hw / tw = 170.5; lambda_w = 682 / (86.4 x 0.813617 x 4) = 2.4254,
//   chi_w = 0.83 / 2.4254 = 0.34221; Av = 2 x 682 x 4 = 5456 mm2;
//   V,Rd = 0.34221 x 5456 x 355 / (1.73205 x 1.2) / 1000 = 318.90 kN (with gamma_M0 it would be 347.89,
//   without chi_w 931.9); Vpl,Rd = 5456 x 355 / (1.73205 x 1.1) / 1000 = 1016.60 kN.
// Singly symmetric I h 1000, b1 250, b2 300, tw 6, tf1 15, tf2 20:
//   hw = 965, hw / tw = 160.8; lambda_w = 965 / (86.4 x 0.813617 x 6) = 2.2879, chi_w = 0.36277;
//   Av = hw tw = 5790 mm2 (no eta on this branch); V,Rd = 0.36277 x 5790 x 355 / 2.07846 / 1000 = 358.76 kN
//   (gamma_M0: 391.37); Vpl,Rd = 5790 x 355 / 1.90526 / 1000 = 1078.83 kN.
// Welded box h 800, b 400, a 30, tw 5, tf 12:
//   hw = 800 - 2 x 12 = 776, hw / tw = 155.2; lambda_w = 776 / (86.4 x 0.813617 x 5) = 2.2078,
//   chi_w = 0.37594; Av = 2 x 776 x 5 = 7760 mm2; V,Rd = 0.37594 x 7760 x 355 / 2.07846 / 1000 = 498.27 kN
//   (gamma_M0: 543.57); Vpl,Rd = 7760 x 355 / 1.90526 / 1000 = 1445.90 kN.
INSTANTIATE_TEST_SUITE_P(
    DanishAnnex, Slender_web_section_shear,
    testing::Values(
        Slender_family{"hat_shaped_box", 24,
                       [] {
                           hsq_h = 700, hsq_b1 = 500, hsq_b2 = 800, hsq_c = 10;
                           hsq_tw = 4, hsq_tf1 = 10, hsq_tf2 = 8;
                           hsq_load_share_pct = 50;
                       },
                       682, 5456, 318.90, 1016.60},
        Slender_family{"singly_symmetric_i", 22,
                       [] {
                           mono_i_h = 1000, mono_i_b1 = 250, mono_i_b2 = 300;
                           mono_i_tw = 6, mono_i_tf1 = 15, mono_i_tf2 = 20;
                       },
                       965, 5790, 358.76, 1078.83},
        Slender_family{"welded_box", 23,
                       [] { box_h = 800, box_b = 400, box_a = 30, box_tw = 5, box_tf = 12; },
                       776, 7760, 498.27, 1445.90}),
    [](const testing::TestParamInfo<Slender_family>& info) { return std::string(info.param.name); });

}
