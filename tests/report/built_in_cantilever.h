// The report's built-in cantilever in the tests: the welded I of the whole-beam fixture as a 2 m span built in
// at its start and free at its end, G 10 kN/m on the top flange, and the words in which the report states the
// root assumption of its buckling figures.
#pragma once
#include "checks/whole_beam_fixture.h"

constexpr const char* cantilever_note_english =
    "Cantilever: Mcr by an elastic eigenvalue solution; root built in (lateral displacement, lateral bending, "
    "twist and warping held)";
constexpr const char* cantilever_note_norwegian =
    "Utkrager: Mcr fra egenverdiløsning; innspent (sideforskyvning, sidebøyning, vridning og hvelving holdt)";

// Before the recalculation.
inline void Built_in_cantilever()
{
    Start_whole_beam({2}, "I", "F");
    load_level_option = 1;
    Type_uniform_load(Load_case::g, 0, 1, "10");
}
