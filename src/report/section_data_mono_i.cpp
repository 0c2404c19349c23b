// The block of the welded singly symmetric I: the heights of the neutral axes and of the shear centre, the
// elastic moduli of both fibres, and the class and resistance once per compressed flange.
#include <string>

#include "model/language_text.h"
#include "model/model.h"
#include "report/section_data_blocks.h"
#include "report/section_data_flange_cases.h"
#include "report/section_data_layout.h"

namespace {
constexpr Section_data_column group_1{0, 8, 20};
constexpr Section_data_column group_2{36, 46, 66};
// The equals text that stands one unit right of its group's column.
constexpr float plastic_equals = 47;
constexpr const char* mm = " mm";
}

void Print_section_data_mono_i(Printer_page& page, float x, float y, float pitch)
{
    Section_data_block block(page, x, y, pitch);

    block.begin_group(group_1, Dimensions_heading(), false);
    block.data_line("h", equals_at, sec_h, whole_pattern, mm);
    // The flange widths as typed in the dialog.
    block.data_line("b1", equals_at, mono_i_b1, whole_pattern, mm);
    block.data_line("b2", equals_at, mono_i_b2, whole_pattern, mm);
    block.data_line("tw", equals_at, sec_tw, one_decimal_pattern, mm);
    block.data_line("tf1", equals_at, sec_tf1, one_decimal_pattern, mm);
    block.data_line("tf2", equals_at, sec_tf2, one_decimal_pattern, mm);
    block.data_line("ez", equals_at, sec_z_elastic, one_decimal_pattern, mm);
    block.data_line("ez-pl", equals_at, sec_z_plastic, one_decimal_pattern, mm);
    block.data_line("zs", equals_at, sec_z_shear_centre, one_decimal_pattern, " mm ");
    block.data_line("g", equals_at, sec_mass, one_decimal_pattern, " kg/m");
    block.data_line("S", equals_at, sec_surface, three_decimals_pattern, " m2/m");

    block.begin_group(group_2, In_language("Section property:", "Tverrsnitts data:"), false);
    block.data_line("A", equals_at, sec_area, whole_pattern, " mm2");
    block.data_line("Ix", equals_at, sec_it, property_pattern, " mm4");
    block.data_line("Iy", equals_at, sec_iy, property_pattern, " mm4");
    block.data_line("Iz", equals_at, sec_iz, property_pattern, " mm4");
    block.data_line("Iw", equals_at, sec_iw, property_pattern, " mm6");
    block.data_line("Wel,yt", equals_at, sec_wel_top, property_pattern, " mm3");
    block.data_line("Wel,yb", equals_at, sec_wel_bot, property_pattern, " mm3");
    block.data_line("Wpl,y", equals_spaced, plastic_equals, sec_wpl_y, property_pattern, " mm3");

    // In English in both languages.
    Print_flange_cases(block, flange_cases_group,
                       {"Topflange in compression:", "Bottom flange in compression:", "Wyeffyt", "Wyeffyb",
                        flange_cases_effective_equals});
}
