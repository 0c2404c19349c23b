// The transverse load of a span in the combination read back, as its shears show it, and the moments and
// shears between the calculation points. Shears kN in the stored sign (V = dM/dx of the sagging moment, so
// a downward load makes V fall along the span); moments kNm, negative compressing the top flange; x in m
// from the span start.
#pragma once

#include "model/calc_points.h"

// A change of shear up to this (kN) is rounding in the stored singles, not a load.
constexpr float transverse_load_tolerance = 0.001f;

// The resultant transverse load of the span, downward positive: V at its first point minus V at its last.
// Every load of the combination on the span counts, the self-weight included when it is on.
float Span_resultant_load(int span);
// The resultant acts upward (by more than the tolerance).
bool Span_load_acts_upward(int span);

// The calculation point that is k-th of the span in order of x, k = 0 .. n_calc_points - 1: 1, 3 .. n, 2.
// Inline: the buckling checks walk every span this way in every combination.
inline int Point_in_order(int span, int k)
{
    if (k == 0)
        return 1;
    if (k == n_calc_points[span] - 1)
        return 2;
    return k + 2;
}

// Moment and shear at x, linear between the calculation points around it; x outside the span takes the
// value at the nearer end.
float Moment_at(int span, float x);
float Shear_at(int span, float x);

// The stretch from x0 to x1 carries transverse load: the shear changes between its ends by more than the
// tolerance. A moment load alone does not change the shear.
bool Stretch_carries_load(int span, float x0, float x1);
