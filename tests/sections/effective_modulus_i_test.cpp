// Effective modulus of the doubly symmetric I sections against an independent calculation of EN 1993-1-5 4.4.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "model/model.h"
#include "sections/effective_modulus_i.h"
#include "sections/open_section_resistance.h"
#include "sections/welded_i_section.h"

namespace {
struct I_section {
    double h, b, tw, tf, r, area, iy, fy;
};

void set_current_section(const I_section& s)
{
    sec_h = static_cast<float>(s.h);
    sec_b = static_cast<float>(s.b);
    sec_tw = static_cast<float>(s.tw);
    sec_tf = static_cast<float>(s.tf);
    sec_r = static_cast<float>(s.r);
    sec_area = static_cast<float>(s.area);
    sec_iy = static_cast<float>(s.iy);
    sec_wel_y = static_cast<float>(s.iy / (s.h / 2));
    sec_c = static_cast<float>((s.b - s.tw - 2 * s.r) / 2);
    sec_d = static_cast<float>(s.h - 2 * (s.tf + s.r));
    sec_eps = static_cast<float>(std::sqrt(235 / s.fy));
}

struct Hand_result {
    double rho_f, rho_w, w_eff;
};

// EN 1993-1-5 4.4 by parts, in double throughout: the gross section less the two ineffective flange strips
// (at mid-thickness of the compression flange) and the ineffective web strip between be1 = 0.4 rho bc and
// be2 = 0.6 rho bc; second moment about the centroid of the effective section by the parallel-axis rule,
// divided by the distance of the compressed fibre. Flange first; psi from the section with the reduced flange
// and the gross web; d = h - 2 (tf + r) starts tf + r below the compressed fibre.
Hand_result hand_weff(const I_section& s, bool flange_switch = false, bool web_switch = false)
{
    double eps = std::sqrt(235 / s.fy);
    double c = (s.b - s.tw - 2 * s.r) / 2, d = s.h - 2 * (s.tf + s.r);
    double lf = (c / s.tf) / (28.4 * eps * std::sqrt(0.43));
    double rho_f = lf <= 0.748 ? 1 : std::min(1.0, (lf - 0.188) / (lf * lf));
    if (flange_switch)
        rho_f = 1;
    double a_f = 2 * c * (1 - rho_f) * s.tf;  // removed flange strips, centroid tf/2 from the compressed fibre
    double a1 = s.area - a_f;
    double zc = (s.area * s.h / 2 - a_f * s.tf / 2) / a1;
    double bc = zc - s.tf - s.r;
    double psi = -(d - bc) / bc;
    double k = psi > 0 ? 8.2 / (1.05 + psi) : psi < -1 ? 5.98 * (1 - psi) * (1 - psi) : 7.81 - 6.29 * psi + 9.78 * psi * psi;
    double lw = (d / s.tw) / (28.4 * eps * std::sqrt(k));
    double rho_w = lw <= 0.5 + std::sqrt(0.085 - 0.055 * psi) ? 1 : std::min(1.0, (lw - 0.055 * (3 + psi)) / (lw * lw));
    if (web_switch)
        rho_w = 1;
    double hole = (1 - rho_w) * bc;
    double z_hole = s.tf + s.r + 0.4 * rho_w * bc + hole / 2;
    double a_w = hole * s.tw;
    double a_eff = a1 - a_w;
    double z_eff = (s.area * s.h / 2 - a_f * s.tf / 2 - a_w * z_hole) / a_eff;
    double i_eff = s.iy + s.area * std::pow(s.h / 2 - z_eff, 2)
                   - (2 * c * (1 - rho_f) * std::pow(s.tf, 3) / 12 + a_f * std::pow(s.tf / 2 - z_eff, 2))
                   - (s.tw * std::pow(hole, 3) / 12 + a_w * std::pow(z_hole - z_eff, 2));
    return {rho_f, rho_w, i_eff / z_eff};
}

// HEA 280 (EN 10365: h 270, b 280, tw 8, tf 13, r 24, A 97.3 cm2, Iy 13670 cm4) at fy 690: c/tf 8.62 above
// 14 eps = 8.17, the flange is class 4 and reduced; the web d/tw 24.5 stays class 1.
const I_section hea280_fy690{270, 280, 8, 13, 24, 9730, 136.7e6, 690};
// A welded plate girder with a slender web: h 1200, b 300, tw 6, tf 20, r 4 (weld allowance), S355.
// Iy = 300 x 1200^3 / 12 - 294 x 1160^3 / 12.
const I_section girder_s355{1200, 300, 6, 20, 4, 2 * 300 * 20 + 1160 * 6,
                            300.0 * 1200 * 1200 * 1200 / 12 - 294.0 * 1160 * 1160 * 1160 / 12, 355};

TEST(Effective_modulus_I, SlenderFlangeOfHea280AtFy690MatchesTheHandCalculation)
{
    set_current_section(hea280_fy690);
    Effective_modulus_I();
    Hand_result hand = hand_weff(hea280_fy690);
    EXPECT_NEAR(hand.rho_f, 0.962, 0.0005);
    EXPECT_EQ(hand.rho_w, 1.0);
    EXPECT_NEAR(hand.w_eff, 9.88e5, 0.005e5);
    EXPECT_NEAR(sec_weff_y, hand.w_eff, 1e-5 * hand.w_eff);
    EXPECT_LT(sec_weff_y, 136.7e6 / 135);  // below Wel,y 1.013e6
    EXPECT_TRUE(sec_valid);
}

TEST(Effective_modulus_I, SlenderWebOfAGirderMatchesTheHandCalculation)
{
    set_current_section(girder_s355);
    Effective_modulus_I();
    Hand_result hand = hand_weff(girder_s355);
    ASSERT_LT(hand.rho_w, 0.9);  // the web is really reduced
    EXPECT_NEAR(sec_weff_y, hand.w_eff, 1e-5 * hand.w_eff);
}

TEST(Effective_modulus_I, WeldedGirderWithSlenderFlangeAndWebThroughItsFamily)
{
    // Welded I h 1500, b 500, tw 8, tf 15, S355: weld allowance r = 4, outstand c = (500 - 8 - 8) / 2 = 242,
    // c/tf 16.1 above 14 eps = 11.39, d/tw 1462 / 8 = 182.8 above 124 eps = 100.9: class 4, both plates reduced.
    // A = 2 x 500 x 15 + 1470 x 8, Iy = 500 x 1500^3 / 12 - 492 x 1470^3 / 12.
    const I_section girder{1500, 500, 8, 15, 4, 2 * 500 * 15 + 1470 * 8,
                           500.0 * 1500 * 1500 * 1500 / 12 - 492.0 * 1470 * 1470 * 1470 / 12, 355};
    welded_i_h = 1500, welded_i_b = 500, welded_i_tw = 8, welded_i_tf = 15;
    steel_density = 7850;
    section_type = 21;
    Plate_properties_welded_I();
    steel_fy = 355;
    sec_eps = static_cast<float>(std::sqrt(235.0 / 355));
    gamma_m0 = 1.0f;
    gamma_m1 = 1.0f;
    eta = 1.2f;
    Effective_modulus_I();
    Rolled_class_and_resistance();
    ASSERT_TRUE(sec_valid);
    EXPECT_NEAR(sec_iy, girder.iy, girder.iy * 1e-6);
    const Hand_result hand = hand_weff(girder);
    ASSERT_LT(hand.rho_f, 0.8);
    ASSERT_LT(hand.rho_w, 0.8);
    EXPECT_EQ(sec_class, 4);
    EXPECT_NEAR(sec_weff_y, hand.w_eff, 1e-5 * hand.w_eff);
    EXPECT_NEAR(sec_my_rd, hand.w_eff * 355 / 1e6, 1e-5 * hand.w_eff * 355 / 1e6);
    // hw / tw = 1470 / 8 above 72 eps / eta: the web alone in shear, lambda_w = 1470 / (86.4 eps 8) = 2.614,
    // chi_w = 0.83 / 2.614 = 0.3175, V = 0.3175 x 1470 x 8 x 355 / sqrt(3) = 765.3 kN.
    const double lambda_w = 1470 / (86.4 * std::sqrt(235.0 / 355) * 8);
    EXPECT_NEAR(sec_v_rd, 0.83 / lambda_w * 1470 * 8 * 355 / std::sqrt(3.0) / 1000, 0.01);
    EXPECT_NEAR(sec_v_rd, 765.3, 0.1);
}

struct Switch_case {
    std::string name;
    I_section section;
    int16_t flange_option;
    int16_t web_option;
};

class Effective_modulus_switches : public testing::TestWithParam<Switch_case> {};

TEST_P(Effective_modulus_switches, MatchTheHandCalculationWithThatPlateKeptWhole)
{
    const Switch_case& p = GetParam();
    set_current_section(p.section);
    option_no_flange_buckling = p.flange_option;
    option_no_web_buckling = p.web_option;
    Effective_modulus_I();
    Hand_result hand = hand_weff(p.section, p.flange_option == -1, p.web_option == -1);
    EXPECT_NEAR(sec_weff_y, hand.w_eff, 1e-5 * hand.w_eff);
}

INSTANTIATE_TEST_SUITE_P(Plates, Effective_modulus_switches,
                         testing::Values(Switch_case{"FlangeSwitchOnHea280", hea280_fy690, -1, 0},
                                         Switch_case{"WebSwitchOnGirder", girder_s355, 0, -1},
                                         Switch_case{"FlangeSwitchOnGirder", girder_s355, -1, 0}),
                         [](const auto& info) { return info.param.name; });

TEST(Effective_modulus_I, BothSwitchesGiveTheElasticModulus)
{
    for (const I_section& s : {hea280_fy690, girder_s355}) {
        set_current_section(s);
        option_no_flange_buckling = -1;
        option_no_web_buckling = -1;
        Effective_modulus_I();
        EXPECT_NEAR(sec_weff_y, s.iy / (s.h / 2), 1e-5 * s.iy / (s.h / 2));
    }
}

TEST(Effective_modulus_I, StockyPlatesGiveTheElasticModulus)
{
    // HEA 200 in S355 (h 190, b 200, tw 6.5, tf 10, r 18, A 53.8 cm2, Iy 3692 cm4): every rho is 1
    I_section hea200{190, 200, 6.5, 10, 18, 5380, 36.92e6, 355};
    set_current_section(hea200);
    Effective_modulus_I();
    EXPECT_NEAR(sec_weff_y, 36.92e6 / 95, 1e-5 * 36.92e6 / 95);
}

TEST(Effective_modulus_I, NoCompressedWebIsMarkedInvalid)
{
    // h / 2 = tf + r: the web's straight part has no depth
    I_section flat{40, 200, 6, 16, 4, 2 * 200 * 16 + 8 * 6, 1e6, 355};
    set_current_section(flat);
    sec_weff_y = 123;
    Effective_modulus_I();
    EXPECT_FALSE(sec_valid);
    EXPECT_EQ(sec_weff_y, 123);
}

TEST(Effective_modulus_I, NoYieldStrengthIsMarkedInvalid)
{
    set_current_section(hea280_fy690);
    sec_eps = 0;
    sec_weff_y = 123;
    Effective_modulus_I();
    EXPECT_FALSE(sec_valid);
    EXPECT_EQ(sec_weff_y, 123);
}

TEST(Effective_modulus_I, InvalidSectionIsLeftAlone)
{
    set_current_section(hea280_fy690);
    sec_valid = false;
    sec_weff_y = 123;
    Effective_modulus_I();
    EXPECT_EQ(sec_weff_y, 123);
}
}
