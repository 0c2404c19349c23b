// The twelve load tables of a project record in the grids' shape, read and written through one walk of
// the tables, so that the reader and the writer cannot drift apart.
#include "files/record_loads.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace {
// G and Q1: load j in row j, the span number as a single in column 0, the values in the columns after it.
// Each accessor gives a reference into a record being written, a value of one being read.
template <class Table, class Count>
struct G_q1_table {
    Table& table;
    Count& count;
    decltype(auto) span(int j) const { return table(static_cast<size_t>(j), 0); }
    decltype(auto) value(int j, size_t column) const { return table(static_cast<size_t>(j), column + 1); }
};

// Q2: the span numbers as integers in an array of their own, the values from column 0.
template <class Spans, class Table, class Count>
struct Q2_table {
    Spans& spans;
    Table& table;
    Count& count;
    decltype(auto) span(int j) const { return spans[static_cast<size_t>(j)]; }
    decltype(auto) value(int j, size_t column) const { return table(static_cast<size_t>(j), column); }
};

// Q2's uniform loads: the span numbers and the loads in two arrays.
template <class Spans, class Loads, class Count>
struct Q2_uniform_table {
    Spans& spans;
    Loads& q;
    Count& count;
    decltype(auto) span(int j) const { return spans[static_cast<size_t>(j)]; }
    decltype(auto) value(int j, size_t) const { return q[static_cast<size_t>(j)]; }
};

// Calls `use` with the table of the case and kind in `r` (a const record for reading, a record for
// writing).
template <class Record, class Use>
void with_table(Record& r, Load_case load_case, Load_kind kind, Use use)
{
    const bool g = load_case == Load_case::g;
    switch (load_case) {
    case Load_case::g:
    case Load_case::q1:
        switch (kind) {
        case Load_kind::uniform:
            use(G_q1_table{g ? r.load_g_uniform : r.load_q1_uniform, g ? r.n_load_g_uniform : r.n_load_q1_uniform});
            return;
        case Load_kind::trapezoid:
            use(G_q1_table{g ? r.load_g_trap : r.load_q1_trap, g ? r.n_load_g_trap : r.n_load_q1_trap});
            return;
        case Load_kind::point:
            use(G_q1_table{g ? r.load_g_point : r.load_q1_point, g ? r.n_load_g_point : r.n_load_q1_point});
            return;
        case Load_kind::moment:
            use(G_q1_table{g ? r.load_g_moment : r.load_q1_moment, g ? r.n_load_g_moment : r.n_load_q1_moment});
            return;
        }
        return;
    case Load_case::q2:
        switch (kind) {
        case Load_kind::uniform:
            use(Q2_uniform_table{r.load_q2_uniform_span, r.load_q2_uniform_q, r.n_load_q2_uniform});
            return;
        case Load_kind::trapezoid: use(Q2_table{r.load_q2_trap_span, r.load_q2_trap, r.n_load_q2_trap}); return;
        case Load_kind::point: use(Q2_table{r.load_q2_point_span, r.load_q2_point, r.n_load_q2_point}); return;
        case Load_kind::moment: use(Q2_table{r.load_q2_moment_span, r.load_q2_moment, r.n_load_q2_moment}); return;
        }
        return;
    }
}

size_t value_columns(Load_case load_case, Load_kind kind)
{
    return Load_grid_of(load_case, kind).value_columns.size();
}
}

float Record_span_number(float stored)
{
    // The default rounding mode rounds a half to even.
    return std::nearbyint(stored);
}

Record_load_rows Record_load_rows_of(const Project_record& record, Load_case load_case, Load_kind kind)
{
    Record_load_rows rows;
    with_table(record, load_case, kind, [&](const auto& table) {
        // A count outside 0..grid rows reaches no row.
        rows.count = table.count;
        rows.rows = std::clamp<int>(table.count, 0, Load_grid_of(load_case, kind).rows);
        for (int j = 1; j <= rows.rows; ++j) {
            rows.span[j] = table.span(j);
            for (size_t column = 0; column < value_columns(load_case, kind); ++column)
                rows.value[j][column] = table.value(j, column);
        }
    });
    return rows;
}

void Put_record_load_rows(Project_record& record, Load_case load_case, Load_kind kind, const Record_load_rows& rows)
{
    with_table(record, load_case, kind, [&](const auto& table) {
        table.count = rows.count;
        for (int j = 1; j <= rows.rows; ++j) {
            // A Q2 span number is an integer: a whole number from 1 to 5 as the grid rows give it.
            table.span(j) = static_cast<std::remove_reference_t<decltype(table.span(j))>>(rows.span[j]);
            for (size_t column = 0; column < value_columns(load_case, kind); ++column)
                table.value(j, column) = rows.value[j][column];
        }
    });
}
