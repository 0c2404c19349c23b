// The load lists of the three load cases G, Q1 and Q2 (one group per case, one list per kind), rebuilt from
// the load dialogs before every analysis.
// Rows are indexed from 1 (element 0 unused); span numbers are 16-bit, values single precision,
// positions in m from the left end of the span, loads positive downward, moments positive clockwise.
#pragma once
#include <cstdint>

#include "model/beam.h"

constexpr int max_uniform_loads = 5;
constexpr int max_trap_loads = 10;
constexpr int max_point_loads = 10;
constexpr int max_moment_loads = 6;

enum class Load_case { g, q1, q2 };
// The four kinds of load of a case, one list and one dialog grid each.
enum class Load_kind { uniform, trapezoid, point, moment };

struct Uniform_loads {
    int16_t span[max_uniform_loads + 1] = {};
    float q[max_uniform_loads + 1] = {};  // kN/m
    int16_t count = 0;
};

// From q1 at x1 to q2 at x2, linearly.
struct Trapezoid_loads {
    int16_t span[max_trap_loads + 1] = {};
    float q1[max_trap_loads + 1] = {};  // kN/m
    float q2[max_trap_loads + 1] = {};
    float x1[max_trap_loads + 1] = {};
    float x2[max_trap_loads + 1] = {};
    int16_t count = 0;
};

struct Point_loads {
    int16_t span[max_point_loads + 1] = {};
    float p[max_point_loads + 1] = {};  // kN
    float x[max_point_loads + 1] = {};
    int16_t count = 0;
};

struct Moment_loads {
    int16_t span[max_moment_loads + 1] = {};
    float m[max_moment_loads + 1] = {};  // kNm
    float x[max_moment_loads + 1] = {};
    int16_t count = 0;
};

// The four lists of one load case.
struct Case_load_lists {
    Uniform_loads uniform;
    Trapezoid_loads trapezoid;
    Point_loads point;
    Moment_loads moment;
};

struct Load_state {
    Case_load_lists g;
    Case_load_lists q1;
    Case_load_lists q2;
    bool no_loads = false;
    bool load_input_error = false;
    bool no_load_g = false;
    bool no_load_q1 = false;
    bool span_loaded[max_spans + 1] = {};
    float load_uniform_factored_sum[max_spans + 1] = {}; // kN/m, 6.10a factors
};
extern Load_state load_state;

// The lists of one case, for code that walks the cases.
inline Case_load_lists& Load_lists_of(Load_case load_case)
{
    switch (load_case) {
    case Load_case::g: return load_state.g;
    case Load_case::q1: return load_state.q1;
    case Load_case::q2: return load_state.q2;
    }
    return load_state.g;  // not reached: the switch names every case
}

// The lists under their own names, as the rest of the program and the tests use them.

inline auto& load_g_uniform_span = load_state.g.uniform.span;
inline auto& load_g_uniform_q = load_state.g.uniform.q;
inline auto& n_load_g_uniform = load_state.g.uniform.count;
inline auto& load_g_trap_span = load_state.g.trapezoid.span;
inline auto& load_g_trap_q1 = load_state.g.trapezoid.q1;
inline auto& load_g_trap_q2 = load_state.g.trapezoid.q2;
inline auto& load_g_trap_x1 = load_state.g.trapezoid.x1;
inline auto& load_g_trap_x2 = load_state.g.trapezoid.x2;
inline auto& n_load_g_trap = load_state.g.trapezoid.count;
inline auto& load_g_point_span = load_state.g.point.span;
inline auto& load_g_point_p = load_state.g.point.p;
inline auto& load_g_point_x = load_state.g.point.x;
inline auto& n_load_g_point = load_state.g.point.count;
inline auto& load_g_moment_span = load_state.g.moment.span;
inline auto& load_g_moment_m = load_state.g.moment.m;
inline auto& load_g_moment_x = load_state.g.moment.x;
inline auto& n_load_g_moment = load_state.g.moment.count;
inline auto& load_q1_uniform_span = load_state.q1.uniform.span;
inline auto& load_q1_uniform_q = load_state.q1.uniform.q;
inline auto& n_load_q1_uniform = load_state.q1.uniform.count;
inline auto& load_q1_trap_span = load_state.q1.trapezoid.span;
inline auto& load_q1_trap_q1 = load_state.q1.trapezoid.q1;
inline auto& load_q1_trap_q2 = load_state.q1.trapezoid.q2;
inline auto& load_q1_trap_x1 = load_state.q1.trapezoid.x1;
inline auto& load_q1_trap_x2 = load_state.q1.trapezoid.x2;
inline auto& n_load_q1_trap = load_state.q1.trapezoid.count;
inline auto& load_q1_point_span = load_state.q1.point.span;
inline auto& load_q1_point_p = load_state.q1.point.p;
inline auto& load_q1_point_x = load_state.q1.point.x;
inline auto& n_load_q1_point = load_state.q1.point.count;
inline auto& load_q1_moment_span = load_state.q1.moment.span;
inline auto& load_q1_moment_m = load_state.q1.moment.m;
inline auto& load_q1_moment_x = load_state.q1.moment.x;
inline auto& n_load_q1_moment = load_state.q1.moment.count;
inline auto& load_q2_uniform_span = load_state.q2.uniform.span;
inline auto& load_q2_uniform_q = load_state.q2.uniform.q;
inline auto& n_load_q2_uniform = load_state.q2.uniform.count;
inline auto& load_q2_trap_span = load_state.q2.trapezoid.span;
inline auto& load_q2_trap_q1 = load_state.q2.trapezoid.q1;
inline auto& load_q2_trap_q2 = load_state.q2.trapezoid.q2;
inline auto& load_q2_trap_x1 = load_state.q2.trapezoid.x1;
inline auto& load_q2_trap_x2 = load_state.q2.trapezoid.x2;
inline auto& n_load_q2_trap = load_state.q2.trapezoid.count;
inline auto& load_q2_point_span = load_state.q2.point.span;
inline auto& load_q2_point_p = load_state.q2.point.p;
inline auto& load_q2_point_x = load_state.q2.point.x;
inline auto& n_load_q2_point = load_state.q2.point.count;
inline auto& load_q2_moment_span = load_state.q2.moment.span;
inline auto& load_q2_moment_m = load_state.q2.moment.m;
inline auto& load_q2_moment_x = load_state.q2.moment.x;
inline auto& n_load_q2_moment = load_state.q2.moment.count;
inline auto& no_loads = load_state.no_loads;
inline auto& load_input_error = load_state.load_input_error;
inline auto& no_load_g = load_state.no_load_g;
inline auto& no_load_q1 = load_state.no_load_q1;
inline auto& span_loaded = load_state.span_loaded;
inline auto& load_uniform_factored_sum = load_state.load_uniform_factored_sum;
