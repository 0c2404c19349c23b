// Flange loading of the hat-shaped boxes (types 24 and 25): the uniform line load hangs on the projections
// of the bottom flange and bends it transversely, which reduces the bending resistance of the beam. Holds the
// reduction factor and the overload check that the recalculation runs before the sections are computed.
//
// Notation: H = q x 60 (x the share of one projection for type 24) is the transverse moment per mm of flange
// for the fixed lever arm of 60 mm (q in kN/m = N/mm); L = 1.75 fy / gamma_M0 x tf2^2 / 6 is 1.75 times the
// elastic resistance of the bottom flange per mm. Both single precision, N mm / mm.
#pragma once

// |H| of the line load q (kN/m) for the current section_type, rounded to single.
[[nodiscard]] float Flange_load_moment(float q);
// L of the bottom flange tf2 (mm) at the yield strength fy, rounded to single.
[[nodiscard]] float Flange_load_resistance(float fy, float tf2);
// The flange is overloaded when |H| exceeds L: neither 0.2 L >= |H| nor 1 - |H| / L >= 0 (both inclusive).
[[nodiscard]] bool Flange_overloaded(float h, float l);
// 1 while 0.2 L >= |H|; otherwise (sqrt(1 - |H| / L) + 1.1) / 2, at most 1. An overloaded flange takes the
// factor at |H| = L, 0.55, so no root of a negative number is taken.
[[nodiscard]] float Flange_loading_factor(float h, float l);

// The flange-overload check of the recalculation, before the sections are computed. For types 24 and 25
// only: hsq_line_load takes the factored uniform line load (load_uniform_factored_sum) of largest magnitude
// over the loaded spans, so an earlier span that carries more is not missed. When flange loading is
// considered (hsq_flange_load_option 0), fy is set for this section's governing thickness and the line load
// is checked: an overload shows " Flange overloaded! Program removes flangeloading " (English) or its
// Norwegian text once, sets hsq_flange_overloaded (every span not verifiable in this pass) and returns true.
// hsq_flange_load_option is never changed, so the next pass checks again. Returns false otherwise, also when
// there is no flange thickness or yield strength to check with (the section is then not verifiable anyway).
[[nodiscard]] bool Check_flange_overload();
