// The steel strength rule: fy by thickness, fy / gamma_M0 and epsilon.
#include "sections/steel_strength.h"

#include <cmath>

#include "model/annex_settings.h"
#include "model/current_section.h"
#include "model/section_input.h"
#include "platform/number_format.h"
#include "platform/windows.h"
#include "sections/material_table.h"

bool Set_steel_strength(int16_t grade)
{
    // Rows 0 .. steel_grade_last - 1 are table grades; a negative index (a damaged project or defaults file)
    // must not reach the table either.
    const bool table_grade = grade >= 0 && grade < steel_grade_last && grade < max_steel_grades;
    if (table_grade)
        steel_fy = sec_t_max > fy_thickness_limit ? steel_fy_table[grade][2] : steel_fy_table[grade][1];
    steel_fy_design = gamma_m0 > 0 ? steel_fy / gamma_m0 : 0.0f;
    sec_eps = steel_fy > 0 ? static_cast<float>(std::sqrt(235.0 / static_cast<double>(steel_fy))) : 0.0f;
    Main_form().set_text("ifyk", Format_number(steel_fy, "#000"));
    return !(table_grade && sec_t_max > fy_table_thickness_limit);
}
