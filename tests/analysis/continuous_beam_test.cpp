// Complete analyses of continuous beams (stiffness solution, load parts, combinations, envelopes) against
// the closed-form reference of continuous_beam_reference.h, whose support moments are themselves checked
// against textbook coefficients. Every calculation point of every span is compared. The combination
// tables hold the moment with its sign reversed (sagging negative) and the deflection in mm.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "analysis/analysis_test_beam.h"
#include "analysis/continuous_beam_reference.h"
#include "analysis/load_factors.h"
#include "analysis/scratch_files.h"
#include "model/model.h"

namespace {
using Table = float[max_spans + 1][max_calc_points + 1];
using Node_values = float[max_nodes + 1];

// E I of the test beam (Make_test_beam: E 2.1e8 kN/m2, I 3.692e-5 m4).
constexpr double test_ei = 2.1e8 * 3.692e-5;

using Case_loads = std::vector<Reference_span_loads>;

// Gives one load case to the program, span by span, as the load readers would.
void add_case(Test_case load_case, const Case_loads& spans)
{
    for (size_t i = 0; i < spans.size(); ++i) {
        const int s = static_cast<int>(i + 1);
        if (spans[i].w != 0)
            Add_test_uniform(load_case, s, static_cast<float>(spans[i].w));
        if (spans[i].triangle != 0)
            Add_test_trapezoid(load_case, s, 0.0f, static_cast<float>(spans[i].triangle), 0.0f, span_length[s]);
        for (const auto& [p, a] : spans[i].points)
            Add_test_point(load_case, s, static_cast<float>(p), static_cast<float>(a));
    }
}

std::vector<double> lengths_of_model()
{
    std::vector<double> lengths;
    for (int s = 1; s <= span_count; ++s)
        lengths.push_back(span_length[s]);
    return lengths;
}

Reference_beam reference_of(const Case_loads& loads)
{
    return Reference_beam(lengths_of_model(), start_support_code, end_support_code, test_ei, loads);
}

// Results of one combination as the program stores them.
struct Combination_tables {
    const Table& shear;
    const Table& moment;
    const Table& deflection;
    const Node_values& support_force;
    const Node_values& support_moment;
};

Combination_tables current_combination()
{
    return {comb_shear, comb_moment, comb_deflection, comb_support_force, comb_support_moment};
}

Combination_tables read_back()
{
    return {readback_shear, readback_moment, readback_deflection, readback_support_force, readback_support_moment};
}

// Single-precision results: within 2e-5 of the largest value of their kind over the beam (5e-5 for a
// deflection, whose triangular loads the program takes as 20 point loads).
void expect_matches(const Combination_tables& got, const Reference_beam& uls, const Reference_beam& sls,
                    const std::string& label)
{
    double largest_v = 0, largest_m = 0, largest_y = 0;
    for (int s = 1; s <= span_count; ++s)
        for (int j = 1; j <= n_calc_points[s]; ++j) {
            const double x = calc_point_x[s][j];
            largest_v = std::max(largest_v, std::fabs(uls.shear(s, x)));
            largest_m = std::max(largest_m, std::fabs(uls.moment(s, x)));
            largest_y = std::max(largest_y, std::fabs(sls.deflection(s, x) * 1000));
        }
    for (int s = 1; s <= span_count; ++s)
        for (int j = 1; j <= n_calc_points[s]; ++j) {
            const double x = calc_point_x[s][j];
            EXPECT_NEAR(got.moment[s][j], -uls.moment(s, x), 2e-5 * largest_m) << label << " span " << s << " x " << x;
            EXPECT_NEAR(got.shear[s][j], uls.shear(s, x), 2e-5 * largest_v) << label << " span " << s << " x " << x;
            EXPECT_NEAR(got.deflection[s][j], sls.deflection(s, x) * 1000, 5e-5 * largest_y)
                << label << " span " << s << " x " << x;
        }
    for (int k = 1; k <= n_supported_nodes; ++k) {
        const int node = supported_node[k];
        EXPECT_NEAR(got.support_force[k], uls.reaction(node), 2e-5 * largest_v) << label << " node " << node;
        EXPECT_NEAR(got.support_moment[k], uls.support_moment(node), 2e-5 * largest_m) << label << " node " << node;
    }
}

void unit_factors()
{
    annex_code = "Euc";
    design_situation = "610a";
    load_factor_g_610a = 1.0f;
    load_factor_g_sls = 1.0f;
}

struct Node_value {
    int node;
    double value;
};

struct Deflection_value {
    int span;
    double x, mm;
};

struct Beam_case {
    const char* name;
    std::vector<float> lengths;
    const char* start;
    const char* end;
    Case_loads loads;
    // Textbook figures: bending moment over nodes (sagging positive), support forces, deflections.
    std::vector<Node_value> node_moments;
    std::vector<Node_value> reactions;
    std::vector<Deflection_value> deflections;
};

void PrintTo(const Beam_case& c, std::ostream* os)
{
    *os << c.name;
}

class Beam_under_permanent_load : public testing::TestWithParam<Beam_case> {};

// w L^4 / EI and P L^3 / EI in mm, for the textbook deflections below.
double mm(double ei_deflection)
{
    return ei_deflection / test_ei * 1000;
}

const Beam_case beam_cases[] = {
    // Three equal spans: -wL^2/10 over the interior supports, reactions 0.4 wL and 1.1 wL.
    {"three_equal_spans_uniform", {4, 4, 4}, "R", "R", {{10}, {10}, {10}},
     {{2, -16}, {3, -16}}, {{1, 16}, {2, 44}, {3, 44}, {4, 16}}, {}},
    // Unequal spans, three-moment equation: MB = -w (L1^3 + L2^3) / (8 (L1 + L2)) = -10 x 280 / 80 = -35;
    // RA = wL1/2 + MB/L1 = 11.25, RC = wL2/2 + MB/L2 = 24.1667, RB = 100 - RA - RC.
    {"two_unequal_spans_uniform", {4, 6}, "R", "R", {{10}, {10}},
     {{2, -35}}, {{1, 11.25}, {2, 100 - 11.25 - (30 - 35.0 / 6)}, {3, 30 - 35.0 / 6}}, {}},
    // Cantilevers at both ends (1.5 m and 2 m) of a 5 m span, w = 8 and a point load on each cantilever:
    // moments over the supports -8 x 1.5^2 / 2 - 10 x 1.0 = -19 and -8 x 2^2 / 2 - 10 x 0.8 = -24.
    {"cantilevers_at_both_ends", {1.5f, 5, 2}, "F", "F", {{8, 0, {{10, 0.5}}}, {8}, {8, 0, {{10, 0.8}}}},
     {{2, -19}, {3, -24}}, {{2, 8 * 1.5 + 10 + 20 + (-24 + 19) / 5.0}, {3, 8 * 2 + 10 + 20 - (-24 + 19) / 5.0}}, {}},
    // Propped cantilever, P = 20 at a = 2 m from the clamp of a 6 m span: MA = -P a b (L + b) / (2 L^2)
    // = -22.222, RB = P a^2 (3L - a) / (2 L^3) = 2.96296.
    {"propped_cantilever_point_load", {6}, "I", "R", {{0, 0, {{20, 2}}}},
     {{1, -20.0 * 2 * 4 * 10 / 72}}, {{2, 20.0 * 4 * 16 / 432}, {1, 20 - 20.0 * 4 * 16 / 432}}, {}},
    // Both ends clamped, P = 12 at a = 1.5 of 5 m: MA = -P a b^2 / L^2 = -8.82, MB = -P a^2 b / L^2 = -3.78,
    // deflection under the load P a^3 b^3 / (3 E I L^3).
    {"fixed_ends_point_load", {5}, "I", "I", {{0, 0, {{12, 1.5}}}},
     {{1, -8.82}, {2, -3.78}}, {}, {{1, 1.5, -mm(12 * std::pow(1.5, 3) * std::pow(3.5, 3) / (3 * 125))}}},
    // Simply supported, load rising from 0 to 9 kN/m over 6 m: reactions wL/6 = 9 and wL/3 = 18, deflection
    // at midspan -w x (7 L^4 - 10 L^2 x^2 + 3 x^4) / (360 L E I) = -5 w L^4 / (768 E I).
    {"triangular_load_simply_supported", {6}, "R", "R", {{0, 9}},
     {}, {{1, 9}, {2, 18}}, {{1, 3, -mm(5 * 9 * std::pow(6, 4) / 768)}}},
    // Fixed start, unequal spans with uniform, triangular and point loads: the reference alone.
    {"five_unequal_spans_fixed_start", {3, 5, 4, 6, 4.5f}, "I", "R",
     {{6}, {4, 6}, {8, 0, {{5, 1.2f}}}, {5, 0, {{15, 2.5}}}, {7}}, {}, {}, {}},
    // Free start: a 2 m cantilever before a 5 m span.
    {"free_start_before_one_span", {2, 5}, "F", "R", {{5, 0, {{8, 0.3f}}}, {5}},
     {{2, -5 * 2.0 - 8 * 1.7}}, {}, {}},
    // Cantilever, w = 4 and P = 6 at 1 m from the clamp of 2.5 m: tip deflection
    // -(w L^4 / 8 + P a^2 (3L - a) / 6) / E I.
    {"cantilever_uniform_and_point", {2.5f}, "I", "F", {{4, 0, {{6, 1}}}},
     {{1, -4 * 2.5 * 2.5 / 2 - 6}}, {{1, 16}}, {{1, 2.5, -mm(4 * std::pow(2.5, 4) / 8 + 6 * 6.5 / 6)}}},
    // Spans of very different length (0.4 m beside 12 m) and a short cantilever bracket with its load
    // 0.1 m from the tip: the reference alone.
    {"very_unequal_spans", {0.4f, 12, 7, 0.25f}, "R", "F", {{20}, {6, 0, {{40, 11.2f}}}, {6, 3}, {2, 0, {{30, 0.15f}}}},
     {{4, -2 * 0.25 * 0.25 / 2 - 30 * 0.15}}, {}, {}},
    // Free start, fixed end: a cantilever from the clamp, and five spans with a cantilever before them.
    {"cantilever_from_a_fixed_end", {3}, "F", "I", {{4, 0, {{9, 0.7f}}}}, {{2, -4 * 9 / 2.0 - 9 * 2.3}}, {}, {}},
    {"five_spans_free_start_fixed_end", {1.2f, 4, 5, 3.5f, 6}, "F", "I",
     {{3, 0, {{7, 0.2f}}}, {3, 5}, {3, 0, {{11, 4}}}, {3}, {3, 2, {{6, 1}, {6, 5}}}}, {}, {}, {}},
    // Point loads 1.5 mm and 2 mm from the interior support: the support takes almost all of them.
    {"point_loads_next_to_the_interior_support", {4, 4}, "R", "R", {{1, 0, {{30, 3.998f}}}, {1, 0, {{50, 0.0015f}}}},
     {}, {}, {}},
};
}

TEST_P(Beam_under_permanent_load, EveryPointAgreesWithTheClosedForm)
{
    const Beam_case& c = GetParam();
    Make_test_beam(c.lengths, c.start, c.end);
    add_case(Test_case::g, c.loads);
    Build_test_points();
    unit_factors();
    ASSERT_TRUE(Run_test_analysis(1));

    const Reference_beam reference = reference_of(c.loads);
    for (const auto& [node, value] : c.node_moments)
        EXPECT_NEAR(reference.node_moment(node), value, 1e-7 * std::fabs(value)) << "reference, node " << node;
    for (const auto& [node, value] : c.reactions)
        EXPECT_NEAR(reference.reaction(node), value, 1e-7 * std::fabs(value)) << "reference, node " << node;
    for (const auto& [span, x, value] : c.deflections)
        EXPECT_NEAR(reference.deflection(span, x) * 1000, value, 1e-7 * std::fabs(value)) << "reference, x " << x;

    expect_matches(current_combination(), reference, reference, c.name);
}

INSTANTIATE_TEST_SUITE_P(ContinuousBeam, Beam_under_permanent_load, testing::ValuesIn(beam_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ContinuousBeam, ProppedCantileverLargestDeflectionIsWL4Over185EI)
{
    // Clamped at the start, simply supported at the end: largest sag w L^4 / (184.6 E I) at 0.4215 L from
    // the simple support; the 50 divisions come within 0.0015 L of it.
    Make_test_beam({6}, "I", "R");
    Add_test_uniform(Test_case::g, 1, 10.0f);
    unit_factors();
    ASSERT_TRUE(Run_test_analysis(1));
    float lowest = 0;
    for (int j = 1; j <= n_calc_points[1]; ++j)
        lowest = std::min(lowest, comb_deflection[1][j]);
    const double expected = -10 * std::pow(6.0, 4) / (184.6 * test_ei) * 1000;
    EXPECT_NEAR(lowest, expected, 5e-4 * std::fabs(expected));
}

TEST(ContinuousBeam, TriangularLoadLargestMomentIsWL2Over9Root3)
{
    // Simply supported, 0 rising to w: largest moment w L^2 / (9 sqrt 3) at L / sqrt 3.
    Make_test_beam({6}, "R", "R");
    Add_test_trapezoid(Test_case::g, 1, 0.0f, 9.0f, 0.0f, 6.0f);
    unit_factors();
    ASSERT_TRUE(Run_test_analysis(1));
    float largest = 0;
    for (int j = 1; j <= n_calc_points[1]; ++j)
        largest = std::max(largest, -comb_moment[1][j]);
    const double expected = 9 * 36 / (9 * std::sqrt(3.0));
    EXPECT_NEAR(largest, expected, 1e-4 * expected);
}

namespace {
// Q1 spans of each pattern combination.
const std::vector<std::set<int>> five_span_patterns = {
    {}, {1, 2, 3, 4, 5}, {1}, {2}, {3}, {4}, {5}, {1, 3, 5}, {2, 4}, {1, 2}, {2, 3}, {3, 4}, {4, 5},
    {1, 2, 4}, {1, 3, 4}, {2, 4, 5}, {2, 3, 5}};
const std::vector<std::set<int>> four_span_patterns = {
    {}, {1, 2, 3, 4}, {1}, {2}, {3}, {4}, {1, 3}, {2, 4}, {1, 2}, {2, 3}, {3, 4}, {1, 2, 4}, {1, 3, 4}};
const std::vector<std::set<int>> three_span_patterns = {{}, {1, 2, 3}, {1}, {2}, {3}, {1, 3}, {1, 2}, {2, 3}};

Case_loads on_spans(const Case_loads& loads, const std::set<int>& spans)
{
    Case_loads result(loads.size());
    for (int s : spans)
        result[static_cast<size_t>(s - 1)] = loads[static_cast<size_t>(s - 1)];
    return result;
}

struct Factors {
    double g_uls, q1_uls, q2_uls, g_sls, q1_sls, q2_sls;
};

// The envelope the program must hold: every combination and, for the pattern run, its partial sums G and
// G + Q2 as well; the minimum never above 0 and the maximum never below 0.
struct Envelope {
    std::vector<std::vector<double>> v_min, v_max, m_min, m_max, y_min, y_max;
    std::vector<double> r_min, r_max, rm_min, rm_max;

    Envelope()
    {
        for (auto* t : {&v_min, &v_max, &m_min, &m_max, &y_min, &y_max}) {
            t->assign(static_cast<size_t>(span_count + 1), {});
            for (int s = 1; s <= span_count; ++s)
                (*t)[static_cast<size_t>(s)].assign(static_cast<size_t>(n_calc_points[s] + 1), 0.0);
        }
        for (auto* t : {&r_min, &r_max, &rm_min, &rm_max})
            t->assign(static_cast<size_t>(n_nodes + 1), 0.0);
    }

    void add(const Reference_beam& uls, const Reference_beam& sls)
    {
        auto keep = [](double v, double& low, double& high) {
            low = std::min(low, v);
            high = std::max(high, v);
        };
        for (int s = 1; s <= span_count; ++s)
            for (int j = 1; j <= n_calc_points[s]; ++j) {
                const double x = calc_point_x[s][j];
                const auto sj = static_cast<size_t>(s);
                const auto jj = static_cast<size_t>(j);
                keep(uls.shear(s, x), v_min[sj][jj], v_max[sj][jj]);
                keep(-uls.moment(s, x), m_min[sj][jj], m_max[sj][jj]);
                keep(sls.deflection(s, x) * 1000, y_min[sj][jj], y_max[sj][jj]);
            }
        for (int k = 1; k <= n_supported_nodes; ++k) {
            const auto kk = static_cast<size_t>(k);
            keep(uls.reaction(supported_node[k]), r_min[kk], r_max[kk]);
            keep(uls.support_moment(supported_node[k]), rm_min[kk], rm_max[kk]);
        }
    }

    void expect_program_holds_it(double shear_scale, double moment_scale, double deflection_scale) const
    {
        for (int s = 1; s <= span_count; ++s)
            for (int j = 1; j <= n_calc_points[s]; ++j) {
                const auto sj = static_cast<size_t>(s);
                const auto jj = static_cast<size_t>(j);
                const double x = calc_point_x[s][j];
                EXPECT_NEAR(env_shear_min[s][j], v_min[sj][jj], 2e-5 * shear_scale) << "span " << s << " x " << x;
                EXPECT_NEAR(env_shear_max[s][j], v_max[sj][jj], 2e-5 * shear_scale) << "span " << s << " x " << x;
                EXPECT_NEAR(env_moment_min[s][j], m_min[sj][jj], 2e-5 * moment_scale) << "span " << s << " x " << x;
                EXPECT_NEAR(env_moment_max[s][j], m_max[sj][jj], 2e-5 * moment_scale) << "span " << s << " x " << x;
                EXPECT_NEAR(env_deflection_min[s][j], y_min[sj][jj], 5e-5 * deflection_scale)
                    << "span " << s << " x " << x;
                EXPECT_NEAR(env_deflection_max[s][j], y_max[sj][jj], 5e-5 * deflection_scale)
                    << "span " << s << " x " << x;
            }
        for (int k = 1; k <= n_supported_nodes; ++k) {
            const auto kk = static_cast<size_t>(k);
            EXPECT_NEAR(env_support_force_min[k], r_min[kk], 2e-5 * shear_scale) << "support " << k;
            EXPECT_NEAR(env_support_force_max[k], r_max[kk], 2e-5 * shear_scale) << "support " << k;
            EXPECT_NEAR(env_support_moment_min[k], rm_min[kk], 2e-5 * moment_scale) << "support " << k;
            EXPECT_NEAR(env_support_moment_max[k], rm_max[kk], 2e-5 * moment_scale) << "support " << k;
        }
    }
};

double largest_abs(const std::vector<std::vector<double>>& low, const std::vector<std::vector<double>>& high)
{
    double largest = 0;
    for (size_t s = 1; s < low.size(); ++s)
        for (size_t j = 1; j < low[s].size(); ++j)
            largest = std::max({largest, std::fabs(low[s][j]), std::fabs(high[s][j])});
    return largest;
}

// Runs the pattern combinations and checks every record and the envelopes against the reference.
void expect_pattern_run_matches(const Case_loads& g, const Case_loads& q1, const Case_loads& q2,
                                const std::vector<std::set<int>>& patterns, const Factors& f)
{
    ASSERT_TRUE(Run_test_analysis(2));
    ASSERT_EQ(combination_count, static_cast<int>(patterns.size()));
    Envelope envelope;
    for (int16_t k = 1; k <= combination_count; ++k) {
        const Case_loads q1_k = on_spans(q1, patterns[static_cast<size_t>(k - 1)]);
        // The partial sums of the passes: G alone, then G + Q2, then the complete combination.
        envelope.add(reference_of(Factored_loads({{f.g_uls, g}})), reference_of(Factored_loads({{f.g_sls, g}})));
        envelope.add(reference_of(Factored_loads({{f.g_uls, g}, {f.q2_uls, q2}})),
                     reference_of(Factored_loads({{f.g_sls, g}, {f.q2_sls, q2}})));
        const Reference_beam uls = reference_of(Factored_loads({{f.g_uls, g}, {f.q2_uls, q2}, {f.q1_uls, q1_k}}));
        const Reference_beam sls = reference_of(Factored_loads({{f.g_sls, g}, {f.q2_sls, q2}, {f.q1_sls, q1_k}}));
        envelope.add(uls, sls);
        int16_t record = k, mode = 4;
        ASSERT_TRUE(Read_result_record(record, mode));
        expect_matches(read_back(), uls, sls, "combination " + std::to_string(k));
    }
    envelope.expect_program_holds_it(largest_abs(envelope.v_min, envelope.v_max),
                                     largest_abs(envelope.m_min, envelope.m_max),
                                     largest_abs(envelope.y_min, envelope.y_max));
}
// Gives the three load cases to the program and sets the annex, its class, the situation and the psi0
// indexes; the factors come from the annex tables.
void load_beam(const Case_loads& g, const Case_loads& q1, const Case_loads& q2, const char* annex,
               const char* situation, int16_t psi0_q1_index, int16_t psi0_q2_index)
{
    add_case(Test_case::g, g);
    add_case(Test_case::q1, q1);
    add_case(Test_case::q2, q2);
    Build_test_points();
    annex_code = annex;
    design_situation = situation;
    psi0_index_q1 = psi0_q1_index;
    psi0_index_q2 = psi0_q2_index;
    reliability_class_nor = 1;
    safety_class_swe = 2;
    Set_load_factors();
}

struct Pattern_run_case {
    const char* name;
    std::vector<float> lengths;
    const char* start;
    const char* end;
    Case_loads g, q1, q2;
    const char* annex;
    const char* situation;
    int16_t psi0_q1_index, psi0_q2_index;
    Factors factors;  // worked out by hand from EN 1990 and the annex
    std::vector<std::set<int>> patterns;
};

void PrintTo(const Pattern_run_case& c, std::ostream* os)
{
    *os << c.name;
}

class Pattern_run : public testing::TestWithParam<Pattern_run_case> {};

const Pattern_run_case pattern_run_cases[] = {
    // Euc 6.10b, psi0 0.7 for Q1 and 0.5 for Q2: G 0.85 x 1.35 = 1.1475, Q1 1.5, Q2 0.5 x 1.5 = 0.75;
    // deflection G + Q1 + 0.5 Q2. Q2 on two spans only, in every combination.
    {"five_unequal_spans_euc_610b", {4, 5, 4.5f, 6, 3.5f}, "R", "R",
     {{5}, {5}, {5, 0, {{10, 2}}}, {5}, {5}}, {{8}, {8}, {8}, {8}, {8, 0, {{12, 1.75f}}}}, {{}, {3}, {}, {3, 0, {{6, 3}}}, {}},
     "Euc", "610b", 5, 3, {1.1475, 1.5, 0.75, 1.0, 1.0, 0.5}, five_span_patterns},
    // Cantilevers at both ends (Q1 on a cantilever lifts the middle span). Euc 6.10a, psi0 0.7: G 1.35,
    // Q1 0.7 x 1.5 = 1.05, Q2 1.05; deflection G + Q1 + 0.7 Q2.
    {"cantilevers_at_both_ends_euc_610a", {1.8f, 5, 2.2f}, "F", "F",
     {{4}, {4}, {4}}, {{6, 0, {{5, 0.4f}}}, {6}, {6}}, {{2}, {0, 0, {{9, 2.5}}}, {2}},
     "Euc", "610a", 5, 5, {1.35, 1.05, 1.05, 1.0, 1.0, 0.7}, three_span_patterns},
    // Four spans, fixed start and a cantilever end. Sweden, safety class 2 (Sk 0.91), 6.10b, psi0 1.0 and
    // 0.3: G 0.91 x 0.89 x 1.35 = 1.093365, Q1 0.91 x 1.5 = 1.365, Q2 0.91 x 1.5 x 0.3 = 0.4095.
    {"four_spans_fixed_start_cantilever_end_swe_610b", {3.5f, 5, 4, 1.6f}, "I", "F",
     {{6}, {6, 4}, {6}, {6, 0, {{4, 0.6f}}}}, {{10}, {0, 0, {{25, 3}}}, {10}, {10}}, {{1.5}, {1.5}, {1.5}, {}},
     "Swe", "610b", 8, 1, {1.093365, 1.365, 0.4095, 1.0, 1.0, 0.3}, four_span_patterns},
    // Two spans, fixed end. Norway, class 1 (Kfi 0.9), 6.10a, psi0 0.7 and 0.6: G 1.35 (no Kfi),
    // Q1 0.9 x 1.5 x 0.7 = 0.945, Q2 0.9 x 1.5 x 0.6 = 0.81.
    {"two_spans_fixed_end_nor_610a", {6, 4}, "R", "I",
     {{3}, {3}}, {{12}, {12, 0, {{8, 1}}}}, {{0, 0, {{10, 4}}}, {2}},
     "Nor", "610a", 5, 4, {1.35, 0.945, 0.81, 1.0, 1.0, 0.6}, {{}, {1, 2}, {1}, {2}}},
    // User-defined factors, situation b, serviceability factors other than 1 as well.
    {"three_spans_user_factors_610b", {5, 5, 5}, "I", "R",
     {{4}, {4}, {4}}, {{6}, {6}, {6, 0, {{10, 2.5}}}}, {{1}, {}, {1}},
     "Use", "610b", 5, 5, {1.2, 1.6, 0.9, 1.1, 0.8, 0.4}, three_span_patterns},
};

// The user-defined annex takes its twelve factors as the setup dialog leaves them: the other situation's
// set is made different so that a mix-up shows.
void set_user_factors(const Factors& f)
{
    user_factor_g_uls_b = static_cast<float>(f.g_uls);
    user_factor_q1_uls_b = static_cast<float>(f.q1_uls);
    user_factor_q2_uls_b = static_cast<float>(f.q2_uls);
    user_factor_g_sls_b = static_cast<float>(f.g_sls);
    user_factor_q1_sls_b = static_cast<float>(f.q1_sls);
    user_factor_q2_sls_b = static_cast<float>(f.q2_sls);
    user_factor_g_uls_a = user_factor_q1_uls_a = user_factor_q2_uls_a = 3.0f;
    user_factor_g_sls_a = user_factor_q1_sls_a = user_factor_q2_sls_a = 3.0f;
}
}

TEST_P(Pattern_run, EveryCombinationAndTheEnvelopesAgreeWithTheClosedForm)
{
    const Pattern_run_case& c = GetParam();
    Make_test_beam(c.lengths, c.start, c.end);
    load_beam(c.g, c.q1, c.q2, c.annex, c.situation, c.psi0_q1_index, c.psi0_q2_index);
    if (annex_code == "Use") {
        set_user_factors(c.factors);
    } else {
        const bool a = design_situation == "610a";
        EXPECT_NEAR(a ? load_factor_g_610a : load_factor_g_610b, c.factors.g_uls, 1e-6);
        EXPECT_NEAR(a ? load_factor_q1_610a : load_factor_q1_610b, c.factors.q1_uls, 1e-6);
        EXPECT_NEAR(a ? load_factor_q2_610a : load_factor_q2_610b, c.factors.q2_uls, 1e-6);
        EXPECT_NEAR(load_factor_q2_sls, c.factors.q2_sls, 1e-6);
    }
    expect_pattern_run_matches(c.g, c.q1, c.q2, c.patterns, c.factors);
}

INSTANTIATE_TEST_SUITE_P(ContinuousBeam, Pattern_run, testing::ValuesIn(pattern_run_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ContinuousBeam, SingleCombinationDeflectionIsTheCharacteristicCombination)
{
    // Two unequal spans, fixed end; 6.10a with Q2: forces 1.35 G + 1.05 Q1 + 1.05 Q2, deflection
    // G + Q1 + 0.7 Q2 whatever the expression.
    Make_test_beam({5, 3.5f}, "R", "I");
    const Case_loads g = {{3}, {3}};
    const Case_loads q1 = {{5}, {0, 0, {{20, 1.2f}}}};
    const Case_loads q2 = {{0, 0, {{8, 2}}}, {4}};
    load_beam(g, q1, q2, "Euc", "610a", 5, 5);
    ASSERT_TRUE(Run_test_analysis(1));
    const Reference_beam uls = reference_of(Factored_loads({{1.35, g}, {1.05, q1}, {1.05, q2}}));
    const Reference_beam sls = reference_of(Factored_loads({{1.0, g}, {1.0, q1}, {0.7, q2}}));
    expect_matches(current_combination(), uls, sls, "single combination");
}

namespace {
// A load at a span end: closed forms written out per case. moment and shear per span, E I times the
// deflection per span; support forces and moments (counterclockwise on the beam) per node.
struct End_load_case {
    const char* name;
    std::vector<float> lengths;
    const char* start;
    const char* end;
    std::function<void()> add_load;
    std::function<double(int, double)> moment, shear, deflection_ei;
    std::vector<Node_value> reactions;
    std::vector<Node_value> support_moments;
};

void PrintTo(const End_load_case& c, std::ostream* os)
{
    *os << c.name;
}

class Load_at_a_span_end : public testing::TestWithParam<End_load_case> {};

const End_load_case end_load_cases[] = {
    // Clockwise M = 6 at the simple start of a 5 m span: M(x) = M (1 - x/L), reactions -M/L and +M/L, no
    // support moment; E I y = -M x (L - x)(2L - x) / (6L).
    {"clockwise_moment_at_a_simple_start", {5}, "R", "R", [] { Add_test_moment(Test_case::g, 1, 6.0f, 0.0f); },
     [](int, double x) { return 6 * (1 - x / 5); }, [](int, double) { return -1.2; },
     [](int, double x) { return -6 * x * (5 - x) * (10 - x) / 30; }, {{1, -1.2}, {2, 1.2}}, {{1, 0}, {2, 0}}},
    // The same at the simple end: M(x) = -M x / L, E I y = M x (L^2 - x^2) / (6L).
    {"clockwise_moment_at_a_simple_end", {5}, "R", "R", [] { Add_test_moment(Test_case::g, 1, 6.0f, 5.0f); },
     [](int, double x) { return -6 * x / 5; }, [](int, double) { return -1.2; },
     [](int, double x) { return 6 * x * (25 - x * x) / 30; }, {{1, -1.2}, {2, 1.2}}, {{1, 0}, {2, 0}}},
    // Clockwise M = 6 over the interior support of two 4 m spans (given at the end of span 1): antisymmetric,
    // each span takes M/2 at that node; reactions -0.75, 0, 0.75 and no support moment anywhere.
    {"clockwise_moment_over_the_interior_support", {4, 4}, "R", "R",
     [] { Add_test_moment(Test_case::g, 1, 6.0f, 4.0f); },
     [](int s, double x) { return s == 1 ? -0.75 * x : 3 - 0.75 * x; }, [](int, double) { return -0.75; },
     [](int s, double x) { return s == 1 ? 3 * x * (16 - x * x) / 24 : -3 * x * (4 - x) * (8 - x) / 24; },
     {{1, -0.75}, {2, 0}, {3, 0.75}}, {{1, 0}, {2, 0}, {3, 0}}},
    // Clockwise M = 5 at the tip of a 2 m cantilever: M(x) = -M, the clamp resists with +M; E I y = -M x^2 / 2.
    {"clockwise_moment_at_a_cantilever_tip", {2}, "I", "F", [] { Add_test_moment(Test_case::g, 1, 5.0f, 2.0f); },
     [](int, double) { return -5.0; }, [](int, double) { return 0.0; },
     [](int, double x) { return -5 * x * x / 2; }, {{1, 0}}, {{1, 5}}},
    // Clockwise M = 5 at the free start of a 2.5 m cantilever before a 4 m span: M = +5 on the cantilever,
    // 5 (1 - x/4) on the span, reactions -1.25 and 1.25; the span's start turns by -M L / (3 E I) and the
    // cantilever bends up from there: E I y = M (2.5 - x)^2 / 2 - (20 / 3)(x - 2.5).
    {"clockwise_moment_at_a_free_start", {2.5f, 4}, "F", "R", [] { Add_test_moment(Test_case::g, 1, 5.0f, 0.0f); },
     [](int s, double x) { return s == 1 ? 5.0 : 5 * (1 - x / 4); },
     [](int s, double) { return s == 1 ? 0.0 : -1.25; },
     [](int s, double x) {
         return s == 1 ? 5 * (2.5 - x) * (2.5 - x) / 2 - 20.0 / 3 * (x - 2.5) : -5 * x * (4 - x) * (8 - x) / 24;
     },
     {{2, -1.25}, {3, 1.25}}, {{2, 0}, {3, 0}}},
};
}

TEST_P(Load_at_a_span_end, FollowsTheClosedForm)
{
    const End_load_case& c = GetParam();
    Make_test_beam(c.lengths, c.start, c.end);
    c.add_load();
    Build_test_points();
    unit_factors();
    ASSERT_TRUE(Run_test_analysis(1));
    // The deflection load part keeps a moment at a span's start 0.1 mm inside the clamped span: about
    // 3 x 0.0001 / L of the deflection, 1e-4 of the largest one is allowed for it.
    double largest_y = 0;
    for (int s = 1; s <= span_count; ++s)
        for (int j = 1; j <= n_calc_points[s]; ++j)
            largest_y = std::max(largest_y, std::fabs(c.deflection_ei(s, calc_point_x[s][j]) / test_ei * 1000));
    for (int s = 1; s <= span_count; ++s)
        for (int j = 1; j <= n_calc_points[s]; ++j) {
            const double x = calc_point_x[s][j];
            EXPECT_NEAR(comb_moment[s][j], -c.moment(s, x), 1e-4) << "span " << s << " x " << x;
            EXPECT_NEAR(comb_shear[s][j], c.shear(s, x), 1e-4) << "span " << s << " x " << x;
            EXPECT_NEAR(comb_deflection[s][j], c.deflection_ei(s, x) / test_ei * 1000, 1e-4 * largest_y)
                << "span " << s << " x " << x;
        }
    auto index_of = [](int node) {
        for (int k = 1; k <= n_supported_nodes; ++k)
            if (supported_node[k] == node)
                return k;
        ADD_FAILURE() << "node " << node << " is not supported";
        return 1;
    };
    for (const auto& [node, value] : c.reactions)
        EXPECT_NEAR(comb_support_force[index_of(node)], value, 1e-4) << "node " << node;
    for (const auto& [node, value] : c.support_moments)
        EXPECT_NEAR(comb_support_moment[index_of(node)], value, 1e-4) << "node " << node;
}

INSTANTIATE_TEST_SUITE_P(ContinuousBeam, Load_at_a_span_end, testing::ValuesIn(end_load_cases),
                         [](const auto& info) { return std::string(info.param.name); });
