// Load-case deflection against closed-form beam deflections. The nodal loads of each case are the textbook
// fixed-end actions of the load, so the solution and the load part are checked together but independently
// of the program's own fixed-end forces. Deflections in mm, positive upward; loads positive downward,
// moments positive clockwise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "analysis/analysis_test_beam.h"
#include "analysis/beam_supports.h"
#include "analysis/calc_points.h"
#include "analysis/load_case_deflection.h"
#include "analysis/load_part_forces.h"
#include "analysis/span_end_forces.h"
#include "analysis/stiffness_solver.h"
#include "model/model.h"

namespace {

void make_beam(const std::vector<float>& lengths, const std::string& start, const std::string& end,
               double e_modulus, double inertia)
{
    Set_test_beam(lengths, start, end, e_modulus, inertia);
    Build_member_nodes();
    Build_restraints();
    // 50 equal divisions: point 1 at 0, point 2 at L, points 3..51 at k L / 50.
    for (int s = 1; s <= span_count; ++s) {
        n_calc_points[s] = 51;
        calc_point_x[s][1] = 0;
        calc_point_x[s][2] = span_length[s];
        for (int k = 1; k <= 49; ++k)
            calc_point_x[s][k + 2] = static_cast<float>(k * static_cast<double>(span_length[s]) / 50);
    }
}

// Fixed-end actions of a load on span s, as the support reactions of the span fixed at both ends: upward
// end forces ra, rb and the end moments ma, mb as bending moments (sagging positive). The nodal loads are
// their opposites: up / counterclockwise positive, so a hogging end moment -m at the start is a clockwise
// nodal moment and at the end a counterclockwise one.
void add_fixed_end_actions(int s, double ra, double ma, double rb, double mb)
{
    const int a = member_node_start[s];
    const int b = member_node_end[s];
    load_vector[2 * a - 1] -= ra;
    load_vector[2 * a] += ma;
    load_vector[2 * b - 1] -= rb;
    load_vector[2 * b] -= mb;
}

// Uniform q: reactions qL/2, end moments -qL^2/12.
void fixed_end_uniform(int s, double q)
{
    const double L = span_length[s];
    add_fixed_end_actions(s, q * L / 2, -q * L * L / 12, q * L / 2, -q * L * L / 12);
}

// Point load P at a, b = L - a: reactions P b^2 (3a + b) / L^3 and P a^2 (a + 3b) / L^3, end moments
// -P a b^2 / L^2 and -P a^2 b / L^2.
void fixed_end_point(int s, double P, double a)
{
    const double L = span_length[s];
    const double b = L - a;
    add_fixed_end_actions(s, P * b * b * (3 * a + b) / (L * L * L), -P * a * b * b / (L * L),
                          P * a * a * (a + 3 * b) / (L * L * L), -P * a * a * b / (L * L));
}

// Clockwise couple M at d, b = L - d (integrated from EI v'' = M(x) with both ends clamped): reactions
// -6 M d b / L^3 and +6 M d b / L^3, end moments M b (3d - L) / L^2 and M d (3d - 2L) / L^2.
void fixed_end_moment(int s, double M, double d)
{
    const double L = span_length[s];
    const double b = L - d;
    const double r = 6 * M * d * b / (L * L * L);
    add_fixed_end_actions(s, -r, M * b * (3 * d - L) / (L * L), r, M * d * (3 * d - 2 * L) / (L * L));
}

void solve_and_compute_deflection()
{
    ASSERT_TRUE(Prepare_stiffness());
    Solve_load_case();
    for (int16_t s = 1; s <= span_count; ++s)
        Compute_span_deflection(s);
}

// Compares every interior point of a span with the closed form (m, upward), converted to mm. The tolerance
// is relative to the span's largest deflection: the inputs are Singles (about 6e-8 relative).
void expect_span_matches(int s, const std::function<double(double)>& closed_form_m, double relative = 1e-6)
{
    double largest = 0;
    for (int j = 3; j <= n_calc_points[s]; ++j)
        largest = std::max(largest, std::fabs(closed_form_m(calc_point_x[s][j]) * 1000));
    ASSERT_GT(largest, 0);
    for (int j = 3; j <= n_calc_points[s]; ++j) {
        const double x = calc_point_x[s][j];
        EXPECT_NEAR(case_deflection[s][j], closed_form_m(x) * 1000, relative * largest) << "span " << s << " x " << x;
    }
}

constexpr double steel_e = 2.1e8;  // kN/m2

TEST(LoadCaseDeflection, SimplySupportedUniformLoadGivesFiveOver384)
{
    // 6 m, q = 2 kN/m, E = 2.1e8 kN/m2, I = 8.36e-5 m4.
    const double L = 6, q = 2, I = 8.36e-5, EI = steel_e * I;
    make_beam({6}, "R", "R", steel_e, I);
    n_load_g_uniform = 1;
    load_g_uniform_span[1] = 1;
    load_g_uniform_q[1] = 2;
    Load_deflection_g();
    fixed_end_uniform(1, q);
    solve_and_compute_deflection();

    // Midspan: -5 q L^4 / (384 E I) = -1.9224 mm.
    EXPECT_EQ(calc_point_x[1][27], 3.0f);
    EXPECT_NEAR(case_deflection[1][27], -5 * q * std::pow(L, 4) / (384 * EI) * 1000, 1e-6);
    EXPECT_NEAR(case_deflection[1][27], -1.922, 5e-4);
    // Everywhere: v = -q x (L^3 - 2 L x^2 + x^3) / (24 E I).
    expect_span_matches(1, [&](double x) { return -q * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * EI); });
    EXPECT_EQ(case_deflection[1][1], 0.0);
    EXPECT_EQ(case_deflection[1][2], 0.0);
}

TEST(LoadCaseDeflection, CantileverTipTakesTheNodalDeflectionAndTheFixedEndStaysAtZero)
{
    // I/F, 2 m, q = 10 kN/m, EI = 21000 kNm2: tip -q L^4 / (8 E I) = -0.952381 mm.
    const double L = 2, q = 10, EI = 21000;
    make_beam({2}, "I", "F", steel_e, EI / steel_e);
    n_load_g_uniform = 1;
    load_g_uniform_span[1] = 1;
    load_g_uniform_q[1] = 10;
    Load_deflection_g();
    fixed_end_uniform(1, q);
    solve_and_compute_deflection();

    EXPECT_NEAR(case_deflection[1][2], -q * std::pow(L, 4) / (8 * EI) * 1000, 1e-6);
    EXPECT_NEAR(case_deflection[1][2], -0.952381, 1e-6);
    EXPECT_EQ(case_deflection[1][1], 0.0);
    // v = -q x^2 (6 L^2 - 4 L x + x^2) / (24 E I).
    expect_span_matches(1, [&](double x) { return -q * x * x * (6 * L * L - 4 * L * x + x * x) / (24 * EI); });
}

TEST(LoadCaseDeflection, FreeStartOfTheBeamTakesTheNodalDeflectionAtPointOne)
{
    // F/I, the mirror of the cantilever above: tip at x = 0.
    const double L = 2, q = 10, EI = 21000;
    make_beam({2}, "F", "I", steel_e, EI / steel_e);
    n_load_g_uniform = 1;
    load_g_uniform_span[1] = 1;
    load_g_uniform_q[1] = 10;
    Load_deflection_g();
    fixed_end_uniform(1, q);
    solve_and_compute_deflection();

    EXPECT_NEAR(case_deflection[1][1], -0.952381, 1e-6);
    EXPECT_EQ(case_deflection[1][2], 0.0);
    expect_span_matches(1, [&](double x) {
        const double r = L - x;
        return -q * r * r * (6 * L * L - 4 * L * r + r * r) / (24 * EI);
    });
}

TEST(LoadCaseDeflection, TwoSpanBeamIsExactlyZeroAtTheInteriorSupport)
{
    // Two 5 m spans, q = 10 kN/m on both: span 1 v = -q x (L^3 - 3 L x^2 + 2 x^3) / (48 E I), span 2 its mirror.
    const double L = 5, q = 10, I = 2e-5, EI = steel_e * I;
    make_beam({5, 5}, "R", "R", steel_e, I);
    n_load_g_uniform = 2;
    load_g_uniform_span[1] = 1;
    load_g_uniform_q[1] = 10;
    load_g_uniform_span[2] = 2;
    load_g_uniform_q[2] = 10;
    Load_deflection_g();
    fixed_end_uniform(1, q);
    fixed_end_uniform(2, q);
    solve_and_compute_deflection();

    EXPECT_EQ(case_deflection[1][2], 0.0);
    EXPECT_EQ(case_deflection[2][1], 0.0);
    EXPECT_EQ(case_deflection[1][1], 0.0);
    EXPECT_EQ(case_deflection[2][2], 0.0);
    const auto span1 = [&](double x) { return -q * x * (L * L * L - 3 * L * x * x + 2 * x * x * x) / (48 * EI); };
    expect_span_matches(1, span1);
    expect_span_matches(2, [&](double x) { return span1(L - x); });
}

TEST(LoadCaseDeflection, SimplySupportedPointLoad)
{
    // 4 m, P = 10 kN at a = 1 m, b = 3 m: v = -P b x (L^2 - b^2 - x^2) / (6 L E I) left of the load and
    // -P a (L - x) (L^2 - a^2 - (L - x)^2) / (6 L E I) right of it.
    const double L = 4, P = 10, a = 1, b = 3, I = 1e-5, EI = steel_e * I;
    make_beam({4}, "R", "R", steel_e, I);
    n_load_g_point = 1;
    load_g_point_span[1] = 1;
    load_g_point_p[1] = 10;
    load_g_point_x[1] = 1;
    Load_deflection_g();
    fixed_end_point(1, P, a);
    solve_and_compute_deflection();

    expect_span_matches(1, [&](double x) {
        if (x <= a)
            return -P * b * x * (L * L - b * b - x * x) / (6 * L * EI);
        const double r = L - x;
        return -P * a * r * (L * L - a * a - r * r) / (6 * L * EI);
    });
}

// Simply supported span with a clockwise couple M at d (integrated from EI v'' = M(x), M = -M x / L left
// of the couple and M (L - x) / L right of it): v = -M x (2 L^2 - 6 L d + 3 d^2 + x^2) / (6 E I L) for
// x <= d, v = M (L - x) (x^2 - 2 L x + 3 d^2) / (6 E I L) for x > d.
double simply_supported_couple(double L, double M, double d, double EI, double x)
{
    if (x <= d)
        return -M * x * (2 * L * L - 6 * L * d + 3 * d * d + x * x) / (6 * EI * L);
    return M * (L - x) * (x * x - 2 * L * x + 3 * d * d) / (6 * EI * L);
}

TEST(LoadCaseDeflection, SimplySupportedConcentratedMoment)
{
    const double L = 4, M = 8, d = 1.5, I = 1e-5, EI = steel_e * I;
    make_beam({4}, "R", "R", steel_e, I);
    n_load_g_moment = 1;
    load_g_moment_span[1] = 1;
    load_g_moment_m[1] = 8;
    load_g_moment_x[1] = 1.5f;
    Load_deflection_g();
    fixed_end_moment(1, M, d);
    solve_and_compute_deflection();

    expect_span_matches(1, [&](double x) { return simply_supported_couple(L, M, d, EI, x); });
}

TEST(LoadCaseDeflection, MomentAtTheSupportActsThroughTheNodeAndAddsAlmostNothingInTheSpan)
{
    // A couple 0.0005 m from the start support becomes a nodal moment (clockwise: -M on the rotation of
    // node 1); the load part, with the couple moved to 0.0001 m, is nearly 0. The span then deflects as a
    // simply supported span with an end couple, v = -M x (L - x) (2L - x) / (6 E I L), within the shift of
    // the couple (about 1e-4 relative).
    const double L = 4, M = 8, I = 1e-5, EI = steel_e * I;
    make_beam({4}, "R", "R", steel_e, I);
    n_load_g_moment = 1;
    load_g_moment_span[1] = 1;
    load_g_moment_m[1] = 8;
    load_g_moment_x[1] = 0.0005f;
    Load_deflection_g();
    load_vector[2] -= M;
    solve_and_compute_deflection();

    expect_span_matches(1, [&](double x) { return -M * x * (L - x) * (2 * L - x) / (6 * EI * L); }, 2e-4);
}

TEST(LoadCaseDeflection, PointLoadAtTheFreeTipAddsNoLoadPart)
{
    // I/F, 2 m, P = 10 kN at the tip: the load part is 0 everywhere; the nodal force alone gives
    // v = -P x^2 (3 L - x) / (6 E I), tip -P L^3 / (3 E I) = -1.269841 mm.
    const double L = 2, P = 10, EI = 21000;
    make_beam({2}, "I", "F", steel_e, EI / steel_e);
    n_load_g_point = 1;
    load_g_point_span[1] = 1;
    load_g_point_p[1] = 10;
    load_g_point_x[1] = 2;
    Load_deflection_g();
    for (int j = 1; j <= n_calc_points[1]; ++j)
        EXPECT_EQ(case_load_deflection[1][j], 0.0) << j;
    load_vector[3] -= P;
    solve_and_compute_deflection();

    EXPECT_NEAR(case_deflection[1][2], -1.269841, 1e-6);
    expect_span_matches(1, [&](double x) { return -P * x * x * (3 * L - x) / (6 * EI); });
}

TEST(LoadCaseDeflection, FullLengthTrapezoidWithEqualEndsMatchesTheUniformLoad)
{
    // The 20-strip replacement of the trapezoid differs from the closed form by about 1e-5 relative.
    const double q = 2;
    make_beam({6, 4.5f}, "R", "I", steel_e, 8.36e-5);
    n_load_g_uniform = 2;
    load_g_uniform_span[1] = 1;
    load_g_uniform_q[1] = 2;
    load_g_uniform_span[2] = 2;
    load_g_uniform_q[2] = 2;
    Load_deflection_g();
    fixed_end_uniform(1, q);
    fixed_end_uniform(2, q);
    solve_and_compute_deflection();
    std::vector<std::vector<double>> uniform(3);
    for (int s = 1; s <= 2; ++s)
        uniform[s].assign(std::begin(case_deflection[s]), std::end(case_deflection[s]));

    model_reset();
    make_beam({6, 4.5f}, "R", "I", steel_e, 8.36e-5);
    n_load_g_trap = 2;
    for (int k = 1; k <= 2; ++k) {
        load_g_trap_span[k] = static_cast<int16_t>(k);
        load_g_trap_q1[k] = 2;
        load_g_trap_q2[k] = 2;
        load_g_trap_x1[k] = 0;
        load_g_trap_x2[k] = span_length[k];
    }
    Load_deflection_g();
    fixed_end_uniform(1, q);
    fixed_end_uniform(2, q);
    solve_and_compute_deflection();

    for (int s = 1; s <= 2; ++s) {
        double largest = 0;
        for (int j = 1; j <= n_calc_points[s]; ++j)
            largest = std::max(largest, std::fabs(uniform[s][j]));
        for (int j = 1; j <= n_calc_points[s]; ++j) {
            const double u = uniform[s][j];
            const double t = case_deflection[s][j];
            const bool close = std::fabs(t - u) <= 1e-5 * largest || std::fabs(t - u) <= 5e-5 * std::fabs(u);
            EXPECT_TRUE(close) << "span " << s << " point " << j << ": trapezoid " << t << " uniform " << u;
        }
    }
}

TEST(LoadCaseDeflection, TriangularLoadFollowsTheClosedFormWithinTheStripError)
{
    // Simply supported 6 m, 0 at x = 0 rising to q0 = 10 kN/m at x = 6 m:
    // v = -q0 x (7 L^4 - 10 L^2 x^2 + 3 x^4) / (360 E I L). Fixed-end actions of the triangle: reactions
    // 3 q0 L / 20 and 7 q0 L / 20, end moments -q0 L^2 / 30 and -q0 L^2 / 20. The 20 strips are point loads
    // at the strip centres: within about 1e-5 of the largest deflection.
    const double L = 6, q0 = 10, I = 8.36e-5, EI = steel_e * I;
    make_beam({6}, "R", "R", steel_e, I);
    n_load_g_trap = 1;
    load_g_trap_span[1] = 1;
    load_g_trap_q1[1] = 0;
    load_g_trap_q2[1] = 10;
    load_g_trap_x1[1] = 0;
    load_g_trap_x2[1] = 6;
    Load_deflection_g();
    add_fixed_end_actions(1, 3 * q0 * L / 20, -q0 * L * L / 30, 7 * q0 * L / 20, -q0 * L * L / 20);
    solve_and_compute_deflection();

    const auto closed_form = [&](double x) {
        return -q0 * x * (7 * std::pow(L, 4) - 10 * L * L * x * x + 3 * std::pow(x, 4)) / (360 * EI * L);
    };
    expect_span_matches(1, closed_form, 2e-5);
}

TEST(LoadCaseDeflection, TrapezoidStartingBeforeTheSpanStaysFinite)
{
    // The readers accept x1 < 0. From x1 = -0.025 to x2 = 0.975 the strips are 0.05 wide and the first
    // strip centre lies exactly on the support, at the calculation point x = 0: that load bends nothing,
    // and nothing may become NaN.
    make_beam({4}, "R", "R", steel_e, 1e-5);
    n_load_g_trap = 1;
    load_g_trap_span[1] = 1;
    load_g_trap_q1[1] = 5;
    load_g_trap_q2[1] = 5;
    load_g_trap_x1[1] = -0.025f;
    load_g_trap_x2[1] = 0.975f;
    Load_deflection_g();
    for (int j = 1; j <= n_calc_points[1]; ++j)
        EXPECT_TRUE(std::isfinite(case_load_deflection[1][j])) << j;
    EXPECT_EQ(case_load_deflection[1][1], 0.0);
    EXPECT_GT(case_load_deflection[1][3], 0.0);
}

TEST(LoadCaseDeflection, VariableLoadDriversTakeOnlyTheRowsOfTheirSpan)
{
    // Load part alone (E I times the fixed-fixed deflection, textbook clamped-beam formulas): uniform
    // q x^2 (L - x)^2 / 24; point load P b^2 x^2 (3 a L - (3 a + b) x) / (6 L^3) left of it.
    make_beam({5, 4}, "R", "R", steel_e, 1e-5);
    n_load_q1_uniform = 2;
    load_q1_uniform_span[1] = 1;
    load_q1_uniform_q[1] = 3;
    load_q1_uniform_span[2] = 2;
    load_q1_uniform_q[2] = 4;
    n_load_q2_point = 2;
    load_q2_point_span[1] = 1;
    load_q2_point_p[1] = 7;
    load_q2_point_x[1] = 2;
    load_q2_point_span[2] = 2;
    load_q2_point_p[2] = 6;
    load_q2_point_x[2] = 3;

    Load_deflection_q1_span(2);
    for (int j = 1; j <= n_calc_points[1]; ++j)
        EXPECT_EQ(case_load_deflection[1][j], 0.0);
    for (int j = 3; j <= n_calc_points[2]; ++j) {
        const double x = calc_point_x[2][j], L = 4;
        EXPECT_NEAR(case_load_deflection[2][j], 4 * x * x * (L - x) * (L - x) / 24, 1e-9);
    }

    for (auto& row : case_load_deflection)
        std::fill(std::begin(row), std::end(row), 0.0);
    Load_deflection_q2_span(2);
    for (int j = 1; j <= n_calc_points[1]; ++j)
        EXPECT_EQ(case_load_deflection[1][j], 0.0);
    for (int j = 3; j <= n_calc_points[2]; ++j) {
        const double x = calc_point_x[2][j], L = 4, P = 6, a = 3, b = 1;
        // Right of the load the same formula with a and b exchanged and x measured from the far end.
        const double expected = x <= a ? P * b * b * x * x * (3 * a * L - (3 * a + b) * x) / (6 * L * L * L)
                                       : P * a * a * (L - x) * (L - x) * (3 * b * L - (3 * b + a) * (L - x)) /
                                             (6 * L * L * L);
        EXPECT_NEAR(case_load_deflection[2][j], expected, 1e-9) << x;
    }
}

// The whole permanent load case as the analysis runs it: the program's own fixed-end forces build the load
// vector, the analysis points come from 50 equal divisions.
void run_permanent_case()
{
    Make_calc_points(n_calc_points, 50, calc_point_x);
    Load_forces_g();
    Load_deflection_g();
    Assemble_load_vector();
    ASSERT_TRUE(Prepare_stiffness());
    Solve_load_case();
    for (int16_t s = 1; s <= span_count; ++s) {
        Member_end_forces(s);
        Compute_span_shear_moment(s);
        Compute_span_deflection(s);
    }
}

TEST(LoadCaseDeflectionWithTheLoadVector, MixedLoadsOnASimplySupportedSpanSuperpose)
{
    // 6 m: q = 2 kN/m, P = 10 kN at 2 m, a clockwise couple of 8 kNm at 4.5 m; the sum of the three
    // closed forms of the tests above.
    const double L = 6, q = 2, P = 10, a = 2, b = 4, M = 8, d = 4.5, I = 8.36e-5, EI = steel_e * I;
    make_beam({6}, "R", "R", steel_e, I);
    n_load_g_uniform = 1;
    load_g_uniform_span[1] = 1;
    load_g_uniform_q[1] = 2;
    n_load_g_point = 1;
    load_g_point_span[1] = 1;
    load_g_point_p[1] = 10;
    load_g_point_x[1] = 2;
    n_load_g_moment = 1;
    load_g_moment_span[1] = 1;
    load_g_moment_m[1] = 8;
    load_g_moment_x[1] = 4.5f;

    run_permanent_case();

    expect_span_matches(
        1,
        [&](double x) {
            const double uniform = -q * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * EI);
            const double r = L - x;
            const double point = x <= a ? -P * b * x * (L * L - b * b - x * x) / (6 * L * EI)
                                        : -P * a * r * (L * L - a * a - r * r) / (6 * L * EI);
            return uniform + point + simply_supported_couple(L, M, d, EI, x);
        },
        1e-5);
}

TEST(LoadCaseDeflectionWithTheLoadVector, TwoSpanBeamIsExactlyZeroAtTheInteriorSupport)
{
    const double L = 5, q = 10, I = 2e-5, EI = steel_e * I;
    make_beam({5, 5}, "R", "R", steel_e, I);
    n_load_g_uniform = 2;
    for (int16_t k = 1; k <= 2; ++k) {
        load_g_uniform_span[k] = k;
        load_g_uniform_q[k] = 10;
    }

    run_permanent_case();

    EXPECT_EQ(case_deflection[1][2], 0.0);
    EXPECT_EQ(case_deflection[2][1], 0.0);
    const auto span1 = [&](double x) { return -q * x * (L * L * L - 3 * L * x * x + 2 * x * x * x) / (48 * EI); };
    expect_span_matches(1, span1, 1e-5);
    expect_span_matches(2, [&](double x) { return span1(L - x); }, 1e-5);
}

TEST(LoadCaseDeflectionWithTheLoadVector, PointLoadAtTheFreeTipReachesTheTipThroughTheNode)
{
    // I/F, 2 m, P = 10 kN typed at the tip: it acts on the tip's node, and the deflection adds no load part,
    // so the tip moves by the tip-load figure -P L^3 / (3 E I) = -1.269841 mm.
    const double L = 2, P = 10, EI = 21000;
    make_beam({2}, "I", "F", steel_e, EI / steel_e);
    n_load_g_point = 1;
    load_g_point_span[1] = 1;
    load_g_point_p[1] = 10;
    load_g_point_x[1] = 2;

    run_permanent_case();

    EXPECT_NEAR(case_deflection[1][2], -P * L * L * L / (3 * EI) * 1000, 1e-5);
    EXPECT_EQ(case_deflection[1][1], 0.0);
}

// Self-weight in the permanent load: every span carries it exactly once when it is included.
struct Self_weight_case {
    const char* label;
    bool self_weight;
    int16_t rows;             // uniform G rows: 0, 1 (span 1) or 2 (both spans)
    double q_span1, q_span2;  // expected total uniform load per span, kN/m
    bool no_load_g_after;
};

void PrintTo(const Self_weight_case& c, std::ostream* os)
{
    *os << c.label;
}

class Self_weight_rule : public testing::TestWithParam<Self_weight_case> {};

TEST_P(Self_weight_rule, EachSpanCarriesItsLoadAndItsSelfWeightOnce)
{
    const Self_weight_case& c = GetParam();
    make_beam({5, 4}, "R", "R", steel_e, 1e-5);
    self_weight_on = c.self_weight;
    self_weight_span[1] = 0.5f;
    self_weight_span[2] = 0.75f;
    const float row_q[] = {0, 2, 3};
    n_load_g_uniform = c.rows;
    for (int16_t k = 1; k <= c.rows; ++k) {
        load_g_uniform_span[k] = k;
        load_g_uniform_q[k] = row_q[k];
    }
    no_load_g = true;

    Load_deflection_g();

    EXPECT_EQ(no_load_g, c.no_load_g_after);
    const double q[] = {0, c.q_span1, c.q_span2};
    for (int s = 1; s <= 2; ++s) {
        const double L = span_length[s];
        for (int j = 3; j <= n_calc_points[s]; ++j) {
            const double x = calc_point_x[s][j];
            EXPECT_NEAR(case_load_deflection[s][j], q[s] * x * x * (L - x) * (L - x) / 24, 1e-7) << "span " << s;
        }
    }
}

const Self_weight_case self_weight_cases[] = {
    {"NoRowsSelfWeightOff", false, 0, 0, 0, true},
    {"NoRowsSelfWeightOn", true, 0, 0.5, 0.75, false},
    {"RowOnOneSpanSelfWeightOff", false, 1, 2, 0, false},
    {"RowOnOneSpanSelfWeightOn", true, 1, 2.5, 0.75, false},
    {"RowsOnEverySpanSelfWeightOff", false, 2, 2, 3, false},
    {"RowsOnEverySpanSelfWeightOn", true, 2, 2.5, 3.75, false},
};

INSTANTIATE_TEST_SUITE_P(PermanentLoad, Self_weight_rule, testing::ValuesIn(self_weight_cases),
                         [](const testing::TestParamInfo<Self_weight_case>& info) { return info.param.label; });

}
