// The rolled UPE and UNP channels and the INP I-beams (section types 5, 16, 15) from their profile tables.
#pragma once

// Each loader copies the selected row into the current section, derives the classification widths, the
// elastic modulus, mass, surface and governing thickness, and writes the designation ("UPE200"). A row
// outside its table or a row of zeros (a missing or short table file) loads nothing and leaves sec_valid false.

// UPE (row_upe): tw from column 3 and tf from column 4; d = hw - 2 r, c = b - tw - r.
void Load_UPE_row();
// UNP (row_unp): the root radius r1 of column 5 is both sec_r and sec_r1, the toe radius sec_r2; "es" is
// column 8 minus column 7; It is column 12 x 1e6; d = hw - 2 r1, c = b - tw - r1.
void Load_UNP_row();
// INP (row_inp): no root radius in the table, r := tw; A is column 5 x 1e3; d = h - 2 (tf + r), c = b / 2.
void Load_INP_row();
