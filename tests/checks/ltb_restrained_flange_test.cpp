// Lateral-torsional buckling of flanges with restraint points: the calculation points and end moments of
// each segment for both flanges, the end-moment ratio, segments where the flange is not compressed, the
// governing segment and its tie rule, and one segment's resistance against a hand calculation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "checks/ltb_restrained_flange.h"
#include "checks/ltb_span_fixture.h"
#include "checks/restraint_segments.h"
#include "model/model.h"
#include "platform/windows.h"

namespace {

// Position (m) of point p of a 6 m span on the analysis grid: point 1 at 0, point 2 at 6, interior point p
// at (p - 2) x 0.12 m.
double Grid_x(int p)
{
    return p == 1 ? 0.0 : p == 2 ? 6.0 : (p - 2) * 0.12;
}

// Linear moment 10 + x (bottom flange compressed) or -(10 + x) (top flange): every point has its own moment,
// so a segment's end moments name its first and last points.
float Rising(float x)
{
    return 10 + x;
}

// Both flanges of span 1 with `restraints` restraint points; the bottom (pass 1) or top (pass 2) flange
// checked in `combination`.
void Check_restrained_flange(bool bottom, int16_t restraints, int combination)
{
    ltb_restraints_bot[1] = restraints;
    ltb_restraints_top[1] = restraints;
    if (bottom)
        Ltb_restrained_bot(1, combination, 1);
    else
        Ltb_restrained_top(1, combination, 2);
}

struct Range_case {
    const char* name;
    int restraints;  // N = restraints + 1 segments of 6 / N m
    int segment;
    bool bottom;
    int first, last;  // first and last calculation point of the run (2: the span end)
};

class Segment_points : public testing::TestWithParam<Range_case> {};

TEST_P(Segment_points, RunOfPointsAndEndMomentsOfEachSegment)
{
    // Given a 6 m span with the moment 10 + x (or its negative for the top flange)
    const Range_case& c = GetParam();
    const float sign = c.bottom ? 1.0f : -1.0f;
    Set_span(1, 6, [&](float x) { return sign * Rising(x); });
    const int n = c.restraints + 1;
    // When the segment's moments are gathered
    if (c.bottom)
        Segment_moments_bot(1, c.segment, n);
    else
        Segment_moments_top(1, c.segment, n);
    // Then its end moments are those of the first and last point of the run: Ma at the first point, Mb at the
    // last, psi the smaller over the larger; the design moment is the run's largest |M|, here at its end.
    const double ma = 10 + Grid_x(c.first);
    const double mb = 10 + Grid_x(c.last);
    ASSERT_TRUE((c.bottom ? restr_seg_checked_bot : restr_seg_checked_top)[c.segment]);
    EXPECT_NEAR(restr_seg_psi[c.segment], ma / mb, 1e-6);
    EXPECT_NEAR(restr_seg_m[c.segment], sign * mb, 1e-5);

    // The point range itself, from the routine of the segment's place.
    int first = 0;
    int last = 0;
    if (c.segment == 1) {
        first = 1;
        last = First_segment_end_point(1, n);
    } else if (c.segment < n) {
        Segment_point_range(1, c.segment, n, first, last);
    } else {
        if (c.bottom)
            Segment_point_range(1, c.segment, n, first, last);
        else
            first = Last_segment_start_point(1, n);
        last = 2;
    }
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(last, c.last);
}

// Two restraint points, s = 2 m: the first segment ends at the last point at or before 2 m (point 18, x =
// 1.92); an interior segment runs from the last point before its start (18, 1.92) to the first at or after
// its end (36, 4.08); the last segment starts at the last point before 4 m (35, 3.96) for the bottom flange
// and at the first point after it (36, 4.08) for the top flange. One restraint point at 3 m, a grid point
// (27): the first segment ends there; the last starts at 26 (bottom) or 28 (top). Six restraint points, s
// = 6/7 = 0.857 m: the first segment ends at point 9 (0.84); segment 4 runs from 2.571 m to 3.429 m, points
// 23 (2.52) to 31 (3.48); the last segment starts after 5.143 m at 45 (5.16) for the top flange, at 44 (5.04)
// for the bottom flange.
INSTANTIATE_TEST_SUITE_P(
    Ranges, Segment_points,
    testing::Values(Range_case{"two_points_first_bottom", 2, 1, true, 1, 18},
                    Range_case{"two_points_first_top", 2, 1, false, 1, 18},
                    Range_case{"two_points_middle_bottom", 2, 2, true, 18, 36},
                    Range_case{"two_points_middle_top", 2, 2, false, 18, 36},
                    Range_case{"two_points_last_bottom", 2, 3, true, 35, 2},
                    Range_case{"two_points_last_top", 2, 3, false, 36, 2},
                    Range_case{"one_point_first", 1, 1, true, 1, 27},
                    Range_case{"one_point_last_bottom", 1, 2, true, 26, 2},
                    Range_case{"one_point_last_top", 1, 2, false, 28, 2},
                    Range_case{"six_points_first", 6, 1, false, 1, 9},
                    Range_case{"six_points_fourth", 6, 4, true, 23, 31},
                    Range_case{"six_points_last_bottom", 6, 7, true, 44, 2},
                    Range_case{"six_points_last_top", 6, 7, false, 45, 2}),
    [](const testing::TestParamInfo<Range_case>& info) { return std::string(info.param.name); });

TEST(SegmentPoints, ListsHoldTheRunAndTheSpanEnds)
{
    // The first list starts at the span start (point 1), the last one ends with the span end (point 2).
    Set_span(1, 6, Rising);
    const std::vector<float> first = Segment_points_first(1, 18);
    ASSERT_EQ(first.size(), 17u);
    EXPECT_EQ(first.front(), 10);
    EXPECT_NEAR(first.back(), 11.92, 1e-5);
    const std::vector<float> middle = Segment_points_middle(1, 18, 36);
    ASSERT_EQ(middle.size(), 19u);
    EXPECT_NEAR(middle.front(), 11.92, 1e-5);
    EXPECT_NEAR(middle.back(), 14.08, 1e-5);
    const std::vector<float> last = Segment_points_last(1, 36);
    ASSERT_EQ(last.size(), 17u);
    EXPECT_NEAR(last.front(), 14.08, 1e-5);
    EXPECT_NEAR(last[15], 15.88, 1e-5);
    EXPECT_EQ(last.back(), 16);
}

TEST(SegmentPoints, LastSegmentOfASpanWithPointLoadsRunsToTheLastInteriorPoint)
{
    // Point-load pairs at 5.5 m and 5.95 m add four points after the grid; the last list still ends with the
    // last interior point (5.95 m) and then the span end.
    Set_span(1, 6, Rising, {5.499f, 5.5f, 5.949f, 5.95f});
    ASSERT_EQ(n_calc_points[1], 55);
    const std::vector<float> last = Segment_points_last(1, Last_segment_start_point(1, 3));
    EXPECT_NEAR(last[last.size() - 2], 15.95, 1e-5);
    EXPECT_EQ(last.back(), 16);
}

struct Psi_case {
    const char* name;
    float ma, mb;
    float psi;
};

class Segment_psi : public testing::TestWithParam<Psi_case> {};

TEST_P(Segment_psi, SmallerOverLargerEndMomentWithTheirSigns)
{
    const Psi_case& c = GetParam();
    Segment_table psi = {};
    Segment_end_moment_ratio(3, c.ma, c.mb, psi);
    EXPECT_FLOAT_EQ(psi[3], c.psi);
    EXPECT_EQ(psi[2], 0);  // only segment 3 is written
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Segment_psi,
    testing::Values(Psi_case{"larger_at_start", 20, 5, 0.25f}, Psi_case{"larger_at_end", 5, 20, 0.25f},
                    Psi_case{"opposite_signs", -10, 20, -0.5f},
                    Psi_case{"equal_and_opposite", 12, -12, -1},
                    Psi_case{"equal_same_sign", -7, -7, 1},
                    Psi_case{"zero_beside_nonzero", 0, -30, 0}, Psi_case{"nonzero_beside_zero", 30, 0, 0},
                    Psi_case{"both_zero", 0, 0, 0}),
    [](const testing::TestParamInfo<Psi_case>& info) { return std::string(info.param.name); });

struct Compression_case {
    const char* name;
    bool bottom;
    bool checked[4];  // segments 1..3
    int governing;
};

class Segment_compression : public testing::TestWithParam<Compression_case> {};

TEST_P(Segment_compression, SegmentWhereTheFlangeIsNotCompressedIsNotChecked)
{
    // Given a 6 m IPE 300 span with two restraint points on each flange and a moment running linearly from
    // +30 kNm to -30 kNm (zero at 3 m): the bottom flange (M > 0) is compressed up to 3 m, the top flange
    // beyond it.
    const Compression_case& c = GetParam();
    Set_ipe_300_section();
    Set_span(1, 6, [](float x) { return 30 - 10 * x; });
    // When the flange is checked
    Check_restrained_flange(c.bottom, 2, 1);
    // Then only the segments with a compressed point are checked, and the governing one is reported: the
    // segment at the compressed end carries 30 kNm with psi = 10.8 / 30 = 0.36, the middle one 10.8 kNm
    // (points 18 to 36, 1.92 m to 4.08 m).
    const auto& checked = c.bottom ? restr_seg_checked_bot : restr_seg_checked_top;
    for (int j = 1; j <= 3; ++j)
        EXPECT_EQ(checked[j], c.checked[j]) << "segment " << j;
    EXPECT_EQ((c.bottom ? ltb_seg_bot : ltb_seg_top)[1][1], c.governing);
    EXPECT_FLOAT_EQ((c.bottom ? ltb_med_bot : ltb_med_top)[1][1], 30);
    EXPECT_GT((c.bottom ? uf_ltb_bot : uf_ltb_top)[1][1], 0);
}

INSTANTIATE_TEST_SUITE_P(
    Flanges, Segment_compression,
    testing::Values(Compression_case{"bottom_flange", true, {false, true, true, false}, 1},
                    Compression_case{"top_flange", false, {false, false, true, true}, 3}),
    [](const testing::TestParamInfo<Compression_case>& info) { return std::string(info.param.name); });

TEST(RestrainedFlange, FlangeCompressedInOneSegmentOnlyTakesThatSegment)
{
    // Sagging (negative) moment only between 2.5 m and 3.5 m, hogging elsewhere: with two restraint points the
    // top flange is compressed in the middle segment only.
    Set_ipe_300_section();
    Set_span(1, 6, [](float x) { return x > 2.5f && x < 3.5f ? -8.0f : 5.0f; });
    ltb_restraints_top[1] = 2;
    Ltb_restrained_top(1, 1, 2);
    EXPECT_FALSE(restr_seg_checked_top[1]);
    EXPECT_TRUE(restr_seg_checked_top[2]);
    EXPECT_FALSE(restr_seg_checked_top[3]);
    EXPECT_EQ(ltb_seg_top[1][1], 2);
    // The top flange's design moment is stored as a positive number; psi from the end moments 5 and 5: 1.
    EXPECT_EQ(ltb_med_top[1][1], 8);
    EXPECT_FLOAT_EQ(restr_seg_psi[2], 1);
    EXPECT_FLOAT_EQ(uf_ltb_top[1][1], 8 / ltb_mbrd_top[1][1]);
}

TEST(RestrainedFlange, MoreThanSixRestraintPointsLeaveTheFlangeUnverified)
{
    // Regression: seven restraint points (only a damaged project file holds them) made eight segments and
    // wrote past the segment tables. Six points still give seven checked segments.
    Set_ipe_300_section();
    Set_span(1, 6, [](float) { return 20.0f; });
    Check_restrained_flange(true, 7, 1);
    EXPECT_TRUE(ltb_bot_not_verifiable[1]);
    EXPECT_EQ(uf_ltb_bot[1][1], 0);
    Check_restrained_flange(true, 6, 2);
    EXPECT_EQ(restr_segment_count, 7);
    EXPECT_TRUE(restr_seg_checked_bot[7]);
    EXPECT_GT(uf_ltb_bot[1][2], 0);
}

struct Tie_case {
    const char* name;
    bool bottom;
    float last_segment_peak;  // |M| at 5.52 m, in the last segment only; 20 kNm elsewhere
    int governing;
};

class Governing_segment : public testing::TestWithParam<Tie_case> {};

TEST_P(Governing_segment, LowerNumberedOfEqualUtilisationsGoverns)
{
    // Given a constant moment of 20 kNm over the whole 6 m span with two restraint points: three equal
    // segments, psi = 1 everywhere, so three equal utilisations.
    const Tie_case& c = GetParam();
    Set_ipe_300_section();
    const float sign = c.bottom ? 1.0f : -1.0f;
    Set_span(1, 6, [&](float x) { return sign * (x == 5.52f ? c.last_segment_peak : 20.0f); });
    // When the flange is checked
    Check_restrained_flange(c.bottom, 2, 4);
    // Then of equal utilisations the first segment governs; a larger one in the last segment governs alone.
    EXPECT_EQ((c.bottom ? ltb_seg_bot : ltb_seg_top)[1][4], c.governing);
    EXPECT_EQ(restr_seg_uf[1], restr_seg_uf[2]);
    EXPECT_FLOAT_EQ((c.bottom ? uf_ltb_bot : uf_ltb_top)[1][4], restr_seg_uf[c.governing]);
    EXPECT_EQ((c.bottom ? ltb_med_bot : ltb_med_top)[1][4], c.last_segment_peak > 20 ? c.last_segment_peak : 20);
}

INSTANTIATE_TEST_SUITE_P(
    Ties, Governing_segment,
    testing::Values(Tie_case{"equal_bottom", true, 20, 1}, Tie_case{"equal_top", false, 20, 1},
                    Tie_case{"last_larger_bottom", true, 20.5f, 3}, Tie_case{"last_larger_top", false, 20.5f, 3}),
    [](const testing::TestParamInfo<Tie_case>& info) { return std::string(info.param.name); });

struct Segment_resistance_case {
    const char* name;
    float k;
    double c1_first;   // psi = 0.5: 1.37 (k 0.5) and 1.31 (k 1.0), x = (k - 0.5) / 0.5
    double c1_second;  // psi = 0: 1.86 and 1.77
};

class Restrained_resistance : public testing::TestWithParam<Segment_resistance_case> {};

TEST_P(Restrained_resistance, SegmentBucklingLengthIsKTimesSpanOverSegments)
{
    // Given an IPE 300 span of 6 m with one restraint point at 3 m on the top flange and a linear moment
    // from -60 kNm at the start to 0 at the end: segment 1 (points 1 to 27, 0 to 3 m) has the end moments -60
    // and -30, psi = 0.5; segment 2 (points 28 to 51 and the end, 3.12 m to 6 m) has -28.8 and 0, psi = 0.
    const Segment_resistance_case& c = GetParam();
    Set_ipe_300_section();
    Set_span(1, 6, [](float x) { return -60 + 10 * x; });
    ltb_restraints_top[1] = 1;
    ltb_k_top[1] = c.k;
    // When the top flange is checked
    Ltb_restrained_top(1, 2, 2);
    // Then each segment has the buckling length k x 6 / 2 and C1 from its psi; Mcr is the three-factor
    // formula without a load-level term (IPE 300, by hand in the fixture).
    const double length = c.k * 6.0 / 2;
    const double mb_rd_1 = Ipe_300_mb_rd_by_hand(c.c1_first, length);
    const double mb_rd_2 = Ipe_300_mb_rd_by_hand(c.c1_second, length);
    EXPECT_NEAR(restr_seg_length, length, 1e-6);
    EXPECT_NEAR(restr_seg_c1[1], c.c1_first, 1e-6);
    EXPECT_NEAR(restr_seg_c1[2], c.c1_second, 1e-6);
    EXPECT_NEAR(restr_seg_mb_rd[1], mb_rd_1, mb_rd_1 * 2e-4);
    EXPECT_NEAR(restr_seg_mb_rd[2], mb_rd_2, mb_rd_2 * 2e-4);
    // The governing segment is the first, 60 kNm against its resistance.
    EXPECT_EQ(ltb_seg_top[1][2], 1);
    EXPECT_EQ(ltb_med_top[1][2], 60);
    EXPECT_NEAR(ltb_mbrd_top[1][2], mb_rd_1, mb_rd_1 * 2e-4);
    EXPECT_NEAR(uf_ltb_top[1][2], 60 / mb_rd_1, 60 / mb_rd_1 * 2e-4);
    EXPECT_NEAR(ltb_c1_seg_top[1][2], c.c1_first, 1e-6);
    EXPECT_FLOAT_EQ(ltb_c3_seg_top[1][2], 1.0f);
    // A restrained flange leaves the factors of the loaded-span check at 0.
    EXPECT_EQ(ltb_c1_top[1][2], 0);
    EXPECT_EQ(ltb_c2_top[1][2], 0);
}

// k 0.7: x = 0.4, C1 = 1.37 - 0.06 x 0.4 = 1.346 and 1.86 - 0.09 x 0.4 = 1.824; k 2: x = 3, extrapolated,
// C1 = 1.37 - 0.06 x 3 = 1.19 and 1.86 - 0.27 = 1.59, with a buckling length of 6 m.
INSTANTIATE_TEST_SUITE_P(
    Factors, Restrained_resistance,
    testing::Values(Segment_resistance_case{"k_1", 1.0f, 1.31, 1.77},
                    Segment_resistance_case{"k_0_7", 0.7f, 1.346, 1.824},
                    Segment_resistance_case{"k_0_5", 0.5f, 1.37, 1.86},
                    Segment_resistance_case{"k_2", 2.0f, 1.19, 1.59}),
    [](const testing::TestParamInfo<Segment_resistance_case>& info) { return std::string(info.param.name); });

// Singly symmetric welded I (type 22) of h 400 mm, top flange 200 mm wide, bottom flange 150 mm: Iz 1.6e7
// mm4, It 3.0e5 mm4, Iw 4.0e11 mm6, S355; zj = +60 mm with the wide top flange compressed, -60 mm with the
// narrow bottom flange compressed; W and My,Rd of the compressed flange.
void Set_singly_symmetric_i()
{
    section_type = 22;
    sec_h = 400;
    sec_b1 = 200;
    sec_b2 = 150;
    sec_iz = 1.6e7f;
    sec_it = 3.0e5f;
    sec_iw = 4.0e11f;
    sec_zj_topc = 60;
    sec_zj_botc = -60;
    sec_w_used_topc = 9.0e5f;
    sec_w_used_botc = 8.0e5f;
    sec_my_rd_topc_m1 = 315;
    sec_my_rd_botc_m1 = 280;
    steel_fy = 355;
    steel_e_modulus = 210000;
}

// Mb,Rd (kNm) by hand for C1 = C3 = 1 over a segment of length_m: Mcr = pi^2 E Iz / L^2 (sqrt(Iw / Iz + L^2
// G It / (pi^2 E Iz) + zj^2) + zj), G = E / 2.6; lambda = sqrt(W fy / Mcr); welded curve by h / b of the
// compressed flange: 400 / 200 = 2 gives c (0.49), 400 / 150 = 2.67 gives d (0.76).
double Singly_symmetric_mb_rd_by_hand(double length_m, double zj, double w, double my_rd, double alpha)
{
    const double pi = 3.14159265358979;
    const double e = 210000, g = e / 2.6, iz = 1.6e7, it = 3.0e5, iw = 4.0e11;
    const double l = length_m * 1000;
    const double x = iw / iz + l * l * g * it / (pi * pi * e * iz);
    const double mcr = pi * pi * e * iz / (l * l) * (std::sqrt(x + zj * zj) + zj);
    const double lambda = std::sqrt(w * 355 / mcr);
    const double phi = 0.5 * (1 + alpha * (lambda - 0.2) + lambda * lambda);
    const double chi = std::min(1.0, 1 / (phi + std::sqrt(phi * phi - lambda * lambda)));
    return chi * my_rd;
}

TEST(RestrainedFlange, SinglySymmetricSegmentTakesTheValuesOfItsCompressedFlange)
{
    // Given a 6 m span with one restraint point on each flange and a constant moment of +-30 kNm: each
    // segment 3 m long with psi = 1, so C1 = C3 = 1 (k 1)
    Set_singly_symmetric_i();
    Set_span(1, 6, [](float) { return 30.0f; });
    Check_restrained_flange(true, 1, 1);
    Set_span(1, 6, [](float) { return -30.0f; });
    Check_restrained_flange(false, 1, 1);
    // Then each flange's Mb,Rd uses its own zj, W, My,Rd and imperfection factor
    const double bottom = Singly_symmetric_mb_rd_by_hand(3, -60, 8.0e5, 280, 0.76);
    const double top = Singly_symmetric_mb_rd_by_hand(3, 60, 9.0e5, 315, 0.49);
    EXPECT_NEAR(ltb_mbrd_bot[1][1], bottom, bottom * 2e-4);
    EXPECT_NEAR(ltb_mbrd_top[1][1], top, top * 2e-4);
    EXPECT_NEAR(uf_ltb_bot[1][1], 30 / bottom, 30 / bottom * 2e-4);
    EXPECT_FLOAT_EQ(ltb_c3_seg_bot[1][1], 1);
    EXPECT_FLOAT_EQ(ltb_c3_seg_top[1][1], 1);
}

struct Verdict_case {
    const char* name;
    bool bottom;
    const char* language;
    bool jump;
    const char* caption;
    Bgr_color color;
};

class Restrained_verdict : public testing::TestWithParam<Verdict_case> {};

TEST_P(Restrained_verdict, DiagramLabelOrNoInTheMainWindow)
{
    // A moment falling from 10 kNm at the start to -50 kNm at the end (both flanges compressed) does not
    // rise towards the end: "1.6"; a moment load of 10 kNm at 2 m makes it "1.6_m", which is not valid.
    const Verdict_case& c = GetParam();
    language_code = c.language;
    Set_ipe_300_section();
    Set_span(1, 6, [&](float x) { return 10 - 10 * x + (c.jump && x >= 2.0f ? -10.0f : 0.0f); }, {1.999f, 2.0f});
    Check_restrained_flange(c.bottom, 1, 1);
    const Recorded_form& main = Recorded_window(main_window_name);
    EXPECT_EQ(main.text("Lbl_ok_0"), c.caption);
    EXPECT_EQ(main.fore_color("Lbl_ok_0"), c.color);
}

// The bottom-flange routine writes "No" in both languages.
INSTANTIATE_TEST_SUITE_P(
    Verdicts, Restrained_verdict,
    testing::Values(Verdict_case{"valid", false, "Eng", false, "1.6", 0xC000},
                    Verdict_case{"jump_top_english", false, "Eng", true, "No", 255},
                    Verdict_case{"jump_top_norwegian", false, "Nor", true, "Nei", 255},
                    Verdict_case{"jump_bottom_norwegian", true, "Nor", true, "No", 255}),
    [](const testing::TestParamInfo<Verdict_case>& info) { return std::string(info.param.name); });

}
