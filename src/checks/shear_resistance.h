// Shear resistance at a calculation point: the section's resistance for a stocky web, the shear buckling
// resistance of EN 1993-1-5 section 5 (web plus flanges, limited to the plastic web resistance) for a
// slender one. One routine per group of section families; `med` is |MEd| at the point in kNm.
#pragma once

// Each routine returns false when the section's values cannot form a resistance (a zero thickness,
// epsilon, eta, partial factor or stiffener spacing on the slender path): V_Rd is then 0 and the caller
// marks the span not verifiable.

// Types 1 to 5, 15, 16, 21, 101, 102, 103.
[[nodiscard]] bool Shear_resistance_p01(int span, float med, float& v_rd);
// Types 6 to 9 and 23: no flange contribution.
[[nodiscard]] bool Shear_resistance_p06(int span, float& v_rd);
// Type 22: the flange contribution of the weaker flange.
[[nodiscard]] bool Shear_resistance_p22(int span, float med, float& v_rd);
// Types 24, 25 and 27: two webs; "web buckling not taken into account" does not apply.
[[nodiscard]] bool Shear_resistance_p24(int span, float med, float& v_rd);
