// The built-in cantilever in the tests: the welded I of the whole-beam fixture as a 2 m span built in at its
// start and free at its end, G 10 kN/m on the top flange; the words in which the report and the detailed
// results state the root assumption of its buckling figures, those that say a span's figures come from its
// solution between its supports, those that say a couple took the lower of its two forms, and those that
// say a cantilever's model held a flange; and the beams on which each statement is due and none is.
#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "checks/whole_beam_fixture.h"

constexpr const char* cantilever_note_english =
    "Cantilever: Mcr by an elastic eigenvalue solution; root built in (lateral displacement, lateral bending, "
    "twist and warping held)";
constexpr const char* cantilever_note_norwegian =
    "Utkrager: Mcr fra egenverdiløsning; innspent (sideforskyvning, sidebøyning, vridning og hvelving holdt)";

constexpr const char* span_note_english = "Mcr from an elastic eigenvalue solution of the span between its supports";
constexpr const char* span_note_norwegian = "Mcr fra elastisk egenverdiløsning av feltet mellom oppleggene";

constexpr const char* couple_note_english =
    "Moment loads: Mcr the lower of a vertical force pair and a moment on the section";
constexpr const char* couple_note_norwegian =
    "Momentlaster: Mcr den laveste av vertikalt kraftpar og moment på tverrsnittet";

constexpr const char* held_note_english = "Held cantilever flanges: twist free";
constexpr const char* held_note_norwegian = "Stagede flenser på utkrager: vridning fri";

// Before the recalculation.
inline void Built_in_cantilever()
{
    Start_whole_beam({2}, "I", "F");
    load_level_option = 1;
    Type_uniform_load(Load_case::g, 0, 1, "10");
}

struct Cantilever_case {
    const char* name;
    void (*set)();  // the beam and its settings, before the recalculation
    const char* language;
    const char* note;  // nullptr: no note
};
inline void PrintTo(const Cantilever_case& c, std::ostream* os)
{
    *os << c.name;
}
inline std::string Cantilever_case_name(const testing::TestParamInfo<Cantilever_case>& info)
{
    return info.param.name;
}

// The statement of the last span of each beam: its root for a built-in cantilever, the span's solution for a
// loaded span between two supports, none for an overhang (modelled with its neighbour as it is) or where the
// figures are not the solution's.
inline std::vector<Cantilever_case> Cantilever_note_cases()
{
    return {
        Cantilever_case{"built_in", Built_in_cantilever, "Eng", cantilever_note_english},
        Cantilever_case{"built_in_norwegian", Built_in_cantilever, "Nor", cantilever_note_norwegian},
        // Fixed at its end, free at its start: built in all the same.
        Cantilever_case{"built_in_at_the_end",
                        [] {
                            Start_whole_beam({2}, "F", "I");
                            Type_uniform_load(Load_case::g, 0, 1, "10");
                        },
                        "Eng", cantilever_note_english},
        Cantilever_case{"built_in_with_typed_factors",
                        [] {
                            Built_in_cantilever();
                            c_manual_on[1] = c_typed_top[1] = c_typed_bot[1] = true;
                            c1_manual_top[1] = c1_manual_bot[1] = 1.0f;
                        },
                        "Eng", nullptr},
        Cantilever_case{"built_in_buckling_off",
                        [] {
                            Built_in_cantilever();
                            ltb_check_off = true;
                        },
                        "Eng", nullptr},
        // An overhang's root is its neighbouring span, modelled as it is.
        Cantilever_case{"overhang",
                        [] {
                            Start_whole_beam({6, 2}, "R", "F");
                            Type_uniform_load(Load_case::g, 0, 1, "10");
                            Type_uniform_load(Load_case::g, 1, 2, "10");
                        },
                        "Eng", nullptr},
        Cantilever_case{"simple_span",
                        [] {
                            Start_whole_beam({6}, "R", "R");
                            Type_uniform_load(Load_case::g, 0, 1, "10");
                        },
                        "Eng", span_note_english},
        Cantilever_case{"simple_span_norwegian",
                        [] {
                            Start_whole_beam({6}, "R", "R");
                            Type_uniform_load(Load_case::g, 0, 1, "10");
                        },
                        "Nor", span_note_norwegian},
        Cantilever_case{"end_span_of_two",
                        [] {
                            Start_whole_beam({6, 6}, "R", "R");
                            Type_uniform_load(Load_case::g, 0, 1, "10");
                            Type_uniform_load(Load_case::g, 1, 2, "10");
                        },
                        "Eng", span_note_english},
        Cantilever_case{"simple_span_with_typed_factors",
                        [] {
                            Start_whole_beam({6}, "R", "R");
                            Type_uniform_load(Load_case::g, 0, 1, "10");
                            c_manual_on[1] = c_typed_top[1] = c_typed_bot[1] = true;
                            c1_manual_top[1] = c1_manual_bot[1] = 1.0f;
                        },
                        "Eng", nullptr},
    };
}

// Restraint points on both flanges of the built-in cantilever: it is checked whole all the same, on its
// built-in root, with its flanges held in the model.
inline void Built_in_cantilever_with_restraint_points()
{
    Built_in_cantilever();
    ltb_restraints_top[1] = ltb_restraints_bot[1] = 1;
}
