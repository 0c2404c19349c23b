// Deflection of one load case at every calculation point, in mm, positive upward: the closed-form deflection
// of each span fixed at both ends under its own loads (load part, E I times the downward deflection), and
// the cubic interpolation of the nodal displacements of the solution (nodal part).
#pragma once
#include <cstdint>

#include "model/analysis_results.h"

using Load_deflection_table = double[max_spans + 1][max_case_columns + 1];

// Load part of one load at calculation point j (position x) of a span of length L: adds E I times the
// downward deflection of the fixed-fixed span to table(span, j). Loads positive downward, moments clockwise.

// Point load P at a; adds nothing unless the load lies at least 0.001 m from both ends.
void Point_load_deflection(int16_t span, float L, float x, int16_t j, float P, float a, Load_deflection_table& table);
// Uniform load q over the whole span.
void Uniform_load_deflection(int16_t span, float L, float x, int16_t j, float q, Load_deflection_table& table);
// Load varying linearly from q1 at x1 to q2 at x2, taken as 20 point loads, one per strip of equal width.
void Trapezoid_load_deflection(int16_t span, float L, float x, int16_t j, float x1, float x2, float q1, float q2,
                               Load_deflection_table& table);
// Concentrated moment M at d; a moment at a support (whose effect comes through the nodal rotations) is
// moved just inside the span.
void Moment_load_deflection(int16_t span, float L, float x, int16_t j, float M, float d, Load_deflection_table& table);

// The load parts of a load case, into `case_load_deflection`, at every calculation point of the loaded spans.
// Every permanent load, with the self-weight when it is included; clears `no_load_g` as `Load_forces_g` does.
void Load_deflection_g();
// The Q1 (Q2) loads whose span number is `span`.
void Load_deflection_q1_span(int16_t span);
void Load_deflection_q2_span(int16_t span);

// After the solution: `case_node_deflection` and `case_deflection` of the span. A span end gets the nodal
// deflection at a free end of the beam and 0 at a support.
void Compute_span_deflection(int16_t span);
