// The display procedures of the sections welded from plates: the doubly symmetric I (p21), the singly
// symmetric I (p22), the box (p23), the hat-shaped boxes with equal (p24) and unequal flanges (p25) and the
// box with unequal flanges (p27).
// The dimension displays write the stored plate dimensions into the dialog's fields, whole millimetres for
// widths and depths and one decimal for thicknesses (the stored values keep their precision), and tick the
// dialog's options; the property displays write the current section's properties, classes and resistances.
// Writing into a dialog that is not loaded loads it hidden; ticks made here run no handler of the dialog.
#pragma once

void Show_dimensions_welded_i();
void Show_properties_welded_i();

// The singly symmetric I and the hat sections show a class, two effective moduli and My,Rd for each flange
// in compression: the columns "1" of the bottom flange and "2" of the top flange in compression.
void Show_dimensions_mono_i();
void Show_properties_mono_i();

// box_weld_option 0 ticks oweld0 ("Yes"), 1 oweld1 ("No").
void Show_dimensions_box();
void Show_properties_box();

// hsq_flange_load_option 0 ticks opthsq0 ("Yes") and, in p24, shows the load share on one flange; 1 ticks
// opthsq1 ("No") and hides it.
void Show_dimensions_hsq();
void Show_properties_hsq();
void Show_dimensions_hsq2();
void Show_properties_hsq2();

// The box with unequal flanges shows c in whole millimetres and ends by putting the family's icon on the
// main window's section button; its properties are those of the hat sections.
void Show_dimensions_box2();
void Show_properties_box2();
