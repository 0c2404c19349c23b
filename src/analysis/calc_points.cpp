// The point sets along the spans.
#include "analysis/calc_points.h"

#include <cmath>

#include "model/model.h"

namespace {
// Two points closer than this (m) are one point: a tenth of the 1 mm offset of the extra points, so the
// pair of a load is never merged, while a load at an equal-division point is.
constexpr double merge_distance = 0.0001;

// Entries 1..m of row s are written just after the current count, and the count moves only when m
// > 0. For example, with count 11 and m 4, the entries go to 12..15 and the count becomes 15.
// Nothing checks that the result stays within max_calc_points.
template <int Entries>
void append_list(int16_t& count, float* row, const int16_t (&list_counts)[max_spans + 1],
                 const float (&list)[max_spans + 1][Entries], int s)
{
    const int m = list_counts[s];
    for (int e = 1; e <= m; ++e)
        row[count + e] = list[s][e];
    if (m > 0)
        count = static_cast<int16_t>(count + m);
}
}

void Make_calc_points(int16_t (&counts)[max_spans + 1], int16_t divisions,
                      float (&x)[max_spans + 1][max_calc_points + 1])
{
    // Every span up to max_spans is cleared, so spans beyond span_count read as 0 and are skipped
    // later by the sort loop of Tidy_calc_points.
    for (int s = 1; s <= max_spans; ++s)
        counts[s] = 0;
    for (int s = 1; s <= span_count; ++s) {
        const float step = span_length[s] / static_cast<float>(divisions);
        // Point 2 holds L, not the next division, so the interior points start at index 3 and are
        // unordered with respect to point 2.
        x[s][1] = 0;
        x[s][2] = span_length[s];
        x[s][3] = step;
        // For divisions 10 and L 5, step is 0.5; points 3..11 become 0.5, 1.0, … 4.5 and the count
        // is 11. Single-precision addition can drift slightly from k times step.
        for (int k = 3; k <= divisions; ++k)
            x[s][k + 1] = x[s][k] + step;
        counts[s] = static_cast<int16_t>(divisions + 1);
    }
}

void Append_load_points(int16_t (&counts)[max_spans + 1], float (&x)[max_spans + 1][max_calc_points + 1])
{
    for (int s = 1; s <= span_count; ++s) {
        append_list(counts[s], x[s], load_points_g_point_n, load_points_g_point, s);
        append_list(counts[s], x[s], load_points_q1_point_n, load_points_q1_point, s);
        append_list(counts[s], x[s], load_points_q2_point_n, load_points_q2_point, s);
        append_list(counts[s], x[s], load_points_g_moment_n, load_points_g_moment, s);
        append_list(counts[s], x[s], load_points_q1_moment_n, load_points_q1_moment, s);
        append_list(counts[s], x[s], load_points_q2_moment_n, load_points_q2_moment, s);
    }
}

void Tidy_calc_points(int16_t (&counts)[max_spans + 1], int16_t divisions,
                      float (&x)[max_spans + 1][max_calc_points + 1])
{
    Point_list work = {};
    for (int s = 1; s <= span_count; ++s) {
        // A span with only its equal divisions has distinct points and is left unmerged; it is
        // still sorted below.
        if (counts[s] <= divisions + 1)
            continue;
        // Only the interior points go into the work list, so the ends 0 and L are never merged or
        // dropped; the count is rebuilt as kept + 2.
        const int16_t length = static_cast<int16_t>(counts[s] - 2);
        for (int i = 1; i <= length; ++i)
            work[i] = x[s][i + 2];
        int16_t kept = 0;
        Merge_close_points(work, length, kept);
        counts[s] = static_cast<int16_t>(kept + 2);
        for (int i = 1; i <= kept; ++i)
            x[s][i + 2] = work[i];
    }
    for (int s = 1; s <= max_spans; ++s) {
        if (counts[s] <= 0)
            continue;
        const int16_t length = static_cast<int16_t>(counts[s] - 2);
        for (int i = 1; i <= length; ++i)
            work[i] = x[s][i + 2];
        // Sorting is needed because the extra load points were appended after the divisions.
        Sort_points(work, length);
        for (int i = 1; i <= length; ++i)
            x[s][i + 2] = work[i];
    }
}

void Merge_close_points(Point_list& points, int16_t length, int16_t& new_length)
{
    for (int i = 1; i <= length; ++i) {
        for (int j = i + 1; j <= length; ++j) {
            const float distance = std::fabs(points[i] - points[j]);
            if (distance < merge_distance)
                points[j] = 0;
        }
    }
    // Marks (0), points at the left support and the negative point of a load within 1 mm of it go.
    int16_t kept = 0;
    // The compaction runs in place: kept never exceeds i, so no entry is overwritten before it has
    // been read.
    for (int i = 1; i <= length; ++i) {
        if (points[i] > 0)
            points[++kept] = points[i];
    }
    new_length = kept;
}

void Sort_points(Point_list& points, int16_t length)
{
    // Each pass puts the smallest remaining point at i; the strict < test leaves equal values in
    // place.
    for (int i = 1; i <= length - 1; ++i) {
        for (int j = i; j <= length; ++j) {
            if (points[j] < points[i]) {
                const float swap = points[i];
                points[i] = points[j];
                points[j] = swap;
            }
        }
    }
}
