// Group 3 of the sections with unequal flanges (the hat-shaped boxes, the box with unequal flanges and the
// singly symmetric I): the class, the effective modulus of class 4 and My,Rd once with the top flange and
// once with the bottom flange in compression, each case under an underlined heading, then the shear.
#pragma once
#include <string>

#include "report/section_data_layout.h"

// What the families print differently in this group; the headings already in the report's language.
struct Flange_case_texts {
    std::string top_heading, bottom_heading;
    const char* top_fibre_label;     // the effective-modulus line when the top fibre's modulus is the smaller
    const char* bottom_fibre_label;  // ... when the bottom fibre's is, or the two are equal
    float effective_equals;          // offset from x of that line's " = "
};

// The group's columns in the blocks that print it, and the equals column of its effective-modulus line: the
// longest heading ("Bottom flange in compression:", 34.9 at Times New Roman 8) and the longest unit behind a
// value (" mm3", 6.5) end left of the frame at 185 when the block stands at x = 70; a modulus of two-digit
// exponent ("1.200E+10") and a resistance of five figures keep clear of their equals signs.
constexpr Section_data_column flange_cases_group{79, 93, 107};
constexpr float flange_cases_effective_equals = 91;

// The effective-modulus line that a class-4 case prints: the smaller of its two fibres' moduli, the bottom
// fibre's when they are equal.
struct Effective_modulus_line {
    const char* label;
    float value;
};
Effective_modulus_line Smaller_effective_modulus(float top_fibre, float bottom_fibre, const Flange_case_texts& texts);

// The group in `column`, its top-case heading on the block's first line and every further line one pitch
// lower, a line whose class is 3 or less taking no room: 8 lines, 9 with one class-4 case, 10 with two.
void Print_flange_cases(Section_data_block& block, const Section_data_column& column, const Flange_case_texts& texts);
