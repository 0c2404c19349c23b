// The list and dimension displays of the INP (p15), UNP (p16) and British families (p101 UB/UC/UBP, p102 J,
// p103 PFC/CH). Writing into a dialog that is not loaded loads it hidden. Selections and ticks made here run
// no handler of the dialog, so no display starts a pass.
#pragma once

// INP and UNP: the series word and h in its shortest form ("INP80"), 21 and 16 rows; the first item whose
// text is that of the stored row's item is selected (nothing for a row outside the list).
void Fill_combo_inp();
void Fill_combo_unp();
// The British lists: the sub-type's word and the three parts of the designation ("UB 203x133x25"), and the
// stored row selected by its index. The lists with sub-types tick the sub-type's option first; a sub-type
// outside the family's (a damaged project file) leaves items, selection and options as they are.
void Fill_combo_british_u();
void Fill_combo_j();
void Fill_combo_british_c();

// The dimensions of the current section in mm. INP shows h and b whole, the thicknesses and r (its web
// thickness) to a tenth; UNP the same with its two radii r1, r2 and the distances et, es; the British
// families every dimension to a tenth. Each also brings the list (and the sub-type's option) to the stored
// row: INP and UNP as their list procedure selects it, the British lists by index. PFC captions its one radius
// "r =" and hides the second; CH captions "r1 =" and shows r2.
void Show_dimensions_inp();
void Show_dimensions_unp();
void Show_dimensions_british_u();
void Show_dimensions_j();
void Show_dimensions_british_c();
