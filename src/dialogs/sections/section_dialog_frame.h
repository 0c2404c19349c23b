// What every section dialog with a family drawing shares, whether its section is picked from a table or
// typed in: its outer size from its frames and drawing, the places its activation gives them, the drawing
// shown in pic1, and whether the section is open to lateral-torsional buckling on the main window.
#pragma once
#include <cstdint>

#include "platform/form.h"

// Form_Load's size: 1.04 times the width of the dimension frame fr2 and the drawing pic1, `height_factor`
// times the height of the property frame fr3, the capacity frame fr4 and the drawing (1.09 for every
// section dialog but the box with unequal flanges, which takes 1.1).
inline constexpr double stacked_height_factor = 1.09;
void Size_section_dialog(Form& dialog, const char* dialog_name, double height_factor = stacked_height_factor);

// The activation's layout, as fractions of the dialog's outer width W and height H: pic1 at 0.01 W, 0.01 H;
// fr2 as high as pic1 beside it, its picture box pic2 0.98 x 0.9 of it; fr3 and fr4 0.97 W wide under the
// drawing, one above the other. A dialog whose list box keeps its design place passes place_pic2 false.
void Lay_out_section_dialog(Form& dialog, const char* dialog_name, bool place_pic2 = true);

// The same with the property frame fr3 and the capacity frame fr4 side by side under the drawing (the tube):
// Form_Load's size is 1.04 times the width of fr2 and pic1 and 1.13 times the height of pic1 and fr3; the
// activation places pic1, fr2 and pic2 as above, fr3 0.97 W / 2 wide at 0.01 W and fr4 0.95 W / 2 wide at
// 0.51 W, both with their tops at 1.03 times the height of pic1.
void Size_side_by_side_section_dialog(Form& dialog, const char* dialog_name);
void Lay_out_side_by_side_section_dialog(Form& dialog, const char* dialog_name);

// pic1 shows the registered drawing and takes its design size ("sizes itself to its picture").
void Show_section_drawing(Form& dialog, const char* drawing);

// section_closed by the family `type` (-1 for the closed sections, 0 for the open ones); the main window's
// frame Fra_lat_tor and check box Check_vipping are enabled for an open section and disabled for a closed
// one (the tick stays: the section computation unticks it for a closed section).
void Set_section_openness(int16_t type);
