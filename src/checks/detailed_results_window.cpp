// The detailed-results window's layout, handlers, section description and icon. All places are twips; every
// value is applied as a single-precision number, and each step reads back the sizes it builds on.
#include "checks/detailed_results_window.h"

#include <cstddef>
#include <cstdint>

#include "app/form_placer.h"
#include "checks/detailed_result_drawing.h"
#include "checks/detailed_results_controls.h"
#include "dialogs/sections/section_form.h"
#include "model/model.h"
#include "model/section_types.h"
#include "platform/number_format.h"
#include "platform/windows.h"
#include "sections/profile_row.h"
#include "sections/section_picture.h"

namespace {
// A value as the window stores it: rounded once to single precision.
double single(double value)
{
    // The float cast rounds to the nearest single-precision value and the return widens it back,
    // so every layout value carries that rounding exactly once.
    return static_cast<float>(value);
}

Form& window()
{
    // Looked up by name on every call, so the handlers reach the window without holding a
    // reference to it.
    return Window(detailed_results_window_name);
}

std::string general(float value)
{
    return Format_general(value);
}

// "series" followed by column 1 of the row, "00": the rolled I sections and channels.
template <std::size_t Rows, std::size_t Columns>
std::string sized(const char* series, const float (&table)[Rows][Columns], int16_t row)
{
    // A null row gives the empty description instead of reading outside the table.
    const float* r = Profile_row(table, row);
    // A column-1 value of 200 under "HEA" gives "HEA200".
    return r ? series + Format_number(r[1], "00") : std::string();
}

// "prefix" h "x" b "x" t "suffix" from three columns of the row: the hollow sections.
template <std::size_t Rows, std::size_t Columns>
std::string hollow(const char* prefix, const float (&table)[Rows][Columns], int16_t row, int h, int b, int t,
                   const char* suffix = "")
{
    const float* r = Profile_row(table, row);
    // Each of h, b and t is a column index into the same row, so a square section can pass one
    // column twice.
    return r ? prefix + general(r[h]) + "x" + general(r[b]) + "x" + general(r[t]) + suffix : std::string();
}

// "prefix" h "x" b1 "/" b2 "x" tw "x" tf1 "/" tf2 "suffix": the sections with two flanges of their own.
std::string two_flanged(const char* prefix, float h, float b1, float b2, float tw, float tf1, float tf2,
                        const char* suffix = "")
{
    return prefix + general(h) + "x" + general(b1) + "/" + general(b2) + "x" + general(tw) + "x" + general(tf1) +
           "/" + general(tf2) + suffix;
}

void show_span_buttons(Form& f)
{
    // With span_count 3, buttons 0 to 2 are shown and 3 and 4 hidden; a span_count of 5 or more
    // shows all five.
    for (int i = 0; i < detailed_results_span_buttons; ++i)
        f.set_visible(Control_name("Optspandet", i), i < span_count);
}

bool is_span_button(int index)
{
    // Span buttons are 0-based while detres_span is 1-based, so callers pass detres_span - 1.
    return index >= 0 && index < detailed_results_span_buttons;
}

// The window's captions: English under "Eng", Norwegian under "Nor"; any other code keeps the design's.
void set_captions(Form& f)
{
    const struct {
        const char* control;
        const char* english;
        const char* norwegian;
    } captions[] = {
        {"fraspanbuck", "Span no.", "Felt nr."},
        {"Fra_profil", "Profile", "Profil"},
        {detailed_results_window_name, "Detailed results", "Detaljerte resultater"},
        {"Cmd_usagebeam", "Usage factors along beam", "UF langs bjelke"},
    };
    // Any other code returns before a single caption is touched.
    if (language_code != "Eng" && language_code != "Nor")
        return;
    const bool english = language_code == "Eng";
    for (const auto& c : captions) {
        const char* text = english ? c.english : c.norwegian;
        // The window's own name in the table marks its title, which is set with set_caption rather
        // than as a control's text.
        if (std::string(c.control) == detailed_results_window_name)
            f.set_caption(text);
        else
            f.set_text(c.control, text);
    }
}
}

std::string Detailed_section_description()
{
    // Reads the global section_type and that family's globals; a family with no case gives the
    // empty string.
    switch (section_type) {
    case section_hea: return sized("HEA", profile_table_hea, row_hea);
    case section_heb: return sized("HEB", profile_table_heb, row_heb);
    case section_hem: return sized("HEM", profile_table_hem, row_hem);
    case section_ipe: return sized("IPE", profile_table_ipe, row_ipe);
    case section_upe: return sized("UPE", profile_table_upe, row_upe);
    // A square section has equal height and width, so column 1 serves for both and column 2 is the
    // thickness.
    case section_shs_hot: return hollow("RHS ", profile_table_shs, row_shs, 1, 1, 2, " (Hot finished)");
    case section_rhs_hot: return hollow("RHS ", profile_table_rhs, row_rhs, 1, 2, 3);
    case section_cfshs: return hollow("CFRHS ", profile_table_cfshs, row_cfshs, 1, 2, 3);
    case section_cfrhs: return hollow("CFRHS ", profile_table_cfrhs, row_cfrhs, 1, 2, 3);
    case section_welded_i:
        return "I " + general(sec_h) + "x" + general(sec_b) + "x" + general(sec_tw) + "x" + general(sec_tf);
    case section_mono_i:
        return two_flanged("I ", mono_i_h, mono_i_b1, mono_i_b2, mono_i_tw, mono_i_tf1, mono_i_tf2);
    case section_welded_box:
        return "Box " + general(sec_h) + "x" + general(sec_b) + "x" + general(sec_tw) + "x" + general(sec_tf);
    case section_hat_box_equal:
        return two_flanged("HSQ ", hsq_h, hsq_b1, hsq_b2, hsq_tw, hsq_tf1, hsq_tf2, " (Symm fl)");
    case section_hat_box_unequal:
        return two_flanged("HSQ ", hsq2_h, hsq2_b1, hsq2_b2, hsq2_tw, hsq2_tf1, hsq2_tf2);
    case section_box_unequal:
        return two_flanged("Box ", box2_h, box2_b1, box2_b2, box2_tw, box2_tf1, box2_tf2, " (Single sym)");
    case section_tube: return "Tube " + general(sec_d) + "x" + general(sec_tw);
    case section_general: return "General ";
    // No description of their own: the designation the section's loader wrote for the main window.
    case section_inp:
    case section_unp:
    case section_british_u:
    case section_british_j:
    // These families reuse the designation already written for the main window.
    case section_british_c: return sec_caption;
    default: return {};
    }
}

std::optional<std::string> Detailed_results_icon_name()
{
    // The hat-shaped boxes get fixed icons; every other family defers to Section_icon_name, which
    // may give nullopt.
    if (section_type == section_hat_box_equal)
        return "pic_hsq1";
    if (section_type == section_hat_box_unequal)
        return "pic_hsq2";
    return Section_icon_name();
}

void Set_detres_profile_picture()
{
    // With nullopt nothing is set and the button keeps its current picture.
    if (const std::optional<std::string> icon = Detailed_results_icon_name())
        window().set_icon("cmd_pic1a", *icon);
}

namespace frm_Zolm_EC3_detailedresult {
void Form_Load(Form& form)
{
    const Form_placer p{form};
    const std::string self = detailed_results_window_name;
    Form& main = Main_form();
    // Main window 12000 wide gives 0.75 × 12000 = 9000 here.
    form.set_width(self, single(0.75 * main.width(main_window_name)));
    form.set_height(self, single(0.66 * main.height(main_window_name)));
    // Read back after setting, so w and h are the sizes the window actually stores, not the
    // computed products.
    const double w = form.width(self);
    const double h = form.height(self);

    // With w = 9000 the picture starts at 135 and is 8640 wide.
    p.place("Pic_detailed", single(0.015 * w), single(0.02 * h), single(0.96 * w), single(0.7 * h));

    // The profile frame sits 100 below the picture's bottom; the icon and description are placed
    // inside it relative to its size.
    p.at("Fra_profil", single(0.01 * w), single(p.bottom("Pic_detailed") + 100));
    p.at("cmd_pic1a", single(0.05 * p.width("Fra_profil")), single(0.2 * p.height("Fra_profil")));
    p.at("obeam", single(p.right("cmd_pic1a") + 50), single(0.4 * p.height("Fra_profil")));

    // The span frame keeps its designed width, takes the profile frame's height and starts 100 to
    // its right.
    p.place("fraspanbuck", single(p.right("Fra_profil") + 100), single(p.bottom("Pic_detailed") + 100),
            p.width("fraspanbuck"), p.height("Fra_profil"));
    const double buttons_top = single(0.35 * p.height("fraspanbuck"));
    double left = single(0.05 * p.width("fraspanbuck"));
    // Each button's left edge is the previous button's read-back right edge plus 300, so the
    // designed button widths set the spacing.
    for (int i = 0; i < detailed_results_span_buttons; ++i) {
        const std::string button = Control_name("Optspandet", i);
        p.at(button, left, buttons_top);
        left = single(p.right(button) + 300);
    }

    // OK sits 400 right of the span frame and 35% of its height down from its top.
    p.at("cmd_ok", single(p.right("fraspanbuck") + 400),
         single(p.top("fraspanbuck") + 0.35 * p.height("fraspanbuck")));
    p.at("Cmd_usagebeam", single(p.right("cmd_ok") + 300), p.top("cmd_ok"));

    // Captions come last, once every control has been placed.
    set_captions(form);
}

void Form_Activate()
{
    Form& f = window();
    show_span_buttons(f);
    // Selects the button of detres_span only when it is in 1..5; -1 is the value that selects it.
    if (is_span_button(detres_span - 1))
        f.set_value(Control_name("Optspandet", detres_span - 1), -1);
    Picture& picture = f.picture("Pic_detailed");
    Show_usage_factor_table(picture, detres_span);
    // The table is drawn first, then the detailed results for the same span, which take the
    // 0-based index.
    Show_detailed_result(picture, detres_span - 1);
}

void Optspandet_Click(int index)
{
    // An out-of-range index returns before detres_span or the picture changes.
    if (!is_span_button(index))
        return;
    Form& f = window();
    Picture& picture = f.picture("Pic_detailed");
    // Cleared first so nothing from the previous span stays under the new drawing.
    picture.clear();
    // Stored 1-based: index 2 makes detres_span 3.
    detres_span = static_cast<int16_t>(index + 1);
    Show_usage_factor_table(picture, detres_span);
    show_span_buttons(f);
    f.set_text("obeam", Detailed_section_description());
    Show_detailed_result(picture, index);
}

void cmd_pic1a_Click()
{
    Show_section_form();
    Set_detres_profile_picture();
    // Re-runs the span handler for the current span so everything is redrawn for the section as
    // the dialog left it.
    Optspandet_Click(detres_span - 1);
}

void cmd_OK_Click()
{
    Unload_window(detailed_results_window_name);
}

void Cmd_usagebeam_Click()
{
    // The table is drawn over the picture without clearing it first.
    Show_usage_factor_table(window().picture("Pic_detailed"), detres_span);
}
}

void Register_detailed_results_window_table()
{
    Register_control_table(detailed_results_window_name, Detailed_results_controls());
    Register_window_load_handler(detailed_results_window_name,
                                 [](Form& form) { frm_Zolm_EC3_detailedresult::Form_Load(form); });
}
