// Chapter 3, the loads: the load tables of the three load cases (3.1) and the drawings of the loads on the
// beam (3.2).
#pragma once
#include <cstdint>

#include "platform/printer_page.h"

// The tables from y down, each case's heading `heading_drop` below the top of its band; `end_y` receives the
// y below the last table, where chapter 3.2 begins.
void Print_load_tables(Printer_page& page, float x, float y, int16_t size, float& end_y, float heading_drop);
// The load plots from y down; a page it begins fails as the page does.
[[nodiscard]] Print_result Print_load_plots(Printer_page& page, float x, float y, int16_t size);
