// Segments of a restrained flange. Segment j runs from x_s(j) = (j - 1) s to x_e(j) = j s with s = L / N,
// all in single precision (m). No moment is interpolated at a restraint position: each segment takes the
// run of calculation points that just covers it, so every point lies in at least one segment's run.
#include "checks/restraint_segments.h"

#include <algorithm>
#include <cmath>

#include "checks/ltb_resistance.h"
#include "checks/span_load_readback.h"
#include "model/model.h"

namespace {

float Segment_length(int span, int n_segments)
{
    return span_length[span] / static_cast<float>(n_segments);
}

float Segment_start(int span, int j, int n_segments)
{
    return static_cast<float>(j - 1) * Segment_length(span, n_segments);
}

float Segment_end(int span, int j, int n_segments)
{
    return static_cast<float>(j) * Segment_length(span, n_segments);
}

float X(int span, int p)
{
    return calc_point_x[span][p];
}

// The first interior point (in order of x) at or after x, or strictly after it; one past the last point
// when none is.
int First_interior_point_from(int span, float x, bool strictly_after)
{
    const int n = n_calc_points[span];
    for (int p = 3; p <= n; ++p)
        if (strictly_after ? X(span, p) > x : X(span, p) >= x)
            return p;
    return n + 1;
}

// The list, the end moments and the checks shared by both flanges.
std::vector<float> Segment_list(int span, int j, int n_segments, bool bottom, float& ma, float& mb)
{
    const auto& m = readback_moment[span];
    if (j == 1) {
        const int p_end = First_segment_end_point(span, n_segments);
        ma = m[1];
        mb = m[p_end];
        return Segment_points_first(span, p_end);
    }
    int p_first = 0;
    int p_last = 0;
    if (j < n_segments) {
        Segment_point_range(span, j, n_segments, p_first, p_last);
        ma = m[p_first];
        mb = m[p_last];
        return Segment_points_middle(span, p_first, p_last);
    }
    if (bottom)
        Segment_point_range(span, j, n_segments, p_first, p_last);
    else
        p_first = Last_segment_start_point(span, n_segments);
    ma = m[p_first];
    mb = m[2];
    return Segment_points_last(span, p_first);
}

void Segment_moments(int span, int j, int n_segments, bool bottom)
{
    float ma = 0;
    float mb = 0;
    const std::vector<float> list = Segment_list(span, j, n_segments, bottom, ma, mb);
    const float m = bottom ? Segment_max_moment(list) : Segment_min_moment(list);
    // A segment that only the rounding of the analysis compresses is not checked, as in every other path.
    const bool checked = std::fabs(m) > negligible_design_moment && (bottom ? m > 0 : m < 0);
    (bottom ? restr_seg_checked_bot : restr_seg_checked_top)[j] = checked;
    if (!checked)
        return;
    restr_seg_m[j] = m;
    Segment_end_moment_ratio(j, ma, mb, restr_seg_psi);
}

}

void Segment_moments_bot(int span, int j, int n_segments)
{
    Segment_moments(span, j, n_segments, true);
}

void Segment_moments_top(int span, int j, int n_segments)
{
    Segment_moments(span, j, n_segments, false);
}

int First_segment_end_point(int span, int n_segments)
{
    return First_interior_point_from(span, Segment_length(span, n_segments), true) - 1;
}

void Segment_point_range(int span, int j, int n_segments, int& p_first, int& p_last)
{
    p_first = First_interior_point_from(span, Segment_start(span, j, n_segments), false) - 1;
    // Past the last interior point the run ends at the last one.
    const int last = First_interior_point_from(span, Segment_end(span, j, n_segments), false);
    p_last = last > n_calc_points[span] ? n_calc_points[span] : last;
}

int Last_segment_start_point(int span, int n_segments)
{
    const int first = First_interior_point_from(span, Segment_start(span, n_segments, n_segments), true);
    return first > n_calc_points[span] ? n_calc_points[span] : first;
}

std::vector<float> Segment_points_first(int span, int p_end)
{
    std::vector<float> list{readback_moment[span][1]};
    for (int p = 3; p <= p_end; ++p)
        list.push_back(readback_moment[span][p]);
    return list;
}

std::vector<float> Segment_points_middle(int span, int p_first, int p_last)
{
    std::vector<float> list;
    for (int p = p_first; p <= p_last; ++p)
        list.push_back(readback_moment[span][p]);
    return list;
}

std::vector<float> Segment_points_last(int span, int p_first)
{
    std::vector<float> list;
    for (int p = p_first; p <= n_calc_points[span]; ++p)
        list.push_back(readback_moment[span][p]);
    list.push_back(readback_moment[span][2]);
    return list;
}

float Segment_max_moment(const std::vector<float>& list)
{
    float value = 0;
    if (list.size() < 2)
        return value;
    for (float m : list)
        if (m > value)
            value = m;
    return value;
}

float Segment_min_moment(const std::vector<float>& list)
{
    float value = 0;
    if (list.size() < 2)
        return value;
    for (float m : list)
        if (m < value)
            value = m;
    return value;
}

void Segment_end_moment_ratio(int j, float ma, float mb, Segment_table& psi)
{
    const bool ma_larger = std::fabs(ma) >= std::fabs(mb);
    const float larger = ma_larger ? ma : mb;
    const float smaller = ma_larger ? mb : ma;
    psi[j] = larger == 0 ? 0 : smaller / larger;
}

void Segment_interval(int span, int j, int n_segments, float& x_start, float& x_end)
{
    x_start = Segment_start(span, j, n_segments);
    x_end = j == n_segments ? span_length[span] : Segment_end(span, j, n_segments);
}

float Quarter_point_c1(int span, float x_start, float x_end)
{
    // The largest |M| of the stretch: its interpolated end values and every calculation point inside it.
    double largest = std::max(std::fabs(Moment_at(span, x_start)), std::fabs(Moment_at(span, x_end)));
    for (int p = 3; p <= n_calc_points[span]; ++p) {
        const float x = X(span, p);
        if (x > x_start && x < x_end)
            largest = std::max(largest, static_cast<double>(std::fabs(readback_moment[span][p])));
    }
    if (!(largest > 0))
        return 1.0f;
    const double quarter = (static_cast<double>(x_end) - x_start) / 4;
    const auto m = [&](int i) {
        return std::fabs(Moment_at(span, static_cast<float>(x_start + i * quarter))) / largest;
    };
    return static_cast<float>(12.0 / (2 + 3 * m(1) + 4 * m(2) + 3 * m(3)));
}
