// Chapters 4.0 and 5.0: the table of support and web stiffeners, the table of lateral buckling parameters
// (or the same table without values when the check does not apply) and the symbol of the load level.
#pragma once
#include <cstdint>

#include "platform/printer_page.h"

void Print_stiffener_table(Printer_page& page, float x, float y, int16_t size);
// Both tables leave the current position at their top, (x, y).
void Print_ltb_table(Printer_page& page, float x, float y, int16_t size);
void Print_ltb_table_none(Printer_page& page, float x, float y, int16_t size);
void Print_load_level(Printer_page& page, float x, float y);
