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

// Room below the lowest control when the window grows to hold it.
constexpr double room_below_controls = 120;

// A layout as fractions: the window of the main window's size, the frame of the window's, the picture (at
// its place in the frame) of the frame's, and the OK button's gap below the picture in twips. Both windows
// are 0.4 of the main window wide.
struct Window_factors {
    double window_height;
    double frame_left, frame_top, frame_width, frame_height;
    double picture_left, picture_top, picture_width, picture_height;
    double ok_gap;
};
constexpr double window_width_of_main = 0.4;

void lay_out(Form& form, const char* window, const char* frame, const char* picture, const Window_factors& f,
             bool ok_on_window)
{
    Form& main = Main_form();
    const double ww = window_width_of_main * main.width(main_window_name);
    const double wh = f.window_height * main.height(main_window_name);
    form.set_width(window, ww);
    form.set_height(window, wh);
    const double fl = f.frame_left * ww, ft = f.frame_top * wh, fw = f.frame_width * ww, fh = f.frame_height * wh;
    form.set_left(frame, fl);
    form.set_top(frame, ft);
    form.set_width(frame, fw);
    form.set_height(frame, fh);
    const double pt = f.picture_top * fh, ph = f.picture_height * fh;
    form.set_left(picture, f.picture_left * fw);
    form.set_top(picture, pt);
    form.set_width(picture, f.picture_width * fw);
    form.set_height(picture, ph);
    // The OK button centred under the frame, measured as the layouts have always measured it: the frame's
    // left in the window plus half its width, and the picture's top within the frame plus its height and
    // the gap, whichever of the two holds the button.
    form.set_left(ok_button, fl + fw / 2 - form.width(ok_button) / 2);
    form.set_top(ok_button, pt + ph + f.ok_gap);

    // A frame, or a button on the window itself, that would end below the client area (the height less
    // the title bar and borders) makes the window grow to hold it.
    double lowest = ft + fh;
    if (ok_on_window)
        lowest = std::max(lowest, form.top(ok_button) + form.height(ok_button));
    if (wh - window_title_and_borders < lowest)
        form.set_height(window, lowest + room_below_controls + window_title_and_borders);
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
    lay_out(form, pattern_window_name, pattern_frame, pattern_picture,
            {layout.window_height, 0.02, layout.frame_top, 0.95, layout.frame_height, 0.02, layout.picture_top, 0.96,
             layout.picture_height, layout.ok_gap},
            true);
}

void Comb2_Form_Load(Form& form)
{
    // The design caption, which the drawing replaces for two to five spans.
    form.set_caption("Permanent- + different variable loads ");
    lay_out(form, pattern_window_name, pattern_frame, pattern_picture,
            {0.85, 0.02, 0.2, 0.9, 0.9, 0.02, 0.02, 0.96, 0.85, 200}, true);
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
    // The button lies in the frame, right of the frame's centre by the frame's left.
    lay_out(form, single_combination_window_name, single_frame, single_picture,
            {0.4, 0.02, 0.03, 0.95, 0.84, 0.02, 0.05, 0.95, 0.8, 50}, false);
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
