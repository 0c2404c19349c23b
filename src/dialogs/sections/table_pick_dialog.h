// The table-pick section dialogs: a profile is picked from the family's table in a list, and the dialog shows
// the family's drawing and the dimensions, properties, class and resistances of the current section. One
// pattern serves `p01` HEA ... `p05` UPE and the hollow sections `p06` ... `p09`; a family is one row of
// data, and the dialogs of other families that follow the pattern are described the same way.
//
// Every handler acts on the dialog's Form by name (Window(name)), so it runs the same on screen and on a
// recorded form. The window on screen (table_pick_window.h) calls them: the load handler through the window
// service, Form_Activate when the dialog is shown, the others from its controls.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One sub-type of a family with several tables (the British UB/UC/UBP and PFC/CH): its option, drawing and
// row global.
struct Table_pick_subtype {
    const char* option;  // "prof1"
    const char* drawing;
    int16_t& (*row)();
};

// What one table-pick dialog has of its own.
struct Table_pick_family {
    const char* dialog;       // window name, "p01"
    const char* caption;      // window caption
    int16_t type;             // section_type of the family
    const char* series_name;  // section_series_name of the family; nullptr: the dialog leaves it
    int16_t& (*row)();        // the family's row global: the list index of the chosen profile (nullptr: by sub-type)
    void (*fill_list)();      // the list procedure: fills Cbo and selects the stored row
    const char* drawing;      // the family drawing (picture registry); nullptr: by sub-type
    const char* turned_drawing = nullptr;  // a rectangular tube lying on its side; nullptr: the family cannot turn
    // When the dialog makes its family current (section_type and series name): HEA when loaded and shown, HEB
    // when loaded only (every way of showing it has set the HEB code before), the others when shown.
    bool family_on_load = false;
    bool family_on_activate = true;
    bool pick_waits_while_busy = false;  // HEA: the start-up fills its list before the model is complete
    bool corner_radius_tip = false;      // the cold-formed tubes explain their three corner radii
    // A family of several tables: the sub-type global (1 the first of `subtypes`) and the sub-types.
    int16_t& (*subtype)() = nullptr;
    std::vector<Table_pick_subtype> subtypes = {};
    bool list_box_keeps_place = false;  // PFC/CH: the activation leaves pic2 at its design place
};

// p01 to p09 in family order.
const std::vector<Table_pick_family>& Table_pick_families();
// The dialogs of the same pattern for INP (p15), UNP (p16) and the British families (p101 UB/UC/UBP, p102 J,
// p103 PFC/CH). The British dialogs leave the series name alone.
const std::vector<Table_pick_family>& Profile_pick_families();
// The family of a dialog name (of both lists), or nullptr.
const Table_pick_family* Find_table_pick_family(const std::string& dialog);

// The drawing the dialog shows now: the turned one of a rectangular tube while rhs_upright is not 1; the
// sub-type's; nullptr for a sub-type outside the family's (a damaged project file), which leaves the drawing.
const char* Table_pick_drawing(const Table_pick_family& family);
// The row global a pick stores into: the family's or the sub-type's; nullptr for a sub-type outside the
// family's, where a pick stores nothing.
int16_t* Table_pick_stored_row(const Table_pick_family& family);

// Form_Load, the dialog's load handler: caption, outer size from its frames and drawing (1.04 times the
// width of the dimension frame and the drawing, 1.09 times the height of both lower frames and the
// drawing), the family where it sets it on load, and the list filled with the stored row selected.
void Table_pick_Form_Load(const Table_pick_family& family);
// Form_Activate, each time the dialog is shown: section_closed by the family (0 for the open sections, -1
// for the hollow ones) and the main window's Fra_lat_tor and Check_vipping enabled for an open section,
// disabled for a closed one (the tick stays); the layout; the family made current; the list brought to the
// stored row without its handler (a project opened while the dialog was loaded hidden may have changed it);
// the drawing in pic1, which takes the drawing's size; one recalculation, which writes every value label.
void Table_pick_Form_Activate(const Table_pick_family& family);
// Cbo_Click: the chosen index into the family's row global and one recalculation (nothing for HEA while
// busy). A family with sub-types stores it into the sub-type's row global; with a sub-type outside the
// family's it stores nothing and only recalculates.
void Table_pick_Cbo_Click(const Table_pick_family& family);
// prof1_Click ... prof3_Click of a family with sub-types: `subtype` (1, 2, 3) into the sub-type global, the
// list filled again with that sub-type's table and stored row, its drawing in pic1, and one recalculation.
void Table_pick_subtype_Click(const Table_pick_family& family, int16_t subtype);
// Command1_Click, "OK": unloads the dialog; the last pick is already computed.
void Table_pick_Command1_Click(const Table_pick_family& family);
// cbuttbucklingy_Click, p07 and p09: rhs_upright turns (1 to 0, anything else to 1: one flag for both
// rectangular families), pic1 takes the drawing of the new orientation, and one recalculation.
void Table_pick_cbuttbucklingy_Click(const Table_pick_family& family);
// The corner-radius tip, p08 and p09. str_MouseMove: the pointer at (x, y) twips within `str` makes the
// program's pointer the up arrow and shows `tooltip` with its three lines, centred 10 twips right of the
// pointer and 15 twips below the label. pic2_MouseMove, the pointer on the free area of the dimension
// column: the tip hides and the pointer is the normal one again.
void Table_pick_str_MouseMove(const Table_pick_family& family, double x, double y);
void Table_pick_pic2_MouseMove(const Table_pick_family& family);
inline constexpr const char* corner_radius_tip_text = " r = 2*t ; t<=6 \n r = 2.5*t ; 6<t<=10 \n r = 3*t ; t>10 \n";

// Registers the control tables of p01 to p09, p15, p16 and p101 to p103 and Table_pick_Form_Load as their
// load handlers.
void Register_table_pick_dialog_tables();
