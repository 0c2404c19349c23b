// The load-level input of the buckling dialog: made available for a loaded span with a free flange or a
// cantilever whatever holds its flanges, left as it was otherwise, and fixed at the centroid for the general
// section.
#include <gtest/gtest.h>

#include <string>

#include "checks/load_level_input.h"
#include "model/model.h"
#include "platform/windows.h"

namespace {

constexpr const char* dialog_name = "frm_Zolm_EC3_vipping";
constexpr const char* level_buttons[] = {"load1_level", "loadl2", "loadl3", "loadl4"};

Recorded_form& Dialog()
{
    return Recorded_window(dialog_name);
}

Recorded_form& Main()
{
    return Recorded_window(main_window_name);
}

// Both windows as the buckling input leaves them while the load level cannot matter: options disabled, the
// z box and every load-level picture hidden, the main window's summary showing "N/A".
void Set_input_unavailable()
{
    for (const char* button : level_buttons)
        Dialog().set_enabled(button, false);
    Dialog().set_visible("Txt_zdist", false);
    Dialog().set_visible("Lbl_zdist", false);
    for (int i = 1; i <= 4; ++i)
        Main().set_visible("Pic_loadlevel" + std::to_string(i), false);
    Main().set_enabled("Fraloadlevel", false);
    Main().set_visible("Lbl_load_level_na", true);
    Main().set_visible("Lbl_zdist", false);
    Main().set_text("Lbl_zdist_val", "");
    Main().set_enabled("cmd_lat_buck", false);
}

bool Input_unchanged()
{
    for (const char* button : level_buttons)
        if (Dialog().enabled(button) || Dialog().value(button) != 0)
            return false;
    for (int i = 1; i <= 4; ++i)
        if (Main().visible("Pic_loadlevel" + std::to_string(i)))
            return false;
    return !Dialog().visible("Txt_zdist") && !Main().enabled("Fraloadlevel") && Main().visible("Lbl_load_level_na") &&
           !Main().visible("Lbl_zdist") && Main().text("Lbl_zdist_val").empty() && !Main().enabled("cmd_lat_buck") &&
           Dialog().focused_control().empty();
}

struct Availability_case {
    const char* name;
    bool loaded;
    bool self_weight_only;
    int16_t top_restrained, top_points;
    int16_t bot_restrained, bot_points;
    bool acts;
};

class Load_level_availability : public testing::TestWithParam<Availability_case> {};

TEST_P(Load_level_availability, OnlyForALoadedSpanWithAFlangeNotContinuouslyRestrained)
{
    // Given span 2 of an IPE section loaded at its top flange, with the windows' load-level input unavailable
    const Availability_case& c = GetParam();
    section_type = 4;
    sec_h = 300;
    load_level_option = 1;
    span_loaded[2] = c.loaded;
    self_weight_on = c.self_weight_only;
    self_weight_span[2] = 0.42f;
    top_flange_restrained[2] = c.top_restrained;
    ltb_restraints_top[2] = c.top_points;
    bot_flange_restrained[2] = c.bot_restrained;
    ltb_restraints_bot[2] = c.bot_points;
    Set_input_unavailable();
    // When the dialog asks for the load-level input of span 2
    Enable_load_level_input(2);
    // Then it becomes available only where the load level can change the check
    EXPECT_EQ(!Input_unchanged(), c.acts);
    EXPECT_EQ(load_level_option, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Spans, Load_level_availability,
    testing::Values(Availability_case{"loaded_both_free", true, false, 0, 0, 0, 0, true},
                    Availability_case{"loaded_top_free", true, false, 0, 0, 0, 3, true},
                    Availability_case{"loaded_bottom_free", true, false, -1, 0, 0, 0, true},
                    Availability_case{"self_weight_only", false, true, 0, 0, 0, 0, true},
                    Availability_case{"not_loaded", false, false, 0, 0, 0, 0, false},
                    Availability_case{"both_continuous", true, false, -1, 0, -1, 0, false},
                    // The segments between restraint points are checked with the load height (C2 zg).
                    Availability_case{"both_with_points", true, false, 0, 1, 0, 6, true},
                    Availability_case{"continuous_and_points", true, false, -1, 0, 0, 2, true},
                    Availability_case{"unloaded_with_points", false, false, 0, 1, 0, 6, false}),
    [](const testing::TestParamInfo<Availability_case>& info) { return std::string(info.param.name); });

struct Cantilever_hold_case {
    const char* name;
    const char* start;
    const char* end;
    int16_t top_restrained, top_points;
    int16_t bot_restrained, bot_points;
    bool acts;
};

class Load_level_of_a_held_cantilever : public testing::TestWithParam<Cantilever_hold_case> {};

// A cantilever's flanges are checked whole, held or not, and the height of the load enters each check (its
// eigenvalue solution takes the load where it acts): the input is made available whatever holds them. Between
// two supports a flange held all along is not checked, and with both so held the level cannot matter.
TEST_P(Load_level_of_a_held_cantilever, AvailableWhateverHoldsItsFlanges)
{
    // Given one loaded span of an IPE 300 loaded at its top flange, with the windows' load-level input
    // unavailable
    const Cantilever_hold_case& c = GetParam();
    span_count = 1;
    n_nodes = 2;
    node_support_code[1] = start_support_code = c.start;
    node_support_code[2] = end_support_code = c.end;
    section_type = 4;
    sec_h = 300;
    load_level_option = 1;
    span_loaded[1] = true;
    top_flange_restrained[1] = c.top_restrained;
    ltb_restraints_top[1] = c.top_points;
    bot_flange_restrained[1] = c.bot_restrained;
    ltb_restraints_bot[1] = c.bot_points;
    Set_input_unavailable();
    // When the dialog asks for the load-level input of the span
    Enable_load_level_input(1);
    // Then a cantilever's input is available, with the top flange's level at z = 150 mm
    EXPECT_EQ(!Input_unchanged(), c.acts);
    if (c.acts) {
        EXPECT_TRUE(Dialog().enabled("load1_level"));
        EXPECT_EQ(Dialog().value("load1_level"), -1);
        EXPECT_TRUE(Main().visible("Pic_loadlevel1"));
        EXPECT_EQ(Main().text("Lbl_zdist_val"), "150");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Holds, Load_level_of_a_held_cantilever,
    testing::Values(Cantilever_hold_case{"bottom_at_two_points", "I", "F", 0, 0, 0, 2, true},
                    Cantilever_hold_case{"bottom_all_along", "I", "F", 0, 0, -1, 0, true},
                    Cantilever_hold_case{"both_all_along", "I", "F", -1, 0, -1, 0, true},
                    Cantilever_hold_case{"top_all_along_bottom_at_two_points", "I", "F", -1, 0, 0, 2, true},
                    Cantilever_hold_case{"bottom_at_two_points_mirror", "F", "I", 0, 0, 0, 2, true},
                    Cantilever_hold_case{"bottom_all_along_mirror", "F", "I", 0, 0, -1, 0, true},
                    Cantilever_hold_case{"both_all_along_mirror", "F", "I", -1, 0, -1, 0, true},
                    Cantilever_hold_case{"span_between_supports_both_all_along", "R", "R", -1, 0, -1, 0, false}),
    [](const testing::TestParamInfo<Cantilever_hold_case>& info) { return std::string(info.param.name); });

struct Level_case {
    const char* name;
    int16_t option;
    const char* shown;  // "Za=" value: h / 2 = 150, 0, -150 or the typed 85
    bool z_box;
};

class Load_level_enabled : public testing::TestWithParam<Level_case> {};

TEST_P(Load_level_enabled, SelectsTheLevelAndShowsItsPicture)
{
    // Given a loaded span of an IPE 300 with free flanges and a typed height of 85 mm
    const Level_case& c = GetParam();
    section_type = 4;
    sec_h = 300;
    span_loaded[1] = true;
    load_level_option = c.option;
    load_level_z = 85;
    Set_input_unavailable();
    // and the user in the bottom flange's restraint list, whose change makes the level matter
    Dialog().set_focus("Cbo_bot");
    // When the load-level input is made available
    Enable_load_level_input(1);
    // Then the four options are enabled, the user's level is selected while the focus stays in the list, its
    // picture is shown on the main window with the height it stands for, and the z box appears for the typed
    // level only
    for (const char* button : level_buttons)
        EXPECT_TRUE(Dialog().enabled(button)) << button;
    const char* selected = level_buttons[c.option - 1];
    EXPECT_EQ(Dialog().value(selected), -1);
    EXPECT_EQ(Dialog().focused_control(), "Cbo_bot");
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(Main().visible("Pic_loadlevel" + std::to_string(i)), i == c.option) << i;
    EXPECT_EQ(Dialog().visible("Txt_zdist"), c.z_box);
    EXPECT_EQ(Dialog().visible("Lbl_zdist"), c.z_box);
    EXPECT_TRUE(Main().enabled("Fraloadlevel"));
    EXPECT_FALSE(Main().visible("Lbl_load_level_na"));
    EXPECT_TRUE(Main().visible("Lbl_zdist"));
    EXPECT_EQ(Main().text("Lbl_zdist_val"), c.shown);
    EXPECT_TRUE(Main().enabled("cmd_lat_buck"));
    // The user's typed height stays in the model whatever level is chosen.
    EXPECT_EQ(load_level_z, 85);
    EXPECT_EQ(load_level_option, c.option);
}

INSTANTIATE_TEST_SUITE_P(Levels, Load_level_enabled,
                         testing::Values(Level_case{"top_flange", 1, "150", false},
                                         Level_case{"centroid", 2, "0", false},
                                         Level_case{"bottom_flange", 3, "-150", false},
                                         Level_case{"typed", 4, "85", true}),
                         [](const testing::TestParamInfo<Level_case>& info) { return std::string(info.param.name); });

TEST(LoadLevelInput, GeneralSectionIsLoadedAtItsCentroid)
{
    // Given the general section with the load on the top flange chosen before
    section_type = 41;
    span_loaded[1] = true;
    load_level_option = 1;
    load_level_z = 85;
    Set_input_unavailable();
    // When the load-level input is made available
    Enable_load_level_input(1);
    // Then the level becomes the centroid, the options stay disabled and only the centroid picture shows
    EXPECT_EQ(load_level_option, 2);
    for (const char* button : level_buttons) {
        EXPECT_FALSE(Dialog().enabled(button)) << button;
        EXPECT_EQ(Dialog().value(button), 0) << button;
    }
    EXPECT_FALSE(Dialog().visible("Txt_zdist"));
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(Main().visible("Pic_loadlevel" + std::to_string(i)), i == 2) << i;
    EXPECT_TRUE(Main().enabled("Fraloadlevel"));
    EXPECT_EQ(Main().text("Lbl_zdist_val"), "0");
    EXPECT_TRUE(Main().enabled("cmd_lat_buck"));
}

TEST(LoadLevelInput, UnknownLevelSelectsNoOptionAndShowsNoPicture)
{
    // A project file may hold a level outside 1 to 4: the options are enabled, none is selected.
    section_type = 4;
    span_loaded[1] = true;
    load_level_option = 7;
    load_level_z = 85;
    Set_input_unavailable();
    Enable_load_level_input(1);
    for (const char* button : level_buttons) {
        EXPECT_TRUE(Dialog().enabled(button)) << button;
        EXPECT_EQ(Dialog().value(button), 0) << button;
    }
    for (int i = 1; i <= 4; ++i)
        EXPECT_FALSE(Main().visible("Pic_loadlevel" + std::to_string(i))) << i;
    EXPECT_EQ(Main().text("Lbl_zdist_val"), "85");
}

}
