// Class, class-4 effective moduli and resistances of the welded singly symmetric I (section type 22), each
// computed twice: with the top flange in compression (negative moment, topc) and with the bottom flange in
// compression (positive moment, botc).
#pragma once
#include <cstdint>

// Class 1 to 4 for the sign of m: m < 0 top flange compressed, m >= 0 bottom flange compressed. The web is
// classified with the plastic compressed fraction alpha and the elastic stress ratio psi at the ends of d,
// the compressed flange as an outstand c / tf; all limits inclusive.
[[nodiscard]] int16_t Classify_mono_I(float m);

// The four fibre moduli sec_weff_topc_1/_2 and sec_weff_botc_1/_2 (_1 at the compressed flange's fibre), one
// pass of the plate rules per case. Does nothing when the section is not valid.
void Effective_moduli_mono_I();

// Mel,Rd, Mpl,Rd, Mf,Rd, Meff,Rd, class, modulus in use and My,Rd of both cases, My,Rd scaled to gamma_M1,
// the shear area and the shear resistances. Does nothing when the section is not valid.
void Mono_I_resistance();
