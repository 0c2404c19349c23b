// The buckled shapes of the four buckling-length cases.
#include "dialogs/buckling/buckled_shapes.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double pi = 3.14159265358979323846;
// The first root of tan b = b: the buckling of a member fixed at one end and pinned at the other.
constexpr double fixed_pinned_root = 4.4934095;

double fixed_pinned_shape(double xi)
{
    const double b = fixed_pinned_root;
    return std::sin(b * xi) - b * std::cos(b * xi) - b * xi + b;
}

// Its largest value between the ends (near xi = 0.4), found once on a fine grid.
double fixed_pinned_largest()
{
    static const double largest = [] {
        double m = 0;
        for (int i = 0; i <= 1000; ++i)
            m = std::max(m, fixed_pinned_shape(i / 1000.0));
        return m;
    }();
    return largest;
}
}

const std::array<Buckling_length_case, 4> buckling_length_cases = {{
    {"2.0", Flange_end::fixed, Flange_end::free},
    {"1.0", Flange_end::pinned, Flange_end::pinned},
    {"0.7", Flange_end::fixed, Flange_end::pinned},
    {"0.5", Flange_end::fixed, Flange_end::fixed},
}};

double Buckled_shape(int index, double xi)
{
    switch (index) {
    case 0: return 1 - std::cos(pi * xi / 2);
    case 1: return std::sin(pi * xi);
    case 2: return fixed_pinned_shape(xi) / fixed_pinned_largest();
    case 3: return (1 - std::cos(2 * pi * xi)) / 2;
    }
    return 0;
}

double Fixed_pinned_inflection()
{
    return 1 - pi / fixed_pinned_root;
}
