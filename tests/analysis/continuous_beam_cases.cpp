// The rows of the continuous-beam tests and their set-up.
#include "analysis/continuous_beam_cases.h"

#include <cmath>

#include "analysis/analysis_test_beam.h"
#include "analysis/load_factors.h"
#include "model/model.h"

namespace {
// w L^4 / EI and P L^3 / EI in mm, for the textbook deflections below.
double mm(double ei_deflection)
{
    return ei_deflection / test_ei * 1000;
}

// Q1 spans of each pattern combination.
const std::vector<std::set<int>> five_span_patterns = {
    {}, {1, 2, 3, 4, 5}, {1}, {2}, {3}, {4}, {5}, {1, 3, 5}, {2, 4}, {1, 2}, {2, 3}, {3, 4}, {4, 5},
    {1, 2, 4}, {1, 3, 4}, {2, 4, 5}, {2, 3, 5}};
const std::vector<std::set<int>> four_span_patterns = {
    {}, {1, 2, 3, 4}, {1}, {2}, {3}, {4}, {1, 3}, {2, 4}, {1, 2}, {2, 3}, {3, 4}, {1, 2, 4}, {1, 3, 4}};
const std::vector<std::set<int>> three_span_patterns = {{}, {1, 2, 3}, {1}, {2}, {3}, {1, 3}, {1, 2}, {2, 3}};
}

const std::vector<Beam_case> beam_cases = {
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

const std::vector<Pattern_run_case> pattern_run_cases = {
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

const std::vector<End_load_case> end_load_cases = {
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

void PrintTo(const Beam_case& c, std::ostream* os)
{
    *os << c.name;
}

void PrintTo(const Pattern_run_case& c, std::ostream* os)
{
    *os << c.name;
}

void PrintTo(const End_load_case& c, std::ostream* os)
{
    *os << c.name;
}

namespace {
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

// The user-defined annex takes its twelve factors as the setup dialog leaves them: the other situation's
// set is made different so that a mix-up shows.
void set_user_factors(const Combination_factors& f)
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

void Set_unit_factors()
{
    annex_code = "Euc";
    design_situation = "610a";
    load_factor_g_610a = 1.0f;
    load_factor_g_sls = 1.0f;
}

void Load_test_cases(const Case_loads& g, const Case_loads& q1, const Case_loads& q2, const char* annex,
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

void Load_beam_case(const Beam_case& c)
{
    Make_test_beam(c.lengths, c.start, c.end);
    add_case(Test_case::g, c.loads);
    Build_test_points();
    Set_unit_factors();
}

void Load_pattern_run_case(const Pattern_run_case& c)
{
    Make_test_beam(c.lengths, c.start, c.end);
    Load_test_cases(c.g, c.q1, c.q2, c.annex, c.situation, c.psi0_q1_index, c.psi0_q2_index);
    if (annex_code == "Use")
        set_user_factors(c.factors);
}

void Load_end_load_case(const End_load_case& c)
{
    Make_test_beam(c.lengths, c.start, c.end);
    c.add_load();
    Build_test_points();
    Set_unit_factors();
}
