// The dimension-entry pattern headless: the section library's own test of the welded I plates, which the
// dialogs ask of a candidate value, and the leaving step on the recorded p21 for a section that came from a
// project file already not computable; the box with unequal flanges (p27): its size and activation, its
// refusals kept out of the model, and the web distance its top flange widens.
#include <gtest/gtest.h>

#include <string>

#include "analysis/recalculation.h"
#include "app/start_up.h"
#include "dialogs/sections/dimension_entry_dialog.h"
#include "model/model.h"
#include "platform/control_table.h"
#include "platform/messages.h"
#include "platform/windows.h"
#include "sections/mono_i_properties.h"
#include "sections/welded_i_section.h"
#include "support/temp_config_folder.h"

namespace {
struct Welded_i_case {
    const char* label;
    float h, b, tw, tf;
    bool computable;
};
void PrintTo(const Welded_i_case& c, std::ostream* os)
{
    *os << c.label;
}
class WeldedIPlates : public testing::TestWithParam<Welded_i_case> {};

struct Mono_i_case {
    const char* label;
    float h, b1, b2, tw, tf1, tf2;
    bool computable;
};
void PrintTo(const Mono_i_case& c, std::ostream* os)
{
    *os << c.label;
}
class MonoIPlates : public testing::TestWithParam<Mono_i_case> {};
}

TEST_P(WeldedIPlates, FormAnIWhenTheWebHasDepthAndTheFlangesCoverIt)
{
    const Welded_i_case& c = GetParam();
    EXPECT_EQ(Welded_I_plates_form_an_I(c.h, c.b, c.tw, c.tf), c.computable);
}

// d = h - 2 (tf + r), r = 0.4 tw but at least 4 (4.8 for tw 12, 4 for tw 5).
INSTANTIATE_TEST_SUITE_P(
    Cases, WeldedIPlates,
    testing::Values(Welded_i_case{"start_up_plates", 600, 300, 12, 20, true},
                    Welded_i_case{"tf_295_d_0_4", 600, 300, 12, 295, true},
                    Welded_i_case{"tf_296_d_minus_1_6", 600, 300, 12, 296, false},
                    Welded_i_case{"tf_half_the_depth", 600, 300, 12, 300, false},
                    Welded_i_case{"h_50_d_0_4", 50, 300, 12, 20, true},
                    Welded_i_case{"r_at_least_4_d_0_2", 100, 100, 5, 45.9f, true},
                    Welded_i_case{"r_at_least_4_d_minus_0_2", 100, 100, 5, 46.1f, false},
                    Welded_i_case{"b_as_wide_as_the_web", 600, 12, 12, 20, true},
                    Welded_i_case{"b_narrower_than_the_web", 600, 10, 12, 20, false},
                    Welded_i_case{"tw_zero", 600, 300, 0, 20, false},
                    Welded_i_case{"b_zero", 600, 0, 12, 20, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_P(MonoIPlates, FormAnIWhenTheWebHasDepthAndTheFlangesCoverIt)
{
    const Mono_i_case& c = GetParam();
    EXPECT_EQ(Mono_I_plates_form_an_I(c.h, c.b1, c.b2, c.tw, c.tf1, c.tf2), c.computable);
}

// d = h - tf1 - tf2 - 2 r, r 4.8 for tw 12.
INSTANTIATE_TEST_SUITE_P(
    Cases, MonoIPlates,
    testing::Values(Mono_i_case{"start_up_plates", 600, 200, 400, 12, 20, 20, true},
                    Mono_i_case{"tf1_570_d_0_4", 600, 200, 400, 12, 570, 20, true},
                    Mono_i_case{"tf1_580_d_minus_9_6", 600, 200, 400, 12, 580, 20, false},
                    Mono_i_case{"flanges_as_deep_as_the_i", 600, 200, 400, 12, 300, 300, false},
                    Mono_i_case{"b1_narrower_than_the_web", 600, 10, 400, 12, 20, 20, false},
                    Mono_i_case{"b2_narrower_than_the_web", 600, 200, 10, 12, 20, 20, false},
                    Mono_i_case{"tf2_zero", 600, 200, 400, 12, 20, 0, false}),
    [](const auto& info) { return std::string(info.param.label); });

namespace {
class DimensionEntryHeadless : public testing::Test {
protected:
    void SetUp() override
    {
        model_reset();
        Main_form_load();
        ASSERT_FALSE(busy);
        Recorded_message_log().shown.clear();
    }
    // The user types `text` into `field` of p21 and leaves it.
    static bool leave_with(const char* field, const char* text)
    {
        const Dimension_entry_dialog* p21 = Find_dimension_entry_dialog("p21");
        Window("p21").set_text(field, text);
        return Dimension_field_LostFocus(*p21, *Find_dimension_field(*p21, field));
    }
    Temp_config_folder config;
};
}

// A project file may hold plates that form no I (tf 400 in a 600 deep I): each field can still be mended on
// its own, since a value is refused for its geometry only when it would spoil a computable section.
TEST_F(DimensionEntryHeadless, SectionNotComputableFromAFileIsMendedFieldByField)
{
    section_type = section_welded_i;
    welded_i_tf = 400;
    Recalculate_all();
    ASSERT_FALSE(sec_valid);
    const int passes = recalculation_pass_count;

    EXPECT_TRUE(leave_with("istb1", "250"));  // still tf 400: not computable, but b is no worse
    EXPECT_FLOAT_EQ(welded_i_b, 250);
    EXPECT_FALSE(sec_valid);
    EXPECT_TRUE(leave_with("isttf", "20"));
    EXPECT_FLOAT_EQ(welded_i_tf, 20);
    EXPECT_TRUE(sec_valid);
    EXPECT_EQ(recalculation_pass_count, passes + 2);
    EXPECT_TRUE(Recorded_message_log().shown.empty());

    // Now computable, the section is kept so.
    EXPECT_FALSE(leave_with("isttf", "400"));
    EXPECT_FLOAT_EQ(welded_i_tf, 20);
    ASSERT_EQ(Recorded_message_log().shown.size(), 1u);
    EXPECT_EQ(Recorded_message_log().shown[0].text, " No valid section with these dimensions ");
    EXPECT_EQ(recalculation_pass_count, passes + 2);
}

// The refused range keeps the model (D11): no pass started afterwards computes with the refused number.
TEST_F(DimensionEntryHeadless, RefusedDepthIsNotComputedByALaterPass)
{
    section_type = section_welded_i;
    Recalculate_all();
    EXPECT_FALSE(leave_with("isth", "49.9"));
    EXPECT_EQ(Window("p21").text("isth"), "50");
    Recalculate_all();
    EXPECT_FLOAT_EQ(sec_h, 600);
}

// The general section resets nothing: a refused property leaves the one it had, which the next pass
// computes with (Az 3000 mm2 at the start: Vc,Rd = 3000 x 355 / (sqrt 3 x 1.0) / 1000 = 614.9 kN).
TEST_F(DimensionEntryHeadless, GeneralSectionRefusedShearAreaIsNotComputedByALaterPass)
{
    section_type = section_general;
    Recalculate_all();
    const Dimension_entry_dialog* p41 = Find_dimension_entry_dialog("p41");
    Window("p41").set_text("istaz", "49");
    EXPECT_FALSE(Dimension_field_LostFocus(*p41, *Find_dimension_field(*p41, "istaz")));
    EXPECT_FLOAT_EQ(general_az, 3000);
    Recalculate_all();
    EXPECT_NEAR(sec_v_rd, 614.9, 0.05);
}

namespace {
class Box2Headless : public DimensionEntryHeadless {
protected:
    void SetUp() override
    {
        DimensionEntryHeadless::SetUp();
        section_type = section_box_unequal;
        Recalculate_all();
        ASSERT_TRUE(sec_valid);
        Recorded_message_log().shown.clear();
    }
    static bool leave_p27_with(const char* field, const char* text)
    {
        const Dimension_entry_dialog* p27 = Find_dimension_entry_dialog("p27");
        Window("p27").set_text(field, text);
        return Dimension_field_LostFocus(*p27, *Find_dimension_field(*p27, field));
    }
};
}

// Loaded, the dialog takes 1.04 (4890 + 3405) = 8626.8 by 1.1 (2190 + 2295 + 3420) = 8695.5 twips; shown, it
// makes the closed box current with one pass, and every control lies within its container.
TEST_F(Box2Headless, ActivationMakesTheClosedBoxCurrentWithOnePass)
{
    section_type = section_hea;
    section_closed = false;
    Main_form().set_enabled("Fra_lat_tor", true);
    const int passes = recalculation_pass_count;
    Recorded_form& p27 = Recorded_window("p27");
    EXPECT_DOUBLE_EQ(p27.width("p27"), 8626.8);
    EXPECT_DOUBLE_EQ(p27.height("p27"), 8695.5);
    EXPECT_EQ(p27.caption(), "BOX - Non symmetric flanges");

    Dimension_entry_Form_Activate(*Find_dimension_entry_dialog("p27"));
    EXPECT_EQ(recalculation_pass_count, passes + 1);
    EXPECT_EQ(section_type, section_box_unequal);
    EXPECT_TRUE(section_closed);
    EXPECT_FALSE(Main_form().enabled("Fra_lat_tor"));
    EXPECT_FALSE(Main_form().enabled("Check_vipping"));
    EXPECT_EQ(Main_form().icon("cmd_pic1a"), "pic_box2");
    EXPECT_EQ(p27.icon("pic1"), "pic27");
    // The layout's quirk kept: pic2's top from the frame's width, its left from the frame's height.
    EXPECT_DOUBLE_EQ(p27.top("pic2"), 0.05 * 4890);
    EXPECT_DOUBLE_EQ(p27.left("pic2"), 0.01 * 3420);
    EXPECT_DOUBLE_EQ(p27.top("fr4"), 1.04 * 3420 + 2190);
    for (const Control_entry& control : *Control_table_of("p27")) {
        if (control.container.empty())
            continue;
        EXPECT_LE(p27.left(control.name) + p27.width(control.name), p27.width(control.container)) << control.name;
        EXPECT_LE(p27.top(control.name) + p27.height(control.name), p27.height(control.container)) << control.name;
    }
}

// A refused h, b1, b2 or c stays out of the model (the dialog shows what was typed): the next pass, started
// from elsewhere, computes the plates as they were.
TEST_F(Box2Headless, RefusedPlatesAreNotComputedByALaterPass)
{
    EXPECT_FALSE(leave_p27_with("isth", "49"));
    EXPECT_FALSE(leave_p27_with("istb1", "40"));
    EXPECT_FALSE(leave_p27_with("istb2", "34"));
    EXPECT_FALSE(leave_p27_with("istc", "-1"));
    EXPECT_EQ(Window("p27").text("istc"), "-1");
    Recalculate_all();
    EXPECT_FLOAT_EQ(sec_h, 600);
    EXPECT_FLOAT_EQ(sec_b1, 600);
    EXPECT_FLOAT_EQ(sec_b2, 600);
    EXPECT_FLOAT_EQ(sec_c, 25);
    EXPECT_EQ(Recorded_message_log().shown.size(), 4u);
}

// The bottom flange must reach the webs' outer faces (b2 >= b1 - 2 c), so c widened for a top flange wider
// than the bottom one leaves the bottom flange flush, b2 = b1 - 2 c, and b2 - 2 tw between the webs: from a
// box, a widened c always leaves one. With c 0 and tw 10, b1 25 over b2 30 is a box (5 between the webs); b2
// 15 under it is refused as a whole (15 < 25) and keeps 30; b1 100 then takes c to 35 (100 - 90 = 10 between
// the webs, b2 30 flush).
TEST_F(Box2Headless, BottomFlangeInsideTheWebsIsRefusedAndAWidenedCLeavesItFlush)
{
    box2_c = 0;
    box2_b1 = 25;
    box2_b2 = 30;
    Recalculate_all();
    ASSERT_TRUE(sec_valid);
    Recorded_message_log().shown.clear();
    EXPECT_FALSE(leave_p27_with("istb2", "15"));
    EXPECT_FLOAT_EQ(box2_b2, 30);
    EXPECT_FLOAT_EQ(box2_b1, 25);
    ASSERT_EQ(Recorded_message_log().shown.size(), 1u);
    EXPECT_EQ(Recorded_message_log().shown[0].text, no_valid_section_message);

    Recorded_message_log().shown.clear();
    EXPECT_TRUE(leave_p27_with("istb1", "100"));
    EXPECT_FLOAT_EQ(box2_b1, 100);
    EXPECT_FLOAT_EQ(box2_c, 35);
    ASSERT_EQ(Recorded_message_log().shown.size(), 1u);
    EXPECT_EQ(Recorded_message_log().shown[0].text, " c adjusted ");
    EXPECT_EQ(Window("p27").text("istc"), "35");
    EXPECT_TRUE(sec_valid);
}
