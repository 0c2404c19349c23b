// Moment loads in the buckling solutions, end to end. The input does not say how a couple acts: as two
// vertical forces at the shear centre close together, or as a moment on the section (the flange forces of a
// moment connection); a span whose model carries one away from its held points takes the lower Mcr of the
// two. The references: closed forms, and an independent eigenvalue solution of the whole beam with
// thin-walled beam elements (built-in root, forks at simple supports, a free tip, a couple as a moment on the
// section). Every case: the user-defined annex with every factor 1.0, no self-weight, G only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include "checks/detailed_result_text.h"
#include "checks/ltb_check.h"
#include "checks/ritz_span_buckling.h"
#include "checks/solved_buckling_notes.h"
#include "checks/whole_beam_fixture.h"
#include "model/model.h"
#include "platform/windows.h"
#include "support/comma_locale.h"

namespace {

constexpr int32_t dark_red = 192;

// The welded I 300 x 150 x 7.1 x 10.7 in S235, built in at its start and free at its end, a G moment load
// at x of span 1.
void Cantilever_with_couple(float length, const std::string& m, const std::string& x)
{
    Start_whole_beam({length}, "I", "F");
    steel_grade_index = 0;
    Type_moment_load(0, 1, m, x);
}

// The 6 m span between forks in S235 under a couple of 100 kNm at mid-span alone.
void Couple_alone_at_mid_span()
{
    Start_whole_beam({6}, "R", "R");
    steel_grade_index = 0;
    Type_moment_load(0, 1, "100", "3");
}

struct Couple_case {
    const char* name;
    void (*enter)();
    int span;
    bool bottom;           // the flange under test
    double design_moment;  // kNm, |MEd| of that flange, by statics
    double reference;      // its Mcr, kNm
    double tolerance;      // relative
};

void PrintTo(const Couple_case& c, std::ostream* os)
{
    *os << c.name;
}

class Couple_in_the_model : public testing::TestWithParam<Couple_case> {};

TEST_P(Couple_in_the_model, FlangeTakesTheLowerMcrOfTheTwoFormsOfTheCouple)
{
    const Couple_case& c = GetParam();
    c.enter();
    Recalculate_whole_beam();
    const float med = (c.bottom ? ltb_med_bot : ltb_med_top)[c.span][1];
    EXPECT_NEAR(std::fabs(med), c.design_moment, 0.001 * c.design_moment);
    EXPECT_NEAR(Shown_mcr(c.span, c.bottom), c.reference, c.tolerance * c.reference);
    EXPECT_TRUE((c.bottom ? ltb_couple_forms_bot : ltb_couple_forms_top)[c.span][1]);
    EXPECT_TRUE(Couple_note_due(c.span));
}

INSTANTIATE_TEST_SUITE_P(
    Beams, Couple_in_the_model,
    testing::Values(
        // -50 kNm at the tip of a 2 m cantilever compresses the top flange along it. As a moment on the
        // section the couple buckles it as a span of 2 L = 4 m between forks under uniform moment (C1 = 1):
        // 150.2 kNm, which the whole-beam reference gives as well; as two vertical forces 208.6 kNm.
        Couple_case{"tip_couple_on_a_2_m_cantilever", [] { Cantilever_with_couple(2, "-50", "2"); }, 1, false, 50,
                    Uniform_moment_mcr(4), 0.01},
        // 4 m: 57.0 kNm, the span of 8 m (74.9 as two vertical forces).
        Couple_case{"tip_couple_on_a_4_m_cantilever", [] { Cantilever_with_couple(4, "-50", "4"); }, 1, false, 50,
                    Uniform_moment_mcr(8), 0.01},
        // The couple 2 mm inside the tip (a jump of M over its pair of points, M nil at the free end): within
        // 1 % of the tip's closed form. The shear over the couple's 1 mm is nil; the slope of M there (the
        // jump over 1 mm) would give back the first form's 208.6 kNm.
        Couple_case{"couple_two_millimetres_inside_the_tip", [] { Cantilever_with_couple(2, "-50", "1.998"); }, 1,
                    false, 50, Uniform_moment_mcr(4), 0.01},
        // Welded I 500 x 200 x 8 x 16 in S355 on spans of 6 and 2 m, simple supports at the first two nodes,
        // -40 kNm at the tip of the overhang: the whole-beam reference gives 254.7 kNm (557.3 as two vertical
        // forces).
        Couple_case{"tip_couple_on_an_overhang",
                    [] {
                        Start_whole_beam({6, 2}, "R", "F");
                        welded_i_h = 500;
                        welded_i_b = 200;
                        welded_i_tw = 8;
                        welded_i_tf = 16;
                        Type_moment_load(0, 2, "-40", "2");
                    },
                    2, false, 40, 254.7, 0.01},
        // A 6 m span between forks, 10 kN/m at the centroid and -50 kNm at 0.6 m: the bottom flange is
        // compressed next to the couple, at most 28.8 kNm (R = 30 - 50 / 6 = 21.667 kN, M(0.6) after the couple
        // 21.667 x 0.6 - 1.8 - 50 in the program's sign: 28.8 kNm sagging the other way). The reference gives
        // the load factor 3.31, Mcr 95.3 kNm (4.57 and 131.7 kNm as two vertical forces).
        Couple_case{"line_load_and_couple_between_forks",
                    [] {
                        Start_whole_beam({6}, "R", "R");
                        steel_grade_index = 0;
                        Type_uniform_load(Load_case::g, 0, 1, "10");
                        Type_moment_load(0, 1, "-50", "0.6");
                    },
                    1, true, 28.8, 95.3, 0.01},
        // Where the first form is the lower, it stays. A couple of 100 kNm alone at mid-span of the 6 m span:
        // M = 50 kNm either side of it, of opposite signs; 113.0 kNm for each flange (402 as a moment on the
        // section).
        Couple_case{"couple_alone_at_mid_span_top", Couple_alone_at_mid_span, 1, false, 50, 113.0, 0.005},
        Couple_case{"couple_alone_at_mid_span_bottom", Couple_alone_at_mid_span, 1, true, 50, 113.0, 0.005},
        // A built-in 3 m cantilever under 20 kN/m at the centroid and +20 kNm at its tip: the bottom flange is
        // compressed, 20 x 3^2 / 2 + 20 = 110 kNm at the root; 435.8 kNm (551.7 as a moment on the section).
        Couple_case{"line_load_and_tip_couple_on_a_cantilever",
                    [] {
                        Start_whole_beam({3}, "I", "F");
                        steel_grade_index = 0;
                        Type_uniform_load(Load_case::g, 0, 1, "20");
                        Type_moment_load(0, 1, "20", "3");
                    },
                    1, true, 110, 435.8, 0.005}),
    [](const testing::TestParamInfo<Couple_case>& info) { return std::string(info.param.name); });

class Tip_couple_utilisation : public testing::TestWithParam<const char*> {};

// The 4 m cantilever under -50 kNm at its tip, S235: Mcr 57.0 kNm, lambda_LT = sqrt(602 098 x 235 / 57.0e6)
// = 1.576, welded curve c (alpha 0.49, h / b = 2): phi = 2.078, chi = 0.2913, Mb,Rd = 41.22 kNm, and the
// utilisation 50 / 41.22 = 1.213 (the whole-beam reference's): it fails, in dark red, where the first form
// alone gave 0.984.
TEST_P(Tip_couple_utilisation, FailsAsTheReferenceSays)
{
    std::optional<Locale_for_test> locale;
    if (GetParam()) {
        locale.emplace(GetParam());
        ASSERT_TRUE(locale->active());
    }
    Cantilever_with_couple(4, "-50", "4");
    Recalculate_whole_beam();
    EXPECT_NEAR(uf_ltb_max_top[1], 1.213, 0.01 * 1.213);
    EXPECT_EQ(Recorded_window(main_window_name).fore_color(Control_name("Lbl_vipp_top", 0)), dark_red);
    Build_ltb_result_text(1);
    EXPECT_EQ(detres_ltb_top_line.colour, dark_red);
    EXPECT_NE(detres_ltb_top_line.clause.find(">= 1.0"), std::string::npos) << detres_ltb_top_line.clause;
}

INSTANTIATE_TEST_SUITE_P(Locales, Tip_couple_utilisation, testing::Values(nullptr, norwegian_locale),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param ? "comma_locale" : "c_locale");
                         });

struct Plain_case {
    const char* name;
    void (*enter)();
};

void PrintTo(const Plain_case& c, std::ostream* os)
{
    *os << c.name;
}

class Beam_without_a_couple : public testing::TestWithParam<Plain_case> {};

// Without a couple, or with one only at a held twist (a fork or a built-in root, where the twist is nil and
// the two forms agree), a span is solved once: no flange takes the lower of two forms, and no statement says
// so.
TEST_P(Beam_without_a_couple, IsSolvedInTheFirstFormAlone)
{
    GetParam().enter();
    Recalculate_whole_beam();
    for (int s = 1; s <= span_count; ++s) {
        SCOPED_TRACE(s);
        EXPECT_TRUE(uf_ltb_max_top[s] > 0 || uf_ltb_max_bot[s] > 0);
        for (int c = 1; c <= combination_count; ++c) {
            EXPECT_FALSE(ltb_couple_forms_top[s][c]);
            EXPECT_FALSE(ltb_couple_forms_bot[s][c]);
        }
        EXPECT_FALSE(Couple_note_due(s));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Beams, Beam_without_a_couple,
    testing::Values(
        Plain_case{"cantilever_with_a_tip_point_load",
                   [] {
                       Start_whole_beam({2}, "I", "F");
                       load_level_option = 1;
                       Type_point_load(Load_case::g, 0, 1, "20", "2");
                   }},
        Plain_case{"overhang_with_a_line_load",
                   [] {
                       Start_whole_beam({6, 2}, "R", "F");
                       load_level_option = 1;
                       Type_uniform_load(Load_case::g, 0, 1, "10");
                       Type_uniform_load(Load_case::g, 1, 2, "10");
                   }},
        Plain_case{"interior_span_with_point_loads",
                   [] {
                       Start_whole_beam({6, 6, 6}, "R", "R");
                       Type_uniform_load(Load_case::g, 0, 2, "30");
                       Type_point_load(Load_case::g, 0, 2, "80", "2");
                       Type_point_load(Load_case::g, 1, 1, "40", "3");
                   }},
        Plain_case{"couple_at_a_fork",
                   [] {
                       Start_whole_beam({6, 6}, "R", "R");
                       Type_uniform_load(Load_case::g, 0, 1, "10");
                       Type_moment_load(0, 2, "30", "0");
                   }},
        // 2 mm inside the fork: its pair of points lies within 1 mm of it.
        Plain_case{"couple_next_to_a_fork",
                   [] {
                       Start_whole_beam({6}, "R", "R");
                       Type_uniform_load(Load_case::g, 0, 1, "10");
                       Type_moment_load(0, 1, "30", "0.002");
                   }}),
    [](const testing::TestParamInfo<Plain_case>& info) { return std::string(info.param.name); });

}

namespace {
struct Stretch_case {
    const char* name;
    float k;
    bool ends_held;  // k 0.5: lateral bending and warping held at both supports
    double stretch;  // the span k times as long for k above 1
};
void PrintTo(const Stretch_case& c, std::ostream* os)
{
    *os << c.name;
}
class Couple_and_buckling_length : public testing::TestWithParam<Stretch_case> {};
}

// The 6 m span between forks under 10 kN/m at the centroid and -50 kNm at 0.6 m, its bottom flange with the
// buckling-length factor k. By statics (the program's sign, negative compressing the top flange): R = (q L^2
// / 2 + 50) / L = 38.333 kN, M(x) = -(R x - q x^2 / 2) + 50 beyond the couple (28.8 kNm there, the bottom
// flange's design moment), V = dM/dx = -(R - q x) without the couple's jump. The Ritz solution of the span
// (ritz_span_buckling.h) in both forms, the lower taken: for k = 1 forks, k = 0.5 ends held, k = 2 the span
// twice as long under the same diagram (the shear halved).
TEST_P(Couple_and_buckling_length, LowerFormOfEachSolution)
{
    const Stretch_case& c = GetParam();
    Start_whole_beam({6}, "R", "R");
    steel_grade_index = 0;
    ltb_k_bot[1] = c.k;
    Type_uniform_load(Load_case::g, 0, 1, "10");
    Type_moment_load(0, 1, "-50", "0.6");
    Recalculate_whole_beam();
    ASSERT_NEAR(ltb_med_bot[1][1], 28.8, 1e-3);

    const double e = 210000, r = (10 * 36 / 2.0 + 50) / 6;
    const double stretch = c.stretch;
    ritz::Span span;
    span.section = {e * welded_i_iz, e / 2.6 * welded_i_it, e * welded_i_iw};
    span.length = 6000 * stretch;
    span.ends_held = c.ends_held;
    span.moment = [r, stretch](double x_mm) {
        const double x = x_mm / 1000 / stretch;
        return 1e6 * (-(r * x - 5 * x * x) + (x > 0.6 ? 50 : 0));
    };
    const double vertical_forces = ritz::Smallest_load_factor(span);
    span.shear = [r, stretch](double x_mm) { return 1e3 * -(r - 10 * x_mm / 1000 / stretch) / stretch; };
    const double section_moment = ritz::Smallest_load_factor(span);
    const double reference = std::min(vertical_forces, section_moment) * 28.8;
    EXPECT_NEAR(Shown_mcr(1, true), reference, 0.01 * reference)
        << "vertical forces " << vertical_forces * 28.8 << ", moment on the section " << section_moment * 28.8;
    EXPECT_TRUE(ltb_couple_forms_bot[1][1]);
}

INSTANTIATE_TEST_SUITE_P(Factors, Couple_and_buckling_length,
                         testing::Values(Stretch_case{"forks", 1, false, 1}, Stretch_case{"ends_held", 0.5f, true, 1},
                                         Stretch_case{"twice_as_long", 2, false, 2}),
                         [](const testing::TestParamInfo<Stretch_case>& info) { return std::string(info.param.name); });
