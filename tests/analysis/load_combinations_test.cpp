// Load combinations end to end: the worked two-span figures, the pattern table, and a three-span beam
// against an independent finite-element solution written here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "analysis/scratch_files.h"
#include "analysis/analysis_test_beam.h"
#include "analysis/continuous_beam_reference.h"
#include "analysis/load_combinations.h"
#include "analysis/load_factors.h"
#include "model/model.h"
#include "platform/record_codec.h"
#include "platform/scratch_folder.h"

namespace {
void euc_factors_610b()
{
    // Euc, psi0 0.7: 6.10b G 0.85 x 1.35 = 1.1475, Q1 1.5, Q2 0.7 x 1.5 = 1.05.
    annex_code = "Euc";
    design_situation = "610b";
    load_factor_g_610b = 1.1475f;
    load_factor_q1_610b = 1.5f;
    load_factor_q2_610b = 1.05f;
    load_factor_g_sls = 1.0f;
    load_factor_q1_sls = 1.0f;
    load_factor_q2_sls = 0.7f;
}

void two_spans_g2_q4()
{
    Make_test_beam({5.0f, 5.0f}, "R", "R");
    Add_test_uniform(Test_case::g, 1, 2.0f);
    Add_test_uniform(Test_case::g, 2, 2.0f);
    Add_test_uniform(Test_case::q1, 1, 4.0f);
    Add_test_uniform(Test_case::q1, 2, 4.0f);
    euc_factors_610b();
}
}

TEST(LoadCombinations, TwoSpansSingleCombination)
{
    // w = 1.1475 x 2 + 1.5 x 4 = 8.295 kN/m on both 5 m spans: interior reaction 10wL/8 = 51.84375,
    // support moment wL^2/8 = 25.921875, positive (hogging) in the combination tables.
    two_spans_g2_q4();
    ASSERT_TRUE(Run_test_analysis(1));
    EXPECT_EQ(combination_count, 1);
    EXPECT_NEAR(comb_support_force[2], 51.84375, 51.84375 * 1e-6);
    EXPECT_NEAR(comb_moment[1][2], 25.921875, 25.921875 * 1e-6);
    EXPECT_NEAR(comb_moment[2][1], 25.921875, 25.921875 * 1e-6);
    // Envelope of the single combination is the combination itself.
    EXPECT_EQ(env_moment_max[1][2], comb_moment[1][2]);
    EXPECT_EQ(env_moment_min[1][2], 0.0f);
    int16_t k = 1, mode = 4;
    ASSERT_TRUE(Read_result_record(k, mode));
    EXPECT_EQ(readback_moment[1][2], comb_moment[1][2]);
    EXPECT_EQ(readback_support_force[2], comb_support_force[2]);
    ASSERT_TRUE(Read_geometry_record());
    EXPECT_EQ(readback_combination_count, 1);
}

TEST(LoadCombinations, TwoSpansPatternCombinationWithQ1OnSpanOne)
{
    // Combination 3: G on both spans, Q1 on span 1. Three-moment equation for two equal spans:
    // M_B = (q1 + q2) L^2 / 16 = (2.295 + 8.295 + 2.295 - 2.295) ... = 2.295 x 25 / 8 + 6 x 25 / 16
    // = 7.171875 + 9.375 = 16.546875.
    two_spans_g2_q4();
    ASSERT_TRUE(Run_test_analysis(2));
    EXPECT_EQ(combination_count, 4);
    int16_t k = 3, mode = 4;
    ASSERT_TRUE(Read_result_record(k, mode));
    EXPECT_NEAR(readback_moment[1][2], 16.546875, 16.546875 * 1e-6);
    // Combination 2 (Q1 on both) is the type-1 figure; combination 1 is G alone: 2.295 x 25 / 8.
    k = 2;
    ASSERT_TRUE(Read_result_record(k, mode));
    EXPECT_NEAR(readback_moment[1][2], 25.921875, 25.921875 * 1e-6);
    k = 1;
    ASSERT_TRUE(Read_result_record(k, mode));
    EXPECT_NEAR(readback_moment[1][2], 7.171875, 7.171875 * 1e-6);
    // The envelope holds the largest hogging moment met.
    EXPECT_NEAR(env_moment_max[1][2], 25.921875, 25.921875 * 1e-6);
}

TEST(LoadCombinations, PatternEnvelopeCoversPermanentLoadAloneWhereQ1Relieves)
{
    // G 2 kN/m x 1.35 on two 5 m spans, Q1 an uplift of 1 kN/m x 1.5: every Q1 pattern lowers the hogging
    // moment at the interior support, so the envelope keeps that of the G-alone pass, 2.7 x 25 / 8 = 8.4375,
    // while the complete combinations reach at most (2.7 - 1.5 + 2.7) x 25 / 16 = 6.09375.
    Make_test_beam({5.0f, 5.0f}, "R", "R");
    Add_test_uniform(Test_case::g, 1, 2.0f);
    Add_test_uniform(Test_case::g, 2, 2.0f);
    Add_test_uniform(Test_case::q1, 1, -1.0f);
    Add_test_uniform(Test_case::q1, 2, -1.0f);
    annex_code = "Euc";
    load_factor_g_610a = 1.35f;
    load_factor_q1_610a = 1.5f;
    ASSERT_TRUE(Run_test_analysis(2));
    EXPECT_NEAR(env_moment_max[1][2], 8.4375, 8.4375 * 1e-5);
    EXPECT_NEAR(comb_moment[1][2], 6.09375, 6.09375 * 1e-5);  // the last combination: Q1 on span 2
}

TEST(LoadCombinations, BeamWithoutQ1GivesIdenticalPatternRecords)
{
    Make_test_beam({5.0f, 4.0f, 6.0f}, "R", "I");
    Add_test_uniform(Test_case::g, 2, 3.0f);
    Add_test_point(Test_case::q2, 3, 5.0f, 2.0f);
    Build_test_points();
    annex_code = "Euc";
    load_factor_g_610a = 1.35f;
    load_factor_q2_610a = 1.05f;
    ASSERT_TRUE(Run_test_analysis(2));
    ASSERT_EQ(combination_count, 8);
    const auto bytes = Read_file_bytes(*Scratch_file_path("Resultater"));
    ASSERT_TRUE(bytes.has_value());
    ASSERT_GE(bytes->size(), 8 * result_record_length);
    const auto record = [&](int k) {
        return std::vector<uint8_t>(bytes->begin() + (k - 1) * result_record_length,
                                    bytes->begin() + k * result_record_length);
    };
    for (int k = 2; k <= 8; ++k)
        EXPECT_EQ(record(k), record(1)) << "record " << k;
}

namespace {
struct Pattern_case {
    int spans;
    std::vector<std::set<int>> q1_spans;  // per combination 1, 2, ...
};

class Pattern_table : public testing::TestWithParam<Pattern_case> {};

// The pattern table: G and Q2 everywhere, Q1 on these spans.
const Pattern_case pattern_cases[] = {
    {1, {{1}}},
    {2, {{}, {1, 2}, {1}, {2}}},
    {3, {{}, {1, 2, 3}, {1}, {2}, {3}, {1, 3}, {1, 2}, {2, 3}}},
    {4, {{}, {1, 2, 3, 4}, {1}, {2}, {3}, {4}, {1, 3}, {2, 4}, {1, 2}, {2, 3}, {3, 4}, {1, 2, 4}, {1, 3, 4}}},
    {5, {{}, {1, 2, 3, 4, 5}, {1}, {2}, {3}, {4}, {5}, {1, 3, 5}, {2, 4}, {1, 2}, {2, 3}, {3, 4}, {4, 5},
         {1, 2, 4}, {1, 3, 4}, {2, 4, 5}, {2, 3, 5}}},
};
}

TEST_P(Pattern_table, EachCombinationLoadsQ1OnItsSpans)
{
    const Pattern_case& c = GetParam();
    // Q1 of 2^(s - 1) kN/m on span s (4 m, factor 1): the total reaction of a combination is 4 times the
    // bit mask of its loaded spans.
    Make_test_beam(std::vector<float>(c.spans, 4.0f), "R", "R");
    for (int s = 1; s <= c.spans; ++s)
        Add_test_uniform(Test_case::q1, s, static_cast<float>(1 << (s - 1)));
    annex_code = "Euc";
    design_situation = "610a";
    load_factor_q1_610a = 1.0f;
    ASSERT_TRUE(Run_test_analysis(2));
    ASSERT_EQ(combination_count, static_cast<int>(c.q1_spans.size()));
    for (int16_t k = 1; k <= combination_count; ++k) {
        int16_t record = k, mode = 4;
        ASSERT_TRUE(Read_result_record(record, mode));
        double total = 0;
        for (int n = 1; n <= n_supported_nodes; ++n)
            total += readback_support_force[n];
        int expected_mask = 0;
        for (int s : c.q1_spans[k - 1])
            expected_mask |= 1 << (s - 1);
        EXPECT_EQ(static_cast<int>(std::lround(total / 4.0)), expected_mask) << "combination " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(LoadCombinations, Pattern_table, testing::ValuesIn(pattern_cases),
                         [](const auto& info) { return std::to_string(info.param.spans) + "_spans"; });

namespace {
// Independent reference: the beam cut into Bernoulli elements at the supports and at every load position;
// distributed loads as consistent nodal loads of a linearly varying load, h (7qa + 3qb) / 20,
// h^2 (3qa + 2qb) / 60, ...; point loads and moments at nodes; dense Gauss elimination. Beam elements give
// exact nodal values for polynomial loads; within an element the shear and moment follow by statics from
// its start: V = V0 - qa t - (qb - qa) t^2 / 2h, M = M0 + V0 t - qa t^2 / 2 - (qb - qa) t^3 / 6h.
// (Nodes 1 mm apart, at every calculation point, would make the matrix too ill-conditioned to trust.)
struct Fe_loads {
    std::vector<std::pair<double, double>> points;   // (x, P down)
    std::vector<std::pair<double, double>> moments;  // (x, M clockwise)
    struct Segment {
        double x1, x2, q1, q2;
    };
    std::vector<Segment> segments;
};

struct Fe_result {
    std::vector<std::vector<double>> moment;  // [span][calc point], sagging positive
    std::vector<std::vector<double>> shear;
    std::vector<double> reaction_force;   // per beam node
    std::vector<double> reaction_moment;  // per beam node
};

Fe_result fe_solution(const std::vector<Fe_loads>& loads)  // loads[s - 1]
{
    const double ei = 2.1e8 * 3.692e-5;
    // Nodes of every span (positions from the span's start), shared at the supports.
    std::vector<std::vector<double>> xs(span_count + 1);
    std::vector<std::vector<int>> node_of(span_count + 1);
    int n_fe_nodes = 0;
    for (int s = 1; s <= span_count; ++s) {
        std::set<double> positions = {0.0, static_cast<double>(span_length[s])};
        const Fe_loads& l = loads[s - 1];
        for (const auto& [x, p] : l.points)
            positions.insert(x);
        for (const auto& [x, m] : l.moments)
            positions.insert(x);
        for (const auto& seg : l.segments) {
            positions.insert(seg.x1);
            positions.insert(seg.x2);
        }
        xs[s].assign(positions.begin(), positions.end());
        for (size_t i = 0; i < xs[s].size(); ++i)
            node_of[s].push_back(i == 0 && s > 1 ? node_of[s - 1].back() : (i == 0 ? n_fe_nodes++ : n_fe_nodes++));
    }
    const int n = 2 * n_fe_nodes;
    std::vector<std::vector<double>> k(n, std::vector<double>(n, 0.0));
    std::vector<double> f(n, 0.0);
    struct Element {
        int s;
        size_t i;
        double h;
        double fixed[4];
    };
    std::vector<Element> elements;
    for (int s = 1; s <= span_count; ++s) {
        for (size_t i = 0; i + 1 < xs[s].size(); ++i) {
            Element e{s, i, xs[s][i + 1] - xs[s][i], {0, 0, 0, 0}};
            for (const auto& seg : loads[s - 1].segments) {
                if (xs[s][i] < seg.x1 - 1e-12 || xs[s][i + 1] > seg.x2 + 1e-12)
                    continue;
                const double qa = seg.q1 + (seg.q2 - seg.q1) * (xs[s][i] - seg.x1) / (seg.x2 - seg.x1);
                const double qb = seg.q1 + (seg.q2 - seg.q1) * (xs[s][i + 1] - seg.x1) / (seg.x2 - seg.x1);
                const double h = e.h;
                e.fixed[0] += h * (7 * qa + 3 * qb) / 20;
                e.fixed[1] += h * h * (3 * qa + 2 * qb) / 60;
                e.fixed[2] += h * (3 * qa + 7 * qb) / 20;
                e.fixed[3] -= h * h * (2 * qa + 3 * qb) / 60;
            }
            const int dofs[4] = {2 * node_of[s][i], 2 * node_of[s][i] + 1, 2 * node_of[s][i + 1],
                                 2 * node_of[s][i + 1] + 1};
            const double h = e.h;
            const double ke[4][4] = {{12 * ei / (h * h * h), 6 * ei / (h * h), -12 * ei / (h * h * h), 6 * ei / (h * h)},
                                     {6 * ei / (h * h), 4 * ei / h, -6 * ei / (h * h), 2 * ei / h},
                                     {-12 * ei / (h * h * h), -6 * ei / (h * h), 12 * ei / (h * h * h), -6 * ei / (h * h)},
                                     {6 * ei / (h * h), 2 * ei / h, -6 * ei / (h * h), 4 * ei / h}};
            for (int a = 0; a < 4; ++a) {
                f[dofs[a]] -= e.fixed[a];
                for (int b = 0; b < 4; ++b)
                    k[dofs[a]][dofs[b]] += ke[a][b];
            }
            elements.push_back(e);
        }
        auto node_at = [&](double x) {
            return node_of[s][std::lower_bound(xs[s].begin(), xs[s].end(), x) - xs[s].begin()];
        };
        for (const auto& [x, p] : loads[s - 1].points)
            f[2 * node_at(x)] -= p;
        for (const auto& [x, m] : loads[s - 1].moments)
            f[2 * node_at(x) + 1] -= m;
    }
    // Restraints of the beam nodes (start of every span, end of the last).
    std::set<int> restrained;
    auto beam_node = [&](int node) { return node <= span_count ? node_of[node][0] : node_of[span_count].back(); };
    for (int node = 1; node <= n_nodes; ++node) {
        const std::string code = node == 1 ? start_support_code : node == n_nodes ? end_support_code : "R";
        if (code == "R" || code == "I")
            restrained.insert(2 * beam_node(node));
        if (code == "I")
            restrained.insert(2 * beam_node(node) + 1);
    }
    std::vector<int> free;
    for (int d = 0; d < n; ++d)
        if (!restrained.count(d))
            free.push_back(d);
    std::vector<std::vector<double>> kff(free.size(), std::vector<double>(free.size()));
    std::vector<double> ff(free.size());
    for (size_t r = 0; r < free.size(); ++r) {
        ff[r] = f[free[r]];
        for (size_t c = 0; c < free.size(); ++c)
            kff[r][c] = k[free[r]][free[c]];
    }
    const std::vector<double> uf = Solve_dense(kff, ff);
    std::vector<double> u(n, 0.0);
    for (size_t r = 0; r < free.size(); ++r)
        u[free[r]] = uf[r];

    Fe_result result;
    result.reaction_force.assign(n_nodes + 1, 0.0);
    result.reaction_moment.assign(n_nodes + 1, 0.0);
    for (int node = 1; node <= n_nodes; ++node) {
        for (int local = 0; local < 2; ++local) {
            const int d = 2 * beam_node(node) + local;
            double ku = 0;
            for (int c = 0; c < n; ++c)
                ku += k[d][c] * u[c];
            (local == 0 ? result.reaction_force : result.reaction_moment)[node] = ku - f[d];
        }
    }
    // End forces of every element (on the element, up and counterclockwise), with the fixed-end part.
    std::map<std::pair<int, size_t>, std::vector<double>> end_forces;
    for (const Element& e : elements) {
        const double h = e.h;
        const double ke[4][4] = {{12 * ei / (h * h * h), 6 * ei / (h * h), -12 * ei / (h * h * h), 6 * ei / (h * h)},
                                 {6 * ei / (h * h), 4 * ei / h, -6 * ei / (h * h), 2 * ei / h},
                                 {-12 * ei / (h * h * h), -6 * ei / (h * h), 12 * ei / (h * h * h), -6 * ei / (h * h)},
                                 {6 * ei / (h * h), 2 * ei / h, -6 * ei / (h * h), 4 * ei / h}};
        const int dofs[4] = {2 * node_of[e.s][e.i], 2 * node_of[e.s][e.i] + 1, 2 * node_of[e.s][e.i + 1],
                             2 * node_of[e.s][e.i + 1] + 1};
        std::vector<double> r(4);
        for (int a = 0; a < 4; ++a) {
            r[a] = e.fixed[a];
            for (int b = 0; b < 4; ++b)
                r[a] += ke[a][b] * u[dofs[b]];
        }
        end_forces[{e.s, e.i}] = r;
    }
    result.moment.assign(span_count + 1, {});
    result.shear.assign(span_count + 1, {});
    for (int s = 1; s <= span_count; ++s) {
        result.moment[s].assign(n_calc_points[s] + 1, 0.0);
        result.shear[s].assign(n_calc_points[s] + 1, 0.0);
        for (int j = 1; j <= n_calc_points[s]; ++j) {
            const double x = calc_point_x[s][j];
            // The element that starts at or before x (right-hand values at a node; a point within 1e-5 m of
            // a load counts as at the load, so a division point merged with a load point takes the
            // right-hand values); the last element at x = L.
            size_t i = std::upper_bound(xs[s].begin(), xs[s].end(), x + 1e-5) - xs[s].begin() - 1;
            if (i + 1 >= xs[s].size())
                i = xs[s].size() - 2;
            const std::vector<double>& r = end_forces[{s, i}];
            const double t = std::max(0.0, x - xs[s][i]), h = xs[s][i + 1] - xs[s][i];
            double qa = 0, qb = 0;
            for (const auto& seg : loads[s - 1].segments) {
                if (xs[s][i] < seg.x1 - 1e-12 || xs[s][i + 1] > seg.x2 + 1e-12)
                    continue;
                qa += seg.q1 + (seg.q2 - seg.q1) * (xs[s][i] - seg.x1) / (seg.x2 - seg.x1);
                qb += seg.q1 + (seg.q2 - seg.q1) * (xs[s][i + 1] - seg.x1) / (seg.x2 - seg.x1);
            }
            result.shear[s][j] = r[0] - qa * t - (qb - qa) * t * t / (2 * h);
            result.moment[s][j] = -r[1] + r[0] * t - qa * t * t / 2 - (qb - qa) * t * t * t / (6 * h);
        }
    }
    return result;
}
}

TEST(LoadCombinations, ThreeSpansAgainstIndependentFiniteElements)
{
    // Spans 4, 6, 5 m, fixed start, free end; every load case carries uniform, linearly varying, point and
    // moment loads. Type 1 with G 1.35, Q1 1.5, Q2 1.05 (6.10a).
    Make_test_beam({4.0f, 6.0f, 5.0f}, "I", "F");
    Add_test_uniform(Test_case::g, 1, 3.0f);
    Add_test_trapezoid(Test_case::g, 2, 2.0f, 5.0f, 1.0f, 4.5f);
    Add_test_point(Test_case::g, 2, 12.0f, 2.2f);
    Add_test_moment(Test_case::g, 3, 7.0f, 1.5f);
    Add_test_point(Test_case::q1, 1, 8.0f, 1.3f);
    Add_test_trapezoid(Test_case::q1, 1, 0.0f, 6.0f, 0.0f, 4.0f);
    Add_test_uniform(Test_case::q1, 3, 2.5f);
    Add_test_moment(Test_case::q1, 2, -5.0f, 3.7f);
    Add_test_uniform(Test_case::q2, 2, 1.5f);
    Add_test_point(Test_case::q2, 3, 4.0f, 3.6f);
    Add_test_moment(Test_case::q2, 1, 3.0f, 2.6f);
    Add_test_trapezoid(Test_case::q2, 3, 4.0f, 1.0f, 0.5f, 4.0f);
    Build_test_points();
    annex_code = "Euc";
    design_situation = "610a";
    load_factor_g_610a = 1.35f;
    load_factor_q1_610a = 1.5f;
    load_factor_q2_610a = 1.05f;
    ASSERT_TRUE(Run_test_analysis(1));

    const double g = load_factor_g_610a, q1 = load_factor_q1_610a, q2 = load_factor_q2_610a;
    std::vector<Fe_loads> loads(3);
    loads[0].segments = {{0, 4, 3 * g, 3 * g}, {0, 4, 0, 6 * q1}};
    loads[0].points = {{1.3f, 8 * q1}};
    loads[0].moments = {{2.6f, 3 * q2}};
    loads[1].segments = {{1, 4.5, 2 * g, 5 * g}, {0, 6, 1.5 * q2, 1.5 * q2}};
    loads[1].points = {{2.2f, 12 * g}};
    loads[1].moments = {{3.7f, -5 * q1}};
    loads[2].segments = {{0, 5, 2.5 * q1, 2.5 * q1}, {0.5, 4, 4 * q2, 1 * q2}};
    loads[2].points = {{3.6f, 4 * q2}};
    loads[2].moments = {{1.5f, 7 * g}};
    const Fe_result fe = fe_solution(loads);

    double largest_moment = 0, largest_shear = 0;
    for (int s = 1; s <= 3; ++s)
        for (int j = 1; j <= n_calc_points[s]; ++j) {
            largest_moment = std::max(largest_moment, std::abs(fe.moment[s][j]));
            largest_shear = std::max(largest_shear, std::abs(fe.shear[s][j]));
        }
    // 1e-4 relative; values near a zero crossing are held to 1e-4 of a hundredth of the largest value.
    auto tolerance = [](double expected, double largest) { return 1e-4 * std::max(std::abs(expected), 0.01 * largest); };
    for (int s = 1; s <= 3; ++s)
        for (int j = 1; j <= n_calc_points[s]; ++j) {
            EXPECT_NEAR(comb_moment[s][j], -fe.moment[s][j], tolerance(fe.moment[s][j], largest_moment))
                << "span " << s << " x " << calc_point_x[s][j];
            EXPECT_NEAR(comb_shear[s][j], fe.shear[s][j], tolerance(fe.shear[s][j], largest_shear))
                << "span " << s << " x " << calc_point_x[s][j];
        }
    // Supported nodes 1 (fixed), 2 and 3; node 4 is the free end.
    ASSERT_EQ(n_supported_nodes, 3);
    for (int k = 1; k <= 3; ++k)
        EXPECT_NEAR(comb_support_force[k], fe.reaction_force[k], tolerance(fe.reaction_force[k], largest_shear))
            << "node " << k;
    EXPECT_NEAR(comb_support_moment[1], fe.reaction_moment[1], tolerance(fe.reaction_moment[1], largest_moment));
    EXPECT_NEAR(comb_support_moment[2], 0.0, 1e-4 * largest_moment);
    EXPECT_NEAR(comb_support_moment[3], 0.0, 1e-4 * largest_moment);
}

namespace {
// Five spans, every kind of load in every case; Q1 has moments at the nodes, two of which (the end of
// span 2 and the start of span 3) act on the same node, and G one at the end of the beam.
void five_spans_every_load_kind(float q1_on_span_one)
{
    Make_test_beam({6.0f, 5.0f, 4.5f, 6.0f, 3.0f}, "R", "R");
    for (int s = 1; s <= 5; ++s) {
        Add_test_uniform(Test_case::g, s, 2.0f + s);
        Add_test_trapezoid(Test_case::g, s, 1.0f, 3.0f, 0.2f, 2.4f);
        Add_test_point(Test_case::g, s, 6.0f, 1.1f);
        Add_test_trapezoid(Test_case::q1, s, 4.0f, 0.5f, 0.5f, 2.8f);
        Add_test_point(Test_case::q1, s, 3.0f * s, 1.7f);
        Add_test_uniform(Test_case::q2, s, 1.5f);
        Add_test_trapezoid(Test_case::q2, s, 0.0f, 2.0f, 1.0f, 2.9f);
        Add_test_moment(Test_case::q2, s, 2.0f, 0.9f);
    }
    Add_test_uniform(Test_case::q1, 1, q1_on_span_one);
    Add_test_moment(Test_case::q1, 1, 4.0f, 2.5f);
    Add_test_moment(Test_case::q1, 2, 5.0f, 5.0f);
    Add_test_moment(Test_case::q1, 3, -3.0f, 0.0f);
    Add_test_moment(Test_case::q1, 4, 2.0f, 0.0005f);
    Add_test_moment(Test_case::g, 5, 1.5f, 3.0f);
    Build_test_points();
    annex_code = "Euc";
    design_situation = "610a";
    load_factor_g_610a = 1.35f;
    load_factor_q1_610a = 1.5f;
    load_factor_q2_610a = 1.05f;
    load_factor_g_sls = 1.0f;
    load_factor_q1_sls = 1.0f;
    load_factor_q2_sls = 0.7f;
}

std::vector<uint8_t> result_record_bytes(int k)
{
    const auto bytes = Read_file_bytes(*Scratch_file_path("Resultater"));
    if (!bytes || bytes->size() < static_cast<size_t>(k) * result_record_length)
        return {};
    return {bytes->begin() + (k - 1) * result_record_length, bytes->begin() + k * result_record_length};
}

// Combination k of five spans formed on its own, outside a pattern run: G and Q2, then Q1 on its spans.
bool five_span_combination_alone(int16_t k)
{
    Clear_case_results();
    Clear_combination();
    if (!Combine_g_and_q2(k))
        return false;
    if (k == 1)
        return true;
    Clear_case_results();
    return Add_q1_spans(k, Pattern_q1_spans(5, k));
}

// The envelope tables, byte for byte.
std::vector<uint8_t> envelope_bytes()
{
    std::vector<uint8_t> bytes;
    auto add = [&bytes](const auto& table) {
        const auto* begin = reinterpret_cast<const uint8_t*>(&table);
        bytes.insert(bytes.end(), begin, begin + sizeof table);
    };
    add(env_shear_min), add(env_shear_max), add(env_moment_min), add(env_moment_max);
    add(env_deflection_min), add(env_deflection_max), add(env_support_force_min), add(env_support_force_max);
    add(env_support_moment_min), add(env_support_moment_max);
    return bytes;
}
}

TEST(LoadCombinations, EveryPatternCombinationEqualsTheSameCombinationFormedAlone)
{
    // A pattern run passes G and Q2 once and forms the load part of each span of Q1 once; each record must
    // be bit for bit the one of its combination formed on its own with G, Q2 and Q1 passed in turn, and the
    // envelopes those of the seventeen combinations formed so one after the other. The second run, with
    // another Q1 load, must not take anything of the first.
    for (float q1_on_span_one : {2.5f, 7.0f}) {
        five_spans_every_load_kind(q1_on_span_one);
        ASSERT_TRUE(Run_test_analysis(2));
        ASSERT_EQ(combination_count, 17);
        std::vector<std::vector<uint8_t>> pattern_records;
        for (int k = 1; k <= 17; ++k)
            pattern_records.push_back(result_record_bytes(k));
        const std::vector<uint8_t> pattern_envelopes = envelope_bytes();

        Clear_envelopes();
        for (int16_t k = 1; k <= 17; ++k) {
            ASSERT_TRUE(five_span_combination_alone(k)) << k;
            const std::vector<uint8_t> alone = result_record_bytes(k);
            ASSERT_FALSE(alone.empty());
            EXPECT_TRUE(alone == pattern_records[k - 1]) << "combination " << k << ", Q1 " << q1_on_span_one;
        }
        EXPECT_TRUE(envelope_bytes() == pattern_envelopes) << "Q1 " << q1_on_span_one;
        model_reset();
    }
}

// The same beam with the factors the "Euc" annex itself sets (psi0 0.7): 6.10b gives G 0.85 x 1.35 = 1.1475
// and Q1 1.5, so w = 1.1475 x 2 + 1.5 x 4 = 8.295 kN/m; interior reaction 10wL/8 = 51.84375 and support
// moment wL^2/8 = 25.921875; combination 3 of type 2 (Q1 on span 1 only) by the three-moment equation
// 2.295 x 25 / 8 + 6 x 25 / 16 = 16.546875.
TEST(LoadCombinations, TwoSpansWithTheFactorsOfTheEucAnnex)
{
    Make_test_beam({5.0f, 5.0f}, "R", "R");
    for (int16_t s = 1; s <= 2; ++s) {
        Add_test_uniform(Test_case::g, s, 2.0f);
        Add_test_uniform(Test_case::q1, s, 4.0f);
    }
    annex_code = "Euc";
    psi0_index_q1 = psi0_index_q2 = 5;
    Set_load_factors();
    design_situation = "610b";

    ASSERT_TRUE(Run_test_analysis(1));
    EXPECT_NEAR(comb_support_force[2], 51.84375, 51.84375 * 1e-6);
    EXPECT_NEAR(comb_moment[1][2], 25.921875, 25.921875 * 1e-6);

    ASSERT_TRUE(Run_test_analysis(2));
    int16_t k = 3, mode = 4;
    ASSERT_TRUE(Read_result_record(k, mode));
    EXPECT_NEAR(readback_moment[1][2], 16.546875, 16.546875 * 1e-6);
}
