// Load-case deflection. Notation: L span length, x calculation point, a / d position of a point load /
// moment, b = L - a; E I from `beam_e_modulus` and `span_inertia`. Positions, loads, L and x are Singles;
// the formulas are evaluated and accumulated in double, except the strip values of the linearly varying load.
#include "analysis/load_case_deflection.h"

#include <array>
#include <cmath>

#include "model/analysis_results.h"
#include "model/beam.h"
#include "model/calc_points.h"
#include "model/loads.h"

namespace {
// A linearly varying load is taken as this many point loads, one at the centre of each strip of equal width.
constexpr int trapezoid_strips = 20;

// E I times the downward deflection of a fixed-fixed span under P at a (0 < a < L). The formula is written
// for the part left of the load and mirrored about it for the part to the right: with f the distance of
// the load from the end on the point's side and y that of the point, for x <= a it is
// P b^2 x^2 (3 a L - (3 a + b) x) / (6 L^3). The terms o and B depend on f alone; they are worked out once
// per side, with the same expressions as at every point, so the result does not depend on where they are
// formed.
struct Fixed_fixed_point_load {
    double L = 0, P = 0, a = 0;
    double o_left = 0, B_left = 0;    // f = a
    double o_right = 0, B_right = 0;  // f = L - a

    Fixed_fixed_point_load() = default;
    Fixed_fixed_point_load(double L_, double P_, double a_) : L(L_), P(P_), a(a_)
    {
        set_terms(a, o_left, B_left);
        set_terms(L - a, o_right, B_right);
    }

    void set_terms(double f, double& o, double& B) const
    {
        o = 3 * f * f / (L * L) + (3 - 6 * f / L);
        B = 1 - 3 * f * f / (L * L) + 2 * f * f * f / (L * L * L);
    }

    double at(double x) const
    {
        const bool left = x <= a;
        const double f = left ? a : L - a;
        const double y = left ? x : L - x;
        // A strip centre exactly at the support (a load that starts before the span) acts on the support
        // itself and bends nothing; without this the mirrored formula would divide 0 by 0 at x = a = 0.
        if (f == 0)
            return 0;
        const double t = P * f * y * y / 6;
        const double m = y / f;
        return ((left ? o_left : o_right) - (left ? B_left : B_right) * m) * t;
    }
};

// A linearly varying load from q1 at x1 to q2 at x2 as point loads at the strip centres: width w and step
// g rounded to single precision; intensity, load and centre of strip i Singles.
struct Strip_loads {
    std::array<Fixed_fixed_point_load, trapezoid_strips> strips;

    Strip_loads(float L, float x1, float x2, float q1, float q2)
    {
        const float w = static_cast<float>((static_cast<double>(x2) - x1) / trapezoid_strips);
        const float g = static_cast<float>((static_cast<double>(q2) - q1) / trapezoid_strips);
        for (int i = 1; i <= trapezoid_strips; ++i) {
            const float qi = static_cast<float>(q1 + (i - 0.5) * g);
            const float Pi = static_cast<float>(static_cast<double>(w) * qi);
            const float ai = static_cast<float>((i - 1) * static_cast<double>(w) + (w / 2.0 + x1));
            strips[i - 1] = Fixed_fixed_point_load(L, Pi, ai);
        }
    }

    // Each strip is added on its own, in strip order.
    void add_at(double x, double& value) const
    {
        for (const Fixed_fixed_point_load& strip : strips)
            value += strip.at(x);
    }
};

// Calls add(L, x, j) at every calculation point of the span.
template <class Add>
void at_every_point(int16_t span, Add add)
{
    const float L = span_length[span];
    for (int16_t j = 1; j <= n_calc_points[span]; ++j)
        add(L, calc_point_x[span][j], j);
}

// The rows of a list that belong to the selected span (0: every span).
bool selected(int16_t row_span, int16_t only_span)
{
    return only_span == 0 || row_span == only_span;
}

void uniform_on_span(int16_t span, float q)
{
    at_every_point(span, [&](float L, float x, int16_t j) {
        Uniform_load_deflection(span, L, x, j, q, case_load_deflection);
    });
}

void point_and_moment_loads(const Case_load_lists& loads, int16_t only_span)
{
    for (int16_t k = 1; k <= loads.point.count; ++k) {
        const int16_t s = loads.point.span[k];
        if (!selected(s, only_span))
            continue;
        at_every_point(s, [&](float L, float x, int16_t j) {
            Point_load_deflection(s, L, x, j, loads.point.p[k], loads.point.x[k], case_load_deflection);
        });
    }
    // Every moment load, also one at a support that the force routines turn into a nodal moment: its
    // load part is then nearly 0 and its effect comes through the nodal rotations.
    for (int16_t k = 1; k <= loads.moment.count; ++k) {
        const int16_t s = loads.moment.span[k];
        if (!selected(s, only_span))
            continue;
        at_every_point(s, [&](float L, float x, int16_t j) {
            Moment_load_deflection(s, L, x, j, loads.moment.m[k], loads.moment.x[k], case_load_deflection);
        });
    }
}

// The strips of a load are the same at every point of its span: they are formed once per load.
void trapezoid_loads(const Case_load_lists& loads, int16_t only_span)
{
    const Trapezoid_loads& trapezoid = loads.trapezoid;
    for (int16_t k = 1; k <= trapezoid.count; ++k) {
        const int16_t s = trapezoid.span[k];
        if (!selected(s, only_span))
            continue;
        const Strip_loads strips(span_length[s], trapezoid.x1[k], trapezoid.x2[k], trapezoid.q1[k], trapezoid.q2[k]);
        at_every_point(s, [&](float, float x, int16_t j) { strips.add_at(x, case_load_deflection[s][j]); });
    }
}

void variable_load_deflection(const Case_load_lists& loads, int16_t span)
{
    point_and_moment_loads(loads, span);
    for (int16_t k = 1; k <= loads.uniform.count; ++k)
        if (loads.uniform.span[k] == span)
            uniform_on_span(span, loads.uniform.q[k]);
    trapezoid_loads(loads, span);
}
}

void Point_load_deflection(int16_t span, float L, float x, int16_t j, float P, float a, Load_deflection_table& table)
{
    // The force routines move such a load 0.001 m into the span; here it is left out: at the support it
    // bends nothing, and its share reaches the node through the fixed-end forces.
    if (!(a >= 0.001f && L - a >= 0.001f))
        return;
    table[span][j] += Fixed_fixed_point_load(L, P, a).at(x);
}

void Uniform_load_deflection(int16_t span, float L, float x, int16_t j, float q, Load_deflection_table& table)
{
    // q x^2 (L - x)^2 / 24, the fixed-fixed deflection times E I.
    const double Ld = L, xd = x;
    table[span][j] += q * Ld * Ld * xd * xd / 24 * (1 - xd / Ld) * (1 - xd / Ld);
}

void Trapezoid_load_deflection(int16_t span, float L, float x, int16_t j, float x1, float x2, float q1, float q2,
                               Load_deflection_table& table)
{
    Strip_loads(L, x1, x2, q1, q2).add_at(x, table[span][j]);
}

void Moment_load_deflection(int16_t span, float L, float x, int16_t j, float M, float d, Load_deflection_table& table)
{
    if (d < 0.001f)
        d = 0.0001f;
    else if (std::fabs(static_cast<double>(L) - d) - 0.001 < 0)
        d = static_cast<float>(L - 0.00001);
    const double Ld = L, xd = x, dd = d, Md = M;
    const double b = static_cast<float>(Ld - dd);
    // E I times the downward deflection of the clamped span under a clockwise couple, left and right of it.
    if (xd <= dd)
        table[span][j] += (2 * xd * dd / Ld + (Ld - 3 * dd)) * (xd * xd * b * Md / (2 * Ld * Ld));
    else
        table[span][j] +=
            (3 * dd - 2 * Ld + 2 * b - 2 * b * xd / Ld) * (-(dd * Md * (Ld - xd) * (Ld - xd)) / (2 * Ld * Ld));
}

void Load_deflection_g()
{
    const Case_load_lists& loads = load_state.g;
    point_and_moment_loads(loads, 0);

    // Every span carries its self-weight exactly once when it is included: added to the span's own uniform
    // row when every span has one, else as a load of its own.
    const int16_t n = loads.uniform.count;
    if (n == 0) {
        if (self_weight_on) {
            no_load_g = false;
            for (int16_t s = 1; s <= span_count; ++s)
                uniform_on_span(s, self_weight_span[s]);
        }
    } else if (n < span_count) {
        no_load_g = false;
        if (self_weight_on)
            for (int16_t s = 1; s <= span_count; ++s)
                uniform_on_span(s, self_weight_span[s]);
        for (int16_t k = 1; k <= n; ++k)
            uniform_on_span(loads.uniform.span[k], loads.uniform.q[k]);
    } else {
        no_load_g = false;
        for (int16_t k = 1; k <= n; ++k) {
            const int16_t s = loads.uniform.span[k];
            uniform_on_span(s, self_weight_on ? loads.uniform.q[k] + self_weight_span[s] : loads.uniform.q[k]);
        }
    }

    trapezoid_loads(loads, 0);
}

void Load_deflection_q1_span(int16_t span)
{
    variable_load_deflection(load_state.q1, span);
}

void Load_deflection_q2_span(int16_t span)
{
    variable_load_deflection(load_state.q2, span);
}

void Compute_span_deflection(int16_t span)
{
    const double L = span_length[span];
    const double EI = beam_e_modulus * span_inertia[span];
    const int a = member_node_start[span];
    const int b = member_node_end[span];
    const double u1 = node_displacement[2 * a - 1];
    const double t1 = node_displacement[2 * a];
    const double u2 = node_displacement[2 * b - 1];
    const double t2 = node_displacement[2 * b];

    // Span ends: the free end of the beam moves with its node; every other end is supported.
    case_deflection[span][1] = span == 1 && start_support_code == "F" ? u1 * 1000 : 0;
    case_deflection[span][2] = span == span_count && end_support_code == "F" ? u2 * 1000 : 0;

    for (int16_t j = 3; j <= n_calc_points[span]; ++j) {
        const double x = calc_point_x[span][j];
        // Cubic Hermite interpolation of the element between its two nodes.
        const double s2 = x * x / (L * L);
        const double translation = s2 * (u2 - u1) * (3 - 2 * x / L) + u1;
        const double G = x * x * x / (L * L);
        const double H = x * x / L;
        const double rotation = (G - 2 * H + x) * t1 + (G - H) * t2;
        case_node_deflection[span][j] = translation + rotation;
        case_deflection[span][j] = (case_node_deflection[span][j] - case_load_deflection[span][j] / EI) * 1000;
    }
}
