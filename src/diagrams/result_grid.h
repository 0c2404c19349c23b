// The table of the results window: for every span the envelopes of shear, moment and deflection at its ends
// and tenth points, one block of rows per span, and the support reactions of every supported node in the
// rows at the span ends, under three header rows that stay in view.
#pragma once
#include <cstdint>

#include "model/beam.h"
#include "model/calc_points.h"
#include "platform/grid.h"

using Node_table = float[max_nodes + 1];

// The rows of the span blocks as the last fill laid them out, per span 1..5 (element 0 not used); the
// scroll label reads them.
struct Result_grid_state {
    int16_t grid_block_first_row[max_spans + 1] = {};
    int16_t grid_block_last_row[max_spans + 1] = {};
};
extern Result_grid_state result_grid_state;

inline auto& grid_block_first_row = result_grid_state.grid_block_first_row;
inline auto& grid_block_last_row = result_grid_state.grid_block_last_row;

// The grid's shape, columns and headers (13 columns, 4 fixed rows; rows 0 to 2 the headers in the language
// of the moment, row 3 a thin separator), then per span a block of one row per table point (the span start,
// the calculation points at its interior tenths, the span end) and between the blocks the support rows.
// The envelope tables are per span and calculation point, the support tables per supported node (counted
// over the nodes coded "R" or "I"). A block whose tenths match fewer calculation points leaves its last rows
// empty. Reads no span past `span_count` and no node past the sixth.
void Fill_result_grid(Grid& grid, const Point_table& shear_max, const Point_table& shear_min,
                      const Point_table& moment_max, const Point_table& moment_min, const Point_table& deflection_max,
                      const Point_table& deflection_min, const Node_table& support_force_max,
                      const Node_table& support_force_min, const Node_table& support_moment_max,
                      const Node_table& support_moment_min);

// The span label that follows scrolling: the span whose block holds the grid's top row is named in that row,
// with column 0 empty below it to the block's end; the first row of every block keeps its span number.
void Label_top_span(Grid& grid);

// The fill's fixed layout, which the window and its tests share.
constexpr int result_grid_cols = 13;
constexpr int result_grid_fixed_rows = 4;
constexpr Bgr_color result_grid_grey = 0x00C0C0C0;
