// Band assembly, factorisation and solution of the beam, against closed-form beam results and an
// independent dense solution of the same stiffness equations.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/analysis_test_beam.h"
#include "analysis/beam_supports.h"
#include "analysis/stiffness_solver.h"
#include "model/model.h"

namespace {
// Dense reference: the textbook beam element matrix, restrained freedoms removed, Gauss elimination with
// partial pivoting. Returns the displacements of all freedoms (restrained ones 0).
std::vector<double> dense_solution(const std::vector<double>& load, const std::vector<bool>& restrained)
{
    const int n = 2 * n_nodes;
    std::vector<std::vector<double>> k(n, std::vector<double>(n, 0.0));
    for (int s = 1; s <= span_count; ++s) {
        const double l = span_length[s];
        const double ei = beam_e_modulus * static_cast<float>(span_inertia[s]);
        const double ke[4][4] = {{12 * ei / (l * l * l), 6 * ei / (l * l), -12 * ei / (l * l * l), 6 * ei / (l * l)},
                                 {6 * ei / (l * l), 4 * ei / l, -6 * ei / (l * l), 2 * ei / l},
                                 {-12 * ei / (l * l * l), -6 * ei / (l * l), 12 * ei / (l * l * l), -6 * ei / (l * l)},
                                 {6 * ei / (l * l), 2 * ei / l, -6 * ei / (l * l), 4 * ei / l}};
        const int base = 2 * (s - 1);
        for (int a = 0; a < 4; ++a)
            for (int b = 0; b < 4; ++b)
                k[base + a][base + b] += ke[a][b];
    }
    std::vector<int> free;
    for (int i = 0; i < n; ++i)
        if (!restrained[i])
            free.push_back(i);
    const int m = static_cast<int>(free.size());
    std::vector<std::vector<double>> a(m, std::vector<double>(m + 1));
    for (int r = 0; r < m; ++r) {
        for (int c = 0; c < m; ++c)
            a[r][c] = k[free[r]][free[c]];
        a[r][m] = load[free[r]];
    }
    for (int col = 0; col < m; ++col) {
        int pivot = col;
        for (int r = col + 1; r < m; ++r)
            if (std::abs(a[r][col]) > std::abs(a[pivot][col]))
                pivot = r;
        std::swap(a[col], a[pivot]);
        for (int r = 0; r < m; ++r) {
            if (r == col)
                continue;
            const double f = a[r][col] / a[col][col];
            for (int c = col; c <= m; ++c)
                a[r][c] -= f * a[col][c];
        }
    }
    std::vector<double> x(n, 0.0);
    for (int r = 0; r < m; ++r)
        x[free[r]] = a[r][m] / a[r][r];
    return x;
}
}

TEST(StiffnessSolver, CantileverTipLoadGivesClosedFormTipDeflectionAndRotation)
{
    // Fixed start, free end, L = 2 m, EI = 2.1e8 x 1e-4 = 21000 kNm2, P = 10 kN down at the tip.
    Set_test_beam({2.0f}, "I", "F", 2.1e8, 1e-4);
    ASSERT_TRUE(Prepare_stiffness());
    load_vector[3] = -10.0;
    Solve_load_case();

    const double p = 10, l = 2, ei = 21000;
    EXPECT_NEAR(node_displacement[3], -p * l * l * l / (3 * ei), 1e-6 * 1.26984e-3);  // -1.26984e-3 m
    EXPECT_NEAR(node_displacement[4], -p * l * l / (2 * ei), 1e-6 * 9.5238e-4);       // -9.5238e-4 rad
    EXPECT_EQ(node_displacement[1], 0.0);
    EXPECT_EQ(node_displacement[2], 0.0);
}

TEST(StiffnessSolver, EndMomentOnSimpleSpanGivesClosedFormRotations)
{
    // Counterclockwise moment M at node 1 of a simply supported span: theta1 = ML/3EI, theta2 = -ML/6EI.
    Set_test_beam({4.0f}, "R", "R", 2.1e8, 1e-4);
    ASSERT_TRUE(Prepare_stiffness());
    const double m = 5, l = 4, ei = 21000;
    load_vector[2] = m;
    Solve_load_case();

    EXPECT_NEAR(node_displacement[2], m * l / (3 * ei), 1e-6 * m * l / (3 * ei));
    EXPECT_NEAR(node_displacement[4], -m * l / (6 * ei), 1e-6 * m * l / (6 * ei));
    EXPECT_EQ(node_displacement[1], 0.0);
    EXPECT_EQ(node_displacement[3], 0.0);
}

TEST(StiffnessSolver, FiveSpansStoreRowTwelveAtTheEndOfTheBand)
{
    Set_test_beam({5, 5, 5, 5, 4}, "R", "R", 2.1e8, 1e-4);
    ASSERT_TRUE(Prepare_stiffness());
    EXPECT_EQ(n_equations, 12);
    EXPECT_EQ(half_bandwidth, 4);
    // Before factorisation, row 12 (rotation of node 6) has K(12, 12) = 4EI/L5 on its diagonal.
    Assemble_stiffness();
    EXPECT_DOUBLE_EQ(band_stiffness[45], 4 * 2.1e8 * static_cast<double>(static_cast<float>(1e-4)) / 4.0);
    EXPECT_EQ(band_stiffness[46], 0.0);
    EXPECT_EQ(band_stiffness[47], 0.0);
    EXPECT_EQ(band_stiffness[48], 0.0);
    // Interior node 3, rotation row 6: 4EI/L2 + 4EI/L3 on the diagonal, 2EI/L3 to node 4's rotation.
    const double ei = 2.1e8 * static_cast<double>(static_cast<float>(1e-4));
    const int b = 4;
    EXPECT_DOUBLE_EQ(band_stiffness[b * 6 - b + 6 - 6 + 1], 4 * ei / 5 + 4 * ei / 5);
    EXPECT_DOUBLE_EQ(band_stiffness[b * 6 - b + 8 - 6 + 1], 2 * ei / 5);
    // Restrained deflection of node 3 (row 5): unit diagonal, zero row.
    EXPECT_EQ(band_stiffness[b * 5 - b + 1], 1.0);
    EXPECT_EQ(band_stiffness[b * 5 - b + 2], 0.0);
    // and a zero column: K(4, 5).
    EXPECT_EQ(band_stiffness[b * 4 - b + 5 - 4 + 1], 0.0);
}

TEST(StiffnessSolver, FixedEndHasUnitDiagonalWhateverTheOrderOfItsFreedoms)
{
    Set_test_beam({3.0f}, "I", "R", 2.1e8, 1e-4);
    Build_member_nodes();
    n_supported_nodes = 2;
    // Rotation listed before deflection at node 1.
    restrained_dof[1][1] = 1; restrained_dof[2][1] = 2;
    restrained_dof[1][2] = 1; restrained_dof[2][2] = 1;
    restrained_dof[1][3] = 2; restrained_dof[2][3] = 1;
    n_restrained_dofs = 3;
    Assemble_stiffness();
    EXPECT_EQ(band_stiffness[1], 1.0);  // K(1, 1)
    EXPECT_EQ(band_stiffness[2], 0.0);  // K(1, 2)
    EXPECT_EQ(band_stiffness[5], 1.0);  // K(2, 2)
    EXPECT_EQ(band_stiffness[6], 0.0);  // K(2, 3)
    EXPECT_EQ(band_stiffness[7], 0.0);  // K(2, 4)
}

namespace {
struct Dense_case {
    const char* name;
    std::vector<float> lengths;
    const char* start;
    const char* end;
};

class Against_dense_solution : public testing::TestWithParam<Dense_case> {};
}

TEST_P(Against_dense_solution, EveryFreeFreedomAgrees)
{
    const Dense_case& c = GetParam();
    Set_test_beam(c.lengths, c.start, c.end, 2.1e8, 3.692e-5);
    ASSERT_TRUE(Prepare_stiffness());
    const int n = n_equations;
    std::vector<bool> restrained(n, false);
    for (int k = 1; k <= n_restrained_dofs; ++k)
        restrained[2 * restrained_dof[1][k] + restrained_dof[2][k] - 3] = true;
    std::vector<double> load(n);
    for (int i = 0; i < n; ++i) {
        load[i] = (i % 2 == 0) ? -(3.0 + i) : 1.5 * (i - 4);  // forces and moments of mixed signs
        load_vector[i + 1] = load[i];
    }
    Solve_load_case();
    const std::vector<double> expected = dense_solution(load, restrained);
    for (int i = 0; i < n; ++i) {
        if (restrained[i]) {
            EXPECT_EQ(node_displacement[i + 1], 0.0) << "freedom " << i + 1;
            EXPECT_EQ(load_vector[i + 1], 0.0) << "freedom " << i + 1;
        } else {
            EXPECT_NEAR(node_displacement[i + 1], expected[i], 1e-9 * std::abs(expected[i]) + 1e-15)
                << "freedom " << i + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(StiffnessSolver, Against_dense_solution,
                         testing::Values(Dense_case{"three_spans_fixed_free", {4, 6, 5}, "I", "F"},
                                         Dense_case{"five_spans_simple", {5, 3.5f, 6, 2, 4.25f}, "R", "R"},
                                         Dense_case{"two_spans_free_fixed", {2.5f, 7}, "F", "I"},
                                         Dense_case{"three_spans_free_free", {1.5f, 5, 2}, "F", "F"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StiffnessSolver, SpanWithoutStiffnessIsReportedBeforeAnyDivisionByZero)
{
    for (double inertia : {0.0, -1e-4, std::nan("")}) {
        Set_test_beam({5, 5}, "R", "R", 2.1e8, inertia);
        band_factor[1] = 7.0;  // a factor of an earlier pass must not be overwritten
        EXPECT_FALSE(Prepare_stiffness()) << inertia;
        EXPECT_EQ(band_factor[1], 7.0) << inertia;
    }
}

TEST(StiffnessSolver, ZeroModulusOrLengthIsReported)
{
    Set_test_beam({5, 5}, "R", "R", 0.0, 1e-4);
    EXPECT_FALSE(Prepare_stiffness());
    Set_test_beam({5, 0}, "R", "R", 2.1e8, 1e-4);
    EXPECT_FALSE(Prepare_stiffness());
}

// A beam that can move without straining (a pinned end and a free end, or free at both ends) has a
// singular stiffness matrix. The support handlers refuse such supports first; should one reach the solver,
// it must be reported and leave the factors of an earlier pass as they were, never become inf or NaN.
TEST(StiffnessSolver, BeamThatCanMoveFreelyIsReportedAsSingular)
{
    struct Mechanism {
        std::vector<float> lengths;
        const char* start;
        const char* end;
    };
    const Mechanism mechanisms[] = {{{4.0f}, "R", "F"}, {{5.0f}, "F", "F"}, {{4.0f, 6.0f}, "F", "F"}};
    for (const Mechanism& m : mechanisms) {
        Set_test_beam(m.lengths, m.start, m.end, 2.1e8, 1e-4);
        band_factor[1] = 7.0;
        EXPECT_FALSE(Prepare_stiffness()) << m.start << "/" << m.end << " " << m.lengths.size() << " spans";
        EXPECT_EQ(band_factor[1], 7.0);
    }
}
