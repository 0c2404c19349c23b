// The tube's and the general section's displays, as tables of the dialog's fields and labels.
#include "dialogs/sections/tube_and_general_display.h"

#include "dialogs/sections/section_value_display.h"
#include "model/current_section.h"
#include "model/section_input.h"
#include "model/tube_section.h"
#include "platform/record_codec.h"
#include "platform/windows.h"

void Show_dimensions_tube()
{
    Form& dialog = Window("p31");
    // The block lives until the function returns, so the writes and the tick below run inside it;
    // the header states that ticks made here run no handler of the dialog.
    Handler_block block(dialog);
    // Both fields get one decimal and an empty unit, so a wall of 10 reads "10.0".
    Show_values(dialog, {
                            {"istd", tube_d, "##0.0", ""},
                            {"isttw", tube_t, "##0.0", ""},
                        });
    // The flag picks which of the two options is ticked.
    Tick_option_pair(dialog, tube_hot_finished, "optcold", "opthot");
}

// Unlike the dimension display, no Handler_block is held here; every target is a value label (the
// "ost" names and the two resistance labels), not an input field.
void Show_properties_tube()
{
    Form& dialog = Window("p31");
    Show_section_values(dialog, {
                                           {"osta", sec_area, "##0", " mm2"},
                                           {"ostix", sec_it, "0.000E+0", " mm4"},
                                           {"ostiy", sec_iy, "0.000E+0", " mm4"},
                                           {"ostwely", sec_wel_y, "0.000E+0", " mm3"},
                                           {"ostwply", sec_wpl_y, "0.000E+0", " mm3"},
                                           {"ostg", sec_mass, "#0.0", " kg/m"},
                                           {"ostf", sec_surface, "#0.000", " m2/m"},
                                       });
    Show_resistance_values(dialog, {
                                       {"osectionclass", static_cast<double>(tube_class), nullptr, ""},
                                       {"ovzd", sec_vz_rd_shown, "#0.0", " kN"},
                                       {"omyd", sec_my_rd, "#0.0", " kNm"},
                                   });
}

// Only this display clears the padding from text; the numeric fields get "##0" for the areas and
// "0.000E+0" for the moments and moduli, all without units.
void Show_dimensions_general()
{
    Form& dialog = Window("p41");
    Handler_block block(dialog);
    // The seven characters the file keeps, without the blanks that pad them: a key typed at the end enters.
    dialog.set_text("iident", Without_padding(Fixed_length_text(general_ident, general_ident_length)));
    // The eight fields are filled in this order, after the identification.
    Show_values(dialog, {
                            {"istax", general_a, "##0", ""},
                            {"istaz", general_az, "##0", ""},
                            {"istix", general_it, "0.000E+0", ""},
                            {"istiz", general_iz, "0.000E+0", ""},
                            {"istiy", general_iy, "0.000E+0", ""},
                            {"istiw", general_iw, "0.000E+0", ""},
                            {"istwely", general_wely, "0.000E+0", ""},
                            {"istwply", general_wply, "0.000E+0", ""},
                        });
    // Every value other than 1, for example 0 or 3, takes the else branch.
    if (general_class_option == 1)
        Tick_option(dialog, "opMy1", "opMy3");
    else
        Tick_option(dialog, "opMy3", "opMy1");
}
