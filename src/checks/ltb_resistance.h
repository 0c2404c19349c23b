// Lateral-torsional buckling resistance of a flange (EN 1993-1-1 6.3.2.2, general case): the elastic
// critical moment by the three-factor formula, the slenderness, the imperfection factor, the reduction
// factor and Mb,Rd. `flange` is the pass code: 1 bottom flange compressed, 2 top flange compressed.
#pragma once

// The section values of the buckling checks where `flange` is compressed: Iz, It (mm4), Iw (mm6), the
// mono-symmetry parameter zj (mm, the singly symmetric I only), the modulus W behind My,Rd (mm3) and My,Rd
// gamma_M0 / gamma_M1 (kNm). False for a family without them (the closed sections).
struct Ltb_section {
    double iz, it, iw, zj;
    float w;
    float my_rd_m1;
};
[[nodiscard]] bool Ltb_section_values(int flange, Ltb_section& v);

// Mcr in N mm for a buckling length L (m, already times the buckling-length factor), the moment factors
// C1, C2, C3 and the load level zg (mm from the shear centre, positive on the compressed side). False when
// the section's values cannot give a positive Mcr (a family without buckling values, a zero Iz, E or L).
[[nodiscard]] bool Ltb_critical_moment(float length, float c1, float c2, float c3, int flange, float zg, float& mcr);

// Mb,Rd in kNm of a span with transverse load; false (Mb,Rd 0) as for Ltb_critical_moment.
[[nodiscard]] bool Mb_rd_loaded(float length, float c1, float c2, float c3, int flange, float zg, float& mb_rd);
// Mb,Rd in kNm of a span without transverse load: the same chain without the load-level term.
[[nodiscard]] bool Mb_rd_unloaded(int flange, float length, float c1, float c3, float& mb_rd);

// Imperfection factor alpha_LT of the current section type (Tables 6.3 and 6.4); a type without one
// (the closed sections, which are never checked) leaves `alpha` as it was.
void Alpha_lt(int flange, float& alpha);
// Reduction factor chi_LT with lambda_LT,0 = 0.2 and beta = 1, at most 1.
float Chi_lt(float alpha, float lambda);

// A design moment at or below this (kNm) does not compress the flange enough to check: a flange that only
// the analysis' rounding compresses is left unchecked rather than given a Mcr referred to next to nothing.
inline constexpr float negligible_design_moment = 0.01f;

// Stores a flange's design moment and Mb,Rd for the span and combination, then its utilisation |MEd| / Mb,Rd,
// or, where Mb,Rd was not `formed` or is not positive and finite, marks the flange not verifiable instead.
void Store_ltb_flange_result(int span, int combination, int flange, float med, float mb_rd, bool formed);
