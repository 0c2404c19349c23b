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

// The held built-in cantilever: the welded I in S235 as one 3 m span built in at its start and free at its end
// (mirrored: free at its start, built in at its end, the load at x 0), 20 kN at its tip on the top flange, the
// Eurocode annex's factors, G only, no self-weight; its compressed bottom flange held at 2 points or all along.
// A hold leaves the twist free: the flange is checked with the cantilever's load factor times its own design
// moment, never in segments. By hand MEd = 1.35 x 20 kN x 3 m = 81.0 kNm at the root. The independent
// whole-beam solution buckles at 2.9339 (2 points) and 2.9527 (all along) times the load, whose root moment is
// 20 x 3 = 60 kNm: Mcr = 176.0 and 177.2 kNm. Against Mcr = 240.2 kNm of C1 = 1 over the 3 m by the
// three-factor formula, C1 = 0.733 and 0.737. Wpl fy = 602 098 x 235 = 141.49 kNm (class 1, gamma_M1 1.0),
// curve c: lambda = 0.8965 and 0.8937, chi = 0.6020 and 0.6037, Mb,Rd = 85.2 and 85.4 kNm, 0.95 either way.
struct Held_cantilever_case {
    const char* name;
    int points;  // restraint points of the bottom flange; 0: held all along
    bool mirror;
    const char* language;
    const char* values;  // MEd / Mb,Rd as the lines show them
    const char* c1;      // the equivalent C1 of the bottom flange
};
inline void PrintTo(const Held_cantilever_case& c, std::ostream* os)
{
    *os << c.name;
}
inline std::string Held_cantilever_case_name(const testing::TestParamInfo<Held_cantilever_case>& info)
{
    return info.param.name;
}

// Before the recalculation.
inline void Held_built_in_cantilever(const Held_cantilever_case& c)
{
    Start_whole_beam({3}, c.mirror ? "F" : "I", c.mirror ? "I" : "F");
    steel_grade_index = 0;  // S235
    annex_code = "Euc";
    load_level_option = 1;
    ltb_restraints_bot[1] = static_cast<int16_t>(c.points);
    bot_flange_restrained[1] = c.points == 0 ? -1 : 0;
    Type_point_load(Load_case::g, 0, 1, "20", c.mirror ? "0" : "3");
}

// 2 points and all along, in English and in Norwegian, and the mirror images.
inline std::vector<Held_cantilever_case> Held_cantilever_cases()
{
    return {
        {"two_points", 2, false, "Eng", "81.0 / 85.2", "0.733"},
        {"two_points_norwegian", 2, false, "Nor", "81.0 / 85.2", "0.733"},
        {"all_along", 0, false, "Eng", "81.0 / 85.4", "0.737"},
        {"all_along_norwegian", 0, false, "Nor", "81.0 / 85.4", "0.737"},
        {"two_points_mirror", 2, true, "Eng", "81.0 / 85.2", "0.733"},
        {"two_points_mirror_norwegian", 2, true, "Nor", "81.0 / 85.2", "0.733"},
        {"all_along_mirror", 0, true, "Eng", "81.0 / 85.4", "0.737"},
        {"all_along_mirror_norwegian", 0, true, "Nor", "81.0 / 85.4", "0.737"},
    };
}
