// The four ruled tables of one load case in chapter 3.1: uniform, trapezoidal, moment and point loads, each
// with its top-left corner at (x, t) in page units (y upwards) and its rows as the load lists hold them.
//
// A table is a title band (t to t - 4), a heading band (t - 4 to t - 8) and its rows from t - 9 down, one
// text line of "Times New Roman" at the given size apart (plain); its bottom rule lies 1 below the last row,
// or at t - 13 when it has none. Rules are drawn at the line width in force. The span number prints as a
// number does without a pattern, every value with its column's pattern and sign. Each table records its
// width (27, 47, 36) in its load_table_width_ value as it begins, the point table none, and returns the y of
// its bottom rule. A count below 1 prints no row; a count beyond the list's size prints the list.
#pragma once
#include <cstdint>

#include "model/loads.h"
#include "platform/printer_page.h"

// Always five rows: the loads, then empty ones.
float Print_uniform_load_table(Printer_page& page, float x, float t, int16_t size, const Uniform_loads& loads);
float Print_trap_load_table(Printer_page& page, float x, float t, int16_t size, const Trapezoid_loads& loads);
float Print_moment_load_table(Printer_page& page, float x, float t, int16_t size, const Moment_loads& loads);
float Print_point_load_table(Printer_page& page, float x, float t, int16_t size, const Point_loads& loads);
