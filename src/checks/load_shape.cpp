// Load-shape test. Notation (m, kNm): L span length, Ms and Mn the start and end moments, E the extreme at
// xe, M1 and M2 the moments at the mid points x1 and x2, s1 and s2 the chord slopes from the ends to the
// extreme. The 1.x lines start at the extreme with 0.8 times the chord slope, the 2.x lines start at the
// span ends with 1.25 times it; a mid point on its line counts as concentrated.
#include "checks/load_shape.h"

#include <cmath>
#include <initializer_list>

#include "model/model.h"

namespace {

constexpr float slope_share_1x = 0.8f;
constexpr float slope_share_2x = 1 / 0.8f;

bool One_of(const std::string& label, std::initializer_list<const char*> labels)
{
    for (const char* l : labels)
        if (label == l)
            return true;
    return false;
}

struct Diagram {
    float l;
    float ms;
    float mn;
    float e;
    float xe;
};

// Positions to m for the test, then the diagram both families of lines are drawn on.
Diagram Diagram_in_m(float& length)
{
    length /= 1000;
    diag_mid1_x /= 1000;
    diag_mid2_x /= 1000;
    diag_extreme_x /= 1000;
    return {length, diag_m_start, diag_m_end, diag_extreme_moment, diag_extreme_x};
}

}

void Find_mid_points(int span, float x, int& p1, int& p2)
{
    const int n = n_calc_points[span];
    const float target1 = x / 2;
    const float target2 = x + (span_length[span] * 1000 - x) / 2;
    bool found1 = false;
    bool found2 = false;
    for (int i = 3; i <= n; ++i) {
        const float xi = calc_point_x[span][i] * 1000;
        if (!found1 && xi >= target1) {
            p1 = i;
            found1 = true;
        }
        if (!found2 && xi >= target2) {
            p2 = i;
            found2 = true;
        }
    }
}

void Mid_point_moments(int span)
{
    // An extreme in the central zone always finds both points; the last point is the fallback.
    int p1 = n_calc_points[span];
    int p2 = n_calc_points[span];
    Find_mid_points(span, diag_extreme_x, p1, p2);
    diag_mid1_moment = readback_moment[span][p1];
    diag_mid2_moment = readback_moment[span][p2];
    diag_mid1_x = calc_point_x[span][p1] * 1000;
    diag_mid2_x = calc_point_x[span][p2] * 1000;
}

void Load_shape_1x(float& length, const std::string& label)
{
    const auto [l, ms, mn, e, xe] = Diagram_in_m(length);
    float l1 = 0;
    float l2 = 0;
    if (One_of(label, {"1.1", "1.2", "1.4", "1.5"})) {
        const float s1 = (std::fabs(e) + ms) / xe;
        const float s2 = (std::fabs(mn) + std::fabs(e)) / (l - xe);
        l1 = e + slope_share_1x * s1 * (xe - diag_mid1_x);
        l2 = e + slope_share_1x * s2 * (diag_mid2_x - xe);
    } else if (label == "1.3") {
        const float s1 = (std::fabs(ms) - std::fabs(e)) / xe;
        const float s2 = (std::fabs(mn) - std::fabs(e)) / (l - xe);
        l1 = e + slope_share_1x * s1 * (xe - diag_mid1_x);
        l2 = e + slope_share_1x * s2 * (l - diag_mid2_x);
    } else {
        if (One_of(label, {"1.7", "1.8", "1.10", "1.11"}))
            diag_load_uniform = true;
        return;
    }
    diag_load_uniform = !(diag_mid1_moment >= l1 && diag_mid2_moment >= l2);
}

void Load_shape_2x(float& length, const std::string& label)
{
    const auto [l, ms, mn, e, xe] = Diagram_in_m(length);
    float s1 = 0;
    float s2 = 0;
    if (One_of(label, {"2.1", "2.2", "2.4", "2.5"})) {
        s1 = (std::fabs(ms) + std::fabs(e)) / xe;
        s2 = (std::fabs(mn) + std::fabs(e)) / (l - xe);
    } else if (label == "2.3") {
        s1 = (std::fabs(ms) - std::fabs(e)) / xe;
        s2 = (std::fabs(mn) - std::fabs(e)) / (l - xe);
    } else {
        if (One_of(label, {"2.7", "2.8", "2.10"}))
            diag_load_uniform = true;
        return;
    }
    const float l1 = ms + slope_share_2x * s1 * diag_mid1_x;
    const float l2 = mn + slope_share_2x * s2 * (l - diag_mid2_x);
    diag_load_uniform = !(diag_mid1_moment <= l1 && diag_mid2_moment <= l2);
}
