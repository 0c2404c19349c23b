// Point-load reading and the same-position search that the moment readers share.
#include "input/point_loads.h"

#include "analysis/calc_points.h"
#include "input/concentrated_loads.h"
#include "input/load_row_reading.h"
#include "model/beam.h"
#include "model/load_input.h"

namespace {
constexpr int16_t message_span_count = 163;
constexpr int16_t message_no_load = 172;
constexpr int16_t message_outside_span = 168;
constexpr int16_t message_on_support = 170;
constexpr int16_t message_same_position = 174;

constexpr int column_p = 0;
constexpr int column_x = 1;

// Next to a free end the beam has no support, so a load may stand right at the end.
bool support_test_skipped(int span)
{
    // Node n_nodes closes the last span and node 1 opens the first. When the test is skipped, it
    // is skipped for the whole span, at both of its ends.
    return (span == span_count && node_support_code[n_nodes] == "F") || (span == 1 && node_support_code[1] == "F");
}
}

// The case's own extra-point array and count, handed to Read_concentrated_loads.
Extra_points<max_point_load_points + 1> Point_load_extra_points(Load_case load_case)
{
    switch (load_case) {
    case Load_case::g: return {load_points_g_point, load_points_g_point_n};
    case Load_case::q1: return {load_points_q1_point, load_points_q1_point_n};
    case Load_case::q2: return {load_points_q2_point, load_points_q2_point_n};
    }
    return {load_points_g_point, load_points_g_point_n};  // not reached: the switch names every case
}

void Read_point_loads(Load_case load_case)
{
    Point_loads& loads = Load_lists_of(load_case).point;
    auto& spans = loads.span;
    auto& p = loads.p;
    auto& x = loads.x;
    const Load_grid& grid = Load_grid_of(load_case, Load_kind::point);
    Form& form = Load_form(load_case);
    // Follows the grid's count, so index n names the load of the row the callback is checking.
    const int16_t& n = *grid.count;
    const auto extra = Point_load_extra_points(load_case);
    Read_concentrated_loads(load_case, grid, form, spans, p, x, extra, [&](int row, const Load_rows& rows_of_load) {
        const std::string span_field = grid.span_field(row);
        const std::string x_field = grid.value_field(column_x, row);
        const int span = spans[n];

        if (!Load_span_accepted(load_case, form, span_field, span, message_span_count))
            return false;

        // P is judged by its text: an empty field is refused, while a typed 0 passes here.
        if (form.text(grid.value_field(column_p, row)).empty()) {
            Refuse_load_field(load_case, span_field, message_no_load);
            return false;
        }
        Pass_load_field(form, span_field);

        if (!Load_position_accepted(load_case, form, x_field, span, x[n], message_outside_span))
            return false;

        // For a 6.0 m span, clear_of_end is 5.999 (formed in double, rounded once). x = 3.0
        // passes. x = 6.0, which the span test above still accepts, is refused here, as is any x
        // at or below support_distance.
        const float length = span_length[span];
        const float clear_of_end = static_cast<float>(static_cast<double>(length) - 0.001);
        if (!support_test_skipped(span) && !(x[n] > support_distance && x[n] < clear_of_end)) {
            Refuse_load_field(load_case, x_field, message_on_support);
            return false;
        }
        Pass_load_field(form, x_field);

        // The last check, whose result is the row's result: false when an earlier load shares both
        // span and x.
        return Load_positions_distinct(load_case, grid, form, span_field, rows_of_load, n, spans, x,
                                       message_same_position);
    });
}

void Read_point_loads_g()
{
    Read_point_loads(Load_case::g);
}

void Read_point_loads_q1()
{
    Read_point_loads(Load_case::q1);
}

void Read_point_loads_q2()
{
    Read_point_loads(Load_case::q2);
}

void Find_same_position(int16_t count, const int16_t* span_list, const float* position_list, int16_t& i,
                        int16_t& j)
{
    // Below two loads no pair can exist, so the flag is cleared here. A search that finds nothing
    // leaves the flag as it was.
    if (count < 2) {
        same_position_error = false;
        return;
    }
    for (int a = 1; a <= count - 1; ++a)
        for (int b = a + 1; b <= count; ++b)
            if (span_list[a] == span_list[b] && position_list[a] == position_list[b]) {
                i = static_cast<int16_t>(a);
                j = static_cast<int16_t>(b);
                same_position_error = true;
                return;
            }
}

void Refuse_load_rows_pair(Load_case load_case, const Load_grid& grid, const Load_rows& rows_of_load, int16_t first,
                           int16_t second, int16_t message)
{
    // rows_of_load maps a load number to its grid row, so the span fields of both rows of the pair
    // are marked.
    Refuse_load_pair(load_case, grid.span_field(rows_of_load[static_cast<size_t>(first)]),
                     grid.span_field(rows_of_load[static_cast<size_t>(second)]), message);
}

bool Load_span_accepted(Load_case load_case, Form& form, const std::string& span_field, int span, int16_t message)
{
    // Only the upper bound is tested here. A passing span number then indexes span_loaded, marking
    // that span as carrying a load.
    if (span > span_count) {
        Refuse_load_field(load_case, span_field, message);
        return false;
    }
    Pass_load_field(form, span_field);
    span_loaded[span] = true;
    return true;
}

// The comparisons are strict, so x = 0 and x equal to the span length both pass this test.
bool Load_position_accepted(Load_case load_case, Form& form, const std::string& x_field, int span, float x,
                            int16_t message)
{
    // A negative position lies outside the span as much as one beyond its length.
    if (x > span_length[span] || x < 0) {
        Refuse_load_field(load_case, x_field, message);
        return false;
    }
    Pass_load_field(form, x_field);
    return true;
}

// Shared with the moment reader. It runs the same-position search over loads 1..n and refuses the
// pair it finds by marking both rows.
bool Load_positions_distinct(Load_case load_case, const Load_grid& grid, Form& form, const std::string& span_field,
                             const Load_rows& rows_of_load, int16_t n, const int16_t* spans, const float* x,
                             int16_t message)
{
    // first and second stay 0 unless a pair is found.
    int16_t first = 0, second = 0;
    Find_same_position(n, spans, x, first, second);
    if (same_position_error) {
        Refuse_load_rows_pair(load_case, grid, rows_of_load, first, second, message);
        return false;
    }
    same_position_error = false;
    Pass_load_field(form, span_field);
    return true;
}
