// The trapezoidal-load readers of the three load dialogs and the overlap search.
#pragma once
#include <cstdint>

#include "model/loads.h"

// Rebuild the case's trapezoidal-load list from its grid, checking every row; they mark span_loaded for
// each load past the span-count check.
void Read_trapezoid_loads(Load_case load_case);
void Read_trapezoid_loads_g();
void Read_trapezoid_loads_q1();
void Read_trapezoid_loads_q2();

// Finds the first pair of loads 1..count on one span that overlap (touching ends do not); writes the
// later load's number into `load_number` and sets trapezoid_overlap. Finding none changes nothing; a
// pair whose later load has span 0 ends the search.
void Find_trapezoid_overlap(int16_t count, const int16_t* span_list, const float* x1_list, const float* x2_list,
                            int16_t& load_number);
