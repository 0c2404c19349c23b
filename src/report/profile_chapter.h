// Chapter 2.0, the profile: the designation line, the section picture and the block of section data of the
// current section family (section_type). A family outside the tables prints an empty designation line, no
// picture and no block.
#pragma once
#include <cstdint>
#include <string>

#include "platform/printer_page.h"

// The designation of the current section ("  HEA200", "  RHS 200x100x8 (Hotf.)", "I 600x200/400x12.5x20/25"),
// its numbers with the system's decimal mark; empty for a family or row outside the tables.
std::string Profile_designation();
// Printed at (x, y) in the font in force; the position goes one text line below y. `size` is not used.
void Print_profile_designation(Printer_page& page, float x, float y, int16_t size);

// The name of the registered drawing of the current section; empty when it has none.
std::string Section_picture_name();
// The section family's drawing, painted into the rectangle with its top-left corner at (x, y), `width` to
// the right and `height` down the page. The position stays.
void Print_section_picture(Printer_page& page, float x, float y, float width, float height);

// The section data of the current family in lines `pitch` apart from (x, y) down.
void Print_section_data(Printer_page& page, float x, float y, float pitch);
