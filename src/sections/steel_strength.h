// The steel strength of the current section: the yield strength from the material table by the governing
// thickness, the design strength and epsilon.
#pragma once
#include <cstdint>

// Thickness up to which the first fy column of the material table applies (mm, inclusive).
constexpr float fy_thickness_limit = 40.0f;
// Thickness up to which the second column applies (mm, inclusive). The table, like EN 1993-1-1 Table 3.1,
// gives no yield strength for thicker plates.
constexpr float fy_table_thickness_limit = 80.0f;

// Sets steel_fy from row `grade` of the material table (column 1 when sec_t_max <= 40 mm, else column 2),
// then steel_fy_design = fy / gamma_M0, sec_eps = sqrt(235 / fy) and the main window's fy box "ifyk".
// The last row (the user-defined grade) and any index outside the rows read keep the steel_fy in force.
// A zero fy or gamma_M0 gives a zero epsilon or design strength instead of a division by zero.
// False when a grade of the table has no yield strength for the governing thickness (over 80 mm): steel_fy
// then holds the value of 40 to 80 mm, shown and saved as it is, but a section of such plates must not be
// verified with it.
[[nodiscard]] bool Set_steel_strength(int16_t grade);
