// The welded sections' displays: each a table of the dialog's fields or labels in the order they are filled.
#include "dialogs/sections/welded_section_display.h"

#include "dialogs/sections/section_value_display.h"
#include "model/current_section.h"
#include "model/section_input.h"
#include "platform/windows.h"
#include "sections/section_picture.h"

namespace {
// The capacity table of the singly symmetric I and the hat sections: column 1 holds the bottom flange in
// compression, column 2 the top flange. With the top flange in compression Weff,yt is sec_weff_topc_1 and
// Weff,yb sec_weff_topc_2; with the bottom flange in compression Weff,yt is sec_weff_botc_2 and Weff,yb
// sec_weff_botc_1.
void show_flange_columns(Form& dialog)
{
    Show_resistance_values(dialog, {
                                    {"osectionclass1", sec_class_botc, nullptr, ""},
                                    {"osectionclass2", sec_class_topc, nullptr, ""},
                                    {"ostweffy1t", sec_weff_botc_2, "0.000E+0", " mm3"},
                                    {"ostweffy1b", sec_weff_botc_1, "0.000E+0", " mm3"},
                                    {"ostweffy2t", sec_weff_topc_1, "0.000E+0", " mm3"},
                                    {"ostweffy2b", sec_weff_topc_2, "0.000E+0", " mm3"},
                                    {"oMycRd1", sec_my_rd_botc, "0.0", " kNm"},
                                    {"oMycRd2", sec_my_rd_topc, "0.0", " kNm"},
                                    {"ovrzd", sec_vz_rd_shown, "0.0", " kN"},
                                });
}

// The plates of a hat section (mm), each hat family's own.
struct Hat_plates {
    // The plate values are held as floats.
    float b1, b2, tf1, tf2, h, tw, c;
};

// The fields of a hat section's plates and the tick of the flange-loading option, which both hat families
// share; returns the dialog.
Form& show_hat_dimensions(const char* dialog_name, const Hat_plates& plates)
{
    Form& dialog = Window(dialog_name);
    // The block ends when this helper returns, so whatever a caller writes into the dialog
    // afterwards runs outside it.
    Handler_block block(dialog);
    Show_values(dialog, {
                            {"istb1", plates.b1, "##0", ""},
                            {"istb2", plates.b2, "##0", ""},
                            {"isttf1", plates.tf1, "##0.0", ""},
                            {"isttf2", plates.tf2, "##0.0", ""},
                            {"isth", plates.h, "##0", ""},
                            {"isttw", plates.tw, "##0.0", ""},
                            {"istc", plates.c, "##0.0", ""},
                        });
    // Both hat families tick this pair from hsq_flange_load_option, even p25.
    Tick_option_pair(dialog, hsq_flange_load_option, "opthsq0", "opthsq1");
    // The dialog is returned so that p24 can add its own fields; p25 ignores it.
    return dialog;
}

// The hat sections and the box with unequal flanges have no Iz, It or Iw: the section library does not
// compute them for these families.
void show_hat_properties(Form& dialog)
{
    // p24, p25 and p27 all show this table and then the two-column capacities.
    Show_section_values(dialog, {
                                    {"osta", sec_area, "##0", " mm2"},
                                    {"ostiy", sec_iy, "0.000E+0", " mm4"},
                                    {"ostwelyt", sec_wel_top, "0.000E+0", " mm3"},
                                    {"ostwelyb", sec_wel_bot, "0.000E+0", " mm3"},
                                    {"ostwply", sec_wpl_y, "0.000E+0", " mm3"},
                                    {"ostezel", sec_z_elastic, "#0.0", " mm (elastic)"},
                                    {"ostezpl", sec_z_plastic, "#0.0", " mm (plastic)"},
                                    {"ostg", sec_mass, "#0.0", " kg/m"},
                                    {"ostf", sec_surface, "#0.000", " m2/m"},
                                });
    show_flange_columns(dialog);
}
}

// Unlike the box and hat displays, no Handler_block is held while these fields are written.
void Show_dimensions_welded_i()
{
    Form& dialog = Window("p21");
    Show_values(dialog, {
                            {"istb1", welded_i_b, "##0", ""},
                            {"isttf", welded_i_tf, "##0.0", ""},
                            {"isth", welded_i_h, "##0", ""},
                            {"isttw", welded_i_tw, "##0.0", ""},
                        });
}

void Show_properties_welded_i()
{
    Show_one_class_properties(Window("p21"));
}

// No Handler_block is held here either; all six plates are written in one pass.
void Show_dimensions_mono_i()
{
    Form& dialog = Window("p22");
    Show_values(dialog, {
                            {"istb1", mono_i_b1, "##0", ""},
                            {"istb2", mono_i_b2, "##0", ""},
                            {"isttf1", mono_i_tf1, "##0.0", ""},
                            {"isttf2", mono_i_tf2, "##0.0", ""},
                            {"isth", mono_i_h, "##0", ""},
                            {"isttw", mono_i_tw, "##0.0", ""},
                        });
}

// This table has what the hat table lacks: It, Iz, Iw and the shear centre ozs.
void Show_properties_mono_i()
{
    Form& dialog = Window("p22");
    Show_section_values(dialog, {
                                           {"osta", sec_area, "##0", " mm2"},
                                           {"ostix", sec_it, "0.000E+0", " mm4"},
                                           {"ostiy", sec_iy, "0.000E+0", " mm4"},
                                           {"ostiz", sec_iz, "0.000E+0", " mm4"},
                                           {"ostiw", sec_iw, "0.000E+0", " mm6"},
                                           {"ostwelyt", sec_wel_top, "0.000E+0", " mm3"},
                                           {"ostwelyb", sec_wel_bot, "0.000E+0", " mm3"},
                                           {"ostwply", sec_wpl_y, "0.000E+0", " mm3"},
                                           {"ostezel", sec_z_elastic, "#0.0", " mm (elastic)"},
                                           {"ostezpl", sec_z_plastic, "#0.0", " mm (plastic)"},
                                           {"ozs", sec_z_shear_centre, "#0.0", " mm"},
                                           {"ostg", sec_mass, "#0.0", " kg/m"},
                                           {"ostf", sec_surface, "#0.000", " m2/m"},
                                       });
    show_flange_columns(dialog);
}

// The overhang a takes no decimal, like b and h.
void Show_dimensions_box()
{
    Form& dialog = Window("p23");
    Handler_block block(dialog);
    Show_values(dialog, {
                            {"istb1", box_b, "##0", ""},
                            {"isttf", box_tf, "##0.0", ""},
                            {"isth", box_h, "##0", ""},
                            {"isttw", box_tw, "##0.0", ""},
                            {"ista", box_a, "##0", ""},
                        });
    // The weld option is ticked inside the block with the fields.
    Tick_option_pair(dialog, box_weld_option, "oweld0", "oweld1");
}

void Show_properties_box()
{
    Show_one_class_properties(Window("p23"));
}

// The designated initializers must follow Hat_plates' declaration order, b1, b2, tf1, tf2, h, tw,
// c; out of order they do not compile.
void Show_dimensions_hsq()
{
    Form& dialog = show_hat_dimensions("p24", {.b1 = hsq_b1,
                                               .b2 = hsq_b2,
                                               .tf1 = hsq_tf1,
                                               .tf2 = hsq_tf2,
                                               .h = hsq_h,
                                               .tw = hsq_tw,
                                               .c = hsq_c});
    // The share of the load on one flange counts only while the flange loading is considered.
    if (hsq_flange_load_option == 0 || hsq_flange_load_option == 1)
        dialog.set_visible("frame_loading", hsq_flange_load_option == 0);
    // Any option other than 0 or 1 leaves frame_loading as it stood, and iload is filled either
    // way; both writes come after the helper's block has ended.
    Show_values(dialog, {{"iload", hsq_load_share_pct, "##0", ""}});
}

// Properties of p24 come from the shared hat table.
void Show_properties_hsq()
{
    show_hat_properties(Window("p24"));
}

// p25 has no load-share field; the returned dialog is dropped.
void Show_dimensions_hsq2()
{
    show_hat_dimensions("p25", {.b1 = hsq2_b1,
                                .b2 = hsq2_b2,
                                .tf1 = hsq2_tf1,
                                .tf2 = hsq2_tf2,
                                .h = hsq2_h,
                                .tw = hsq2_tw,
                                .c = hsq2_c});
}

// Properties of p25 use the same table as p24.
void Show_properties_hsq2()
{
    show_hat_properties(Window("p25"));
}

// No Handler_block is held, c is shown without a decimal unlike the hats' "##0.0", and no option
// is ticked.
void Show_dimensions_box2()
{
    Show_values(Window("p27"), {
                                   {"istb1", box2_b1, "##0", ""},
                                   {"istb2", box2_b2, "##0", ""},
                                   {"isttf1", box2_tf1, "##0.0", ""},
                                   {"isttf2", box2_tf2, "##0.0", ""},
                                   {"isth", box2_h, "##0", ""},
                                   {"isttw", box2_tw, "##0.0", ""},
                                   {"istc", box2_c, "##0", ""},
                               });
    // Of the displays here, only this one ends by calling Show_section_picture.
    Show_section_picture();
}

// The box with unequal flanges shares the hat table, without Iz, It and Iw.
void Show_properties_box2()
{
    show_hat_properties(Window("p27"));
}
