// The control table of the lateral-torsional buckling dialog `frm_Zolm_EC3_vipping`: six frames one below
// the other (buckling lengths, load level, restraint points, C factors and capacity, external moment, span
// number), the OK button and three hidden explanatory pictures. The dialog's layout sets most places from
// its own size; the table holds the fixed sizes and places of the design.
#pragma once
#include "platform/control_table.h"

constexpr const char* buckling_dialog_name = "frm_Zolm_EC3_vipping";

const Control_table& Buckling_dialog_controls();
