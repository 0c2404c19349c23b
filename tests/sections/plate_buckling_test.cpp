// Plate-buckling rules: reduction factors, buckling factors, the switches and the ineffective web strip.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/model.h"
#include "sections/plate_buckling.h"

namespace {
// Each case carries lambda_p as a float, so values such as 0.748f and 0.7485f reach the reduction
// functions in single precision, just as the section code passes them.
struct Reduction_case {
    std::string name;
    float lambda_p;
    double expected;  // EN 1993-1-5 (4.2)/(4.3), worked by hand
};

class Outstand_reduction : public testing::TestWithParam<Reduction_case> {};

TEST_P(Outstand_reduction, FollowsTheOutstandRule)
{
    EXPECT_NEAR(Reduction_outstand(GetParam().lambda_p), GetParam().expected, 1e-6);
}

// 0.748 is the outstand limit and must return exactly 1. At 0.7485 the formula alone gives
// 1.00044, so 1 comes only from the cap at full width.
INSTANTIATE_TEST_SUITE_P(
    Plates, Outstand_reduction,
    testing::Values(Reduction_case{"AtTheLimitKeepsFullWidth", 0.748f, 1.0},
                    // (0.7485 - 0.188) / 0.7485^2 = 1.00044: capped to 1
                    Reduction_case{"JustPastTheLimitIsCappedAtOne", 0.7485f, 1.0},
                    Reduction_case{"SlendernessOne", 1.0f, 0.812},               // (1 - 0.188) / 1
                    Reduction_case{"SlendernessTwo", 2.0f, 1.812 / 4.0}),        // (2 - 0.188) / 4
    [](const auto& info) { return info.param.name; });

// Reuses the outstand cases' struct. The internal limit is 0.673, below the outstand limit, so a
// slenderness of 0.748 that an outstand keeps at full width is already reduced here.
class Internal_reduction : public testing::TestWithParam<Reduction_case> {};

TEST_P(Internal_reduction, FollowsTheInternalRule)
{
    EXPECT_NEAR(Reduction_internal(GetParam().lambda_p), GetParam().expected, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Plates, Internal_reduction,
    testing::Values(Reduction_case{"AtTheLimitKeepsFullWidth", 0.673f, 1.0},
                    // (0.6735 - 0.22) / 0.6735^2 = 0.99978: already below 1
                    Reduction_case{"JustPastTheLimit", 0.6735f, (0.6735 - 0.22) / (0.6735 * 0.6735)},
                    Reduction_case{"OutstandAtItsOwnLimitIsReduced", 0.748f, (0.748 - 0.22) / (0.748 * 0.748)},
                    Reduction_case{"SlendernessOne", 1.0f, 0.78},
                    Reduction_case{"SlendernessTwo", 2.0f, 1.78 / 4.0}),
    [](const auto& info) { return info.param.name; });

struct K_sigma_case {
    std::string name;
    double psi;
    double expected;  // EN 1993-1-5 Table 4.1
};

class Web_buckling_factor : public testing::TestWithParam<K_sigma_case> {};

// The tolerance of 1e-9 separates the branches of Table 4.1. At psi 0, 8.2 / 1.05 = 7.8095 would
// fail against 7.81, so the case shows which formula zero falls into.
TEST_P(Web_buckling_factor, FollowsTableFourOne)
{
    EXPECT_NEAR(Buckling_factor_web(GetParam().psi), GetParam().expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Plates, Web_buckling_factor,
    testing::Values(K_sigma_case{"UniformCompression", 1.0, 4.0},           // 8.2 / 2.05
                    K_sigma_case{"HalfGradient", 0.5, 8.2 / 1.55},
                    K_sigma_case{"ZeroTakesTheMiddleFormula", 0.0, 7.81},  // not 8.2 / 1.05
                    K_sigma_case{"PureBending", -1.0, 23.88},               // 7.81 + 6.29 + 9.78
                    K_sigma_case{"MoreTensionThanCompression", -2.0, 53.82}),  // 5.98 x 3^2
    [](const auto& info) { return info.param.name; });

// With psi -2 this formula gives 7.81 + 12.58 + 39.12 = 59.51. Buckling_factor_web takes 53.82 for
// the same ratio.
TEST(Plate_rules, SlopingFlangeFormulaHoldsBeyondMinusOne)
{
    // 7.81 + 6.29 x 2 + 9.78 x 4, where the general rule would take 5.98 (1 - psi)^2
    EXPECT_NEAR(Buckling_factor_web_middle_range(-2.0), 59.51, 1e-9);
}

struct Web_reduction_case {
    std::string name;
    float lambda_p;
    double psi;
    double expected;  // EN 1993-1-5 Table 4.1 / (4.2), by hand
};

class Web_reduction : public testing::TestWithParam<Web_reduction_case> {};

TEST_P(Web_reduction, FollowsTheInternalRuleWithStressRatio)
{
    EXPECT_NEAR(Reduction_web(GetParam().lambda_p, GetParam().psi), GetParam().expected, 1e-6);
}

// The limit is 0.5 + sqrt(0.085 - 0.055 psi), and the reduction subtracts 0.055 (3 + psi). For psi
// -1 that is sqrt(0.14) and 0.11. For psi 0 it is 0.165.
INSTANTIATE_TEST_SUITE_P(
    Plates, Web_reduction,
    testing::Values(
        // limit 0.5 + sqrt(0.14) in single precision: equal keeps the full web
        Web_reduction_case{"PureBendingAtTheLimit", static_cast<float>(0.5 + std::sqrt(0.14)), -1.0, 1.0},
        Web_reduction_case{"PureBendingSlender", 1.2f, -1.0, (1.2 - 0.11) / 1.44},
        // psi 1: limit 0.5 + sqrt(0.03) = 0.6732 and 0.055 x 4 = 0.22, the uniform internal rule
        Web_reduction_case{"UniformCompression", 1.0f, 1.0, 0.78},
        Web_reduction_case{"ZeroRatio", 2.0f, 0.0, (2.0 - 0.165) / 4.0}),
    [](const auto& info) { return info.param.name; });

// Plate_slenderness(b/t, k_sigma, eps) divides b/t by 28.4 eps sqrt(k_sigma).
TEST(Plate_rules, SlendernessOfAPlateAtTheReferenceRatio)
{
    // b/t = 28.4 eps sqrt(k_sigma) gives lambda_p 1; eps 1, k_sigma 4: b/t 56.8
    EXPECT_FLOAT_EQ(Plate_slenderness(56.8, 4.0, 1.0f), 1.0f);
    // HEA 200 flange in S355: c/tf 7.875, eps sqrt(235/355), k_sigma 0.43
    double eps = std::sqrt(235.0 / 355.0);
    // eps is passed as a float, so the result differs from the double hand value by about float
    // rounding. This is why EXPECT_NEAR is used here rather than an exact comparison.
    EXPECT_NEAR(Plate_slenderness(7.875, 0.43, static_cast<float>(eps)),
                7.875 / (28.4 * eps * std::sqrt(0.43)), 1e-6);
}

struct Switch_case {
    std::string name;
    int16_t flange_option;
    int16_t web_option;
    double flange_expected;
    double web_expected;
};

class Buckling_switches : public testing::TestWithParam<Switch_case> {};

// The switches are int16_t options. -1 forces the factor to 1 and 0 passes the computed factor
// through. 1 also passes it through, so a non-zero value alone does not switch buckling off.
TEST_P(Buckling_switches, OnlyMinusOneSetsTheFactorToOne)
{
    option_no_flange_buckling = GetParam().flange_option;
    option_no_web_buckling = GetParam().web_option;
    EXPECT_DOUBLE_EQ(Flange_factor_in_force(0.6), GetParam().flange_expected);
    EXPECT_DOUBLE_EQ(Web_factor_in_force(0.7), GetParam().web_expected);
}

INSTANTIATE_TEST_SUITE_P(Plates, Buckling_switches,
                         testing::Values(Switch_case{"BothOff", 0, 0, 0.6, 0.7},
                                         Switch_case{"FlangeOnly", -1, 0, 1.0, 0.7},
                                         Switch_case{"WebOnly", 0, -1, 0.6, 1.0},
                                         Switch_case{"OneIsNotTicked", 1, 1, 0.6, 0.7}),
                         [](const auto& info) { return info.param.name; });

// The strip's depth is (1 - rho) bc = 20, and its area is that depth times tw. Its z is measured
// down from the compressed fibre: 200 - 58 = 142. The 0.4 rho bc effective part sits above the
// strip and the 0.6 rho bc part below it.
TEST(Plate_rules, IneffectiveStripLiesBetweenTheTwoEffectiveParts)
{
    // rho 0.8, bc 100, tw 10, neutral axis 200 below the compressed fibre: strip 20 deep, 200 mm2,
    // its centroid 0.6 x 80 + 10 = 58 above the neutral axis
    Web_strip s = Ineffective_web_strip(0.8, 100, 10, 200);
    // The tolerance of 1e-12 requires these values to be computed in double precision throughout.
    EXPECT_NEAR(s.depth, 20, 1e-12);
    EXPECT_NEAR(s.area, 200, 1e-12);
    EXPECT_NEAR(s.z, 142, 1e-12);
}
}
