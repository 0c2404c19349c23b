// Gross properties of the welded hat-shaped boxes: a top flange b1 x tf1, two webs tw whose outer faces stand
// c inside the top flange's edges, and a wider bottom flange b2 x tf2 projecting on both sides (type 24,
// hsq_* inputs) or on one side only (type 25, hsq2_* inputs).
#pragma once

// Each writes the plate properties, the classification widths (sec_c_top: the clear width between the webs;
// sec_c_bot: the projection of the bottom flange beyond the web, less the weld allowance), the plastic axis,
// the governing thickness and the caption. Plates that cannot form the section (tf1 + tf2 >= h, no web depth
// d, webs that do not fit the top flange, or a dimension that is not positive) leave sec_valid false and
// the other outputs untouched.
void Plate_properties_HSQ_symmetric();
void Plate_properties_HSQ_nonsymmetric();

// The plates of a hat-shaped box, mm.
struct Hat_box_plates {
    float h, b1, b2, c, tw, tf1, tf2;
};
// The test the computation makes before it computes, on any candidate plates with the weld allowance r.
[[nodiscard]] bool Hat_box_plates_form_a_section(const Hat_box_plates& s, float r);
// The weld allowance of each family: the symmetric one's follows its web, the other keeps 4 mm whatever the
// web thickness.
float Hsq_weld_allowance();
inline constexpr float hsq2_weld_allowance = 4.0f;
