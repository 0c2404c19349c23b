// The load dialogs' own events on the recorded forms: the layout when a dialog is loaded, relative to the
// main window's outer size, and what each activation writes and draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "input/load_dialog_controls.h"
#include "input/load_dialog_form.h"
#include "input/load_grids.h"
#include "model/model.h"
#include "platform/windows.h"

namespace {
// A main window of 1000 x 800 twips, so that a load dialog is 510 x 720 twips.
// Its left edge 300 twips from the screen's.
Recorded_form& dialog_of_main_1000_by_800(Load_case load_case)
{
    Form& main = Main_form();
    main.set_width(main_window_name, 1000);
    main.set_height(main_window_name, 800);
    main.set_left(main_window_name, 300);
    main.set_top(main_window_name, 2000);
    return Recorded_window(Load_dialog_of(load_case).window_name);
}

struct Place {
    const char* control;
    double left, top, width, height;
};

// Figures of a 510 x 720 dialog (W x H), by hand from the fractions of the layout.
// Frames: width, height, left, top as fractions of W and H.
// Sketches, of their frame FW x FH: Picmom 0.85 FW x 0.2 FH at 0.06 FW, 0.06 FH in Fra_mom (204 x 266.4);
// Pictrapes 0.92 FW x 0.2 FH at 0.03 FW, 0.05 FH in Fra_trap (255 x 396); Picpunkt 0.85 FW x 0.2 FH at
// 0.06 FW, 0.05 FH in Fra_punkt (204 x 396).
const Place places[] = {
    {"Fra_jevn", 10.2, 122.4, 204, 158.4},
    {"Fra_mom", 280.5, 15.84, 204, 266.4},
    {"Fra_trap", 10.2, 288, 255, 396},
    {"Fra_punkt", 280.5, 288, 204, 396},
    {"Picmom", 12.24, 15.984, 173.4, 53.28},
    {"Pictrapes", 7.65, 19.8, 234.6, 79.2},
    {"Picpunkt", 12.24, 19.8, 173.4, 79.2},
};

// Single precision, as the layout applies every value.
constexpr double tolerance = 1e-3;
}

TEST(LoadDialogLayout, FramesSketchesAndWindowOfA510By720Dialog)
{
    for (const Load_case load_case : {Load_case::g, Load_case::q1, Load_case::q2}) {
        Recorded_form& form = dialog_of_main_1000_by_800(load_case);
        const std::string& self = Load_dialog_of(load_case).window_name;
        EXPECT_NEAR(form.width(self), 510, tolerance);
        EXPECT_NEAR(form.height(self), 720, tolerance);
        // Centred on the main window across: 300 + 1000 / 2 - 510 / 2. Down: 0.08 x 800 from the screen's
        // top, wherever the main window's top is.
        EXPECT_NEAR(form.left(self), 545, tolerance);
        EXPECT_NEAR(form.top(self), 64, tolerance);
        for (const Place& place : places) {
            EXPECT_NEAR(form.left(place.control), place.left, tolerance) << self << " " << place.control;
            EXPECT_NEAR(form.top(place.control), place.top, tolerance) << self << " " << place.control;
            EXPECT_NEAR(form.width(place.control), place.width, tolerance) << self << " " << place.control;
            EXPECT_NEAR(form.height(place.control), place.height, tolerance) << self << " " << place.control;
        }
        Unload_all_windows();
    }
}

TEST(LoadDialogLayout, ButtonsSideBySideWithTheGapOfTheirDialog)
{
    const struct {
        Load_case load_case;
        double clear_left;  // OK left + OK width + gap: 51 + 855 + 200 (Q1: 100)
    } cases[] = {{Load_case::g, 1106}, {Load_case::q1, 1006}, {Load_case::q2, 1106}};
    for (const auto& c : cases) {
        Recorded_form& form = dialog_of_main_1000_by_800(c.load_case);
        const Load_dialog& dialog = Load_dialog_of(c.load_case);
        // OK at 0.1 W, 0.05 H, keeping its 855 x 495.
        EXPECT_NEAR(form.left(dialog.ok_button), 51, tolerance);
        EXPECT_NEAR(form.top(dialog.ok_button), 36, tolerance);
        EXPECT_EQ(form.width(dialog.ok_button), 855);
        EXPECT_EQ(form.height(dialog.ok_button), 495);
        EXPECT_NEAR(form.left(dialog.clear_button), c.clear_left, tolerance) << dialog.window_name;
        EXPECT_NEAR(form.top(dialog.clear_button), 36, tolerance);
        EXPECT_EQ(form.width(dialog.clear_button), 855);
        EXPECT_EQ(form.height(dialog.clear_button), 495);
        Unload_all_windows();
    }
}

// Row i of the uniform grid 4 twips below its headings and 300 apart, 322 high; of the other grids right
// below the headings and 355 apart, 375 high. Headings 360 high at a fraction of their frame's height.
TEST(LoadDialogLayout, GridRowsBelowTheirHeadings)
{
    const struct {
        Load_kind kind;
        double heading_top;  // fraction x frame height
        double first_row;    // heading top + 360 + offset
        double pitch;
        double field_height;
    } grids[] = {
        {Load_kind::uniform, 15.84, 15.84 + 360 + 4, 300, 322},  // 0.1 x 158.4
        {Load_kind::trapezoid, 106.92, 106.92 + 360, 355, 375},  // 0.27 x 396
        {Load_kind::moment, 74.592, 74.592 + 360, 355, 375},     // 0.28 x 266.4
        {Load_kind::point, 106.92, 106.92 + 360, 355, 375},      // 0.27 x 396
    };
    for (const Load_case load_case : {Load_case::g, Load_case::q1, Load_case::q2}) {
        Recorded_form& form = dialog_of_main_1000_by_800(load_case);
        for (const auto& expected : grids) {
            const Load_grid& grid = Load_grid_of(load_case, expected.kind);
            const std::vector<std::string> headings = Load_grid_headings(expected.kind);
            ASSERT_EQ(headings.size(), grid.value_columns.size() + 1);
            for (int col = 0; col < static_cast<int>(headings.size()); ++col) {
                const std::string& heading = headings[static_cast<size_t>(col)];
                EXPECT_NEAR(form.top(heading), expected.heading_top, tolerance) << heading;
                EXPECT_EQ(form.height(heading), 360) << heading;
                for (int row = 0; row < grid.rows; ++row) {
                    const std::string field = col == 0 ? grid.span_field(row) : grid.value_field(col - 1, row);
                    EXPECT_NEAR(form.top(field), expected.first_row + row * expected.pitch, tolerance) << field;
                    EXPECT_EQ(form.height(field), expected.field_height) << field;
                }
            }
        }
        Unload_all_windows();
    }
}

// The focus order runs row by row through the uniform, trapezoidal, moment and point grids, then to
// "Remove all loads" and OK; the sketches take no part in it.
TEST(LoadDialogLayout, FocusOrderRowByRowThenRemoveAllLoadsThenOk)
{
    const struct {
        const char* field;
        int tab_index;
    } rows[] = {
        {"TxtfeltN_2_j_0", 10}, {"TxtQN_2_j_0", 11},  {"TxtQN_2_j_4", 19},   {"TxtfeltN_2_t_0", 20},
        {"TxtQ1N_2_t_0", 21},   {"TxtbN_2_t_0", 24},  {"TxtfeltN_2_t_1", 25}, {"TxtbN_2_t_9", 69},
        {"TxtfeltN_2_m_0", 70}, {"TxtdN_2_5", 87},    {"TxtfeltN_2_p_0", 90}, {"TxtpN_2_0", 91},
        {"TxtcN_2_9", 119},     {"cmd_n_last_clear", 120}, {"Cmdok_n", 121},
    };
    Recorded_form& form = dialog_of_main_1000_by_800(Load_case::q2);
    for (const auto& row : rows)
        EXPECT_EQ(form.tab_index(row.field), row.tab_index) << row.field;
    for (const char* picture : {"Picmom", "Pictrapes", "Picpunkt"})
        EXPECT_FALSE(form.tab_stop(picture)) << picture;

    // Every field and both buttons have an index of their own; 88 and 89 are not used.
    std::vector<int> used;
    for (const Load_kind kind : {Load_kind::uniform, Load_kind::trapezoid, Load_kind::moment, Load_kind::point}) {
        const Load_grid& grid = Load_grid_of(Load_case::q2, kind);
        for (int row = 0; row < grid.rows; ++row) {
            used.push_back(form.tab_index(grid.span_field(row)));
            for (int col = 0; col < static_cast<int>(grid.value_columns.size()); ++col)
                used.push_back(form.tab_index(grid.value_field(col, row)));
        }
    }
    std::sort(used.begin(), used.end());
    EXPECT_EQ(std::adjacent_find(used.begin(), used.end()), used.end());
    EXPECT_EQ(used.size(), 108u);
    EXPECT_EQ(std::count(used.begin(), used.end(), 88) + std::count(used.begin(), used.end(), 89), 0);
}

TEST(LoadDialogLayout, SketchesRunFrom0To100UpwardAndRightward)
{
    Recorded_form& form = dialog_of_main_1000_by_800(Load_case::g);
    for (const char* name : {"Picmom", "Pictrapes", "Picpunkt"}) {
        const Picture& picture = form.recorded_picture(name);
        EXPECT_EQ(picture.scale_mode(), Scale_mode::user) << name;
        EXPECT_EQ(picture.scale_left(), 0) << name;
        EXPECT_EQ(picture.scale_top(), 100) << name;
        EXPECT_EQ(picture.scale_width(), 100) << name;
        EXPECT_EQ(picture.scale_height(), -100) << name;
    }
}

TEST(LoadDialogActivation, WritesTheCaptionsOfTheLanguageOfTheMoment)
{
    Recorded_form& form = dialog_of_main_1000_by_800(Load_case::g);
    language_code = "Nor";
    Load_dialog_form_activate(Load_case::g);
    EXPECT_EQ(form.caption(), "Permanente laster (G)");
    EXPECT_EQ(form.text("Lblf_p"), " Felt");

    language_code = "Eng";
    Load_dialog_form_activate(Load_case::g);
    EXPECT_EQ(form.caption(), "Permanent loads (G)");
    EXPECT_EQ(form.text("Lblf_p"), " Span");
    EXPECT_EQ(form.text("cmd_e_last_clear"), "Remove all loads");
}

// Each activation draws the sketches afresh, on a cleared picture, and leaves the 0..100 scale set.
TEST(LoadDialogActivation, DrawsTheSketchesOnClearedPictures)
{
    Recorded_form& form = dialog_of_main_1000_by_800(Load_case::q1);
    for (const char* name : {"Picmom", "Pictrapes", "Picpunkt"}) {
        Recorded_picture& picture = form.recorded_picture(name);
        picture.set_pixel_scale();
        picture.line(0, 0, 10, 10, color_black);
    }
    Load_dialog_form_activate(Load_case::q1);
    for (const char* name : {"Picmom", "Pictrapes", "Picpunkt"}) {
        const Recorded_picture& picture = form.recorded_picture(name);
        // Nothing of the earlier drawing: the sketch starts with its blue beam line, and no black line
        // from the pixel (0, 0) is left.
        ASSERT_FALSE(picture.items.empty()) << name;
        EXPECT_EQ(picture.items.front().color, 0xFA0000) << name;
        for (const auto& item : picture.items)
            EXPECT_FALSE(item.kind == "line" && item.coords == (std::vector<double>{0, 0, 10, 10})) << name;
        EXPECT_EQ(picture.clear_count, 1) << name;
        EXPECT_EQ(picture.scale_mode(), Scale_mode::user) << name;
        EXPECT_EQ(picture.scale_top(), 100) << name;
        EXPECT_EQ(picture.scale_height(), -100) << name;
    }
}
