// One pattern for the table-pick dialogs; the family table holds what differs between them.
#include "dialogs/sections/table_pick_dialog.h"

#include "analysis/recalculation.h"
#include "dialogs/sections/hollow_section_display.h"
#include "dialogs/sections/profile_dialog_display.h"
#include "dialogs/sections/rolled_family_display.h"
#include "dialogs/sections/section_dialog_frame.h"
#include "dialogs/sections/table_pick_dialog_controls.h"
#include "diagrams/picture_symbols.h"
#include "model/program_state.h"
#include "model/section_input.h"
#include "model/section_types.h"
#include "platform/control_table.h"
#include "platform/mouse_pointer.h"
#include "platform/windows.h"

namespace {
// Built once on first call and never changed afterwards, so references to its rows stay valid for
// the whole run; the registration's load handlers and Find_table_pick_family keep such references.
const std::vector<Table_pick_family>& families()
{
    // Fields left out take the struct's defaults, so every row sets its family current on
    // activation only. The exceptions are HEA, which does so on load as well, and HEB, which does
    // so on load only. Each row function returns a reference to the live global, so picks write
    // straight into the model state.
    static const std::vector<Table_pick_family> table = {
        {.dialog = "p01", .caption = "HEA", .type = section_hea, .series_name = "HEA",
         .row = []() -> int16_t& { return row_hea; }, .fill_list = Fill_combo_hea, .drawing = "pic01",
         .family_on_load = true, .pick_waits_while_busy = true},
        {.dialog = "p02", .caption = "HEB", .type = section_heb, .series_name = "HEB",
         .row = []() -> int16_t& { return row_heb; }, .fill_list = Fill_combo_heb, .drawing = "pic02",
         .family_on_load = true, .family_on_activate = false},
        {.dialog = "p03", .caption = "HEM", .type = section_hem, .series_name = "HEM",
         .row = []() -> int16_t& { return row_hem; }, .fill_list = Fill_combo_hem, .drawing = "pic03"},
        {.dialog = "p04", .caption = "IPE", .type = section_ipe, .series_name = "IPE",
         .row = []() -> int16_t& { return row_ipe; }, .fill_list = Fill_combo_ipe, .drawing = "pic04"},
        {.dialog = "p05", .caption = "UPE", .type = section_upe, .series_name = "UPE",
         .row = []() -> int16_t& { return row_upe; }, .fill_list = Fill_combo_upe, .drawing = "pic05"},
        {.dialog = "p06", .caption = "RHS-square - Hot formed", .type = section_shs_hot, .series_name = "RHS",
         .row = []() -> int16_t& { return row_shs; }, .fill_list = Fill_combo_shs, .drawing = "pic06"},
        {.dialog = "p07", .caption = "RHS-reqtangular - hot formed", .type = section_rhs_hot, .series_name = "RHS",
         .row = []() -> int16_t& { return row_rhs; }, .fill_list = Fill_combo_rhs, .drawing = "pic07",
         .turned_drawing = "pic07_90"},
        {.dialog = "p08", .caption = "CFRHS-square - cold formed", .type = section_cfshs, .series_name = "CFRHS",
         .row = []() -> int16_t& { return row_cfshs; }, .fill_list = Fill_combo_cfshs, .drawing = "pic08",
         .corner_radius_tip = true},
        {.dialog = "p09", .caption = "CFRHS-reqtangular - cold formed", .type = section_cfrhs,
         .series_name = "CFRHS", .row = []() -> int16_t& { return row_cfrhs; }, .fill_list = Fill_combo_cfrhs,
         .drawing = "pic09", .turned_drawing = "pic09_90", .corner_radius_tip = true},
    };
    return table;
}

const std::vector<Table_pick_family>& profile_families()
{
    // The UB/UC/UBP and PFC/CH rows have no row or drawing of their own (nullptr); both come from
    // `subtypes`, indexed by the sub-type global. A nullptr series name makes make_family_current
    // leave section_series_name unchanged.
    static const std::vector<Table_pick_family> table = {
        {.dialog = "p15", .caption = "INP", .type = section_inp, .series_name = "INP",
         .row = []() -> int16_t& { return row_inp; }, .fill_list = Fill_combo_inp, .drawing = "pic15"},
        {.dialog = "p16", .caption = "UNP", .type = section_unp, .series_name = "UNP",
         .row = []() -> int16_t& { return row_unp; }, .fill_list = Fill_combo_unp, .drawing = "pic16"},
        {.dialog = "p101", .caption = "British profile UB/UC/UBP", .type = section_british_u, .series_name = nullptr,
         .row = nullptr, .fill_list = Fill_combo_british_u, .drawing = nullptr,
         .subtype = []() -> int16_t& { return british_u_subtype; },
         .subtypes = {{"prof1", "picub", []() -> int16_t& { return row_ub; }},
                      {"prof2", "picuc", []() -> int16_t& { return row_uc; }},
                      {"prof3", "picubp", []() -> int16_t& { return row_ubp; }}}},
        {.dialog = "p102", .caption = "British profile J", .type = section_british_j, .series_name = nullptr,
         .row = []() -> int16_t& { return row_j; }, .fill_list = Fill_combo_j, .drawing = "picj"},
        {.dialog = "p103", .caption = "British profile PFC/CH", .type = section_british_c, .series_name = nullptr,
         .row = nullptr, .fill_list = Fill_combo_british_c, .drawing = nullptr,
         .subtype = []() -> int16_t& { return british_c_subtype; },
         .subtypes = {{"prof1", "picpfc", []() -> int16_t& { return row_pfc; }},
                      {"prof2", "picch", []() -> int16_t& { return row_ch; }}},
         .list_box_keeps_place = true},
    };
    return table;
}

void make_family_current(const Table_pick_family& family)
{
    section_type = family.type;
    if (family.series_name)
        section_series_name = family.series_name;
}

// The sub-type the family's global names, or nullptr for a code outside the family's.
const Table_pick_subtype* current_subtype(const Table_pick_family& family)
{
    const int16_t code = family.subtype();
    // Code 1 is the first sub-type. With the three UB/UC/UBP entries, code 2 gives the "prof2"
    // entry with picuc and row_uc, while 0 or 4 gives nullptr. The size is cast to int so the
    // comparison with the signed code stays signed.
    if (code < 1 || code > static_cast<int>(family.subtypes.size()))
        return nullptr;
    return &family.subtypes[static_cast<size_t>(code - 1)];
}

void show_drawing(Form& dialog, const Table_pick_family& family)
{
    // A sub-type outside the family's has no drawing: the one shown stays.
    if (const char* drawing = Table_pick_drawing(family))
        Show_section_drawing(dialog, drawing);
}

// The line between the list column and the value column of the dimension frame, halfway between the list
// and the captions of the values.
void draw_column_line(Form& dialog)
{
    constexpr double margin = 60;  // twips from the picture box's top and bottom
    // Midpoint between the right edge of the list and the left edge of the h caption. At the
    // table's design places the list runs from 60 to 1890 and lbl_sth starts at 2085, so x =
    // 1987.5.
    const double x = (dialog.left("Cbo") + dialog.width("Cbo") + dialog.left("lbl_sth")) / 2;
    Picture& list_box = dialog.picture("pic2");
    // Clearing first leaves only the line of the current layout; without it, each activation would
    // add another line.
    list_box.clear();
    list_box.line(x, margin, x, dialog.height("pic2") - margin, color_grey);
}

// The list names the profile that is computed: after a project was opened while the dialog was loaded
// hidden, the row global has changed under it. A row outside the list selects nothing; a sub-type outside
// the family's leaves the list as it is.
void select_stored_row(Form& dialog, const Table_pick_family& family)
{
    const int16_t* stored = Table_pick_stored_row(family);
    if (!stored)
        return;
    const int16_t row = *stored;
    // Keeps the selection below from running Cbo_Click, which would store the row again and
    // recalculate a second time before the activation's own recalculation.
    Handler_block block(dialog);
    // A stored row of 12 in a list of 10 gives -1, so nothing is selected.
    dialog.set_list_index("Cbo", row >= 0 && row < dialog.list_count("Cbo") ? row : -1);
}
}

const std::vector<Table_pick_family>& Table_pick_families()
{
    return families();
}

const std::vector<Table_pick_family>& Profile_pick_families()
{
    return profile_families();
}

const Table_pick_family* Find_table_pick_family(const std::string& dialog)
{
    // Searches p01 to p09 first, then the profile dialogs; the first name that matches wins.
    for (const auto* list : {&families(), &profile_families()})
        for (const Table_pick_family& family : *list)
            if (dialog == family.dialog)
                return &family;
    return nullptr;
}

const char* Table_pick_drawing(const Table_pick_family& family)
{
    if (family.subtype) {
        const Table_pick_subtype* subtype = current_subtype(family);
        return subtype ? subtype->drawing : nullptr;
    }
    // For p07 with rhs_upright 0 this gives "pic07_90". Families without a turned drawing always
    // show their own drawing, whatever the flag holds.
    return family.turned_drawing && rhs_upright != 1 ? family.turned_drawing : family.drawing;
}

int16_t* Table_pick_stored_row(const Table_pick_family& family)
{
    // Every family without sub-types has a row function in both tables, so this call has a target.
    if (!family.subtype)
        return &family.row();
    const Table_pick_subtype* subtype = current_subtype(family);
    return subtype ? &subtype->row() : nullptr;
}

void Table_pick_Form_Load(const Table_pick_family& family)
{
    Form& dialog = Window(family.dialog);
    dialog.set_caption(family.caption);
    Size_section_dialog(dialog, family.dialog);
    // The family is made current before fill_list runs, so the list is filled with the family
    // already current.
    if (family.family_on_load)
        make_family_current(family);
    family.fill_list();
}

void Table_pick_Form_Activate(const Table_pick_family& family)
{
    Form& dialog = Window(family.dialog);
    // The section's openness is set before the layout, and the column line is drawn after it
    // because it reads the places the layout gives the controls.
    Set_section_openness(family.type);
    Lay_out_section_dialog(dialog, family.dialog, !family.list_box_keeps_place);
    draw_column_line(dialog);
    if (family.family_on_activate)
        make_family_current(family);
    select_stored_row(dialog, family);
    show_drawing(dialog, family);
    // Last, so the recalculation works on the row the list now shows.
    Recalculate_all();
}

void Table_pick_Cbo_Click(const Table_pick_family& family)
{
    // Only HEA waits. While `busy` holds, its click stores nothing and does not recalculate.
    if (family.pick_waits_while_busy && busy)
        return;
    const int index = Window(family.dialog).list_index("Cbo");
    // With no entry chosen (-1), nothing is stored and nothing is recalculated.
    if (index < 0)
        return;
    if (int16_t* row = Table_pick_stored_row(family))
        *row = static_cast<int16_t>(index);
    Recalculate_all();
}

void Table_pick_subtype_Click(const Table_pick_family& family, int16_t subtype)
{
    // Stored first because fill_list and show_drawing both read it. A code outside 1 to the
    // sub-type count is stored as given; the drawing then stays and later picks store nothing.
    family.subtype() = subtype;
    family.fill_list();
    show_drawing(Window(family.dialog), family);
    Recalculate_all();
}

void Table_pick_Command1_Click(const Table_pick_family& family)
{
    Unload_window(family.dialog);
}

void Table_pick_cbuttbucklingy_Click(const Table_pick_family& family)
{
    // rhs_upright is one flag shared by p07 and p09, so turning one rectangular family also turns
    // the other the next time it is shown.
    rhs_upright = rhs_upright == 1 ? 0 : 1;
    show_drawing(Window(family.dialog), family);
    Recalculate_all();
}

void Table_pick_str_MouseMove(const Table_pick_family& family, double x, double y)
{
    Form& dialog = Window(family.dialog);
    Set_mouse_pointer(Mouse_pointer::up_arrow);
    // Centres the tip 10 twips right of the pointer. With a tip width of 1800 and x = 100, left =
    // str's left + 100 + 10 - 900, that is str's left - 790.
    dialog.set_left("tooltip", dialog.left("str") + x + 10 - dialog.width("tooltip") / 2);
    // The tip's top lies 15 twips below the label's bottom, shifted down by the pointer's y.
    dialog.set_top("tooltip", dialog.top("str") + y + dialog.height("str") + 15);
    dialog.set_text("tooltip", corner_radius_tip_text);
    dialog.set_visible("tooltip", true);
}

void Table_pick_pic2_MouseMove(const Table_pick_family& family)
{
    // Moving onto the free area of pic2 hides the tip that str_MouseMove showed and restores the
    // normal pointer.
    Window(family.dialog).set_visible("tooltip", false);
    Set_mouse_pointer(Mouse_pointer::normal);
}

void Register_table_pick_dialog_tables()
{
    for (const auto* list : {&families(), &profile_families()})
        for (const Table_pick_family& family : *list) {
            // Table_pick_dialog_controls returns a reference into its own static map and stops on
            // Zolm_check for a name without a table. The lambda captures the family by reference,
            // which stays valid because the tables are static.
            Register_control_table(family.dialog, Table_pick_dialog_controls(family.dialog));
            Register_window_load_handler(family.dialog, [&family](Form&) { Table_pick_Form_Load(family); });
        }
}
