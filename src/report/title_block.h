// The framed title block at the top of every page of the report: program and national annex, version,
// what the program is, the project, the identification of the beam, the page number, the date and time of
// printing and the project file. 170 wide and 19 high from its top-left corner, in page units.
#pragma once
#include <cstdint>

#include "platform/printer_page.h"

// Draws the block with its top-left corner at (x, y) (y upward, as the report's page scale runs) and the
// page number given. Texts that exist in two languages follow language_code ("Eng" or "Nor"; another code
// prints none of them). The project name is printed in two parts, characters 1 to 37 and 38 to 60, the
// identification in characters 1 to 29 and 30 to 60, as they stand, blanks included; the file path is
// printed whole on one line, however long. The date and time come from one reading of the report's clock.
// Leaves the page with the font "arial" 7, bold off, and the line width 6 (the ruled tables below the block
// draw at that width).
void Print_title_block(Printer_page& page, float x, float y, int16_t page_number);
