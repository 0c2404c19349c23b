// The load part of a load case: shear and moment of every span as if fixed at both ends, at every
// calculation point, added into case_load_vm (column 2j - 1 shear, 2j moment of point j; columns 1..4 are
// the fixed-end values). Loads act downward when positive, concentrated moments clockwise; the moment is
// positive when it sags the span. Every named intermediate is rounded to single precision when formed.
#pragma once
#include <cstdint>

#include "model/analysis_results.h"

using Case_force_table = float[max_spans + 1][max_case_columns + 1];

// Point load P at a; a is moved to 0.001 m from a support it lies closer to.
void Point_load_forces(int16_t span, float length, float x, int16_t j, float& p, float& a, Case_force_table& table);
// Load varying linearly from q1 at x1 to q2 at x2 (a uniform load is 0, L, q, q).
void Trapezoid_load_forces(int16_t span, float length, float x, int16_t j, float& x1, float& x2, float& q1,
                           float& q2, Case_force_table& table);
// Concentrated moment M at d; d is moved to 0.0001 m from a support it lies closer to.
void Moment_load_forces(int16_t span, float length, float x, int16_t j, float& m, float& d, Case_force_table& table);

// Every permanent load on every span, with the self-weight when it is on; a moment within 0.001 m of a
// node goes into load_vector as a nodal moment. Sets no_load_g to false when a uniform load or the
// self-weight is applied.
void Load_forces_g();
// The Q1 or Q2 loads on one span.
void Load_forces_q1_span(int16_t span);
void Load_forces_q2_span(int16_t span);
// Only the nodal moments of Load_forces_q1_span, in the same order: the concentrated Q1 moments of the span
// that lie at a node, into load_vector.
void Nodal_moments_q1_span(int16_t span);
