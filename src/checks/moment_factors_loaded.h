// Moment factors C1, C2, C3 of a loaded span by how its ends are held (pinned, fixed, free), the load shape
// (`diag_load_uniform`) and the buckling-length factor k; an end that continues over an interior support
// counts as fixed.
#pragma once

// Chooses the formula set by the span's place in the beam and the end supports of the beam.
void C_factors_by_supports(int span, float k, float& c1, float& c2, float& c3);

void C_factors_single_span(float k, float& c1, float& c2, float& c3);
void C_factors_first_span(float k, float& c1, float& c2, float& c3);
void C_factors_last_span(float k, float& c1, float& c2, float& c3);
void C_factors_interior_span(float k, float& c1, float& c2, float& c3);

// The formula sets: straight lines in k through the values for k = 1 and k = 0.5, extended outside.
void C_factors_pinned_pinned(float k, float& c1, float& c2, float& c3);
void C_factors_pinned_fixed(float k, float& c1, float& c2, float& c3);
void C_factors_fixed_fixed(float k, float& c1, float& c2, float& c3);
// The pinned-pinned lines at k / 2.
void C_factors_cantilever(float k, float& c1, float& c2, float& c3);
