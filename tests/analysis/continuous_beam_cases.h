// The beams of the continuous-beam tests as labelled rows (spans, end supports, loads of each case, the
// textbook figures), and the set-up that gives one of them to the program as the load readers would.
#pragma once
#include <cstdint>
#include <functional>
#include <ostream>
#include <set>
#include <vector>

#include "analysis/continuous_beam_reference.h"

// E I of the test beam (Make_test_beam: E 2.1e8 kN/m2, I 3.692e-5 m4).
constexpr double test_ei = 2.1e8 * 3.692e-5;

using Case_loads = std::vector<Reference_span_loads>;

struct Node_value {
    int node;
    double value;
};

struct Deflection_value {
    int span;
    double x, mm;
};

struct Beam_case {
    const char* name;
    std::vector<float> lengths;
    const char* start;
    const char* end;
    Case_loads loads;
    // Textbook figures: bending moment over nodes (sagging positive), support forces, deflections.
    std::vector<Node_value> node_moments;
    std::vector<Node_value> reactions;
    std::vector<Deflection_value> deflections;
};

struct Combination_factors {
    double g_uls, q1_uls, q2_uls, g_sls, q1_sls, q2_sls;
};

struct Pattern_run_case {
    const char* name;
    std::vector<float> lengths;
    const char* start;
    const char* end;
    Case_loads g, q1, q2;
    const char* annex;
    const char* situation;
    int16_t psi0_q1_index, psi0_q2_index;
    Combination_factors factors;  // worked out by hand from EN 1990 and the annex
    std::vector<std::set<int>> patterns;  // Q1 spans of each pattern combination
};

// A load at a span end: closed forms written out per case. moment and shear per span, E I times the
// deflection per span; support forces and moments (counterclockwise on the beam) per node.
struct End_load_case {
    const char* name;
    std::vector<float> lengths;
    const char* start;
    const char* end;
    std::function<void()> add_load;
    std::function<double(int, double)> moment, shear, deflection_ei;
    std::vector<Node_value> reactions;
    std::vector<Node_value> support_moments;
};

void PrintTo(const Beam_case& c, std::ostream* os);
void PrintTo(const Pattern_run_case& c, std::ostream* os);
void PrintTo(const End_load_case& c, std::ostream* os);

// Beams under G alone with unit factors, one combination.
extern const std::vector<Beam_case> beam_cases;
// Beams under G, Q1 and Q2 with an annex's factors, pattern combinations.
extern const std::vector<Pattern_run_case> pattern_run_cases;
// A moment at a span end, G alone with unit factors, one combination.
extern const std::vector<End_load_case> end_load_cases;

// Euc, 6.10a, G factor 1.0 at both limit states.
void Set_unit_factors();
// Gives the three load cases to the program and sets the annex, its class, the situation and the psi0
// indexes; the factors come from the annex tables.
void Load_test_cases(const Case_loads& g, const Case_loads& q1, const Case_loads& q2, const char* annex,
                     const char* situation, int16_t psi0_q1_index, int16_t psi0_q2_index);

// Each gives its row to the program (beam, loads, calculation points, factors), ready for Run_test_analysis:
// combination type 1 for the beam and end-load rows, 2 for the pattern runs.
void Load_beam_case(const Beam_case& c);
void Load_pattern_run_case(const Pattern_run_case& c);
void Load_end_load_case(const End_load_case& c);
