// One load case's load lists seen together (G, Q1 or Q2), so that the force and deflection drivers walk
// the three cases with one code path. The views refer to the lists of the model; rows 1..count.
#pragma once
#include <cstdint>

struct Load_case_loads {
    const int16_t* uniform_span;
    const float* uniform_q;
    int16_t n_uniform;
    const int16_t* trap_span;
    const float* trap_q1;
    const float* trap_q2;
    const float* trap_x1;
    const float* trap_x2;
    int16_t n_trap;
    const int16_t* point_span;
    const float* point_p;
    const float* point_x;
    int16_t n_point;
    const int16_t* moment_span;
    const float* moment_m;
    const float* moment_x;
    int16_t n_moment;
};

Load_case_loads Loads_of_case_g();
Load_case_loads Loads_of_case_q1();
Load_case_loads Loads_of_case_q2();
