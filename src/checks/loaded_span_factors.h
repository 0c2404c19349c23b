// Moment factors of one flange of a loaded span without restraint points, for the combination whose moments
// are read back: the diagram is classified, its load shape read, its validity for the tabulated factors
// shown in the span's Lbl_ok on the main window, and C1, C2, C3 taken by the span's end conditions.
#pragma once

// `combination` is accepted for the callers' symmetry and not used; k is the flange's buckling-length
// factor. Writes ltb_diagram_label, ltb_diagram_invalid(span) and the diag working values. The same moments
// and settings always give the same factors, whatever span was classified before.
void C_factors_loaded_span(int span, int combination, float k, float& c1, float& c2, float& c3);
// The span's Mcr was solved: the diagram's label in green on the main window, and the verdict valid.
void Show_solved_verdict(int span);
