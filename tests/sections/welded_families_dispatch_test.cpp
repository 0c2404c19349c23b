// The welded families through the section dispatcher: the new-project dimensions give a verifiable section,
// plates that cannot form the section give a section that is not verifiable and no infinity or NaN, and a
// family never inherits the singly symmetric I's flange ratio.
#include <gtest/gtest.h>

#include <cmath>

#include "model/model.h"
#include "platform/windows.h"
#include "sections/section_dispatcher.h"

namespace {
// Gives every welded family the dimensions of a new project and a material table whose first row
// reads 355 N/mm2 up to 40 mm and 335 N/mm2 beyond, so these plates, none over 25 mm, take 355.
void Set_new_project_dimensions()
{
    mono_i_h = 600, mono_i_b1 = 200, mono_i_b2 = 400, mono_i_tw = 12, mono_i_tf1 = 20, mono_i_tf2 = 20;
    box_h = 600, box_b = 600, box_a = 50, box_tw = 10, box_tf = 20;
    hsq_h = 300, hsq_b1 = 300, hsq_b2 = 540, hsq_c = 5, hsq_tw = 6, hsq_tf1 = 25, hsq_tf2 = 15;
    hsq_load_share_pct = 50;
    hsq2_h = 285, hsq2_b1 = 300, hsq2_b2 = 430, hsq2_c = 5, hsq2_tw = 6, hsq2_tf1 = 25, hsq2_tf2 = 15;
    box2_h = 600, box2_b1 = 600, box2_b2 = 600, box2_c = 25, box2_tw = 10, box2_tf1 = 20, box2_tf2 = 20;
    steel_density = 7850;
    steel_grade_last = 1;
    steel_fy_table[0][1] = 355;
    steel_fy_table[0][2] = 335;
    gamma_m0 = gamma_m1 = 1.0f;
    eta = 1.2f;
}

// Flanges thicker than the depth: no family of these can form it.
void Set_impossible_dimensions()
{
    // Two 400 mm flanges take 800 mm, more than the depth of any family here (285 to 600 mm).
    mono_i_tf1 = mono_i_tf2 = 400;
    box_tf = 400;
    hsq_tf1 = hsq_tf2 = 400;
    hsq2_tf1 = hsq2_tf2 = 400;
    box2_tf1 = box2_tf2 = 400;
}

bool Every_result_finite()
{
    // These results include those a zero property, thickness or fy could turn into infinity or NaN
    // through a division, such as the span self weight and the flange load factor.
    const float values[] = {sec_area, sec_iy, sec_wel_y, sec_wpl_y, sec_weff_y, sec_weff_topc_1, sec_weff_topc_2,
                            sec_weff_botc_1, sec_weff_botc_2, sec_my_rd, sec_my_rd_topc, sec_my_rd_botc, sec_v_rd,
                            sec_vpl_rd, sec_mf_rd, sec_z_plastic, self_weight_span[1], hsq_flange_load_factor};
    for (float v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// The parameter is the section_type code given to Calc_section.
class WeldedFamily : public testing::TestWithParam<int16_t> {};
}

TEST_P(WeldedFamily, NewProjectDimensionsGiveAVerifiableSection)
{
    Set_new_project_dimensions();
    section_type = GetParam();
    Calc_section(1);
    EXPECT_TRUE(sec_valid);
    EXPECT_TRUE(Every_result_finite());
    EXPECT_FLOAT_EQ(steel_fy, 355.0f);
    EXPECT_GT(self_weight_span[1], 0.0f);
    // Span 1's self weight is the section's mass divided by 100.
    EXPECT_NEAR(self_weight_span[1], sec_mass / 100, 1e-6);
}

TEST_P(WeldedFamily, PlatesThatFormNoSectionAreNotVerifiable)
{
    Set_new_project_dimensions();
    Set_impossible_dimensions();
    section_type = GetParam();
    Calc_section(1);
    EXPECT_FALSE(sec_valid);
    EXPECT_TRUE(Every_result_finite());
}

TEST_P(WeldedFamily, MissingMaterialTableLeavesTheSectionNotVerifiable)
{
    Set_new_project_dimensions();
    // Both the table value and steel_fy are zero, so no yield strength is left for the section to
    // take.
    steel_fy_table[0][1] = 0;
    steel_fy = 0;
    section_type = GetParam();
    Calc_section(1);
    EXPECT_FALSE(sec_valid);
    EXPECT_TRUE(Every_result_finite());
}

INSTANTIATE_TEST_SUITE_P(Types, WeldedFamily, testing::Values<int16_t>(22, 23, 24, 25, 27),
                         [](const auto& info) { return "type_" + std::to_string(info.param); });

TEST(WeldedFamilies, FlangeRatioIsNotInheritedFromTheSinglySymmetricI)
{
    Set_new_project_dimensions();
    section_type = 22;
    Calc_section(1);
    // Checks that type 22 really sets a flange ratio and a zj, so that the zeros expected below
    // are not met trivially.
    ASSERT_NE(ltb_psi_f_top, 0.0f);
    ASSERT_NE(sec_zj_topc, 0.0);
    for (int16_t type : {23, 24, 25, 27}) {
        // Type 22 is recalculated before each family, so every family starts from a nonzero ratio
        // and zj.
        section_type = 22;
        Calc_section(1);
        section_type = type;
        Calc_section(1);
        EXPECT_EQ(ltb_psi_f_top, 0.0f) << type;
        EXPECT_EQ(ltb_psi_f_bot, 0.0f) << type;
        EXPECT_EQ(sec_zj_topc, 0.0) << type;
        EXPECT_EQ(sec_zj_botc, 0.0f) << type;
    }
}
