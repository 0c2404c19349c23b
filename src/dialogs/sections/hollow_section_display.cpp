// One pattern for the four hollow-section families; the table below holds what differs between them.
#include "dialogs/sections/hollow_section_display.h"

#include <cstdint>
#include <string>
#include <utility>

#include "checks/not_verifiable_reason.h"
#include "dialogs/sections/section_value_display.h"
#include "model/current_section.h"
#include "model/profile_tables.h"
#include "model/section_input.h"
#include "platform/number_format.h"
#include "platform/windows.h"

namespace {
struct Tabled_dimensions {
    float h, b, t;
};

struct Hollow_family {
    const char* dialog;
    const char* series;  // the word of the manufacture, with its blank
    int items;           // rows listed: the table may hold more
    int16_t& row;
    Tabled_dimensions (*dimensions_of)(int row);
    bool turns;  // a rectangular tube may lie on its side (rhs_upright)
};

// The square tables hold b (= h) and t; the rectangular ones, and the cold-formed square one, h, b and t.
template <size_t columns>
Tabled_dimensions square(const float (&c)[columns])
{
    return {c[1], c[1], c[2]};
}
template <size_t columns>
Tabled_dimensions rectangular(const float (&c)[columns])
{
    return {c[1], c[2], c[3]};
}

const Hollow_family& shs()
{
    static const Hollow_family family{"p06", "RHS ", 101, row_shs, [](int r) { return square(profile_table_shs[r]); },
                                      false};
    return family;
}
const Hollow_family& rhs()
{
    static const Hollow_family family{"p07", "RHS ", 158, row_rhs,
                                      [](int r) { return rectangular(profile_table_rhs[r]); }, true};
    return family;
}
const Hollow_family& cfshs()
{
    static const Hollow_family family{"p08", "CFRHS ", 99, row_cfshs,
                                      [](int r) { return rectangular(profile_table_cfshs[r]); }, false};
    return family;
}
const Hollow_family& cfrhs()
{
    static const Hollow_family family{"p09", "CFRHS ", 116, row_cfrhs,
                                      [](int r) { return rectangular(profile_table_cfrhs[r]); }, true};
    return family;
}

std::string item_text(const Hollow_family& family, int row)
{
    const Tabled_dimensions d = family.dimensions_of(row);
    return family.series + Format_general(d.h) + "x" + Format_general(d.b) + "x" + Format_general(d.t);
}

bool stored_row_listed(const Hollow_family& family)
{
    return family.row >= 0 && family.row < family.items;
}

// Rows with equal dimensions (a table missing at start-up leaves every row 0) give equal items; the first
// of them stands for all.
int stored_item(const Hollow_family& family)
{
    if (!stored_row_listed(family))
        return -1;
    const std::string stored = item_text(family, family.row);
    int first = 0;
    while (item_text(family, first) != stored)
        ++first;
    return first;
}

void fill_list(const Hollow_family& family)
{
    Form& dialog = Window(family.dialog);
    Handler_block block(dialog);
    dialog.list_clear("Cbo");
    for (int r = 0; r < family.items; ++r)
        dialog.list_add("Cbo", item_text(family, r));
    dialog.set_list_index("Cbo", stored_item(family));
}

// A row the section computation could not take leaves the current section's dimensions to the previous
// section: the labels show the row's own, as its loader would have turned them.
void show_tabled_dimensions(Form& dialog, const Hollow_family& family)
{
    if (!stored_row_listed(family)) {
        for (const char* label : {"sth", "stb", "sttw", "str"})
            dialog.set_text(label, Not_verifiable_words());
        return;
    }
    Tabled_dimensions d = family.dimensions_of(family.row);
    if (family.turns && rhs_upright != 1)
        std::swap(d.h, d.b);
    Show_values(dialog, {
                            {"sth", d.h, "##0", " mm"},
                            {"stb", d.b, "##0", " mm"},
                            {"sttw", d.t, "##0.0", " mm"},
                        });
    dialog.set_text("str", Not_verifiable_words());
}

void show_dimensions(const Hollow_family& family)
{
    Form& dialog = Window(family.dialog);
    Handler_block block(dialog);
    dialog.set_list_index("Cbo", stored_item(family));
    if (!sec_valid)
        return show_tabled_dimensions(dialog, family);
    Show_values(dialog, {
                            {"sth", sec_h, "##0", " mm"},
                            {"stb", sec_b, "##0", " mm"},
                            {"sttw", sec_tw, "##0.0", " mm"},
                            {"str", sec_r, "##0.0", " mm"},
                        });
}
}

void Fill_combo_shs() { fill_list(shs()); }
void Fill_combo_rhs() { fill_list(rhs()); }
void Fill_combo_cfshs() { fill_list(cfshs()); }
void Fill_combo_cfrhs() { fill_list(cfrhs()); }

void Show_dimensions_shs() { show_dimensions(shs()); }
void Show_dimensions_rhs() { show_dimensions(rhs()); }
void Show_dimensions_cfshs() { show_dimensions(cfshs()); }
void Show_dimensions_cfrhs() { show_dimensions(cfrhs()); }

void Show_properties_shs() { Show_one_class_properties(Window(shs().dialog)); }
void Show_properties_rhs() { Show_one_class_properties(Window(rhs().dialog)); }
void Show_properties_cfshs() { Show_one_class_properties(Window(cfshs().dialog)); }
void Show_properties_cfrhs() { Show_one_class_properties(Window(cfrhs().dialog)); }
void Show_properties_inp() { Show_one_class_properties(Window("p15")); }
void Show_properties_unp() { Show_one_class_properties(Window("p16")); }
void Show_properties_british_u() { Show_one_class_properties(Window("p101")); }
void Show_properties_j() { Show_one_class_properties(Window("p102")); }
void Show_properties_british_c() { Show_one_class_properties(Window("p103")); }
