// The list and display procedures of the four hollow-section families (hot-finished square p06 and
// rectangular p07, cold-formed square p08 and rectangular p09), and the property display that they share
// with INP (p15), UNP (p16) and the British families (p101 to p103). Writing into a dialog that is not loaded
// loads it hidden; the hollow dialogs' load fills their list. Selections and ticks made here run no
// handler of the dialog.
#pragma once

// Each list procedure empties the dialog's list `Cbo`, adds one item per listed table row ("RHS 100x50x4":
// the word of the manufacture, then h, b and t in their shortest form, in the table's order also for a
// turned tube) and selects the first item whose text is that of the stored row's item (nothing for a row
// outside the list).
void Fill_combo_shs();
void Fill_combo_rhs();
void Fill_combo_cfshs();
void Fill_combo_cfrhs();

// h, b, t and the corner radius r of the current section in mm (h and b as turned), and the list's
// selection brought to the stored row as the list procedure selects it. A section that cannot be verified
// shows the stored row's tabled h, b and t, and no radius.
void Show_dimensions_shs();
void Show_dimensions_rhs();
void Show_dimensions_cfshs();
void Show_dimensions_cfrhs();

// Section properties, mass and surface, class and the two resistances of the current section, each in its
// family's dialog.
void Show_properties_shs();
void Show_properties_rhs();
void Show_properties_cfshs();
void Show_properties_cfrhs();
void Show_properties_inp();
void Show_properties_unp();
void Show_properties_british_u();
void Show_properties_j();
void Show_properties_british_c();
