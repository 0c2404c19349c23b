// Uniform-load reading. The G reader checks A (span count, 116), B (one per span, 114), C (no gap, 112),
// D (load given, 120) and leaves colours alone; Q1 and Q2 check A, D, B, C and whiten each field a
// passed check tested.
#include "input/uniform_loads.h"

#include <cmath>

#include "input/load_grids.h"
#include "input/load_row_reading.h"
#include "model/annex_settings.h"
#include "model/beam.h"
#include "model/load_input.h"
#include "model/loads.h"

namespace {
constexpr int16_t message_span_count = 116;
constexpr int16_t message_same_span = 114;
constexpr int16_t message_gap = 112;
constexpr int16_t message_no_load = 120;

// The case's 6.10a factor in effect for the pass, for the factored line load of each span: the user's under
// "Use", whose pass leaves the national factors as an earlier annex left them (0 in a run without one).
float factor_610a(Load_case load_case)
{
    const bool user = annex_code == "Use";
    switch (load_case) {
    case Load_case::g: return user ? user_factor_g_uls_a : load_factor_g_610a;
    case Load_case::q1: return user ? user_factor_q1_uls_a : load_factor_q1_610a;
    case Load_case::q2: return user ? user_factor_q2_uls_a : load_factor_q2_610a;
    }
    return load_factor_g_610a;  // not reached: the switch names every case
}
}

void Read_uniform_loads(Load_case load_case)
{
    const float factor = factor_610a(load_case);
    const Load_grid& grid = Load_grid_of(load_case, Load_kind::uniform);
    Form& form = Load_form(load_case);
    const bool whiten_passed = load_case != Load_case::g;
    int16_t& n = *grid.count;
    float* q = grid.value_lists[0];

    n = 0;
    for (int s = 1; s <= span_count; ++s) {
        grid.span_list[s] = 0;
        q[s] = 0;
    }
    for (int row = 0; row < grid.rows; ++row) {
        if (!Load_row_filled(form, grid, row)) {
            Empty_load_row_values(form, grid, row, false);
            continue;
        }
        ++n;
        if (!Store_load_row(load_case, grid, row, n))
            return;
        const std::string span_field = grid.span_field(row);
        const std::string q_field = grid.value_field(0, row);
        const int16_t span = grid.span_list[n];

        auto check_a = [&] {
            if (span > span_count) {
                Refuse_load_field(load_case, span_field, message_span_count);
                return false;
            }
            if (whiten_passed)
                form.set_back_color(span_field, color_white);
            // A product kept in single precision is formed in double and rounded once.
            load_uniform_factored_sum[span] = static_cast<float>(
                static_cast<double>(load_uniform_factored_sum[span]) +
                static_cast<double>(factor) * static_cast<double>(q[n]));
            span_loaded[span] = true;
            return true;
        };
        auto check_b = [&] {
            Find_uniform_same_span(n, grid.span_list);
            if (uniform_duplicate) {
                Refuse_load_field(load_case, span_field, message_same_span);
                return false;
            }
            if (whiten_passed)
                form.set_back_color(span_field, color_white);
            return true;
        };
        // A filled row below an empty one marks the empty row's span field. The filled row keeps its
        // texts: emptying it would throw away what the user typed.
        auto check_c = [&] {
            if (row >= 1 && !Load_row_filled(form, grid, row - 1)) {
                Refuse_load_field(load_case, grid.span_field(row - 1), message_gap);
                return false;
            }
            return true;
        };
        auto check_d = [&] {
            if (std::fabs(q[n]) < load_zero_tolerance && span > 0) {
                Refuse_load_field(load_case, q_field, message_no_load);
                return false;
            }
            if (whiten_passed)
                form.set_back_color(q_field, color_white);
            return true;
        };
        const bool passed = load_case == Load_case::g ? check_a() && check_b() && check_c() && check_d()
                                                      : check_a() && check_d() && check_b() && check_c();
        if (!passed)
            return;
    }
}

void Read_uniform_loads_g()
{
    Read_uniform_loads(Load_case::g);
}

void Read_uniform_loads_q1()
{
    Read_uniform_loads(Load_case::q1);
}

void Read_uniform_loads_q2()
{
    Read_uniform_loads(Load_case::q2);
}

void Find_uniform_same_span(int16_t count, const int16_t* span_list)
{
    if (count < 2) {
        uniform_duplicate = false;
        return;
    }
    for (int a = 1; a <= count - 1; ++a)
        for (int b = a + 1; b <= count; ++b)
            if (span_list[a] == span_list[b]) {
                uniform_duplicate = true;
                return;
            }
}
