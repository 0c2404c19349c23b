// The flange-overload check that the recalculation runs before the hat-shaped sections are computed:
// fy 355, gamma_M0 1.0 and tf2 15 give L = 355 x 1.75 x 15^2 / 6 = 23296.875 N mm / mm; for type 25 the
// factored line load q (kN/m) gives H = 60 q, so 388 kN/m (H 23280) passes and 390 (H 23400) overloads.
#include <gtest/gtest.h>

#include <cmath>

#include "model/model.h"
#include "platform/messages.h"
#include "sections/flange_loading.h"
#include "sections/hat_box_properties.h"
#include "sections/hat_box_resistance.h"
#include "sections/steel_strength.h"

namespace {
// A type-25 box of the new-project dimensions in a grade of fy 355 (335 above 40 mm); spans loaded with the
// factored line loads given.
void Set_up(std::initializer_list<float> span_loads)
{
    section_type = 25;
    hsq2_h = 285, hsq2_b1 = 300, hsq2_b2 = 430, hsq2_c = 5, hsq2_tw = 6, hsq2_tf1 = 25, hsq2_tf2 = 15;
    steel_density = 7850;
    steel_grade_last = 1;  // row 1 is the user-defined grade
    steel_fy_table[0][1] = 355;
    steel_fy_table[0][2] = 335;
    steel_grade_index = 0;
    steel_fy = 235;  // what the previous section left
    gamma_m0 = 1.0f;
    gamma_m1 = 1.0f;
    eta = 1.2f;
    span_count = 0;
    for (float q : span_loads) {
        ++span_count;
        span_loaded[span_count] = true;
        load_uniform_factored_sum[span_count] = q;
    }
}

void Compute_section()
{
    Plate_properties_HSQ_nonsymmetric();
    ASSERT_TRUE(Set_steel_strength(steel_grade_index));
    Effective_moduli_HSQ_nonsymmetric();
    HSQ_resistance();
}
}

TEST(FlangeOverloadCheck, LoadBelowTheFlangeResistanceGivesTheReducedResistance)
{
    Set_up({388, 388, 388});
    EXPECT_FALSE(Check_flange_overload());
    EXPECT_TRUE(Recorded_message_log().shown.empty());
    EXPECT_FALSE(hsq_flange_overloaded);
    EXPECT_FLOAT_EQ(steel_fy, 355.0f);  // fy of this section's thickness, not the previous 235
    EXPECT_FLOAT_EQ(hsq_line_load, 388.0f);
    Compute_section();
    // (sqrt(1 - 23280 / 23296.875) + 1.1) / 2
    const double factor = (std::sqrt(1 - 23280 / 23296.875) + 1.1) / 2;
    EXPECT_NEAR(hsq_flange_load_factor, factor, 1e-4);
    const float reduced = sec_my_rd_topc;
    hsq_flange_load_option = 1;
    Compute_section();
    EXPECT_NEAR(reduced, sec_my_rd_topc * factor, sec_my_rd_topc * 1e-4);
}

TEST(FlangeOverloadCheck, OverloadShowsOneMessageAndKeepsTheOption)
{
    Set_up({390, 390, 390});
    EXPECT_TRUE(Check_flange_overload());
    ASSERT_EQ(Recorded_message_log().shown.size(), 1u);
    EXPECT_EQ(Recorded_message_log().shown[0].text, " Flange overloaded! Program removes flangeloading ");
    EXPECT_EQ(Recorded_message_log().shown[0].icon, Msg_icon::warning);
    EXPECT_TRUE(hsq_flange_overloaded);  // every span not verifiable in this pass
    EXPECT_EQ(hsq_flange_load_option, 0);
    // The next pass with the same input checks and warns again.
    EXPECT_TRUE(Check_flange_overload());
    EXPECT_EQ(Recorded_message_log().shown.size(), 2u);
}

TEST(FlangeOverloadCheck, LargestSpanGovernsNotTheLast)
{
    Set_up({390, 100});
    EXPECT_TRUE(Check_flange_overload());
    EXPECT_FLOAT_EQ(hsq_line_load, 390.0f);
    Set_up({-390, 100});
    EXPECT_TRUE(Check_flange_overload());
    EXPECT_FLOAT_EQ(hsq_line_load, -390.0f);
}

TEST(FlangeOverloadCheck, SpanWithoutDialogLoadIsSkipped)
{
    Set_up({0, 388});
    span_loaded[1] = false;
    self_weight_on = true;
    EXPECT_FALSE(Check_flange_overload());
    EXPECT_EQ(hsq_flange_load_option, 0);
    EXPECT_FLOAT_EQ(hsq_line_load, 388.0f);

    // The skipped span does not switch the check off for the spans after it.
    Set_up({0, 390});
    span_loaded[1] = false;
    self_weight_on = true;
    EXPECT_TRUE(Check_flange_overload());
    EXPECT_EQ(Recorded_message_log().shown.size(), 1u);
    EXPECT_EQ(hsq_flange_load_option, 0);
}

TEST(FlangeOverloadCheck, LanguageOfTheMessage)
{
    Set_up({390});
    language_code = "Nor";
    EXPECT_TRUE(Check_flange_overload());
    ASSERT_EQ(Recorded_message_log().shown.size(), 1u);
    EXPECT_EQ(Recorded_message_log().shown[0].text, " Flens er overbelastet! Program fjerner flens last ");
    language_code = "Xyz";
    EXPECT_TRUE(Check_flange_overload());
    EXPECT_EQ(Recorded_message_log().shown.size(), 1u);
    EXPECT_TRUE(hsq_flange_overloaded);
}

TEST(FlangeOverloadCheck, NothingWhenFlangeLoadingIsOffOrTheSectionIsNoHatBox)
{
    Set_up({390});
    hsq_flange_load_option = 1;
    EXPECT_FALSE(Check_flange_overload());
    EXPECT_FLOAT_EQ(hsq_line_load, 390.0f);
    EXPECT_TRUE(Recorded_message_log().shown.empty());
    Set_up({390});
    section_type = 27;
    hsq_line_load = 5;
    EXPECT_FALSE(Check_flange_overload());
    EXPECT_FLOAT_EQ(hsq_line_load, 5.0f);
}

TEST(FlangeOverloadCheck, EqualFlangeBoxTakesTheShareOfOneProjection)
{
    // Type 24, tf2 15, share 50 %: H = 0.5 x 60 q; 700 kN/m gives 21000 (passes), 800 gives 24000 (overload).
    Set_up({700});
    section_type = 24;
    hsq_h = 300, hsq_b1 = 300, hsq_b2 = 540, hsq_c = 5, hsq_tw = 6, hsq_tf1 = 25, hsq_tf2 = 15;
    hsq_load_share_pct = 50;
    EXPECT_FALSE(Check_flange_overload());
    load_uniform_factored_sum[1] = 800;
    EXPECT_TRUE(Check_flange_overload());
}

TEST(FlangeOverloadCheck, NoFlangeOrNoYieldStrengthGivesNoMessage)
{
    // Plates the section computation refuses, or a missing material table: not verifiable there, no warning.
    Set_up({390});
    hsq2_tf2 = 0;
    EXPECT_FALSE(Check_flange_overload());
    Set_up({390});
    steel_fy_table[0][1] = 0;
    EXPECT_FALSE(Check_flange_overload());
    EXPECT_TRUE(Recorded_message_log().shown.empty());
}
