// Lateral-torsional buckling of a flange of a span with transverse load and without restraint points: the
// design moment, the load level zg, the moment factors (typed by the user, or the equivalent of the buckling
// solver's Mcr for the flange's k) and Mb,Rd. Moments kNm, load heights mm.
#pragma once

// Check of the bottom (flange 1) or top (flange 2) flange of `span` in `combination`; writes the buckling
// tables at (span, combination). A design moment of at most 0.01 kNm is not checked. A span whose Mcr
// cannot be formed is not verifiable.
void Ltb_loaded_bot(int span, int combination, int flange);
void Ltb_loaded_top(int span, int combination, int flange);

// The design moment of the flange's own sign: the largest positive (bottom) or most negative (top) moment of
// the span, a cantilever's included (a moment load can make its largest moment stand away from the
// support); 0 when the flange is not compressed there. Next to a couple, the moment at the couple's own
// position on each side.
float Ltb_design_moment_bot(int span);
float Ltb_design_moment_top(int span);
// The largest |M| of the span, read as the two above.
float Ltb_largest_design_moment(int span);

// Height z (mm above the centroid) of the outer face of the top or the bottom flange of the current section:
// where a load on that flange acts.
float Flange_face_z(bool top);
// Height z (mm above the centroid) of the load for the current load level and section. The typed z of the
// model is used only for the typed level; for the general section the level becomes the centroid.
float Load_level_z_in_effect();
// Load level zg from the shear centre (mm, positive above it) into load_level_zg_top or load_level_zg_bot,
// the flange named by the reference moment (< 0 top flange, otherwise bottom flange); both flanges take the
// same value, of the opposite sign when the span's resultant load in the combination read back acts upward.
// Returns z in effect.
float Load_level_zg(int span, float reference_moment);
