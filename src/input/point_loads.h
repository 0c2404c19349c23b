// The point-load readers of the three load dialogs.
#pragma once
#include "model/loads.h"

// Rebuild the case's point-load list and its extra calculation points from its grid, checking every row:
// span within span_count, P given, x inside the span and clear of a support (except next to a free end),
// no two loads at one position.
void Read_point_loads(Load_case load_case);
void Read_point_loads_g();
void Read_point_loads_q1();
void Read_point_loads_q2();
