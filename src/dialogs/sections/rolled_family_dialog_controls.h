// The control tables of the table-pick dialogs: the rolled families `p01` HEA, `p02` HEB, `p03` HEM, `p04`
// IPE and `p05` UPE, and the hollow sections `p06` to `p09`: the family's drawing, the frame of dimensions
// with the list of the table's rows, the frame of section properties and the frame of capacities. The
// dialogs' layout sets the places from the size of the drawing.
#pragma once
#include "platform/control_table.h"

// The five dialogs' names, p01 to p05.
inline constexpr const char* rolled_family_dialogs[] = {"p01", "p02", "p03", "p04", "p05"};
// The hollow sections' dialogs: hot-finished square and rectangular, cold-formed square and rectangular.
inline constexpr const char* hollow_section_dialogs[] = {"p06", "p07", "p08", "p09"};

const Control_table& Rolled_family_dialog_controls(int family);  // 1 (p01) to 5 (p05)
// The four hollow-section dialogs share one table.
const Control_table& Hollow_section_dialog_controls();
// Of p15, p16, p101, p102 and p103, what the property display shared with the hollow sections writes: mass
// and surface in the dimension frame (captioned "Dimension" for the channels UNP, PFC and CH), the property
// and capacity frames. The rest of those dialogs comes with them.
const Control_table& Table_pick_property_controls(bool channel);
