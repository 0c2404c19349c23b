// The block of the doubly symmetric I families: the rolled ones with their root radius, the welded and
// British ones without.
#include <string>

#include "model/model.h"
#include "report/section_data_blocks.h"
#include "report/section_data_layout.h"

namespace {
constexpr const char* mm = " mm";

// True for the types numbered from section_hea through section_ipe and for section_inp, so the
// test relies on the order of those constants. Only these types get the r line.
bool has_root_radius(int type)
{
    return (type >= section_hea && type <= section_ipe) || type == section_inp;
}
}

void Print_section_data_i(Printer_page& page, float x, float y, float pitch)
{
    Section_data_block block(page, x, y, pitch);

    block.begin_group(standard_group_1, Dimensions_heading(), true);
    block.data_line("h", equals_at, sec_h, whole_pattern, mm);
    block.data_line("b", equals_at, sec_b, whole_pattern, mm);
    block.data_line("tw", equals_at, sec_tw, one_decimal_pattern, mm);
    block.data_line("tf", equals_at, sec_tf, one_decimal_pattern, mm);
    if (has_root_radius(section_type))
        block.data_line("r", equals_at, sec_r, whole_pattern, mm);
    block.data_line("g", equals_at, sec_mass, one_decimal_pattern, " kg/m");

    block.begin_group(standard_group_2, Properties_heading(), true);
    block.data_line("A", equals_at, sec_area, whole_pattern, "   mm2");
    Print_torsion_to_elastic_modulus(block);
    // Printed whatever the class, unlike the hollow and channel blocks, which print Weff,y only
    // above class 3 or for a reduced modulus.
    block.resistance_line("Weff,y", equals_at, sec_weff_y, property_pattern, " mm3");
    block.data_line("Wpl,y", equals_at, sec_wpl_y, property_pattern, " mm3");

    // The same call closes the general section's block, with the same standard group 3 edge passed
    // through Class_edge_in_report_language.
    Print_capacity_group(block, Class_edge_in_report_language(standard_group_3.edge), sec_class);
}
