// Test fixture of the shear checks: a plate girder whose web buckles in shear, with the figures worked out
// by hand once for every test that uses it.
#pragma once
#include <cmath>

#include "model/model.h"

// Slender plate girder web: hw 1000, tw 6, fy 355 (eps = sqrt(235/355) = 0.81362), eta 1.2, gamma_M1 1,
// flanges b 300, tf 20 top and bottom, Mf,Rd 500 kNm; span 1 of 1 m without stiffeners, spacing 1000 mm,
// non-rigid end post. By hand: lambda_w = 1000 / (86.4 x 0.81362 x 6) = 2.371, chi_w = 0.83 / 2.371 = 0.350,
// Vbw = 430.51 kN per web; at MEd = 0 the flange 300 x 20 adds Vbf = 151.06 kN (c = 282 mm).
inline void Set_slender_web()
{
    span_length[1] = 1;
    section_type = 21;
    sec_hw = 1000;
    sec_tw = 6;
    sec_b = 300;
    sec_tf = 20;
    sec_b1 = sec_b2 = 300;
    sec_tf1 = sec_tf2 = 20;
    steel_fy = 355;
    sec_eps = std::sqrt(235.0f / 355.0f);
    eta = 1.2f;
    gamma_m1 = 1;
    sec_mf_rd = 500;
    sec_v_rd = 999;  // the stocky value: must not appear on the slender path
    sec_vpl_rd = 1234;
    web_stiffener_flag[1] = 0;
    web_stiffener_spacing[1] = 1000;
    end_stiffener_type[1] = 0;
}
