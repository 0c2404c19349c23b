// The envelope diagrams of the main window: the moment and shear envelopes on one picture, the deflection
// envelope on the other, each with the beam's axis, the maximum curve in green and the minimum in blue,
// scaled to the diagram's largest absolute value, and labels at the supports, the interior extremes and the
// free ends, and at every span's extremes; the moment marks where it leaves zero, the deflection gives L / |V|
// beside downward extremes. The moment's labels and their list stand above the shear's, each in its own part
// of the picture.
#pragma once
#include <cstdint>

#include "diagrams/envelope_curves.h"
#include "model/beam.h"
#include "platform/picture.h"

// The drawing state, set again by every drawing before it is read; kept between drawings.
struct Result_diagram_state {
    float result_margin = 0;  // left and right margin of every diagram, picture units
    float result_base_y = 0;  // axis height of the diagram being drawn
    float result_span_width[2 * max_spans + 1] = {};  // drawn width of span i at [i]
};
extern Result_diagram_state result_diagram_state;

inline auto& result_margin = result_diagram_state.result_margin;
inline auto& result_base_y = result_diagram_state.result_base_y;
inline auto& result_span_width = result_diagram_state.result_span_width;

// Both pictures arrive cleared; each diagram is scaled to its own largest absolute value. A diagram whose two
// tables are all zero shows its axis alone. The pictures keep the scale (0, 100, 100, 0).
void Draw_result_diagrams(Picture& moment_picture, Picture& deflection_picture);

// (100 - 2 margin) / (sum of the span lengths) x the span's length; 0 for every span when the lengths add up
// to nothing.
void Result_span_widths(float& margin);

// The axis from x0 at height y0 with a tick of 40 units at every support and of 2 units at the tenth points
// (4 units and width 2 at mid-span).
void Draw_result_axis(Picture& picture, float& x0, float& y0);

// One curve with its labels: `maximum` True for the maximum table, False for the minimum one. x0, y0 and
// scale are not changed.
void Draw_moment_envelope(Picture& picture, float& x0, float& y0, const Point_table& table, float& scale,
                          bool maximum);
void Draw_shear_envelope(Picture& picture, float& x0, float& y0, const Point_table& table, float& scale,
                         bool maximum);
void Draw_deflection_envelope(Picture& picture, float& x0, float& y0, const Point_table& table, float& scale,
                              bool maximum);

// The zero mark of segment k of span i, if the segment has one; xk and xk1 are x(k) and x(k + 1).
void Label_moment_zeros(int16_t i, Picture& picture, int16_t k, const Span_points& points, float xk, float xk1,
                        float& y0);
// A tick at xm and "x =" with the position (m) in red, above the axis ("over") or below it ("under").
void Draw_moment_zero_label(Picture& picture, float xm, float& y0, float position, Zero_mark kind);
