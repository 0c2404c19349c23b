// Effective modulus of the parallel-flange and the sloping-flange channels against an independent
// calculation of EN 1993-1-5 4.4 by parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/model.h"
#include "sections/channel_effective_modulus.h"

namespace {
struct Channel {
    double h, b, tw, tf, r, area, iy;
};

// UPE 200 and UNP 200 (EN 10365 / catalogue: UPE h 200, b 80, tw 6, tf 11, r 13, A 29.0 cm2, Iy 1910 cm4;
// UNP h 200, b 75, tw 8.5, tf 11.5, r1 11.5, A 32.2 cm2, Iy 1910 cm4).
const Channel upe200{200, 80, 6, 11, 13, 2900, 19.1e6};
const Channel unp200{200, 75, 8.5, 11.5, 11.5, 3220, 19.1e6};

// The loaders' classification widths: c = b - tw - r, d = h - 2 tf - 2 r, hw = h - 2 tf.
void set_channel(const Channel& s, double fy)
{
    sec_h = static_cast<float>(s.h);
    sec_b = static_cast<float>(s.b);
    sec_tw = static_cast<float>(s.tw);
    sec_tf = static_cast<float>(s.tf);
    sec_r = static_cast<float>(s.r);
    sec_area = static_cast<float>(s.area);
    sec_iy = static_cast<float>(s.iy);
    sec_wel_y = static_cast<float>(s.iy / (s.h / 2));
    sec_hw = static_cast<float>(s.h - 2 * s.tf);
    sec_d = static_cast<float>(s.h - 2 * s.tf - 2 * s.r);
    sec_c = static_cast<float>(s.b - s.tw - s.r);
    sec_eps = static_cast<float>(std::sqrt(235 / fy));
}

// By parts, in double: the gross section less the ineffective strip of the one compression outstand (at
// tf/2) and the web strip between 0.4 rho bc and 0.6 rho bc; Ieff about the effective centroid by the
// parallel-axis rule, over the distance of the compressed fibre.
// Parallel flanges: outstand limit 0.748, web from tf + r with its psi over d and k_sigma of Table 4.1.
// Sloping flanges: limit 0.673 for flange and web, web from tf, psi over hw, k_sigma 7.81 - 6.29 psi + 9.78 psi^2.
double hand_weff(const Channel& s, double fy, bool sloping)
{
    double eps = std::sqrt(235 / fy);
    double c = s.b - s.tw - s.r, hw = s.h - 2 * s.tf, d = hw - 2 * s.r;
    double lf = (c / s.tf) / (28.4 * eps * std::sqrt(0.43));
    double rho_f = sloping ? (lf <= 0.673 ? 1 : std::min(1.0, (lf - 0.22) / (lf * lf)))
                           : (lf <= 0.748 ? 1 : std::min(1.0, (lf - 0.188) / (lf * lf)));
    double a_f = c * (1 - rho_f) * s.tf;
    double a1 = s.area - a_f;
    double zc = (s.area * s.h / 2 - a_f * s.tf / 2) / a1;
    double start = sloping ? s.tf : s.tf + s.r;
    double bc = zc - start;
    double psi = -((sloping ? hw : d) - bc) / bc;
    double k = sloping || (psi <= 0 && psi >= -1) ? 7.81 - 6.29 * psi + 9.78 * psi * psi
               : psi > 0                           ? 8.2 / (1.05 + psi)
                                                   : 5.98 * (1 - psi) * (1 - psi);
    double lw = (d / s.tw) / (28.4 * eps * std::sqrt(k));
    double rho_w = sloping ? (lw <= 0.673 ? 1 : std::min(1.0, (lw - 0.22) / (lw * lw)))
                           : (lw <= 0.5 + std::sqrt(0.085 - 0.055 * psi)
                                  ? 1
                                  : std::min(1.0, (lw - 0.055 * (3 + psi)) / (lw * lw)));
    double hole = (1 - rho_w) * bc;
    double z_hole = start + 0.4 * rho_w * bc + hole / 2;
    double a_w = hole * s.tw;
    double a_eff = a1 - a_w;
    double z_eff = (s.area * s.h / 2 - a_f * s.tf / 2 - a_w * z_hole) / a_eff;
    double i_eff = s.iy + s.area * std::pow(s.h / 2 - z_eff, 2)
                   - (c * (1 - rho_f) * std::pow(s.tf, 3) / 12 + a_f * std::pow(s.tf / 2 - z_eff, 2))
                   - (s.tw * std::pow(hole, 3) / 12 + a_w * std::pow(z_hole - z_eff, 2));
    return i_eff / z_eff;
}

TEST(Channel_effective_modulus, ParallelFlangesAtAHighYieldStrengthMatchTheHandCalculation)
{
    // fy 1800: c/tf = 61/11 = 5.55 gives lambda_p 0.81 above 0.748, the flange is reduced
    set_channel(upe200, 1800);
    Effective_modulus_channel_UPE();
    double hand = hand_weff(upe200, 1800, false);
    ASSERT_LT(hand, 19.1e6 / 100 * 0.999);
    EXPECT_NEAR(sec_weff_y, hand, 1e-5 * hand);
}

TEST(Channel_effective_modulus, SlopingFlangesAtAHighYieldStrengthMatchTheHandCalculation)
{
    // fy 1800: c/tf = 55/11.5 = 4.78 gives lambda_p 0.71 above 0.673
    set_channel(unp200, 1800);
    Effective_modulus_channel_UNP();
    double hand = hand_weff(unp200, 1800, true);
    ASSERT_LT(hand, 19.1e6 / 100 * 0.999);
    EXPECT_NEAR(sec_weff_y, hand, 1e-5 * hand);
}

TEST(Channel_effective_modulus, FlangeAtTheOutstandLimitIsKeptByUpeButReducedByUnp)
{
    // fy 235 (eps 1) and c/tf = 0.748 x 28.4 x sqrt(0.43): lambda_p 0.748 on the flange
    Channel s = upe200;
    s.b = 0.748 * 28.4 * std::sqrt(0.43) * s.tf + s.tw + s.r;
    set_channel(s, 235);
    Effective_modulus_channel_UPE();
    EXPECT_NEAR(sec_weff_y, s.iy / (s.h / 2), 1e-5 * s.iy / (s.h / 2));

    set_channel(s, 235);
    Effective_modulus_channel_UNP();
    double hand = hand_weff(s, 235, true);
    EXPECT_LT(sec_weff_y, s.iy / (s.h / 2) * 0.999);
    EXPECT_NEAR(sec_weff_y, hand, 1e-5 * hand);
}

TEST(Channel_effective_modulus, BothSwitchesGiveTheElasticModulus)
{
    option_no_flange_buckling = -1;
    option_no_web_buckling = -1;
    for (auto procedure : {&Effective_modulus_channel_UPE, &Effective_modulus_channel_UNP}) {
        set_channel(upe200, 1800);
        procedure();
        EXPECT_NEAR(sec_weff_y, 19.1e6 / 100, 1e-5 * 19.1e6 / 100);
    }
}

TEST(Channel_effective_modulus, StockyChannelKeepsTheElasticModulus)
{
    set_channel(upe200, 355);
    Effective_modulus_channel_UPE();
    EXPECT_NEAR(sec_weff_y, 19.1e6 / 100, 1e-5 * 19.1e6 / 100);
}

TEST(Channel_effective_modulus, NoYieldStrengthIsMarkedInvalid)
{
    set_channel(unp200, 355);
    sec_eps = 0;
    sec_weff_y = 5;
    Effective_modulus_channel_UPE();
    EXPECT_FALSE(sec_valid);
    EXPECT_EQ(sec_weff_y, 5);
}

TEST(Channel_effective_modulus, InvalidSectionIsLeftAlone)
{
    set_channel(upe200, 355);
    sec_valid = false;
    sec_weff_y = 5;
    Effective_modulus_channel_UNP();
    EXPECT_EQ(sec_weff_y, 5);
}
}
