// Moment resistance at a calculation point, reduced for shear where |VEd| exceeds half the shear
// resistance (EN 1993-1-1 6.2.8), one routine per group of section families. The point's |VEd| is read
// from `point_ved`; the section values from the current section.
#pragma once
#include <cstdint>

// Each routine returns false when the section's values cannot form a resistance (a zero shear resistance
// under shear, or a zero partial factor): M_Rd is then 0 and the caller marks the span not verifiable.

// Types 1 to 5, 15, 16, 21, 101, 102, 103.
[[nodiscard]] bool Bending_resistance_p01(float& m_rd, bool& reduced);
// Types 6 to 9 and 23 (two webs).
[[nodiscard]] bool Bending_resistance_p06(float& m_rd, bool& reduced);
// Type 22: `cls` is the class of the flange that the signed moment `m` (never 0) compresses.
[[nodiscard]] bool Bending_resistance_p22(float cls, float m, float& m_rd, bool& reduced);
// Types 24, 25 and 27 (two webs), as type 22, with the flange-loading factor of the hat-shaped boxes.
[[nodiscard]] bool Bending_resistance_p24(float cls, float m, float& m_rd, bool& reduced);
// Type 31, the tube.
[[nodiscard]] bool Bending_resistance_p31(float& m_rd, bool& reduced);
