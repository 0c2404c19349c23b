// The load rows of a project record, one case and kind at a time, in the shape of the load dialog's grid:
// the span number as stored (a single for G and Q1, an integer for Q2) and the value columns in the
// grid's order. The checks of a record, its reader and its writer share this one view of the twelve load
// tables.
#pragma once
#include <array>
#include <cstdint>

#include "files/project_record.h"
#include "input/load_grids.h"

constexpr int max_load_value_columns = 4;  // q1, q2, x1, x2 of a trapezoidal load

struct Record_load_rows {
    int16_t count = 0;  // as stored, before any check
    int rows = 0;       // loads 1..rows are below: the count, cut to 0..the grid's rows
    std::array<float, max_grid_rows + 1> span{};  // load j at index j
    std::array<std::array<float, max_load_value_columns>, max_grid_rows + 1> value{};
};

// The span number a stored one stands for: the nearest whole number, a half to the even one (2.5 is span 2),
// still as a single.
float Record_span_number(float stored);

Record_load_rows Record_load_rows_of(const Project_record& record, Load_case load_case, Load_kind kind);
// The count and loads 1..rows into the record's table of the case and kind (a Q2 span number, a whole
// number, as an integer); the rows after them stay as they were.
void Put_record_load_rows(Project_record& record, Load_case load_case, Load_kind kind, const Record_load_rows& rows);
