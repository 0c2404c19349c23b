// The box resistance path shared by the rolled hollow sections (types 6 to 9) and the welded box (type 23):
// the class-4 effective modulus, the class and the bending and shear resistances.
#pragma once
#include <cstdint>

// Weff,y of the box bent about its strong axis, one pass of the plate rules: the compression flange is one
// internal plate of width sec_c, the two webs of depth sec_d are reduced under the stress ratio of the
// section with the reduced flange. Writes sec_weff_y; does nothing when the section is not valid.
void Effective_modulus_box();

// Class of the box (1 to 4): web d / tw against 72, 83, 124 eps and flange c / tf against 33, 38, 42 eps,
// each ratio and limit in single precision, strict (a ratio equal to a limit falls in the next class).
// Stores the web and flange classes in sec_class_web and sec_class_flange.
[[nodiscard]] int16_t Classify_box_section();

// Mf,Rd, Mpl,Rd, Mel,Rd, Meff,Rd, the class, the modulus in use and My,Rd, the shear area and the shear
// resistances (with web shear buckling for a slender web). Does nothing when the section is not valid.
void Box_class_and_resistance();
