// The walkers of the envelope curves and the zero marks of the moment.
//
// Notation: span i has n points; X(k) in m and V(k) the table's value; x(k) and y(k) the point on the
// drawing, x(k) = xs + w / L x X(k) from the span's left end xs and drawn width w, y(k) = y0 + (100 / scale)
// x V(k) x f with the diagram's vertical factor f. Singles throughout, as the tables hold them; the parabola
// through the points around a moment zero in double.
#include "diagrams/envelope_curves.h"

#include <cmath>
#include <string>
#include <vector>

#include "analysis/extreme_values.h"
#include "model/analysis_results.h"
#include "model/beam.h"
#include "model/loads.h"
#include "platform/label_layout.h"
#include "platform/number_format.h"

namespace {
// A moment at the beam's end below this (kNm) is a pin's rounding noise, not a support moment.
constexpr float end_moment_threshold = 0.001f;

// The drawn points of one span.
struct Span_curve {
    int16_t i = 0;
    Span_points p;
    float x[max_calc_points + 1] = {};
    float y[max_calc_points + 1] = {};

    float v(int k) const { return p.v[k]; }
    float a(int k) const { return std::fabs(p.v[k]); }
    // |V(k)| above both neighbours; a level top of two equal values is no extreme.
    bool extreme(int k) const { return a(k) > a(k - 1) && a(k) > a(k + 1); }
};

// S(k): the value has its curve's sign, or the style does not ask.
bool has_sign(const Envelope_style& style, Envelope_pen pen, float v)
{
    if (!style.sign_rule)
        return true;
    return pen.side == Curve_side::maximum ? v > 0 : v < 0;
}

bool is_maximum(Envelope_pen pen)
{
    return pen.side == Curve_side::maximum;
}

// A value as the labels show it.
std::string value_text(float value)
{
    return Format_number(value, "##0.0");
}

// The labels a curve's walk wrote so far: where along x the point each labels stands, and the text it shows.
struct Shown_value {
    float anchor;
    std::string text;
};
using Shown_values = std::vector<Shown_value>;

// A value label of span c for the point at `anchor` along x, mirrored across the curve's height `curve_y`
// where it must move. A free end's value is placed before the others, as the diagram's extremes are.
void label(Picture& surface, Shown_values& shown, const Span_curve& c, float anchor, float curve_y, float x, float y,
           float value, bool tip = false)
{
    std::string text = value_text(value);
    Draw_label(surface, {curve_y, c.x[1], c.x[c.p.n], c.i, anchor, value, tip}, x, y, text);
    shown.push_back({anchor, std::move(text)});
}

void label_at(Picture& surface, Shown_values& shown, const Span_curve& c, float anchor, float x, float y,
              Label_offset offset, float value, bool tip = false)
{
    label(surface, shown, c, anchor, y, x + offset.dx, y + offset.dy, value, tip);
}

// The point of span c that shows the span's extreme of the curve where no label of the curve shows it yet: the
// largest value above 0 of the maximum curve, the smallest below 0 of the minimum one, the middle of its first
// run of points (a level line's middle). 0 where a label at one of its points shows it already (an interior
// support's value is labelled by the span to its right), and where it reads as 0.
int unlabelled_extreme(const Span_curve& c, Envelope_pen pen, const Shown_values& shown)
{
    const bool maximum = is_maximum(pen);
    const int n = c.p.n;
    int extreme = 0;
    for (int k = 1; k <= n; ++k)
        if ((maximum ? c.v(k) > 0 : c.v(k) < 0) &&
            (extreme == 0 || (maximum ? c.v(k) > c.v(extreme) : c.v(k) < c.v(extreme))))
            extreme = k;
    if (extreme == 0)
        return 0;
    const std::string text = value_text(c.v(extreme));
    if (text.find_first_of("123456789") == std::string::npos)
        return 0;
    constexpr float same_place = 1e-3f;  // drawing units: a support reached from the spans on both its sides
    // Only a value within a tenth of the extreme can read as it does: the others are not formatted.
    for (int k = 1; k <= n; ++k)
        if (std::fabs(c.v(k) - c.v(extreme)) < 0.1f && value_text(c.v(k)) == text)
            for (const Shown_value& s : shown)
                if (std::fabs(s.anchor - c.x[k]) < same_place && s.text == text)
                    return 0;
    int last = extreme;
    while (last < n && c.v(last + 1) == c.v(extreme))
        ++last;
    return (extreme + last) / 2;
}

bool free_start(const Span_curve& c)
{
    return c.i == 1 && start_support_code == "F";
}

bool free_end(const Span_curve& c)
{
    return c.i == span_count && end_support_code == "F";
}

void drop_line(Picture& surface, float x, float y0, float y)
{
    surface.line(x, y0, x, y, color_black);
}

void set_label_font(Picture& surface, const Envelope_style& style)
{
    surface.set_font_name(style.label_font);
    surface.set_font_size(style.label_size);
}

// Whether a point or moment load of any case stands on span `span` from a to b (m, both included): the
// moment line has a kink or a jump there, and no one parabola runs through points on both sides of it.
bool concentrated_load_between(int span, float a, float b)
{
    const auto any_in = [&](const int16_t* spans, const float* x, int count, int capacity) {
        for (int i = 1; i <= count && i <= capacity; ++i)
            if (spans[i] == span && x[i] >= a && x[i] <= b)
                return true;
        return false;
    };
    for (Load_case load_case : {Load_case::g, Load_case::q1, Load_case::q2}) {
        const Case_load_lists& loads = Load_lists_of(load_case);
        if (any_in(loads.point.span, loads.point.x, loads.point.count, max_point_loads) ||
            any_in(loads.moment.span, loads.moment.x, loads.moment.count, max_moment_loads))
            return true;
    }
    return false;
}

// The zero between u = 0 and u = 1 of the parabola P(u) through (u0, m0), (0, m1) and (1, m2), u0 < 0, where
// m1 and m2 have opposite signs: P(u) = m1 + (m2 - m1) u + c u (u - 1), c taken from the point at u0. A
// parabola changes sign once between two values of opposite signs; 40 halvings leave 1e-12 of the segment.
double parabola_zero(double u0, double m0, double m1, double m2)
{
    const double c = (m0 - m1 - (m2 - m1) * u0) / (u0 * (u0 - 1));
    const auto p = [&](double u) { return m1 + (m2 - m1) * u + c * u * (u - 1); };
    double low = 0, high = 1;
    for (int step = 0; step < 40; ++step) {
        const double middle = (low + high) / 2;
        ((p(middle) > 0) == (m1 > 0) ? low : high) = middle;
    }
    return (low + high) / 2;
}

// How far from point b towards point z (0 to 1) the moment line reaches 0. V(b) is not 0; the table reads 0
// at z, where the moment may have the other sign, which this table does not hold. With one combination the
// two tables split one moment line, and the other table holds the moment at z. Where no point or moment load
// stands among the three points `before` (the neighbour of b away from z), b and z, the line between them is
// a parabola (a trapezoid's cubic is all but one over so short a stretch), and its zero is the parabola's:
// the straight line between the points 3.7 and 3.8 m of a 5 m span of two under a uniform load reaches 0
// at 3.749 m, the line itself at 3.75 m. A point load kinks the line and a moment load makes it jump: there
// the straight line between b and z. An envelope of several combinations keeps no value of its own past
// its zero: the curve's own segment before b, continued to z, stands for it. A line that does not reach 0
// before z reaches it at z.
float share_to_zero(int16_t span, const Span_points& points, int b, int z, bool several_combinations)
{
    const float at_b = points.v[b];
    const int before = 2 * b - z;
    const bool before_apart = before >= 1 && before <= points.n && points.x[b] != points.x[before];
    float at_z = 0;
    if (!several_combinations) {
        Span_points other;
        Copy_span_points(span, at_b < 0 ? env_moment_max : env_moment_min, other);
        if (other.n == points.n) {
            at_z = other.v[z];
            const bool crosses = at_b > 0 ? at_z < 0 : at_z > 0;
            if (crosses && before_apart && points.x[z] != points.x[b] &&
                !concentrated_load_between(span, std::fmin(points.x[before], points.x[z]),
                                           std::fmax(points.x[before], points.x[z]))) {
                const double u0 = (static_cast<double>(points.x[before]) - points.x[b]) / (points.x[z] - points.x[b]);
                const double at_before = static_cast<double>(points.v[before]) + other.v[before];
                return static_cast<float>(parabola_zero(u0, at_before, at_b, at_z));
            }
        }
    } else if (before_apart) {
        at_z = at_b + (at_b - points.v[before]) / (points.x[b] - points.x[before]) * (points.x[z] - points.x[b]);
    }
    const bool reaches_zero = at_b > 0 ? at_z <= 0 : at_z >= 0;
    return reaches_zero ? at_b / (at_b - at_z) : 1;
}

// The span-to-deflection ratio L / |V| of span j (L in m, V in mm), in the ratio colour; black after it.
void ratio(Picture& surface, float x, float y, Label_offset offset, int j, float v, const Envelope_style& style)
{
    surface.set_fore_color(style.ratio_color);
    Label_text(surface, x + offset.dx, y + offset.dy, Format_number(std::fabs(1000 * span_length[j] / v), "0"));
    surface.set_fore_color(color_black);
}

// Calls `segment` for k = 1 to n - 1 of every span that has a length and two points. Nothing at all for a
// scale of 0: the two tables are all zero and there is no curve to scale.
template <typename Segment>
void walk(float x0, float y0, const Point_table& table, float scale, float factor, const float* widths,
          Segment&& segment)
{
    if (!(scale > 0))
        return;
    const float up = 100 / scale;
    Span_curve c;
    float xs = x0;
    for (int i = 1; i <= span_count && i <= max_spans; ++i) {
        const float w = widths[i];
        Copy_span_points(i, table, c.p);
        if (span_length[i] > 0 && c.p.n >= 2) {
            c.i = static_cast<int16_t>(i);
            const float per_m = w / span_length[i];
            for (int k = 1; k <= c.p.n; ++k) {
                c.x[k] = xs + per_m * c.p.x[k];
                c.y[k] = y0 + up * c.p.v[k] * factor;
            }
            for (int k = 1; k <= c.p.n - 1; ++k)
                segment(c, k);
        }
        xs += w;
    }
}
}

void Copy_span_points(int span, const Point_table& table, Span_points& points)
{
    const int n = n_calc_points[span];
    if (n < 2 || n > max_calc_points) {
        points.n = 0;
        return;
    }
    points.n = static_cast<int16_t>(n);
    points.x[1] = calc_point_x[span][1];
    points.v[1] = table[span][1];
    for (int k = 2; k <= n - 1; ++k) {
        points.x[k] = calc_point_x[span][k + 1];
        points.v[k] = table[span][k + 1];
    }
    points.x[n] = calc_point_x[span][2];
    points.v[n] = table[span][2];
}

float Diagram_scale(const Point_table& maximum, const Point_table& minimum)
{
    float largest_max = 0, largest_min = 0;
    Max_abs_all_spans(maximum, largest_max, n_calc_points);
    Max_abs_all_spans(minimum, largest_min, n_calc_points);
    return std::fmax(largest_max, largest_min);
}

std::optional<Moment_zero> Find_moment_zero(int16_t span, const Span_points& points, int16_t k, float xk, float xk1)
{
    const bool several_combinations = load_combination_type != 1 && span_count > 1;
    // The value beside the exact zero, if exactly one of the two is zero.
    float beside = 0;
    if (points.v[k + 1] == 0)
        beside = points.v[k];
    else if (points.v[k] == 0)
        beside = points.v[k + 1];
    std::optional<Zero_mark> kind;
    if (beside < 0)
        kind = several_combinations ? Zero_mark::under : Zero_mark::over;
    else if (beside > 0 && several_combinations)
        kind = Zero_mark::over;
    if (!kind)
        return std::nullopt;
    // From point b, whose value is not 0, towards point z, where the table reads 0.
    const bool zero_first = points.v[k] == 0;
    const int z = zero_first ? k : k + 1;
    const int b = zero_first ? k + 1 : k;
    const float t = share_to_zero(span, points, b, z, several_combinations);
    const float xb = zero_first ? xk1 : xk;
    const float xz = zero_first ? xk : xk1;
    return Moment_zero{*kind, xb + t * (xz - xb), points.x[b] + t * (points.x[z] - points.x[b])};
}

Label_span Span_at(float x0, const float* widths, float x)
{
    float xs = x0;
    for (int i = 1; i <= span_count && i <= max_spans; ++i) {
        if (x < xs + widths[i] || i == span_count)
            return {xs, xs + widths[i], i};
        xs += widths[i];
    }
    return {x0, xs, 0};
}

void Draw_zero_mark(Picture& surface, float xm, float y0, float position, Zero_mark kind,
                    const Zero_mark_layout& layout, Label_span span)
{
    surface.line(xm, y0 - 1, xm, y0 + 1, color_black);
    const bool over = kind == Zero_mark::over;
    const Zero_mark_text& caption = over ? layout.over_caption : layout.under_caption;
    const Zero_mark_text& value = over ? layout.over_value : layout.under_value;
    if (!layout.font.empty())
        surface.set_font_name(layout.font);
    surface.set_fore_color(layout.color);
    surface.set_font_size(caption.size);
    // The figure is read as the place of the tick: the label stands beside it.
    Label_spot spot{y0, span.left, span.right, span.number, xm};
    spot.at_anchor = true;
    Begin_label(surface, spot);
    Label_text(surface, xm + caption.at.dx, y0 + caption.at.dy, "x =");
    surface.set_font_size(value.size);
    Label_text(surface, xm + value.at.dx, y0 + value.at.dy, Format_number(position, "##0.000"));
    surface.set_fore_color(color_black);
}

void Walk_moment_envelope(Picture& surface, float x0, float y0, const Point_table& table, float scale,
                          Envelope_pen pen, const Envelope_style& style)
{
    const Moment_rules& r = style.moment;
    Shown_values shown;
    // A value above its point, or below it for a negative one, with its drop line.
    const auto interior = [&](const Span_curve& c, int k) {
        label(surface, shown, c, c.x[k], c.y[k], c.x[k], c.v(k) > 0 ? c.y[k] + r.above : c.y[k] + r.interior_below,
              c.v(k));
        drop_line(surface, c.x[k], y0, c.y[k]);
    };
    walk(x0, y0, table, scale, style.moment_factor, style.span_width, [&](const Span_curve& c, int k) {
        const int n = c.p.n;
        const float* x = c.x;
        const float* y = c.y;
        surface.line(x[k], y[k], x[k + 1], y[k + 1], pen.color);
        set_label_font(surface, style);
        // The span start; an interior support is labelled here, by the span to its right.
        if (k == 1 && has_sign(style, pen, c.v(1)) && c.a(2) < c.a(1)) {
            label(surface, shown, c, x[1], y[1], x[1], c.v(1) > 0 ? y[1] + r.above : y[2] + r.start_below, c.v(1),
                  free_start(c));
            drop_line(surface, x[1], y0, y[1]);
        }
        if (k >= 2 && k <= n - 2) {
            const bool loaded = span_loaded[c.i] || (r.self_weight_counts && self_weight_on);
            if (has_sign(style, pen, c.v(k)) && loaded && c.extreme(k))
                interior(c, k);
            if (span_loaded[c.i]) {
                float mark_y0 = y0;
                r.zero_marks(c.i, surface, static_cast<int16_t>(k), c.p, x[k], x[k + 1], mark_y0);
                set_label_font(surface, style);
            }
        }
        if (k == n - 1 && c.i == span_count && has_sign(style, pen, c.v(n - 1)) &&
            c.a(n) > end_moment_threshold) {
            label_at(surface, shown, c, x[n], x[n], y[n], c.v(n) > 0 ? r.end_above : r.end_below, c.v(n),
                     free_end(c));
            drop_line(surface, x[n], y0, y[n]);
        }
    });
    // Every span's extreme is labelled, where the rules above left it without one (a level line, a support
    // whose value is not the larger beside it).
    walk(x0, y0, table, scale, style.moment_factor, style.span_width, [&](const Span_curve& c, int k) {
        if (k == c.p.n - 1)
            if (const int e = unlabelled_extreme(c, pen, shown)) {
                set_label_font(surface, style);
                interior(c, e);
            }
    });
}

void Walk_shear_envelope(Picture& surface, float x0, float y0, const Point_table& table, float scale,
                         Envelope_pen pen, const Envelope_style& style)
{
    const Shear_rules& r = style.shear;
    Shown_values shown;
    walk(x0, y0, table, scale, style.shear_factor, style.span_width, [&](const Span_curve& c, int k) {
        const int n = c.p.n;
        const float* x = c.x;
        const float* y = c.y;
        set_label_font(surface, style);
        if (!r.line_after_labels)
            surface.line(x[k], y[k], x[k + 1], y[k + 1], pen.color);
        // The drop lines at both supports draw the jump of the shear there.
        if (k == 1) {
            drop_line(surface, x[1], y0, y[1]);
            bool side_holds = c.a(2) <= c.a(1);
            if (r.start_test == Shear_start_test::by_curve)
                side_holds = is_maximum(pen) ? c.a(2) < c.a(1) : c.a(2) >= c.a(1);
            if (side_holds && c.a(1) > r.threshold) {
                if (c.v(1) > 0)
                    label_at(surface, shown, c, x[1], x[1], y[1], r.start_above, c.v(1), free_start(c));
                else
                    label_at(surface, shown, c, x[1], x[1], y[2], r.start_below, c.v(1), free_start(c));
            }
        }
        if (k == n - 1) {
            drop_line(surface, x[n], y0, y[n]);
            bool side_holds = true;
            if (r.end_test == Shear_end_test::by_curve)
                side_holds = is_maximum(pen) ? c.a(n) < c.a(n - 1) : c.a(n) >= c.a(n - 1);
            const float tested = r.end_threshold_on == End_value::last ? c.a(n) : c.a(n - 1);
            if (side_holds && tested > r.threshold) {
                // The side follows the last-but-one value; the text shows the last.
                if (c.v(n - 1) > 0)
                    label_at(surface, shown, c, x[n], x[n], y[n - 1], r.end_above, c.v(n), free_end(c));
                else
                    label_at(surface, shown, c, x[n], x[n], y[n], r.end_below, c.v(n), free_end(c));
            }
        }
        if (r.line_after_labels)
            surface.line(x[k], y[k], x[k + 1], y[k + 1], pen.color);
    });
    // Every span's extreme is labelled, where the rules above left it without one (a level line, whose ends the
    // rules do not take for extremes): at its point as a support's value stands at the span's start.
    walk(x0, y0, table, scale, style.shear_factor, style.span_width, [&](const Span_curve& c, int k) {
        if (k != c.p.n - 1)
            return;
        const int e = unlabelled_extreme(c, pen, shown);
        if (e == 0 || !(c.a(e) > r.threshold))
            return;
        set_label_font(surface, style);
        label_at(surface, shown, c, c.x[e], c.x[e], c.y[e], c.v(e) > 0 ? r.start_above : r.start_below, c.v(e));
    });
}

void Walk_deflection_envelope(Picture& surface, float x0, float y0, const Point_table& table, float scale,
                              Envelope_pen pen, const Envelope_style& style)
{
    const Deflection_rules& r = style.deflection;
    Shown_values shown;
    // An interior value above or below its point, a downward one with its ratio.
    const auto interior = [&](const Span_curve& c, int k) {
        const float* x = c.x;
        const float* y = c.y;
        label_at(surface, shown, c, x[k], x[k], y[k], c.v(k) > 0 ? r.interior_above : r.interior_below, c.v(k));
        if (c.v(k) < 0) {
            Label_text(surface, x[k] + r.interior_ratio_text.dx, y[k] + r.interior_ratio_text.dy, r.ratio_caption);
            ratio(surface, x[k], y[k], r.interior_ratio, c.i, c.v(k), style);
        }
    };
    set_label_font(surface, style);
    walk(x0, y0, table, scale, style.deflection_factor, style.span_width, [&](const Span_curve& c, int k) {
        const int n = c.p.n;
        const float* x = c.x;
        const float* y = c.y;
        surface.line(x[k], y[k], x[k + 1], y[k + 1], pen.color);
        // Simple and fixed supports do not move: only a free end gets a label.
        if (start_support_code == "F" && c.i == 1 && k == 1) {
            drop_line(surface, x[1], y0, y[1]);
            if (has_sign(style, pen, c.v(1)) && c.a(1) > r.start_threshold) {
                if (c.v(1) > 0)
                    label_at(surface, shown, c, x[1], x[1], y[1], r.start_above, c.v(1), true);
                else
                    label_at(surface, shown, c, x[1], x[1], y[2], r.start_below, c.v(1), true);
                if (c.v(1) < 0) {
                    const float text_y = r.start_ratio_text_from_tip ? y[1] : y[2];
                    Label_text(surface, x[1] + r.start_ratio_text.dx, text_y + r.start_ratio_text.dy, r.ratio_caption);
                    ratio(surface, x[1], y[2], r.start_ratio, 1, c.v(1), style);
                }
            }
        }
        if (k >= 2 && k <= n - 2 && c.extreme(k)) {
            if (has_sign(style, pen, c.v(k)) && c.a(k) > r.interior_threshold)
                interior(c, k);
            drop_line(surface, x[k], y0, y[k]);
        }
        if (end_support_code == "F" && c.i == span_count && k == n - 1) {
            drop_line(surface, x[n], y0, y[n]);
            const float tested = r.end_tested == End_value::last ? c.v(n) : c.v(n - 1);
            if (has_sign(style, pen, c.v(n - 1)) && std::fabs(tested) > r.end_threshold) {
                if (tested > 0)
                    label(surface, shown, c, x[n], y[n], x[n - 1] + r.end_above.dx, y[n - 1] + r.end_above.dy, c.v(n),
                          true);
                else
                    label_at(surface, shown, c, x[n], x[n - 1], y[n], r.end_below, c.v(n), true);
                // The ratio of the tip, the value its label shows; a tip that has not moved has none.
                if (c.v(n - 1) < 0 && c.v(n) != 0) {
                    Label_text(surface, x[n - 1] + r.end_ratio_text.dx, y[n] + r.end_ratio_text.dy, r.end_ratio_caption);
                    ratio(surface, x[n - 1], y[n], r.end_ratio, c.i, c.v(n), style);
                }
            }
        }
    });
    // Every span's extreme is labelled, where the rules above left it without one (a level top of two equal
    // values), as an interior extreme is; a support does not move, and a free end keeps its own rule.
    walk(x0, y0, table, scale, style.deflection_factor, style.span_width, [&](const Span_curve& c, int k) {
        if (k != c.p.n - 1)
            return;
        const int e = unlabelled_extreme(c, pen, shown);
        if (e > 1 && e < c.p.n && c.a(e) > r.interior_threshold)
            interior(c, e);
    });
}
