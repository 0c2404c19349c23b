// Which spans carry a couple in the buckling solution: the moment loads that act in the combination, at any
// buckling length and position; each couple on an element node of the solver; and the statement of the two
// forms only where a couple decided the figures. Every case: the user-defined annex with every factor 1.0, no
// self-weight, G only unless said.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "checks/ritz_span_buckling.h"
#include "checks/solved_buckling_notes.h"
#include "checks/whole_beam_fixture.h"
#include "model/model.h"
#include "model/section_types.h"
#include "platform/test_support.h"
#include "sections/profile_table_readers.h"

namespace {

// IPE 300 of the shipped table (row 10) in S355 on one simple span of 6 m, 10 kN/m at the centroid, a G
// moment load M at x, k 2.0 for both flanges.
void Ipe_300_span(const std::string& m, const std::string& x)
{
    Start_whole_beam({6}, "R", "R");
    ASSERT_TRUE(Read_profile_tables().empty());
    section_type = section_ipe;
    row_ipe = 10;
    ltb_k_top[1] = ltb_k_bot[1] = 2.0f;
    Type_uniform_load(Load_case::g, 0, 1, "10");
    Type_moment_load(0, 1, m, x);
}

struct Mirror_case {
    const char* name;
    const char* m;
    const char* x;
};

void PrintTo(const Mirror_case& c, std::ostream* os)
{
    *os << c.name;
}

class Couple_at_k_two : public testing::TestWithParam<Mirror_case> {};

// The stretched span of k 2.0 (12 m under the same diagram) puts a couple's pair of points 2 mm apart, give or
// take the rounding of single-precision positions; a couple is a couple whichever way they round, so a beam
// and its mirror image give the same figures. By statics, -50 kNm at 1.5 m: R = (10 x 6^2 / 2 + 50) / 6 =
// 38.333 kN at the start, M(1.5) before the couple = 38.333 x 1.5 - 5 x 1.5^2 = 46.25 kNm sagging, the largest
// (beyond it M falls to 3.75 and peaks at 73.47 - 50 = 23.47): the top flange's design moment. The reference:
// the Ritz solution of the 12 m span under that diagram, published IPE 300 values, both forms of the couple,
// the lower taken (50.2 kNm, an outside eigenvalue solution gives the same); Mb,Rd by EN 1993-1-1 6.3.2.2,
// rolled h / b = 2, curve a (alpha 0.21), Wpl 628.4 cm3, fy 355: 45.1 kNm, utilisation 1.025.
TEST_P(Couple_at_k_two, TopFlangeTakesTheLowerForm)
{
    const Mirror_case& c = GetParam();
    Ipe_300_span(c.m, c.x);
    Recalculate_whole_beam();
    // The point before the couple stands 1 mm short of it: 46.23 kNm there.
    ASSERT_NEAR(std::fabs(ltb_med_top[1][1]), 46.25, 0.03);

    constexpr double e = 210000, r = (10 * 36 / 2.0 + 50) / 6, stretch = 2;
    ritz::Span span;
    span.section = {e * 6.038e6, e / 2.6 * 2.012e5, e * 1.259e11};
    span.length = 6000 * stretch;
    span.moment = [r](double x_mm) {
        const double x = x_mm / 1000 / stretch;
        return 1e6 * (-(r * x - 5 * x * x) + (x > 1.5 ? 50 : 0));
    };
    const double vertical_forces = ritz::Smallest_load_factor(span);
    span.shear = [r](double x_mm) { return 1e3 * -(r - 10 * x_mm / 1000 / stretch) / stretch; };
    const double section_moment = ritz::Smallest_load_factor(span);
    const double reference = std::min(vertical_forces, section_moment) * 46.25;
    ASSERT_NEAR(reference, 50.2, 0.005 * 50.2);

    EXPECT_NEAR(Shown_mcr(1, false), reference, 0.005 * reference);
    EXPECT_TRUE(ltb_couple_forms_top[1][1]);
    const double lambda = std::sqrt(628.4e3 * 355 / (reference * 1e6));
    const double phi = 0.5 * (1 + 0.21 * (lambda - 0.2) + lambda * lambda);
    const double chi = 1 / (phi + std::sqrt(phi * phi - lambda * lambda));
    const double utilisation = 46.25 / (chi * 628.4e3 * 355 / 1e6);
    ASSERT_NEAR(utilisation, 1.025, 0.01 * 1.025);
    EXPECT_NEAR(uf_ltb_top[1][1], utilisation, 0.01 * utilisation);
}

INSTANTIATE_TEST_SUITE_P(Beams, Couple_at_k_two,
                         testing::Values(Mirror_case{"couple_at_a_quarter", "-50", "1.5"},
                                         Mirror_case{"mirror_image", "50", "4.5"}),
                         [](const testing::TestParamInfo<Mirror_case>& info) { return std::string(info.param.name); });

class Couple_along_a_stretched_span : public testing::TestWithParam<const char*> {};

// A longer buckling length never gives a higher Mcr. The welded I 300 on one simple span of 10 m, 10 kN/m at
// the centroid and -50 kNm at x (the top flange compressed along the span): Mcr at k 2.0 is at most that at
// k 1.99, wherever the couple stands; the positions are those where the pair of points of k 2.0 rounded to
// 2 mm or more, and some where it did not.
TEST_P(Couple_along_a_stretched_span, LongerBucklingLengthNeverRaisesMcr)
{
    const auto top_flange_mcr = [](float k) {
        Start_whole_beam({10}, "R", "R");
        ltb_k_top[1] = ltb_k_bot[1] = k;
        Type_uniform_load(Load_case::g, 0, 1, "10");
        Type_moment_load(0, 1, "-50", GetParam());
        Recalculate_whole_beam();
        EXPECT_TRUE(ltb_couple_forms_top[1][1]);
        return Shown_mcr(1, false);
    };
    const double shorter = top_flange_mcr(1.99f);
    const double longer = top_flange_mcr(2.0f);
    EXPECT_LE(longer, shorter);
    // 0.5 % longer: Mcr falls by about as much, not by a tenth of it or ten times it.
    EXPECT_GT(longer, 0.98 * shorter);
}

INSTANTIATE_TEST_SUITE_P(Positions, Couple_along_a_stretched_span,
                         testing::Values("0.02", "0.07", "0.2", "0.25", "0.5", "1.01", "1.2", "1.5", "2.0", "3.33",
                                         "5.0", "7.77", "8.01", "8.5", "9.5", "9.97"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = std::string("x_") + info.param;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

// A couple at a free start is at the tip of a cantilever, as one at a free end is. The welded I 300 on one
// span of 2 m, free at its start and built in at its end, -50 kNm at x = 0: as a moment on the section the
// couple buckles it as a span of 2 L = 4 m between forks under uniform moment, 150.2 kNm (208.6 as two
// vertical forces).
TEST(CoupleAtAFreeStart, BuiltInCantileverTakesTheLowerForm)
{
    Start_whole_beam({2}, "F", "I");
    Type_moment_load(0, 1, "-50", "0");
    Recalculate_whole_beam();
    const bool bottom = ltb_med_bot[1][1] != 0;
    EXPECT_NEAR(std::fabs((bottom ? ltb_med_bot : ltb_med_top)[1][1]), 50, 0.05);
    EXPECT_NEAR(Shown_mcr(1, bottom), Uniform_moment_mcr(4), 0.01 * Uniform_moment_mcr(4));
    EXPECT_TRUE(Couple_note_due(1));
}

// Overhangs at both ends of spans 1 / 6 / 1 m (S235), +100 kNm at the free start and -100 kNm at the free end:
// the whole beam is under uniform moment 100 kNm, and, held in forks at the two supports, it buckles at 57.02
// kNm as a moment on the section (an outside eigenvalue solution of the whole beam; the overhang with its
// neighbour alone gave 65.35). Mb,Rd by EN 1993-1-1 6.3.2.2, welded curve c: lambda = sqrt(141.49 / 57.02) =
// 1.575, phi 2.078, chi 0.2913, 41.22 kNm: utilisation 2.426.
TEST(CoupleAtAFreeStart, OverhangTakesTheLowerForm)
{
    Start_whole_beam({1, 6, 1}, "F", "F");
    steel_grade_index = 0;
    Type_moment_load(0, 1, "100", "0");
    Type_moment_load(1, 3, "-100", "1");
    Recalculate_whole_beam();
    for (int span : {1, 3}) {
        SCOPED_TRACE(span);
        const bool bottom = ltb_med_bot[span][1] != 0;
        EXPECT_NEAR(std::fabs((bottom ? ltb_med_bot : ltb_med_top)[span][1]), 100, 0.1);
        EXPECT_NEAR(Shown_mcr(span, bottom), 57.02, 0.01 * 57.02);
        EXPECT_NEAR((bottom ? uf_ltb_bot : uf_ltb_top)[span][1], 2.426, 0.01 * 2.426);
        EXPECT_TRUE(Couple_note_due(span));
    }
}

struct Node_case {
    const char* x;
    double reference;  // kNm
};

void PrintTo(const Node_case& c, std::ostream* os)
{
    *os << c.x;
}

// UB 457x191x67 of the shipped table in S355 on one simple span of 5 m, 2 kN/m at the bottom flange and
// +80 kNm at x, k on both flanges, recalculated.
void Ub_457_span(const char* x, float k)
{
    Start_whole_beam({5}, "R", "R");
    ASSERT_TRUE(Read_profile_tables().empty());
    section_type = section_british_u;
    british_u_subtype = british_ub;
    row_ub = -1;
    for (int r = 0; r < static_cast<int>(std::size(profile_table_ub)); ++r)
        if (profile_table_ub[r][1] == 457 && profile_table_ub[r][2] == 191 && profile_table_ub[r][3] == 67)
            row_ub = static_cast<int16_t>(r);
    ASSERT_GE(row_ub, 0);
    load_level_option = 3;
    ltb_k_top[1] = ltb_k_bot[1] = k;
    Type_uniform_load(Load_case::g, 0, 1, "2");
    Type_moment_load(0, 1, "80", x);
    Recalculate_whole_beam();
}

class Couple_between_nodes : public testing::TestWithParam<Node_case> {};

// UB 457x191x67 of the shipped table in S355 on one simple span of 5 m, 2 kN/m at the bottom flange and
// +80 kNm at x: the top flange's Mcr is the first form's, which a couple between two element nodes made
// 2.3-3.5 % too high. The references: the first form converged (an outside eigenvalue solution, within
// 0.2 % where the couple stands on a node of the program's mesh).
TEST_P(Couple_between_nodes, IsAsExactAsOnANode)
{
    const Node_case& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Ub_457_span(c.x, 1));
    EXPECT_NEAR(Shown_mcr(1, false), c.reference, 0.01 * c.reference);
}

INSTANTIATE_TEST_SUITE_P(Positions, Couple_between_nodes,
                         testing::Values(Node_case{"3.2", 411.5}, Node_case{"3.28", 388.6}, Node_case{"3.38", 359.5}),
                         [](const testing::TestParamInfo<Node_case>& info) {
                             std::string name = std::string("x_") + info.param.x;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

}

namespace {

// Two spans of 6 m on simple supports, pattern loading: G 10 kN/m on both, Q1 10 kN/m on span 2 and a Q1
// moment load of `m` kNm at 0.3 m of span 1; span 1's top flange restrained, so that its bottom flange, which
// the hogging moment over the middle support compresses, is its only buckling check. The couple acts only in
// the combinations that put Q1 on span 1 (2: both spans, 3: span 1 alone).
void Q1_couple_on_span_one(const char* m)
{
    Start_whole_beam({6, 6}, "R", "R");
    load_combination_type = 2;
    top_flange_restrained[1] = 1;
    Type_uniform_load(Load_case::g, 0, 1, "10");
    Type_uniform_load(Load_case::g, 1, 2, "10");
    Type_uniform_load(Load_case::q1, 0, 2, "10");
    Type_row(Load_case::q1, Load_kind::moment, 0, {"1", m, "0.3"});
}

}

// The statement of the two forms belongs to the combination that governs: where it has no couple, none,
// though other combinations carry one. -40 kNm near the end support lowers the hogging moment at the middle
// support (67.5 - 40 (6^2 - 3 x 0.3^2) / (4 x 6^2) = 57.6 kNm), so the governing combination puts Q1 on span
// 2 alone (4); +20 kNm raises it, and the combination with Q1 on both spans (2) governs, with its couple.
TEST(CoupleStatement, FollowsTheGoverningCombination)
{
    for (const char* m : {"-40", "20"}) {
        SCOPED_TRACE(m);
        Q1_couple_on_span_one(m);
        Recalculate_whole_beam();
        ASSERT_EQ(combination_count, 4);
        EXPECT_TRUE(ltb_couple_forms_bot[1][2]);
        EXPECT_TRUE(ltb_couple_forms_bot[1][3]);
        EXPECT_FALSE(ltb_couple_forms_bot[1][1]);
        EXPECT_FALSE(ltb_couple_forms_bot[1][4]);
        const bool couple_governs = std::string(m) == "20";
        EXPECT_EQ(uf_ltb_max_bot_comb[1], couple_governs ? 2 : 4);
        EXPECT_EQ(Couple_note_due(1), couple_governs);
        model_reset();
    }
}

// A couple of G and one of Q1 at the same place that cancel in the combination are no couple.
TEST(CoupleStatement, CancellingCouplesAreNone)
{
    Start_whole_beam({6}, "R", "R");
    Type_uniform_load(Load_case::g, 0, 1, "10");
    Type_moment_load(0, 1, "30", "2");
    Type_row(Load_case::q1, Load_kind::moment, 0, {"1", "-30", "2"});
    Recalculate_whole_beam();
    EXPECT_FALSE(ltb_couple_forms_top[1][1]);
    EXPECT_FALSE(Couple_note_due(1));
    EXPECT_NEAR(ltb_med_top[1][1], -45, 0.01);
}

namespace {

// The IPE 300 span of the test above at k 2 with its couple of -50 kNm at 1.5 m entered in another load case.
// Every factor is 1.0, so a couple of Q1 or Q2 that acts is the couple of G.
struct Case_couple {
    const char* name;
    Load_case load_case;
    int16_t combination_type;
};

void PrintTo(const Case_couple& c, std::ostream* os)
{
    *os << c.name;
}

class Couple_of_every_case : public testing::TestWithParam<Case_couple> {};

TEST_P(Couple_of_every_case, GivesTheFiguresOfTheSameGCouple)
{
    const Case_couple& c = GetParam();
    Ipe_300_span("-50", "1.5");
    Recalculate_whole_beam();
    ASSERT_TRUE(ltb_couple_forms_top[1][1]);
    const double g_mcr = Shown_mcr(1, false, 1);
    const float g_utilisation = uf_ltb_top[1][1];
    model_reset();
    platform_reset_recorded();

    Start_whole_beam({6}, "R", "R");
    ASSERT_TRUE(Read_profile_tables().empty());
    section_type = section_ipe;
    row_ipe = 10;
    ltb_k_top[1] = ltb_k_bot[1] = 2.0f;
    load_combination_type = c.combination_type;
    Type_uniform_load(Load_case::g, 0, 1, "10");
    Type_row(c.load_case, Load_kind::moment, 0, {"1", "-50", "1.5"});
    Recalculate_whole_beam();
    // The combinations that put the variable load on the span carry its couple, with G's figures; the others
    // (G alone) carry none.
    int with_couple = 0;
    for (int combination = 1; combination <= combination_count; ++combination) {
        if (std::fabs(ltb_med_top[1][combination] + 46.25f) > 0.05f)
            continue;
        SCOPED_TRACE(combination);
        ++with_couple;
        EXPECT_TRUE(ltb_couple_forms_top[1][combination]);
        EXPECT_NEAR(Shown_mcr(1, false, combination), g_mcr, 1e-4 * g_mcr);
        EXPECT_NEAR(uf_ltb_top[1][combination], g_utilisation, 1e-4 * g_utilisation);
    }
    EXPECT_GE(with_couple, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, Couple_of_every_case,
                         testing::Values(Case_couple{"q2", Load_case::q2, 1},
                                         Case_couple{"q1_pattern_loading", Load_case::q1, 2},
                                         Case_couple{"q1_all_spans", Load_case::q1, 1}),
                         [](const testing::TestParamInfo<Case_couple>& info) { return std::string(info.param.name); });

class Couple_of_a_stretched_span : public testing::TestWithParam<Node_case> {};

// The UB 457x191x67 span of the test above at k 2: the 10 m span under the same moment diagram (the line load
// 2 / 2^2 kN/m at the bottom flange, 226.7 mm below the shear centre), the couple at twice its position, on a
// node of the stretched model. The references: an outside eigenvalue solution of that span (thin-walled beam
// elements, published UB 457x191x67 values: Iz 1452 cm4, It 37.1 cm4, Iw 0.705 dm6, both forms of the couple,
// the lower taken) times the top flange's design moment, the sagging moment just beyond the couple: 80 - 11 a -
// a^2 by statics (R = 2 x 5 / 2 - 80 / 5 = -11 kN at the start).
TEST_P(Couple_of_a_stretched_span, IsOnANodeOfTheStretchedModel)
{
    const Node_case& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Ub_457_span(c.x, 2));
    double a = 0;
    ASSERT_EQ(std::from_chars(c.x, c.x + std::strlen(c.x), a).ec, std::errc{});
    ASSERT_NEAR(ltb_med_top[1][1], -(80 - 11 * a - a * a), 0.01);
    EXPECT_NEAR(Shown_mcr(1, false), c.reference, 0.01 * c.reference);
}

INSTANTIATE_TEST_SUITE_P(Positions, Couple_of_a_stretched_span,
                         testing::Values(Node_case{"3.2", 142.38}, Node_case{"3.28", 134.47},
                                         Node_case{"3.38", 124.46}),
                         [](const testing::TestParamInfo<Node_case>& info) {
                             std::string name = std::string("x_") + info.param.x;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

// The singly symmetric I 500 (top flange 300 x 25, bottom flange 100 x 8, web 8) in S355 on one simple span
// of 6 m, 20 kN/m at the centroid, k 2, and a couple of -100 kNm at a or its mirror image, +100 kNm at 6 - a.
// By statics (-100 kNm at a): R = 60 + 100 / 6 = 76.667 kN, so just beyond the couple M = 76.667 a - 10 a^2 -
// 100, hogging for a below 1.67 m, and rising from there (its slope 76.667 - 20 x stays positive to 3.83 m):
// the bottom flange's design moment is 100 - 76.667 a + 10 a^2, at the couple itself, on whichever side of it
// the mirror puts it. At a = 1.23 m the couple stands between the span's tenths.
struct Couple_position {
    const char* name;
    const char* a;         // m from the start of the couple of -100 kNm
    const char* mirrored;  // 6 - a
    double design_moment;  // kNm, by statics as above
};

void PrintTo(const Couple_position& c, std::ostream* os)
{
    *os << c.name;
}

class Design_moment_at_the_couple : public testing::TestWithParam<Couple_position> {};

TEST_P(Design_moment_at_the_couple, MirrorImagesGiveTheSame)
{
    const auto bottom_flange = [](const char* m, const char* x) {
        Start_whole_beam({6}, "R", "R");
        section_type = section_mono_i;
        mono_i_h = 500;
        mono_i_b1 = 300;
        mono_i_tf1 = 25;
        mono_i_b2 = 100;
        mono_i_tf2 = 8;
        mono_i_tw = 8;
        ltb_k_top[1] = ltb_k_bot[1] = 2.0f;
        Type_uniform_load(Load_case::g, 0, 1, "20");
        Type_moment_load(0, 1, m, x);
        Recalculate_whole_beam();
        const std::pair<float, float> figures{ltb_med_bot[1][1], ltb_mbrd_bot[1][1]};
        const float c1 = ltb_c1_bot[1][1];
        model_reset();
        platform_reset_recorded();
        return std::make_pair(figures, c1);
    };
    const Couple_position& c = GetParam();
    const auto near = bottom_flange("-100", c.a);
    const auto far = bottom_flange("100", c.mirrored);
    EXPECT_NEAR(near.first.first, c.design_moment, 0.005);
    EXPECT_NEAR(far.first.first, c.design_moment, 0.005);
    // The same Mcr: C1 reproduces it over the same length with the same section values.
    EXPECT_NEAR(far.second, near.second, 0.002 * near.second);
    EXPECT_NEAR(far.first.second, near.first.second, 0.002 * near.first.second);
}

INSTANTIATE_TEST_SUITE_P(Positions, Design_moment_at_the_couple,
                         testing::Values(Couple_position{"at_0_50_m", "0.5", "5.5", 64.167},
                                         Couple_position{"at_1_00_m", "1.0", "5.0", 33.333},
                                         Couple_position{"at_1_23_m", "1.23", "4.77", 20.829},
                                         Couple_position{"at_1_50_m", "1.5", "4.5", 7.500}),
                         [](const testing::TestParamInfo<Couple_position>& info) { return std::string(info.param.name); });

// An overhang of 2 m beside a 6 m span, 40 kN/m on it and a couple of 80 kNm at d from the shared support,
// turning against the overhang's own load: between the support and the couple the load gives 40 (2 - d)^2 / 2,
// less the couple's 80 that leaves sagging at the couple, which compresses the top flange (1 mm before it, 40
// x 0.001 x (2 - d) less). The overhang at the end of the beam and its mirror image at the start.
struct Overhang_couple {
    const char* name;
    std::vector<float> spans;
    const char *start, *end;
    int overhang;
    const char *m, *x;
    double design_moment;  // kNm, by statics as above
};

void PrintTo(const Overhang_couple& c, std::ostream* os)
{
    *os << c.name;
}

class Overhang_couple_near_its_support : public testing::TestWithParam<Overhang_couple> {};

TEST_P(Overhang_couple_near_its_support, IsReadAtTheCouple)
{
    const Overhang_couple& c = GetParam();
    Start_whole_beam(c.spans, c.start, c.end);
    steel_grade_index = 0;
    Type_uniform_load(Load_case::g, 0, c.overhang, "40");
    Type_moment_load(0, c.overhang, c.m, c.x);
    Recalculate_whole_beam();
    EXPECT_NEAR(ltb_med_top[c.overhang][1], -c.design_moment, 0.002);
    EXPECT_GT(uf_ltb_top[c.overhang][1], 0);
}

// 40 x 1.999^2 / 2 - 80 = -0.0800, 40 x 1.995^2 / 2 - 80 = -0.3995, 40 x 1.99^2 / 2 - 80 = -0.798, 40 x
// 1.98^2 / 2 - 80 = -1.592 kNm. At 1 mm the couple's near side is the support's own point.
INSTANTIATE_TEST_SUITE_P(
    Sides, Overhang_couple_near_its_support,
    testing::Values(Overhang_couple{"end_1_mm", {6, 2}, "R", "F", 2, "-80", "0.001", 0.0800},
                    Overhang_couple{"start_1_mm", {2, 6}, "F", "R", 1, "80", "1.999", 0.0800},
                    Overhang_couple{"end_5_mm", {6, 2}, "R", "F", 2, "-80", "0.005", 0.3995},
                    Overhang_couple{"start_5_mm", {2, 6}, "F", "R", 1, "80", "1.995", 0.3995},
                    Overhang_couple{"end_10_mm", {6, 2}, "R", "F", 2, "-80", "0.010", 0.798},
                    Overhang_couple{"start_10_mm", {2, 6}, "F", "R", 1, "80", "1.990", 0.798},
                    Overhang_couple{"end_20_mm", {6, 2}, "R", "F", 2, "-80", "0.020", 1.592},
                    Overhang_couple{"start_20_mm", {2, 6}, "F", "R", 1, "80", "1.980", 1.592}),
    [](const testing::TestParamInfo<Overhang_couple>& info) { return std::string(info.param.name); });

// A 2 m overhang beside a 6 m span with 10 kN at its tip and a couple at the tip that takes the tip load's
// moment back (-20 kNm; +20 kNm in the mirror image, the overhang at the start): by statics the support
// carries nothing and span 1 no moment, so neither of its flanges is checked (a tip load acting 1 mm inside
// left 0.01 kNm there, and span 1's top flange showed 0.40 with the overhang's factor).
struct Cancelled_tip {
    const char* name;
    std::vector<float> spans;
    const char *start, *end;
    int overhang, neighbour;
    const char *m, *x;
};

void PrintTo(const Cancelled_tip& c, std::ostream* os)
{
    *os << c.name;
}

class Tip_load_and_its_couple : public testing::TestWithParam<Cancelled_tip> {};

TEST_P(Tip_load_and_its_couple, LeaveTheNeighbourUnchecked)
{
    const Cancelled_tip& c = GetParam();
    Start_whole_beam(c.spans, c.start, c.end);
    steel_grade_index = 0;
    load_level_option = 1;
    Type_point_load(Load_case::g, 0, c.overhang, "10", c.x);
    Type_moment_load(0, c.overhang, c.m, c.x);
    Recalculate_whole_beam();
    for (int p = 1; p <= n_calc_points[c.neighbour]; ++p)
        EXPECT_LE(std::fabs(readback_moment[c.neighbour][p]), 0.001f) << p;
    EXPECT_EQ(uf_ltb_max_top[c.neighbour], 0);
    EXPECT_EQ(uf_ltb_max_bot[c.neighbour], 0);
    EXPECT_FALSE(ltb_top_not_verifiable[c.neighbour]);
    EXPECT_FALSE(ltb_bot_not_verifiable[c.neighbour]);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, Tip_load_and_its_couple,
    testing::Values(Cancelled_tip{"overhang_at_the_end", {6, 2}, "R", "F", 2, 1, "-20", "2"},
                    Cancelled_tip{"overhang_at_the_start", {2, 6}, "F", "R", 1, 2, "20", "0"}),
    [](const testing::TestParamInfo<Cancelled_tip>& info) { return std::string(info.param.name); });

}
