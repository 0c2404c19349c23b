// Moment-load reading.
#include "input/moment_loads.h"

#include <cmath>

#include "input/concentrated_loads.h"
#include "input/load_row_reading.h"
#include "model/beam.h"
#include "model/load_input.h"

namespace {
constexpr int16_t message_span_count = 184;
constexpr int16_t message_no_load = 190;
constexpr int16_t message_outside_span = 188;
constexpr int16_t message_fixed_support = 196;
constexpr int16_t message_same_position = 192;
constexpr int16_t message_across_support = 194;

constexpr int column_x = 1;

// The span end less 1 mm, formed in double and rounded once to single.
float end_less_support_distance(int span)
{
    // For a 5.0 m span this gives 4.999 as a single, the threshold that both the fixed-end test
    // and the across-support search compare positions with.
    return static_cast<float>(static_cast<double>(span_length[span]) - 0.001);
}

// A concentrated moment at a fixed end goes straight into the support and never reaches the beam.
bool on_fixed_end(int span, float x)
{
    // Node 1 bounds span 1 and node n_nodes bounds span span_count. A moment at the start needs x
    // <= support_distance, and one at the end needs x at or above the span's end less 1 mm.
    return (node_support_code[1] == "I" && span == 1 && x <= support_distance) ||
           (node_support_code[n_nodes] == "I" && span == span_count && x >= end_less_support_distance(span));
}
}

// Picks the case's own extra-point array and its count, handed to Read_concentrated_loads together
// with the case's lists.
Extra_points<max_moment_load_points + 1> Moment_load_extra_points(Load_case load_case)
{
    switch (load_case) {
    case Load_case::g: return {load_points_g_moment, load_points_g_moment_n};
    case Load_case::q1: return {load_points_q1_moment, load_points_q1_moment_n};
    case Load_case::q2: return {load_points_q2_moment, load_points_q2_moment_n};
    }
    return {load_points_g_moment, load_points_g_moment_n};  // not reached: the switch names every case
}

void Read_moment_loads(Load_case load_case)
{
    Moment_loads& loads = Load_lists_of(load_case).moment;
    auto& spans = loads.span;
    auto& m = loads.m;
    auto& x = loads.x;
    const Load_grid& grid = Load_grid_of(load_case, Load_kind::moment);
    Form& form = Load_form(load_case);
    // A reference to the grid's count, so inside the callback it is the number of the load read
    // from `row`, and spans[n], m[n] and x[n] are that row's values.
    const int16_t& n = *grid.count;
    const auto extra = Moment_load_extra_points(load_case);
    // Each check below refuses the row with its message and returns false, and a pass whitens the
    // field it tested before the next check runs.
    Read_concentrated_loads(load_case, grid, form, spans, m, x, extra, [&](int row, const Load_rows& rows_of_load) {
        const std::string span_field = grid.span_field(row);
        const std::string x_field = grid.value_field(column_x, row);
        const int span = spans[n];

        if (!Load_span_accepted(load_case, form, span_field, span, message_span_count))
            return false;

        // M is judged by its value, so a typed 0, or any value below load_zero_tolerance, is
        // refused as no load.
        if (std::fabs(m[n]) < load_zero_tolerance) {
            Refuse_load_field(load_case, span_field, message_no_load);
            return false;
        }
        Pass_load_field(form, span_field);

        if (!Load_position_accepted(load_case, form, x_field, span, x[n], message_outside_span))
            return false;

        // Reached only once x lies within the span, so the fixed-end test always sees a position
        // between 0 and the span length.
        if (on_fixed_end(span, x[n])) {
            Refuse_load_field(load_case, span_field, message_fixed_support);
            return false;
        }
        Pass_load_field(form, span_field);

        if (!Load_positions_distinct(load_case, grid, form, span_field, rows_of_load, n, spans, x,
                                     message_same_position))
            return false;

        // Find_moments_across_support writes first and second only when it finds a pair, hence the
        // zeros.
        int16_t first = 0, second = 0;
        Find_moments_across_support(n, spans, x, first, second);
        if (support_moment_twice) {
            Refuse_load_rows_pair(load_case, grid, rows_of_load, first, second, message_across_support);
            return false;
        }
        support_moment_twice = false;
        Pass_load_field(form, span_field);
        return true;
    });
}

void Read_moment_loads_g()
{
    Read_moment_loads(Load_case::g);
}

void Read_moment_loads_q1()
{
    Read_moment_loads(Load_case::q1);
}

void Read_moment_loads_q2()
{
    Read_moment_loads(Load_case::q2);
}

void Find_moments_across_support(int16_t count, const int16_t* span_list, const float* position_list,
                                 int16_t& i, int16_t& j)
{
    if (count < 2) {
        support_moment_twice = false;
        return;
    }
    // Pairs are tried in list order, and the earlier entry must lie on the lower span. Take span 1
    // of length 5.0, load 1 on span 1 at x = 5.0 (above 4.999) and load 2 on span 2 at x = 0: this
    // gives i = 1, j = 2. Listed the other way round, the two loads are not matched.
    for (int a = 1; a <= count - 1; ++a)
        for (int b = a + 1; b <= count; ++b)
            if (span_list[b] == span_list[a] + 1 &&
                position_list[a] > end_less_support_distance(span_list[a]) &&
                position_list[b] < support_distance) {
                i = static_cast<int16_t>(a);
                j = static_cast<int16_t>(b);
                support_moment_twice = true;
                return;
            }
}
