// The walk over a display's rows, the option ticks, and the property table that most families share.
#include "dialogs/sections/section_value_display.h"

#include <string>

#include "checks/not_verifiable_reason.h"
#include "model/current_section.h"
#include "platform/number_format.h"

namespace {
std::string shown_text(const Shown_value& row)
{
    // A row with a pattern is formatted by it, one without in the general format of a float; the
    // unit is appended as it stands, so units carry their own leading space.
    const std::string number = row.pattern ? Format_number(row.value, row.pattern)
                                           : Format_general(static_cast<float>(row.value));
    return number + row.unit;
}
}

void Show_values(Form& dialog, std::initializer_list<Shown_value> rows)
{
    for (const Shown_value& row : rows)
        dialog.set_text(row.control, shown_text(row));
}

// Geometric values are all shown only once the stiffness is known; until then every row shows the
// not-verifiable words instead of a number.
void Show_section_values(Form& dialog, std::initializer_list<Shown_value> rows)
{
    for (const Shown_value& row : rows)
        dialog.set_text(row.control, sec_stiffness_known ? shown_text(row) : Not_verifiable_words());
}

// Resistance values hang on sec_valid instead, so a section may show its geometry while its
// resistances are still not verifiable.
void Show_resistance_values(Form& dialog, std::initializer_list<Shown_value> rows)
{
    for (const Shown_value& row : rows)
        dialog.set_text(row.control, sec_valid ? shown_text(row) : Not_verifiable_words());
}

void Tick_option(Form& dialog, const char* ticked, const char* cleared)
{
    dialog.set_value(ticked, -1);
    dialog.set_value(cleared, 0);
}

void Tick_option_pair(Form& dialog, int value, const char* option_0, const char* option_1)
{
    // Any value other than 0 or 1 leaves both options as they stand.
    if (value == 0)
        Tick_option(dialog, option_0, option_1);
    else if (value == 1)
        Tick_option(dialog, option_1, option_0);
}

void Show_one_class_properties(Form& dialog, const char* class_suffix)
{
    // The class row has no pattern, so the class number is shown in the general format with
    // class_suffix appended as its unit.
    Show_section_values(dialog, {
                                    {"osta", sec_area, "##0", " mm2"},
                                    {"ostix", sec_it, "0.000E+0", " mm4"},
                                    {"ostiy", sec_iy, "0.000E+0", " mm4"},
                                    {"ostiz", sec_iz, "0.000E+0", " mm4"},
                                    {"ostwely", sec_wel_y, "0.000E+0", " mm3"},
                                    {"ostwply", sec_wpl_y, "0.000E+0", " mm3"},
                                    {"ostiw", sec_iw, "0.000E+0", " mm6"},
                                    {"ostg", sec_mass, "#0.0", " kg/m"},
                                    {"ostf", sec_surface, "#0.000", " m2/m"},
                                });
    Show_resistance_values(dialog, {
                                       {"ostweffy", sec_weff_y, "0.000E+0", " mm3"},
                                       {"osectionclass", sec_class, nullptr, class_suffix},
                                       {"ovzd", sec_vz_rd_shown, "#0.0", " kN"},
                                       {"omyd", sec_my_rd, "#0.0", " kNm"},
                                   });
    // "(My)" qualifies a class; beside the words of a section without one it would run into them.
    dialog.set_visible("lbl_class_my", sec_valid);
}
