// The stiffener dialog's handlers. A spacing that the box refuses is not stored: the span keeps the spacing
// and the stiffener flag it had, so neither the sketch nor the check ever sees it.
#include "dialogs/buckling/stiffener_dialog_form.h"

#include <optional>
#include <string>

#include "analysis/recalculation.h"
#include "app/main_window_steel_commands.h"
#include "checks/not_verifiable_reason.h"
#include "dialogs/buckling/buckling_sketch.h"
#include "dialogs/buckling/stiffener_dialog_controls.h"
#include "model/model.h"
#include "platform/colors.h"
#include "platform/form.h"
#include "platform/messages.h"
#include "platform/number_format.h"
#include "platform/number_input.h"
#include "platform/picture_registry.h"
#include "platform/windows.h"
#include "sections/section_dispatcher.h"
#include "sections/web_shear_buckling.h"

namespace {
const std::string self = stiffener_dialog_name;

constexpr double height_share = 0.47;
// Below this (mm) a spacing is no spacing: a text read as 0 comes here.
constexpr float least_spacing = 0.001f;
const char* const spacing_row[] = {"iweba", "Label1", "Label4"};

bool english()
{
    return language_code == "Eng";
}
bool norwegian()
{
    return language_code == "Nor";
}

int span()
{
    return buck_input_span;
}

// The span as one panel: m to mm, rounded once to a single.
float whole_span_mm(int s)
{
    return span_length[s] * 1000.0f;
}

// One row of the capacity frame: the figure, its unit and its note, and the words that stand across them
// when the figure cannot be verified.
struct Capacity_row {
    const char* value;
    const char* unit;
    const char* note;
    const char* not_verifiable;
};
constexpr Capacity_row plastic_row{"lbl_vb_2", "Lbl_kn_2", "Lbl_plastikk", "Lbl_vpl_nv"};
constexpr Capacity_row actual_row{"Lbl_vpl_2", "Lbl_kn_1", "Lbl_actuell", "Lbl_vb_nv"};

// A figure of a section that cannot be verified would be another section's, or take a strength its plates
// do not have: the row says so instead.
void show_capacity(Form& form, const Capacity_row& row, bool verified, float value)
{
    for (const char* control : {row.value, row.unit, row.note})
        form.set_visible(control, verified);
    form.set_visible(row.not_verifiable, !verified);
    form.set_text(row.value, verified ? Format_number(value, "0.0") : "");
    form.set_text(row.not_verifiable, verified ? "" : Not_verifiable_words());
    form.set_fore_color(row.not_verifiable, color_dark_red);
}

// The steps after every accepted entry.
void apply_entry()
{
    Redraw_buckling_sketch(buck_sketch_standard_y0);
    Calc_section_all_spans();
    Recalculate_all();
    Show_stiffener_capacities();
}

void refuse(const std::string& message)
{
    Show_message(message, program_title, Msg_icon::warning);
}
}

void Show_stiffener_capacities()
{
    Form& form = Stiffener_form();
    const int s = span();
    show_capacity(form, plastic_row, sec_valid, Stocky_web_plastic_shear_resistance());
    show_capacity(form, actual_row, sec_valid && !span_not_verifiable[s], span_shear_resistance[s]);
}

namespace {
void set_dialog_caption(Form& form)
{
    const std::string number = Format_number(span(), "0");
    if (english())
        form.set_caption("Support and Webstiffener, member :    " + number);
    else if (norwegian())
        form.set_caption("Ende og stegstivere, felt :    " + number);
}
}

Form& Stiffener_form()
{
    return Window(self);
}

void Stiffener_dialog_form_load(Form& form)
{
    form.set_width(self, stiffener_dialog_design_width);
    form.set_height(self, static_cast<float>(Main_form().height(main_window_name) * height_share));
    if (const Registered_picture* drawn = Find_registered_picture("picsupport")) {
        form.set_width("picsupport", drawn->width_twips);
        form.set_height("picsupport", drawn->height_twips);
    }
}

void Stiffener_dialog_form_activate()
{
    Form& form = Stiffener_form();
    {
        // The selection of span 1 runs once below, whether or not its button was set before.
        Handler_block block(form);
        form.set_value(Control_name("Optspanweb", 0), -1);
    }
    Optspanweb_Click(0);
    if (english() || norwegian())
        for (const Caption_row& c : Stiffener_dialog_language_captions())
            form.set_text(c.control, english() ? c.english : c.norwegian);
    for (int i = 0; i < max_spans; ++i)
        form.set_visible(Control_name("Optspanweb", i), i < span_count);
}

void Optspanweb_Click(int index)
{
    const int s = index + 1;
    if (s < 1 || s > span_count || s > max_spans)
        return;
    Form& form = Stiffener_form();
    buck_input_span = static_cast<int16_t>(s);
    const char* support = end_stiffener_type[s] != 0 ? "oendstiff1" : "oendstiff0";
    form.set_value(support, -1);
    form.set_focus(support);
    const char* web = web_stiffener_flag[s] != 0 ? "cmd_webstiff1" : "cmd_webstiff0";
    form.set_focus(web);
    form.set_value(web, -1);
    set_dialog_caption(form);
    Show_stiffener_capacities();
}

void oendstiff0_Click()
{
    end_stiffener_type[span()] = 0;
    apply_entry();
}

void oendstiff1_Click()
{
    end_stiffener_type[span()] = 1;
    apply_entry();
}

void cmd_webstiff0_Click()
{
    const int s = span();
    web_stiffener_flag[s] = 0;
    web_stiffener_spacing[s] = whole_span_mm(s);
    Form& form = Stiffener_form();
    for (const char* control : spacing_row)
        form.set_visible(control, false);
    apply_entry();
}

void cmd_webstiff1_Click()
{
    const int s = span();
    // A spacing of the whole span (the default) or more is one panel: stiffeners at it would give the web
    // k_tau = 5.34 + 4 (hw/a)^2 in place of the unstiffened 5.34.
    web_stiffener_flag[s] = web_stiffener_spacing[s] < whole_span_mm(s) ? 1 : 0;
    Form& form = Stiffener_form();
    for (const char* control : spacing_row)
        form.set_visible(control, true);
    form.set_focus("iweba");
    form.set_text("iweba", Format_number(web_stiffener_spacing[s], "#0"));
    apply_entry();
}

void iweba_KeyPress(int16_t& key)
{
    constexpr int16_t enter = 13;
    if (key != enter)
        return;
    key = 0;
    Stiffener_form().set_focus("Pic_web_stiff");
}

bool iweba_LostFocus()
{
    Form& form = Stiffener_form();
    const int s = span();
    std::string text = form.text("iweba");
    const std::optional<float> typed = Text_to_number(text);
    if (!typed) {
        // The same words under both languages, as this box has always shown them.
        refuse("Input string mismatch ");
        return false;
    }
    const float a = *typed;
    // A number out of range gives way to the spacing kept.
    const auto keep = [&form, s] { form.set_text("iweba", Format_number(web_stiffener_spacing[s], "#0")); };
    if (a < least_spacing) {
        Show_type_mismatch(error_type_mismatch);
        keep();
        return false;
    }
    const float whole = whole_span_mm(s);
    if (!(a >= sec_h && a <= whole)) {
        refuse(" h < a < l ");
        keep();
        return false;
    }
    form.set_text("iweba", Format_number(a, "#0"));
    web_stiffener_spacing[s] = a;
    // At the span length the span is one panel, without intermediate stiffeners.
    web_stiffener_flag[s] = a < whole ? 1 : 0;
    apply_entry();
    return true;
}

void Picture_Click()
{
    Form& form = Stiffener_form();
    form.set_top("picsupport", form.top("fra_web_stiff"));
    form.set_left("picsupport", (form.width(self) - form.width("picsupport")) / 2);
    form.set_visible("picsupport", true);
}

void picsupport_Click()
{
    Stiffener_form().set_visible("picsupport", false);
}

void Stiffener_cmd_OK_Click()
{
    Stiffener_form().hide_window();
    Unload_window(self);
}

void Register_stiffener_dialog_load_handler()
{
    Register_window_load_handler(self, Stiffener_dialog_form_load);
}
