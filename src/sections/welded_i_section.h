// The welded doubly symmetric I (section type 21): two equal flanges b x tf and a web tw, overall depth h.
// Its class, effective modulus and resistances come from the procedures of the rolled I sections.
#pragma once

// Writes the gross properties, the classification widths, mass, surface and caption of the I typed in
// welded_i_h, welded_i_b, welded_i_tw, welded_i_tf. Plates that cannot form an I (no web depth
// d = h - 2 (tf + r), which includes 2 tf >= h, a flange narrower than the web, or a dimension that is not
// positive) leave sec_valid false and the other outputs untouched.
void Plate_properties_welded_I();

// Whether plates h x b x tw x tf (mm) form an I that Plate_properties_welded_I can compute: every dimension
// positive, b >= tw and a web depth d = h - 2 (tf + r) > 0 with the weld allowance r of tw. The dimension
// dialog asks it of a candidate value before storing it.
bool Welded_I_plates_form_an_I(float h, float b, float tw, float tf);
