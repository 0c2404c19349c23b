// The general section (section type 41), given by its properties as typed in the general-section dialog:
// its current-section values, its resistances and the fixed load level of its lateral-torsional buckling.
#pragma once

// Copies the typed A, Iy, Iz, It, Iw, Wel,y and Wpl,y into the current section with the mass, the fixed
// sec_h 1000 and sec_b 300, the class option as sec_class and the caption "General profile". A property
// that is not positive (a damaged project file; the dialog refuses such values) leaves sec_valid false.
void Load_general_profile();

// Sets the steel strength for 40 mm (the thickness is not known), then My,Rd with Wel,y for the class
// option "3" or with the elastic option, else with Wpl,y (into sec_my_rd and general_my_rd), its value for
// lateral-torsional buckling, the shear area eta Az and the shear resistance (into sec_v_rd and
// sec_vz_rd_shown). Does nothing for a section marked invalid.
void General_profile_resistance();

// The general section is loaded at its centroid: on the buckling dialog the load-level options, the z
// distance and its labels are disabled (the z box hidden); on the main window only the centroid picture
// Pic_loadlevel2 of the four load-level pictures is shown.
void Fix_load_level_general_profile();
