// The code check of the whole beam: reads every combination back from the scratch files, checks lateral-
// torsional buckling and the section of every span, keeps per span the governing utilisations with their
// combinations, points and segments, and shows them in the main window.
#pragma once

enum class Code_check_outcome {
    checked,     // also when the section or an overloaded flange leaves the spans not verifiable
    not_read,    // the scratch files of this pass could not be read back (the failure is noted)
    not_finite,  // a utilisation overflowed: no figure of the check can stand
};
// Every span is shown not verifiable unless the outcome is `checked`.
Code_check_outcome Code_check_all();
// For a pass that computed no forces (the section has no stiffness of its own, the stiffness could not be formed,
// the analysis overflowed, a scratch file could not be written): every span of the beam shows "n/v",
// never a figure of an earlier pass and never an empty label. Needs no scratch file.
void Show_spans_not_verifiable();
