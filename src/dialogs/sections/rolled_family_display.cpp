// One pattern for the five rolled families; the table below holds what differs between them.
#include "dialogs/sections/rolled_family_display.h"

#include <cstdint>
#include <string>

#include "dialogs/sections/section_value_display.h"
#include "model/current_section.h"
#include "model/profile_tables.h"
#include "model/section_input.h"
#include "platform/number_format.h"
#include "platform/windows.h"

namespace {
// One record per family. dialog finds the window, series starts each list item, and row is bound
// to the family's selection global so its current value is read at each fill.
struct Rolled_family {
    const char* dialog;
    const char* series;
    int items;  // rows listed: the table may hold more
    // A reference, so the record never copies the row. A change to the global is seen on the next
    // call.
    int16_t& row;
    // Captureless lambdas convert to this plain function pointer; each one returns column 1 of row
    // r of its family's profile table.
    float (*column_1)(int row);
    const char* class_suffix;  // HEM marks its class as that of My: "1My"
    bool has_lip_distances;    // UPE shows et and es
};

// A function-local static, built once on the first call and reused on every later one.
const Rolled_family& hea()
{
    static const Rolled_family family{"p01", "HEA", 24, row_hea, [](int r) { return profile_table_hea[r][1]; }, "",
                                      false};
    return family;
}
const Rolled_family& heb()
{
    static const Rolled_family family{"p02", "HEB", 24, row_heb, [](int r) { return profile_table_heb[r][1]; }, "",
                                      false};
    return family;
}
const Rolled_family& hem()
{
    // HEM is the only family that passes "My" as the class suffix; the others pass an empty
    // string.
    static const Rolled_family family{"p03", "HEM", 24, row_hem, [](int r) { return profile_table_hem[r][1]; },
                                      "My", false};
    return family;
}
const Rolled_family& ipe()
{
    static const Rolled_family family{"p04", "IPE", 18, row_ipe, [](int r) { return profile_table_ipe[r][1]; }, "",
                                      false};
    return family;
}
const Rolled_family& upe()
{
    // UPE is the only family with lip distances, and it lists 14 rows.
    static const Rolled_family family{"p05", "UPE", 14, row_upe, [](int r) { return profile_table_upe[r][1]; }, "",
                                      true};
    return family;
}

// The selection of the stored row is the program's own: it runs no pick (and no recalculation).
void fill_list(const Rolled_family& family)
{
    Form& dialog = Window(family.dialog);
    // The block lives until the function returns, so the clear, the adds and the index change
    // below run while it is in place.
    Handler_block block(dialog);
    dialog.list_clear("Cbo");
    for (int r = 0; r < family.items; ++r)
        dialog.list_add("Cbo", family.series + Format_general(family.column_1(r)));
    dialog.set_list_index("Cbo", family.row);
}

void show_dimensions(const Rolled_family& family)
{
    Form& dialog = Window(family.dialog);
    Show_rolled_i_dimensions(dialog);
    // Only the channel control table has the labels ste and stes, and only UPE fills them, to one
    // decimal.
    if (family.has_lip_distances)
        Show_values(dialog, {
                                {"ste", sec_et, "##0.0", " mm"},
                                {"stes", sec_es, "##0.0", " mm"},
                            });
}

void show_properties(const Rolled_family& family)
{
    // The suffix is passed through unchanged, so every family except HEM shows its class without
    // one.
    Show_one_class_properties(Window(family.dialog), family.class_suffix);
}
}

// The public procedures each bind one family record to the shared routine.
void Fill_combo_hea() { fill_list(hea()); }
void Fill_combo_heb() { fill_list(heb()); }
void Fill_combo_hem() { fill_list(hem()); }
void Fill_combo_ipe() { fill_list(ipe()); }
void Fill_combo_upe() { fill_list(upe()); }

void Show_dimensions_hea() { show_dimensions(hea()); }
void Show_dimensions_heb() { show_dimensions(heb()); }
void Show_dimensions_hem() { show_dimensions(hem()); }
void Show_dimensions_ipe() { show_dimensions(ipe()); }
void Show_dimensions_upe() { show_dimensions(upe()); }

void Show_properties_hea() { show_properties(hea()); }
void Show_properties_heb() { show_properties(heb()); }
void Show_properties_hem() { show_properties(hem()); }
void Show_properties_ipe() { show_properties(ipe()); }
void Show_properties_upe() { show_properties(upe()); }

void Show_rolled_i_dimensions(Form& dialog)
{
    // "##0" shows whole millimetres and "##0.0" one decimal. The five label names match those the
    // control tables add to pic2.
    Show_values(dialog, {
                            {"sth", sec_h, "##0", " mm"},
                            {"stb", sec_b, "##0", " mm"},
                            {"sttw", sec_tw, "##0.0", " mm"},
                            {"sttf", sec_tf, "##0.0", " mm"},
                            {"str", sec_r, "##0.0", " mm"},
                        });
}
