// Test helpers: beam, loads and a complete analysis run.
#include "analysis/analysis_test_beam.h"

#include "analysis/calc_points.h"
#include "analysis/load_combinations.h"
#include "analysis/stiffness_solver.h"
#include "model/model.h"

void Set_test_beam(const std::vector<float>& lengths, const std::string& start, const std::string& end,
                   double e_modulus, double inertia)
{
    span_count = static_cast<int16_t>(lengths.size());
    n_nodes = static_cast<int16_t>(span_count + 1);
    for (int s = 1; s <= span_count; ++s) {
        span_length[s] = lengths[s - 1];
        span_inertia[s] = inertia;
    }
    beam_e_modulus = e_modulus;
    start_support_code = start;
    end_support_code = end;
    node_support_code[1] = start;
    node_support_code[n_nodes] = end;
}

void Make_test_beam(const std::vector<float>& lengths, const std::string& start, const std::string& end)
{
    Set_test_beam(lengths, start, end, 2.1e8, 3.692e-5);  // HEA 200
    Make_calc_points(n_calc_points, 50, calc_point_x);
}

void Add_test_uniform(Test_case load_case, int span, float q)
{
    auto add = [&](auto& spans, auto& values, int16_t& n) {
        ++n;
        spans[n] = static_cast<int16_t>(span);
        values[n] = q;
    };
    switch (load_case) {
    case Test_case::g: add(load_g_uniform_span, load_g_uniform_q, n_load_g_uniform); break;
    case Test_case::q1: add(load_q1_uniform_span, load_q1_uniform_q, n_load_q1_uniform); break;
    case Test_case::q2: add(load_q2_uniform_span, load_q2_uniform_q, n_load_q2_uniform); break;
    }
}

void Add_test_trapezoid(Test_case load_case, int span, float q1, float q2, float x1, float x2)
{
    auto add = [&](auto& spans, auto& v1, auto& v2, auto& p1, auto& p2, int16_t& n) {
        ++n;
        spans[n] = static_cast<int16_t>(span);
        v1[n] = q1;
        v2[n] = q2;
        p1[n] = x1;
        p2[n] = x2;
    };
    switch (load_case) {
    case Test_case::g:
        add(load_g_trap_span, load_g_trap_q1, load_g_trap_q2, load_g_trap_x1, load_g_trap_x2, n_load_g_trap);
        break;
    case Test_case::q1:
        add(load_q1_trap_span, load_q1_trap_q1, load_q1_trap_q2, load_q1_trap_x1, load_q1_trap_x2, n_load_q1_trap);
        break;
    case Test_case::q2:
        add(load_q2_trap_span, load_q2_trap_q1, load_q2_trap_q2, load_q2_trap_x1, load_q2_trap_x2, n_load_q2_trap);
        break;
    }
}

namespace {
// Appends a point load or moment to its case's lists with its pair of extra calculation points, as the load
// readers do.
template <typename Spans, typename Values, typename Positions, typename Points, typename Counts>
void add_concentrated(int span, float value, float x, Spans& spans, Values& values, Positions& positions, int16_t& n,
                      Points& points, Counts& counts)
{
    ++n;
    spans[n] = static_cast<int16_t>(span);
    values[n] = value;
    positions[n] = x;
    Add_load_point_pair(points, counts, spans, positions, n);
}
}

void Add_test_point(Test_case load_case, int span, float p, float x)
{
    switch (load_case) {
    case Test_case::g:
        add_concentrated(span, p, x, load_g_point_span, load_g_point_p, load_g_point_x,
                         n_load_g_point, load_points_g_point, load_points_g_point_n);
        break;
    case Test_case::q1:
        add_concentrated(span, p, x, load_q1_point_span, load_q1_point_p, load_q1_point_x,
                         n_load_q1_point, load_points_q1_point, load_points_q1_point_n);
        break;
    case Test_case::q2:
        add_concentrated(span, p, x, load_q2_point_span, load_q2_point_p, load_q2_point_x,
                         n_load_q2_point, load_points_q2_point, load_points_q2_point_n);
        break;
    }
}

void Add_test_moment(Test_case load_case, int span, float m, float x)
{
    switch (load_case) {
    case Test_case::g:
        add_concentrated(span, m, x, load_g_moment_span, load_g_moment_m, load_g_moment_x,
                         n_load_g_moment, load_points_g_moment, load_points_g_moment_n);
        break;
    case Test_case::q1:
        add_concentrated(span, m, x, load_q1_moment_span, load_q1_moment_m, load_q1_moment_x,
                         n_load_q1_moment, load_points_q1_moment, load_points_q1_moment_n);
        break;
    case Test_case::q2:
        add_concentrated(span, m, x, load_q2_moment_span, load_q2_moment_m, load_q2_moment_x,
                         n_load_q2_moment, load_points_q2_moment, load_points_q2_moment_n);
        break;
    }
}

void Build_test_points()
{
    Make_calc_points(n_calc_points, 50, calc_point_x);
    Append_load_points(n_calc_points, calc_point_x);
    Tidy_calc_points(n_calc_points, 50, calc_point_x);
}

bool Run_test_analysis(int combination_type)
{
    if (!Prepare_stiffness())
        return false;
    Clear_case_results();
    Clear_combination();
    Clear_envelopes();
    return combination_type == 1 ? Run_single_combination() : Run_pattern_combinations();
}
