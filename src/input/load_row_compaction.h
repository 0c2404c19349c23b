// Closing the gaps between the filled rows of a load dialog's grids: the filled rows move up in their
// order and the rows below them end empty. Only texts move; the next reading rebuilds the lists.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "input/load_grids.h"

// One column of a grid's texts, rows 1..10 (element 0 unused).
using Text_column = std::array<std::string, max_grid_rows + 1>;

// Rows 1..n whose span text is not exactly empty keep their order and move to rows 1..m; rows m+1..n end
// with every text empty. A row with an empty span text is dropped with whatever its other texts held.
void Compact_rows_two_columns(Text_column& span, Text_column& q, int16_t n);
void Compact_rows_three_columns(Text_column& span, Text_column& value, Text_column& position, int16_t n);
void Compact_rows_five_columns(Text_column& span, Text_column& q1, Text_column& q2, Text_column& x1,
                               Text_column& x2, int16_t n);

// Compacts the point, moment, uniform and trapezoidal grids of one dialog, in this order. The span fields
// of the point and moment grids end white. A row that moves takes the values Open read into it along; a
// row dropped forgets them.
void Compact_load_rows_g();
void Compact_load_rows_q1();
void Compact_load_rows_q2();
