// The twelve load tables of a project record in the grids' shape.
#include "files/record_loads.h"

#include <algorithm>
#include <cmath>

namespace {
// The count and how many rows of it can be taken: a count outside 0..grid rows reaches no row.
Record_load_rows counted(int16_t count, Load_case load_case, Load_kind kind)
{
    Record_load_rows rows;
    rows.count = count;
    rows.rows = std::clamp<int>(count, 0, Load_grid_of(load_case, kind).rows);
    return rows;
}

// G and Q1: the span number as a single in column 0, the values in the columns after it.
template <size_t Rows, size_t Cols>
Record_load_rows g_q1_rows(const Record_table<float, Rows, Cols>& table, int16_t count, Load_case load_case,
                           Load_kind kind)
{
    static_assert(Cols - 1 <= max_load_value_columns);
    Record_load_rows rows = counted(count, load_case, kind);
    for (int j = 1; j <= rows.rows; ++j) {
        rows.span[j] = table(j, 0);
        for (size_t col = 1; col < Cols; ++col)
            rows.value[j][col - 1] = table(j, col);
    }
    return rows;
}

// Q2: the span numbers as integers in an array of their own, the values from column 0.
template <size_t N, size_t Rows, size_t Cols>
Record_load_rows q2_rows(const std::array<int16_t, N>& spans, const Record_table<float, Rows, Cols>& table,
                         int16_t count, Load_kind kind)
{
    static_assert(Cols <= max_load_value_columns);
    Record_load_rows rows = counted(count, Load_case::q2, kind);
    for (int j = 1; j <= rows.rows; ++j) {
        rows.span[j] = spans[j];
        for (size_t col = 0; col < Cols; ++col)
            rows.value[j][col] = table(j, col);
    }
    return rows;
}

Record_load_rows g_q1(const Project_record& r, Load_case c, Load_kind kind)
{
    const bool g = c == Load_case::g;
    switch (kind) {
    case Load_kind::uniform:
        return g_q1_rows(g ? r.load_g_uniform : r.load_q1_uniform, g ? r.n_load_g_uniform : r.n_load_q1_uniform, c,
                         kind);
    case Load_kind::trapezoid:
        return g_q1_rows(g ? r.load_g_trap : r.load_q1_trap, g ? r.n_load_g_trap : r.n_load_q1_trap, c, kind);
    case Load_kind::point:
        return g_q1_rows(g ? r.load_g_point : r.load_q1_point, g ? r.n_load_g_point : r.n_load_q1_point, c, kind);
    case Load_kind::moment:
        return g_q1_rows(g ? r.load_g_moment : r.load_q1_moment, g ? r.n_load_g_moment : r.n_load_q1_moment, c,
                         kind);
    }
    return {};  // not reached: the switch names every kind
}

Record_load_rows q2(const Project_record& r, Load_kind kind)
{
    switch (kind) {
    case Load_kind::uniform: {
        Record_load_rows rows = counted(r.n_load_q2_uniform, Load_case::q2, kind);
        for (int j = 1; j <= rows.rows; ++j) {
            rows.span[j] = r.load_q2_uniform_span[j];
            rows.value[j][0] = r.load_q2_uniform_q[j];
        }
        return rows;
    }
    case Load_kind::trapezoid: return q2_rows(r.load_q2_trap_span, r.load_q2_trap, r.n_load_q2_trap, kind);
    case Load_kind::point: return q2_rows(r.load_q2_point_span, r.load_q2_point, r.n_load_q2_point, kind);
    case Load_kind::moment: return q2_rows(r.load_q2_moment_span, r.load_q2_moment, r.n_load_q2_moment, kind);
    }
    return {};  // not reached: the switch names every kind
}
}

float Record_span_number(float stored)
{
    // The default rounding mode rounds a half to even.
    return std::nearbyint(stored);
}

Record_load_rows Record_load_rows_of(const Project_record& record, Load_case load_case, Load_kind kind)
{
    switch (load_case) {
    case Load_case::g:
    case Load_case::q1: return g_q1(record, load_case, kind);
    case Load_case::q2: return q2(record, kind);
    }
    return {};  // not reached: the switch names every case
}
