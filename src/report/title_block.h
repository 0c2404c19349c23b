// The framed title block at the top of every page of the report: program and national annex, version,
// what the program is, the project, the identification of the beam, the page number, the date and time of
// printing and the project file. 170 wide and 19 high from its top-left corner, in page units.
#pragma once
#include <cstdint>

#include "platform/printer_page.h"

// Draws the block with its top-left corner at (x, y) (y upward, as the report's page scale runs) and the
// page number given. Texts that exist in two languages follow language_code ("Eng" or "Nor"; another code
// prints none of them). The project name and the identification wrap at their blanks within their cells,
// at 8 points while two lines fit, else smaller down to the smallest printed size, never under a rule; the file
// path stands on one line within the frame, smaller where long and with its middle left out where even the
// smallest printed size is too wide. The date and time come from one reading of the report's clock and stay clear of the frame's right
// edge.
// Leaves the page with the font "arial" 7, bold off, and the line width 6 (the ruled tables below the block
// draw at that width).
void Print_title_block(Printer_page& page, float x, float y, int16_t page_number);
