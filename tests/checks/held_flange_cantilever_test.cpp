// Held flanges in the cantilevers' models. A hold of one flange (a restraint point, or the flange held all
// along) holds that flange's line laterally and leaves the twist free; a cantilever or an overhang buckles
// turning about it with its free end swinging, so each of its flanges is checked with its model's load factor
// times its own design moment, never segment by segment between forks. An overhang's model takes its
// neighbouring span whole with the neighbour's holds, and a neighbour's flange that nothing holds takes the
// pair's factor where it is lower than its own. The references are independent eigenvalue solutions of the
// whole beam (thin-walled beam elements, 40 a metre, forks at the simple supports, the root built in, a hold
// as an exact constraint on the lateral displacement of the flange's outer face, the twist free there, a couple
// taken in both of its forms and the lower kept); each agrees with a second such solution, which held the
// flange by a stiff spring, within 0.1 % (0.8 % for the tip couple). Every case: the user-defined annex with
// every factor 1.0, no self-weight, G only, load level top, the welded I 300 x 150 x 7.1 x 10.7 in S235 unless
// said; restraint points at L / (n + 1).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "checks/overhang_pair_fixture.h"
#include "checks/solved_buckling_notes.h"
#include "checks/whole_beam_fixture.h"
#include "model/model.h"
#include "support/comma_locale.h"

namespace {

// A flange's expected figures: its design moment by statics and the model's load factor.
struct Flange_expectation {
    int span;
    bool bottom;
    double design_moment;  // kNm, |MEd| by statics
};

// Every flange listed has Mcr = load factor x its own design moment (within 2 %) and no segment.
void Expect_load_factor(double load_factor, const std::vector<Flange_expectation>& flanges)
{
    for (const Flange_expectation& f : flanges) {
        SCOPED_TRACE("span " + std::to_string(f.span) + (f.bottom ? " bottom" : " top"));
        const float med = (f.bottom ? ltb_med_bot : ltb_med_top)[f.span][1];
        EXPECT_NEAR(std::fabs(med), f.design_moment, 0.001 * f.design_moment + 0.01);
        const double reference = load_factor * f.design_moment;
        EXPECT_NEAR(Shown_mcr(f.span, f.bottom), reference, 0.02 * reference);
        EXPECT_EQ((f.bottom ? ltb_seg_bot : ltb_seg_top)[f.span][1], 0);
        EXPECT_FALSE((f.bottom ? ltb_bot_not_verifiable : ltb_top_not_verifiable)[f.span]);
    }
}

// The restraint of a flange: restraint points, or held all along.
void Hold(int span, bool bottom, int points, bool all_along = false)
{
    (bottom ? ltb_restraints_bot : ltb_restraints_top)[span] = static_cast<int16_t>(points);
    (bottom ? bot_flange_restrained : top_flange_restrained)[span] = all_along ? -1 : 0;
}

struct Couple_beam_case {
    const char* name;
    bool mirror;
    bool i_500;
    bool hold_bottom;  // span 1's bottom flange (the neighbour's), else its top flange
    int points;        // 0: held all along
    double load_factor;
};

void PrintTo(const Couple_beam_case& c, std::ostream* os)
{
    *os << c.name;
}

class Couple_beam_with_a_held_neighbour : public testing::TestWithParam<Couple_beam_case> {};

// The couple beam of the overhang tests (spans 6 / 2 m, 10 kN/m, 20 kN/m and -30 kNm at 1.5 m of the
// overhang) with a flange of span 1 held: the whole beam buckles at 1.4978 with its bottom flange held at 2
// points (1.5049 held all along; 1.4482 with nothing held), where span 1 alone gives 1.722. Span 1's top
// flange takes the pair's factor, 1.4978 x 40.14 = 60.1 kNm; the overhang's flanges 41.2 and 15.0 kNm. The
// mirror image gives the same. In the welded I 500 x 200 x 8 x 16 (S355) the whole beam buckles at 5.8021.
// With span 1's top flange held at 2 points instead, the mode that joins the two sagging zones is stopped: the
// overhang's flanges at 3.3750 times their design moments (the top flange of span 1 is then checked in its
// segments).
TEST_P(Couple_beam_with_a_held_neighbour, EveryUnheldFlangeAtTheWholeBeamsFactor)
{
    const Couple_beam_case& c = GetParam();
    Couple_beam(1, true, c.mirror);
    if (c.i_500)
        Welded_i_500();
    const int span = c.mirror ? 2 : 1, overhang = c.mirror ? 1 : 2;
    Hold(span, c.hold_bottom, c.points, c.points == 0);
    Recalculate_whole_beam();
    std::vector<Flange_expectation> flanges{{overhang, false, 27.5}, {overhang, true, 10.0}};
    if (c.hold_bottom)
        flanges.push_back({span, false, 40.14});
    else
        EXPECT_GT(ltb_seg_top[span][1], 0);
    Expect_load_factor(c.load_factor, flanges);
}

INSTANTIATE_TEST_SUITE_P(
    Holds, Couple_beam_with_a_held_neighbour,
    testing::Values(Couple_beam_case{"bottom_at_two_points", false, false, true, 2, 1.4978},
                    Couple_beam_case{"bottom_at_two_points_mirror", true, false, true, 2, 1.4978},
                    Couple_beam_case{"bottom_all_along", false, false, true, 0, 1.5049},
                    Couple_beam_case{"bottom_all_along_mirror", true, false, true, 0, 1.5049},
                    Couple_beam_case{"bottom_at_two_points_i_500", false, true, true, 2, 5.8021},
                    Couple_beam_case{"top_at_two_points", false, false, false, 2, 3.3750},
                    Couple_beam_case{"top_at_two_points_mirror", true, false, false, 2, 3.3750}),
    [](const testing::TestParamInfo<Couple_beam_case>& info) { return std::string(info.param.name); });

class Held_neighbour_loads_higher : public testing::TestWithParam<const char*> {};

// Every load 1.1 times as large, span 1's bottom flange held at 2 points: the whole beam's factor 1.4978 / 1.1
// leaves span 1's top flange at Mcr 60.1 kNm under 44.15 kNm. By hand: lambda = sqrt(141.49 / 60.1) = 1.534,
// phi 2.004, chi 0.3037, Mb,Rd 42.97 kNm, 1.028: it fails (the spans' own models passed it at 0.923).
TEST_P(Held_neighbour_loads_higher, Fail)
{
    std::optional<Locale_for_test> locale;
    if (GetParam()) {
        locale.emplace(GetParam());
        ASSERT_TRUE(locale->active());
    }
    Couple_beam(1.1);
    Hold(1, true, 2);
    Recalculate_whole_beam();
    const double by_hand = 40.14 * 1.1 / Welded_i_s235_mb_rd(1.4978 * 40.14);
    ASSERT_NEAR(by_hand, 1.028, 0.001);
    const float largest = std::max({uf_ltb_max_top[1], uf_ltb_max_bot[1], uf_ltb_max_top[2], uf_ltb_max_bot[2]});
    EXPECT_GE(largest, 1.0f);
    EXPECT_NEAR(uf_ltb_max_top[1], by_hand, 0.02 * by_hand);
}

INSTANTIATE_TEST_SUITE_P(Locales, Held_neighbour_loads_higher, testing::Values(nullptr, norwegian_locale),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param ? "comma_locale" : "c_locale");
                         });

// Spans 6 / 2 m, 40 kN/m on the overhang alone, the welded I 500 in S355, span 1's top flange held at its
// middle: the pair buckles at 6.8607 (6.854 with nothing held: a hold of the flange the mode stretches
// hardly raises it). Span 1's bottom flange, compressed from nothing to 80 kNm over the support, takes the
// pair's 6.8607 x 80 = 548.9 kNm, not its own solution's 8.586 x 80; the overhang the same.
TEST(HeldNeighbour, UnheldFlangeTakesThePairsFactor)
{
    Start_whole_beam({6, 2}, "R", "F");
    Welded_i_500();
    load_level_option = 1;
    Type_uniform_load(Load_case::g, 0, 2, "40");
    Hold(1, false, 1);
    Recalculate_whole_beam();
    Expect_load_factor(6.8607, {{1, true, 80}, {2, true, 80}});
}

struct Built_in_case {
    const char* name;
    bool bottom_held;  // the compressed bottom flange, else the top (tension) flange
    int points;        // 0 with all_along false: nothing held
    bool all_along;
    double load_factor;
    bool mirror = false;  // free at its start, built in at its end
};

void PrintTo(const Built_in_case& c, std::ostream* os)
{
    *os << c.name;
}

class Held_built_in_cantilever : public testing::TestWithParam<Built_in_case> {};

// A cantilever of 3 m built in at its start, 20 kN at its tip on the top flange: 60 kNm at the root, the
// bottom flange compressed. Held at 1, 2 or 3 points of that flange it buckles at 2.9367, 2.9339 and 2.9383
// (nothing held: 2.3768), turning about the held flange with its tip swinging, where restraint segments
// between forks gave 18.46 to 61.53; held all along, 2.9527, and checked all the same. Here the tension
// flange held at 3 points holds it more: 4.1545. Its mirror image, free at its start, gives the same.
TEST_P(Held_built_in_cantilever, CompressedFlangeAtTheCantileversFactor)
{
    const Built_in_case& c = GetParam();
    Start_whole_beam({3}, c.mirror ? "F" : "I", c.mirror ? "I" : "F");
    steel_grade_index = 0;
    load_level_option = 1;
    Hold(1, c.bottom_held, c.points, c.all_along);
    Type_point_load(Load_case::g, 0, 1, "20", c.mirror ? "0" : "3");
    Recalculate_whole_beam();
    Expect_load_factor(c.load_factor, {{1, true, 60}});
    EXPECT_EQ(uf_ltb_max_top[1], 0);
    EXPECT_TRUE(Cantilever_root_note_due(1));
    EXPECT_EQ(Held_flange_note_due(1), c.points > 0 || c.all_along);
}

INSTANTIATE_TEST_SUITE_P(
    Holds, Held_built_in_cantilever,
    testing::Values(Built_in_case{"nothing_held", true, 0, false, 2.3768},
                    Built_in_case{"one_point", true, 1, false, 2.9367},
                    Built_in_case{"two_points", true, 2, false, 2.9339},
                    Built_in_case{"three_points", true, 3, false, 2.9383},
                    Built_in_case{"all_along", true, 0, true, 2.9527},
                    Built_in_case{"tension_flange_at_three_points", false, 3, false, 4.1545},
                    Built_in_case{"two_points_mirror", true, 2, false, 2.9339, true},
                    Built_in_case{"all_along_mirror", true, 0, true, 2.9527, true},
                    Built_in_case{"tension_flange_at_three_points_mirror", false, 3, false, 4.1545, true}),
    [](const testing::TestParamInfo<Built_in_case>& info) { return std::string(info.param.name); });

// The same cantilever under -30 kNm at its tip alone, its top flange compressed all along and held at 2
// points: 4.3266 x 30 = 129.8 kNm (segments between forks gave 61.62 times as much).
TEST(HeldBuiltInCantilever, TipCoupleWithTheCompressedFlangeHeld)
{
    Start_whole_beam({3}, "I", "F");
    steel_grade_index = 0;
    load_level_option = 1;
    Hold(1, false, 2);
    Type_moment_load(0, 1, "-30", "3");
    Recalculate_whole_beam();
    Expect_load_factor(4.3266, {{1, false, 30}});
    EXPECT_TRUE(Couple_note_due(1));
}

// Spans 6 / 2 m, 10 kN/m on span 1 and 20 kN/m on the overhang, the overhang's bottom flange held at 2
// points: 2.4306, its bottom flange at 2.4306 x 40 = 97.2 kNm (segments between forks gave 87.66 times 40).
TEST(HeldOverhang, BottomFlangeAtTheWholeBeamsFactor)
{
    Start_whole_beam({6, 2}, "R", "F");
    steel_grade_index = 0;
    load_level_option = 1;
    Type_uniform_load(Load_case::g, 0, 1, "10");
    Type_uniform_load(Load_case::g, 1, 2, "20");
    Hold(2, true, 2);
    Recalculate_whole_beam();
    Expect_load_factor(2.4306, {{2, true, 40}});
    EXPECT_TRUE(Held_flange_note_due(2));
}

struct Between_nodes_case {
    const char* name;
    int top_points;
    int bottom_points;
    double load_factor;
    double tolerance;  // share of the load factor
    bool mirror;
};

void PrintTo(const Between_nodes_case& c, std::ostream* os)
{
    *os << c.name;
}

class Held_between_nodes : public testing::TestWithParam<Between_nodes_case> {};

// The built-in cantilever of 3 m with 20 kN at its tip on the top flange (60 kNm at the root, the bottom flange
// compressed), its restraint points between the nodes of an even mesh of its length (at L / 3, or L / 7 apart):
// the hold acts at the restraint point itself, not at the node nearest to it. The references are an
// independent whole-beam eigenvalue solution with a node at each restraint point: both flanges held at 2
// points, 17.92 (a hold of both flanges at one place holds the twist there too); the compressed flange at 6
// points, 2.9478. Where the two flanges are held at different points each hold stands at its own point, not
// on a node that the other flange's nearby point already holds: top at 4 points (600, 1200, ... mm) and bottom
// at 5 (500, 1000, ... mm), 91.882; top at 5 and bottom at 4, 83.454; top 2 and bottom 3, 25.304; top 3 and
// bottom 2, 22.490; top 1 and bottom 2, 9.9577 (a second such solution, converged at 40 and 80 elements a
// metre, exact constraints, a node at each point). Its mirror image, free at its start, gives the same.
TEST_P(Held_between_nodes, HoldAtTheRestraintPoint)
{
    const Between_nodes_case& c = GetParam();
    Start_whole_beam({3}, c.mirror ? "F" : "I", c.mirror ? "I" : "F");
    steel_grade_index = 0;
    load_level_option = 1;
    Hold(1, false, c.top_points);
    Hold(1, true, c.bottom_points);
    Type_point_load(Load_case::g, 0, 1, "20", c.mirror ? "0" : "3");
    Recalculate_whole_beam();
    Expect_load_factor(c.load_factor, {{1, true, 60}});
    const double reference = c.load_factor * 60;
    EXPECT_NEAR(Shown_mcr(1, true), reference, c.tolerance * reference);
}

INSTANTIATE_TEST_SUITE_P(
    RestraintPoints, Held_between_nodes,
    testing::Values(Between_nodes_case{"both_flanges_at_two_points", 2, 2, 17.92, 0.01, false},
                    Between_nodes_case{"both_flanges_at_two_points_mirror", 2, 2, 17.92, 0.01, true},
                    Between_nodes_case{"compressed_flange_at_six_points", 0, 6, 2.9478, 0.003, false},
                    Between_nodes_case{"compressed_flange_at_six_points_mirror", 0, 6, 2.9478, 0.003, true},
                    Between_nodes_case{"top_at_four_bottom_at_five", 4, 5, 91.882, 0.005, false},
                    Between_nodes_case{"top_at_four_bottom_at_five_mirror", 4, 5, 91.882, 0.005, true},
                    Between_nodes_case{"top_at_five_bottom_at_four", 5, 4, 83.454, 0.005, false},
                    Between_nodes_case{"top_at_five_bottom_at_four_mirror", 5, 4, 83.454, 0.005, true},
                    Between_nodes_case{"top_at_two_bottom_at_three", 2, 3, 25.304, 0.005, false},
                    Between_nodes_case{"top_at_three_bottom_at_two", 3, 2, 22.490, 0.005, false},
                    Between_nodes_case{"top_at_one_bottom_at_two", 1, 2, 9.9577, 0.005, false}),
    [](const testing::TestParamInfo<Between_nodes_case>& info) { return std::string(info.param.name); });

// Mcr (kNm) shown for a flange of the singly symmetric I: its C1 and C3 with that flange's zj in the
// three-factor formula over the span length, C2 = 0.
double Shown_singly_symmetric_mcr(int span, bool bottom)
{
    const double pi = 3.14159265358979;
    const double c1 = (bottom ? ltb_c1_bot : ltb_c1_top)[span][1];
    const double c3 = (bottom ? ltb_c3_bot : ltb_c3_top)[span][1];
    const double zj = bottom ? static_cast<double>(sec_zj_botc) : sec_zj_topc;
    const double e = steel_e_modulus, g = e / 2.6, l = 1000.0 * span_length[span];
    const double x = sec_iw / sec_iz + l * l * g * sec_it / (pi * pi * e * sec_iz);
    const double d = -c3 * zj;
    return c1 * pi * pi * e * sec_iz / (l * l) * (std::sqrt(x + d * d) - d) / 1e6;
}

struct Singly_symmetric_case {
    const char* name;
    bool bottom_held;  // the compressed bottom flange, else the top (tension) flange
    double ratio;      // the bottom flange's load factor over the one with nothing held
    double tolerance;  // share of the ratio
    bool mirror;
};

void PrintTo(const Singly_symmetric_case& c, std::ostream* os)
{
    *os << c.name;
}

class Held_singly_symmetric_cantilever : public testing::TestWithParam<Singly_symmetric_case> {};

// The welded singly symmetric I 600 x 200 / 400 x 12 x 20 / 20 in S355 (the wide flange below), a cantilever
// of 6 m built in at its start, 50 kN at its tip on the top flange: 300 kNm at the root, the wide bottom flange
// compressed. The shear centre lies well below the centroid, near the wide flange, so a held flange's line is
// its height above the shear centre. An independent whole-beam eigenvalue solution gives the bottom flange's
// load factor with that flange held at 2 points 1.0262 times the one with nothing held; with the top (tension)
// flange held at 2 points instead, 2.6453 times. Its mirror image, free at its start, gives the same.
TEST_P(Held_singly_symmetric_cantilever, CompressedFlangeOverTheUnheldOne)
{
    const Singly_symmetric_case& c = GetParam();
    Start_whole_beam({6}, c.mirror ? "F" : "I", c.mirror ? "I" : "F");
    Set_mono_i_600();
    load_level_option = 1;
    Type_point_load(Load_case::g, 0, 1, "50", c.mirror ? "0" : "6");
    Recalculate_whole_beam();
    ASSERT_NEAR(std::fabs(ltb_med_bot[1][1]), 300, 0.3);
    const double unheld = Shown_singly_symmetric_mcr(1, true) / 300;
    ASSERT_GT(unheld, 0);
    Hold(1, c.bottom_held, 2);
    Recalculate_whole_beam();
    EXPECT_NEAR(std::fabs(ltb_med_bot[1][1]), 300, 0.3);
    EXPECT_EQ(ltb_seg_bot[1][1], 0);
    EXPECT_FALSE(ltb_bot_not_verifiable[1]);
    EXPECT_TRUE(Held_flange_note_due(1));
    const double held = Shown_singly_symmetric_mcr(1, true) / 300;
    EXPECT_NEAR(held / unheld, c.ratio, c.tolerance * c.ratio);
}

INSTANTIATE_TEST_SUITE_P(
    Holds, Held_singly_symmetric_cantilever,
    testing::Values(Singly_symmetric_case{"compressed_flange_at_two_points", true, 1.0262, 0.01, false},
                    Singly_symmetric_case{"compressed_flange_at_two_points_mirror", true, 1.0262, 0.01, true},
                    Singly_symmetric_case{"tension_flange_at_two_points", false, 2.6453, 0.02, false},
                    Singly_symmetric_case{"tension_flange_at_two_points_mirror", false, 2.6453, 0.02, true}),
    [](const testing::TestParamInfo<Singly_symmetric_case>& info) { return std::string(info.param.name); });

// Every flange listed at the model's load factor within 0.3 %, its Mcr over its own design moment, and checked
// as Expect_load_factor checks it: holds that change the factor by about 1 % must show.
void Expect_close_load_factor(double load_factor, const std::vector<Flange_expectation>& flanges)
{
    Expect_load_factor(load_factor, flanges);
    for (const Flange_expectation& f : flanges) {
        SCOPED_TRACE("span " + std::to_string(f.span) + (f.bottom ? " bottom" : " top"));
        const double med = std::fabs((f.bottom ? ltb_med_bot : ltb_med_top)[f.span][1]);
        ASSERT_GT(med, 0);
        EXPECT_NEAR(Shown_mcr(f.span, f.bottom) / med, load_factor, 0.003 * load_factor);
    }
}

struct Overhang_hold_case {
    const char* name;
    int points;  // 0 with all_along false: nothing held
    bool all_along;
    double load_factor;
    bool mirror;  // spans 2 / 6 m, free at the start
};

void PrintTo(const Overhang_hold_case& c, std::ostream* os)
{
    *os << c.name;
}

class Overhang_own_holds : public testing::TestWithParam<Overhang_hold_case> {};

// Spans 6 / 2 m, simple, simple, free, 40 kN/m on the overhang alone: 40 x 2^2 / 2 = 80 kNm hogging at the
// support, the overhang's bottom flange compressed. An independent whole-beam eigenvalue solution gives the
// overhang's load factor 1.7767 with nothing held, 3.5845 with its bottom flange held at 2 points and 3.7632
// with it held all along; the mirror image (spans 2 / 6 m, free at the start) the same.
TEST_P(Overhang_own_holds, BottomFlangeAtThePairsFactor)
{
    const Overhang_hold_case& c = GetParam();
    if (c.mirror)
        Start_whole_beam({2, 6}, "F", "R");
    else
        Start_whole_beam({6, 2}, "R", "F");
    steel_grade_index = 0;
    load_level_option = 1;
    const int overhang = c.mirror ? 1 : 2;
    Type_uniform_load(Load_case::g, 0, overhang, "40");
    Hold(overhang, true, c.points, c.all_along);
    Recalculate_whole_beam();
    Expect_close_load_factor(c.load_factor, {{overhang, true, 80}});
}

INSTANTIATE_TEST_SUITE_P(
    Holds, Overhang_own_holds,
    testing::Values(Overhang_hold_case{"nothing_held", 0, false, 1.7767, false},
                    Overhang_hold_case{"two_points", 2, false, 3.5845, false},
                    Overhang_hold_case{"all_along", 0, true, 3.7632, false},
                    Overhang_hold_case{"nothing_held_mirror", 0, false, 1.7767, true},
                    Overhang_hold_case{"two_points_mirror", 2, false, 3.5845, true},
                    Overhang_hold_case{"all_along_mirror", 0, true, 3.7632, true}),
    [](const testing::TestParamInfo<Overhang_hold_case>& info) { return std::string(info.param.name); });

struct Two_overhangs_case {
    const char* name;
    int first_points;  // span 1's bottom flange; 0 with first_all_along false: nothing held
    bool first_all_along;
    int second_points;  // span 3's bottom flange
    bool second_all_along;
    double load_factor;
};

void PrintTo(const Two_overhangs_case& c, std::ostream* os)
{
    *os << c.name;
}

class Two_overhangs_holds : public testing::TestWithParam<Two_overhangs_case> {};

// Spans 2 / 6 / 2 m free at both ends, 10 kN/m on every span: 10 x 2^2 / 2 = 20 kNm hogging at each
// support, each overhang's bottom flange compressed. An independent whole-beam eigenvalue solution gives
// 2.8271 with nothing held, 2.8620 with one overhang's bottom flange held at 2 points, 2.8709 with it held
// all along and 2.8938 with both held at 2 points; either overhang held gives the same. The beam buckles as
// one, so both overhangs take its factor, whichever of them is held.
TEST_P(Two_overhangs_holds, BothOverhangsAtTheWholeBeamsFactor)
{
    const Two_overhangs_case& c = GetParam();
    Start_whole_beam({2, 6, 2}, "F", "F");
    steel_grade_index = 0;
    load_level_option = 1;
    for (int span = 1; span <= 3; ++span)
        Type_uniform_load(Load_case::g, span - 1, span, "10");
    Hold(1, true, c.first_points, c.first_all_along);
    Hold(3, true, c.second_points, c.second_all_along);
    Recalculate_whole_beam();
    Expect_close_load_factor(c.load_factor, {{1, true, 20}, {3, true, 20}});
}

INSTANTIATE_TEST_SUITE_P(
    Holds, Two_overhangs_holds,
    testing::Values(Two_overhangs_case{"nothing_held", 0, false, 0, false, 2.8271},
                    Two_overhangs_case{"first_at_two_points", 2, false, 0, false, 2.8620},
                    Two_overhangs_case{"second_at_two_points", 0, false, 2, false, 2.8620},
                    Two_overhangs_case{"first_all_along", 0, true, 0, false, 2.8709},
                    Two_overhangs_case{"second_all_along", 0, false, 0, true, 2.8709},
                    Two_overhangs_case{"both_at_two_points", 2, false, 2, false, 2.8938}),
    [](const testing::TestParamInfo<Two_overhangs_case>& info) { return std::string(info.param.name); });

}
