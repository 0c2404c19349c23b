// Cantilever spans checked with the critical moment of the buckling solver, end to end: an overhang with its
// neighbouring span, the search limit, what does and does not enter (k, typed factors, restraint points,
// the self-weight's height), the mono-symmetric I, and a model that cannot be solved.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "checks/cantilever_critical_moment.h"
#include "checks/ltb_loaded_span.h"
#include "checks/ltb_span_fixture.h"
#include "checks/ritz_span_buckling.h"
#include "checks/whole_beam_fixture.h"
#include "model/model.h"

namespace {

// Mcr (kNm) shown for the bottom flange of span `span`: the three-factor formula with the factors shown
// (C2 = 0, zj = 0) over the span length.
double Shown_mcr_bottom(int span)
{
    return Welded_i_mcr(ltb_c1_bot[span][1], span_length[span]);
}

// A span of `neighbour` m on simple supports with a 2 m overhang beyond its end support, G 10 kN/m on the top
// flange of the overhang and, where `both`, of the span too; self-weight off.
double Overhang_mcr(float neighbour, bool both = false)
{
    Start_whole_beam({neighbour, 2}, "R", "F");
    load_level_option = 1;
    Type_uniform_load(Load_case::g, 0, 2, "10");
    if (both)
        Type_uniform_load(Load_case::g, 1, 1, "10");
    Recalculate_whole_beam();
    return Shown_mcr_bottom(2);
}

TEST(CantileverSpan, OverhangBucklesWellBelowABuiltInCantilever)
{
    // Given the 2 m overhang beyond an unloaded 6 m span: its root turns and twists with the neighbouring span
    // (held in forks at its supports), so an independent eigenvalue solution of the two spans gives Mcr 142.1
    // kNm, against 432 kNm for a built-in 2 m cantilever under the same load; with a 10 m neighbour 82.8 kNm.
    const double six = Overhang_mcr(6);
    EXPECT_NEAR(six, 142.1, 0.02 * 142.1);
    EXPECT_NEAR(ltb_med_bot[2][1], 20, 1e-3);  // q L^2 / 2 at the root
    EXPECT_NEAR(ltb_mbrd_bot[2][1], Welded_i_mb_rd(six), 2e-4 * ltb_mbrd_bot[2][1]);
    model_reset();
    const double ten = Overhang_mcr(10);
    EXPECT_NEAR(ten, 82.8, 0.02 * 82.8);
    EXPECT_LT(ten, six);
}

TEST(CantileverSpan, LoadedNeighbourBucklesWithTheOverhang)
{
    // The same with 10 kN/m on the neighbouring span as well: its sagging zone, which compresses the top
    // flange under the load on it, buckles first, and the overhang with it, at the load factor of the two spans
    // (2.067 with 6 m, 0.373 with 10 m by the independent eigenvalue solution): Mcr 41.3 and 7.46 kNm for the
    // overhang's 20 kNm.
    EXPECT_NEAR(Overhang_mcr(6, true), 41.34, 0.02 * 41.34);
    model_reset();
    EXPECT_NEAR(Overhang_mcr(10, true), 7.459, 0.02 * 7.459);
}

TEST(CantileverSpan, BuiltInCantileverUnderTheOverhangsLoad)
{
    // The built-in 2 m cantilever of the comparison above: 432 kNm by the independent eigenvalue solution.
    Start_whole_beam({2}, "I", "F");
    load_level_option = 1;
    Type_uniform_load(Load_case::g, 0, 1, "10");
    Recalculate_whole_beam();
    EXPECT_NEAR(Shown_mcr_bottom(1), 432, 0.03 * 432);
}

TEST(CantileverSpan, TipLoadOnTheTopFlangeActsAtTheTip)
{
    // A built-in 2 m cantilever of the welded I in S235 with 20 kN at its tip on the top flange, 150 mm above
    // the shear centre: Mcr 217.6 kNm by an independent eigenvalue solution, and the Ritz solution of the
    // cantilever (ritz_span_buckling.h) with the hand section values agrees. The load put on the element
    // before the tip would give a Mcr 2.5 % off. The load acts at the tip: the root moment is 20 x 2 = 40 kNm.
    Start_whole_beam({2}, "I", "F");
    steel_grade_index = 0;
    load_level_option = 1;
    Type_point_load(Load_case::g, 0, 1, "20", "2");
    Recalculate_whole_beam();
    const double e = 210000;
    const ritz::Section section{e * welded_i_iz, e / 2.6 * welded_i_it, e * welded_i_iw};
    const double ritz_mcr = ritz::Built_in_cantilever_mcr(section, 2, 20, 150);
    EXPECT_NEAR(ritz_mcr, 217.6, 0.005 * 217.6);
    EXPECT_NEAR(ltb_med_bot[1][1], 40, 1e-3);
    EXPECT_NEAR(Shown_mcr_bottom(1), 217.6, 0.005 * 217.6);
}

TEST(CantileverSpan, NoBucklingBelowTheSearchLimitLeavesTheBendingResistance)
{
    // A 0.3 m cantilever of the welded I with 20 kN at its tip at the centroid buckles far above 100 W fy =
    // 21 374 kNm (402 kNm at 3 m, about a hundred times that at a tenth of the length): chi_LT = 1 and Mb,Rd =
    // My,Rd gamma_M0 / gamma_M1 = 213.745 / 1.1 = 194.3 kNm.
    Start_whole_beam({0.3f}, "I", "F");
    gamma_m1_user = 1.1f;
    Type_point_load(Load_case::g, 0, 1, "20", "0.3");
    Recalculate_whole_beam();
    EXPECT_NEAR(ltb_mbrd_bot[1][1], welded_i_my_rd / 1.1, 1e-3);
    EXPECT_TRUE(std::isfinite(ltb_c1_bot[1][1]));
    EXPECT_GT(ltb_c1_bot[1][1], 0);
}

struct Setting_case {
    const char* name;
    float k;
    bool typed;      // the user's factors C1 1.0, C2 0, C3 1.0 for the bottom flange
    int restraints;  // restraint points on the bottom flange
};

class Cantilever_setting : public testing::TestWithParam<Setting_case> {};

TEST_P(Cantilever_setting, WhatTheCriticalMomentDependsOn)
{
    // The 3 m cantilever with 20 kN at its tip on the top flange: Mcr 142.5 kNm by the eigenvalue solution,
    // whatever k (the buckling length does not enter); the user's typed factors hold over it (the
    // three-factor formula over k L, here 3 m: C1 = 1 gives 1.38798e6 x 173.08 = 240.2 kNm). A restraint point
    // on the compressed flange is held in the model, the cantilever turning about it with its tip swinging:
    // 2.9367 x 60 = 176.2 kNm by an independent eigenvalue solution, and no segment checked.
    const Setting_case& c = GetParam();
    Start_whole_beam({3}, "I", "F");
    load_level_option = 1;
    ltb_k_bot[1] = c.k;
    c_manual_on[1] = c.typed;
    c_typed_bot[1] = c.typed;
    c1_manual_bot[1] = 1.0f;
    c2_manual_bot[1] = 0;
    c3_manual_bot[1] = 1.0f;
    ltb_restraints_bot[1] = static_cast<int16_t>(c.restraints);
    Type_point_load(Load_case::g, 0, 1, "20", "3");
    Recalculate_whole_beam();
    EXPECT_EQ(ltb_seg_bot[1][1], 0);
    const double mcr = c.typed ? Welded_i_mcr(1.0, 3) : c.restraints > 0 ? 2.9367 * 60 : 142.5;
    EXPECT_NEAR(ltb_mbrd_bot[1][1], Welded_i_mb_rd(mcr), 0.02 * Welded_i_mb_rd(mcr));
    if (c.typed) {
        EXPECT_EQ(ltb_c1_bot[1][1], 1.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, Cantilever_setting,
                         testing::Values(Setting_case{"k_1", 1.0f, false, 0}, Setting_case{"k_2", 2.0f, false, 0},
                                         Setting_case{"k_0_5", 0.5f, false, 0},
                                         Setting_case{"typed_factors", 1.0f, true, 0},
                                         Setting_case{"restraint_points", 1.0f, false, 1}),
                         [](const testing::TestParamInfo<Setting_case>& info) { return std::string(info.param.name); });

TEST(CantileverSpan, SelfWeightActsAtTheCentroidWhateverTheLoadLevel)
{
    // A 3 m cantilever of the welded I carrying its self-weight and a small moment at its tip (which adds no
    // transverse load): the load level of the dialog's loads does not move the self-weight, so the top- and
    // bottom-flange levels give the centroid's Mcr.
    const auto shown_mcr = [](int option) {
        model_reset();
        Start_whole_beam({3}, "I", "F");
        self_weight_on = true;
        load_level_option = static_cast<int16_t>(option);
        Type_row(Load_case::g, Load_kind::moment, 0, {"1", "0.1", "3"});
        Recalculate_whole_beam();
        return Shown_mcr_bottom(1);
    };
    const double centroid = shown_mcr(2);
    EXPECT_GT(centroid, 0);
    EXPECT_NEAR(shown_mcr(1), centroid, 1e-6 * centroid);
    EXPECT_NEAR(shown_mcr(3), centroid, 1e-6 * centroid);
}

TEST(CantileverSpan, MonoSymmetricFactorsReproduceTheCriticalMomentWithTheirZj)
{
    // Singly symmetric I 600 x 200 / 400 x 12 x 20 (wider bottom flange, compressed in a cantilever under a
    // downward load): the shown C1, with C3 and zj of the compressed flange in the three-factor formula over
    // the span length, gives back the solver's Mcr.
    Start_whole_beam({3}, "I", "F");
    Set_mono_i_600();
    load_level_option = 1;
    Type_point_load(Load_case::g, 0, 1, "50", "3");
    Recalculate_whole_beam();
    const Eigen_mcr solved = Cantilever_critical_moment(1, 1, ltb_med_bot[1][1]);
    ASSERT_EQ(solved.status, Ltb_eigen_status::found);
    const double pi = 3.14159265358979, e = 210000, l = 3000;
    const double x = sec_iw / sec_iz + l * l * e / 2.6 * sec_it / (pi * pi * e * sec_iz);
    const double d = -ltb_c3_bot[1][1] * sec_zj_botc;
    const double mcr = ltb_c1_bot[1][1] * pi * pi * e * sec_iz / (l * l) * (std::sqrt(x + d * d) - d);
    EXPECT_GT(sec_zj_botc, 0);
    EXPECT_NEAR(mcr, solved.mcr, 1e-5 * solved.mcr);
}

TEST(CantileverSpan, ModelWithoutTorsionalStiffnessIsNotVerifiable)
{
    // A section that cannot resist twist (It = Iw = 0, only a damaged input holds it) gives the solver no
    // stiffness to measure buckling against: the flange is not verifiable, with no figure made up.
    Set_ipe_300_section();
    sec_it = 0;
    sec_iw = 0;
    node_support_code[1] = "I";
    Set_span(1, 3, [](float x) { return 20 * (3 - x); });
    node_support_code[n_nodes] = "F";
    for (int p = 1; p <= n_calc_points[1]; ++p)
        readback_shear[1][p] = calc_point_x[1][p] < 3.0f ? 20.0f : 0.0f;
    span_loaded[1] = true;
    Ltb_loaded_bot(1, 1, 1);
    EXPECT_TRUE(ltb_bot_not_verifiable[1]);
    EXPECT_EQ(uf_ltb_bot[1][1], 0);
    EXPECT_TRUE(std::isfinite(ltb_c1_bot[1][1]));
}

}

namespace {

class Tip_moment_only : public testing::TestWithParam<const char*> {};

TEST_P(Tip_moment_only, CantileverUnderATipMomentBucklesAsASpanTwiceAsLong)
{
    // A built-in 3 m cantilever of the welded I under a moment at its free end only (no transverse load,
    // self-weight off): M is uniform. As two vertical forces at the shear centre, the twist obeys E Iw phi''''
    // - G It phi'' - M^2 / (E Iz) phi = 0 with phi = phi' = 0 at the root (twist and warping held) and phi'' =
    // 0, G It phi' - E Iw phi''' = 0 at the free tip; its smallest root, found apart from our code from the
    // 4 x 4 determinant of the cosh, sinh, cos, sin solution, is Mcr = 112.25 kNm. As a moment acting on the
    // section it buckles as the fork-ended span of 2 L = 6 m under uniform moment: pi^2 E Iz / L^2 sqrt(Iw /
    // Iz + L^2 G It / (pi^2 E Iz)) = 82.95 kNm with L = 6 m. The input does not say which acts: the lower
    // holds, a third of the 240.2 kNm of a fork-ended 3 m span (C1 = 1).
    Start_whole_beam({3}, "I", "F");
    Type_row(Load_case::g, Load_kind::moment, 0, {"1", GetParam(), "3"});
    Recalculate_whole_beam();
    const bool bottom = ltb_med_bot[1][1] != 0;
    const float med = bottom ? ltb_med_bot[1][1] : ltb_med_top[1][1];
    const float mb_rd = bottom ? ltb_mbrd_bot[1][1] : ltb_mbrd_top[1][1];
    EXPECT_NEAR(std::fabs(med), 30, 1e-3);
    EXPECT_NEAR(mb_rd, Welded_i_mb_rd(82.95), 0.01 * Welded_i_mb_rd(82.95));
}

INSTANTIATE_TEST_SUITE_P(BothSigns, Tip_moment_only, testing::Values("30", "-30"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param[0] == '-' ? "hogging_sign" : "sagging_sign");
                         });

}
