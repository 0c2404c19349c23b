// The stiffness matrix of the continuous beam in band storage, its factorisation and the solution of one
// load case. Notation: N = n_equations = 2 n_nodes, B = half_bandwidth (4: each member joins neighbouring
// nodes); K(i, j), j >= i, is band entry B i - B + j - i + 1. Units m, kN, kN/m2, m4.
#pragma once
#include <cstdint>

#include "model/analysis_results.h"

// Upper triangle of the symmetric 4 x 4 matrix of one span; local freedoms 1 deflection and 2 rotation of
// the start node, 3 and 4 of the end node. Row 3 is the exact negation of row 1.
struct Element_stiffness_record {
    double k11 = 0, k12 = 0, k22 = 0, k13 = 0, k14 = 0, k23 = 0, k24 = 0, k33 = 0, k34 = 0, k44 = 0;
};

// I is taken from inertia[span] rounded to single precision; products and quotients in double.
void Element_stiffness(int16_t span, float length, const double (&inertia)[max_spans + 1], double e_modulus,
                       Element_stiffness_record& record);
// Sets half_bandwidth and n_equations and fills band_stiffness with the matrix in which every restrained
// freedom has a unit diagonal and a zero row and column.
void Assemble_stiffness();
// Symmetric banded Gauss elimination of band_stiffness in place, copied to band_factor. Returns false,
// before dividing by it, at the first pivot that is not a positive finite number (a span without
// stiffness); band_factor is then left as it was.
[[nodiscard]] bool Factorise_band_matrix(int16_t equations, int16_t bandwidth);
// Solves K x = vector in place with band_factor.
void Solve_band_system(int16_t equations, int16_t bandwidth, double (&vector)[max_band_entries + 1]);
// Member nodes, restraints, assembly and factorisation, once per recalculation. Returns false when the
// spans' lengths or stiffness cannot form a solvable matrix; no load case may then be solved.
[[nodiscard]] bool Prepare_stiffness();
// Zeroes the restrained entries of load_vector, solves, and copies the displacements to node_displacement.
void Solve_load_case();
