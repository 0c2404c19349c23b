// Shear buckling of the webs in the section resistances (EN 1993-1-5 5.1 and Table 5.1, non-rigid end post),
// and the shear area of a stocky web by family (EN 1993-1-1 6.2.6 (3)). hw web height and tw web thickness
// (mm), eps = sqrt(235 / fy), eta the shear-area factor of the annex.
#pragma once

// A web buckles in shear before it yields when hw / tw reaches 72 eps / eta; both sides rounded to single,
// so a web exactly at the limit buckles.
[[nodiscard]] bool Web_buckles_in_shear(double hw, double tw, double eps);

// chi_w with a non-rigid end post: eta while lambda_w = hw / (86.4 eps tw) is below 0.83 / eta, otherwise
// 0.83 / lambda_w rounded to single.
[[nodiscard]] double Chi_w_non_rigid(double hw, double tw, double eps);

// Shear area Av (mm2) of the current section's family for a web that does not buckle, from the current-section
// variables: the I families A - 2 b tf + (tw + 2 r) tf or eta hw tw, whichever is larger (the channels
// A - 2 b tf + (tw + r) tf, the welded I eta hw tw); the singly symmetric I eta hw tw; the rolled tubes
// A h / (h + b); the welded box 2 hw tw; the hat-shaped boxes and the box with unequal flanges 2 eta hw tw; the
// circular tube and the general section their own shear area. 0 for a code that is no family.
[[nodiscard]] double Stocky_web_shear_area();

// Vpl,z,Rd = Av fy / (sqrt(3) gamma_M0) in kN with the stocky-web shear area above, whatever the slenderness
// of the web: the plastic capacity the stiffener dialog sets beside the resistance in force. 0 when gamma_M0
// is not positive.
[[nodiscard]] float Stocky_web_plastic_shear_resistance();
