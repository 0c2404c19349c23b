// The list and display procedures of the five rolled families HEA, HEB, HEM, IPE and UPE: the drop-down list
// of each family's dialog (p01 to p05) and the dimension and property labels of the current section.
// Writing into a dialog that is not loaded loads it hidden.
#pragma once

class Form;

// Each list procedure empties the dialog's list `Cbo`, adds one item per listed table row (the series word
// followed by column 1 in its shortest form, "HEA200") and selects the row of the family's row global,
// without running the list's handler.
void Fill_combo_hea();
void Fill_combo_heb();
void Fill_combo_hem();
void Fill_combo_ipe();
void Fill_combo_upe();

// The dimensions of the current section (sec_h ... sec_r, for UPE also sec_et and sec_es) in mm.
void Show_dimensions_hea();
void Show_dimensions_heb();
void Show_dimensions_hem();
void Show_dimensions_ipe();
void Show_dimensions_upe();

// Section properties, mass and surface, class and the two resistances of the current section.
void Show_properties_hea();
void Show_properties_heb();
void Show_properties_hem();
void Show_properties_ipe();
void Show_properties_upe();

// h and b whole, tw, tf and r to a tenth, in mm: the dimensions of the rolled I sections (INP's too).
void Show_rolled_i_dimensions(Form& dialog);
