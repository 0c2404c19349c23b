// Lateral-torsional buckling of whole beams, analysed and checked by one recalculation, against independent
// eigenvalue solutions and hand calculations of the three-factor formula: the load height of a load above
// the shear centre for either compressed flange and either load direction, and the moment factors of
// restraint segments that carry load.
#include <gtest/gtest.h>

#include <string>

#include "checks/ritz_span_buckling.h"
#include "checks/whole_beam_fixture.h"
#include "model/model.h"

namespace {

struct Cantilever_case {
    const char* name;
    int option;     // load level: 1 top flange, 2 centroid, 3 bottom flange
    const char* p;  // tip load, kN, downward positive
    bool bottom_compressed;
    float zg;       // mm, of the compressed flange
    double mcr;     // kNm, independent eigenvalue solution
};

class Cantilever_load_height : public testing::TestWithParam<Cantilever_case> {};

TEST_P(Cantilever_load_height, LoadAboveTheShearCentreDestabilisesWhicheverFlangeIsCompressed)
{
    // Given a built-in 3 m cantilever of the welded I (root held against lateral displacement, lateral
    // bending, twist and warping) with a point load of 20 kN at its tip: a downward load compresses the bottom
    // flange, an upward one the top flange. An independent eigenvalue solution of this cantilever gives Mcr
    // 142.5 kNm for the load 150 mm above the shear centre in its own direction (downward on the top flange,
    // upward on the bottom flange), 402 kNm at the centroid and 608 kNm 150 mm below it. The factors shown
    // reproduce Mcr through the three-factor formula with C2 = 0 over the span length: C1 = Mcr / (pi^2 E Iz
    // / L^2 sqrt(X)) with pi^2 E Iz / L^2 = 1.38798e6 N and X = 29957.7 mm2 (sqrt 173.08 mm), e.g. C1 = 142.5e6
    // / (1.38798e6 x 173.08) = 0.593; then lambda = sqrt(213.745 / 142.5) = 1.2247, phi = 1.5005, chi = 0.4223,
    // Mb,Rd = 90.3 kNm (the pinned-pinned factors at k / 2 gave 171.4 kNm and 101.6 kNm).
    const Cantilever_case& c = GetParam();
    Start_whole_beam({3}, "I", "F");
    load_level_option = static_cast<int16_t>(c.option);
    Type_point_load(Load_case::g, 0, 1, c.p, "3");
    // When the beam is recalculated
    Recalculate_whole_beam();
    // Then the compressed flange takes zg from the load's side of the shear centre and its direction, and
    // the critical moment of the eigenvalue solution
    const bool bottom = c.bottom_compressed;
    EXPECT_EQ(bottom ? load_level_zg_bot : load_level_zg_top, c.zg);
    const float c1 = (bottom ? ltb_c1_bot : ltb_c1_top)[1][1];
    const double mcr = Welded_i_mcr(c1, 3);
    EXPECT_NEAR(mcr, c.mcr, 0.03 * c.mcr);
    EXPECT_EQ((bottom ? ltb_c2_bot : ltb_c2_top)[1][1], 0);
    EXPECT_FLOAT_EQ((bottom ? ltb_c3_bot : ltb_c3_top)[1][1], 0.478f);
    const double mb_rd = Welded_i_mb_rd(mcr);
    EXPECT_NEAR((bottom ? ltb_mbrd_bot : ltb_mbrd_top)[1][1], mb_rd, 2e-4 * mb_rd);
    EXPECT_NEAR(mb_rd, Welded_i_mb_rd(c.mcr), 0.02 * mb_rd);
    // The other flange is in tension: not checked.
    EXPECT_EQ((bottom ? uf_ltb_top : uf_ltb_bot)[1][1], 0);
    EXPECT_EQ((bottom ? ltb_c1_top : ltb_c1_bot)[1][1], 0);
}

INSTANTIATE_TEST_SUITE_P(
    Loads, Cantilever_load_height,
    testing::Values(Cantilever_case{"downward_on_the_top_flange", 1, "20", true, 150, 142.5},
                    Cantilever_case{"downward_at_the_centroid", 2, "20", true, 0, 402},
                    Cantilever_case{"downward_on_the_bottom_flange", 3, "20", true, -150, 608},
                    Cantilever_case{"upward_on_the_bottom_flange", 3, "-20", false, 150, 142.5},
                    Cantilever_case{"upward_on_the_top_flange", 1, "-20", false, -150, 608}),
    [](const testing::TestParamInfo<Cantilever_case>& info) { return std::string(info.param.name); });

// The welded I of the fixture for the Ritz solution of a span (ritz_span_buckling.h), G = E / 2.6.
const ritz::Section welded_i_ritz{210000 * welded_i_iz, 210000 / 2.6 * welded_i_it, 210000 * welded_i_iw};

TEST(LoadHeight, SimplySupportedSpanWithATopFlangeLoad)
{
    // Given a simply supported 6 m span of the welded I under G 10 kN/m on the top flange: the top flange is
    // compressed (M = 45 kNm at midspan) and the load 150 mm above its shear centre. The independent Ritz
    // solution of the span between forks gives Mcr 70.67 kNm (the table's C1 1.12 and C2 0.45 gave 70.30).
    Start_whole_beam({6}, "R", "R");
    load_level_option = 1;
    Type_uniform_load(Load_case::g, 0, 1, "10");
    Recalculate_whole_beam();
    const double mcr = ritz::Span_mcr(ritz::Solve_beam({6}, {{1, 10}}), 1, welded_i_ritz, 150);
    EXPECT_NEAR(mcr, 70.67, 0.05);
    EXPECT_EQ(load_level_zg_top, 150);
    EXPECT_NEAR(Welded_i_mcr(ltb_c1_top[1][1], 6), mcr, 0.01 * mcr);
    const double mb_rd = Welded_i_mb_rd(mcr);
    EXPECT_NEAR(ltb_mbrd_top[1][1], mb_rd, 0.01 * mb_rd);
    EXPECT_NEAR(uf_ltb_top[1][1], 45 / mb_rd, 0.01 * 45 / mb_rd);
    EXPECT_EQ(uf_ltb_bot[1][1], 0);
}

TEST(LoadHeight, BottomFlangeOverTheInteriorSupportTakesTheTopFlangeLoadAsDestabilising)
{
    // Given two simply supported 6 m spans of the welded I under G 10 kN/m on the top flange: the bottom flange
    // is compressed over the interior support, M = q L^2 / 8 = 45 kNm. The load above the shear centre
    // destabilises this flange too: the Ritz solution of each span between forks gives a lower Mcr for the load
    // 150 mm above the shear centre than for one 150 mm below it.
    Start_whole_beam({6, 6}, "R", "R");
    load_level_option = 1;
    Type_uniform_load(Load_case::g, 0, 1, "10");
    Type_uniform_load(Load_case::g, 1, 2, "10");
    Recalculate_whole_beam();
    const ritz::Continuous_beam beam = ritz::Solve_beam({6, 6}, {{1, 10}, {2, 10}});
    const double above = ritz::Span_mcr(beam, 1, welded_i_ritz, 150);
    EXPECT_LT(above, ritz::Span_mcr(beam, 1, welded_i_ritz, -150));
    EXPECT_EQ(load_level_zg_bot, 150);
    for (int s = 1; s <= 2; ++s) {
        EXPECT_NEAR(ltb_med_bot[s][1], 45, 1e-3) << s;
        EXPECT_NEAR(Welded_i_mcr(ltb_c1_bot[s][1], 6), above, 0.01 * above) << s;
        EXPECT_NEAR(ltb_mbrd_bot[s][1], Welded_i_mb_rd(above), 0.01 * Welded_i_mb_rd(above)) << s;
    }
}

struct Segment_case {
    const char* name;
    int option;  // load level: 1 top flange, 2 centroid
    double zg;
    double mcr;  // kNm, by hand
};

class Loaded_restraint_segment : public testing::TestWithParam<Segment_case> {};

TEST_P(Loaded_restraint_segment, TakesTheCurvedDiagramAndTheLoadHeight)
{
    // Given a simply supported 6 m span of the welded I under G 10 kN/m, one restraint point at midspan on the
    // top flange: two segments of 3 m, each from 0 to 45 kNm with psi = 0 (table C1 1.77). Its own diagram,
    // M = 5 x (6 - x), at the quarter points 0.75, 1.5, 2.25 m of the first segment: 19.6875, 33.75 and
    // 42.1875 kNm, over 45: 0.4375, 0.75, 0.9375, so C1 = 12 / (2 + 3 x 0.4375 + 4 x 0.75 + 3 x 0.9375) = 12 /
    // 9.125 = 1.3151 (the second segment mirrors it). By hand with L = 3000 mm (pi^2 E Iz / L^2 = 1.38798e6 N,
    // X = 29957.7 mm2): at the centroid Mcr = 1.3151 x 1.38798e6 x sqrt(29957.7) = 315.9 kNm, lambda =
    // 0.8225, phi = 0.9908, chi = 0.6480, Mb,Rd = 138.5 kNm (with C1 1.77: Mcr 425.2 kNm, Mb,Rd 153.7 kNm);
    // on the top flange, C2 0.45 and zg 150: Mcr = 1.3151 x 1.38798e6 x (sqrt(29957.7 + 67.5^2) - 67.5) =
    // 215.9 kNm. The grid's linear moments between points move C1 by less than 0.05 %.
    const Segment_case& c = GetParam();
    Start_whole_beam({6}, "R", "R");
    load_level_option = static_cast<int16_t>(c.option);
    ltb_restraints_top[1] = 1;
    Type_uniform_load(Load_case::g, 0, 1, "10");
    Recalculate_whole_beam();
    const double c1 = 12 / 9.125;
    EXPECT_NEAR(Welded_i_mcr(c1, 3, 0.45, c.zg), c.mcr, 0.1);
    const double mb_rd = Welded_i_mb_rd(Welded_i_mcr(c1, 3, 0.45, c.zg));
    for (int j = 1; j <= 2; ++j) {
        EXPECT_NEAR(restr_seg_c1[j], c1, 1e-3) << j;
        EXPECT_FLOAT_EQ(restr_seg_c2[j], 0.45f) << j;
        EXPECT_NEAR(restr_seg_mb_rd[j], mb_rd, 1e-3 * mb_rd) << j;
    }
    EXPECT_NEAR(ltb_c1_seg_top[1][1], c1, 1e-3);
    EXPECT_FLOAT_EQ(ltb_c2_seg_top[1][1], 0.45f);
    EXPECT_NEAR(ltb_mbrd_top[1][1], mb_rd, 1e-3 * mb_rd);
    EXPECT_NEAR(uf_ltb_top[1][1], 45 / mb_rd, 1e-3 * 45 / mb_rd);
}

INSTANTIATE_TEST_SUITE_P(Levels, Loaded_restraint_segment,
                         testing::Values(Segment_case{"load_at_the_centroid", 2, 0, 315.9},
                                         Segment_case{"load_on_the_top_flange", 1, 150, 215.9}),
                         [](const testing::TestParamInfo<Segment_case>& info) { return std::string(info.param.name); });

TEST(LoadedRestraintSegment, CentroidLoadGivesTheHandMbRd)
{
    // The figure of the segment above stated outright: 138.5 kNm at the centroid (153.7 with C1 1.77).
    EXPECT_NEAR(Welded_i_mb_rd(Welded_i_mcr(12 / 9.125, 3)), 138.5, 0.05);
    EXPECT_NEAR(Welded_i_mb_rd(Welded_i_mcr(1.77, 3)), 153.7, 0.05);
}

TEST(LoadedRestraintSegment, EndMomentAloneKeepsTheTableValue)
{
    // Given a simply supported 6 m span loaded by a moment of 60 kNm at its start only, one restraint point
    // at midspan on each flange: the moment runs linearly from 60 kNm to 0; no shear changes, so no segment
    // carries transverse load. The first segment (60 to 30 kNm, psi 0.5) takes C1 1.31, the second (30 to
    // 0, psi 0) 1.77 from the table, without a load-height term (C2 0): Mb,Rd of the second segment by hand
    // with L = 3 m, Mcr = 1.77 x 1.38798e6 x sqrt(29957.7) = 425.2 kNm, Mb,Rd = 153.7 kNm.
    Start_whole_beam({6}, "R", "R");
    load_level_option = 1;
    ltb_restraints_top[1] = 1;
    ltb_restraints_bot[1] = 1;
    Type_row(Load_case::g, Load_kind::moment, 0, {"1", "60", "0"});
    Recalculate_whole_beam();
    ASSERT_TRUE(restr_seg_checked_bot[2] || restr_seg_checked_top[2]);
    EXPECT_NEAR(restr_seg_c1[1], 1.31, 1e-5);
    EXPECT_NEAR(restr_seg_c1[2], 1.77, 1e-5);
    EXPECT_EQ(restr_seg_c2[1], 0);
    EXPECT_EQ(restr_seg_c2[2], 0);
    const double mb_rd = Welded_i_mb_rd(Welded_i_mcr(1.77, 3));
    EXPECT_NEAR(mb_rd, 153.7, 0.05);
    EXPECT_NEAR(restr_seg_mb_rd[2], mb_rd, 2e-4 * mb_rd);
}

}
