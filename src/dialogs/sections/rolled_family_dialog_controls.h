// The control tables of the table-pick dialogs of the rolled families, `p01` HEA, `p02` HEB, `p03` HEM,
// `p04` IPE and `p05` UPE: the family's drawing, the frame of dimensions with the list of the table's rows,
// the frame of section properties and the frame of capacities. The dialogs' layout sets the places from
// the size of the drawing.
#pragma once
#include "platform/control_table.h"

// The five dialogs' names, p01 to p05.
inline constexpr const char* rolled_family_dialogs[] = {"p01", "p02", "p03", "p04", "p05"};

const Control_table& Rolled_family_dialog_controls(int family);  // 1 (p01) to 5 (p05)
