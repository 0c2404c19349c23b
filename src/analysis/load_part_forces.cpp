// Fixed-end shear and moment of point, linearly varying, uniform and moment loads, and the per-case drivers.
// Notation: L span length, x position of the calculation point, a / d position of a point / moment load,
// b = L - a, M1 and M2 (MA, MB) the fixed-end moments at the start and the end as magnitudes.
#include "analysis/load_part_forces.h"

#include <cmath>

#include "model/model.h"

namespace {
float single(double value)
{
    return static_cast<float>(value);
}

// A point load closer than this (m) to a support is moved to this distance, so that b and a stay > 0.
constexpr double point_load_support_gap = 0.001;
// A concentrated moment closer than this to a node is a nodal moment (drivers) ...
constexpr float nodal_moment_gap = 0.001f;
// ... and one that still reaches the span routine is kept this far (m) from a support.
constexpr double moment_load_support_gap = 0.0001;
// Position tolerance (m) separating "left of the load" from "at or right of it".
constexpr float side_tolerance = 0.00001f;

void add_to_table(Case_force_table& table, int span, int j, float v, float m)
{
    table[span][2 * j - 1] = single(static_cast<double>(table[span][2 * j - 1]) + v);
    table[span][2 * j] = single(static_cast<double>(table[span][2 * j]) + m);
}

// The terms of a load varying linearly from q1 at x1 to q2 at x2 that do not depend on the calculation
// point: formed once per load, then evaluated at every point of its span.
struct Trapezoid_terms {
    double l, a1, a2, w1, w2;
    double ra, rb;  // simply supported reactions
    double ma, mb;  // fixed-end moments
    double y;

    Trapezoid_terms(float length, float x1, float x2, float q1, float q2)
        : l(length), a1(x1), a2(x2), w1(q1), w2(q2)
    {
        const double c = single(a2 - a1);
        rb = single((w1 * (2 * a1 + a2) + w2 * (2 * a2 + a1)) * c / (6 * l));
        ra = single((w2 * (3 * l - a1 - 2 * a2) + w1 * (3 * l - 2 * a1 - a2)) * c / (6 * l));
        // S: area of the simply supported moment diagram, sign reversed; F: its first moment about the start.
        const double s_area = single((std::pow(a1, 4) + std::pow(a2, 4) - 4 * a1 * a1 * a1 * a2 + 2 * a1 * a1 * a2 * a2
                                      - 4 * a1 * a2 * a2 * a2 + 4 * a1 * a1 * a2 * a2) * w1 / (8 * c)
                                     + (a1 * (-ra * a1) / 2 - l * (rb * l) / 2 + a2 * (rb * l) - a2 * (rb * a2) / 2
                                        - ra * (a2 * a2 - a1 * a1) / 2)
                                     + c * c * c * w2 / 24);
        const double f_moment = single(a2 * a2 * a2 * (ra / 3)
                                       - ((3 * a2 - 2 * a1) * (a1 + 3 * a2) / 12 - (3 * a1 * a2 + a1 * a1 + 6 * a2 * a2) / 30)
                                             * c * c * w1 / 6
                                       - c * c * c * w2 / 6 * (a1 + 4 * a2) / 20
                                       + (l * l * l - 3 * l * a2 * a2 + 2 * a2 * a2 * a2) * rb / 6);
        // Fixed-end moments from the centroid of the diagram. A diagram without area (a load too small to
        // register in single precision) has no fixed-end moments; its centroid is undefined.
        ma = 0;
        mb = 0;
        if (s_area != 0) {
            const double xc = single(-f_moment / s_area);
            const double e = single(l - xc);
            ma = single(s_area * 2 * (xc - 2 * e) / (l * l));
            mb = single(s_area * 2 * (e - 2 * xc) / (l * l));
        }
        y = single((ma - mb) / l);
    }
};

void trapezoid_forces_at(const Trapezoid_terms& t, int16_t span, float x, int16_t j, Case_force_table& table)
{
    const double l = t.l, a1 = t.a1, a2 = t.a2, w1 = t.w1, w2 = t.w2, ra = t.ra, rb = t.rb, y = t.y;
    const double m_end = single(-((t.mb - t.ma) * x / l + t.ma));
    const double d = single(static_cast<double>(x) - a1);
    double v = 0, m = 0;
    if (single(static_cast<double>(x) - a1) <= 0) {
        v = y + ra;
        m = ra * x + m_end;
    } else if (single(static_cast<double>(x) - a2) < 0) {
        v = y + ra - (2 * w1 * (3 * a2 - 2 * a1 - x) * d - (w1 - 3 * w2) * d * d) / (6 * (a2 - a1));
        m = ra * x - (w1 * (3 * a2 - 2 * a1 - x) * d * d + w2 * d * d * d) / (6 * (a2 - a1)) + m_end;
    } else {
        v = y - rb;
        m = (l - x) * rb + m_end;
    }
    add_to_table(table, span, j, single(v), single(m));
}

// Every calculation point of the span under one linearly varying (or uniform) load.
void trapezoid_on_span(int16_t s, float x1, float x2, float q1, float q2)
{
    const Trapezoid_terms terms(span_length[s], x1, x2, q1, q2);
    for (int16_t j = 1; j <= n_calc_points[s]; ++j)
        trapezoid_forces_at(terms, s, calc_point_x[s][j], j, case_load_vm);
}

void uniform_forces(int16_t s, float q)
{
    trapezoid_on_span(s, 0, span_length[s], q, q);
}

// Applies the self-weight of every span as its own uniform load.
void self_weight_forces()
{
    for (int16_t s = 1; s <= span_count; ++s)
        uniform_forces(s, self_weight_span[s]);
}

// A concentrated moment within nodal_moment_gap of a node acts on the node: it goes into load_vector and
// true is returned; false for one inside the span.
bool add_nodal_moment(const Case_load_lists& loads, int r)
{
    const int16_t s = loads.moment.span[r];
    const float position = loads.moment.x[r];
    const float upper = single(static_cast<double>(span_length[s]) - nodal_moment_gap);
    if (nodal_moment_gap <= position && position <= upper)
        return false;
    // Clockwise load, counterclockwise freedom: the node's rotation entry receives -M.
    const int entry = (position <= upper) ? 2 * s : 2 * s + 2;
    load_vector[entry] -= loads.moment.m[r];
    return true;
}

enum class Self_weight { none, permanent_case };

// The loads of one case in the order point, moment, uniform, linearly varying; only_span 0 takes every
// row, otherwise the rows on that span.
void case_forces(const Case_load_lists& loads, int16_t only_span, Self_weight self_weight)
{
    auto wanted = [only_span](int16_t s) { return only_span == 0 || s == only_span; };

    for (int r = 1; r <= loads.point.count; ++r) {
        const int16_t s = loads.point.span[r];
        if (!wanted(s))
            continue;
        for (int16_t j = 1; j <= n_calc_points[s]; ++j) {
            float p = loads.point.p[r], a = loads.point.x[r];
            Point_load_forces(s, span_length[s], calc_point_x[s][j], j, p, a, case_load_vm);
        }
    }

    for (int r = 1; r <= loads.moment.count; ++r) {
        const int16_t s = loads.moment.span[r];
        if (!wanted(s))
            continue;
        if (!add_nodal_moment(loads, r)) {
            for (int16_t j = 1; j <= n_calc_points[s]; ++j) {
                float m = loads.moment.m[r], d = loads.moment.x[r];
                Moment_load_forces(s, span_length[s], calc_point_x[s][j], j, m, d, case_load_vm);
            }
        }
    }

    const int16_t n = loads.uniform.count;
    if (self_weight == Self_weight::permanent_case) {
        if (n == 0) {
            if (self_weight_on) {
                no_load_g = false;
                self_weight_forces();
            }
        } else if (n < span_count) {
            no_load_g = false;
            if (self_weight_on)
                self_weight_forces();
            for (int r = 1; r <= n; ++r)
                uniform_forces(loads.uniform.span[r], loads.uniform.q[r]);
        } else {
            // Every span has its row: the self-weight rides on the row.
            no_load_g = false;
            for (int r = 1; r <= n; ++r) {
                const int16_t s = loads.uniform.span[r];
                const float q = self_weight_on ? single(static_cast<double>(loads.uniform.q[r]) + self_weight_span[s])
                                               : loads.uniform.q[r];
                uniform_forces(s, q);
            }
        }
    } else {
        for (int r = 1; r <= n; ++r) {
            if (wanted(loads.uniform.span[r]))
                uniform_forces(loads.uniform.span[r], loads.uniform.q[r]);
        }
    }

    const Trapezoid_loads& trapezoid = loads.trapezoid;
    for (int r = 1; r <= trapezoid.count; ++r) {
        const int16_t s = trapezoid.span[r];
        if (!wanted(s))
            continue;
        trapezoid_on_span(s, trapezoid.x1[r], trapezoid.x2[r], trapezoid.q1[r], trapezoid.q2[r]);
    }
}
}

void Point_load_forces(int16_t span, float length, float x, int16_t j, float& p, float& a, Case_force_table& table)
{
    const double l = length;
    // The gap keeps a load off a support; a free end has none, and a load there acts at the end itself: its
    // node takes it whole, as statics do, where a load 1 mm inside left P x 1 mm at the support.
    const bool free_start = span == 1 && node_support_code[1] == "F";
    const bool free_end = span == span_count && node_support_code[n_nodes] == "F";
    if (l < 2 * point_load_support_gap) {
        // The two limits overlap on a span this short; the middle keeps a and b positive.
        a = single(l / 2);
    } else if (static_cast<double>(a) - point_load_support_gap < 0 && !free_start) {
        a = single(point_load_support_gap);
    } else if (std::fabs(l - a) - point_load_support_gap < 0 && !free_end) {
        a = single(l - point_load_support_gap);
    }
    const float b = single(l - a);
    const float m1 = single(static_cast<double>(p) * a * b * b / (l * l));
    // At the span end (b = 0) both fixed-end moments vanish.
    const float m2 = b > 0 ? single(static_cast<double>(m1) * a / b) : 0.0f;
    const float m_end = single(-(m1 + (static_cast<double>(m2) - m1) * x / l));
    const float v_end = single((static_cast<double>(m1) - m2) / l);
    float v = 0, m = 0;
    // A point counts as after the load from the load's own position on, except the start of the span under a
    // load at a free start: there the span's first point is its node's, before the load, and the fixed-end
    // shear hands the load to the node (as the end point after a load at a free end does).
    const bool before_load = single(static_cast<double>(x) - a) < -side_tolerance || (a == 0 && x == 0);
    if (before_load) {
        m = single(static_cast<double>(b) * p / l * x + m_end);
        v = single(static_cast<double>(b) * p / l + v_end);
    } else {
        m = single(static_cast<double>(p) * a / l * (l - x) + m_end);
        v = single(-static_cast<double>(p) * a / l + v_end);
    }
    add_to_table(table, span, j, v, m);
}

void Moment_load_forces(int16_t span, float length, float x, int16_t j, float& m, float& d, Case_force_table& table)
{
    const double l = length;
    if (static_cast<double>(d) - moment_load_support_gap < 0)
        d = single(moment_load_support_gap);
    else if (std::fabs(l - d) - moment_load_support_gap < 0)
        d = single(l - moment_load_support_gap);
    const float b = single(l - d);
    const float v = single(static_cast<double>(m) * -6.0 * d * b / (l * l * l));
    const float m0 = single(static_cast<double>(b) / (l * l) * (2.0 * d - b) * m);
    float moment = 0;
    if (single(static_cast<double>(x) - d) < -side_tolerance)
        moment = single(static_cast<double>(v) * x + m0);
    else
        moment = single(static_cast<double>(v) * x + (static_cast<double>(m0) + m));
    add_to_table(table, span, j, v, moment);
}

void Trapezoid_load_forces(int16_t span, float length, float x, int16_t j, float& x1, float& x2, float& q1,
                           float& q2, Case_force_table& table)
{
    trapezoid_forces_at(Trapezoid_terms(length, x1, x2, q1, q2), span, x, j, table);
}

void Load_forces_g()
{
    case_forces(load_state.g, 0, Self_weight::permanent_case);
}

void Load_forces_q1_span(int16_t span)
{
    case_forces(load_state.q1, span, Self_weight::none);
}

void Load_forces_q2_span(int16_t span)
{
    case_forces(load_state.q2, span, Self_weight::none);
}

void Nodal_moments_q1_span(int16_t span)
{
    const Case_load_lists& loads = load_state.q1;
    for (int r = 1; r <= loads.moment.count; ++r)
        if (loads.moment.span[r] == span)
            static_cast<void>(add_nodal_moment(loads, r));
}
