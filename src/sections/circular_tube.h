// The circular tube (section type 31), given by its outside diameter tube_d and wall thickness tube_t:
// properties, class by d / t, bending and shear resistances.
#pragma once

// Whether a wall t forms a tube of outside diameter d: both positive and a bore left (t < d / 2). The
// test Tube_properties makes, callable with a candidate value before it is stored.
bool Tube_wall_leaves_a_bore(float d, float t);

// Writes the tube's properties, mass, surface, governing thickness and caption (not h, b, tf, r, c or hw,
// which the tube does not have). A wall of half the diameter or more (no bore), or a dimension that is not
// positive, leaves sec_valid false and the properties untouched.
void Tube_properties();

// Class into tube_class (d / t against 50, 70 and 90 eps^2, inclusive), Mpl,Rd, Mel,Rd, the modulus and
// moment resistance in force, the shear area 2 A / pi and the shear resistance. A class 4 tube is beyond
// what the program verifies: its class is kept, its moment resistance in force is 0 and sec_valid is false,
// so every span is not verifiable. Needs Tube_properties and the steel strength; does nothing for a section
// marked invalid.
void Tube_class_and_resistance();
