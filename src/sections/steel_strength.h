// The steel strength of the current section: the yield strength from the material table by the governing
// thickness, the design strength and epsilon.
#pragma once
#include <cstdint>

// Thickness up to which the first fy column of the material table applies (mm, inclusive).
constexpr float fy_thickness_limit = 40.0f;

// Sets steel_fy from row `grade` of the material table (column 1 when sec_t_max <= 40 mm, else column 2),
// then steel_fy_design = fy / gamma_M0, sec_eps = sqrt(235 / fy) and the main window's fy box "ifyk".
// The last row (the user-defined grade) and any index outside the rows read keep the steel_fy in force.
// A zero fy or gamma_M0 gives a zero epsilon or design strength instead of a division by zero.
void Set_steel_strength(int16_t grade);
