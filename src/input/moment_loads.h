// The moment-load readers of the three load dialogs and the search for moments on both sides of one
// interior support.
#pragma once
#include <cstdint>

#include "model/loads.h"

// Rebuild the case's moment-load list and its extra calculation points from its grid, checking every
// row: span within span_count, M given, x inside the span, not on a fixed end, no two moments at one
// position or on both sides of one support.
void Read_moment_loads(Load_case load_case);
void Read_moment_loads_g();
void Read_moment_loads_q1();
void Read_moment_loads_q2();

// Finds the first pair i < j where load i stands at the right end of its span and load j at the left end
// of the next span (both within 1 mm): returns them and sets support_moment_twice. A count below 2 clears
// the flag; no pair leaves it as it was.
void Find_moments_across_support(int16_t count, const int16_t* span_list, const float* position_list,
                                 int16_t& i, int16_t& j);
