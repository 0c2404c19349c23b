// The code check of the whole beam, run on scratch files written from hand-made combination forces.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <ostream>
#include <string>

#include "analysis/scratch_files.h"
#include "checks/code_check.h"
#include "checks/ritz_span_buckling.h"
#include "model/model.h"
#include "platform/messages.h"
#include "platform/scratch_folder.h"
#include "platform/windows.h"

namespace {

Recorded_form& Main()
{
    return Recorded_window(main_window_name);
}

// Spans of 5 m with 51 points: 1 at 0, 2 at L, 3..51 at (i - 2) L / 50.
void Set_geometry(int spans)
{
    span_count = static_cast<int16_t>(spans);
    for (int s = 1; s <= spans; ++s) {
        span_length[s] = 5;
        n_calc_points[s] = 51;
        for (int i = 1; i <= 51; ++i)
            calc_point_x[s][i] = i == 1 ? 0.0f : i == 2 ? 5.0f : static_cast<float>(i - 2) * 5 / 50;
    }
}

// Simply supported span under q kN/m: V = q L / 2 - q x, M = -(q L x / 2 - q x^2 / 2) (sagging negative).
void Set_uniform_load_forces(int span, float q)
{
    for (int i = 1; i <= 51; ++i) {
        const float x = calc_point_x[span][i];
        comb_shear[span][i] = q * 2.5f - q * x;
        comb_moment[span][i] = -(q * 2.5f * x - q * x * x / 2);
    }
}

// Moment linear from m1 to m2 with the matching constant shear.
void Set_linear_forces(int span, float m1, float m2)
{
    for (int i = 1; i <= 51; ++i) {
        const float t = calc_point_x[span][i] / 5;
        comb_moment[span][i] = m1 + (m2 - m1) * t;
        comb_shear[span][i] = (m1 - m2) / 5;
    }
}

void Write_combination(int16_t k)
{
    ASSERT_TRUE(Write_result_record(k));
}

void Write_geometry(int16_t combinations)
{
    combination_count = combinations;
    ASSERT_TRUE(Write_geometry_record());
}

// Stocky class 1 IPE 300: Mpl = My,Rd = 147.674 kNm, V_Rd = 200 kN, with its buckling values.
void Set_ipe_300()
{
    section_type = 4;
    sec_class = 1;
    sec_h = 300;
    sec_b = 150;
    sec_hw = 278.6f;
    sec_tw = 7.1f;
    sec_eps = 1;
    steel_fy = 235;
    gamma_m0 = 1;
    gamma_m1 = 1;
    eta = 1.2f;
    sec_mpl_rd = 147.674f;
    sec_my_rd = 147.674f;
    sec_my_rd_m1 = 147.674f;
    sec_v_rd = 200;
    sec_iz = 6.038e6f;
    sec_it = 2.012e5f;
    sec_iw = 1.259e11f;
    sec_w_used = 628.4e3f;
    steel_e_modulus = 210000;
    ltb_check_off = true;
}

TEST(CodeCheck, SimplySupportedUniformLoadGovernsAtSupportAndMidspan)
{
    // q 10 kN/m on 5 m: |V| 25 kN at both ends (the start wins), M -31.25 kNm at 2.5 m (point 27).
    Set_ipe_300();
    Set_geometry(1);
    Set_uniform_load_forces(1, 10);
    Write_combination(1);
    Write_geometry(1);
    Code_check_all();

    EXPECT_EQ(uf_m_max_comb[1], 1);
    EXPECT_EQ(uf_v_max_comb[1], 1);
    EXPECT_EQ(uf_mneg_max_comb[1], 1);
    EXPECT_EQ(uf_mpos_max_comb[1], 1);
    EXPECT_EQ(uf_m_max_point[1], 27);
    EXPECT_EQ(uf_v_max_point[1], 1);
    EXPECT_NEAR(uf_m_max[1], 31.25 / 147.674, 1e-6);
    EXPECT_NEAR(uf_v_max[1], 25.0 / 200, 1e-6);
    EXPECT_EQ(uf_mpos_max[1], 0);  // no positive moment anywhere
    EXPECT_EQ(Main().text("Lbl_mxl_0"), "2.500");
    EXPECT_EQ(Main().text("Lbl_txl_0"), "0.000");
    EXPECT_EQ(Main().text("Lbl_mom_0"), "0.21");
    EXPECT_EQ(Main().fore_color("Lbl_mom_0"), 32768);
    EXPECT_EQ(Main().text("Lbl_tau_0"), "0.13");
    EXPECT_TRUE(Main().enabled("cmd_detres"));
}

TEST(CodeCheck, EqualMaximaInTwoCombinationsTakeTheHigherNumber)
{
    // Combinations 2 and 5 carry the same, largest forces (end moments 40 and -40, unloaded span), the
    // others a quarter of them: 5 governs for bending, shear and both flanges.
    Set_ipe_300();
    ltb_check_off = false;
    Set_geometry(1);
    for (int16_t k = 1; k <= 5; ++k) {
        const float f = k == 2 || k == 5 ? 40.0f : 10.0f;
        Set_linear_forces(1, f, -f);
        Write_combination(k);
    }
    Write_geometry(5);
    Code_check_all();
    EXPECT_EQ(uf_m_max_comb[1], 5);
    EXPECT_EQ(uf_v_max_comb[1], 5);
    EXPECT_EQ(uf_ltb_max_top_comb[1], 5);
    EXPECT_EQ(uf_ltb_max_bot_comb[1], 5);
    EXPECT_GT(uf_ltb_max_top[1], 0);
    EXPECT_EQ(uf_ltb_max_top[1], uf_ltb_top[1][2]);
    EXPECT_NE(Main().text("Lbl_vipp_top_0"), "");
}

TEST(CodeCheck, SpanWithoutNegativeMomentHasNoHoggingUtilisation)
{
    Set_ipe_300();
    Set_geometry(1);
    Set_uniform_load_forces(1, -10);  // an upward load: positive moments only
    Write_combination(1);
    Set_uniform_load_forces(1, -5);
    Write_combination(2);
    Write_geometry(2);
    Code_check_all();
    EXPECT_EQ(uf_mneg_max[1], 0);
    EXPECT_EQ(uf_mneg_max_comb[1], 2);
    EXPECT_EQ(uf_mneg[1][2], 0);
    EXPECT_EQ(uf_mneg_med[1][2], 0);
    EXPECT_EQ(uf_mneg_mrd[1][2], 0);
    EXPECT_NEAR(uf_mpos_max[1], 31.25 / 147.674, 1e-6);
}

TEST(CodeCheck, FewerSpansLeaveTheRowsOfTheOthersEmpty)
{
    Set_ipe_300();
    Set_geometry(5);
    for (int s = 1; s <= 5; ++s)
        Set_uniform_load_forces(s, 10);
    Write_combination(1);
    Write_geometry(1);
    Code_check_all();
    EXPECT_EQ(Main().text("Lbl_mom_4"), "0.21");

    Set_geometry(2);
    Write_combination(1);
    Write_geometry(1);
    Code_check_all();
    EXPECT_EQ(Main().text("Lbl_mom_1"), "0.21");
    for (int k = 2; k <= 4; ++k) {
        EXPECT_EQ(Main().text(Control_name("Lbl_bj", k)), "");
        EXPECT_EQ(Main().text(Control_name("Lbl_mom", k)), "");
        EXPECT_EQ(Main().text(Control_name("Lbl_tau", k)), "");
    }
}

TEST(CodeCheck, ResultsThatCannotBeReadShowNoUtilisation)
{
    // A first pass fills the labels; then "Resultater" is gone: the failure is noted for the pass to report
    // (the check shows no box of its own) and the labels say "n/v" instead of the previous figures.
    Set_ipe_300();
    Set_geometry(1);
    Set_uniform_load_forces(1, 10);
    Write_combination(1);
    Write_geometry(1);
    Code_check_all();
    ASSERT_EQ(Main().text("Lbl_mom_0"), "0.21");

    std::filesystem::remove(*Scratch_file_path("Resultater"));
    EXPECT_EQ(Code_check_all(), Code_check_outcome::not_read);
    EXPECT_TRUE(Recorded_message_log().shown.empty());
    ASSERT_TRUE(Scratch_failure_noted());
    EXPECT_EQ(Scratch_failure_noted()->folder, *Scratch_folder());
    EXPECT_EQ(Scratch_failure_noted()->error, ENOENT);
    EXPECT_EQ(Main().text("Lbl_mom_0"), "n/v");
    EXPECT_EQ(Main().fore_color("Lbl_mom_0"), 192);
    EXPECT_EQ(Main().text("Lbl_tau_0"), "n/v");
    EXPECT_EQ(Main().text("Lbl_mxl_0"), "");
    EXPECT_EQ(uf_m_max[1], 0);
}

TEST(CodeCheck, SectionThatCannotBeFormedIsNotVerifiable)
{
    Set_ipe_300();
    sec_valid = false;
    Set_geometry(2);
    Set_uniform_load_forces(1, 10);
    Set_uniform_load_forces(2, 10);
    Write_combination(1);
    Write_geometry(1);
    Code_check_all();
    EXPECT_EQ(Main().text("Lbl_mom_0"), "n/v");
    EXPECT_EQ(Main().text("Lbl_tau_1"), "n/v");
}

TEST(CodeCheck, OverloadedHatShapedFlangeLeavesEverySpanNotVerifiable)
{
    Set_ipe_300();
    hsq_flange_overloaded = true;
    Set_geometry(2);
    Set_uniform_load_forces(1, 10);
    Set_uniform_load_forces(2, 10);
    Write_combination(1);
    Write_geometry(1);
    Code_check_all();
    EXPECT_EQ(Main().text("Lbl_mom_0"), "n/v");
    EXPECT_EQ(Main().text("Lbl_mom_1"), "n/v");
    EXPECT_EQ(uf_m_max[1], 0);
}

TEST(CodeCheck, ZeroShearResistanceGivesNvNotInfinity)
{
    Set_ipe_300();
    sec_v_rd = 0;
    Set_geometry(1);
    Set_uniform_load_forces(1, 10);
    Write_combination(1);
    Write_geometry(1);
    Code_check_all();
    EXPECT_TRUE(span_not_verifiable[1]);
    EXPECT_EQ(Main().text("Lbl_tau_0"), "n/v");
    EXPECT_EQ(Main().text("Lbl_mom_0"), "n/v");
}

TEST(CodeCheck, BucklingSwitchedOffKeepsTheOldMaximaAndShowsNone)
{
    Set_ipe_300();
    ltb_check_off = false;
    Set_geometry(1);
    Set_linear_forces(1, 40, -40);
    Write_combination(1);
    Write_geometry(1);
    Code_check_all();
    const float top_before = uf_ltb_max_top[1];
    ASSERT_GT(top_before, 0);

    ltb_check_off = true;
    Code_check_all();
    EXPECT_EQ(uf_ltb_max_top[1], top_before);
    EXPECT_EQ(uf_ltb_top[1][1], 0);
    EXPECT_EQ(Main().text("Lbl_vipp_top_0"), "");
    EXPECT_EQ(Main().text("Lbl_vipp_bot_0"), "");
    EXPECT_NE(Main().text("Lbl_mom_0"), "");
}

TEST(CodeCheck, LoadedSpanWithBucklingOnShowsTheTopFlangeUtilisation)
{
    // The loaded simply supported span of 5 m, load at the centroid: its top flange takes Mcr of the span
    // between forks. The independent Ritz solution (ritz_span_buckling.h) gives 130.74 kNm (C1 1.131 against
    // Trahair's 1.132 for a uniform load at the shear centre); by hand lambda_LT = sqrt(628.4e3 x 235 /
    // 130.74e6) = 1.0628, phi = 1.1553, chi_LT 0.6217, Mb,Rd 91.81 kNm, utilisation 31.25 / 91.81 = 0.34.
    Set_ipe_300();
    ltb_check_off = false;
    span_loaded[1] = true;
    Set_geometry(1);
    Set_uniform_load_forces(1, 10);
    Write_combination(1);
    Write_geometry(1);
    Code_check_all();
    const ritz::Section ipe_300{210000 * 6.038e6, 210000 / 2.6 * 2.012e5, 210000 * 1.259e11};
    const double mcr = ritz::Span_mcr(ritz::Solve_beam({5}, {{1, 10}}), 1, ipe_300, 0);
    EXPECT_NEAR(mcr, 130.74, 0.01);
    EXPECT_NEAR(uf_ltb_max_top[1], 0.34038, 0.002 * 0.34038);
    EXPECT_EQ(Main().text("Lbl_vipp_top_0"), "0.34");
    EXPECT_EQ(Main().text("Lbl_vipp_bot_0"), "0.00");  // never compressed
    EXPECT_EQ(Main().text("Lbl_mom_0"), "0.21");
}


TEST(CodeCheck, OneCombinationGovernsEveryMaximum)
{
    // One combination: every governing combination is 1, also where the utilisation is 0 throughout (no
    // positive moment, bottom flange never compressed) and whatever a previous pass left.
    Set_ipe_300();
    ltb_check_off = false;
    span_loaded[1] = true;
    Set_geometry(1);
    Set_uniform_load_forces(1, 10);
    Write_combination(1);
    Write_geometry(1);
    for (auto* comb : {uf_m_max_comb, uf_v_max_comb, uf_mneg_max_comb, uf_mpos_max_comb, uf_ltb_max_top_comb,
                       uf_ltb_max_bot_comb})
        comb[1] = 4;
    Code_check_all();
    EXPECT_EQ(uf_m_max_comb[1], 1);
    EXPECT_EQ(uf_v_max_comb[1], 1);
    EXPECT_EQ(uf_mneg_max_comb[1], 1);
    EXPECT_EQ(uf_mpos_max_comb[1], 1);
    EXPECT_EQ(uf_ltb_max_top_comb[1], 1);
    EXPECT_EQ(uf_ltb_max_bot_comb[1], 1);
    EXPECT_EQ(uf_mpos_max[1], 0);
    EXPECT_EQ(uf_ltb_max_bot[1], 0);
}


// Simply supported span of 5 m under a point load p (kN) at x = a (m): V = p (5 - a) / 5 up to the load and
// -p a / 5 beyond it, M = -p (5 - a) x / 5 and -p a (5 - x) / 5 (sagging negative); the point at the load
// takes the values of its left side.
void Set_point_load_forces(int span, float p, float a)
{
    for (int i = 1; i <= 51; ++i) {
        const float x = calc_point_x[span][i];
        comb_shear[span][i] = x <= a ? p * (5 - a) / 5 : -p * a / 5;
        comb_moment[span][i] = x <= a ? -p * (5 - a) * x / 5 : -p * a * (5 - x) / 5;
    }
}

struct Governing_points_case {
    const char* name;
    int16_t uniform_comb;  // combination of q 10 kN/m, where bending governs
    int16_t point_comb;    // combination of 35 kN at 4 m, where shear governs
};

void PrintTo(const Governing_points_case& c, std::ostream* os)
{
    *os << c.name;
}

class Governing_points : public testing::TestWithParam<Governing_points_case> {};

TEST_P(Governing_points, EachLabelShowsThePointOfItsOwnGoverningCombination)
{
    // By hand, IPE 300 with Mpl,Rd 147.674 kNm and V_Rd 200 kN on a span of 5 m:
    // q 10 kN/m: M 31.25 kNm at 2.5 m (point 27), 31.25 / 147.674 = 0.2116; |V| 25 kN at both ends, the start
    // first (point 1), 25 / 200 = 0.125.
    // 35 kN at 4 m: V 35 x 1 / 5 = 7 kN left of the load, 35 x 4 / 5 = 28 kN right of it; M 35 x 4 x 1 / 5 =
    // 28 kNm at the load, 28 / 147.674 = 0.1896 (below 0.2116); 28 / 200 = 0.14 (above 0.125), first reached at
    // the span end (point 2, x 5 m) in point order, before the interior points beyond the load.
    // Bending therefore governs at 2.5 m in the uniform-load combination, shear at 5 m in the other.
    const Governing_points_case& c = GetParam();
    Set_ipe_300();
    Set_geometry(1);
    Set_uniform_load_forces(1, 10);
    Write_combination(c.uniform_comb);
    Set_point_load_forces(1, 35, 4);
    Write_combination(c.point_comb);
    Write_geometry(2);

    Code_check_all();

    EXPECT_EQ(uf_m_max_comb[1], c.uniform_comb);
    EXPECT_EQ(uf_m_max_point[1], 27);
    EXPECT_NEAR(uf_m_max[1], 31.25 / 147.674, 1e-6);
    EXPECT_EQ(uf_v_max_comb[1], c.point_comb);
    EXPECT_EQ(uf_v_max_point[1], 2);
    EXPECT_NEAR(uf_v_max[1], 0.14, 1e-6);
    EXPECT_EQ(Main().text("Lbl_mxl_0"), "2.500");
    EXPECT_EQ(Main().text("Lbl_mom_0"), "0.21");
    EXPECT_EQ(Main().text("Lbl_txl_0"), "5.000");
    EXPECT_EQ(Main().text("Lbl_tau_0"), "0.14");

    // The same positions with the decimal comma.
    decimal_comma = 1;
    Code_check_all();
    EXPECT_EQ(Main().text("Lbl_mxl_0"), "2,500");
    EXPECT_EQ(Main().text("Lbl_txl_0"), "5,000");
    EXPECT_EQ(Main().text("Lbl_tau_0"), "0,14");
}

INSTANTIATE_TEST_SUITE_P(
    TwoCombinations, Governing_points,
    testing::Values(Governing_points_case{"bending_in_1_shear_in_2", 1, 2},
                    Governing_points_case{"shear_in_1_bending_in_2", 2, 1}),
    [](const testing::TestParamInfo<Governing_points_case>& info) { return std::string(info.param.name); });

}
