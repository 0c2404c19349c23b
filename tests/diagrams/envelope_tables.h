// Test helpers for the envelope diagrams: spans with their calculation and table points, and envelope tables
// filled from a formula of the position along the span.
#pragma once
#include <cmath>
#include <functional>

#include "model/analysis_results.h"
#include "model/beam.h"
#include "model/calc_points.h"

// Span `span` of `length` m with `divisions` equal steps: point 1 at 0, point 2 at the end and the interior
// points from 3 in increasing x; the table points at the tenths (point 7 at mid-span). span_count grows to
// take it.
inline void Make_result_span(int span, float length, int divisions)
{
    if (span_count < span)
        span_count = static_cast<int16_t>(span);
    n_nodes = static_cast<int16_t>(span_count + 1);
    span_length[span] = length;
    n_calc_points[span] = static_cast<int16_t>(divisions + 1);
    calc_point_x[span][1] = 0;
    calc_point_x[span][2] = length;
    for (int j = 1; j < divisions; ++j)
        calc_point_x[span][j + 2] = static_cast<float>(static_cast<double>(length) * j / divisions);
    n_table_points[span] = 11;
    table_point_x[span][1] = 0;
    table_point_x[span][2] = length;
    for (int j = 1; j < 10; ++j)
        table_point_x[span][j + 2] = static_cast<float>(static_cast<double>(length) * j / 10);
}

// table(span, p) = f(x) at every calculation point of the span.
inline void Fill_table(Point_table& table, int span, const std::function<double(double x)>& f)
{
    for (int p = 1; p <= n_calc_points[span]; ++p)
        table[span][p] = static_cast<float>(f(calc_point_x[span][p]));
}

// Span `span` of 5 m, simply supported under 7 kN/m: M = q x (L - x) / 2, 21.875 kNm at mid-span (sagging,
// so negative in the minimum table); V = q (L / 2 - x), 17.5 kN at the supports; w = 16/5 w_mid xi
// (1 - 2 xi^2 + xi^3), the deflection line of a uniform load with w_mid = 5 q L^4 / 384 EI, here -12.5 mm.
// The maximum moment and deflection stay 0.
inline void Fill_uniform_load_tables(int span)
{
    Fill_table(env_moment_min, span, [](double x) { return -7 * x * (5 - x) / 2; });
    Fill_table(env_shear_max, span, [](double x) { return std::fmax(0, 7 * (2.5 - x)); });
    Fill_table(env_shear_min, span, [](double x) { return std::fmin(0, 7 * (2.5 - x)); });
    Fill_table(env_deflection_min, span, [](double x) {
        const double xi = x / 5;
        return -12.5 * 3.2 * xi * (1 - 2 * xi * xi + xi * xi * xi);
    });
}

// A sagging moment of two humps along a 5 m span, -10 at 1.2 m and -5 at 3.8 m, each a parabola reaching 0 1.2 m
// either side of its depth, 0 between them: the smaller hump is an interior extreme but not the span's.
inline double Two_sagging_humps(double x)
{
    const auto hump = [x](double depth, double at) {
        return std::fabs(x - at) < 1.2 ? -depth * (1 - (x - at) * (x - at) / 1.44) : 0.0;
    };
    return hump(10, 1.2) + hump(5, 3.8);
}

// The deflection line of a cantilever under a uniform load, w = tip xi^2 (6 - 4 xi + xi^2) / 3 with xi the
// distance from the fixed end over the length: `tip` at the free end, 0.97333 x tip at xi = 0.98.
inline double Cantilever_deflection(double tip, double xi)
{
    return tip * xi * xi * (6 - 4 * xi + xi * xi) / 3;
}

// A point of the formula's own grid: positions are singles, so 1.2 m is compared with a little room.
inline bool At_or_before(double x, double limit)
{
    return x <= limit + 1e-6;
}
