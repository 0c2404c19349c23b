// Complete analyses of continuous beams (stiffness solution, load parts, combinations, envelopes) against
// the closed-form reference of continuous_beam_reference.h, whose support moments are themselves checked
// against textbook coefficients. Every calculation point of every span is compared. The combination
// tables hold the moment with its sign reversed (sagging negative) and the deflection in mm.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "analysis/analysis_test_beam.h"
#include "analysis/continuous_beam_cases.h"
#include "analysis/continuous_beam_reference.h"
#include "analysis/scratch_files.h"
#include "model/model.h"

namespace {
using Table = float[max_spans + 1][max_calc_points + 1];
using Node_values = float[max_nodes + 1];

// Lengths are read back from the program's model, so the reference works on the same float values
// (1.5f, 0.4f and so on) that the program stored.
std::vector<double> lengths_of_model()
{
    std::vector<double> lengths;
    for (int s = 1; s <= span_count; ++s)
        lengths.push_back(span_length[s]);
    return lengths;
}

// Uses the program's span lengths and end codes with the test beam's E I; loads need one entry per
// span, or the reference's constructor assertion fails.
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

// These are the tables the single-combination tests read right after Run_test_analysis(1).
Combination_tables current_combination()
{
    return {comb_shear, comb_moment, comb_deflection, comb_support_force, comb_support_moment};
}

// These are the tables filled by Read_result_record with one stored combination of a pattern run.
Combination_tables read_back()
{
    return {readback_shear, readback_moment, readback_deflection, readback_support_force, readback_support_moment};
}

// Single-precision results: within 2e-5 of the largest value of their kind over the beam (5e-5 for a
// deflection, whose triangular loads the program takes as 20 point loads).
void expect_matches(const Combination_tables& got, const Reference_beam& uls, const Reference_beam& sls,
                    const std::string& label)
{
    // The first pass finds the largest absolute shear, moment and deflection over every
    // calculation point as tolerance scales; forces and moments come from the ultimate reference,
    // deflections from the serviceability one.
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
            // Program moments are sagging negative, hence -uls.moment; deflections go from m to
            // mm.
            EXPECT_NEAR(got.moment[s][j], -uls.moment(s, x), 2e-5 * largest_m) << label << " span " << s << " x " << x;
            EXPECT_NEAR(got.shear[s][j], uls.shear(s, x), 2e-5 * largest_v) << label << " span " << s << " x " << x;
            EXPECT_NEAR(got.deflection[s][j], sls.deflection(s, x) * 1000, 5e-5 * largest_y)
                << label << " span " << s << " x " << x;
        }
    // Supports are counted by k over supported nodes only, so the reference is asked at
    // supported_node[k]; a free end has no entry.
    for (int k = 1; k <= n_supported_nodes; ++k) {
        const int node = supported_node[k];
        EXPECT_NEAR(got.support_force[k], uls.reaction(node), 2e-5 * largest_v) << label << " node " << node;
        EXPECT_NEAR(got.support_moment[k], uls.support_moment(node), 2e-5 * largest_m) << label << " node " << node;
    }
}

class Beam_under_permanent_load : public testing::TestWithParam<Beam_case> {};
}

TEST_P(Beam_under_permanent_load, EveryPointAgreesWithTheClosedForm)
{
    const Beam_case& c = GetParam();
    Load_beam_case(c);
    ASSERT_TRUE(Run_test_analysis(1));

    // The reference is first held to the row's hand-worked figures at a relative 1e-7, so it is
    // checked before it serves as the yardstick for the program.
    const Reference_beam reference = reference_of(c.loads);
    for (const auto& [node, value] : c.node_moments)
        EXPECT_NEAR(reference.node_moment(node), value, 1e-7 * std::fabs(value)) << "reference, node " << node;
    for (const auto& [node, value] : c.reactions)
        EXPECT_NEAR(reference.reaction(node), value, 1e-7 * std::fabs(value)) << "reference, node " << node;
    for (const auto& [span, x, value] : c.deflections)
        EXPECT_NEAR(reference.deflection(span, x) * 1000, value, 1e-7 * std::fabs(value)) << "reference, x " << x;

    // Unit factors make the ultimate and serviceability loads both equal to G, so one reference
    // serves for both.
    expect_matches(current_combination(), reference, reference, c.name);
}

// Each instance is named after its row, so the names must stay valid test names (letters, digits,
// underscores) and unique.
INSTANTIATE_TEST_SUITE_P(ContinuousBeam, Beam_under_permanent_load, testing::ValuesIn(beam_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ContinuousBeam, ProppedCantileverLargestDeflectionIsWL4Over185EI)
{
    // Clamped at the start, simply supported at the end: largest sag w L^4 / (184.6 E I) at 0.4215 L from
    // the simple support; the 50 divisions come within 0.0015 L of it.
    Make_test_beam({6}, "I", "R");
    Add_test_uniform(Test_case::g, 1, 10.0f);
    Set_unit_factors();
    ASSERT_TRUE(Run_test_analysis(1));
    // Starting at 0 lets only a downward (negative) deflection become the result.
    float lowest = 0;
    for (int j = 1; j <= n_calc_points[1]; ++j)
        lowest = std::min(lowest, comb_deflection[1][j]);
    // The 5e-4 tolerance covers the rounded coefficient 184.6 and a calculation point lying up to
    // 0.0015 L from the true peak.
    const double expected = -10 * std::pow(6.0, 4) / (184.6 * test_ei) * 1000;
    EXPECT_NEAR(lowest, expected, 5e-4 * std::fabs(expected));
}

TEST(ContinuousBeam, TriangularLoadLargestMomentIsWL2Over9Root3)
{
    // Simply supported, 0 rising to w: largest moment w L^2 / (9 sqrt 3) at L / sqrt 3.
    Make_test_beam({6}, "R", "R");
    Add_test_trapezoid(Test_case::g, 1, 0.0f, 9.0f, 0.0f, 6.0f);
    Set_unit_factors();
    ASSERT_TRUE(Run_test_analysis(1));
    // Moment tables are sagging negative, so the largest sagging moment is the largest
    // -comb_moment; expected 324 / (9 sqrt 3) = 20.78.
    float largest = 0;
    for (int j = 1; j <= n_calc_points[1]; ++j)
        largest = std::max(largest, -comb_moment[1][j]);
    const double expected = 9 * 36 / (9 * std::sqrt(3.0));
    EXPECT_NEAR(largest, expected, 1e-4 * expected);
}

namespace {
Case_loads on_spans(const Case_loads& loads, const std::set<int>& spans)
{
    // Default entries carry no load, so spans outside the set get no Q1, and an empty set gives a
    // combination without Q1.
    Case_loads result(loads.size());
    for (int s : spans)
        result[static_cast<size_t>(s - 1)] = loads[static_cast<size_t>(s - 1)];
    return result;
}

// The envelope the program must hold: every combination and, for the pattern run, its partial sums G and
// G + Q2 as well; the minimum never above 0 and the maximum never below 0.
struct Envelope {
    std::vector<std::vector<double>> v_min, v_max, m_min, m_max, y_min, y_max;
    std::vector<double> r_min, r_max, rm_min, rm_max;

    // Tables are sized [span][point] and [node] with index 0 unused; starting every bound at 0 is
    // what keeps the minimum at or below 0 and the maximum at or above 0.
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

    // Widens the bounds at every calculation point and supported node by one combination, with the
    // moment reversed and the deflection in mm as the program stores them.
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

    // Scales are the largest absolute value of each kind over the whole envelope; support forces
    // use the shear scale and support moments the moment scale.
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

// Index 0 of both levels is skipped, as the envelope leaves it unused.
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
                                const std::vector<std::set<int>>& patterns, const Combination_factors& f)
{
    // Combination type 2 must give exactly one combination per pattern row; record k is then
    // matched to pattern k - 1, so the order must agree too.
    ASSERT_TRUE(Run_test_analysis(2));
    ASSERT_EQ(combination_count, static_cast<int>(patterns.size()));
    Envelope envelope;
    for (int16_t k = 1; k <= combination_count; ++k) {
        const Case_loads q1_k = on_spans(q1, patterns[static_cast<size_t>(k - 1)]);
        // The partial sums of the passes: G alone, then G + Q2, then the complete combination.
        envelope.add(reference_of(Factored_loads({{f.g_uls, g}})), reference_of(Factored_loads({{f.g_sls, g}})));
        envelope.add(reference_of(Factored_loads({{f.g_uls, g}, {f.q2_uls, q2}})),
                     reference_of(Factored_loads({{f.g_sls, g}, {f.q2_sls, q2}})));
        // G and Q2 are the same in every combination; only Q1 follows the pattern of record k.
        const Reference_beam uls = reference_of(Factored_loads({{f.g_uls, g}, {f.q2_uls, q2}, {f.q1_uls, q1_k}}));
        const Reference_beam sls = reference_of(Factored_loads({{f.g_sls, g}, {f.q2_sls, q2}, {f.q1_sls, q1_k}}));
        // The partial sums repeat for every k, which leaves the minimum and maximum unchanged.
        envelope.add(uls, sls);
        int16_t record = k, mode = 4;
        // The record is read into the tables read_back() refers to, then compared with that
        // combination's two references.
        ASSERT_TRUE(Read_result_record(record, mode));
        expect_matches(read_back(), uls, sls, "combination " + std::to_string(k));
    }
    // Tolerances scale with the envelope's own largest values, so a beam with large moments is not
    // held to a tighter absolute bound than its results can carry.
    envelope.expect_program_holds_it(largest_abs(envelope.v_min, envelope.v_max),
                                     largest_abs(envelope.m_min, envelope.m_max),
                                     largest_abs(envelope.y_min, envelope.y_max));
}

class Pattern_run : public testing::TestWithParam<Pattern_run_case> {};
}

TEST_P(Pattern_run, EveryCombinationAndTheEnvelopesAgreeWithTheClosedForm)
{
    const Pattern_run_case& c = GetParam();
    Load_pattern_run_case(c);
    // For the user annex, Load_pattern_run_case writes c.factors straight in, so only annex tables
    // are checked: the ultimate factors of the chosen situation and the serviceability factor of
    // Q2.
    if (annex_code != "Use") {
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
    // The same load call the pattern runs use, but followed by a single combination, so the
    // serviceability sum is expected to ignore the 6.10a ultimate factors.
    Load_test_cases(g, q1, q2, "Euc", "610a", 5, 5);
    ASSERT_TRUE(Run_test_analysis(1));
    // Loads go in as g, q1, q2 here, while the pattern runs add them as g, q2, q1; Factored_loads
    // only sums, so the order does not change the reference.
    const Reference_beam uls = reference_of(Factored_loads({{1.35, g}, {1.05, q1}, {1.05, q2}}));
    const Reference_beam sls = reference_of(Factored_loads({{1.0, g}, {1.0, q1}, {0.7, q2}}));
    expect_matches(current_combination(), uls, sls, "single combination");
}

namespace {
class Load_at_a_span_end : public testing::TestWithParam<End_load_case> {};
}

TEST_P(Load_at_a_span_end, FollowsTheClosedForm)
{
    const End_load_case& c = GetParam();
    Load_end_load_case(c);
    ASSERT_TRUE(Run_test_analysis(1));
    // The deflection load part keeps a moment at a span's start 0.1 mm inside the clamped span: about
    // 3 x 0.0001 / L of the deflection, 1e-4 of the largest one is allowed for it.
    double largest_y = 0;
    // The largest deflection is taken from the row's closed form, not the program, so the relative
    // tolerance cannot grow with a wrong result.
    for (int s = 1; s <= span_count; ++s)
        for (int j = 1; j <= n_calc_points[s]; ++j)
            largest_y = std::max(largest_y, std::fabs(c.deflection_ei(s, calc_point_x[s][j]) / test_ei * 1000));
    for (int s = 1; s <= span_count; ++s)
        for (int j = 1; j <= n_calc_points[s]; ++j) {
            const double x = calc_point_x[s][j];
            // Moment and shear use an absolute tolerance of 1e-4; only the deflection tolerance
            // scales with the beam.
            EXPECT_NEAR(comb_moment[s][j], -c.moment(s, x), 1e-4) << "span " << s << " x " << x;
            EXPECT_NEAR(comb_shear[s][j], c.shear(s, x), 1e-4) << "span " << s << " x " << x;
            EXPECT_NEAR(comb_deflection[s][j], c.deflection_ei(s, x) / test_ei * 1000, 1e-4 * largest_y)
                << "span " << s << " x " << x;
        }
    // Maps a node number to the program's supported-node index k; an unsupported node records a
    // failure and returns 1 so the lookup stays inside the arrays.
    auto index_of = [](int node) {
        for (int k = 1; k <= n_supported_nodes; ++k)
            if (supported_node[k] == node)
                return k;
        ADD_FAILURE() << "node " << node << " is not supported";
        return 1;
    };
    // Only the nodes a row lists are checked, with the same absolute 1e-4 as moment and shear.
    for (const auto& [node, value] : c.reactions)
        EXPECT_NEAR(comb_support_force[index_of(node)], value, 1e-4) << "node " << node;
    for (const auto& [node, value] : c.support_moments)
        EXPECT_NEAR(comb_support_moment[index_of(node)], value, 1e-4) << "node " << node;
}

INSTANTIATE_TEST_SUITE_P(ContinuousBeam, Load_at_a_span_end, testing::ValuesIn(end_load_cases),
                         [](const auto& info) { return std::string(info.param.name); });
