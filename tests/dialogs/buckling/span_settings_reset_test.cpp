// The per-span buckling and stiffener settings after a new span count and after a new span length, on the
// recorded main window: what is reset, what is kept, the labels of the valid moment diagrams and the
// buckling sketch drawn again. Also the sketch of the example project the program starts with.
#include <gtest/gtest.h>

#include "app/start_up.h"
#include "dialogs/buckling/sketch_items.h"
#include "dialogs/buckling/span_settings_reset.h"
#include "input/beam_changes.h"
#include "model/model.h"
#include "platform/recorded_picture.h"
#include "platform/windows.h"
#include "support/temp_config_folder.h"

namespace {
using Item = Recorded_picture::Item;

Recorded_form& main_window()
{
    return Recorded_window(main_window_name);
}

Recorded_picture& sketch()
{
    return Buckling_sketch_picture();
}

std::vector<Item> items_of(const std::string& kind)
{
    return Sketch_items_of(kind);
}

// Every buckling and stiffener setting of a span away from its new-span value.
void settings_away_from_new(int s)
{
    end_stiffener_type[s] = 1;
    web_stiffener_flag[s] = 1;
    web_stiffener_spacing[s] = 1500;
    ltb_k_option_top[s] = 3;  // k = 0.7
    ltb_k_option_bot[s] = 3;
    ltb_k_top[s] = 0.7f;
    ltb_k_bot[s] = 0.7f;
    ltb_restraints_top[s] = 2;
    ltb_restraints_bot[s] = 3;
    c_manual_on[s] = true;
    c_typed_top[s] = true;
    c_typed_bot[s] = true;
    top_flange_restrained[s] = -1;
    bot_flange_restrained[s] = -1;
    c1_manual_top[s] = 1.13f;
    c2_manual_bot[s] = 0.45f;
}

void expect_new_span_settings(int s, float spacing)
{
    EXPECT_EQ(end_stiffener_type[s], 0) << s;
    EXPECT_EQ(web_stiffener_flag[s], 0) << s;
    EXPECT_EQ(web_stiffener_spacing[s], spacing) << s;
    EXPECT_EQ(ltb_k_option_top[s], 2) << s;
    EXPECT_EQ(ltb_k_option_bot[s], 2) << s;
    EXPECT_EQ(ltb_k_top[s], 1.0f) << s;
    EXPECT_EQ(ltb_k_bot[s], 1.0f) << s;
    EXPECT_EQ(ltb_restraints_top[s], 0) << s;
    EXPECT_EQ(ltb_restraints_bot[s], 0) << s;
    EXPECT_FALSE(c_manual_on[s]) << s;
    EXPECT_FALSE(c_typed_top[s]) << s;
    EXPECT_FALSE(c_typed_bot[s]) << s;
    EXPECT_EQ(top_flange_restrained[s], 0) << s;
    EXPECT_EQ(bot_flange_restrained[s], 0) << s;
}

void expect_settings_kept(int s)
{
    EXPECT_EQ(end_stiffener_type[s], 1) << s;
    EXPECT_EQ(web_stiffener_flag[s], 1) << s;
    EXPECT_EQ(web_stiffener_spacing[s], 1500.0f) << s;
    EXPECT_EQ(ltb_k_option_top[s], 3) << s;
    EXPECT_EQ(ltb_k_top[s], 0.7f) << s;
    EXPECT_EQ(ltb_k_bot[s], 0.7f) << s;
    EXPECT_EQ(ltb_restraints_top[s], 2) << s;
    EXPECT_EQ(ltb_restraints_bot[s], 3) << s;
    EXPECT_TRUE(c_manual_on[s]) << s;
    EXPECT_TRUE(c_typed_top[s]) << s;
    EXPECT_EQ(top_flange_restrained[s], -1) << s;
}

void set_diagram_labels(int k, bool visible)
{
    main_window().set_visible(Control_name("Lbl_span_no", k), visible);
    main_window().set_visible(Control_name("Lbl_ok", k), visible);
}

void expect_diagram_labels(int k, bool visible)
{
    EXPECT_EQ(main_window().visible(Control_name("Lbl_span_no", k)), visible) << k;
    EXPECT_EQ(main_window().visible(Control_name("Lbl_ok", k)), visible) << k;
}

// The band's bottom edge: the y of the first grey box.
double band_bottom()
{
    const std::vector<Item> boxes = items_of("box");
    return boxes.empty() ? -1 : boxes.front().coords[1];
}

class SpanSettings : public testing::Test {
protected:
    Temp_config_folder config;
};
}

TEST_F(SpanSettings, NewSpanCountResetsEverySpanAndKeepsTheLoadLevelAndTypedFactors)
{
    // The example project: two spans of 5 m.
    Main_form_load();
    sketch().set_pixel_size(400, 200);
    settings_away_from_new(1);
    settings_away_from_new(2);
    load_level_option = 4;
    load_level_z = 50;
    ltb_max_abs_moment = true;
    main_window().set_visible("cmd_detres", false);
    set_diagram_labels(0, false);
    for (int k = 1; k <= 4; ++k)
        set_diagram_labels(k, k >= 3);
    const int passes = recalculation_pass_count;

    // What the span-count option runs before the reset: the third span gets 3 m.
    span_count = 3;
    Change_span_count();
    Reset_span_buckling_settings();

    // Spacings of the span lengths 5, 5 and 3 m.
    expect_new_span_settings(1, 5000);
    expect_new_span_settings(2, 5000);
    expect_new_span_settings(3, 3000);
    for (int s = 1; s <= 2; ++s) {
        EXPECT_EQ(c1_manual_top[s], 1.13f) << s;
        EXPECT_EQ(c2_manual_bot[s], 0.45f) << s;
    }
    EXPECT_EQ(load_level_option, 4);
    EXPECT_EQ(load_level_z, 50.0f);
    EXPECT_TRUE(ltb_max_abs_moment);

    EXPECT_TRUE(main_window().visible("cmd_detres"));
    expect_diagram_labels(0, false);  // the first span's are left as they were
    expect_diagram_labels(1, true);
    expect_diagram_labels(2, true);
    expect_diagram_labels(3, false);
    expect_diagram_labels(4, false);

    // The section computed for the new span too: HEA 200, 7850 kg/m3 x 5380 mm2 = 42.233 kg/m.
    EXPECT_NEAR(self_weight_span[3], 0.42233f, 1e-5f);
    EXPECT_EQ(recalculation_pass_count, passes) << "the caller recalculates";

    // The band six units higher than after every other redraw, over three spans.
    EXPECT_EQ(buck_sketch_x0, 1.5f);
    EXPECT_EQ(buck_sketch_y0, 36.0f);
    EXPECT_EQ(items_of("box").size(), 3u);
    EXPECT_DOUBLE_EQ(band_bottom(), 36.0);
    EXPECT_EQ(items_of("polygon").size(), 4u);
    EXPECT_TRUE(items_of("circle").empty());
}

TEST_F(SpanSettings, OneSpanAfterFiveResetsOnlyTheFirst)
{
    span_count = 5;
    n_nodes = 6;
    for (int s = 1; s <= 5; ++s) {
        span_length[s] = 4.0f;
        settings_away_from_new(s);
    }
    for (int k = 0; k <= 4; ++k)
        set_diagram_labels(k, true);

    span_count = 1;
    n_nodes = 2;
    Reset_span_buckling_settings();

    expect_new_span_settings(1, 4000);
    for (int s = 2; s <= 5; ++s)
        expect_settings_kept(s);
    expect_diagram_labels(0, true);
    for (int k = 1; k <= 4; ++k)
        expect_diagram_labels(k, false);
    EXPECT_EQ(items_of("box").size(), 1u);
}

TEST_F(SpanSettings, NewSpanLengthSwitchesThatSpansWebStiffenersOffAndKeepsTheRest)
{
    span_count = 2;
    n_nodes = 3;
    span_length[1] = 5.0f;
    span_length[2] = 6.0f;  // just typed
    settings_away_from_new(1);
    settings_away_from_new(2);
    buck_sketch_y0 = 36.0f;  // after a span-count change
    sketch().set_pixel_size(400, 200);

    Span_length_changed_stiffener(1);

    EXPECT_EQ(web_stiffener_flag[2], 0);
    EXPECT_EQ(web_stiffener_spacing[2], 6000.0f);
    EXPECT_EQ(end_stiffener_type[2], 1);
    EXPECT_EQ(ltb_restraints_top[2], 2);
    EXPECT_EQ(ltb_restraints_bot[2], 3);
    EXPECT_EQ(ltb_k_top[2], 0.7f);
    EXPECT_EQ(ltb_k_option_bot[2], 3);
    EXPECT_TRUE(c_manual_on[2]);
    expect_settings_kept(1);

    EXPECT_EQ(buck_sketch_y0, 30.0f);
    EXPECT_DOUBLE_EQ(band_bottom(), 30.0);
    // Span 1's stiffeners at 1500 mm on 5 m: 4 panels, 3 lines; span 2's are gone.
    int stiffener_lines = 0;
    for (const Item& line : items_of("line"))
        if (line.color == 0x00FF00FF)
            ++stiffener_lines;
    EXPECT_EQ(stiffener_lines, 3);
}

TEST_F(SpanSettings, NoSpanLengthBoxBeyondTheFifth)
{
    EXPECT_DEATH(Span_length_changed_stiffener(5), "a span-length box that does not exist");
}

// The started program shows the example beam: two 5 m spans on simple supports, the check off.
TEST_F(SpanSettings, StartUpDrawsTheSketchOfTheExampleProject)
{
    Main_form_load();

    EXPECT_EQ(buck_sketch_x0, 1.5f);
    EXPECT_EQ(buck_sketch_y0, 30.0f);
    EXPECT_NEAR(buck_sketch_span_width[1], 48.65, 1e-4);
    EXPECT_NEAR(buck_sketch_span_width[2], 48.65, 1e-4);
    EXPECT_EQ(items_of("box").size(), 2u);
    EXPECT_EQ(items_of("polygon").size(), 3u);
    EXPECT_TRUE(items_of("text").empty()) << "no k label, no stiffener label";
    EXPECT_TRUE(items_of("circle").empty());
    EXPECT_FALSE(main_window().enabled("cmd_lat_buck"));
    // The first sketch's outline is in the picture's own fore colour, the system's window text.
    EXPECT_EQ(items_of("box").front().color, color_system_window_text);
    EXPECT_EQ(sketch().scale_mode(), Scale_mode::user);
}
