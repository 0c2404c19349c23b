// The uniform-load readers of the three load dialogs and the search for two uniform loads on one span.
#pragma once
#include <cstdint>

#include "model/loads.h"

// Rebuild the case's uniform-load list from its grid, checking every row (span within span_count, a load
// given, one load per span, no filled row below an empty one); they add the case's 6.10a factor in effect
// (the user's under "Use") x q to load_uniform_factored_sum and mark span_loaded for each load read.
void Read_uniform_loads(Load_case load_case);
void Read_uniform_loads_g();
void Read_uniform_loads_q1();
void Read_uniform_loads_q2();

// Sets uniform_duplicate when two of loads 1..count share a span number; a count below 2 clears it,
// otherwise no pair leaves it as it was.
void Find_uniform_same_span(int16_t count, const int16_t* span_list);
