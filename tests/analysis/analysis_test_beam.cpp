// Test helpers: beam, loads and a complete analysis run.
#include "analysis/analysis_test_beam.h"

#include "analysis/calc_points.h"
#include "analysis/load_combinations.h"
#include "analysis/stiffness_solver.h"
#include "input/concentrated_loads.h"
#include "model/model.h"

// Fills only the beam globals, all 1-based: lengths {4, 5} give span_count 2, n_nodes 3,
// span_length[1..2] and span_inertia[1..2]. Only the first and last nodes get a support code here;
// interior node codes keep whatever they held.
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
    Uniform_loads& loads = Load_lists_of(load_case).uniform;
    // The count is pre-incremented because the lists are 1-based: the new load goes in at the new
    // count, and entry 0 is never written.
    const int16_t n = ++loads.count;
    loads.span[n] = static_cast<int16_t>(span);
    loads.q[n] = q;
}

void Add_test_trapezoid(Test_case load_case, int span, float q1, float q2, float x1, float x2)
{
    Trapezoid_loads& loads = Load_lists_of(load_case).trapezoid;
    const int16_t n = ++loads.count;
    loads.span[n] = static_cast<int16_t>(span);
    loads.q1[n] = q1;
    loads.q2[n] = q2;
    loads.x1[n] = x1;
    loads.x2[n] = x2;
}

namespace {
// Appends a point load or moment to its case's list with its pair of extra calculation points, as the load
// readers do.
template <typename Loads, int Rows, int Entries>
void add_concentrated(Loads& loads, float (&values)[Rows], int span, float value, float x, Extra_points<Entries> extra)
{
    // The span and position must be stored before Add_load_point_pair, which reads them at index n
    // to place the pair.
    const int16_t n = ++loads.count;
    loads.span[n] = static_cast<int16_t>(span);
    values[n] = value;
    loads.x[n] = x;
    Add_load_point_pair(extra.points, extra.counts, loads.span, loads.x, n);
}
}

void Add_test_point(Test_case load_case, int span, float p, float x)
{
    Point_loads& loads = Load_lists_of(load_case).point;
    // Each load case has its own extra-point lists, picked by the case, so point loads of
    // different cases add to different lists.
    add_concentrated(loads, loads.p, span, p, x, Point_load_extra_points(load_case));
}

void Add_test_moment(Test_case load_case, int span, float m, float x)
{
    Moment_loads& loads = Load_lists_of(load_case).moment;
    add_concentrated(loads, loads.m, span, m, x, Moment_load_extra_points(load_case));
}

void Build_test_points()
{
    // The order matters: the equal divisions replace the set, the extra points of all loads are
    // appended after them, and only then does tidying merge and sort. Tidying first would leave
    // the appended points unsorted at the end of each span.
    Make_calc_points(n_calc_points, 50, calc_point_x);
    Append_load_points(n_calc_points, calc_point_x);
    Tidy_calc_points(n_calc_points, 50, calc_point_x);
}

bool Run_test_analysis(int combination_type)
{
    // When the stiffness cannot be prepared, the result tables are left as they were and nothing
    // is run.
    if (!Prepare_stiffness())
        return false;
    Clear_case_results();
    Clear_combination();
    Clear_envelopes();
    // Any type other than 1 runs the pattern combinations.
    return combination_type == 1 ? Run_single_combination() : Run_pattern_combinations();
}
