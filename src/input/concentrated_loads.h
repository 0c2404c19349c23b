// What the point-load and moment-load readers share: the lists of one case and kind, the extra
// calculation points of an accepted load, the search for two loads at one position, and the reading
// frame around each kind's own checks.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/calc_points.h"
#include "input/load_grids.h"
#include "input/load_row_reading.h"
#include "model/calc_points.h"
#include "model/loads.h"
#include "platform/form.h"

// The extra-point list of one case and kind (every case keeps its own, so Q2 never fills the Q1 list).
template <int Entries> struct Extra_points {
    float (&points)[max_spans + 1][Entries];
    int16_t (&counts)[max_spans + 1];

    void clear()
    {
        for (auto& span_points : points)
            for (float& p : span_points)
                p = 0;
        for (int16_t& c : counts)
            c = 0;
    }
};

// The extra-point lists of a case's point loads and of its moment loads.
Extra_points<max_point_load_points + 1> Point_load_extra_points(Load_case load_case);
Extra_points<max_moment_load_points + 1> Moment_load_extra_points(Load_case load_case);

// Rebuilds the analysis and table point sets after load n was accepted: equal divisions, the pair
// x - 0.001 and x of load n in its case's list, then every extra-point list appended to the analysis set.
template <int Entries, int Rows>
void Add_calc_points_of_load(Extra_points<Entries>& extra, const int16_t (&spans)[Rows], const float (&x)[Rows],
                             int16_t n)
{
    Make_calc_points(n_calc_points, 50, calc_point_x);
    Make_calc_points(n_table_points, 10, table_point_x);
    Add_load_point_pair(extra.points, extra.counts, spans, x, n);
    Append_load_points(n_calc_points, calc_point_x);
}

// Finds the first pair i < j of loads 1..count on one span at exactly the same position: returns them in
// i and j and sets same_position_error. A count below 2 clears the flag; no pair leaves it as it was.
void Find_same_position(int16_t count, const int16_t* span_list, const float* position_list, int16_t& i,
                        int16_t& j);

// Grid row of every load read so far (entry k: the row of load k), so that a pair check marks the rows the
// loads came from even when empty rows stand between them.
using Load_rows = std::vector<int>;

// The checks both kinds make, each refusing by the failed-read rule with the kind's own `message` (false) or
// passing its field (true): the span within span_count, after which the span counts as loaded; the
// position inside the span; no two loads 1..n on one span at exactly one position (the span field passes).
[[nodiscard]] bool Load_span_accepted(Load_case load_case, Form& form, const std::string& span_field, int span,
                                      int16_t message);
[[nodiscard]] bool Load_position_accepted(Load_case load_case, Form& form, const std::string& x_field, int span,
                                          float x, int16_t message);
[[nodiscard]] bool Load_positions_distinct(Load_case load_case, const Load_grid& grid, Form& form,
                                           const std::string& span_field, const Load_rows& rows_of_load, int16_t n,
                                           const int16_t* spans, const float* x, int16_t message);

// Failed-read rule of a pair check: the span fields of the rows that loads `first` and `second` came from.
void Refuse_load_rows_pair(Load_case load_case, const Load_grid& grid, const Load_rows& rows_of_load, int16_t first,
                           int16_t second, int16_t message);

// The reading both kinds share: empties the case's lists (count, spans, values, positions) and its extra
// points, then walks the grid. An empty row has its values emptied; a filled row is stored as load n and
// handed to `check_load(row, rows_of_load)`. A load refused there (false) ends the reading; an accepted one
// adds its calculation points.
template <int Loads, int Entries, typename Check_load>
void Read_concentrated_loads(Load_case load_case, const Load_grid& grid, Form& form, int16_t (&spans)[Loads],
                             float (&values)[Loads], float (&x)[Loads], Extra_points<Entries> extra,
                             Check_load check_load)
{
    int16_t& n = *grid.count;
    n = 0;
    for (int k = 1; k < Loads; ++k) {
        spans[k] = 0;
        values[k] = 0;
        x[k] = 0;
    }
    extra.clear();
    Load_rows rows_of_load{0};
    for (int row = 0; row < grid.rows; ++row) {
        if (!Load_row_filled(form, grid, row)) {
            Empty_load_row_values(form, grid, row, false);
            continue;
        }
        ++n;
        rows_of_load.push_back(row);
        if (!Store_load_row(load_case, grid, row, n))
            return;
        if (!check_load(row, rows_of_load))
            return;
        Add_calc_points_of_load(extra, spans, x, n);
    }
}
