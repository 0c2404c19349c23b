// State of the load input that the load dialogs and their readers own: the no-load flag of Q2, the
// conflict flags of the pair searches, and the lowest rows of the case diagrams.
#pragma once

struct Load_input_state {
    bool no_load_q2 = false;
    bool uniform_duplicate = false;     // two uniform loads of one case on one span
    bool trapezoid_overlap = false;     // two trapezoidal loads of one case overlap on one span
    bool same_position_error = false;   // two point (or moment) loads of one case at one position
    bool support_moment_twice = false;  // moments on both sides of one interior support
    // Lowest y of the load rows in the case diagrams (picture units), set by the case readers before they
    // draw; the margin and base line are sketch_margin and sketch_base_y of the beam sketch.
    float case_diagram_y_g = 0;
    float case_diagram_y_q = 0;
};
extern Load_input_state load_input_state;

inline auto& no_load_q2 = load_input_state.no_load_q2;
inline auto& uniform_duplicate = load_input_state.uniform_duplicate;
inline auto& trapezoid_overlap = load_input_state.trapezoid_overlap;
inline auto& same_position_error = load_input_state.same_position_error;
inline auto& support_moment_twice = load_input_state.support_moment_twice;
inline auto& case_diagram_y_g = load_input_state.case_diagram_y_g;
inline auto& case_diagram_y_q = load_input_state.case_diagram_y_q;
