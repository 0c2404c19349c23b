// Lateral-torsional buckling of spans without load of their own, checked end to end: a flange that only the
// rounding of the analysis compresses is not checked (a beam and its mirror image show the same), and a
// flange with k above 1 takes the Mcr of the stretched span under its end moments. The welded I 300 x 150 x
// 7.1 x 10.7 in S235 unless said.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

#include "checks/detailed_result_text.h"
#include "checks/ritz_span_buckling.h"
#include "checks/solved_buckling_notes.h"
#include "checks/whole_beam_fixture.h"
#include "model/model.h"
#include "model/section_types.h"
#include "platform/number_format.h"
#include "platform/test_support.h"
#include "platform/windows.h"
#include "sections/profile_table_readers.h"
#include "support/comma_locale.h"

namespace {

constexpr double pi = 3.14159265358979;

struct Side_spans_case {
    const char* name;
    bool default_annex;  // the Eurocode annex with its own factors (1.35 on G); else every factor 1.0
    const char* g;       // kN/m on the middle span
    int16_t restraint_points = 0;  // on both flanges of both side spans
};

void PrintTo(const Side_spans_case& c, std::ostream* os)
{
    *os << c.name;
}

// Spans 9 / 6 / 9 m on simple supports, G on the middle span only: the side spans carry no load and are bent
// by the hogging moments over the interior supports alone, from those to nothing at the end supports. Each
// side span's bottom flange is compressed; its top flange is not, but for what the analysis leaves of its
// end moment at the simple end, a few millionths of a kNm of either sign.
void Side_spans_beam(const Side_spans_case& c)
{
    Start_whole_beam({9, 6, 9}, "R", "R");
    steel_grade_index = 0;
    if (c.default_annex)
        annex_code = "Euc";
    for (int span : {1, 3})
        ltb_restraints_top[span] = ltb_restraints_bot[span] = c.restraint_points;
    Type_uniform_load(Load_case::g, 0, 2, c.g);
}

struct Flange_shown {
    std::string label;
    int32_t colour;
    std::string values;
    std::string utilisation;
};

Flange_shown Shown(int span, bool bottom)
{
    Build_ltb_result_text(span);
    const Result_line_record& line = bottom ? detres_ltb_bot_line : detres_ltb_top_line;
    const std::string label = Control_name(bottom ? "Lbl_vipp_bot" : "Lbl_vipp_top", span - 1);
    const Recorded_form& main = Recorded_window(main_window_name);
    return {main.text(label), main.fore_color(label), line.values, line.utilisation};
}

class Side_spans : public testing::TestWithParam<std::tuple<Side_spans_case, const char*>> {};

TEST_P(Side_spans, MirrorImagesShowTheSameAndNoUncompressedFlangeIsChecked)
{
    const auto& [c, locale_name] = GetParam();
    std::optional<Locale_for_test> locale;
    if (locale_name) {
        locale.emplace(locale_name);
        ASSERT_TRUE(locale->active());
    }
    Side_spans_beam(c);
    Recalculate_whole_beam();
    for (int combination = 1; combination <= combination_count; ++combination)
        for (int span : {1, 3}) {
            SCOPED_TRACE(span);
            EXPECT_EQ(uf_ltb_top[span][combination], 0);
            EXPECT_EQ(ltb_mbrd_top[span][combination], 0);
            EXPECT_GT(uf_ltb_bot[span][combination], 0);
        }
    EXPECT_FALSE(ltb_top_not_verifiable[1]);
    EXPECT_FALSE(ltb_top_not_verifiable[3]);
    for (bool bottom : {false, true}) {
        SCOPED_TRACE(bottom ? "bottom flange" : "top flange");
        const Flange_shown first = Shown(1, bottom);
        const Flange_shown last = Shown(3, bottom);
        EXPECT_EQ(first.label, last.label);
        EXPECT_EQ(first.colour, last.colour);
        EXPECT_EQ(first.values, last.values);
        EXPECT_EQ(first.utilisation, last.utilisation);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Loads, Side_spans,
    testing::Combine(testing::Values(Side_spans_case{"default_annex_g_10", true, "10"},
                                     Side_spans_case{"factors_one_g_10", false, "10"},
                                     Side_spans_case{"factors_one_g_35", false, "35"}),
                     testing::Values(nullptr, norwegian_locale)),
    [](const testing::TestParamInfo<std::tuple<Side_spans_case, const char*>>& info) {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_comma_locale" : "");
    });

// With two restraint points on each flange of the side spans the top flanges are checked segment by segment:
// none of their segments is compressed by more than the rounding either.
TEST(SideSpans, RestrainedFlangeThatNothingCompressesIsNotChecked)
{
    for (const Side_spans_case& c : {Side_spans_case{"default_annex", true, "10", 2},
                                     Side_spans_case{"factors_one", false, "35", 2}}) {
        SCOPED_TRACE(c.name);
        Side_spans_beam(c);
        Recalculate_whole_beam();
        for (int span : {1, 3}) {
            SCOPED_TRACE(span);
            for (int combination = 1; combination <= combination_count; ++combination)
                EXPECT_EQ(uf_ltb_top[span][combination], 0);
            EXPECT_FALSE(ltb_top_not_verifiable[span]);
            EXPECT_GT(uf_ltb_max_bot[span], 0);
        }
        EXPECT_EQ(Shown(1, false).values, Shown(3, false).values);
        model_reset();
        platform_reset_recorded();
    }
}

// The same beam with G 35 kN/m, load level top, k-top 2 and k-bot 0.5 on span 3. By Clapeyron's equation
// (symmetric, 2 M (9 + 6) + 6 M = -35 x 6^3 / 4) the interior supports carry 52.5 kNm hogging, which
// compresses span 3's bottom flange at its start and nothing at its end (psi 0). k 0.5 keeps the span length:
// C1 1.86, pi^2 E Iz / L^2 = 154.22 kN, sqrt(Iw / Iz + L^2 G It / (pi^2 E Iz)) = 320.1 mm, Mcr = 1.86 x 49.37
// = 91.83 kNm, lambda = sqrt(141.49 / 91.83) = 1.241, phi 1.526, chi 0.4146, Mb,Rd 58.65 kNm: 0.8951. The top
// flange, with k 2, is not checked: nothing compresses it.
TEST(SideSpans, GoverningFlangeIsTheCompressedOne)
{
    Side_spans_beam({"k", false, "35"});
    load_level_option = 1;
    ltb_k_top[3] = 2;
    ltb_k_bot[3] = 0.5f;
    Recalculate_whole_beam();
    EXPECT_NEAR(ltb_med_bot[3][1], 52.5, 0.01);
    const double l = 9000, e = 210000, g = e / 2.6;
    const double m0 = pi * pi * e * welded_i_iz / (l * l) *
                      std::sqrt(welded_i_iw / welded_i_iz + l * l * g * welded_i_it / (pi * pi * e * welded_i_iz)) / 1e6;
    const double utilisation = 52.5 / Welded_i_s235_mb_rd(1.86 * m0);
    ASSERT_NEAR(utilisation, 0.8951, 0.0005);
    EXPECT_NEAR(uf_ltb_max_bot[3], utilisation, 0.002 * utilisation);
    EXPECT_EQ(uf_ltb_max_top[3], 0);
    EXPECT_FALSE(ltb_top_not_verifiable[3]);
    EXPECT_EQ(Recorded_window(main_window_name).text("Lbl_vipp_bot_2"), Format_number(utilisation, "0.00"));
}

// IPE 300 of the shipped table in S355 on spans 1 / 6 / 1 m with free ends, a point load of 100 kN at the
// free start and one of -100 kN at the free end, load level top: the middle span carries nothing of its own
// and is bent by +100 kNm and -100 kNm at its ends (psi -1). Its top flange, compressed towards its end, with
// k 2: the span 12 m long under the same moments between forks, by the Ritz solution (published IPE 300
// values), 105 kNm (C1 2.65 over 12 m; the table's 2.90 read over 12 m gave 114.9). With k 1 the table holds:
// C1 2.60 over 6 m.
void Ipe_300_between_tip_loads(float k_top)
{
    Start_whole_beam({1, 6, 1}, "F", "F");
    ASSERT_TRUE(Read_profile_tables().empty());
    section_type = section_ipe;
    row_ipe = 10;
    load_level_option = 1;
    ltb_k_top[2] = k_top;
    Type_point_load(Load_case::g, 0, 1, "100", "0");
    Type_point_load(Load_case::g, 1, 3, "-100", "1");
}

TEST(StretchedUnloadedSpan, TakesTheMcrOfTheStretchedSpan)
{
    Ipe_300_between_tip_loads(2);
    Recalculate_whole_beam();
    // The point loads act at the free ends: 100 kNm.
    ASSERT_NEAR(ltb_med_top[2][1], -100, 0.01);

    constexpr double e = 210000, stretch = 2;
    ritz::Span span;
    span.section = {e * 6.038e6, e / 2.6 * 2.012e5, e * 1.259e11};
    span.length = 6000 * stretch;
    span.moment = [](double x_mm) { return 1e6 * (100 - 200 * x_mm / 12000); };
    const double reference = ritz::Smallest_load_factor(span) * 100;
    ASSERT_NEAR(reference, 105.0, 0.01 * 105.0);
    const double shown = Shown_mcr(2, false);
    EXPECT_GT(shown, 0.98 * reference);
    EXPECT_LT(shown, 1.01 * reference);
    EXPECT_TRUE(Span_solution_note_due(2));
}

struct K_one_case {
    const char* name;
    int16_t load_level;
    double mcr;        // kNm
    double tolerance;  // relative
};

class Unloaded_span_at_k_one : public testing::TestWithParam<K_one_case> {};

// With k 1 the span takes the table, C1 2.60 at psi -1 over 6 m: pi^2 E Iz / L^2 = 347.63 kN, sqrt(Iw / Iz + L^2
// G It / (pi^2 E Iz)) = 260.0 mm, Mcr = 2.60 x 90.38 = 235.0 kNm, or the load factor of the whole beam times its
// 99.9 kNm where that is lower: with the tip loads on the top flange the overhangs buckle first, and the span
// with them, at 1.9818 (an outside eigenvalue solution of the whole beam, forks at the two supports): 197.98 kNm;
// with them at the centroid at 2.843, and the table holds.
TEST_P(Unloaded_span_at_k_one, TakesTheTableOrTheWholeBeamWhereLower)
{
    const K_one_case& c = GetParam();
    Ipe_300_between_tip_loads(1);
    load_level_option = c.load_level;
    Recalculate_whole_beam();
    EXPECT_NEAR(Shown_mcr(2, false), c.mcr, c.tolerance * c.mcr);
}

INSTANTIATE_TEST_SUITE_P(LoadLevels, Unloaded_span_at_k_one,
                         testing::Values(K_one_case{"top_flange_whole_beam", 1, 197.98, 0.002},
                                         K_one_case{"centroid_table", 2, 234.99, 5e-5}),
                         [](const testing::TestParamInfo<K_one_case>& info) { return std::string(info.param.name); });

// A span that carries nothing of its own beside an overhang buckles together with it: each of its flanges that
// takes the eigenvalue solution (the singly symmetric I, or k above 1) takes the pair's load factor where it is
// lower than its own, as a flange that takes the table does.

// Spans 6 / 2 m, simple, simple, free, the singly symmetric I 600 x 200 / 400 x 12 x 20 / 20 in S235, 120 kN/m
// on the overhang: span 1's bottom flange, compressed from nothing to 240 kNm over the support, takes the
// pair's Mcr, Mb,Rd 681.3 kNm by an outside eigenvalue solution of the pair (its own solution alone would give
// 861.5, 26 % more).
TEST(UnloadedNeighbour, SinglySymmetricFlangeTakesThePairsFactor)
{
    Start_whole_beam({6, 2}, "R", "F");
    Set_mono_i_600();
    steel_grade_index = 0;
    load_level_option = 1;
    Type_uniform_load(Load_case::g, 0, 2, "120");
    Recalculate_whole_beam();
    EXPECT_NEAR(ltb_med_bot[1][1], 240, 0.01);
    EXPECT_NEAR(ltb_mbrd_bot[1][1], 681.3, 0.005 * 681.3);
}

// Spans 1.5 / 3 m, simple, simple, free, 20 kN/m on the overhang: 90 kNm over the support. Span 1's bottom
// flange with k 2 has its own Mcr from the span 3 m long between forks under 0 to 90 kNm (the tests' Ritz
// solution); the pair buckles at 2.2174 (an independent eigenvalue solution of the two spans), 199.6 kNm, well
// below it, and the flange takes that, with the statement of the span's solution.
TEST(UnloadedNeighbour, FlangeWithKTwoTakesThePairsFactor)
{
    Start_whole_beam({1.5f, 3}, "R", "F");
    steel_grade_index = 0;
    load_level_option = 1;
    ltb_k_bot[1] = 2;
    Type_uniform_load(Load_case::g, 0, 2, "20");
    Recalculate_whole_beam();
    ASSERT_NEAR(ltb_med_bot[1][1], 90, 0.01);
    constexpr double e = 210000;
    ritz::Span own;
    own.section = {e * welded_i_iz, e / 2.6 * welded_i_it, e * welded_i_iw};
    own.length = 3000;
    own.moment = [](double x_mm) { return 90e6 * x_mm / 3000; };
    const double own_mcr = ritz::Smallest_load_factor(own) * 90;
    const double pair_mcr = 2.2174 * 90;
    ASSERT_LT(pair_mcr, 0.6 * own_mcr);
    EXPECT_NEAR(Shown_mcr(1, true), pair_mcr, 0.02 * pair_mcr);
    EXPECT_NEAR(Shown_mcr(2, true), pair_mcr, 0.02 * pair_mcr);
    EXPECT_TRUE(Span_solution_note_due(1));
}

// The couple beam of the overhang tests with span 1 unloaded (20 kN/m and -30 kNm at 1.5 m of the 2 m
// overhang): span 1 is bent from nothing to 10 kNm over the support, and its bottom flange, at k 1 with the
// table, would have C1 1.77 over 6 m, 146.8 kNm. The pair buckles at 2.4317 (an independent eigenvalue
// solution, the couple in both of its forms): 24.3 kNm, and the flange takes that, from a model that carries a
// couple, which its figures say.
TEST(UnloadedNeighbour, TableFlangeTakingThePairsFactorStatesTheCouple)
{
    Start_whole_beam({6, 2}, "R", "F");
    steel_grade_index = 0;
    load_level_option = 1;
    Type_uniform_load(Load_case::g, 0, 2, "20");
    Type_moment_load(0, 2, "-30", "1.5");
    Recalculate_whole_beam();
    ASSERT_NEAR(ltb_med_bot[1][1], 10, 0.01);
    EXPECT_NEAR(Shown_mcr(1, true), 2.4317 * 10, 0.02 * 2.4317 * 10);
    EXPECT_LT(Shown_mcr(1, true), 0.5 * 1.77 * Uniform_moment_mcr(6));
    EXPECT_TRUE(Couple_note_due(1));
}

// The statement of the span's solution stands for a flange that was checked with it, and for no other. Spans
// 6 / 6 / 6 m with 10 kN/m on the side spans: the middle span carries nothing and hogs all along, 18 kNm at
// both supports by the three-moment equations (2 M (6 + 6) + M 6 = 10 x 6^3 / 4), so only its bottom flange is
// checked. With k 2 on the top flange alone nothing takes the solution (the bottom flange takes the table at
// k 1); with k 2 on the bottom flange it does.
struct Statement_case {
    const char* name;
    float k_top, k_bot;
    bool due;
};

void PrintTo(const Statement_case& c, std::ostream* os)
{
    *os << c.name;
}

class Span_solution_statement : public testing::TestWithParam<Statement_case> {};

TEST_P(Span_solution_statement, OnlyForACheckedFlange)
{
    const Statement_case& c = GetParam();
    Start_whole_beam({6, 6, 6}, "R", "R");
    steel_grade_index = 0;
    ltb_k_top[2] = c.k_top;
    ltb_k_bot[2] = c.k_bot;
    Type_uniform_load(Load_case::g, 0, 1, "10");
    Type_uniform_load(Load_case::g, 1, 3, "10");
    Recalculate_whole_beam();
    EXPECT_NEAR(ltb_med_bot[2][1], 18, 0.01);
    EXPECT_EQ(uf_ltb_max_top[2], 0);
    EXPECT_EQ(Span_solution_note_due(2), c.due);
}

INSTANTIATE_TEST_SUITE_P(Factors, Span_solution_statement,
                         testing::Values(Statement_case{"k_two_on_the_unchecked_top_flange", 2, 1, false},
                                         Statement_case{"k_two_on_the_checked_bottom_flange", 1, 2, true}),
                         [](const testing::TestParamInfo<Statement_case>& info) { return std::string(info.param.name); });

}
