// The built-in cantilever's buckling figures rest on an assumption about its root that no table of factors
// states: the report names it wherever such figures are printed, under the member's flange lines and under
// the table of buckling parameters.
#pragma once
#include <string>

// The check took the flange's moment factors as the user typed them: manual input on and the flange's
// factors typed, on a span checked as loaded, without restraint points or continuous restraint.
bool Flange_factors_typed(int span, bool bottom);
// The flange of a built-in cantilever was checked with Mcr (and the equivalent C1) from the eigenvalue
// solution with its root built in: a loaded span, no restraint points, no continuous restraint, no typed
// factors. An overhang's neighbouring span is modelled as it is and needs no statement.
bool Flange_on_built_in_root(int span, bool bottom);
// The statement of the root, in the report's language.
std::string Cantilever_root_note();
