// An overhang buckles together with its neighbouring span: the overhang's Mcr comes from the two spans as one
// beam with every load of both, and the neighbour's flanges take the pair's load factor where it is lower
// than their own. The references are an outside eigenvalue solution of the whole beam (thin-walled beam
// elements, forks at the supports, the couple as a moment on the section and as two vertical forces, the
// lower taken). Every case: the user-defined annex with every factor 1.0, no self-weight, G only, load
// level top, no restraint points; the welded I 300 x 150 x 7.1 x 10.7 in S235 unless said.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "checks/overhang_pair_fixture.h"
#include "checks/solved_buckling_notes.h"
#include "checks/whole_beam_fixture.h"
#include "model/model.h"
#include "platform/number_format.h"
#include "platform/test_support.h"

namespace {

// Mcr (kNm) of a checked flange as its C1 shows it.
double Mcr_of(int span, bool bottom)
{
    return Shown_mcr(span, bottom);
}

TEST(OverhangPair, SaggingZonesOfBothSpansBuckleAsOne)
{
    Couple_beam(1);
    Recalculate_whole_beam();
    ASSERT_NEAR(ltb_med_top[1][1], -40.14, 0.02);
    ASSERT_NEAR(ltb_med_top[2][1], -27.5, 0.01);
    ASSERT_NEAR(ltb_med_bot[2][1], 10.0, 0.01);
    EXPECT_NEAR(Mcr_of(1, false), 58.11, 0.02 * 58.11);
    EXPECT_NEAR(Mcr_of(2, false), 39.81, 0.02 * 39.81);
    EXPECT_NEAR(Mcr_of(2, true), 14.48, 0.02 * 14.48);
    EXPECT_TRUE(Couple_note_due(2));
}

// With every load 1.1 times as large the beam fails (1.055 by the whole beam's load factor); the models of
// the spans apart passed it at 0.923.
TEST(OverhangPair, LoadsTenPerCentHigherFail)
{
    Couple_beam(1.1);
    Recalculate_whole_beam();
    const float largest = std::max({uf_ltb_max_top[1], uf_ltb_max_bot[1], uf_ltb_max_top[2], uf_ltb_max_bot[2]});
    EXPECT_GE(largest, 1.0f);
    EXPECT_NEAR(largest, 1.055, 0.02 * 1.055);
}

TEST(OverhangPair, DeeperGirderToo)
{
    Couple_beam(1);
    Welded_i_500();
    Recalculate_whole_beam();
    EXPECT_NEAR(Mcr_of(1, false), 232.7, 0.02 * 232.7);
}

// Spans 1.5 / 6 / 1.5 m free at both ends, the welded I 500 in S355, 10 kN/m on every span, +25 kNm at 0.5 m
// of span 1 and -25 kNm at 1.0 m of span 3 (mirror images): the whole beam buckles at a load factor of 5.320,
// and every flange that is checked has its Mcr at that factor times its own design moment.
TEST(OverhangPair, FreeAtBothEndsTheModelIsTheWholeBeam)
{
    Start_whole_beam({1.5f, 6, 1.5f}, "F", "F");
    Welded_i_500();
    load_level_option = 1;
    for (int span = 1; span <= 3; ++span)
        Type_uniform_load(Load_case::g, span - 1, span, "10");
    Type_moment_load(0, 1, "25", "0.5");
    Type_moment_load(1, 3, "-25", "1.0");
    Recalculate_whole_beam();
    int checked = 0;
    for (int span = 1; span <= 3; ++span)
        for (bool bottom : {false, true}) {
            const float med = (bottom ? ltb_med_bot : ltb_med_top)[span][1];
            if (med == 0)
                continue;
            SCOPED_TRACE(std::to_string(span) + (bottom ? " bottom" : " top"));
            ++checked;
            const double reference = 5.320 * std::fabs(med);
            EXPECT_NEAR(Mcr_of(span, bottom), reference, 0.02 * reference);
        }
    EXPECT_GE(checked, 4);
    EXPECT_NEAR(Mcr_of(1, false), Mcr_of(3, false), 1e-4 * Mcr_of(1, false));
    EXPECT_NEAR(Mcr_of(1, true), Mcr_of(3, true), 1e-4 * Mcr_of(1, true));
}

// Spans 6 / 2 m, 40 kN/m on the overhang alone: span 1 is hogging all along, as the overhang is, so the pair
// is the model it always was, and the overhang keeps its figures: 80.0 kNm, Mcr 142.1 kNm, 1.045. Span 1,
// unloaded, bent from nothing to 80 kNm over the support, buckles with it: its bottom flange takes the pair's
// Mcr, 142.1 kNm, below its own table value (C1 1.77 at psi 0 over 6 m: 146.8 kNm).
TEST(OverhangPair, NeighbourTakesThePairsFactorWhereItIsLower)
{
    Start_whole_beam({6, 2}, "R", "F");
    steel_grade_index = 0;
    load_level_option = 1;
    Type_uniform_load(Load_case::g, 0, 2, "40");
    Recalculate_whole_beam();
    EXPECT_NEAR(ltb_med_bot[2][1], 80.0, 0.01);
    EXPECT_NEAR(Mcr_of(2, true), 142.1, 0.0005 * 142.1);
    EXPECT_NEAR(uf_ltb_bot[2][1], 1.045, 0.0005);
    EXPECT_NEAR(ltb_med_bot[1][1], 80.0, 0.01);
    EXPECT_NEAR(Mcr_of(1, true), 142.1, 0.002 * 142.1);
    const double table = 1.77 * Uniform_moment_mcr(6);
    EXPECT_LT(Mcr_of(1, true), 0.99 * table);
}

// Span 1's top flange held all along: the pair cannot buckle in the mode that span 1's sagging zone, which
// compresses that flange, shares with the overhang; span 1's load must not lower the overhang's Mcr below
// what it is with span 1 unloaded and the same restraint.
TEST(OverhangPair, HeldNeighbourFlangeIsNotLeftOut)
{
    const auto overhang_mcr = [](bool span_one_loaded) {
        Couple_beam(1, span_one_loaded);
        top_flange_restrained[1] = -1;
        Recalculate_whole_beam();
        const double top = Mcr_of(2, false), bottom = Mcr_of(2, true);
        model_reset();
        platform_reset_recorded();
        return std::make_pair(top, bottom);
    };
    const auto loaded = overhang_mcr(true);
    const auto unloaded = overhang_mcr(false);
    EXPECT_GE(loaded.first, 0.999 * unloaded.first);
    EXPECT_GE(loaded.second, 0.999 * unloaded.second);
}

// A couple in the neighbouring span, away from the overhang's support, where span 1's moment has the other
// sign from the overhang's: it changes the overhang's Mcr (the pair carries it), and the overhang's figures
// say that the lower of the two forms of the couple was taken.
TEST(OverhangPair, CoupleInTheNeighbourCountsForTheOverhang)
{
    const auto overhang = [](bool couple) {
        Start_whole_beam({6, 2}, "R", "F");
        steel_grade_index = 0;
        load_level_option = 1;
        Type_uniform_load(Load_case::g, 0, 1, "10");
        Type_uniform_load(Load_case::g, 1, 2, "20");
        if (couple)
            Type_moment_load(0, 1, "-40", "2");
        Recalculate_whole_beam();
        const double mcr = Mcr_of(2, true);
        const bool note = Couple_note_due(2);
        EXPECT_NEAR(ltb_med_bot[2][1], 40, 0.01);
        model_reset();
        platform_reset_recorded();
        return std::make_pair(mcr, note);
    };
    const auto without = overhang(false);
    const auto with = overhang(true);
    EXPECT_FALSE(without.second);
    EXPECT_TRUE(with.second);
    EXPECT_GT(std::fabs(with.first - without.first), 0.01 * without.first);
}

}
