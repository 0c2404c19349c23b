// The block of the general section: its properties as typed in its dialog (and Ay, which no field sets),
// in the dialog's units, without dimensions or weight; then the class option and the two resistances.
#include <string>

#include "model/model.h"
#include "report/section_data_blocks.h"
#include "report/section_data_layout.h"

void Print_section_data_general(Printer_page& page, float x, float y, float pitch)
{
    Section_data_block block(page, x, y, pitch);

    // The property heading stands over the areas, with one empty line under it.
    block.begin_group(standard_group_1, Properties_heading(), false);
    block.next_line();
    block.data_line("Ax", equals_at, general_a, whole_pattern, " mm2");
    block.data_line("Az", equals_at, general_az, whole_pattern, " mm2");
    block.data_line("Ay", equals_at, general_ay, whole_pattern, " mm2");

    // No heading of its own: the moments and moduli start level with the empty line, Ix after Iz.
    block.begin_group(standard_group_2, std::string(), false);
    block.data_line("Iy", equals_at, general_iy, property_pattern, " mm4");
    block.data_line("Iz", equals_at, general_iz, property_pattern, " mm4");
    block.data_line("Ix", equals_at, general_it, property_pattern, " mm4");
    block.data_line("Iw", equals_at, general_iw, property_pattern, " mm6");
    block.data_line("Wel,y", equals_at, general_wely, property_pattern, " mm3");
    block.data_line("Wpl,y", equals_at, general_wply, property_pattern, " mm3");

    Print_capacity_group(block, Class_edge_in_report_language(standard_group_3.edge), sec_class);
}
