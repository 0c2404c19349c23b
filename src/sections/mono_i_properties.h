// The welded singly symmetric I (section type 22): a top flange b1 x tf1, a bottom flange b2 x tf2 and a
// web tw, overall depth h. Gross properties, both neutral axes and the mono-symmetry values of the
// lateral-torsional buckling check.
#pragma once

// Writes the properties of the I typed in mono_i_h .. mono_i_tf2 and its caption. Plates that cannot form
// the section (tf1 + tf2 >= h, no web depth d = hw - 2 r, a flange narrower than the web, or a dimension
// that is not positive) leave sec_valid false and the other outputs untouched.
void Plate_properties_mono_I();

// Whether plates form a singly symmetric I that Plate_properties_mono_I can compute: every dimension
// positive, tf1 + tf2 < h, both flanges at least as wide as the web and a web depth d = h - tf1 - tf2 - 2 r
// > 0 with the weld allowance r of tw. The dimension dialog asks it of a candidate value before storing it.
bool Mono_I_plates_form_an_I(float h, float b1, float b2, float tw, float tf1, float tf2);

// Returns the flange ratios, the mono-symmetry values zj and the shear-centre height to their neutral value
// 0: every family but the singly symmetric I calls it, so a section never inherits them.
void Clear_mono_symmetry_values();
