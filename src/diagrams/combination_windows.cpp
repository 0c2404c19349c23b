// The combination windows' tables, layouts and handlers.
#include "diagrams/combination_windows.h"

#include <algorithm>
#include <string>

#include "model/model.h"
#include "platform/picture_scale.h"
#include "platform/windows.h"

namespace {
constexpr const char* ok_button = "Cmdok";
constexpr const char* pattern_frame = "Fra_loadcomb2";
constexpr const char* pattern_picture = "Pic_loadcomb2";
constexpr const char* single_frame = "Fra_loadcomb1";
constexpr const char* single_picture = "Pic_loadcomb1";

// Both windows are 0.4 of the main window wide; everything else is a fraction of the window, of the
// frame, or a gap in twips.
constexpr double window_width_of_main = 0.4;
constexpr double frame_left_of_window = 0.02;
constexpr double picture_left_of_frame = 0.02;
// Room below the lowest control when the window grows to hold it.
constexpr double room_below_controls = 120;

struct Window_size {
    double width, height;
};

Window_size main_window_size()
{
    Form& main = Main_form();
    return {main.width(main_window_name), main.height(main_window_name)};
}

// The frame at its place in the window and the picture at its place in the frame.
struct Frame_and_picture {
    double frame_left, frame_top, frame_width, frame_height;
    double picture_left, picture_top, picture_width, picture_height;
};

void place(Form& form, const char* frame, const char* picture, const Frame_and_picture& p)
{
    form.set_left(frame, p.frame_left);
    form.set_top(frame, p.frame_top);
    form.set_width(frame, p.frame_width);
    form.set_height(frame, p.frame_height);
    form.set_left(picture, p.picture_left);
    form.set_top(picture, p.picture_top);
    form.set_width(picture, p.picture_width);
    form.set_height(picture, p.picture_height);
}

// The OK button centred under the frame, measured as the layouts have always measured it: the frame's
// left in the window plus half its width, and the picture's top within the frame plus its height and the
// gap, whichever of the two holds the button.
void place_ok(Form& form, const Frame_and_picture& p, double gap)
{
    form.set_left(ok_button, p.frame_left + p.frame_width / 2 - form.width(ok_button) / 2);
    form.set_top(ok_button, p.picture_top + p.picture_height + gap);
}

// A window whose frame or button, on the window itself, would end below its client area (the height less
// the title bar and borders) grows to hold it.
void grow_to_hold(Form& form, const char* window, const Frame_and_picture& p, bool ok_on_window)
{
    double lowest = p.frame_top + p.frame_height;
    if (ok_on_window)
        lowest = std::max(lowest, form.top(ok_button) + form.height(ok_button));
    const double needed = lowest + room_below_controls + window_title_and_borders;
    if (form.height(window) - window_title_and_borders < lowest)
        form.set_height(window, needed);
}

const std::string& in_language(const std::string& english, const std::string& norwegian)
{
    return language_code == "Nor" ? norwegian : english;
}

std::string pattern_caption(int16_t spans)
{
    static const std::string english[] = {"two", "three", "four", "five"};
    static const std::string norwegian[] = {"to", "tre", "fire", "fem"};
    const int i = spans - 2;
    return in_language("Loadcombinations for a " + english[i] + " span beam.",
                       "Lastkombinasjoner for en bjelke med " + norwegian[i] + " felt.");
}
}

const Control_table& Single_combination_window_controls()
{
    using K = Control_kind;
    // The load routine places everything but the button's size.
    static const Control_table controls = {
        {single_frame, K::frame, "", "", 0, 0, 0, 0},
        {single_picture, K::picture, single_frame, "", 0, 0, 0, 0, drawing},
        {ok_button, K::button, single_frame, "OK", 0, 0, 1095, 375},
    };
    return controls;
}

const Control_table& Pattern_window_controls()
{
    using K = Control_kind;
    // Listed after the frame, the button lies in front of it.
    static const Control_table controls = {
        {pattern_frame, K::frame, "", "", 0, 0, 0, 0},
        {pattern_picture, K::picture, pattern_frame, "", 0, 0, 0, 0, drawing},
        {ok_button, K::button, "", "OK", 0, 0, 1095, 375},
    };
    return controls;
}

void Layout_pattern_window(const Pattern_layout& layout)
{
    Form& form = Window(pattern_window_name);
    form.set_caption(pattern_caption(span_count));
    const Window_size main = main_window_size();
    const double ww = window_width_of_main * main.width;
    const double wh = layout.window_height * main.height;
    form.set_width(pattern_window_name, ww);
    form.set_height(pattern_window_name, wh);
    Frame_and_picture p;
    p.frame_width = 0.95 * ww;
    p.frame_height = layout.frame_height * wh;
    p.frame_left = frame_left_of_window * ww;
    p.frame_top = layout.frame_top * wh;
    p.picture_top = layout.picture_top * p.frame_height;
    p.picture_left = picture_left_of_frame * p.frame_width;
    p.picture_width = 0.96 * p.frame_width;
    p.picture_height = layout.picture_height * p.frame_height;
    place(form, pattern_frame, pattern_picture, p);
    place_ok(form, p, layout.ok_gap);
    grow_to_hold(form, pattern_window_name, p, true);
}

void Comb2_Form_Load(Form& form)
{
    // The design caption, which the drawing replaces for two to five spans.
    form.set_caption("Permanent- + different variable loads ");
    const Window_size main = main_window_size();
    const double ww = window_width_of_main * main.width;
    const double wh = 0.85 * main.height;
    form.set_width(pattern_window_name, ww);
    form.set_height(pattern_window_name, wh);
    Frame_and_picture p;
    p.frame_width = 0.9 * ww;
    p.frame_height = 0.9 * wh;
    p.frame_left = frame_left_of_window * ww;
    p.frame_top = 0.2 * wh;
    p.picture_top = 0.02 * p.frame_height;
    p.picture_left = picture_left_of_frame * p.frame_width;
    p.picture_width = 0.96 * p.frame_width;
    p.picture_height = 0.85 * p.frame_height;
    place(form, pattern_frame, pattern_picture, p);
    place_ok(form, p, 200);
    grow_to_hold(form, pattern_window_name, p, true);
    Set_picture_scale(form.picture(pattern_picture), 0, 100, 100, 0);
}

void Comb2_Form_Activate(Form& form)
{
    Draw_pattern_combinations(form.picture(pattern_picture));
}

void Comb2_Cmdok_Click()
{
    Window(pattern_window_name).hide_window();
    Unload_window(pattern_window_name);
}

void Comb1_Form_Load(Form& form)
{
    // The design caption, which the activation sets again in the language of the moment.
    form.set_caption("Permanent- + total variable load");
    const Window_size main = main_window_size();
    const double ww = window_width_of_main * main.width;
    const double wh = 0.4 * main.height;
    form.set_width(single_combination_window_name, ww);
    form.set_height(single_combination_window_name, wh);
    Frame_and_picture p;
    p.frame_width = 0.95 * ww;
    p.frame_height = 0.84 * wh;
    p.frame_left = frame_left_of_window * ww;
    p.frame_top = 0.03 * wh;
    p.picture_top = 0.05 * p.frame_height;
    p.picture_left = picture_left_of_frame * p.frame_width;
    p.picture_width = 0.95 * p.frame_width;
    p.picture_height = 0.8 * p.frame_height;
    place(form, single_frame, single_picture, p);
    // The button lies in the frame, right of the frame's centre by the frame's left.
    place_ok(form, p, 50);
    grow_to_hold(form, single_combination_window_name, p, false);
    Set_picture_scale(form.picture(single_picture), 0, 100, 100, 0);
}

void Comb1_Form_Activate(Form& form)
{
    Draw_single_combination(form.picture(single_picture));
    form.set_caption(in_language("Permanent- + total variable load", "Permanent- + total variabel last"));
}

void Comb1_Cmdok_Click()
{
    Window(single_combination_window_name).hide_window();
    Unload_window(single_combination_window_name);
}

void Register_combination_window_tables()
{
    Register_control_table(single_combination_window_name, Single_combination_window_controls());
    Register_window_load_handler(single_combination_window_name, Comb1_Form_Load);
    Register_control_table(pattern_window_name, Pattern_window_controls());
    Register_window_load_handler(pattern_window_name, Comb2_Form_Load);
}
