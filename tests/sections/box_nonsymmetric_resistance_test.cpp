// Box with unequal flanges (type 27): class, effective moduli of the family's slender example and the
// resistances against hand calculations.
#include <gtest/gtest.h>

#include <cmath>

#include "model/model.h"
#include "sections/box_nonsymmetric_properties.h"
#include "sections/box_nonsymmetric_resistance.h"
#include "support/section_helpers.h"

namespace {
void Compute_box2(float h, float b1, float b2, float c, float tw, float tf1, float tf2, float fy)
{
    section_type = 27;
    box2_h = h, box2_b1 = b1, box2_b2 = b2, box2_c = c, box2_tw = tw, box2_tf1 = tf1, box2_tf2 = tf2;
    Set_test_steel(fy);
    Plate_properties_box_nonsymmetric();
    Effective_moduli_box_nonsymmetric();
    Box_nonsymmetric_resistance();
}
}

TEST(BoxNonsymmetricEffectiveModuli, SlenderExampleInS355)
{
    Compute_box2(1000, 800, 900, 25, 8, 10, 20, 355);
    // The family's worked figures: top compressed class 4 (web and internal part), bottom compressed class 4
    // (internal part 734 / 20 = 36.7 above 42 eps = 34.2).
    EXPECT_EQ(sec_class_topc, 4.0f);
    EXPECT_EQ(sec_class_botc, 4.0f);
    EXPECT_NEAR(sec_weff_topc_1, 6.833e6, 0.001e6);
    EXPECT_NEAR(sec_weff_topc_2, 1.7257e7, 0.0001e7);
    EXPECT_NEAR(sec_weff_botc_1, 1.6807e7, 0.0001e7);
    EXPECT_NEAR(sec_weff_botc_2, 1.1221e7, 0.0001e7);
    EXPECT_EQ(sec_weff_topc, sec_weff_topc_1);
    EXPECT_EQ(sec_weff_botc, sec_weff_botc_2);
    EXPECT_EQ(sec_w_used_topc, sec_weff_topc);
    EXPECT_NEAR(sec_my_rd_topc, sec_weff_topc_1 * 355.0 / 1e6, 1e-3);
    // Flanges alone: the weaker flange 800 x 10 at the lever arm 1000 - 5 - 10.
    EXPECT_NEAR(sec_mf_rd, 8000.0 * 355 * 985 / 1e6, 1e-2);
}

TEST(BoxNonsymmetricClass, NewProjectBox)
{
    // psi exactly -1 both ways; z_p just above mid-depth puts alpha just below 0.5 with the top flange
    // compressed and just above with the bottom flange compressed. d/tw 55.2 is class 1 either way with eps 1;
    // the internal part 530 / 20 = 26.5 is class 1 (below 33), the outstands 21 / 20 class 1.
    Compute_box2(600, 600, 600, 25, 10, 20, 20, 235);
    EXPECT_EQ(sec_class_topc, 1.0f);
    EXPECT_EQ(sec_class_botc, 1.0f);
    EXPECT_EQ(sec_my_rd_topc, sec_mpl_rd);
    // S355 (eps 0.8136): internal 26.5 below 33 eps = 26.85; web with alpha 0.49998 against 36 eps / alpha =
    // 58.58, and with alpha 0.50002 against 396 eps / (13 alpha - 1) = 58.58: class 1 both ways, each by
    // its own row of the alpha table.
    Compute_box2(600, 600, 600, 25, 10, 20, 20, 355);
    EXPECT_LT((600 - sec_z_plastic - 20) / 560, 0.5f);
    EXPECT_GT((sec_z_plastic - 20) / 560, 0.5f);
    EXPECT_EQ(sec_class_topc, 1.0f);
    EXPECT_EQ(sec_class_botc, 1.0f);
}

TEST(BoxNonsymmetricResistance, ShearAtTheSlenderWebLimitBuckles)
{
    // eps 1, eta 1.2: the limit 72 / 1.2 = 60; hw / tw = 600 / 10 exactly takes the shear-buckling branch
    // with Av = 2 hw tw (without eta) and chi = 0.83 / lambda_w, lambda_w = 600 / 864.
    Compute_box2(640, 600, 600, 25, 10, 20, 20, 235);
    ASSERT_FLOAT_EQ(sec_hw, 600.0f);
    EXPECT_FLOAT_EQ(sec_shear_area, 12000.0f);
    const double chi = 0.83 / (600.0 / 864);
    EXPECT_NEAR(sec_v_rd, chi * 12000 * 235 / std::sqrt(3.0) / 1000, 0.05);
    EXPECT_NEAR(sec_vpl_rd, 12000 * 235 / std::sqrt(3.0) / 1000, 0.05);
}

TEST(BoxNonsymmetricResistance, StockyWebsTakeEta)
{
    Compute_box2(600, 600, 600, 25, 10, 20, 20, 235);
    // hw / tw = 56 below 60: Av = 2 eta hw tw.
    EXPECT_NEAR(sec_shear_area, 2 * 1.2 * 560 * 10, 1e-2);
    EXPECT_NEAR(sec_v_rd, 13440 * 235 / std::sqrt(3.0) / 1000, 0.05);
}

TEST(BoxNonsymmetricEffectiveModuli, BothSwitchesGiveTheElasticModuli)
{
    option_no_flange_buckling = -1;
    option_no_web_buckling = -1;
    Compute_box2(1000, 800, 900, 25, 8, 10, 20, 355);
    EXPECT_NEAR(sec_weff_topc_1, sec_wel_top, sec_wel_top * 1e-5);
    EXPECT_NEAR(sec_weff_botc_2, sec_wel_top, sec_wel_top * 1e-5);
    EXPECT_NEAR(sec_weff_topc_2, sec_wel_bot, sec_wel_bot * 1e-5);
    EXPECT_NEAR(sec_weff_botc_1, sec_wel_bot, sec_wel_bot * 1e-5);
}
