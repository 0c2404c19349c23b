// The words in place of a figure that no check of this pass stands behind, and why the spans of a pass are
// not verifiable when the section, or the hat-shaped box's flange under its line load, refuses every check:
// the detailed results and the report state the reason in a line of its own beside the "not verifiable" of
// the checks, so the engineer is not left guessing.
#pragma once
#include <string>

// "not verifiable", or "kan ikke verifiseres" under Norwegian: the detailed results, the report and the
// dialogs that show a check's figure or a section's class or resistance say it the same way.
std::string Not_verifiable_words();

// The reason in English ("Eng") or Norwegian ("Nor"), empty under any other language and when the section
// is verifiable and its flange not overloaded (a span then fails only its own check, which says so).
std::string Not_verifiable_reason();
