// Shipped sections through the whole section computation against figures published outside the program: the
// catalogue shear areas of rolled I and H sections, and the yield strength of EN 1993-1-1 Table 3.1 for the
// governing plate thickness of every family.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "model/model.h"
#include "sections/section_dispatcher.h"
#include "support/section_helpers.h"

namespace {
// Shipped tables, S355 (row 2 of the shipped material table: 355 N/mm2 up to 40 mm, 335 above),
// gamma_M0 = gamma_M1 = 1.0, eta 1.2; the hat boxes without flange loading.
void start_with_shipped_tables()
{
    Start_with_tables(ZOLM_BUILD_DATA_DIR);
    hsq_flange_load_option = 1;
}

struct Shear_area_case {
    const char* name;
    int16_t type;
    int16_t row;
    double av_cm2;  // Av,z of the ArcelorMittal catalogue
    int16_t grade = 2;  // S355; row 0 is S235
    double fy = 355;
};

class Catalogue_shear_area : public testing::TestWithParam<Shear_area_case> {};

TEST_P(Catalogue_shear_area, OfTheShippedRowMatchesTheCatalogue)
{
    const Shear_area_case& c = GetParam();
    start_with_shipped_tables();
    steel_grade_index = c.grade;
    section_type = c.type;
    row_hea = row_heb = row_hem = row_ipe = c.row;
    Calc_section(1);
    ASSERT_TRUE(sec_valid);
    EXPECT_NEAR(sec_shear_area, c.av_cm2 * 100, c.av_cm2 * 100 * 3e-3);
    // Stocky webs: Vpl,Rd = Av fy / sqrt(3) (EN 1993-1-1 6.2.6 (2)).
    const double v = c.av_cm2 * 100 * c.fy / std::sqrt(3.0) / 1000;
    EXPECT_NEAR(sec_v_rd, v, v * 3e-3);
}

INSTANTIATE_TEST_SUITE_P(RolledI, Catalogue_shear_area,
                         testing::Values(Shear_area_case{"IPE80", 4, 0, 3.58}, Shear_area_case{"IPE300", 4, 10, 25.68},
                                         Shear_area_case{"IPE600", 4, 17, 83.78},
                                         Shear_area_case{"HEA200", 1, 5, 18.08},
                                         Shear_area_case{"HEA1000InS235", 1, 23, 184.6, 0, 235},
                                         Shear_area_case{"HEB300", 2, 10, 47.43},
                                         Shear_area_case{"HEM300", 3, 10, 90.53}),
                         [](const testing::TestParamInfo<Shear_area_case>& info) { return info.param.name; });

TEST(Catalogue_shear_area, Hea1000InS355BucklesInShear)
{
    // hw / tw = 928 / 16.5 = 56.24 is above 72 eps / eta = 48.81: EN 1993-1-5 5.2 with a non-rigid end post and
    // the web alone. lambda_w = 928 / (86.4 x 0.813617 x 16.5) = 0.800075, chi_w = 0.83 / 0.800075 = 1.037403,
    // V = 1.037403 x 928 x 16.5 x 355 / sqrt(3) = 3255.72 kN, below the 3783.5 kN of the catalogue's Av.
    start_with_shipped_tables();
    section_type = 1;
    row_hea = 23;
    Calc_section(1);
    ASSERT_TRUE(sec_valid);
    EXPECT_NEAR(sec_shear_area, 928 * 16.5, 1e-2);
    EXPECT_NEAR(sec_v_rd, 3255.72, 0.01);
}

TEST(Shipped_hollow_section, SlenderFlangeOfCfrhs500x300x6InS355)
{
    // CFRHS 500 x 300 x 6 upright (A 93.6 cm2, Iy 33000 cm4), S355. Compression flange c = b - 3 t = 282,
    // c / t 47 above 42 eps = 34.2: class 4, internal plate lambda_p = 47 / (28.4 eps 2) = 1.0170,
    // rho = (1.0170 - 0.22) / 1.0170^2 = 0.7706. Web d = h - 3 t = 482 from 1.5 t below the face, psi from the
    // section with the reduced flange, k_sigma of EN 1993-1-5 Table 4.1: not reduced (d / t 80.3 is class 3).
    // Effective section: the gross tube less the flange strip (1 - rho) c t at depth t / 2.
    Start_with_tables(ZOLM_BUILD_DATA_DIR);
    section_type = 9;
    row_cfrhs = 112;
    rhs_upright = 1;
    Calc_section(1);
    ASSERT_TRUE(sec_valid);
    EXPECT_EQ(sec_caption, "CFRHS 500x300x6 (Cold formed)");
    const double eps = std::sqrt(235.0 / 355), a = 9360, iy = 33000e4, h = 500, t = 6, c = 282;
    const double lambda_p = (c / t) / (28.4 * eps * 2);
    const double rho = (lambda_p - 0.22) / (lambda_p * lambda_p);
    const double lost = (1 - rho) * c * t;
    const double z_eff = (a * h / 2 - lost * t / 2) / (a - lost);
    const double i_eff = iy + a * (h / 2 - z_eff) * (h / 2 - z_eff) - c * (1 - rho) * t * t * t / 12 -
                         lost * (z_eff - t / 2) * (z_eff - t / 2);
    EXPECT_NEAR(rho, 0.7706, 1e-4);
    EXPECT_EQ(sec_class_flange, 4);
    EXPECT_EQ(sec_class_web, 3);
    EXPECT_NEAR(sec_weff_y, i_eff / z_eff, i_eff / z_eff * 1e-5);
    EXPECT_NEAR(sec_weff_y, 1.1711e6, 0.0001e6);
    EXPECT_NEAR(sec_my_rd, i_eff / z_eff * 355 / 1e6, 0.01);
}

struct Thickness_case {
    const char* name;
    std::function<void()> choose;
    float fy;
};

class Yield_strength_by_thickness : public testing::TestWithParam<Thickness_case> {};

TEST_P(Yield_strength_by_thickness, FollowsTheGoverningPlate)
{
    start_with_shipped_tables();
    GetParam().choose();
    Calc_section(1);
    ASSERT_TRUE(sec_valid);
    EXPECT_EQ(steel_fy, GetParam().fy);
}

INSTANTIATE_TEST_SUITE_P(
    EveryFamily, Yield_strength_by_thickness,
    testing::Values(
        // HEM 340 and HEM 1000 have 40 mm flanges, exactly at the limit; UC 356x406x634 has tf 77 mm.
        Thickness_case{"Hem340", [] { section_type = 3, row_hem = 12; }, 355},
        Thickness_case{"Hem1000", [] { section_type = 3, row_hem = 23; }, 355},
        Thickness_case{"Uc356x406x634", [] { section_type = 101, british_u_subtype = 2, row_uc = 0; }, 335},
        Thickness_case{"MonoIThickBottomFlange",
                       [] {
                           section_type = 22, mono_i_h = 900, mono_i_b1 = 300, mono_i_b2 = 400, mono_i_tw = 12;
                           mono_i_tf1 = 20, mono_i_tf2 = 45;
                       },
                       335},
        Thickness_case{"WeldedBoxFlange41",
                       [] { section_type = 23, box_h = 800, box_b = 600, box_a = 50, box_tw = 12, box_tf = 41; },
                       335},
        Thickness_case{"HatBoxTopFlange50",
                       [] {
                           section_type = 24, hsq_h = 400, hsq_b1 = 300, hsq_b2 = 540, hsq_c = 5, hsq_tw = 10;
                           hsq_tf1 = 50, hsq_tf2 = 20, hsq_load_share_pct = 50;
                       },
                       335},
        Thickness_case{"HatBoxUnequalWeb45",
                       [] {
                           section_type = 25, hsq2_h = 600, hsq2_b1 = 300, hsq2_b2 = 430, hsq2_c = 5, hsq2_tw = 45;
                           hsq2_tf1 = 25, hsq2_tf2 = 15;
                       },
                       335},
        Thickness_case{"BoxUnequalFlange45",
                       [] {
                           section_type = 27, box2_h = 900, box2_b1 = 600, box2_b2 = 600, box2_c = 25, box2_tw = 12;
                           box2_tf1 = 20, box2_tf2 = 45;
                       },
                       335},
        Thickness_case{"Tube1000x45", [] { section_type = 31, tube_d = 1000, tube_t = 45; }, 335},
        Thickness_case{"Tube1000x40", [] { section_type = 31, tube_d = 1000, tube_t = 40; }, 355}),
    [](const testing::TestParamInfo<Thickness_case>& info) { return info.param.name; });
}

// UB 914 x 419 x 343 in S355 is class 1 (web d / tw = (911.8 - 2 (32 + 24.1)) / 19.4 = 41.2 < 72 eps = 58.6,
// flange (418.5 - 19.4 - 2 x 24.1) / 2 / 32 = 5.5 < 9 eps = 7.3): nothing of it is reduced, so its effective
// modulus is its elastic one, 13700 cm3 as published. The unreduced 2 Iy / h of the table's Iy, 2 x 626000e4
// / 911.8 = 1.3731e7 mm3, lies above the rounded published value and must not show as Weff,y.
TEST(Effective_modulus, NeverAboveTheElasticModulusOfUb914x419x343)
{
    start_with_shipped_tables();
    section_type = 101;
    british_u_subtype = 1;
    row_ub = 10;
    Calc_section(1);
    ASSERT_TRUE(sec_valid);
    ASSERT_EQ(sec_caption, "UB 914x419x343");
    EXPECT_FLOAT_EQ(sec_wel_y, 1.37e7f);
    EXPECT_FLOAT_EQ(sec_weff_y, 1.37e7f);
}

// The welded box 150 x 300, a 0, tw 10, tf 50 in S355 (fy 335 for its 50 mm flanges, EN 1993-1-1 Table 3.1):
// class 1 (flange c / tf = (300 - 2 x 10) / 50 = 5.6 < 33 eps = 27.6, web d / tw = (150 - 2 (50 + 4)) / 10
// = 4.2 < 72 eps = 60.3), so My,Rd = Wpl,y fy = (2 x 15000 x 50 + 2 x 10 x 25 x 25) x 335 = 506.69 kNm;
// Vz,Rd = 2 hw tw fy / sqrt(3) = 2 x 50 x 10 x 335 / sqrt(3) = 193.41 kN.
TEST(Welded_box, FlangesOverAThirdOfTheDepthAreComputed)
{
    start_with_shipped_tables();
    section_type = 23;
    box_h = 150;
    box_b = 300;
    box_a = 0;
    box_tw = 10;
    box_tf = 50;
    Calc_section(1);
    ASSERT_TRUE(sec_valid);
    EXPECT_EQ(steel_fy, 335.0f);
    EXPECT_FLOAT_EQ(sec_area, 31000.0f);
    EXPECT_EQ(sec_class, 1);
    EXPECT_NEAR(sec_my_rd, 1512500.0 * 335 / 1e6, 0.01);
    EXPECT_NEAR(sec_v_rd, 2 * 50 * 10 * 335 / std::sqrt(3.0) / 1000, 0.01);
    EXPECT_LE(sec_weff_y, sec_wel_y);
}

