// Factor selection, the assign-or-add rule and the envelope updates of the combination.
#include <gtest/gtest.h>

#include <string>

#include "analysis/factored_superposition.h"
#include "model/model.h"

namespace {
// Every factor a distinct number, so the test sees which one was read.
void set_distinct_factors()
{
    // The first digit marks national (1) or user (2) factors, the second the load (0 for g, 1 for
    // q1, 2 for q2), and the last the situation or variant, so each expected number names the
    // factor it came from.
    load_factor_g_sls = 1.01f;
    load_factor_g_610a = 1.02f;
    load_factor_g_610b = 1.03f;
    load_factor_q1_sls = 1.11f;
    load_factor_q1_610a = 1.12f;
    load_factor_q1_610b = 1.13f;
    load_factor_q2_sls = 1.21f;
    load_factor_q2_610a = 1.22f;
    load_factor_q2_610b = 1.23f;
    user_factor_g_sls_a = 2.01f;
    user_factor_g_sls_b = 2.02f;
    user_factor_g_uls_a = 2.03f;
    user_factor_g_uls_b = 2.04f;
    user_factor_q1_sls_a = 2.11f;
    user_factor_q1_sls_b = 2.12f;
    user_factor_q1_uls_a = 2.13f;
    user_factor_q1_uls_b = 2.14f;
    user_factor_q2_sls_a = 2.21f;
    user_factor_q2_sls_b = 2.22f;
    user_factor_q2_uls_a = 2.23f;
    user_factor_q2_uls_b = 2.24f;
}

// The key names the load case, and the two expected factors are the one applied to deflections and
// the one applied to forces.
struct Factor_case {
    const char* name;
    const char* annex;
    const char* situation;
    const char* key;
    float deflection_factor;
    float force_factor;
};

class Factor_selection : public testing::TestWithParam<Factor_case> {};

// National annexes take the deflection factor from _sls; forces take 610a for situation "610a" and
// 610b otherwise, as "abcd" gives 1.23. Under "Use", deflection takes sls_a or sls_b and forces
// take uls_a or uls_b, chosen by the situation.
const Factor_case factor_cases[] = {
    {"national_g_a", "Euc", "610a", "Egen", 1.01f, 1.02f},
    {"national_g_b", "Nor", "610b", "Egen", 1.01f, 1.03f},
    {"national_q1_a", "Swe", "610a", "Nytt", 1.11f, 1.12f},
    {"national_q1_b", "Uk ", "610b", "Nytt", 1.11f, 1.13f},
    {"national_q2_a", "Fin", "610a", "Nytt_2", 1.21f, 1.22f},
    {"national_q2_other_situation", "Den", "abcd", "Nytt_2", 1.21f, 1.23f},
    {"user_g_a", "Use", "610a", "Egen", 2.01f, 2.03f},
    {"user_g_b", "Use", "610b", "Egen", 2.02f, 2.04f},
    {"user_q1_b", "Use", "610b", "Nytt", 2.12f, 2.14f},
    {"user_q2_a", "Use", "610a", "Nytt_2", 2.21f, 2.23f},
};
}

TEST_P(Factor_selection, ReadsTheFactorOfAnnexSituationAndCase)
{
    const Factor_case& c = GetParam();
    set_distinct_factors();
    annex_code = c.annex;
    design_situation = c.situation;
    span_count = 1;
    // Point j stores its shear at case_vm column 2j-1 and its moment at 2j, so point 2 uses
    // columns 3 and 4.
    n_calc_points[1] = 2;
    n_supported_nodes = 1;
    case_deflection[1][2] = -4.0;
    case_vm[1][3] = 5.0f;   // shear of point 2
    case_vm[1][4] = 10.0f;  // sagging moment of point 2
    case_support_force[1] = 20.0f;
    case_support_moment[1] = -3.0f;
    int16_t span = 1;
    Combine_span(c.key, span);
    // The user annex has its own reaction routine, while Combine_span serves both.
    if (std::string(c.annex) == "Use")
        Combine_reactions_user(c.key);
    else
        Combine_reactions(c.key);

    EXPECT_FLOAT_EQ(comb_deflection[1][2], c.deflection_factor * -4.0f);
    EXPECT_FLOAT_EQ(comb_shear[1][2], c.force_factor * 5.0f);
    EXPECT_FLOAT_EQ(comb_moment[1][2], -(c.force_factor * 10.0f));  // sagging is negative in a combination
    EXPECT_FLOAT_EQ(comb_support_force[1], c.force_factor * 20.0f);
    EXPECT_FLOAT_EQ(comb_support_moment[1], c.force_factor * -3.0f);  // the support moment keeps its sign
}

INSTANTIATE_TEST_SUITE_P(FactoredSuperposition, Factor_selection, testing::ValuesIn(factor_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// "Egen" assigns the span results, so each 100 is replaced by 1.02. Reactions always add, so the
// support force becomes 100 + 1.02 = 101.02. A following "Nytt" then adds 1.12 to the span values.
TEST(FactoredSuperposition, PermanentCaseReplacesSpanValuesButReactionsAdd)
{
    set_distinct_factors();
    span_count = 1;
    n_calc_points[1] = 1;
    n_supported_nodes = 1;
    comb_shear[1][1] = 100.0f;
    comb_moment[1][1] = 100.0f;
    comb_deflection[1][1] = 100.0f;
    comb_support_force[1] = 100.0f;
    case_vm[1][1] = 1.0f;
    case_vm[1][2] = 1.0f;
    case_deflection[1][1] = 1.0;
    case_support_force[1] = 1.0f;
    int16_t span = 1;
    Combine_span("Egen", span);
    Combine_reactions("Egen");
    EXPECT_FLOAT_EQ(comb_shear[1][1], 1.02f);
    EXPECT_FLOAT_EQ(comb_moment[1][1], -1.02f);
    EXPECT_FLOAT_EQ(comb_deflection[1][1], 1.01f);
    EXPECT_FLOAT_EQ(comb_support_force[1], 101.02f);
    Combine_span("Nytt", span);
    EXPECT_FLOAT_EQ(comb_shear[1][1], 1.02f + 1.12f);
    EXPECT_FLOAT_EQ(comb_moment[1][1], -1.02f - 1.12f);
}

TEST(FactoredSuperposition, UnknownKeyChangesNothing)
{
    set_distinct_factors();
    span_count = 1;
    n_calc_points[1] = 1;
    n_supported_nodes = 1;
    case_vm[1][1] = 1.0f;
    case_deflection[1][1] = 1.0;
    case_support_force[1] = 1.0f;
    comb_shear[1][1] = 7.0f;
    int16_t span = 1;
    // Keys are matched exactly: lowercase "egen", an unlisted "Nytt_3" and the empty string all
    // leave every combined value as it was.
    for (const char* key : {"egen", "Nytt_3", ""}) {
        Combine_span(key, span);
        Combine_reactions(key);
        Combine_reactions_user(key);
        EXPECT_EQ(comb_shear[1][1], 7.0f) << key;
        EXPECT_EQ(comb_deflection[1][1], 0.0f) << key;
        EXPECT_EQ(comb_support_force[1], 0.0f) << key;
    }
}

// Both extremes start at 0, so the minimum never rises above 0 and the maximum never falls below
// it. For example, -3 sets the minimum while the maximum stays 0; 3.5 and a repeated -3 change
// nothing; a later 0 leaves -5 and 4 in place.
TEST(FactoredSuperposition, EnvelopeKeepsExtremesAndNeverCrossesZero)
{
    span_count = 1;
    n_calc_points[1] = 1;
    n_supported_nodes = 1;
    // Values met in this order, and the extremes expected after each.
    const struct {
        float value, min, max;
    } steps[] = {{0.0f, 0, 0}, {-3, -3, 0}, {-2, -3, 0}, {4, -3, 4}, {3.5f, -3, 4}, {-3, -3, 4}, {-5, -5, 4},
                 {0.0f, -5, 4}, {6, -5, 6}};
    for (const auto& step : steps) {
        comb_moment[1][1] = step.value;
        comb_support_force[1] = step.value;
        Envelope_shear_moment(1);
        Envelope_reactions();
        EXPECT_EQ(env_moment_min[1][1], step.min) << step.value;
        EXPECT_EQ(env_moment_max[1][1], step.max) << step.value;
        EXPECT_EQ(env_support_force_min[1], step.min) << step.value;
        EXPECT_EQ(env_support_force_max[1], step.max) << step.value;
    }
}

TEST(FactoredSuperposition, CopiedEnvelopeOfOneSpanWithOnlyPermanentLoad)
{
    // Sagging G moments become negative combination moments: they land in the minimum, the maximum stays 0.
    load_factor_g_610a = 1.35f;
    span_count = 1;
    n_calc_points[1] = 3;
    case_vm[1][2] = 0.0f;
    case_vm[1][4] = 0.0f;
    // Column 6 is point 3's moment. Combined under "Egen" it becomes -1.35 × 9 = -12.15, which the
    // copy puts in the minimum, while point 1 stays at 0 in both.
    case_vm[1][6] = 9.0f;
    int16_t span = 1;
    Combine_span("Egen", span);
    Copy_envelope_shear_moment(1);
    Copy_envelope_deflection(1);
    EXPECT_FLOAT_EQ(env_moment_min[1][3], -1.35f * 9.0f);
    EXPECT_EQ(env_moment_max[1][3], 0.0f);
    EXPECT_EQ(env_moment_min[1][1], 0.0f);
    EXPECT_EQ(env_moment_max[1][1], 0.0f);
}
