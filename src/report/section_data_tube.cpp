// The block of the circular tube: diameter and wall, five properties (Iz equals Iy and Iw is 0, so neither
// prints) and the tube's own class; hot finished or cold formed shows in the designation above the block.
#include <string>

#include "model/model.h"
#include "report/section_data_blocks.h"
#include "report/section_data_layout.h"

void Print_section_data_tube(Printer_page& page, float x, float y, float pitch)
{
    Section_data_block block(page, x, y, pitch);

    block.begin_group(standard_group_1, Dimensions_heading(), false);
    block.data_line("d", equals_at, sec_d, one_decimal_pattern, " mm");
    block.data_line("t", equals_at, sec_tw, one_decimal_pattern, " mm");
    block.data_line("g", equals_at, sec_mass, one_decimal_pattern, " kg/m");
    block.data_line("S", equals_at, sec_surface, three_decimals_pattern, " m2/m");

    block.begin_group(standard_group_2, Properties_heading(), false);
    block.data_line("A", equals_at, sec_area, whole_pattern, " mm2");
    block.data_line("Ix", equals_at, sec_it, property_pattern, " mm4");
    block.data_line("Iy", equals_at, sec_iy, property_pattern, " mm4");
    block.data_line("Wel,y", equals_at, sec_wel_y, property_pattern, " mm3");
    block.data_line("Wply", equals_at, sec_wpl_y, property_pattern, " mm3");

    // The tube keeps its class apart from sec_class.
    Print_capacity_group(block, Class_edge_in_report_language(standard_group_3.edge), tube_class);
}
