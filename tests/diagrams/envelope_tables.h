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

// A point of the formula's own grid: positions are singles, so 1.2 m is compared with a little room.
inline bool At_or_before(double x, double limit)
{
    return x <= limit + 1e-6;
}
