// Class, class-4 effective moduli and resistances of the hat-shaped boxes (types 24 and 25), each with the
// top flange (topc) and with the bottom flange (botc) in compression, and the flange-loading reduction.
#pragma once
#include <cstdint>

// Class 1 to 4 for the sign of m (m < 0 top flange compressed). The web d / tw with alpha from the plastic axis
// and psi from the elastic stresses at the ends of hw; the compressed flange's clear width between the webs;
// with the bottom flange compressed also its projection c_out. The top flange's projections are never
// classified.
[[nodiscard]] int16_t Classify_HSQ(float m);

// The four fibre moduli, one pass of the plate rules per compressed flange. Type 24 reduces both projections
// of a compressed bottom flange, type 25 its one projection. Do nothing when the section is not valid.
void Effective_moduli_HSQ_symmetric();
void Effective_moduli_HSQ_nonsymmetric();

// Mel,Rd, Mpl,Rd, Mf,Rd, Meff,Rd and the class, modulus and My,Rd of both cases, My,Rd reduced by the
// flange-loading factor when flange loading is considered, and the shear resistances of both webs.
// Does nothing when the section is not valid.
void HSQ_resistance();
