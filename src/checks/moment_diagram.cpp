// Moment-diagram classification of a loaded span. Notation: M1 = M(span, 1) at the start, M2 = M(span, 2)
// at the end, M51 = M(span, 51), t (T) a tenth of the extreme moment; the thresholds belong to both of the
// rules they separate, and within a block a later rule that applies replaces the label.
#include "checks/moment_diagram.h"

#include <cmath>

#include "model/model.h"

namespace {

// Jump test: points closer than this (mm) are the pair the analysis places at a point or moment load.
constexpr double jump_pair_spacing_mm = 2.0;
// Jump test: the slope between the pair against the slope before it.
constexpr float jump_slope_ratio = 10.0f;
// Jump test: a moment step of at most this share of the span's largest |M| is rounding, not a step.
constexpr float flat_segment_share = 1e-6f;
// Block B of the 1.x shapes: an end moment above this absolute value (kNm) makes the shape "1.5".
constexpr float shape_1_5_end_moment = 0.1f;

float M(int span, int point)
{
    return readback_moment[span][point];
}

double X_mm(int span, int point)
{
    return calc_point_x[span][point] * 1000.0;
}

int Point_count(int span)
{
    return n_calc_points[span];
}

// The label of a block, turned into its "_m" form when the diagram jumps; a block that gave no label
// leaves the label as it was.
void Close_block(const std::string& block_label, bool jump, std::string& label)
{
    if (!block_label.empty())
        label = jump ? block_label + "_m" : block_label;
}

}

void Classify_diagram_1x(int span, std::string& label)
{
    const bool jump = Has_moment_jump(span);
    const float m1 = M(span, 1);
    const float m2 = M(span, 2);
    if (m2 <= M(span, 51)) {
        label = jump ? "1.6_m" : "1.6";
        ltb_diagram_invalid[span] = jump ? "True " : "False";
        return;
    }
    if (!Has_negative_moment(span)) {
        label = jump ? "1.3_m" : "1.3";
        return;
    }
    Min_moment_interior_value(span, diag_extreme_moment);
    const float t = std::fabs(diag_extreme_moment) / 10;

    if (m1 >= t) {
        std::string block;
        if (m2 >= t)
            block = "1.1";
        if (-t <= m2 && m2 <= t)
            block = "1.2";
        if (m2 <= -t)
            block = "1.11";
        Close_block(block, jump, label);
    }
    if (-t <= m1 && m1 <= t) {
        std::string block;
        if (-t <= m2 && m2 <= t)
            block = "1.4";
        if (m2 > shape_1_5_end_moment)
            block = "1.5";
        if (m2 <= -t)
            block = "1.7";
        Close_block(block, jump, label);
    }
    if (m1 <= -t) {
        std::string block;
        if (-t <= m2 && m2 <= t)
            block = "1.8";
        if (m2 <= -t)
            block = "1.7";
        if (m2 >= t)
            block = "1.10";
        Close_block(block, jump, label);
    }
}

void Classify_diagram_2x(int span, std::string& label)
{
    const bool jump = Has_moment_jump(span);
    const float m1 = M(span, 1);
    const float m2 = M(span, 2);
    if (m2 >= M(span, 51)) {
        label = jump ? "2.20_m" : "2.20";
        return;
    }
    if (!Has_positive_moment(span)) {
        label = jump ? "2.3_m" : "2.3";
        return;
    }
    Max_moment_all_value(span, diag_extreme_moment);
    const float t = std::fabs(diag_extreme_moment) / 10;

    if (m1 <= -t) {
        std::string block;
        if (m2 <= -t)
            block = "2.1";
        if (-t <= m2 && m2 <= t)
            block = "2.2";
        if (m2 >= t)
            block = "2.11";
        Close_block(block, jump, label);
    }
    if (-t <= m1 && m1 <= t) {
        std::string block;
        if (-t <= m2 && m2 <= t)
            block = "2.4";
        if (m2 <= -t)
            block = "2.5";
        if (m2 >= t)
            block = "2.7";
        Close_block(block, jump, label);
    }
    if (m1 >= t) {
        std::string block;
        if (-t <= m2 && m2 <= t)
            block = "2.8";
        if (m2 >= t)
            block = "2.7";
        if (m2 <= -t)
            block = "2.10";
        Close_block(block, jump, label);
    }
}

void Min_moment_interior(int span, int16_t& point, float& moment)
{
    moment = 0;
    for (int p = 3; p <= Point_count(span); ++p) {
        if (M(span, p) < moment) {
            moment = M(span, p);
            point = static_cast<int16_t>(p);
        }
    }
}

void Min_moment_interior_value(int span, float& moment)
{
    int16_t point = 0;
    Min_moment_interior(span, point, moment);
}

void Min_moment_all(int span, int16_t& point, float& moment)
{
    moment = M(span, 1);
    point = 1;
    for (int p = 1; p <= Point_count(span); ++p) {
        if (M(span, p) < moment) {
            moment = M(span, p);
            point = static_cast<int16_t>(p);
        }
    }
}

void Max_moment_all(int span, int16_t& point, float& moment)
{
    moment = 0;
    for (int p = 1; p <= Point_count(span); ++p) {
        if (M(span, p) > moment) {
            moment = M(span, p);
            point = static_cast<int16_t>(p);
        }
    }
}

void Max_moment_all_value(int span, float& moment)
{
    int16_t point = 0;
    Max_moment_all(span, point, moment);
}

bool Has_negative_moment(int span)
{
    for (int p = 1; p <= Point_count(span); ++p)
        if (M(span, p) < 0)
            return true;
    return false;
}

bool Has_positive_moment(int span)
{
    for (int p = 1; p <= Point_count(span); ++p)
        if (M(span, p) > 0)
            return true;
    return false;
}

bool Has_moment_jump(int span)
{
    const int n = Point_count(span);
    float largest = 0;
    for (int p = 1; p <= n; ++p)
        largest = std::fmax(largest, std::fabs(M(span, p)));
    const float flat_step = flat_segment_share * largest;

    // Every interior pair, the last one (n - 1, n) included: a moment load in the last fiftieth of the
    // span puts its pair there. The point before point 3 is the span start, not the span end (point 2).
    for (int i = 3; i <= n - 1; ++i) {
        const int before = i == 3 ? 1 : i - 1;
        const double d = X_mm(span, i + 1) - X_mm(span, i);
        if (!(d < jump_pair_spacing_mm) || d <= 0)
            continue;
        const double d0 = X_mm(span, i) - X_mm(span, before);
        if (d0 <= 0)
            continue;
        // Steps of rounding size are flat. Between two equal point loads the moment is constant, yet the
        // stored values differ in their last bit: a 1-ulp step over the 1 mm pair after a 1-ulp step over
        // the grid spacing before it has a slope ratio of 65 (5.3 m span, loads of 23.3 kN at 1.1 m and
        // 4.2 m), which is no concentrated moment.
        const float step = M(span, i + 1) - M(span, i);
        if (!(std::fabs(step) > flat_step))
            continue;
        const float step_before = M(span, i) - M(span, before);
        // A flat stretch before the pair has no ratio: a real step after it is a jump.
        if (!(std::fabs(step_before) > flat_step))
            return true;
        const double s1 = step / d;
        const double s0 = step_before / d0;
        if (static_cast<float>(std::fabs(s1) / std::fabs(s0)) > jump_slope_ratio)
            return true;
    }
    return false;
}
