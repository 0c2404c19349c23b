// Class limits of EN 1993-1-1 Table 5.2 as the welded families with unequal flanges apply them: a web under
// bending with its plastic compressed fraction alpha and elastic stress ratio psi, an outstand flange and an
// internal flange part in compression. eps = sqrt(235 / fy).
#pragma once
#include <cstdint>

// Web ratio d / tw (single). alpha > 0.5: classes 1 and 2 up to 396 eps / (13 alpha - 1) and 456 eps /
// (13 alpha - 1); 0 < alpha <= 0.5: up to 36 eps / alpha and 41.5 eps / alpha; alpha <= 0: class 1 (no
// compressed part). These limits are rounded to single. Otherwise class 3 up to 126 eps / (2 + psi) for psi > -1
// and 62 eps (1 - psi) sqrt(-psi) for psi <= -1 (compared in double), else 4. All inclusive. A web without
// elastic compression at its compressed end (psi undefined) cannot buckle and is at most class 3.
[[nodiscard]] int16_t Web_class_in_bending(float d_tw, float alpha, double psi, bool elastically_compressed, float eps);

// Class of the web of a section with unequal flanges: the web part d, centred in the height hw between a top
// flange tf1 and a bottom flange tf2, with the top (top = true) or the bottom flange compressed; z_el and z_pl
// are the elastic and plastic neutral axes above the bottom face. alpha and psi are taken over d, the part the
// ratio d / tw classifies (Table 5.2 measures both over c = d).
[[nodiscard]] int16_t Web_class_unequal_flanges(bool top, double h, double tf1, double tf2, double hw, double d,
                                                double tw, double z_el, double z_pl, float eps);

// Outstand c / tf (single) against 9, 10 and 14 eps (single), inclusive. A negative width is class 1.
[[nodiscard]] int16_t Outstand_class(float c_tf, float eps);

// Internal flange part w / tf (single) in compression: class 1 below 33 eps, 2 below 38 eps (strict), 3 up to
// 42 eps (inclusive), else 4; limits rounded to single.
[[nodiscard]] int16_t Internal_flange_class(float w_tf, float eps);
