// The beam: spans, supports, analysis settings and the per-span values the analysis takes from the section.
// Per-span arrays are indexed by span 1..5 and per-node arrays by node 1..6; element 0 is not used.
#pragma once
#include <cstdint>
#include <string>

constexpr int max_spans = 5;
constexpr int max_nodes = max_spans + 1;

// The span lengths the program takes, m, both included. Below 1 mm a length shows as "0.000" in its box;
// beyond 1000 m no steel beam spans, and the single-precision sums of the drawings and the analysis run
// towards their limits (a span of 3e37 m overflowed the sketches' widths to infinity).
constexpr float min_span_length = 0.001f;
constexpr float max_span_length = 1000.0f;
inline bool Span_length_within_bounds(float length)
{
    return length >= min_span_length && length <= max_span_length;
}

struct Beam_state {
    int16_t span_count = 0;
    float span_length[max_spans + 1] = {};  // m
    int16_t n_nodes = 0;                    // always span_count + 1
    std::string start_support_code = "R";   // "F" free, "R" simple, "I" fixed
    std::string end_support_code = "R";
    std::string node_support_code[max_nodes + 1] = {"", "R", "R", "R", "R", "R", "R"};
    bool support_error = false;
    bool span_input_error = false;
    bool self_weight_on = false;
    int16_t load_combination_type = 1;      // 1 all spans loaded, 2 pattern combinations of Q1
    std::string design_situation = "610a";  // "610a" or "610b"
    double beam_e_modulus = 0;              // kN/m2 for the analysis
    double span_inertia[max_spans + 1] = {}; // m4 per span
    float self_weight_span[max_spans + 1] = {}; // kN/m per span
    float sketch_span_width[max_spans + 1] = {};
};
extern Beam_state beam_state;

inline auto& span_count = beam_state.span_count;
inline auto& span_length = beam_state.span_length;
inline auto& n_nodes = beam_state.n_nodes;
inline auto& start_support_code = beam_state.start_support_code;
inline auto& end_support_code = beam_state.end_support_code;
inline auto& node_support_code = beam_state.node_support_code;
inline auto& support_error = beam_state.support_error;
inline auto& span_input_error = beam_state.span_input_error;
inline auto& self_weight_on = beam_state.self_weight_on;
inline auto& load_combination_type = beam_state.load_combination_type;
inline auto& design_situation = beam_state.design_situation;
inline auto& beam_e_modulus = beam_state.beam_e_modulus;
inline auto& span_inertia = beam_state.span_inertia;
inline auto& self_weight_span = beam_state.self_weight_span;
inline auto& sketch_span_width = beam_state.sketch_span_width;
