// Chapters 4.0 and 5.0: the table of support and web stiffeners, the table of lateral buckling parameters
// (or the same table without values when the check does not apply) and the symbol of the load level.
// The tables print in "Times New Roman" at the given size, plain, draw their rules at the line width in
// force (on page 2 the title block's) and take one row per span of the last code check.
#pragma once
#include <cstdint>

#include "platform/printer_page.h"

// From its top left corner (x, y), 50 wide; returns with the current position at (x + 50, y).
void Print_stiffener_table(Printer_page& page, float x, float y, int16_t size);
// The statements under the full table end within this depth below its top: the page puts the restraint plot
// under them.
constexpr float ltb_statements_depth = 31.5f;
// From the top left corner (x, y), 94 wide; both return with the current position at (x + 94, y). Under the
// full table, in italics, what the figures of the eigenvalue solution rest on: the root of a built-in
// cantilever, the solution of a span between its supports, the lower of a moment load's two forms.
void Print_ltb_table(Printer_page& page, float x, float y, int16_t size);
void Print_ltb_table_none(Printer_page& page, float x, float y, int16_t size);
// The six C cells of `span`'s row, whose top is y: the top flange's C1 column starts at x, and the cells stand
// 1 right of x, x + w1 and x + w1 + w2 (top flange) and of x + w1 + w2 + w3, plus w4, plus w5. Factors as the
// check used them at each flange's governing combination, "N/A" where a factor does not apply (C2 of a span
// checked without transverse load or of a segment without it, C3 but on the singly symmetric I, all three on
// a continuously restrained flange); typed factors underlined. Returns with the current y one text line below
// y and underline off. A governing combination outside 0..50 is a fault of the program.
void Print_ltb_c_values(Printer_page& page, float x, float y, float w1, float w2, float w3, float w4, float w5,
                        int16_t span);
// The picture of the load level with its top left corner at (x, y): 20 x 15 for the levels 1 to 3, which
// leave the position as it was; 16 x 12 for the typed level 4, with its distance z below it, which leaves
// the position one text line below y - 15. Any other level prints nothing. The texts are in the font in force.
void Print_load_level(Printer_page& page, float x, float y);
