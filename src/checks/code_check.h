// The code check of the whole beam: reads every combination back from the scratch files, checks lateral-
// torsional buckling and the section of every span, keeps per span the governing utilisations with their
// combinations, points and segments, and shows them in the main window.
#pragma once

// Returns false when the scratch files of this pass could not be read back (every span is then shown not
// verifiable); true otherwise, also when the section or an overloaded flange leaves the spans not verifiable.
bool Code_check_all();
// For a pass that computed no forces (the stiffness could not be formed, a scratch file could not be
// written): every span of the beam in the geometry record shows "n/v", never a figure of an earlier pass.
void Show_spans_not_verifiable();
