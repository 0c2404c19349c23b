// Statements that go with buckling figures from the eigenvalue solution wherever they are shown (the
// detailed results, the report's flange lines and its table of buckling parameters): the built-in
// cantilever's figures rest on an assumption about its root that no table of factors states, and the
// factors of a span between two supports are the equivalent of its solved Mcr, not table values.
#pragma once
#include <string>

// The check took the flange's moment factors as the user typed them: manual input on and the flange's
// factors typed, on a span checked as loaded, the flange checked whole (a cantilever's held or not; any other
// span's without restraint points or continuous restraint).
bool Flange_factors_typed(int span, bool bottom);
// The flange of a built-in cantilever was checked with Mcr (and the equivalent C1) from the eigenvalue
// solution with its root built in: a loaded span with no typed factors, or a compressed flange of an
// unloaded singly symmetric I; held or not. An overhang's neighbouring span is modelled as it is and needs no
// statement.
bool Flange_on_built_in_root(int span, bool bottom);
// The span shows figures of a flange on the built-in root: the span and that flange could be verified.
bool Cantilever_root_note_due(int span);
// The statement of the root in English ("Eng") or Norwegian ("Nor"); empty under any other language.
std::string Cantilever_root_note();
// The flange of a span between two supports (not a cantilever) was checked with Mcr (and the equivalent C1)
// from the eigenvalue solution of the span: as for the built-in cantilever.
bool Flange_on_span_solution(int span, bool bottom);
// The span shows figures of a flange from the span's solution: the span and that flange could be verified.
bool Span_solution_note_due(int span);
// The statement of the span's solution in English ("Eng") or Norwegian ("Nor"); empty under any other
// language.
std::string Span_solution_note();
// A flange of the span that could be verified took its Mcr, in the combination that governs it, from a model
// with a couple (a moment load) away from its held points: the lower of the two forms of the couple.
bool Couple_note_due(int span);
// The statement of the couple's two forms in English ("Eng") or Norwegian ("Nor"); empty under any other
// language.
std::string Couple_note();
// A flange of a cantilever or an overhang that could be verified was checked whole although the input holds
// one of its flanges (its model holds it laterally at the flange, the twist free): even a flange held all
// along is checked.
bool Held_flange_note_due(int span);
// The statement of the held flanges in English ("Eng") or Norwegian ("Nor"); empty under any other
// language.
std::string Held_flange_note();
