// The British sections: UB, UC and UBP (section type 101 by british_u_subtype 1, 2, 3), J (type 102) and the
// channels PFC and CH (type 103 by british_c_subtype 1, 2). Their tables carry the mass, the surface, the
// elastic modulus and the three numbers of the designation, which the loaders take as tabled.
#pragma once

// Each loader copies the selected row of its series into the current section, derives hw, d, c and the
// governing thickness, writes the designation ("UC 305x305x97") and sets the steel strength for that
// thickness. A subtype other than those of its type, a row outside its table or a row of zeros (a missing
// or short table file) loads nothing, sets no designation and leaves sec_valid false.
void Load_UB_UC_UBP_row();
void Load_J_row();
// PFC: "et" and "es" from columns 20 and 21 (cm); CH: the root radius of column 9 and the toe radius of
// column 10, every later column one place further on.
void Load_PFC_CH_row();
