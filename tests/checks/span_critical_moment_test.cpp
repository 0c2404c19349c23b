// Loaded spans between two supports take Mcr from the buckling solver for the span alone, end to end: each
// figure against an independent Rayleigh-Ritz solution (ritz_span_buckling.h) of the span with its moment
// diagram from the three-moment equation, and against figures of a second, independent eigenvalue solution
// of the same beams; the buckling-length factor's end conditions; restraint segments that
// give a stabilising load no credit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "checks/ltb_check.h"
#include "checks/ltb_loaded_span.h"
#include "checks/ltb_span_fixture.h"
#include "checks/ritz_span_buckling.h"
#include "checks/solved_buckling_notes.h"
#include "checks/whole_beam_fixture.h"
#include "support/comma_locale.h"
#include "model/model.h"
#include "platform/number_format.h"
#include "platform/number_input.h"
#include "platform/windows.h"

namespace {

// Welded I 400 x 180 x 8.6 x 13.5 in S355, by hand (hw = 373 mm): Iz = 2 x 13.5 x 180^3 / 12 + 373 x 8.6^3 /
// 12 = 1.31418e7 mm4; It = (2 x 180 x 13.5^3 + 373 x 8.6^3) / 3 = 3.74328e5 mm4; Iw = (13.5 x 180^3 / 12) x
// 386.5^2 / 2 = 4.90048e11 mm6; Wpl = 180 x 13.5 x 386.5 + 8.6 x 373^2 / 4 = 1 238 322 mm3 (class 1:
// flange 85.7 / 13.5 = 6.3 < 9 eps = 7.3, web 373 / 8.6 = 43.4 < 72 eps = 58.6), My,Rd = 439.60 kNm with
// gamma_M0 = gamma_M1 = 1.0; h / b = 2.22 > 2: welded curve d, alpha_LT 0.76.
constexpr double e_modulus = 210000;
constexpr double iz = 2 * 13.5 * 180.0 * 180 * 180 / 12 + 373 * 8.6 * 8.6 * 8.6 / 12;
constexpr double it = (2 * 180 * 13.5 * 13.5 * 13.5 + 373 * 8.6 * 8.6 * 8.6) / 3;
constexpr double iw = 13.5 * 180.0 * 180 * 180 / 12 * 386.5 * 386.5 / 2;
constexpr double my_rd = (180 * 13.5 * 386.5 + 8.6 * 373 * 373 / 4) * 355 / 1e6;
constexpr double half_depth = 200;  // the load on a flange acts this far from the shear centre (mm)

const ritz::Section ritz_section{e_modulus * iz, e_modulus / 2.6 * it, e_modulus * iw};

// The beam of the eigenvalue figures on simple supports, its loads typed as G into the load dialogs.
void Start_beam(const std::vector<float>& lengths, const std::vector<ritz::Beam_load>& loads, int level)
{
    Start_whole_beam(lengths, "R", "R");
    welded_i_h = 400;
    welded_i_b = 180;
    welded_i_tw = 8.6f;
    welded_i_tf = 13.5f;
    load_level_option = static_cast<int16_t>(level);
    int uniform_row = 0, point_row = 0;
    for (const ritz::Beam_load& load : loads) {
        if (load.q != 0)
            Type_uniform_load(Load_case::g, uniform_row++, load.span, Format_number(load.q, "0.000"));
        if (load.p != 0)
            Type_point_load(Load_case::g, point_row++, load.span, Format_number(load.p, "0.000"),
                            Format_number(load.a, "0.000"));
    }
}

double Ritz_mcr(const ritz::Continuous_beam& beam, int span, double a, bool ends_held = false, double stretch = 1)
{
    return ritz::Span_mcr(beam, span, ritz_section, a, ends_held, stretch);
}

// The three-factor Mcr (kNm) over `length` m with C1 = c1, C2 = 0 from the section values the program holds.
double Three_factor_mcr(double c1, double length)
{
    const double l = 1000 * length;
    const double pz = ritz::pi * ritz::pi * steel_e_modulus * sec_iz / (l * l);
    return c1 * pz * std::sqrt(sec_iw / sec_iz + l * l * steel_e_modulus / 2.6 * sec_it / (ritz::pi * ritz::pi *
                                                                                           steel_e_modulus * sec_iz)) /
           1e6;
}

// The same by the hand values of the section (kNm).
double Hand_three_factor_mcr(double c1, double length, double c2 = 0, double zg = 0)
{
    const double l = 1000 * length;
    const double pz = ritz::pi * ritz::pi * e_modulus * iz / (l * l);
    const double x = iw / iz + l * l * e_modulus / 2.6 * it / (ritz::pi * ritz::pi * e_modulus * iz);
    const double d = c2 * zg;
    return c1 * pz * (std::sqrt(x + d * d) - d) / 1e6;
}

// Mb,Rd (kNm) from Mcr (kNm): lambda = sqrt(Wpl fy / Mcr), alpha 0.76, chi at most 1.
double Mb_rd(double mcr)
{
    const double lambda = std::sqrt(my_rd / mcr);
    const double phi = 0.5 * (1 + 0.76 * (lambda - 0.2) + lambda * lambda);
    return std::min(1.0, 1 / (phi + std::sqrt(phi * phi - lambda * lambda))) * my_rd;
}

// Mcr (kNm) the program shows for a flange: its C1 over the span length with C2 = 0.
double Shown_mcr(int span, bool bottom)
{
    return Three_factor_mcr((bottom ? ltb_c1_bot : ltb_c1_top)[span][1], span_length[span]);
}

struct Span_case {
    const char* name;
    std::vector<float> lengths;
    std::vector<ritz::Beam_load> loads;
    int level;        // 1 top flange, 2 centroid, 3 bottom flange
    int span;
    bool bottom;      // the flange checked: bottom where the moment hogs
    double med;       // |MEd|, kNm, by the three-moment equation
    double eigen_mcr; // kNm, an independent eigenvalue solution
};

double Level_height(int level)
{
    return level == 1 ? half_depth : level == 3 ? -half_depth : 0.0;
}

class Loaded_span_eigenvalue : public testing::TestWithParam<Span_case> {};

TEST_P(Loaded_span_eigenvalue, CriticalMomentOfTheSpanAloneBetweenForks)
{
    const Span_case& c = GetParam();
    // Given the beam with its loads at the level of the case
    Start_beam(c.lengths, c.loads, c.level);
    std::vector<double> lengths(c.lengths.begin(), c.lengths.end());
    const ritz::Continuous_beam beam = ritz::Solve_beam(lengths, c.loads);
    const double reference = Ritz_mcr(beam, c.span, Level_height(c.level));
    ASSERT_NEAR(reference, c.eigen_mcr, 0.002 * c.eigen_mcr);
    // When the beam is recalculated
    Recalculate_whole_beam();
    // Then the flange's design moment is that of the statics, and its Mcr that of the span alone
    const int s = c.span;
    EXPECT_NEAR(std::fabs((c.bottom ? ltb_med_bot : ltb_med_top)[s][1]), c.med, 1e-3 * c.med);
    const double shown = Shown_mcr(s, c.bottom);
    EXPECT_NEAR(shown, reference, 0.01 * reference);
    EXPECT_EQ((c.bottom ? ltb_c2_bot : ltb_c2_top)[s][1], 0);
    const double mb_rd = Mb_rd(reference);
    EXPECT_NEAR((c.bottom ? ltb_mbrd_bot : ltb_mbrd_top)[s][1], mb_rd, 0.01 * mb_rd);
    EXPECT_NEAR((c.bottom ? uf_ltb_bot : uf_ltb_top)[s][1], c.med / mb_rd, 0.01 * c.med / mb_rd);
    // and the diagram's label (1.x or 2.x) is green: the solved Mcr holds for any diagram, those the factor
    // tables did not cover included
    const Recorded_form& main = Recorded_window(main_window_name);
    EXPECT_EQ(main.fore_color(Control_name("Lbl_ok", s - 1)), 0xC000);
    const std::string label = main.text(Control_name("Lbl_ok", s - 1));
    EXPECT_TRUE(label.size() >= 3 && (label[0] == '1' || label[0] == '2') && label[1] == '.') << label;
}

INSTANTIATE_TEST_SUITE_P(
    EigenvalueFigures, Loaded_span_eigenvalue,
    testing::Values(
        // Three spans 5 / 5 / 5 m under 30 / 3 / 30 kN/m: support moments -41.25 kNm, span 2 hogs throughout
        // (the fixed-fixed factor set once gave Mcr 1002.0 on the bottom flange, 357.1 at the centroid).
        Span_case{"light_middle_span_load_on_the_bottom_flange", {5, 5, 5}, {{1, 30}, {2, 3}, {3, 30}}, 3, 2,
                  true, 41.25, 378.6},
        Span_case{"light_middle_span_load_at_the_centroid", {5, 5, 5}, {{1, 30}, {2, 3}, {3, 30}}, 2, 2, true,
                  41.25, 346.1},
        // Two spans 5 / 15 m, 12 kN/m on span 1 only: support moment -9.375 kNm, span 1 sags to 32.95 kNm at
        // 2.34 m (once 633.8 by the 0.6 / 0.4 mix).
        Span_case{"short_span_beside_a_long_unloaded_one", {5, 15}, {{1, 12}}, 3, 1, false, 32.95, 479.1},
        // Three spans 6 / 6 / 6 m under 10 kN/m: support moments -36 kNm, the bottom flange compressed over
        // both supports (once Mcr 102.8: twice too conservative).
        Span_case{"hogging_governs", {6, 6, 6}, {{1, 10}, {2, 10}, {3, 10}}, 1, 2, true, 36.0, 267.6},
        // Three spans 12 / 6 / 12 m, 40 kN at 1.5 m of span 2: support moments -11.893 and -7.393 kNm, the
        // span sags to 22.5 - 9.77 ... = 34.23 kNm under the load (once 745.4, by the fixed-fixed concentrated
        // set).
        Span_case{"point_load_near_a_support", {12, 6, 12}, {{2, 0, 40, 1.5}}, 3, 2, false, 34.23, 506.2},
        // A single span 7 m under 15 kN/m: M = 91.875 kNm; Mcr as the pinned-pinned factors gave it.
        Span_case{"single_span_top_flange_load", {7}, {{1, 15}}, 1, 1, false, 91.875, 141.4},
        Span_case{"single_span_bottom_flange_load", {7}, {{1, 15}}, 3, 1, false, 91.875, 256.3},
        // The same load upward on the bottom flange: the bottom flange compressed, the load 200 mm from the
        // shear centre on the side it pulls towards, so it destabilises as the downward load on the top
        // flange does (the sign of q carries the direction; nothing is flipped): Mcr 141.4 again.
        Span_case{"single_span_upward_load_on_the_bottom_flange", {7}, {{1, -15}}, 3, 1, true, 91.875, 141.4}),
    [](const testing::TestParamInfo<Span_case>& info) { return std::string(info.param.name); });

TEST(LoadedSpanSolution, PointLoadTypedWithADecimalComma)
{
    // The point load of the 12 / 6 / 12 m beam typed under a system decimal mark ',' ("1,500" m): the same
    // span, the same Mcr 506.2 kNm of the Ritz solution.
    Set_system_decimal_mark(',');
    Detect_decimal_comma();
    Start_beam({12, 6, 12}, {{2, 0, 40, 1.5}}, 3);
    Recalculate_whole_beam();
    Set_system_decimal_mark('.');
    Detect_decimal_comma();
    const ritz::Continuous_beam beam = ritz::Solve_beam({12, 6, 12}, {{2, 0, 40, 1.5}});
    const double reference = Ritz_mcr(beam, 2, -half_depth);
    EXPECT_NEAR(Shown_mcr(2, false), reference, 0.01 * reference);
    EXPECT_NEAR(ltb_med_top[2][1], -34.23, 0.01);
}

struct K_case {
    const char* name;
    float k;
    double eigen_mcr;  // kNm, an independent eigenvalue solution; 0 where there is none
};

class Buckling_length_factor : public testing::TestWithParam<K_case> {};

// The 7 m span under 15 kN/m on the top flange: k = 1 forks; k = 0.5 lateral bending and warping held at
// both supports as well; 0.7 between the two by the equivalent factor C1e = Mcr / M0(Le) (M0 the
// three-factor Mcr with C1 = 1, C2 = 0 over Le), linear in k: C1e(0.7) = C1e(1) - (C1e(1) - C1e(0.5)) 0.6,
// Mcr = C1e(0.7) M0(4.9 m); k = 2 the span 14 m long under the same diagram (load / 4). The shown C1
// reproduces Mcr over the span length, 7 m.
double Expected_k_mcr(const ritz::Continuous_beam& beam, float k)
{
    if (k == 1.0f)
        return Ritz_mcr(beam, 1, half_depth);
    if (k == 0.5f)
        return Ritz_mcr(beam, 1, half_depth, true);
    if (k > 1.0f)
        return Ritz_mcr(beam, 1, half_depth, false, k);
    const double c1e_forks = Ritz_mcr(beam, 1, half_depth) / Hand_three_factor_mcr(1, 7);
    const double c1e_held = Ritz_mcr(beam, 1, half_depth, true) / Hand_three_factor_mcr(1, 3.5);
    const double c1e = c1e_forks - (c1e_forks - c1e_held) * (1 - k) / 0.5;
    return c1e * Hand_three_factor_mcr(1, 7.0 * k);
}

TEST_P(Buckling_length_factor, EndConditionsOfTheSpanSolution)
{
    const K_case& c = GetParam();
    Start_beam({7}, {{1, 15}}, 1);
    ltb_k_top[1] = c.k;
    const ritz::Continuous_beam beam = ritz::Solve_beam({7}, {{1, 15}});
    const double expected = Expected_k_mcr(beam, c.k);
    if (c.eigen_mcr > 0) {
        ASSERT_NEAR(expected, c.eigen_mcr, 0.002 * c.eigen_mcr);
    }
    Recalculate_whole_beam();
    EXPECT_NEAR(Shown_mcr(1, false), expected, 0.01 * expected);
    EXPECT_NEAR(ltb_mbrd_top[1][1], Mb_rd(expected), 0.01 * Mb_rd(expected));
}

INSTANTIATE_TEST_SUITE_P(Factors, Buckling_length_factor,
                         testing::Values(K_case{"forks", 1.0f, 141.3}, K_case{"held_ends", 0.5f, 372.8},
                                         K_case{"equivalent_factor_rule", 0.7f, 224.3},
                                         K_case{"stretched_span", 2.0f, 0}),
                         [](const testing::TestParamInfo<K_case>& info) { return std::string(info.param.name); });

TEST(BucklingLengthFactor, StretchedSpanUnderALoadAtTheShearCentreGivesTheThreeFactorValue)
{
    // The 7 m span under 15 kN/m at the centroid with k = 2: the solution over 14 m is that of a uniform load
    // at the shear centre between forks, C1 1.13 (Trahair's 1.132; C2 zg = 0): Mcr = 1.13 pi^2 E Iz / 14^2
    // sqrt(Iw / Iz + 14^2 G It / (pi^2 E Iz)) = 79.3 kNm, within 2 %.
    Start_beam({7}, {{1, 15}}, 2);
    ltb_k_top[1] = 2.0f;
    Recalculate_whole_beam();
    const double expected = Hand_three_factor_mcr(1.13, 14);
    EXPECT_NEAR(expected, 79.3, 0.05);
    EXPECT_NEAR(Shown_mcr(1, false), expected, 0.02 * expected);
}

TEST(BucklingLengthFactor, EachFlangeTakesTheSolutionOfItsOwnK)
{
    // Span 2 of three 6 m spans under 10 kN/m on the top flange: the bottom flange compressed over the
    // supports (36 kNm), the top flange at midspan (9 kNm). k 1 for the bottom flange gives the forks'
    // solution, k 0.5 for the top flange the solution with the ends held against lateral bending and warping;
    // each load factor referred to the flange's own design moment.
    Start_beam({6, 6, 6}, {{1, 10}, {2, 10}, {3, 10}}, 1);
    ltb_k_top[2] = 0.5f;
    const ritz::Continuous_beam beam = ritz::Solve_beam({6, 6, 6}, {{1, 10}, {2, 10}, {3, 10}});
    const double forks = ritz::Span_load_factor(beam, 2, ritz_section, half_depth);
    const double held = ritz::Span_load_factor(beam, 2, ritz_section, half_depth, true);
    Recalculate_whole_beam();
    EXPECT_NEAR(ltb_med_top[2][1], -9, 1e-3);
    EXPECT_NEAR(ltb_med_bot[2][1], 36, 1e-3);
    EXPECT_NEAR(Shown_mcr(2, true), forks * 36, 0.01 * forks * 36);
    EXPECT_NEAR(Shown_mcr(2, false), held * 9, 0.01 * held * 9);
    EXPECT_GT(held, 1.2 * forks);
}

struct Segment_level_case {
    const char* name;
    int level;
    double zg;  // mm, the load height the segment check takes
};

class Restraint_segment_load_height : public testing::TestWithParam<Segment_level_case> {};

TEST_P(Restraint_segment_load_height, StabilisingLoadEarnsNoCredit)
{
    // Given a simply supported 6 m span under G 10 kN/m, its top flange restrained at midspan: two 3 m
    // segments from 0 to 45 kNm. Each takes C1 = 12 / (2 + 3 x 0.4375 + 4 x 0.75 + 3 x 0.9375) = 1.3151 from
    // its quarter points and C2 = 0.45; the load height is zg = 200 mm for a load on the top flange, and 0
    // (not -200) for one on the bottom flange, so C2 zg = 0 and Mcr is that of a load at the centroid.
    const Segment_level_case& c = GetParam();
    Start_beam({6}, {{1, 10}}, c.level);
    ltb_restraints_top[1] = 1;
    Recalculate_whole_beam();
    const double c1 = 12 / 9.125;
    const double mb_rd = Mb_rd(Hand_three_factor_mcr(c1, 3, 0.45, c.zg));
    EXPECT_NEAR(ltb_mbrd_top[1][1], mb_rd, 2e-3 * mb_rd);
    EXPECT_NEAR(uf_ltb_top[1][1], 45 / mb_rd, 2e-3 * 45 / mb_rd);
}

INSTANTIATE_TEST_SUITE_P(Levels, Restraint_segment_load_height,
                         testing::Values(Segment_level_case{"top_flange_load_keeps_its_height", 1, half_depth},
                                         Segment_level_case{"centroid_load", 2, 0},
                                         Segment_level_case{"bottom_flange_load_counts_as_at_the_centroid", 3, 0}),
                         [](const testing::TestParamInfo<Segment_level_case>& info) {
                             return std::string(info.param.name);
                         });

TEST(LoadedSpanSolution, MonoSymmetricSpanTakesTheWagnerTermOfEachFlange)
{
    // Singly symmetric I 600 x 200 / 400 x 12 x 20 / 20 (the smaller flange on top), a simply supported 8 m
    // span under G 20 kN/m at the centroid, so z_sc below the shear centre: the sagging span compresses the
    // smaller top flange, whose negative zj lowers Mcr. The Ritz solution with the section's Iz, It, Iw and
    // zj of each compressed flange gives Mcr; the shown C1 with C3 and zj of the top flange in the
    // three-factor formula over 8 m reproduces it.
    Start_whole_beam({8}, "R", "R");
    Set_mono_i_600();
    load_level_option = 2;
    Type_uniform_load(Load_case::g, 0, 1, "20");
    Recalculate_whole_beam();
    ASSERT_LT(sec_zj_topc, 0);
    const double e = steel_e_modulus;
    const ritz::Section section{e * sec_iz, e / 2.6 * sec_it, e * sec_iw, sec_zj_topc, sec_zj_botc};
    const double reference = ritz::Span_mcr(ritz::Solve_beam({8}, {{1, 20}}), 1, section, -sec_z_shear_centre);
    const double l = 8000;
    const double x = sec_iw / sec_iz + l * l * e / 2.6 * sec_it / (ritz::pi * ritz::pi * e * sec_iz);
    const double d = -ltb_c3_top[1][1] * sec_zj_topc;
    const double shown = ltb_c1_top[1][1] * ritz::pi * ritz::pi * e * sec_iz / (l * l) * (std::sqrt(x + d * d) - d) / 1e6;
    EXPECT_NEAR(shown, reference, 0.01 * reference);
    // Without the Wagner term the span would buckle higher: the term counts.
    const ritz::Section without{section.ei_z, section.gi_t, section.ei_w};
    EXPECT_GT(ritz::Span_mcr(ritz::Solve_beam({8}, {{1, 20}}), 1, without, -sec_z_shear_centre), 1.05 * reference);
}

// Mb,Rd (kNm) of a flange from its Mcr (kNm) by EN 1993-1-1 6.3.2.2: lambda_LT = sqrt(W fy / Mcr),
// phi = 0.5 (1 + alpha (lambda - 0.2) + lambda^2), chi = 1 / (phi + sqrt(phi^2 - lambda^2)) at most 1,
// Mb,Rd = chi My,Rd gamma_M0 / gamma_M1 (here 1).
double Flange_mb_rd(double mcr, double w, double alpha, double my_rd_m1)
{
    const double lambda = std::sqrt(w * steel_fy / (mcr * 1e6));
    const double phi = 0.5 * (1 + alpha * (lambda - 0.2) + lambda * lambda);
    return std::min(1.0, 1 / (phi + std::sqrt(phi * phi - lambda * lambda))) * my_rd_m1;
}

// Mcr (kNm) the program shows for a flange of the singly symmetric I: its C1 and C3 with the zj of the
// flange in the three-factor formula with C2 = 0 over the span length.
double Shown_mono_mcr(int span, bool bottom)
{
    const double e = steel_e_modulus, l = 1000.0 * span_length[span];
    const double x = sec_iw / sec_iz + l * l * e / 2.6 * sec_it / (ritz::pi * ritz::pi * e * sec_iz);
    const double d = bottom ? -ltb_c3_bot[span][1] * sec_zj_botc : -ltb_c3_top[span][1] * sec_zj_topc;
    const double c1 = bottom ? ltb_c1_bot[span][1] : ltb_c1_top[span][1];
    return c1 * ritz::pi * ritz::pi * e * sec_iz / (l * l) * (std::sqrt(x + d * d) - d) / 1e6;
}

struct Mono_case {
    const char* name;
    float h, b_top, tf_top, b_bottom, tf_bottom;  // mm, web 8 mm
    double q_end, q_middle;                      // kN/m on spans 1 and 3, on span 2
    double med_top, med_bottom;                  // span 2, kNm, by the three-moment equation
    bool bottom_governs;
    double uf;  // the governing flange's utilisation, within 3 %
    const char* locale = nullptr;  // the C library's, where not "C"
};

class Singly_symmetric_flanges : public testing::TestWithParam<Mono_case> {};

TEST_P(Singly_symmetric_flanges, EachFlangeTakesTheLoadFactorTimesItsOwnDesignMoment)
{
    // Given three 6 m spans of a welded singly symmetric I in S355 (web 8 mm), the loads on the top
    // flange: span 2 sags in the middle (compressing the top flange) and hogs over both supports
    // (compressing the bottom one), the support moments M by the three-moment equation
    // 30 M = -(q_end + q_middle) 6^3 / 4.
    const Mono_case& c = GetParam();
    std::optional<Locale_for_test> locale;
    if (c.locale) {
        locale.emplace(c.locale);
        ASSERT_TRUE(locale->active());
    }
    Start_whole_beam({6, 6, 6}, "R", "R");
    section_type = section_mono_i;
    mono_i_h = c.h;
    mono_i_b1 = c.b_top;
    mono_i_tf1 = c.tf_top;
    mono_i_b2 = c.b_bottom;
    mono_i_tf2 = c.tf_bottom;
    mono_i_tw = 8;
    load_level_option = 1;
    const std::vector<ritz::Beam_load> loads{{1, c.q_end}, {2, c.q_middle}, {3, c.q_end}};
    for (const ritz::Beam_load& load : loads)
        Type_uniform_load(Load_case::g, load.span - 1, load.span, Format_number(load.q, "0.000"));
    // When the beam is recalculated
    Recalculate_whole_beam();
    // Then each flange is checked with its own design moment, and its Mcr is the load factor of the span's
    // independent Ritz solution (the program's Iz, It, Iw and zj of each flange, the load on the top flange,
    // h - z_el - z_sc above the shear centre) times that moment
    const double e = steel_e_modulus;
    const ritz::Section section{e * sec_iz, e / 2.6 * sec_it, e * sec_iw, sec_zj_topc, sec_zj_botc};
    const double a = sec_h - sec_z_elastic - sec_z_shear_centre;
    const double load_factor = ritz::Span_load_factor(ritz::Solve_beam({6, 6, 6}, loads), 2, section, a);
    EXPECT_NEAR(ltb_med_top[2][1], -c.med_top, 1e-3 * c.med_top);
    EXPECT_NEAR(ltb_med_bot[2][1], c.med_bottom, 1e-3 * c.med_bottom);
    const struct {
        bool bottom;
        double med, b, w, my_rd_m1, uf;
    } flanges[] = {{false, c.med_top, c.b_top, sec_w_used_topc, sec_my_rd_topc_m1, uf_ltb_max_top[2]},
                   {true, c.med_bottom, c.b_bottom, sec_w_used_botc, sec_my_rd_botc_m1, uf_ltb_max_bot[2]}};
    double governing = 0;
    for (const auto& f : flanges) {
        const double mcr = load_factor * f.med;
        EXPECT_NEAR(Shown_mono_mcr(2, f.bottom), mcr, 0.01 * mcr) << f.bottom;
        // Welded sections: curve c up to h / b = 2, else d.
        const double alpha = c.h / f.b <= 2 ? 0.49 : 0.76;
        const double uf = f.med / Flange_mb_rd(mcr, f.w, alpha, f.my_rd_m1);
        EXPECT_NEAR(f.uf, uf, 0.01 * uf) << f.bottom;
        governing = std::max(governing, uf);
    }
    // and the smaller flange governs
    EXPECT_EQ(uf_ltb_max_bot[2] > uf_ltb_max_top[2], c.bottom_governs);
    EXPECT_NEAR(governing, c.uf, 0.03 * c.uf);
}

INSTANTIATE_TEST_SUITE_P(
    Flanges, Singly_symmetric_flanges,
    testing::Values(
        // An exact eigenvalue solution gives the utilisations 0.41 and 0.30; the zj of the section values lies a
        // little on the safe side.
        // h 500, top flange 100 x 8, bottom 300 x 25, G 8 / 20 / 8 kN/m: M = -50.4 kNm over the supports,
        // 90 - 50.4 = 39.6 kNm at midspan: referred to 50.4 kNm, the top flange's Mcr would be 27 % too high.
        Mono_case{"small_top_flange", 500, 100, 8, 300, 25, 8, 20, 39.6, 50.4, false, 0.41},
        // h 450, top flange 250 x 16, bottom 150 x 12, G 3 / 20 / 3 kN/m: M = -41.4 kNm over the supports,
        // 90 - 41.4 = 48.6 kNm at midspan: referred to 48.6 kNm, the bottom flange's Mcr would be 17 % too high.
        Mono_case{"small_bottom_flange", 450, 250, 16, 150, 12, 3, 20, 48.6, 41.4, true, 0.30},
        Mono_case{"small_top_flange_under_a_comma_locale", 500, 100, 8, 300, 25, 8, 20, 39.6, 50.4, false, 0.41,
                  norwegian_locale}),
    [](const testing::TestParamInfo<Mono_case>& info) { return std::string(info.param.name); });

struct Unloaded_mono_case {
    const char* name;
    float b_top, tf_top, b_bottom, tf_bottom;  // mm; h 500, web 8 mm
    std::vector<float> lengths;                // m
    const char* end_supports;
    void (*type_loads)();
    int uniform_rows;       // rows of G's uniform loads the loads took
    double m_start, m_end;  // span 2, kNm, positive where it compresses the bottom flange, by statics
    double reference_uf;    // span 2's governing utilisation by an independent eigenvalue solution
    const char* locale = nullptr;  // the C library's, where not "C"
};

void PrintTo(const Unloaded_mono_case& c, std::ostream* os)
{
    *os << c.name;
}

class Unloaded_singly_symmetric_span : public testing::TestWithParam<Unloaded_mono_case> {};

// The middle span of a welded singly symmetric I carries no load of its own: its neighbours bend it in
// reverse curvature, so each flange is compressed at one end, under its own end moment. An independent
// eigenvalue solution of the span between forks under those end moments, fed to EN 1993-1-1 6.3.4, gives
// the reference utilisation; the moment factors by psi put the governing flange's Mcr up to 20 % higher (Mb,Rd
// up to 9 % unsafe). Within 0.98 to 1.10 of the reference: the zj of the section values is a little on the
// safe side.
TEST_P(Unloaded_singly_symmetric_span, EachFlangeTakesTheSpansLoadFactorTimesItsOwnEndMoment)
{
    const Unloaded_mono_case& c = GetParam();
    std::optional<Locale_for_test> locale;
    if (c.locale) {
        locale.emplace(c.locale);
        ASSERT_TRUE(locale->active());
    }
    Start_whole_beam(c.lengths, c.end_supports, c.end_supports);
    section_type = section_mono_i;
    mono_i_h = 500;
    mono_i_tw = 8;
    mono_i_b1 = c.b_top;
    mono_i_tf1 = c.tf_top;
    mono_i_b2 = c.b_bottom;
    mono_i_tf2 = c.tf_bottom;
    c.type_loads();
    // When the beam is recalculated
    Recalculate_whole_beam();
    ASSERT_FALSE(Span_carries_transverse_load(2));
    EXPECT_NEAR(readback_moment[2][1], c.m_start, 1e-3 * std::fabs(c.m_start));
    EXPECT_NEAR(readback_moment[2][2], c.m_end, 1e-3 * std::fabs(c.m_end));
    // Then each compressed flange's Mcr is the load factor of the span's Ritz solution (the program's Iz, It,
    // Iw and zj of each flange, forks at both supports) times its own end moment
    const double e = steel_e_modulus;
    ritz::Span span;
    span.section = {e * sec_iz, e / 2.6 * sec_it, e * sec_iw, sec_zj_topc, sec_zj_botc};
    span.length = 1000.0 * c.lengths[1];
    span.moment = [&c, &span](double x) { return 1e6 * (c.m_start + (c.m_end - c.m_start) * x / span.length); };
    const double factor = ritz::Smallest_load_factor(span);
    const struct {
        bool bottom;
        double med, b, w, my_rd_m1, uf;
    } flanges[] = {{false, std::max(0.0, -std::min(c.m_start, c.m_end)), c.b_top, sec_w_used_topc,
                    sec_my_rd_topc_m1, uf_ltb_max_top[2]},
                   {true, std::max(0.0, std::max(c.m_start, c.m_end)), c.b_bottom, sec_w_used_botc,
                    sec_my_rd_botc_m1, uf_ltb_max_bot[2]}};
    double governing = 0;
    for (const auto& f : flanges) {
        SCOPED_TRACE(f.bottom ? "bottom flange" : "top flange");
        ASSERT_GT(f.med, 0);
        const double mcr = factor * f.med;
        EXPECT_NEAR(Shown_mono_mcr(2, f.bottom), mcr, 0.01 * mcr);
        EXPECT_EQ((f.bottom ? ltb_c2_bot : ltb_c2_top)[2][1], 0);
        // Welded sections: curve c up to h / b = 2, else d.
        const double alpha = 500 / f.b <= 2 ? 0.49 : 0.76;
        const double uf = f.med / Flange_mb_rd(mcr, f.w, alpha, f.my_rd_m1);
        EXPECT_NEAR(f.uf, uf, 0.01 * uf);
        governing = std::max<double>(governing, f.uf);
    }
    EXPECT_GE(governing / c.reference_uf, 0.98);
    EXPECT_LE(governing / c.reference_uf, 1.10);
    // and the figures are stated as the eigenvalue solution's
    EXPECT_TRUE(Span_solution_note_due(2));
    EXPECT_EQ(Recorded_window(main_window_name).fore_color("Lbl_ok_1"), 0xC000);

    // A load too small to move the moments takes the span through the loaded spans' check: the same figure.
    Type_uniform_load(Load_case::g, c.uniform_rows, 2, "0.001");
    Recalculate_whole_beam();
    ASSERT_TRUE(Span_carries_transverse_load(2));
    const double loaded = std::max(uf_ltb_max_top[2], uf_ltb_max_bot[2]);
    EXPECT_NEAR(loaded, governing, 0.005 * governing);
}

// Side spans of 8 m on either side of the 8 m span, loaded in opposite directions: by Clapeyron's equation
// (2 M2 16 + 8 M3 = -128 q1, 8 M2 + 2 M3 16 = -128 q3, sagging positive) 18.75 kN/m down on the first and up on
// the last give 100 kNm hogging over the first interior support and 100 kNm sagging over the second; 20 kN/m
// down and 13.75 kN/m up give 100 kNm hogging and 80 kNm sagging.
void Side_spans_100_and_100()
{
    Type_uniform_load(Load_case::g, 0, 1, "18.75");
    Type_uniform_load(Load_case::g, 1, 3, "-18.75");
}

void Side_spans_100_and_80()
{
    Type_uniform_load(Load_case::g, 0, 1, "20");
    Type_uniform_load(Load_case::g, 1, 3, "-13.75");
}

void First_span_under_40()
{
    Type_uniform_load(Load_case::g, 0, 1, "40");
}

INSTANTIATE_TEST_SUITE_P(
    ReverseCurvature, Unloaded_singly_symmetric_span,
    testing::Values(
        // 100 kNm at either end in reverse curvature: psi = -1, the small top flange governs (the table's C1 2.60
        // gave Mcr 613.5 kNm and 0.499; the eigenvalue solution Mcr 508.4 kNm for either flange).
        Unloaded_mono_case{"reverse_curvature_small_top_flange", 100, 8, 300, 25, {8, 8, 8}, "R",
                           Side_spans_100_and_100, 2, 100, -100, 0.537},
        // The larger flange on top, 100 and 80 kNm: the small bottom flange governs at 100 kNm (the table
        // gave Mcr 606.0 kNm and 0.501; the eigenvalue solution 488.1 kNm).
        Unloaded_mono_case{"reverse_curvature_small_bottom_flange", 300, 25, 100, 8, {8, 8, 8}, "R",
                           Side_spans_100_and_80, 2, 100, -80, 0.546},
        // Three 8 m spans, 40 kN/m on the first only: support moments -q L^2 / 15 = -170.67 kNm and q L^2 / 60
        // = 42.67 kNm by the three-moment equation; the small bottom flange governs over the first support (the
        // table gave Mcr 478.7 kNm and 0.940; the eigenvalue solution 427.4 kNm).
        Unloaded_mono_case{"continuous_small_bottom_flange", 300, 25, 100, 8, {8, 8, 8}, "R", First_span_under_40, 1,
                           40 * 64 / 15.0, -40 * 64 / 60.0, 0.989},
        Unloaded_mono_case{"continuous_small_bottom_flange_under_a_comma_locale", 300, 25, 100, 8, {8, 8, 8}, "R",
                           First_span_under_40, 1, 40 * 64 / 15.0, -40 * 64 / 60.0, 0.989, norwegian_locale}),
    [](const testing::TestParamInfo<Unloaded_mono_case>& info) { return std::string(info.param.name); });

// The singly symmetric I 500 of the unloaded spans: web 8, top flange 100 x 8, bottom flange 300 x 25, S355,
// on spans of 1, 8 and 1 m with both ends free.
void Start_overhangs_and_mono_i()
{
    Start_whole_beam({1, 8, 1}, "F", "F");
    section_type = section_mono_i;
    mono_i_h = 500;
    mono_i_tw = 8;
    mono_i_b1 = 100;
    mono_i_tf1 = 8;
    mono_i_b2 = 300;
    mono_i_tf2 = 25;
}

TEST(UnloadedSinglySymmetricSpan, FlangeCompressedByLessThanTheNegligibleMomentIsNotChecked)
{
    // -100 kNm at the free start and -0.005 kNm at the free end, carried unchanged to the supports: the
    // middle span, unloaded, runs from 100 kNm (its bottom flange compressed) to -0.005 kNm, which compresses
    // its top flange by less than 0.01 kNm, a moment no buckling check is referred to. The bottom flange is
    // checked; the top flange has no check and no figure (referred to 0.005 kNm its Mcr would be a figure of
    // nothing the span carries).
    Start_overhangs_and_mono_i();
    Type_row(Load_case::g, Load_kind::moment, 0, {"1", "-100", "0"});
    Type_row(Load_case::g, Load_kind::moment, 1, {"3", "-0.005", "1"});
    Recalculate_whole_beam();
    ASSERT_FALSE(Span_carries_transverse_load(2));
    ASSERT_NEAR(readback_moment[2][1], 100, 1e-3);
    ASSERT_NEAR(readback_moment[2][2], -0.005, 1e-5);
    EXPECT_GT(uf_ltb_bot[2][1], 0);
    EXPECT_GT(ltb_c1_bot[2][1], 0);
    EXPECT_EQ(uf_ltb_top[2][1], 0);
    EXPECT_EQ(ltb_med_top[2][1], 0);
    EXPECT_EQ(ltb_mbrd_top[2][1], 0);
    EXPECT_EQ(ltb_c1_top[2][1], 0);
    EXPECT_EQ(ltb_c3_top[2][1], 0);
    EXPECT_EQ(uf_ltb_max_top[2], 0);
}

TEST(UnloadedSinglySymmetricSpan, ShownC3IsTheTablesAtKOneWhateverTheFlangesK)
{
    // The overhang moments of 100 kNm carried to both supports (psi = -1) with k = 0.7 on both flanges. The
    // equivalent C1 of the solution is shown with the table's C3 at k = 1, whatever the flange's k, as for k
    // = 1: at psi = -1 the table gives C3 = -psi_f, psi_f = (Ifc - Ift) / (Ifc + Ift) with If = tf b^3 / 12
    // of each flange: 666 667 and 56 250 000 mm4, psi_f = -0.976574 with the top flange compressed, +0.976574
    // with the bottom one. (The column k = 0.5 at psi = -1 gives 0.125 - 0.7 psi_f = 0.8086 for the top
    // flange; at k = 0.7 the columns would give 0.8758.)
    Start_overhangs_and_mono_i();
    ltb_k_top[2] = ltb_k_bot[2] = 0.7f;
    Type_row(Load_case::g, Load_kind::moment, 0, {"1", "-100", "0"});
    Type_row(Load_case::g, Load_kind::moment, 1, {"3", "-100", "1"});
    Recalculate_whole_beam();
    ASSERT_NEAR(readback_moment[2][1], -readback_moment[2][2], 1e-3);
    const double top_if = 8 * 100.0 * 100 * 100 / 12, bottom_if = 25 * 300.0 * 300 * 300 / 12;
    const double psi_f_top = (top_if - bottom_if) / (top_if + bottom_if);
    EXPECT_NEAR(ltb_c3_top[2][1], -psi_f_top, 1e-4);
    EXPECT_NEAR(ltb_c3_bot[2][1], psi_f_top, 1e-4);
    EXPECT_GT(uf_ltb_top[2][1], 0);
    EXPECT_GT(uf_ltb_bot[2][1], 0);
}

TEST(LoadedSpanSolution, DoublySymmetricSpansKeepTheLargestMomentsMcr)
{
    // Three 6 m spans of the welded I 400 x 180 under G 4 / 30 / 4 kN/m on the top flange: M = -61.2 kNm over
    // the supports (30 M = -(4 + 30) 6^3 / 4), span 2 sags to 135 - 61.2 = 73.8 kNm, the end spans to
    // 1.8 x 0.48 - 2 x 0.48^2 = 0.4032 kNm at the calculation point nearest to the peak of 0.405 kNm at 0.45 m
    // (points every 0.12 m). Both flanges of a span share one load factor, each referred to its own
    // design moment; in a doubly symmetric span the flange with the larger |M| governs, so the governing Mcr
    // is the load factor times the largest |M|, as it has always been: it agrees with the independent Ritz
    // solution, and the utilisation follows from it by EN 1993-1-1 6.3.2.2 to four digits.
    const std::vector<ritz::Beam_load> loads{{1, 4}, {2, 30}, {3, 4}};
    Start_beam({6, 6, 6}, loads, 1);
    Recalculate_whole_beam();
    const ritz::Continuous_beam beam = ritz::Solve_beam({6, 6, 6}, loads);
    const struct {
        double largest, other;  // kNm
        bool bottom_governs;
    } spans[] = {{0, 0, false}, {61.2, 0.4032, true}, {73.8, 61.2, false}, {61.2, 0.4032, true}};
    for (int s = 1; s <= 3; ++s) {
        SCOPED_TRACE(s);
        const bool bottom = spans[s].bottom_governs;
        const double med = std::fabs((bottom ? ltb_med_bot : ltb_med_top)[s][1]);
        const double other_med = std::fabs((bottom ? ltb_med_top : ltb_med_bot)[s][1]);
        ASSERT_NEAR(med, spans[s].largest, 1e-3);
        ASSERT_NEAR(other_med, spans[s].other, 1e-3);
        const double mcr = Shown_mcr(s, bottom);
        EXPECT_NEAR(mcr / med, Shown_mcr(s, !bottom) / other_med, 1e-5 * mcr / med);
        const double ritz_mcr = ritz::Span_load_factor(beam, s, ritz_section, half_depth) * med;
        EXPECT_NEAR(mcr, ritz_mcr, 1e-3 * ritz_mcr);
        const float governing = (bottom ? uf_ltb_max_bot : uf_ltb_max_top)[s];
        EXPECT_GT(governing, (bottom ? uf_ltb_max_top : uf_ltb_max_bot)[s]);
        EXPECT_NEAR(governing, med / Mb_rd(mcr), 5e-5);
        EXPECT_NEAR(governing, med / Mb_rd(ritz_mcr), 5e-4 * governing);
    }
}

struct Shared_solution_case {
    const char* name;
    float length;     // m
    float m_bottom;   // kNm at the span start, compressing the bottom flange
    float m_top;      // kNm at the span end, compressing the top flange (negative)
    bool top_below_its_limit;  // the solution finds the load factor below the top flange's own search limit
};

void PrintTo(const Shared_solution_case& c, std::ostream* os)
{
    *os << c.name;
}

class Shared_span_solution : public testing::TestWithParam<Shared_solution_case> {};

// Both flanges of a stocky IPE 300 span (Set_ipe_300_section: W fy = 628.4e3 x 235 = 147.674 kNm, My,Rd
// the same with gamma 1) share one model, a moment running linearly from m_bottom to m_top; the bottom flange
// is solved first. A flange's search stops at Mcr = 100 W fy = 14 767 kNm, that is at the load factor
// 14 767 / |MEd| of its own design moment: 147.7 for the bottom flange's 100 kNm, far higher for the top
// flange's few kNm. The load factor of the span comes from the independent Ritz solution of the span
// between forks.
//   0.06 m, 100 to -5 kNm: the factor lies above both limits; the top flange's Mcr is its own limit, 100 W fy,
//     chi_LT = 1, Mb,Rd = My,Rd (a limit taken from the span's largest |M| would stop at 147.7 and give
//     Mcr = 147.7 x 5 = 738 kNm, lambda 0.447, Mb,Rd 5.7 % lower);
//   0.3 m, 100 to -2 kNm: the factor lies between the two limits. The bottom flange finds none below its
//     limit; the top flange must search again under its own, higher one and find it: Mcr = factor x 2 kNm,
//     about 5 W fy (an answer "none below the limit" taken over from the bottom flange would give it 100 W
//     fy and chi_LT = 1, some 6 % unsafe).
TEST_P(Shared_span_solution, EachFlangeSearchesUpToItsOwnLimit)
{
    const Shared_solution_case& c = GetParam();
    Set_ipe_300_section();
    const float l = c.length;
    const auto moment = [&c, l](float x) { return c.m_bottom + (c.m_top - c.m_bottom) * x / l; };
    Set_span(1, l, moment);
    for (int p = 1; p <= n_calc_points[1]; ++p)
        readback_shear[1][p] = (c.m_top - c.m_bottom) / l;
    span_loaded[1] = true;
    ltb_k_top[1] = ltb_k_bot[1] = 1;

    ritz::Span span;
    span.section = {210000 * 6.038e6, 210000 / 2.6 * 2.012e5, 210000 * 1.259e11};
    span.length = 1000.0 * l;
    span.moment = [&c, &span](double x) {
        return 1e6 * (c.m_bottom + (c.m_top - c.m_bottom) * x / span.length);
    };
    const double factor = ritz::Smallest_load_factor(span);
    const double w_fy = 628.4e3 * 235 / 1e6;
    const double top_limit = 100 * w_fy / -c.m_top;
    ASSERT_GT(factor, 100 * w_fy / c.m_bottom);
    ASSERT_EQ(factor < top_limit, c.top_below_its_limit) << factor;

    Ltb_check_span(1, 1);

    EXPECT_NEAR(ltb_mbrd_bot[1][1], 147.674, 1e-3 * 147.674);
    const double top_mcr = c.top_below_its_limit ? factor * -c.m_top : 100 * w_fy;
    const double top_mb_rd = Flange_mb_rd(top_mcr, 628.4e3, 0.21, 147.674);
    if (c.top_below_its_limit) {
        ASSERT_LT(top_mb_rd, 0.97 * 147.674);
    }
    EXPECT_NEAR(ltb_mbrd_top[1][1], top_mb_rd, 0.005 * top_mb_rd);
}

INSTANTIATE_TEST_SUITE_P(Limits, Shared_span_solution,
                         testing::Values(Shared_solution_case{"none_below_the_small_moments_own_limit", 0.06f, 100,
                                                              -5, false},
                                         Shared_solution_case{"none_below_a_lower_limit_answers_no_higher_one", 0.3f,
                                                              100, -2, true}),
                         [](const testing::TestParamInfo<Shared_solution_case>& info) {
                             return std::string(info.param.name);
                         });

TEST(LoadedSpanSolution, NoBucklingBelowTheSearchLimitLeavesTheBendingResistance)
{
    // A simply supported 0.2 m span of the 400 x 180 with 200 kN at midspan on the top flange buckles above the
    // search limit 100 W fy = 43 960 kNm (the three-factor formula with the pinned-pinned 1.35 and 0.59: pi^2
    // E Iz / L^2 = 6.81e8 N, sqrt(X + 118^2) - 118 = 108.4 mm, Mcr about 99 600 kNm): chi_LT = 1 and Mb,Rd =
    // My,Rd gamma_M0 / gamma_M1 = 439.60 / 1.1 = 399.6 kNm.
    Start_beam({0.2f}, {{1, 0, 200, 0.1}}, 1);
    gamma_m1_user = 1.1f;
    Recalculate_whole_beam();
    EXPECT_NEAR(ltb_mbrd_top[1][1], my_rd / 1.1, 2e-3 * my_rd);
    EXPECT_TRUE(std::isfinite(ltb_c1_top[1][1]));
    EXPECT_FALSE(ltb_top_not_verifiable[1]);
}

TEST(LoadedSpanSolution, ModelWithoutTorsionalStiffnessIsNotVerifiable)
{
    // A section that cannot resist twist (It = Iw = 0, only a damaged input holds it) gives the solver no
    // stiffness to measure buckling against: the flange is not verifiable, with no figure made up.
    Set_ipe_300_section();
    sec_it = 0;
    sec_iw = 0;
    Set_span(1, 6, [](float x) { return -5 * x * (6 - x); });
    for (int p = 1; p <= n_calc_points[1]; ++p)
        readback_shear[1][p] = 15 - 5 * calc_point_x[1][p];
    span_loaded[1] = true;
    Ltb_loaded_top(1, 1, 2);
    EXPECT_TRUE(ltb_top_not_verifiable[1]);
    EXPECT_EQ(uf_ltb_top[1][1], 0);
    EXPECT_TRUE(std::isfinite(ltb_c1_top[1][1]));
}

}
