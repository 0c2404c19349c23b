// Views of the load lists of each load case.
#include "analysis/load_case_loads.h"

#include "model/model.h"

// Builds the view of the permanent load case G; the view holds only pointers and counts, so
// nothing of the lists is copied here.
Load_case_loads Loads_of_case_g()
{
    // Aggregate initialisation follows the field order of Load_case_loads. Trapezoid pointers go
    // q1, q2, x1, x2, and a swap of two of them would still compile.
    return {load_g_uniform_span, load_g_uniform_q, n_load_g_uniform,
            load_g_trap_span, load_g_trap_q1, load_g_trap_q2, load_g_trap_x1, load_g_trap_x2, n_load_g_trap,
            load_g_point_span, load_g_point_p, load_g_point_x, n_load_g_point,
            load_g_moment_span, load_g_moment_m, load_g_moment_x, n_load_g_moment};
}

// The same layout for the variable case Q1.
Load_case_loads Loads_of_case_q1()
{
    return {load_q1_uniform_span, load_q1_uniform_q, n_load_q1_uniform,
            load_q1_trap_span, load_q1_trap_q1, load_q1_trap_q2, load_q1_trap_x1, load_q1_trap_x2, n_load_q1_trap,
            load_q1_point_span, load_q1_point_p, load_q1_point_x, n_load_q1_point,
            load_q1_moment_span, load_q1_moment_m, load_q1_moment_x, n_load_q1_moment};
}

// The same layout for the variable case Q2.
Load_case_loads Loads_of_case_q2()
{
    return {load_q2_uniform_span, load_q2_uniform_q, n_load_q2_uniform,
            load_q2_trap_span, load_q2_trap_q1, load_q2_trap_q2, load_q2_trap_x1, load_q2_trap_x2, n_load_q2_trap,
            load_q2_point_span, load_q2_point_p, load_q2_point_x, n_load_q2_point,
            load_q2_moment_span, load_q2_moment_m, load_q2_moment_x, n_load_q2_moment};
}
