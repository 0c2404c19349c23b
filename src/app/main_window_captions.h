// The texts of the main window in English and in Norwegian: one set for the beam part (menus File, Print
// and Help, beam input, loads, design basis, results) and one for the steel part (Profile menu, steel data,
// buckling, utilisation headings, the designation of a hollow section). The beam set runs first wherever
// both run, so the steel set's text stands where both write a control.
#pragma once
#include <string>
#include <vector>

// One control's text in both languages; nullptr where that language's set does not write the control.
struct Caption_row {
    const char* control;
    const char* english;
    const char* norwegian;
};

void Set_captions_main_beam_eng();
void Set_captions_main_beam_nor();
void Set_captions_main_steel_eng();
void Set_captions_main_steel_nor();

// The fixed texts each set writes (the result frame, the support lists and `obeam` come on top).
const std::vector<Caption_row>& Main_beam_captions();
const std::vector<Caption_row>& Main_steel_captions();

// Designation of the chosen hot-finished or cold-formed hollow section from its table row ("RHS
// 100x100x5  Hot formed"); empty for any other section or a row outside its table.
std::string Hollow_section_designation(bool english);
