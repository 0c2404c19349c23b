// Loads and moments of a span from the read-back tables. The calculation points are stored as point 1 (span
// start), point 2 (span end) and 3..n (interior, in increasing x), so a walk along the span visits 1, 3..n, 2.
#include "checks/span_load_readback.h"

#include <cmath>

#include "model/model.h"

namespace {

// The k-th point of the span in order of x, k = 0 .. n - 1.
int Point_in_order(int span, int k)
{
    const int n = n_calc_points[span];
    if (k == 0)
        return 1;
    if (k == n - 1)
        return 2;
    return k + 2;
}

// Linear interpolation of a read-back table at x. Of points at equal x (an interior point at a span end) the
// first met in order of x is taken.
float Interpolated(const float (&table)[max_calc_points + 1], int span, float x)
{
    const int n = n_calc_points[span];
    if (n < 2)
        return 0;
    int before = Point_in_order(span, 0);
    if (!(x > calc_point_x[span][before]))
        return table[before];
    for (int k = 1; k < n; ++k) {
        const int p = Point_in_order(span, k);
        const float xp = calc_point_x[span][p];
        if (xp >= x) {
            const double x0 = calc_point_x[span][before];
            const double dx = xp - x0;
            // Two points at one position (only a damaged point set has them) leave no slope to follow.
            if (!(dx > 0))
                return table[p];
            const double t = (x - x0) / dx;
            return static_cast<float>(table[before] + t * (static_cast<double>(table[p]) - table[before]));
        }
        before = p;
    }
    return table[Point_in_order(span, n - 1)];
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
