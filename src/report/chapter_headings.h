// The numbered chapter headings of the report and the general data of chapter 1.0. Each heading is
// printed at (x, y) in "Times New Roman" at the body size, in the current language, and leaves the current
// position one text line below y with bold and italic off; the 6.1 heading without its note leaves it on
// the heading's own line at x = 60.
#pragma once
#include <cstdint>

#include "platform/printer_page.h"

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

// Chapter 1.0: the design basis, the steel and the analysis options.
void Print_general_data(Printer_page& page, float x, float y, int16_t size);
