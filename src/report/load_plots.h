// The load plots of chapter 3.2, case by case: a heading line with the case's name and its load factors for
// the serviceability and the ultimate limit state, and under it the case's rows of loads (moments, points,
// trapezoids, uniform loads, each kind only when it has loads). Page units, y upwards.
#pragma once
#include <cstdint>

#include "platform/printer_page.h"

// The case's heading in "Times New Roman" at `size`, bold, at (x, y), its factor caption on the same line
// (plain), then its rows: y ends at the y of the last row, or 3 below the heading without one.
void Print_load_plot_g(Printer_page& page, float x, float& y, int16_t size);
void Print_load_plot_q1(Printer_page& page, float x, float& y, int16_t size);
void Print_load_plot_q2(Printer_page& page, float x, float& y, int16_t size);

// The factors of the case on the line y in the font in force, as "##0.00": "SLS =" at x + 65 and the
// serviceability factor at x + 75, "ULS =" at x + 85 and at x + 95 the label of the ultimate factor. For the
// annexes the expression in force ("Eq. 6.10a :" or "Eq. 6.10b :") with its factor at x + 112; for the
// user's factors (annex "Use") the design situation ("Design situation a :" for G, "Design situation a:" for
// Q1 and Q2) with its factor at x + 122. The same texts in both languages.
void Print_factor_caption_g(Printer_page& page, float x, float y);
void Print_factor_caption_q1(Printer_page& page, float x, float y);
void Print_factor_caption_q2(Printer_page& page, float x, float y);
