// Chapter 4.2 on the optional page: the forces and deformations at the print points of the spans
// `first_span` to `last_span`, and the support reactions below them. Both print in "Times New Roman" at the
// given size, the titles bold, and leave that font with bold off and the position at the start of the line
// below their last row. Texts follow language_code ("Eng" or "Nor"; another code prints none of the labels).
#pragma once
#include <cstdint>

#include "platform/printer_page.h"

// Titles on y (x is the left edge of "Span no."), two heading lines, then per span a first row 4 below the
// line before it, a row at every calculation point that lies on a print point (within 0.0001 m) and the end
// row. A row that would end below y = 2 goes on a new page under the title block, the titles and heading
// lines repeated at y = 258. The failure of a new page ends the table with that failure.
[[nodiscard]] Print_result Print_forces_table(Printer_page& page, float x, float y, int16_t size, int16_t first_span,
                                              int16_t last_span);
// Title on y (x is the left edge of "Support no."), two heading lines, one row per support ("R" or "I") by
// node number. When the whole table does not fit above y = 2 it starts on a new page at y = 258; the failure
// of that page is returned.
[[nodiscard]] Print_result Print_reactions_table(Printer_page& page, float x, float y, int16_t size);
