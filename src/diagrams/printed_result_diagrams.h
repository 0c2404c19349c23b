// The envelope diagrams of the printed report: "Moment and Shear" over the moment and shear envelopes and
// "Deformations" over the deflection envelope, in black on the page (y upwards, page units), the beam from
// 15 to 185 in the printed span widths (print_span_width, set by the report before it prints), every
// diagram's largest value 7.5 units from its axis. The label rules are the screen's with the paper's
// thresholds and offsets; the printer page is a Picture like the screen's, and every routine draws on one.
#pragma once
#include <cstdint>

#include "diagrams/envelope_curves.h"
#include "platform/picture.h"

// The headings at (x, y) and the three diagrams below them: the moment axis at y - 13, the shear axis at
// y - 31, "Deformations" at y - 43 and the deflection axis at y - 53; the curves keep within y - 5.5 and
// y - 60.5. Each diagram's labels stand in its own picture, the moment's and the shear's meeting halfway
// between their axes. The labels left out of a heading's diagrams are listed in 7 points under the heading's
// line, on lines of their own, 0.3 mm clear of every curve and axis: where no rows hold them so, as many rows as the list has lines are kept for it there and
// the heading's diagrams squeezed towards the foot of the lowest (to half their height at most), each layout
// tried on the page measuring only. `size` is the heading's and the labels' font size. Sets x to 15; leaves
// the fore colour black, the line width 1 and the font "Times New Roman" in `size`, not bold.
void Print_result_diagrams(Picture& printer, float& x, float& y, int16_t& size);
// Bold "Times New Roman" in `size` with its top-left corner at (x, y), bold off afterwards; nothing under a
// language other than "Eng" and "Nor".
void Print_moment_shear_heading(Picture& printer, float& x, float& y, int16_t& size);
void Print_deformation_heading(Picture& printer, float& x, float& y, int16_t& size);
// The axis at height y0 from x0 across every span at line width 3, no ticks; the line width ends at 1.
void Print_result_axis(Picture& printer, float& x0, float& y0);

// One curve with its labels; both tables are printed with the same rules, every span's largest value above 0
// labelled on the maximum table's curve and its smallest below 0 on the minimum's. x0, y0, scale and size are
// not changed.
void Print_moment_envelope(Picture& printer, float& x0, float& y0, const Point_table& table, float& scale,
                           int16_t& size);
void Print_shear_envelope(Picture& printer, float& x0, float& y0, const Point_table& table, float& scale,
                          int16_t& size);
void Print_deflection_envelope(Picture& printer, float& x0, float& y0, const Point_table& table, float& scale,
                               int16_t& size);

// The zero mark of segment k of span i, if the segment has one; xk and xk1 are x(k) and x(k + 1).
void Label_printed_moment_zeros(int16_t i, Picture& printer, int16_t k, const Span_points& points, float xk,
                                float xk1, float& y0);
// A tick at xm and "x =" with the position (m) in size 7, above the axis ("over") or below it ("under").
void Print_moment_zero_label(Picture& printer, float xm, float& y0, float position, Zero_mark kind);
