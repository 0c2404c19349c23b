// Chapter 2.0, the profile: the designation line, the section picture and the block of section data of the
// current section family.
#pragma once
#include <cstdint>

#include "platform/printer_page.h"

void Print_profile_designation(Printer_page& page, float x, float y, int16_t size);
// The section family's drawing, painted into the rectangle with its top-left corner at (x, y), `width` to
// the right and `height` down the page.
void Print_section_picture(Printer_page& page, float x, float y, float width, float height);
// The section data of the current family in lines `pitch` apart from (x, y) down.
void Print_section_data(Printer_page& page, float x, float y, float pitch);
