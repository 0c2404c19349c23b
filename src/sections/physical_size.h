// The smallest section the program verifies. A plate thinner than 0.1 mm is no steel plate, and far below
// that the section's powers underflow a single (a general section with properties of 1e-30 once gave
// infinite utilisations that were not marked not verifiable).
#pragma once

constexpr float min_plate_thickness_mm = 0.1f;

// After the family's loader or plate properties: true when every plate dimension the family is given is at
// least min_plate_thickness_mm, and the area, the second moment Iy and the elastic modulus Wel,y are at
// least those of a square plate of that side (0.01 mm2, 8.3e-6 mm4, 1.7e-4 mm3); false for any value that
// is not finite.
[[nodiscard]] bool Section_of_physical_size();
