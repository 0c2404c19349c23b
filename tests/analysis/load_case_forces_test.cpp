// Shear, moment and support reactions of one load case, against closed-form beam results.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/analysis_test_beam.h"
#include "analysis/calc_points.h"
#include "analysis/load_part_forces.h"
#include "analysis/span_end_forces.h"
#include "analysis/stiffness_solver.h"
#include "model/model.h"

namespace {
void make_beam(const std::vector<float>& lengths, const std::string& start, const std::string& end)
{
    Set_test_beam(lengths, start, end, 2.1e8, 8.36e-5);
    Make_calc_points(n_calc_points, 50, calc_point_x);
}

// Adds a G point load with its two extra calculation points, as the load reader does.
void add_g_point_load(int16_t span, float p, float x)
{
    ++n_load_g_point;
    load_g_point_span[n_load_g_point] = span;
    load_g_point_p[n_load_g_point] = p;
    load_g_point_x[n_load_g_point] = x;
    Make_calc_points(n_calc_points, 50, calc_point_x);
    Add_load_point_pair(load_points_g_point, load_points_g_point_n, load_g_point_span, load_g_point_x, n_load_g_point);
    Append_load_points(n_calc_points, calc_point_x);
    Tidy_calc_points(n_calc_points, 50, calc_point_x);
}

void add_g_moment_load(int16_t span, float m, float x)
{
    ++n_load_g_moment;
    load_g_moment_span[n_load_g_moment] = span;
    load_g_moment_m[n_load_g_moment] = m;
    load_g_moment_x[n_load_g_moment] = x;
    Make_calc_points(n_calc_points, 50, calc_point_x);
    Add_load_point_pair(load_points_g_moment, load_points_g_moment_n, load_g_moment_span, load_g_moment_x,
                        n_load_g_moment);
    Append_load_points(n_calc_points, calc_point_x);
    Tidy_calc_points(n_calc_points, 50, calc_point_x);
}

void add_g_uniform(int16_t span, float q)
{
    ++n_load_g_uniform;
    load_g_uniform_span[n_load_g_uniform] = span;
    load_g_uniform_q[n_load_g_uniform] = q;
}

void add_g_trapezoid(int16_t span, float q1, float q2, float x1, float x2)
{
    ++n_load_g_trap;
    load_g_trap_span[n_load_g_trap] = span;
    load_g_trap_q1[n_load_g_trap] = q1;
    load_g_trap_q2[n_load_g_trap] = q2;
    load_g_trap_x1[n_load_g_trap] = x1;
    load_g_trap_x2[n_load_g_trap] = x2;
}

// The permanent load case from load part to shear and moment.
void solve_case_g()
{
    ASSERT_TRUE(Prepare_stiffness());
    Load_forces_g();
    Assemble_load_vector();
    Solve_load_case();
    for (int16_t s = 1; s <= span_count; ++s) {
        Member_end_forces(s);
        Compute_span_shear_moment(s);
    }
}

int point_at(int s, double x)
{
    for (int j = 1; j <= n_calc_points[s]; ++j)
        if (std::abs(calc_point_x[s][j] - x) < 1e-5)
            return j;
    ADD_FAILURE() << "no calculation point at " << x;
    return 1;
}

float shear(int s, int j) { return case_vm[s][2 * j - 1]; }
float moment(int s, int j) { return case_vm[s][2 * j]; }

// Single-precision results: compare within 2e-5 of the largest figure of the case.
constexpr double tolerance = 2e-5;
}

TEST(LoadCaseForces, UniformLoadOnSimpleSpan)
{
    // q = 2 kN/m, L = 6 m: fixed-end V = qL/2 = 6, M = -qL^2/12 = -6; reactions qL/2; midspan qL^2/8 = 9.
    make_beam({6.0f}, "R", "R");
    add_g_uniform(1, 2.0f);
    solve_case_g();
    EXPECT_NEAR(case_load_vm[1][1], 6.0, 6 * tolerance);
    EXPECT_NEAR(case_load_vm[1][2], -6.0, 6 * tolerance);
    EXPECT_NEAR(case_support_force[1], 6.0, 6 * tolerance);
    EXPECT_NEAR(case_support_force[2], 6.0, 6 * tolerance);
    EXPECT_NEAR(case_support_moment[1], 0.0, 9 * tolerance);
    EXPECT_NEAR(case_support_moment[2], 0.0, 9 * tolerance);
    EXPECT_NEAR(moment(1, point_at(1, 3.0)), 9.0, 9 * tolerance);
    EXPECT_NEAR(moment(1, 1), 0.0, 9 * tolerance);
    EXPECT_NEAR(moment(1, 2), 0.0, 9 * tolerance);
}

TEST(LoadCaseForces, PointLoadOnSimpleSpan)
{
    // P = 10 at a = 1 on L = 4 (b = 3): fixed-end M1 = Pab^2/L^2 = 5.625, M2 = Pa^2b/L^2 = 1.875,
    // V1 = Pb/L + (M1 - M2)/L = 8.4375, V2 = -Pa/L + (M1 - M2)/L = -1.5625; reactions Pb/L, Pa/L;
    // moment under the load Pab/L = 7.5.
    make_beam({4.0f}, "R", "R");
    add_g_point_load(1, 10.0f, 1.0f);
    solve_case_g();
    EXPECT_NEAR(case_load_vm[1][1], 8.4375, 10 * tolerance);
    EXPECT_NEAR(case_load_vm[1][2], -5.625, 10 * tolerance);
    EXPECT_NEAR(case_load_vm[1][3], -1.5625, 10 * tolerance);
    EXPECT_NEAR(case_load_vm[1][4], -1.875, 10 * tolerance);
    EXPECT_NEAR(case_support_force[1], 7.5, 10 * tolerance);
    EXPECT_NEAR(case_support_force[2], 2.5, 10 * tolerance);
    EXPECT_NEAR(case_support_moment[1], 0.0, 10 * tolerance);
    const int at_load = point_at(1, 1.0);
    EXPECT_NEAR(moment(1, at_load), 7.5, 10 * tolerance);
    // Right of the load at x = a; the extra point 1 mm left carries the left-hand shear: the jump is P.
    EXPECT_NEAR(shear(1, at_load), -2.5, 10 * tolerance);
    EXPECT_NEAR(shear(1, point_at(1, 0.999)), 7.5, 10 * tolerance);
}

TEST(LoadCaseForces, ClockwiseMomentAtMidspan)
{
    // M = 8 kNm clockwise at d = 2 on L = 4: reactions -M/L = -2 and +2, shear -2 everywhere; moment -2x
    // left of the load (-4 just left of midspan) and +4 at midspan. Load part V = -6Mdb/L^3 = -3,
    // fixed-end moments (b/L^2)(2d - b)M = 2 at the start and -2 at the end.
    make_beam({4.0f}, "R", "R");
    add_g_moment_load(1, 8.0f, 2.0f);
    solve_case_g();
    for (int j = 1; j <= n_calc_points[1]; ++j) {
        EXPECT_NEAR(case_load_vm[1][2 * j - 1], -3.0, 8 * tolerance) << j;
        EXPECT_NEAR(shear(1, j), -2.0, 8 * tolerance) << j;
    }
    EXPECT_NEAR(case_load_vm[1][2], 2.0, 8 * tolerance);
    EXPECT_NEAR(case_load_vm[1][4], -2.0, 8 * tolerance);
    EXPECT_NEAR(case_support_force[1], -2.0, 8 * tolerance);
    EXPECT_NEAR(case_support_force[2], 2.0, 8 * tolerance);
    EXPECT_NEAR(moment(1, point_at(1, 1.999)), -3.998, 8 * tolerance);
    EXPECT_NEAR(moment(1, point_at(1, 2.0)), 4.0, 8 * tolerance);
}

TEST(LoadCaseForces, TwoSpansUniformLoad)
{
    // Two equal spans, q = 10, L = 5: reactions 3qL/8 = 18.75, 10qL/8 = 62.5, 18.75; support moment
    // -qL^2/8 = -31.25 (hogging, negative within a load case).
    make_beam({5.0f, 5.0f}, "R", "R");
    add_g_uniform(1, 10.0f);
    add_g_uniform(2, 10.0f);
    solve_case_g();
    ASSERT_EQ(n_supported_nodes, 3);
    EXPECT_NEAR(case_support_force[1], 18.75, 62.5 * tolerance);
    EXPECT_NEAR(case_support_force[2], 62.5, 62.5 * tolerance);
    EXPECT_NEAR(case_support_force[3], 18.75, 62.5 * tolerance);
    EXPECT_NEAR(moment(1, 2), -31.25, 31.25 * tolerance);
    EXPECT_NEAR(moment(2, 1), -31.25, 31.25 * tolerance);
    for (int k = 1; k <= 3; ++k)
        EXPECT_NEAR(case_support_moment[k], 0.0, 31.25 * tolerance) << k;
    // Span 1 moment RA x - q x^2 / 2 at x = 1.9 m.
    const double x = calc_point_x[1][point_at(1, 1.9)];
    EXPECT_NEAR(moment(1, point_at(1, 1.9)), 18.75 * x - 5 * x * x, 31.25 * tolerance);
}

TEST(LoadCaseForces, TriangularLoadFixedEndMoments)
{
    // Load rising from 0 to w = 10 kN/m over L = 6: fixed-end moments wL^2/30 = 12 and wL^2/20 = 18,
    // fixed-fixed reactions 3wL/20 = 9 and 7wL/20 = 21.
    make_beam({6.0f}, "I", "I");
    add_g_trapezoid(1, 0.0f, 10.0f, 0.0f, 6.0f);
    solve_case_g();
    EXPECT_NEAR(case_load_vm[1][2], -12.0, 18 * tolerance);
    EXPECT_NEAR(case_load_vm[1][4], -18.0, 18 * tolerance);
    EXPECT_NEAR(case_support_moment[1], 12.0, 18 * tolerance);
    EXPECT_NEAR(case_support_moment[2], -18.0, 18 * tolerance);
    EXPECT_NEAR(case_support_force[1], 9.0, 21 * tolerance);
    EXPECT_NEAR(case_support_force[2], 21.0, 21 * tolerance);
}

TEST(LoadCaseForces, PartialTrapezoidAgainstStaticsOnSimpleSpan)
{
    // q from 4 at x1 = 1 to 8 at x2 = 4 on L = 5, simply supported. Resultant W = 3 (4 + 8) / 2 = 18 at
    // x1 + c (q1 + 2 q2) / (3 (q1 + q2)) = 1 + 3 x 20 / 36 = 2.6667: RB = 18 x 2.6667 / 5 = 9.6, RA = 8.4.
    // Moment at x = 1 (start of the load): RA x 1 = 8.4; at x = 4.5: RB x 0.5 = 4.8.
    make_beam({5.0f}, "R", "R");
    add_g_trapezoid(1, 4.0f, 8.0f, 1.0f, 4.0f);
    solve_case_g();
    EXPECT_NEAR(case_support_force[1], 8.4, 10 * tolerance);
    EXPECT_NEAR(case_support_force[2], 9.6, 10 * tolerance);
    EXPECT_NEAR(moment(1, point_at(1, 1.0)), 8.4, 10 * tolerance);
    EXPECT_NEAR(moment(1, point_at(1, 4.5)), 4.8, 10 * tolerance);
    // Under the load at x = 2.5: RA x - (q1 d^2 / 2 + (q2 - q1) d^3 / (6 c)) with d = 1.5.
    const double x = calc_point_x[1][point_at(1, 2.5)], d = x - 1;
    EXPECT_NEAR(moment(1, point_at(1, 2.5)), 8.4 * x - (4 * d * d / 2 + 4 * d * d * d / 18), 10 * tolerance);
}

TEST(LoadCaseForces, TrapezoidWithEqualEndsEqualsUniformLoad)
{
    make_beam({4.5f, 6.0f}, "I", "R");
    add_g_uniform(2, 7.0f);
    solve_case_g();
    std::vector<float> uniform(case_vm[2] + 1, case_vm[2] + 2 * n_calc_points[2] + 1);
    model_reset();
    make_beam({4.5f, 6.0f}, "I", "R");
    add_g_trapezoid(2, 7.0f, 7.0f, 0.0f, 6.0f);
    solve_case_g();
    for (int c = 1; c <= 2 * n_calc_points[2]; ++c)
        EXPECT_NEAR(case_vm[2][c], uniform[c - 1], 31.5 * tolerance) << "column " << c;
}

namespace {
struct Self_weight_forces_case {
    const char* name;
    bool self_weight;
    std::vector<float> rows;  // q of the uniform rows on spans 1, 2, ...
    double q_span1, q_span2;  // load each span must carry
    bool no_load_g_after;
};

class Self_weight_in_forces : public testing::TestWithParam<Self_weight_forces_case> {};
}

TEST_P(Self_weight_in_forces, EverySpanCarriesItsSelfWeightOnce)
{
    const Self_weight_forces_case& c = GetParam();
    make_beam({5.0f, 5.0f}, "R", "R");
    self_weight_on = c.self_weight;
    self_weight_span[1] = 1.5f;
    self_weight_span[2] = 1.5f;
    no_load_g = true;
    for (size_t r = 0; r < c.rows.size(); ++r)
        add_g_uniform(static_cast<int16_t>(r + 1), c.rows[r]);
    solve_case_g();

    // Two equal spans with q1 and q2 (three-moment equation): MB = -(q1 + q2) L^2 / 16,
    // RA = q1 L / 2 + MB / L, RC = q2 L / 2 + MB / L, RB = the rest.
    const double l = 5, mb = -(c.q_span1 + c.q_span2) * l * l / 16;
    const double ra = c.q_span1 * l / 2 + mb / l, rc = c.q_span2 * l / 2 + mb / l;
    const double rb = (c.q_span1 + c.q_span2) * l - ra - rc;
    EXPECT_NEAR(case_support_force[1], ra, 30 * tolerance);
    EXPECT_NEAR(case_support_force[2], rb, 30 * tolerance);
    EXPECT_NEAR(case_support_force[3], rc, 30 * tolerance);
    EXPECT_NEAR(moment(1, 2), mb, 30 * tolerance);
    EXPECT_EQ(no_load_g, c.no_load_g_after);
}

INSTANTIATE_TEST_SUITE_P(LoadCaseForces, Self_weight_in_forces,
                         testing::Values(Self_weight_forces_case{"no_rows_self_weight_off", false, {}, 0, 0, true},
                                         Self_weight_forces_case{"no_rows", true, {}, 1.5, 1.5, false},
                                         Self_weight_forces_case{"row_on_span_1", true, {4.0f}, 5.5, 1.5, false},
                                         Self_weight_forces_case{"rows_on_all_spans", true, {4.0f, 2.0f}, 5.5, 3.5, false},
                                         Self_weight_forces_case{"rows_self_weight_off", false, {4.0f, 2.0f}, 4, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LoadCaseForces, MomentsNextToANodeBecomeOneNodalMoment)
{
    make_beam({4.0f, 4.0f}, "R", "R");
    add_g_moment_load(2, 3.0f, 0.0002f);
    add_g_moment_load(2, 5.0f, 0.0008f);
    ASSERT_TRUE(Prepare_stiffness());
    Load_forces_g();
    // Clockwise 8 in total on node 2, whose rotation is counterclockwise positive.
    EXPECT_EQ(load_vector[4], -8.0);
    for (int c = 1; c <= 2 * n_calc_points[2]; ++c)
        EXPECT_EQ(case_load_vm[2][c], 0.0f) << c;
}

TEST(LoadCaseForces, MomentAtTheNodalLimitStaysInTheSpan)
{
    make_beam({4.0f, 4.0f}, "R", "R");
    add_g_moment_load(2, 3.0f, 0.001f);
    ASSERT_TRUE(Prepare_stiffness());
    Load_forces_g();
    EXPECT_EQ(load_vector[4], 0.0);
    EXPECT_NE(case_load_vm[2][1], 0.0f);
}

TEST(LoadCaseForces, NodalMomentNearTheEndGoesToTheEndNode)
{
    // M = 6 clockwise at the interior node of two 4 m spans, given as x = 3.9995 on span 1. The load is
    // antisymmetric about the node: each span carries M/2 at that end, giving span reactions -/+ (M/2)/L
    // = 0.75; RA = -0.75, RB = +0.75 - 0.75 = 0, RC = +0.75.
    make_beam({4.0f, 4.0f}, "R", "R");
    add_g_moment_load(1, 6.0f, 3.9995f);
    solve_case_g();
    EXPECT_NEAR(case_support_force[1], -0.75, 6 * tolerance);
    EXPECT_NEAR(case_support_force[2], 0.0, 6 * tolerance);
    EXPECT_NEAR(case_support_force[3], 0.75, 6 * tolerance);
}

TEST(LoadCaseForces, MomentOnASimpleSupportIsALoadNotASupportMoment)
{
    // Regression: M = 6 clockwise over the interior support of a 4 m + 4 m beam, simple start, fixed end,
    // was reported as a support moment of -6 at that support. A support free to turn takes no moment; the
    // fixed end does. Slope deflection (E I = 1, end moments counterclockwise, 2 E I / L (2 t_i + t_j)):
    // node 1 free gives t1 = -t2 / 2; node 2: (3/4 + 1) t2 = -6, t2 = -24/7. Bending moments: -18/7 left
    // of node 2, 24/7 right of it (the jump is M), -12/7 at the clamp, which resists with -12/7.
    make_beam({4.0f, 4.0f}, "R", "I");
    add_g_moment_load(1, 6.0f, 4.0f);
    solve_case_g();
    ASSERT_EQ(n_supported_nodes, 3);
    EXPECT_EQ(case_support_moment[1], 0.0f);
    EXPECT_EQ(case_support_moment[2], 0.0f);
    EXPECT_NEAR(moment(1, 2), -18.0 / 7, 6 * tolerance);
    EXPECT_NEAR(moment(2, 1), 24.0 / 7, 6 * tolerance);
    EXPECT_NEAR(moment(2, 2), -12.0 / 7, 6 * tolerance);
    EXPECT_NEAR(case_support_moment[3], -12.0 / 7, 6 * tolerance);
}

TEST(LoadCaseForces, PointLoadOnSpanShorterThanTwoMillimetresStaysFinite)
{
    // Regression: both support gaps overlap on a 1 mm span; b became 0 and M2 = M1 a / b was 0/0.
    make_beam({0.001f, 4.0f}, "R", "R");
    add_g_point_load(1, 10.0f, 0.0005f);
    solve_case_g();
    for (int c = 1; c <= 2 * n_calc_points[1]; ++c)
        EXPECT_TRUE(std::isfinite(case_vm[1][c])) << c;
    for (int k = 1; k <= n_supported_nodes; ++k)
        EXPECT_TRUE(std::isfinite(case_support_force[k])) << k;
    EXPECT_NEAR(case_support_force[1] + case_support_force[2] + case_support_force[3], 10.0, 1e-3);
}

TEST(LoadCaseForces, EndForcePartIsLinearMomentAndConstantShear)
{
    make_beam({5.0f, 3.0f}, "R", "I");
    add_g_uniform(1, 4.0f);
    solve_case_g();
    const double l = 3;
    for (int j = 3; j <= n_calc_points[2]; ++j) {
        const double x = calc_point_x[2][j];
        EXPECT_EQ(case_end_vm[2][2 * j - 1], case_end_vm[2][1]) << j;
        EXPECT_NEAR(case_end_vm[2][2 * j], case_end_vm[2][2] + (case_end_vm[2][4] - case_end_vm[2][2]) * x / l,
                    1e-5) << j;
    }
    EXPECT_EQ(case_end_vm[2][3], case_end_vm[2][1]);
}

TEST(LoadCaseForces, Q1AndQ2DriversTakeOnlyTheirSpan)
{
    make_beam({5.0f, 5.0f}, "R", "R");
    n_load_q1_uniform = 2;
    load_q1_uniform_span[1] = 1;
    load_q1_uniform_q[1] = 3.0f;
    load_q1_uniform_span[2] = 2;
    load_q1_uniform_q[2] = 3.0f;
    n_load_q2_point = 1;
    load_q2_point_span[1] = 1;
    load_q2_point_p[1] = 5.0f;
    load_q2_point_x[1] = 2.5f;
    Load_forces_q1_span(2);
    Load_forces_q2_span(2);
    EXPECT_EQ(case_load_vm[1][1], 0.0f);
    EXPECT_NEAR(case_load_vm[2][1], 7.5, 1e-5);  // qL/2 of span 2 only
    Load_forces_q2_span(1);
    EXPECT_NEAR(case_load_vm[1][1], 2.5, 1e-5);  // P/2 at midspan
}

TEST(LoadCaseForces, ProppedCantileverUnderUniformLoad)
{
    // Fixed start, simple end, q = 10, L = 4: R1 = 5qL/8 = 25, R2 = 3qL/8 = 15, fixed-end moment qL^2/8 = 20
    // (counterclockwise on the beam, hogging -20 in the span table).
    make_beam({4.0f}, "I", "R");
    add_g_uniform(1, 10.0f);
    solve_case_g();
    EXPECT_NEAR(case_support_force[1], 25.0, 25 * tolerance);
    EXPECT_NEAR(case_support_force[2], 15.0, 25 * tolerance);
    EXPECT_NEAR(case_support_moment[1], 20.0, 20 * tolerance);
    EXPECT_NEAR(moment(1, 1), -20.0, 20 * tolerance);
    EXPECT_NEAR(moment(1, 2), 0.0, 20 * tolerance);
}

// A point load at a free end has no support to keep off: it acts at the end, and the supports take what
// statics give. P = 10 at the tip of a 2 m cantilever or overhang, and the mirror image of each.
struct Free_end_load_case {
    const char* name;
    std::vector<float> lengths;
    const char* start;
    const char* end;
    int16_t span;
    float x;                  // of the load, m
    int16_t supported_span;   // the span whose end at the root is read
    bool root_at_span_end;    // the root is the end of that span (else its start)
    double support_moment;    // |M| at the root, kNm
    std::vector<double> reactions;  // kN, in order of the supports
};

void PrintTo(const Free_end_load_case& c, std::ostream* os)
{
    *os << c.name;
}

class Point_load_at_a_free_end : public testing::TestWithParam<Free_end_load_case> {};

TEST_P(Point_load_at_a_free_end, ActsAtTheEnd)
{
    const Free_end_load_case& c = GetParam();
    make_beam(c.lengths, c.start, c.end);
    add_g_point_load(c.span, 10.0f, c.x);
    solve_case_g();
    EXPECT_EQ(load_g_point_x[1], c.x);  // the list keeps the value typed
    ASSERT_EQ(n_supported_nodes, static_cast<int>(c.reactions.size()));
    for (size_t k = 0; k < c.reactions.size(); ++k)
        EXPECT_NEAR(case_support_force[k + 1], c.reactions[k], 20 * tolerance) << k;
    EXPECT_NEAR(std::fabs(moment(c.supported_span, c.root_at_span_end ? 2 : 1)), c.support_moment, 20 * tolerance);
    // Nothing acts beyond the tip: no moment at the free end.
    const int16_t tip = c.span;
    EXPECT_NEAR(moment(tip, c.x == 0 ? 1 : 2), 0.0, 20 * tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Beams, Point_load_at_a_free_end,
    testing::Values(
        // Fixed start, the load at the tip x = L = 2: R = P, M = P L = 20 at the clamp.
        Free_end_load_case{"built_in_tip_at_the_end", {2.0f}, "I", "F", 1, 2.0f, 1, false, 20.0, {10.0}},
        Free_end_load_case{"built_in_tip_at_the_start", {2.0f}, "F", "I", 1, 0.0f, 1, true, 20.0, {10.0}},
        // 6 m span and a 2 m overhang: R1 = -P 2 / 6 = -3.3333, R2 = P 8 / 6 = 13.3333, M = 20 at the support.
        Free_end_load_case{"overhang_at_the_end", {6.0f, 2.0f}, "R", "F", 2, 2.0f, 2, false, 20.0,
                           {-10.0 / 3, 40.0 / 3}},
        Free_end_load_case{"overhang_at_the_start", {2.0f, 6.0f}, "F", "R", 1, 0.0f, 1, true, 20.0,
                           {40.0 / 3, -10.0 / 3}}),
    [](const testing::TestParamInfo<Free_end_load_case>& info) { return std::string(info.param.name); });

TEST(LoadCaseForces, PointLoadNextToTheClampOfACantileverMovesIntoTheSpan)
{
    // 0.5 mm from the clamp the load is moved to 1 mm, as at every support: the clamp takes P and P x 0.001.
    make_beam({2.0f}, "I", "F");
    add_g_point_load(1, 10.0f, 0.0005f);
    solve_case_g();
    EXPECT_NE(case_load_vm[1][1], 0.0f);
    EXPECT_NEAR(case_support_force[1], 10.0, 20 * tolerance);
    EXPECT_NEAR(case_support_moment[1], 0.01, 20 * tolerance);
}
