// The control tables of the dimension-entry dialogs: `p21` welded I, `p22` singly symmetric I, `p23` welded
// box, `p24` and `p25` hat-shaped boxes, `p27` box with unequal flanges, `p31` tube and `p41` general
// section: their input fields, options and the value labels of their property and capacity frames, with the
// drawing, captions, OK and design places; the activation's layout places the frames of all but p41, which
// keeps its design.
#pragma once
#include "platform/control_table.h"

inline constexpr const char* dimension_entry_dialogs[] = {"p21", "p22", "p23", "p24", "p25", "p27", "p31", "p41"};

// The general section's dialog keeps its designed outer size (twips): its column of fields and the drawing
// beside them, the class frame under both, the frame and title bar.
inline constexpr double general_dialog_width = 6700;
inline constexpr double general_dialog_height = 5550;

// The table of one of dimension_entry_dialogs.
const Control_table& Dimension_entry_dialog_controls(const char* dialog);
