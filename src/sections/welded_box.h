// The welded doubly symmetric box (section type 23): two equal flanges b x tf and two webs tw set in by a
// from the flange edges. Its class and resistances come from the box path shared with the hollow sections.
#pragma once

// Writes the gross properties, the classification widths, mass, surface and caption of the box typed in
// box_h, box_b, box_a, box_tw, box_tf. Plates that cannot form a box (a >= b/2 - tw, no web depth
// d = h - 2 (tf + r), or a dimension that is not positive) leave sec_valid false and the other outputs
// untouched.
void Plate_properties_welded_box();
// The test the computation makes before it computes, on any candidate plates.
[[nodiscard]] bool Welded_box_plates_form_a_box(float h, float b, float a, float tw, float tf);
