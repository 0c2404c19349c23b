// Points and moments of the segments of a flange with restraint points: a span with n equally spaced
// restraint points has N = n + 1 segments, each represented by a run of calculation points whose moments
// decide whether the flange is compressed there, and whose first and last moments are the end moments.
#pragma once
#include <vector>

#include "model/ltb_state.h"

// Segment j of N: sets restr_seg_checked_bot(j) (top: restr_seg_checked_top(j)) and, for a checked
// segment, restr_seg_m(j) (the largest positive, resp. most negative, moment) and restr_seg_psi(j). A segment
// whose moment compresses the flange by no more than the negligible design moment is not checked.
void Segment_moments_bot(int span, int j, int n_segments);
void Segment_moments_top(int span, int j, int n_segments);

// The last point at or before the first restraint position.
int First_segment_end_point(int span, int n_segments);
// Segment j: the last point before its start and the first point at or after its end.
void Segment_point_range(int span, int j, int n_segments, int& p_first, int& p_last);
// The first point after the start of the last segment (top flange).
int Last_segment_start_point(int span, int n_segments);

// Moment lists: the first segment M(1), M(3) .. M(p_end); an interior one M(p_first) .. M(p_last); the last
// one M(p_first) .. M(n) and then M(2) at the span end.
std::vector<float> Segment_points_first(int span, int p_end);
std::vector<float> Segment_points_middle(int span, int p_first, int p_last);
std::vector<float> Segment_points_last(int span, int p_first);

// The largest (smallest) value of a list of at least two values; 0 when none is positive (negative).
float Segment_max_moment(const std::vector<float>& list);
float Segment_min_moment(const std::vector<float>& list);

// psi(j) = smaller / larger end moment by absolute value (ma when equal), signed; 0 when the larger is 0.
void Segment_end_moment_ratio(int j, float ma, float mb, Segment_table& psi);

// Segment j of N runs from x_start = (j - 1) L / N to x_end = j L / N (m, single precision; the last one
// ends at the span end).
void Segment_interval(int span, int j, int n_segments, float& x_start, float& x_end);
// C1 of a stretch of the span from its own moment diagram (Kirby and Nethercot): 12 / (2 + 3 m1 + 4 m2 +
// 3 m3), mi = |M| at the quarter points over the largest |M| of the stretch, the moments interpolated
// between the calculation points over [x_start, x_end] alone. 1 (uniform moment) for a stretch without
// moment, which is never checked.
float Quarter_point_c1(int span, float x_start, float x_end);
