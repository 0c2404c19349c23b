// One pattern for the lists of the INP, UNP and British dialogs; the tables below hold what differs.
#include "dialogs/sections/profile_dialog_display.h"

#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/sections/rolled_family_display.h"
#include "dialogs/sections/section_value_display.h"
#include "model/current_section.h"
#include "model/profile_tables.h"
#include "model/section_input.h"
#include "model/section_types.h"
#include "platform/number_format.h"
#include "platform/windows.h"

namespace {
// One listed table: its word, the rows listed (the table may hold more), the stored row and the option that
// chooses it (nullptr: the family has one table).
struct Listed_table {
    const char* word;
    int items;
    int16_t& row;
    float (*cell)(int row, int column);
    const char* option;
    bool by_height = false;  // INP and UNP: the word and h ("INP80"); the others the designation's three parts
};

// INP and UNP name a profile by its height alone; the British tables by the three parts of the designation.
std::string item_text(const Listed_table& table, int row)
{
    if (table.by_height)
        return table.word + Format_general(table.cell(row, 1));
    return table.word + Format_general(table.cell(row, 1)) + "x" + Format_general(table.cell(row, 2)) + "x" +
           Format_general(table.cell(row, 3));
}

bool stored_row_listed(const Listed_table& table)
{
    return table.row >= 0 && table.row < table.items;
}

// INP and UNP select by text: rows of equal height (a table missing at start-up leaves every row 0) give
// equal items, and the first of them stands for all.
int item_of_text(const Listed_table& table)
{
    if (!stored_row_listed(table))
        return -1;
    const std::string stored = item_text(table, table.row);
    int first = 0;
    while (item_text(table, first) != stored)
        ++first;
    return first;
}

int item_of_index(const Listed_table& table)
{
    return stored_row_listed(table) ? table.row : -1;
}

const Listed_table& inp()
{
    static const Listed_table table{"INP", 21, row_inp, [](int r, int c) { return profile_table_inp[r][c]; }, nullptr, true};
    return table;
}
const Listed_table& unp()
{
    static const Listed_table table{"UNP", 16, row_unp, [](int r, int c) { return profile_table_unp[r][c]; }, nullptr, true};
    return table;
}
const Listed_table& j()
{
    static const Listed_table table{"J ", 13, row_j, [](int r, int c) { return profile_table_j[r][c]; }, nullptr};
    return table;
}

// The sub-types in their code order (1 first).
const std::vector<Listed_table>& british_u()
{
    static const std::vector<Listed_table> tables = {
        {"UB ", 81, row_ub, [](int r, int c) { return profile_table_ub[r][c]; }, "prof1"},
        {"UC ", 31, row_uc, [](int r, int c) { return profile_table_uc[r][c]; }, "prof2"},
        {"UBP ", 17, row_ubp, [](int r, int c) { return profile_table_ubp[r][c]; }, "prof3"},
    };
    return tables;
}
const std::vector<Listed_table>& british_c()
{
    static const std::vector<Listed_table> tables = {
        {"PFC ", 16, row_pfc, [](int r, int c) { return profile_table_pfc[r][c]; }, "prof1"},
        {"CH ", 17, row_ch, [](int r, int c) { return profile_table_ch[r][c]; }, "prof2"},
    };
    return tables;
}

// The table of the stored sub-type, or nullptr for a code outside the family's.
const Listed_table* subtype_table(const std::vector<Listed_table>& tables, int16_t subtype)
{
    return subtype >= 1 && subtype <= static_cast<int>(tables.size()) ? &tables[subtype - 1] : nullptr;
}

void tick_subtype(Form& dialog, const std::vector<Listed_table>& tables, const Listed_table& chosen)
{
    dialog.set_value(chosen.option, -1);
    for (const Listed_table& other : tables)
        if (&other != &chosen)
            dialog.set_value(other.option, 0);
}

void fill_list(Form& dialog, const Listed_table& table, int (*selected)(const Listed_table&))
{
    Handler_block block(dialog);
    dialog.list_clear("Cbo");
    for (int r = 0; r < table.items; ++r)
        dialog.list_add("Cbo", item_text(table, r));
    dialog.set_list_index("Cbo", selected(table));
}

void fill_subtype_list(const char* dialog_name, const std::vector<Listed_table>& tables, int16_t subtype)
{
    const Listed_table* table = subtype_table(tables, subtype);
    if (!table)
        return;
    Form& dialog = Window(dialog_name);
    Handler_block block(dialog);
    tick_subtype(dialog, tables, *table);
    fill_list(dialog, *table, item_of_index);
}

// The sub-type's option and list brought to the stored row; nullptr when the sub-type is none of the
// family's. A list that holds another sub-type's table (a project opened while the dialog was loaded
// hidden) is filled again, so that it never names another profile than the one computed.
const Listed_table* select_subtype_row(Form& dialog, const std::vector<Listed_table>& tables, int16_t subtype)
{
    const Listed_table* table = subtype_table(tables, subtype);
    if (!table)
        return nullptr;
    Handler_block block(dialog);
    if (dialog.value(table->option) == 0) {
        tick_subtype(dialog, tables, *table);
        fill_list(dialog, *table, item_of_index);
    } else {
        dialog.set_list_index("Cbo", item_of_index(*table));
    }
    return table;
}

void select_row(Form& dialog, int item)
{
    Handler_block block(dialog);
    dialog.set_list_index("Cbo", item);
}

void show_british_i_dimensions(Form& dialog)
{
    Show_values(dialog, {
                            {"sth", sec_h, "#0.0", " mm"},
                            {"stb", sec_b, "#0.0", " mm"},
                            {"sttw", sec_tw, "#0.0", " mm"},
                            {"sttf", sec_tf, "#0.0", " mm"},
                            {"str", sec_r, "#0.0", " mm"},
                        });
}
}

void Fill_combo_inp() { fill_list(Window("p15"), inp(), item_of_text); }
void Fill_combo_unp() { fill_list(Window("p16"), unp(), item_of_text); }
void Fill_combo_british_u() { fill_subtype_list("p101", british_u(), british_u_subtype); }
void Fill_combo_j() { fill_list(Window("p102"), j(), item_of_index); }
void Fill_combo_british_c() { fill_subtype_list("p103", british_c(), british_c_subtype); }

void Show_dimensions_inp()
{
    Form& dialog = Window("p15");
    Show_rolled_i_dimensions(dialog);
    select_row(dialog, item_of_text(inp()));
}

void Show_dimensions_unp()
{
    Form& dialog = Window("p16");
    Show_values(dialog, {
                            {"sth", sec_h, "##0", " mm"},
                            {"stb", sec_b, "##0", " mm"},
                            {"sttw", sec_tw, "##0.0", " mm"},
                            {"sttf", sec_tf, "##0.0", " mm"},
                            {"ste", sec_et, "##0.0", " mm"},
                            {"stes", sec_es, "##0.0", " mm"},
                            {"str1", sec_r1, "##0.0", " mm"},
                            {"str2", sec_r2, "##0.0", " mm"},
                        });
    select_row(dialog, item_of_text(unp()));
}

void Show_dimensions_british_u()
{
    Form& dialog = Window("p101");
    show_british_i_dimensions(dialog);
    select_subtype_row(dialog, british_u(), british_u_subtype);
}

void Show_dimensions_j()
{
    Form& dialog = Window("p102");
    show_british_i_dimensions(dialog);
    select_row(dialog, item_of_index(j()));
}

void Show_dimensions_british_c()
{
    Form& dialog = Window("p103");
    show_british_i_dimensions(dialog);
    Show_values(dialog, {
                            {"ste", sec_et, "#0.0", " mm"},
                            {"stes", sec_es, "#0.0", " mm"},
                        });
    const Listed_table* table = select_subtype_row(dialog, british_c(), british_c_subtype);
    if (!table)
        return;
    const bool channel_with_two_radii = &british_c()[british_ch - 1] == table;
    dialog.set_text("lr1", channel_with_two_radii ? "r1 =" : "r =");
    dialog.set_visible("lr2", channel_with_two_radii);
    dialog.set_visible("str2", channel_with_two_radii);
    if (channel_with_two_radii)
        Show_values(dialog, {{"str2", sec_r2, "#0.0", " mm"}});
}
