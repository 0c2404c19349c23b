// Loaders of the rolled rectangular hollow sections: hot-finished square (type 6) and rectangular (type 7),
// cold-formed square (type 8) and rectangular (type 9) tubes. Each copies the selected table row into the
// current section, turned by 90 degrees for a rectangular tube when rhs_upright is not 1, and derives the
// corner radii, classification widths, warping constant, mass, surface and caption.
#pragma once

// Each loader leaves sec_valid false when its row is outside the table or holds a zero thickness, depth,
// width or area (a missing or short table file).
void Load_SHS_hot_row();
void Load_RHS_hot_row();
void Load_CFSHS_row();
void Load_CFRHS_row();

// Outer corner radius of a tube with wall t: 1.5 t hot-finished; cold-formed 2 t up to 6 mm, 2.5 t up to
// 10 mm, 3 t above.
[[nodiscard]] float Tube_corner_radius(float t, bool cold_formed);

// Warping constant of the closed rectangle with centre-line dimensions hm = h - tw and bm = b - tf:
// P = (bm^3 tf + tw hm bm^2) hm^2 / 24, then Iw = P ((bm^2 tw - tf bm hm) / (bm^2 tw + tf bm hm))^2, each
// rounded to single. Zero for a square tube of equal walls.
[[nodiscard]] float Closed_rectangle_warping(float h, float b, float tw, float tf);
