// Gross properties of the welded box with unequal flanges (section type 27): a top flange b1 x tf1, a bottom
// flange b2 x tf2 centred under it, and two webs tw whose outer faces stand c inside the top flange's edges.
#pragma once

// Writes the plate properties of the box typed in box2_h .. box2_tf2, the classification widths
// (sec_c_top: the part of either flange between the webs; sec_c_bot: each outstand of the top flange beyond
// the 4 mm weld; sec_c_bot_out: each outstand of the bottom flange), the plastic axis, the governing
// thickness and the caption. Plates that cannot form the box (2 (c + tw) >= b1, tf1 + tf2 >= h, no web depth
// d = hw - 8, or a dimension that is not positive) leave sec_valid false and the other outputs untouched.
// The steel strength for the governing thickness is set by the section dispatcher right after this.
void Plate_properties_box_nonsymmetric();
