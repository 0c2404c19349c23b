// The detailed-results window `frm_Zolm_EC3_detailedresult`: its name and its controls. The places its load
// lays out are 0 here; the sizes are the designed ones the layout keeps.
#pragma once
#include "platform/control_table.h"

constexpr const char* detailed_results_window_name = "frm_Zolm_EC3_detailedresult";
// The span buttons "1" to "5": Optspandet_0 ... Optspandet_4.
constexpr int detailed_results_span_buttons = 5;

const Control_table& Detailed_results_controls();
