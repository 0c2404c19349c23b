// The envelope curves of moment, shear and deflection along the beam, one walker per kind, for the main
// window's pictures and the printed report alike: each walks a span's points from left to right, draws the
// curve segment by segment and applies its kind's label rules. What the screen and the paper do differently
// (span widths, vertical factor, colours, fonts, thresholds, label offsets) is an Envelope_style.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "model/calc_points.h"
#include "platform/picture.h"

// One span's points in increasing x: X(1) and V(1) from point 1 (the span start), X(k) and V(k) from point
// k + 1 for k = 2 to n - 1 (the interior points), X(n) and V(n) from point 2 (the span end). Element 0 is
// not used.
struct Span_points {
    int16_t n = 0;
    float x[max_calc_points + 1] = {};  // m from the span's left support
    float v[max_calc_points + 1] = {};  // the table's values
};
// The points of `span` in `table`; n is 0 for fewer than two points.
void Copy_span_points(int span, const Point_table& table, Span_points& points);

// Which envelope a curve draws. The screen's rules tell the maximum (values >= 0) from the minimum (<= 0);
// the printed ones treat both tables alike. Either way a span's largest value above 0 is the maximum's to
// label, its smallest below 0 the minimum's.
enum class Curve_side { maximum, minimum };

struct Envelope_pen {
    Curve_side side;
    Bgr_color color;
};

// A text's place from a point of the curve, in drawing units.
struct Label_offset {
    float dx, dy;
};

// Which value of the last segment a free-end rule tests: V(n) (the tip) or V(n - 1).
enum class End_value { last, last_but_one };

enum class Shear_start_test {
    by_curve,    // the maximum curve |V(2)| < |V(1)|, the minimum curve |V(2)| >= |V(1)|
    not_larger,  // |V(2)| <= |V(1)| on either curve
};
enum class Shear_end_test {
    by_curve,  // the maximum curve |V(n)| < |V(n-1)|, the minimum curve |V(n)| >= |V(n-1)|
    none,      // no comparison
};

// The left and right end of a span on the drawing, and its number.
struct Label_span {
    float left, right;
    int number;
};
// The span that holds x of a beam drawn from x0 in the spans' widths (the last span beyond the beam's end).
Label_span Span_at(float x0, const float* widths, float x);

// Where a moment curve leaves or reaches zero: a tick on the axis and "x =" with the distance from the
// span's left support, above the axis ("over") or below it ("under").
enum class Zero_mark { over, under };

struct Zero_mark_text {
    Label_offset at;  // from (xm, y0)
    double size;
};
struct Zero_mark_layout {
    std::string font;  // empty: the font name as it is
    Bgr_color color;
    Zero_mark_text over_caption, over_value, under_caption, under_value;
};
// The tick from (xm, y0 - 1) to (xm, y0 + 1) in black and the two texts, one label of the span; the fore
// colour ends black.
void Draw_zero_mark(Picture& surface, float xm, float y0, float position, Zero_mark kind,
                    const Zero_mark_layout& layout, Label_span span);

// Segment k of span i (2 <= k <= n - 2) of a loaded span: the routine marks it if the rule asks.
using Zero_mark_routine = void (*)(int16_t i, Picture& surface, int16_t k, const Span_points& points, float xk,
                                   float xk1, float& y0);

struct Moment_rules {
    bool self_weight_counts;  // interior labels also on a span that carries only the self-weight
    float above;              // a positive label at the start or an interior extreme, above its point
    float start_below;        // a negative start label, from y(2)
    float interior_below;     // a negative interior label, from y(k)
    Label_offset end_above, end_below;  // the beam's end label, from (x(n), y(n))
    Zero_mark_routine zero_marks;
};

struct Shear_rules {
    Shear_start_test start_test;
    Shear_end_test end_test;
    End_value end_threshold_on;  // the end label's threshold
    float threshold;             // a support label needs more than this, kN
    Label_offset start_above;    // from (x(1), y(1))
    Label_offset start_below;    // from (x(1), y(2))
    Label_offset end_above;      // from (x(n), y(n-1))
    Label_offset end_below;      // from (x(n), y(n))
    bool line_after_labels;      // the segment line after its labels instead of before them
};

struct Deflection_rules {
    float start_threshold, interior_threshold, end_threshold;  // mm
    End_value end_tested;  // the free end's threshold and the side of its label
    // The words before the ratio ("= L / "): at the free start and an interior extreme, and at the free end.
    std::string ratio_caption, end_ratio_caption;
    // Free start: the label from (x(1), y(1)) above and (x(1), y(2)) below; the ratio from (x(1), y(2)), its
    // text from y(1) or y(2).
    Label_offset start_above, start_below, start_ratio_text, start_ratio;
    bool start_ratio_text_from_tip;
    // Interior extreme, from (x(k), y(k)).
    Label_offset interior_above, interior_below, interior_ratio_text, interior_ratio;
    // Free end: above from (x(n-1), y(n-1)), the rest from (x(n-1), y(n)).
    Label_offset end_above, end_below, end_ratio_text, end_ratio;
};

struct Envelope_style {
    const float* span_width;  // drawn width of span i at [i]
    float moment_factor, shear_factor, deflection_factor;  // the largest value's distance from the axis per 100
    std::string label_font;
    double label_size;
    Bgr_color ratio_color;
    bool sign_rule;  // a label only where the value has its curve's sign
    Moment_rules moment;
    Shear_rules shear;
    Deflection_rules deflection;
};

// The rows of a diagram's labels in a label layout, one per curve: each curve's values keep their order along
// the beam.
constexpr int maximum_curve_row = 1;
constexpr int minimum_curve_row = 2;

// Each walker draws one curve over every span from x0 at axis height y0, the largest absolute value of the
// diagram (`scale`) at factor x 100 units from the axis. A scale of 0 (both tables all zero) draws nothing;
// so does a span of length 0. Where its kind's rules leave a span's extreme of the curve (see Curve_side)
// without a label, and it reads as no 0 (and passes the kind's threshold), it is labelled at its point as an
// interior extreme is (the shear as a support's value): every span's extremes are shown.
void Walk_moment_envelope(Picture& surface, float x0, float y0, const Point_table& table, float scale,
                          Envelope_pen pen, const Envelope_style& style);
void Walk_shear_envelope(Picture& surface, float x0, float y0, const Point_table& table, float scale,
                         Envelope_pen pen, const Envelope_style& style);
void Walk_deflection_envelope(Picture& surface, float x0, float y0, const Point_table& table, float scale,
                              Envelope_pen pen, const Envelope_style& style);

// Where a moment curve leaves or reaches zero on segment k (exactly one of V(k), V(k + 1) is 0): one
// combination (load_combination_type 1, or one span) marks a negative neighbour "over"; several
// combinations mark a negative neighbour "under" and a positive one "over". The mark stands where the
// moment line of span `span` reaches 0: xm between xk = x(k) and xk1 = x(k + 1), `position` m from the span's
// left support. `points` are the span's points of env_moment_max or env_moment_min; with one combination the
// other table gives the moment where this one reads 0, and the zero is that of the parabola through the
// segment's two points and the one beyond its nonzero end, or of the straight line between the two where a
// point or moment load of the span stands among the three. Several combinations continue the curve's
// segment before its zero to the zero.
struct Moment_zero {
    Zero_mark kind;
    float xm;
    float position;
};
std::optional<Moment_zero> Find_moment_zero(int16_t span, const Span_points& points, int16_t k, float xk, float xk1);

// The largest absolute value of the two tables over all points of all spans.
float Diagram_scale(const Point_table& maximum, const Point_table& minimum);
