// Chapter 3, the loads: the load tables of the three load cases (3.1) and the drawings of the loads on the
// beam (3.2).
#pragma once
#include <cstdint>

#include "platform/printer_page.h"

// The tables from y down, each case's heading `heading_drop` below the top of its band; `end_y` receives the
// y below the last table, where chapter 3.2 begins. No table is printed over another: below a table of more
// than five rows the next heading stands 1 below its bottom rule.
void Print_load_tables(Printer_page& page, float x, float y, int16_t size, float& end_y, float heading_drop);

// The load plots under the 3.2 heading at y: every case that has loads (G 4 below the heading or the rows
// before, Q1 4, Q2 5), then the beam drawing with its axis 5 below the last row. The load-drawing layout and
// the printed beam scale must be set.
void Print_load_plots(Printer_page& page, float x, float y, int16_t size);
// Whether chapter 3.2 with its heading at y stays on the page: its depth (per case drawn 4, or 5 for Q2, then
// 3 and the step of every kind of row it has; then 5 to the beam axis and 8 to the ticks of the dimension
// line) takes it no lower than y = 2, where it ends with every kind of load in every case below tables of at
// most five rows.
bool Load_plots_fit(float y);
