// Load, activation, explanatory pictures and OK of the buckling dialog. All places are twips; each size is
// applied as a single-precision number, and each step reads back the sizes it builds on (the window system
// may round).
#include "dialogs/buckling/buckling_dialog_form.h"

#include <string>

#include "dialogs/buckling/buckling_dialog_captions.h"
#include "dialogs/buckling/buckling_dialog_controls.h"
#include "dialogs/buckling/buckling_dialog_layout.h"
#include "dialogs/buckling/buckling_sketch.h"
#include "model/model.h"
#include "model/section_types.h"
#include "platform/picture_registry.h"
#include "platform/picture_scale.h"
#include "platform/windows.h"
#include "sections/general_section.h"

namespace {
const std::string self = buckling_dialog_name;

// A value as the window stores it: rounded once to single precision.
double single(double value)
{
    return static_cast<float>(value);
}

constexpr int highest_restraint_item = 6;

// The main window's width over this is the dialog's width when it is loaded; hiding the C-factor picture
// leaves it a little narrower, as it always has.
constexpr double width_divisor_at_load = 2.8;
constexpr double width_divisor_after_picture = 2.75;
constexpr double height_share = 0.85;

void fill_restraint_list(Form& form, const char* list, bool& lock)
{
    lock = true;
    for (int item = 0; item <= highest_restraint_item; ++item)
        form.list_add(list, std::to_string(item));
    lock = false;
}

// An explanatory picture at the size it was drawn for.
void size_to_picture(Form& form, const char* picture)
{
    if (const Registered_picture* drawn = Find_registered_picture(picture)) {
        form.set_width(picture, drawn->width_twips);
        form.set_height(picture, drawn->height_twips);
    }
}

void place_explanatory_pictures(Form& form, double w, double h)
{
    for (const char* picture : {"picvipping", "piclateralrestraint", "piccfactor"})
        size_to_picture(form, picture);
    form.set_top("piccfactor", single(0.8 * form.height("Fra_lat_tor")));
    form.set_left("piccfactor", single(0.15 * w));
    form.set_top("piclateralrestraint", single(0.4 * h));
    form.set_left("piclateralrestraint", single(0.04 * w));
    // The dialog's own top, as the picture has always been placed; it is moved before it is shown.
    form.set_top("picvipping", form.top(self));
    form.set_left("picvipping", single(0.15 * w));
    for (const char* hidden : {"picvipping", "piclateralrestraint", "piccfactor", "Lbl_nobuck_top", "Lbl_nobuck_bot",
                               "Txt_zdist", "Lbl_zdist"})
        form.set_visible(hidden, false);
}
}

Form& Buckling_form()
{
    return Window(self);
}

void Buckling_dialog_form_load(Form& form)
{
    dialog_width = 0;
    cbo_top_locked = false;
    cbo_bot_locked = false;

    Form& main = Main_form();
    form.set_width(self, single(main.width(main_window_name) / width_divisor_at_load));
    form.set_height(self, single(main.height(main_window_name) * height_share));
    dialog_width = static_cast<float>(form.width(self));
    const double w = form.width(self);
    const double h = form.height(self);

    Lay_out_buckling_dialog(form, w, h);
    fill_restraint_list(form, "cbo_top", cbo_top_locked);
    fill_restraint_list(form, "Cbo_bot", cbo_bot_locked);
    form.set_value(Control_name("Opt_mom", ltb_max_abs_moment ? 0 : 1), -1);
    place_explanatory_pictures(form, w, h);
}

void Buckling_dialog_form_activate()
{
    Form& form = Buckling_form();
    dialog_width = static_cast<float>(form.width(self));
    form.set_value(Control_name("Optspanbuck", 0), -1);
    Set_buckling_dialog_captions(form);
    if (section_type == section_general)
        Fix_load_level_general_profile();
    for (int i = 0; i < max_spans; ++i)
        form.set_visible(Control_name("Optspanbuck", i), i < span_count);
}

void Cmd_picvipping_Click()
{
    Form& form = Buckling_form();
    form.set_top("picvipping", single(0.3 * form.height(self)));
    form.set_left("picvipping", single(0.15 * form.width(self)));
    form.set_visible("picvipping", true);
}

void Cmd_restraint_Click()
{
    Form& form = Buckling_form();
    form.set_left("piclateralrestraint", single(0.04 * form.width(self)));
    form.set_top("piclateralrestraint", single(0.1 * form.height("picvipping")));
    form.set_visible("piclateralrestraint", true);
}

void Cmd_pic_cvalues_Click()
{
    Form& form = Buckling_form();
    form.set_visible("piccfactor", true);
    form.set_width(self, single((form.width("piccfactor") + dialog_width) * 1.02));
    form.set_left("piccfactor", single(form.width("Fra_lat_tor") * 1.01 + form.left("Fra_lat_tor")));
    form.set_top("piccfactor", single(0.8 * form.height("Fra_lat_tor")));
}

void picvipping_Click()
{
    Buckling_form().set_visible("picvipping", false);
}

void piclateralrestraint_Click()
{
    Form& form = Buckling_form();
    form.set_visible("piclateralrestraint", false);
    form.set_visible("picvipping", false);
}

void piccfactor_Click()
{
    Form& form = Buckling_form();
    form.set_visible("piccfactor", false);
    form.set_width(self, single(Main_form().width(main_window_name) / width_divisor_after_picture));
}

void Buckling_dialog_ok()
{
    Form& form = Buckling_form();
    form.hide_window();
    form.set_visible("picvipping", false);
    form.set_visible("piclateralrestraint", false);
    Unload_window(self);
}

void Refresh_buckling_sketch(Sketch_scale scale)
{
    if (scale == Sketch_scale::set_first)
        Set_picture_scale(Main_form().picture("Picbuck"), 0, 100, 100, 0);
    Redraw_buckling_sketch(buck_sketch_standard_y0);
}

void Register_buckling_dialog_load_handler()
{
    Register_window_load_handler(self, Buckling_dialog_form_load);
}
