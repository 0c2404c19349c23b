// Trapezoidal-load reading. G and Q1/Q2 check the same things with the same messages in different orders
// and mark different fields; a position x1 below 0 lies outside the span and is refused like one beyond it.
#include "input/trapezoid_loads.h"

#include <cmath>
#include <functional>
#include <vector>

#include "input/load_grids.h"
#include "input/load_row_reading.h"
#include "model/beam.h"
#include "model/load_input.h"
#include "model/loads.h"

namespace {
constexpr int16_t message_span_count = 137;
constexpr int16_t message_x1_outside = 138;
constexpr int16_t message_x1_after_x2 = 140;
constexpr int16_t message_zero_length = 142;
constexpr int16_t message_x2_zero = 144;
constexpr int16_t message_x2_beyond = 146;
constexpr int16_t message_overlap = 148;
constexpr int16_t message_no_load = 150;
constexpr int16_t message_signs = 152;

constexpr int column_q1 = 0;
constexpr int column_q2 = 1;
constexpr int column_x1 = 2;
constexpr int column_x2 = 3;
}

void Read_trapezoid_loads(Load_case load_case)
{
    const Load_grid& grid = Load_grid_of(load_case, Load_kind::trapezoid);
    Form& form = Load_form(load_case);
    // G and Q1/Q2 differ only in the order of the checks, the fields they mark and how some passes
    // act, and g chooses between them.
    const bool g = load_case == Load_case::g;
    int16_t& n = *grid.count;
    // The grid's value lists, indexed by load number from 1, the same numbering as n.
    const float* q1 = grid.value_lists[column_q1];
    const float* q2 = grid.value_lists[column_q2];
    const float* x1 = grid.value_lists[column_x1];
    const float* x2 = grid.value_lists[column_x2];

    // The count restarts on each read, and each filled row raises it before its values are stored.
    n = 0;
    for (int row = 0; row < grid.rows; ++row) {
        if (!Load_row_filled(form, grid, row)) {
            Empty_load_row_values(form, grid, row, !g);
            continue;
        }
        ++n;
        // A row that cannot be stored ends the whole read, with n still counting that row.
        if (!Store_load_row(load_case, grid, row, n))
            return;
        const std::string span_field = grid.span_field(row);
        const std::string q1_field = grid.value_field(column_q1, row);
        const std::string x1_field = grid.value_field(column_x1, row);
        const std::string x2_field = grid.value_field(column_x2, row);
        const int16_t span = grid.span_list[n];

        // A check: the condition that refuses the row, the field it marks and its message, and what a
        // pass does: whiten a field and clear load_input_error, only clear the flag, or nothing.
        enum class On_pass { whiten, clear_flag, nothing };
        struct Check {
            std::function<bool()> fails;
            std::string marked;
            int16_t message;
            On_pass on_pass;
            std::string whitened;
        };
        auto span_count_check = [&](On_pass on_pass) {
            // The span check takes its pass action as an argument: G leaves the span field's
            // colour alone, while Q1 and Q2 whiten it.
            return Check{[&] { return span > span_count; }, span_field, message_span_count, on_pass, span_field};
        };
        // The lambdas capture span and n by reference. They run only inside this row's loop
        // iteration, where both still hold this row's values.
        auto length = [&] { return span_length[span]; };
        // Tests x2 against load_zero_tolerance, so an end at or near 0 is caught by its own
        // message rather than by a range test.
        const Check x2_zero{[&] { return x2[n] < load_zero_tolerance; }, x2_field, message_x2_zero, On_pass::whiten, x2_field};
        const Check x2_beyond{[&] { return x2[n] > length(); }, x2_field, message_x2_beyond, On_pass::whiten, x2_field};
        const Check x1_beyond{[&] { return x1[n] > length(); }, x1_field, message_x1_outside, On_pass::whiten, x1_field};
        const Check x1_negative{[&] { return x1[n] < 0; }, x1_field, message_x1_outside, On_pass::whiten, x1_field};
        // The search runs only from the second load on, over loads 1..n. `later` starts at 0 and
        // is written only on a find, so it alone decides the check, whatever trapezoid_overlap
        // held before. A pass clears load_input_error but whitens no field.
        auto overlap = [&] {
            return Check{[&] {
                             if (n < 2)
                                 return false;
                             int16_t later = 0;
                             Find_trapezoid_overlap(n, grid.span_list, x1, x2, later);
                             return later != 0;
                         },
                         span_field, message_overlap, On_pass::clear_flag, ""};
        };
        auto no_load = [&](const std::string& field) {
            // Both ordinates must be near zero for the row to be refused, so q1 = 0, q2 = 5 counts
            // as a load.
            return Check{[&] { return std::fabs(q1[n]) < load_zero_tolerance && std::fabs(q2[n]) < load_zero_tolerance; },
                         field, message_no_load, On_pass::whiten, field};
        };
        auto signs = [&](const std::string& field) {
            // Opposite signs are refused, but a zero beside either sign passes, as in q1 = 0, q2 =
            // -3.
            return Check{[&] { return (q1[n] > 0 && q2[n] < 0) || (q1[n] < 0 && q2[n] > 0); }, field,
                         message_signs, On_pass::whiten, field};
        };
        std::vector<Check> checks;
        // G order: span, x2 zero, x2 beyond, x1 beyond, x1 negative, x1 after x2, zero length,
        // overlap, no load, signs. Its zero-length test is exact equality, and it marks x1.
        if (g) {
            checks = {span_count_check(On_pass::nothing),
                      x2_zero,
                      x2_beyond,
                      x1_beyond,
                      x1_negative,
                      {[&] { return x2[n] < x1[n]; }, x1_field, message_x1_after_x2, On_pass::whiten, x1_field},
                      {[&] { return x2[n] == x1[n]; }, x1_field, message_zero_length, On_pass::whiten, x1_field},
                      overlap(),
                      no_load(q1_field),
                      signs(q1_field)};
        } else {
            // Q1 and Q2 test the load itself right after the span and mark the span field for no
            // load and for signs. They mark x2 for x1 after x2. Their zero length is x2 - x1 below
            // load_zero_tolerance, and its pass only clears load_input_error.
            checks = {span_count_check(On_pass::whiten),
                      no_load(span_field),
                      signs(span_field),
                      x2_zero,
                      x1_beyond,
                      x1_negative,
                      {[&] { return x2[n] < x1[n]; }, x2_field, message_x1_after_x2, On_pass::whiten, x2_field},
                      x2_beyond,
                      {[&] { return x2[n] - x1[n] < load_zero_tolerance; }, x2_field, message_zero_length, On_pass::clear_flag, ""},
                      overlap()};
        }
        // The first failing check refuses its field and ends the whole read, so the rows after it
        // stay unread until the next read.
        for (size_t k = 0; k < checks.size(); ++k) {
            if (checks[k].fails()) {
                Refuse_load_field(load_case, checks[k].marked, checks[k].message);
                return;
            }
            switch (checks[k].on_pass) {
            case On_pass::whiten: Pass_load_field(form, checks[k].whitened); break;
            case On_pass::clear_flag: load_input_error = false; break;
            case On_pass::nothing: break;
            }
            // A load on the span counts as soon as its span number is known to exist.
            if (k == 0)
                span_loaded[span] = true;
        }
    }
}

void Read_trapezoid_loads_g()
{
    Read_trapezoid_loads(Load_case::g);
}

void Read_trapezoid_loads_q1()
{
    Read_trapezoid_loads(Load_case::q1);
}

void Read_trapezoid_loads_q2()
{
    Read_trapezoid_loads(Load_case::q2);
}

void Find_trapezoid_overlap(int16_t count, const int16_t* span_list, const float* x1_list, const float* x2_list,
                            int16_t& load_number)
{
    if (count <= 1)
        return;
    // Each load is paired with every later one, and the first overlapping pair found wins.
    for (int i = 1; i <= count; ++i)
        for (int j = i + 1; j <= count; ++j) {
            // A span number of 0 stops the search at once, even for pairs not yet tried.
            if (span_list[j] == 0)
                return;
            if (span_list[i] != span_list[j])
                continue;
            // Four ways to overlap: equal starts, j starting inside i, j ending inside i, or j
            // starting before i and reaching past its start. For i = [1, 3], j = [2, 4] overlaps
            // by the second test, while j = [3, 5] matches none of them.
            const bool overlaps = x1_list[j] == x1_list[i] ||
                                  (x1_list[i] < x1_list[j] && x1_list[j] < x2_list[i]) ||
                                  (x1_list[i] < x2_list[j] && x2_list[j] < x2_list[i]) ||
                                  (x1_list[j] < x1_list[i] && x2_list[j] > x1_list[i]);
            if (overlaps) {
                load_number = static_cast<int16_t>(j);
                trapezoid_overlap = true;
                return;
            }
        }
}

