// The partial factors gamma_M0 and gamma_M1 and the factor eta of EN 1993-1-5, chosen by the national annex.
#pragma once

// Writes `gamma_m0`, `gamma_m1` and `eta` for `annex_code` ("Use" takes the user's values); eta depends on
// the yield strength the last section computation left. An unknown annex code leaves all three unchanged.
void Set_resistance_factors();
// The factors the start-up and every pass put in force: Set_resistance_factors, and for "Use" also the
// user's modulus as steel_e_modulus.
void Apply_partial_factors();
