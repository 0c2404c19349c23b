// The print-options dialog `frm_Zolm_EC3_printout`: its name, its outer size and its controls.
#pragma once
#include "platform/control_table.h"

constexpr const char* print_options_window_name = "frm_Zolm_EC3_printout";
constexpr double print_options_width = 5310;  // twips, the outer size
constexpr double print_options_height = 2820;

const Control_table& Print_options_controls();
