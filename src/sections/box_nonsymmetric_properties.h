// Gross properties of the welded box with unequal flanges (section type 27): a top flange b1 x tf1, a bottom
// flange b2 x tf2 centred under it, and two webs tw whose outer faces stand c inside the top flange's edges.
#pragma once

// Writes the plate properties of the box typed in box2_h .. box2_tf2, the classification widths
// (sec_c_top: the part of either flange between the webs; sec_c_bot: each outstand of the top flange beyond
// the 4 mm weld; sec_c_bot_out: each outstand of the bottom flange), the plastic axis, the governing
// thickness and the caption. Plates that cannot form the box (2 (c + tw) >= b1, tf1 + tf2 >= h, no web depth
// d = hw - 8, a bottom flange narrower than the webs' outer faces, or a dimension that is not positive) leave sec_valid false and the other outputs untouched.
// The steel strength for the governing thickness is set by the section dispatcher right after this.
void Plate_properties_box_nonsymmetric();

// The plates of a box with unequal flanges, mm.
struct Box_nonsymmetric_plates {
    float h, b1, b2, c, tw, tf1, tf2;
};
// The test the computation makes before it computes, on any candidate plates: the webs fit the top flange
// (b1 - 2 (c + tw) > 0), the bottom flange reaches the webs' outer faces (b2 >= b1 - 2 c, flush allowed), the
// web has a depth beyond the welds (h - tf1 - tf2 - 8 > 0), c >= 0 and every other dimension positive.
[[nodiscard]] bool Box_nonsymmetric_plates_form_a_box(const Box_nonsymmetric_plates& s);
