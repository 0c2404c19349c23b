// The numbered chapter headings of the report and the general data of chapter 1.0. Each heading is
// printed at (x, y) in "Times New Roman" at the given size, bold (1.0, 2.0, 3.0, 4.0, 4.2, 5.0, 6.0 and 7.0
// also italic), in the current language, and leaves that font with bold and italic off and the current
// position one text line below y at the page's left edge; the 6.1 heading without its note leaves it on
// the heading's own line at x = 60. Texts exist for language_code "Eng" and "Nor"; another code prints
// none, and the position moves all the same.
#pragma once
#include <cstdint>

#include "platform/printer_page.h"

// 3.0 adds, unless the annex is "Use", its factor line on y, plain: psi0 of Q1 at x + 65, of Q2 at x + 85,
// the safety or reliability class at x + 108. 5.0 adds its italic note on y at x + 65 (Norwegian x + 60).
// 6.0 prints nothing for a design_situation other than "610a" and "610b". 6.1 adds the plain note of the
// load basis at (60, y) with a G and a Q1 load and a combination type of 1 or 2.
void Print_heading_general(Printer_page& page, float x, float y, int16_t size);     // 1.0
void Print_heading_profile(Printer_page& page, float x, float y, int16_t size);     // 2.0
void Print_heading_loads(Printer_page& page, float x, float y, int16_t size);       // 3.0
void Print_heading_load_input(Printer_page& page, float x, float y, int16_t size);  // 3.1
void Print_heading_load_plots(Printer_page& page, float x, float y, int16_t size);  // 3.2
void Print_heading_stiffeners(Printer_page& page, float x, float y, int16_t size);  // 4.0
void Print_heading_max_forces(Printer_page& page, float x, float y, int16_t size);  // 4.2
void Print_heading_ltb(Printer_page& page, float x, float y, int16_t size);         // 5.0
void Print_heading_results(Printer_page& page, float x, float y, int16_t size);     // 6.0
void Print_heading_diagrams(Printer_page& page, float x, float y, int16_t size);    // 6.1
void Print_heading_checks(Printer_page& page, float x, float y, int16_t size);      // 7.0

// Chapter 1.0 from (x, y): the grade with fy and E on y, the partial factors 3 lower, the notes on elastic
// design and plate buckling 4 lower (the buckling note at x = 120 of the page). Prints in "Times New Roman"
// at the given size, bold and italic off, and leaves that font; the driver does not read the position back.
void Print_general_data(Printer_page& page, float x, float y, int16_t size);
