// Lateral-torsional buckling of a flange of a span without transverse load, checked from its two end
// moments: the diagram label, the design end moment, the end-moment ratio psi, C1 and C3 from the table of
// moment factors by psi and the buckling-length factor k (the singly symmetric I, and a flange with k above
// 1: C1 equivalent to the Mcr of the span's eigenvalue solution), and Mb,Rd. Moments in kNm, sign as read
// back. A design moment of at most 0.01 kNm is not checked.
#pragma once
#include <string>

// Check of the bottom (flange 1) or top (flange 2) flange of `span` in `combination`; writes the buckling
// tables at (span, combination), the diagram label and the span's Lbl_ok on the main window.
void Ltb_unloaded_bot(int span, int combination, int flange);
void Ltb_unloaded_top(int span, int combination, int flange);

// Label "3.1" to "3.4" of the end-moment diagram; `label` is left as it was for a diagram of none of the
// four shapes.
void Classify_unloaded_diagram(int span, std::string& label);
// The end moment of the compressed flange's sign (positive for the bottom, negative for the top flange),
// the larger in absolute value (M1 when equal); 0 when neither has that sign.
float Design_end_moment_bot(float m1, float m2);
float Design_end_moment_top(float m1, float m2);
// psi = smaller / larger end moment by absolute value (M1 is the larger when equal), signed; 0 when the
// larger is 0.
float End_moment_ratio(float m1, float m2);
// C1 and C3 interpolated in psi (bands of 0.25) and in k between the columns 0.5 and 1.0 (extrapolated
// outside); `psi_f` chooses the half of the C3 table (psi_f <= 0 or > 0).
void C1_c3_unloaded(float k, float psi, float psi_f, float& c1, float& c3);
