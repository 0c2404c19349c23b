// The four buckling-length cases of a flange and their buckled shapes, as the buttons and the explanatory
// picture draw them. xi runs from the first end (0) to the second (1) of the length L.
//
// Shapes, scaled to a deflection of 1 at most between the ends: k = 2.0 fixed and free, 1 - cos(pi xi / 2)
// (continued beyond the free end it reaches 2 at xi = 2, where the wave of length 2L ends); k = 1.0 pinned
// at both ends, sin(pi xi); k = 0.7 fixed and pinned, sin(b xi) - b cos(b xi) - b xi + b with b = 4.4934,
// the first root of tan b = b; k = 0.5 fixed at both ends, (1 - cos(2 pi xi)) / 2.
#pragma once
#include <array>

enum class Flange_end { free, pinned, fixed };

struct Buckling_length_case {
    const char* value;  // k as the buttons show it
    Flange_end first, second;
};

// Index 0 to 3: k = 2.0, 1.0, 0.7 and 0.5, the order of the buttons.
extern const std::array<Buckling_length_case, 4> buckling_length_cases;

// The deflection of case `index` at xi (any xi for k = 2.0, 0 to 1 for the others).
double Buckled_shape(int index, double xi);

// Where the fixed-and-pinned shape turns (its inflection point): xi = 1 - pi / b = 0.3009, 0.7 L from the
// pinned end.
double Fixed_pinned_inflection();
