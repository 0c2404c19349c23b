// Why the spans of a pass are not verifiable when the section, or the hat-shaped box's flange under its line
// load, refuses every check: the detailed results and the report state it in a line of its own beside the
// "not verifiable" of the checks, so the engineer is not left guessing.
#pragma once
#include <string>

// The reason in English ("Eng") or Norwegian ("Nor"), empty under any other language and when the section
// is verifiable and its flange not overloaded (a span then fails only its own check, which says so).
std::string Not_verifiable_reason();
