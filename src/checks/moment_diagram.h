// Classification of the bending-moment diagram of a loaded span into the labelled shapes of the moment-
// factor tables: the searches for the characteristic extreme moment, the sign tests and the test for a
// concentrated moment inside the span. Moments are the read-back moments of the span (kNm, negative
// compresses the top flange); point 1 is the span start, point 2 the span end, 3..n the interior points.
#pragma once
#include <cstdint>
#include <string>

// Labels of a diagram that falls from the span start ("1.1" .. "1.11", "1.6"; "_m" when it jumps). Writes
// `diag_extreme_moment` from the sign tests on and, for "1.6" / "1.6_m", ltb_diagram_invalid(span). The
// label is left unchanged when no rule applies.
void Classify_diagram_1x(int span, std::string& label);
// Labels of a diagram that rises from the span start ("2.1" .. "2.11", "2.20"; "_m" when it jumps).
void Classify_diagram_2x(int span, std::string& label);

// Extreme searches; strict comparisons, so of equal moments the first in point order wins. A search that
// finds nothing below (above) its starting 0 leaves `point` unchanged.
void Min_moment_interior(int span, int16_t& point, float& moment);  // points 3..n, from 0
void Min_moment_interior_value(int span, float& moment);
void Min_moment_all(int span, int16_t& point, float& moment);       // points 1..n, from M1 at point 1
void Max_moment_all(int span, int16_t& point, float& moment);       // points 1..n, from 0
void Max_moment_all_value(int span, float& moment);

// Some point of the span has M < 0 (M > 0).
bool Has_negative_moment(int span);
bool Has_positive_moment(int span);

// A concentrated moment inside the span: between two calculation points less than 2 mm apart the slope
// exceeds ten times the slope of the segment before them.
bool Has_moment_jump(int span);
