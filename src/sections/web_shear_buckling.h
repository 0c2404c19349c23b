// Shear buckling of the webs in the section resistances (EN 1993-1-5 5.1 and Table 5.1, non-rigid end post).
// hw web height and tw web thickness (mm), eps = sqrt(235 / fy), eta the shear-area factor of the annex.
#pragma once

// A web buckles in shear before it yields when hw / tw reaches 72 eps / eta; both sides rounded to single,
// so a web exactly at the limit buckles.
[[nodiscard]] bool Web_buckles_in_shear(double hw, double tw, double eps);

// chi_w with a non-rigid end post: eta while lambda_w = hw / (86.4 eps tw) is below 0.83 / eta, otherwise
// 0.83 / lambda_w rounded to single.
[[nodiscard]] double Chi_w_non_rigid(double hw, double tw, double eps);
