// From the load part to the load case's results: the fixed-end forces as nodal loads, the member end
// forces from the solved displacements, the support reactions (kN up, kNm counterclockwise, per supported
// node) and the shear and moment (sagging positive) at every calculation point.
#pragma once
#include <cstdint>

// Adds the fixed-end forces of every span to load_vector (the nodal moments already there stay).
void Assemble_load_vector();
// End forces of the span from node_displacement, added with the fixed-end forces into case_support_force
// and case_support_moment of the span's supported nodes; only a fixed end takes a support moment.
void Member_end_forces(int16_t span);
// Fills case_end_vm (linear in x) and case_vm = case_load_vm + case_end_vm of the span.
void Compute_span_shear_moment(int16_t span);
// Member_end_forces, Compute_span_shear_moment and Compute_span_deflection of the span, in this order.
void Compute_span_results(int16_t span);
