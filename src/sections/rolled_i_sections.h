// The rolled I and H sections HEA, HEB, HEM and IPE (section types 1 to 4) from their profile tables.
#pragma once

// Copies the selected row (row_hea, row_heb, row_hem or row_ipe by section_type) into the current section
// and derives hw, d, c, Wel,y, Wpl,y, mass, surface and the governing thickness; writes the designation
// ("HEA200", "IPE80"). A row outside its table, a row of zeros (a missing or short table file) or another
// section type loads nothing and leaves sec_valid false.
void Load_rolled_I_row();
