// Class and resistances of the open sections with a web between two flanges (I, H, INP, welded I, British I
// series and the channels): EN 1993-1-1 Table 5.2 in bending, the moment resistance in force, the shear area
// and the shear resistance, reduced for shear buckling of a slender web (EN 1993-1-5 5.2).
#pragma once
#include <cstdint>

// Class (1 to 4) of the web by d / tw and of the compression flange by c / tf, strict limits, each ratio and
// limit rounded to single before the comparison; sets sec_class_web and sec_class_flange and returns the larger.
[[nodiscard]] int16_t Classify_open_section();

// Class, Mf,Rd, Mpl,Rd, Mel,Rd, Meff,Rd, the modulus and moment resistance in force (and its value for
// lateral-torsional buckling), the shear area and the shear resistances, for the section types 1 to 5, 15, 16,
// 21, 101, 102 and 103. Needs the loader, the steel strength and the effective modulus to have run. Does
// nothing for a section marked invalid; marks it invalid when epsilon, eta or a partial factor is not positive.
void Rolled_class_and_resistance();
