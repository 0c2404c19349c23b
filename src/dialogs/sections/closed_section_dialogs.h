// The dimension-entry dialogs of the closed sections welded from plates: the box (p23), the hat-shaped boxes
// with the bottom flange projecting on both sides (p24) or on one side (p25), and the box with unequal
// flanges (p27). Their rows of the dimension-entry pattern: the fields with the tests across fields, the
// options that run a pass, and the explanation that the glasses button shows over the dialog until it is
// clicked.
#pragma once
#include "dialogs/sections/dimension_entry_dialog.h"

Dimension_entry_dialog Welded_box_dialog();
Dimension_entry_dialog Hat_box_dialog(bool bottom_flange_both_sides);
// Its top flange, typed wider than the bottom one, takes the web distance c out to its overhang (" c adjusted ").
Dimension_entry_dialog Unequal_flange_box_dialog();

// The explanation pictures, the weld sketch and the button's glasses, registered by these names.
inline constexpr const char* box_weld_table_picture = "box_weld_table";
inline constexpr const char* box_weld_sketch_picture = "box_weld_sketch";
inline constexpr const char* hat_flange_loading_picture = "hsq_flange_loading";
// The explanation of `dialog` ("picbox" or "Pichsq").
const char* Explanation_picture_box(const char* dialog);
// The explanation shown, placed by its rule: p23's centred across and a little below the middle, the hat
// sections' centred across with its top 0.2 of its height above the middle.
void Explanation_Picture_Click(const char* dialog);
void Explanation_picture_Click(const char* dialog);

// The option handlers: store and one recalculation pass.
void Box_oweld0_Click(const char* dialog);
void Box_oweld1_Click(const char* dialog);
void Hat_opthsq0_Click(const char* dialog);
void Hat_opthsq1_Click(const char* dialog);
