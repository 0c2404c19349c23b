// Lateral-torsional buckling resistance against hand calculations of EN 1993-1-1 6.3.2.2 with the
// three-factor critical moment Mcr = C1 pi^2 E Iz / L^2 (sqrt(Iw/Iz + L^2 G It / (pi^2 E Iz) + d^2) - d).
#include <gtest/gtest.h>

#include "checks/ltb_resistance.h"
#include "checks/ltb_span_fixture.h"
#include "model/model.h"

namespace {

struct Chi_case {
    float alpha;
    float lambda;
    float expected;
};

class Chi_lt_table : public testing::TestWithParam<Chi_case> {};

TEST_P(Chi_lt_table, ReductionFactor)
{
    // phi = 0.5 (1 + alpha (lambda - 0.2) + lambda^2), chi = 1 / (phi + sqrt(phi^2 - lambda^2)), at most 1.
    EXPECT_NEAR(Chi_lt(GetParam().alpha, GetParam().lambda), GetParam().expected, 1e-4);
}

// The last three rows sit at or below lambda 0.2, where chi is capped at 1; e.g. alpha 0.49,
// lambda 0 gives phi 0.451 and an uncapped chi of 1 / 0.902 = 1.11.
INSTANTIATE_TEST_SUITE_P(HandCalculations, Chi_lt_table,
                         testing::Values(Chi_case{0.21f, 1.0f, 0.6656f}, Chi_case{0.34f, 1.0f, 0.5970f},
                                         Chi_case{0.49f, 1.0f, 0.5399f}, Chi_case{0.76f, 1.0f, 0.4671f},
                                         Chi_case{0.76f, 0.2f, 1.0f}, Chi_case{0.34f, 0.1f, 1.0f},
                                         Chi_case{0.49f, 0.0f, 1.0f}));

struct Alpha_case {
    const char* name;
    int16_t type;
    float h, b, b1, b2;
    int flange;
    float expected;
};

class Alpha_lt_table : public testing::TestWithParam<Alpha_case> {};

TEST_P(Alpha_lt_table, ImperfectionFactor)
{
    const Alpha_case& c = GetParam();
    section_type = c.type;
    sec_h = c.h;
    sec_b = c.b;
    sec_b1 = c.b1;
    sec_b2 = c.b2;
    // Alpha starts at -1 so that a section type the routine leaves alone shows up unchanged, as
    // the closed-section row expects.
    float alpha = -1;
    Alpha_lt(c.flange, alpha);
    EXPECT_EQ(alpha, c.expected);
}

// Rolled type 4 changes curve just above h / b = 2. Welded type 21 does the same: 400 / 200 gives
// 0.49 and 500 / 200 gives 0.76. Type 22 divides by b2 for flange 1 and by b1 for flange 2, so 500
// / 200 gives 0.76 and 500 / 300 gives 0.49.
INSTANTIATE_TEST_SUITE_P(
    Tables63And64, Alpha_lt_table,
    testing::Values(Alpha_case{"rolled_h_over_b_exactly_2", 4, 300, 150, 0, 0, 1, 0.21f},
                    Alpha_case{"rolled_just_over_2", 4, 300.1f, 150, 0, 0, 1, 0.34f},
                    Alpha_case{"welded_i_stocky", 21, 400, 200, 0, 0, 2, 0.49f},
                    Alpha_case{"welded_i_slender", 21, 500, 200, 0, 0, 2, 0.76f},
                    Alpha_case{"mono_bottom_uses_b2", 22, 500, 0, 300, 200, 1, 0.76f},
                    Alpha_case{"mono_top_uses_b1", 22, 500, 0, 300, 200, 2, 0.49f},
                    Alpha_case{"channel", 16, 200, 75, 0, 0, 1, 0.76f},
                    Alpha_case{"general", 41, 200, 75, 0, 0, 1, 0.76f},
                    Alpha_case{"closed_unchanged", 7, 200, 100, 0, 0, 1, -1.0f}),
    [](const testing::TestParamInfo<Alpha_case>& info) { return std::string(info.param.name); });

struct Mcr_case {
    const char* name;
    float c1, c2, zg;
    double expected_mcr_knm;
    double expected_mb_rd;
};

class Ipe_300_buckling : public testing::TestWithParam<Mcr_case> {};

TEST_P(Ipe_300_buckling, CriticalMomentAndResistance)
{
    // L 6 m, C3 irrelevant (zj = 0). C1 = 1: Mcr 90.38, lambda 1.278, chi 0.4827, Mb,Rd 71.28.
    const Mcr_case& c = GetParam();
    Set_ipe_300_section();
    float mcr = 0;
    // The critical moment is compared in kNm after dividing by 1e6, while Mb,Rd below is compared
    // directly in kNm.
    ASSERT_TRUE(Ltb_critical_moment(6, c.c1, c.c2, 1, 1, c.zg, mcr));
    EXPECT_NEAR(mcr / 1e6, c.expected_mcr_knm, 0.01);
    float mb_rd = 0;
    ASSERT_TRUE(Mb_rd_loaded(6, c.c1, c.c2, 1, 1, c.zg, mb_rd));
    EXPECT_NEAR(mb_rd, c.expected_mb_rd, 0.01);
}

// A zg of +150 mm lowers Mcr below the C1 = 1 value although C1 is 1.12, and -150 mm raises it.
// The sign of zg decides which side of the shear centre the load acts on.
INSTANTIATE_TEST_SUITE_P(
    HandCalculations, Ipe_300_buckling,
    testing::Values(Mcr_case{"c1_1_at_shear_centre", 1, 0, 0, 90.38, 71.28},
                    Mcr_case{"load_on_compressed_side", 1.12f, 0.45f, 150, 78.30, 63.68},
                    Mcr_case{"load_on_tension_side", 1.12f, 0.45f, -150, 130.86, 91.86}),
    [](const testing::TestParamInfo<Mcr_case>& info) { return std::string(info.param.name); });

TEST(LtbResistance, ChiOfTheIpe300AtItsSlenderness)
{
    // lambda = sqrt(628.4e3 x 235 / 90.38e6) = 1.278, alpha 0.21: chi 0.4827.
    EXPECT_NEAR(Chi_lt(0.21f, 1.2782f), 0.4827, 1e-4);
}

TEST(LtbResistance, UnloadedSpanHasNoLoadLevelTerm)
{
    Set_ipe_300_section();
    float mb_unloaded = 0;
    float mb_loaded = 0;
    ASSERT_TRUE(Mb_rd_unloaded(2, 6, 1, 1, mb_unloaded));
    // With zg 0 the C2 term drops out of the formula, so the loaded routine must give exactly the
    // unloaded result (71.28 kNm, as for C1 = 1 over 6 m).
    ASSERT_TRUE(Mb_rd_loaded(6, 1, 0.45f, 1, 2, 0, mb_loaded));
    EXPECT_NEAR(mb_unloaded, 71.28, 0.01);
    EXPECT_EQ(mb_unloaded, mb_loaded);
}

TEST(LtbResistance, GeneralSectionUsesItsTypedProperties)
{
    Set_ipe_300_section();
    section_type = 41;
    // An Iz of 1 would make Mcr almost zero. Matching 90.38 kNm therefore shows that type 41 reads
    // general_iz, general_it and general_iw.
    sec_iz = 1;  // the current-section values must not be used
    general_iz = 6.038e6f;
    general_it = 2.012e5f;
    general_iw = 1.259e11f;
    float mcr = 0;
    ASSERT_TRUE(Ltb_critical_moment(6, 1, 0, 1, 1, 0, mcr));
    EXPECT_NEAR(mcr / 1e6, 90.38, 0.01);
}

// Zero Iz, zero length and closed type 7 are each refused. After the first refusal the output is
// overwritten with 0 rather than left at -1.
TEST(LtbResistance, ValuesThatCannotGiveACriticalMomentAreRefused)
{
    Set_ipe_300_section();
    float mb_rd = -1;
    sec_iz = 0;
    EXPECT_FALSE(Mb_rd_unloaded(1, 6, 1, 1, mb_rd));
    EXPECT_EQ(mb_rd, 0);
    // The section is reset so that only the zero length causes this refusal.
    Set_ipe_300_section();
    EXPECT_FALSE(Mb_rd_unloaded(1, 0, 1, 1, mb_rd));
    section_type = 7;
    EXPECT_FALSE(Mb_rd_unloaded(1, 6, 1, 1, mb_rd));
}

}
