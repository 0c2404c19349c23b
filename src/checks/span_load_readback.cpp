// Loads and moments of a span from the read-back tables. The calculation points are stored as point 1 (span
// start), point 2 (span end) and 3..n (interior, in increasing x), so a walk along the span visits 1, 3..n, 2.
#include "checks/span_load_readback.h"

#include <cmath>

#include "model/model.h"

namespace {

// Linear interpolation of a read-back table at x, by bisection over the points in order of x. Of points at
// equal x (an interior point at a span end) the first met in order of x is taken.
float Interpolated(const float (&table)[max_calc_points + 1], int span, float x)
{
    const int n = n_calc_points[span];
    if (n < 2)
        return 0;
    const auto x_of = [&](int k) { return calc_point_x[span][Point_in_order(span, k)]; };
    if (!(x > x_of(0)))
        return table[Point_in_order(span, 0)];
    if (!(x <= x_of(n - 1)))
        return table[Point_in_order(span, n - 1)];
    // The first k with x(k) >= x: x(k - 1) < x <= x(k).
    int low = 1, high = n - 1;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (x_of(mid) >= x)
            high = mid;
        else
            low = mid + 1;
    }
    const int p = Point_in_order(span, low), before = Point_in_order(span, low - 1);
    const double x0 = calc_point_x[span][before];
    const double dx = calc_point_x[span][p] - x0;
    // Two points at one position (only a damaged point set has them) leave no slope to follow.
    if (!(dx > 0))
        return table[p];
    const double t = (x - x0) / dx;
    return static_cast<float>(table[before] + t * (static_cast<double>(table[p]) - table[before]));
}

}

float Span_resultant_load(int span)
{
    return readback_shear[span][1] - readback_shear[span][2];
}

bool Span_load_acts_upward(int span)
{
    return Span_resultant_load(span) < -transverse_load_tolerance;
}

float Moment_at(int span, float x)
{
    return Interpolated(readback_moment[span], span, x);
}

float Shear_at(int span, float x)
{
    return Interpolated(readback_shear[span], span, x);
}

bool Stretch_carries_load(int span, float x0, float x1)
{
    return std::fabs(Shear_at(span, x0) - Shear_at(span, x1)) > transverse_load_tolerance;
}
