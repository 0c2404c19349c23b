// Partial factors and eta per national annex and yield strength.
#include <gtest/gtest.h>

#include "analysis/resistance_factors.h"
#include "model/model.h"

namespace {

// gamma_M0 / gamma_M1: EN 1993-1-1 6.1 recommended 1.0 / 1.0 (also Sweden, Finland, UK), Norway 1.05 / 1.05,
// Denmark 1.1 / 1.2. eta: EN 1993-1-5 5.1(2), 1.2 up to and including fy = 460 N/mm2, 1.0 above.
struct Resistance_case {
    const char* label;
    const char* annex;
    float fy;
    // Expected outputs of Set_resistance_factors for this annex and fy. EXPECT_EQ compares floats
    // exactly, so each must equal the value the code assigns.
    float gamma_m0, gamma_m1, eta;
};

// The fy values straddle the eta limit: 460 still gives 1.2 and 460.5 gives 1.0. The UK code
// carries a trailing space, making it three characters like the others.
const Resistance_case resistance_cases[] = {
    {"Euc_S355", "Euc", 355, 1.0f, 1.0f, 1.2f},
    {"Swe_fy460_exactly", "Swe", 460, 1.0f, 1.0f, 1.2f},
    {"Fin_fy460_5", "Fin", 460.5f, 1.0f, 1.0f, 1.0f},
    {"Uk_S690", "Uk ", 690, 1.0f, 1.0f, 1.0f},
    {"Nor_S355", "Nor", 355, 1.05f, 1.05f, 1.2f},
    {"Nor_fy460_5", "Nor", 460.5f, 1.05f, 1.05f, 1.0f},
    {"Den_fy460_exactly", "Den", 460, 1.1f, 1.2f, 1.2f},
    {"Den_S690", "Den", 690, 1.1f, 1.2f, 1.0f},
    // The user's values, whatever the yield strength.
    {"Use", "Use", 355, 1.15f, 1.25f, 1.0f},
};

// Prints only the label, so a failing case is named instead of shown as raw bytes.
void PrintTo(const Resistance_case& c, std::ostream* os)
{
    *os << c.label;
}

class Resistance_factor_table : public testing::TestWithParam<Resistance_case> {};

TEST_P(Resistance_factor_table, GivesTheAnnexPartialFactorsAndEta)
{
    const Resistance_case& c = GetParam();
    annex_code = c.annex;
    steel_fy = c.fy;
    // The user factors are set in every case, so only the "Use" row may return them and each annex
    // row must ignore them.
    gamma_m0_user = 1.15f;
    gamma_m1_user = 1.25f;
    eta_user = 1.0f;

    Set_resistance_factors();

    EXPECT_EQ(gamma_m0, c.gamma_m0);
    EXPECT_EQ(gamma_m1, c.gamma_m1);
    EXPECT_EQ(eta, c.eta);
}

// The label becomes the test name, so labels must stay unique and valid identifiers.
INSTANTIATE_TEST_SUITE_P(EveryAnnex, Resistance_factor_table, testing::ValuesIn(resistance_cases),
                         [](const testing::TestParamInfo<Resistance_case>& info) { return info.param.label; });

TEST(ResistanceFactors, UnknownAnnexLeavesThemUnchanged)
{
    annex_code = "Xyz";
    steel_fy = 355;
    // Preset values that no annex gives, so any overwrite by an unmatched code would show.
    gamma_m0 = 1.3f;
    gamma_m1 = 1.4f;
    eta = 1.1f;
    Set_resistance_factors();
    EXPECT_EQ(gamma_m0, 1.3f);
    EXPECT_EQ(gamma_m1, 1.4f);
    EXPECT_EQ(eta, 1.1f);
}

}
