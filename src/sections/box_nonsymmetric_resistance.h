// Class, class-4 effective moduli and resistances of the box with unequal flanges (section type 27), each
// with the top flange (topc) and with the bottom flange (botc) in compression.
#pragma once
#include <cstdint>

// The four fibre moduli, one pass per compressed flange: its part between the webs as an internal plate, its
// two outstands beyond the 4 mm welds, and the webs with k_sigma = 7.81 - 6.29 psi + 9.78 psi^2 for every psi
// and the internal-plate reduction. Does nothing when the section is not valid.
void Effective_moduli_box_nonsymmetric();

// Class 1 to 4 for the sign of m (m < 0 top flange compressed): the web with alpha and psi, the compressed
// flange's internal part and its outstands.
[[nodiscard]] int16_t Classify_box_nonsymmetric(float m);

// Mf,Rd, Mel,Rd, Mpl,Rd, the effective resistances, the class, modulus and My,Rd of both cases and the shear
// resistances of both webs. Does nothing when the section is not valid.
void Box_nonsymmetric_resistance();
