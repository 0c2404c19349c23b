// The block of the hollow sections and the welded box: a wall t and a corner radius for the hollow
// sections, web and flange thicknesses and the flanges' overhang a for the box.
#include <string>

#include "model/model.h"
#include "model/section_types.h"
#include "report/section_data_blocks.h"
#include "report/section_data_layout.h"

namespace {
constexpr const char* mm = " mm";
constexpr float effective_modulus_class = 3;
}

void Print_section_data_hollow(Printer_page& page, float x, float y, float pitch)
{
    Section_data_block block(page, x, y, pitch);
    const bool box = section_type == section_welded_box;

    block.begin_group(standard_group_1, Dimensions_heading(), false);
    block.data_line("h", equals_at, sec_h, whole_pattern, mm);
    block.data_line("b", equals_at, sec_b, whole_pattern, mm);
    block.data_line(box ? "tw" : "t", equals_spaced, sec_tw, one_decimal_pattern, mm);
    if (box)
        block.data_line("tf", equals_spaced, sec_tf, one_decimal_pattern, mm);
    if (box && box_a != 0)
        block.data_line("a", equals_spaced, box_a, one_decimal_pattern, mm);
    if (!Is_welded(section_type))
        block.data_line("r", equals_spaced, sec_r, one_decimal_pattern, mm);
    block.data_line("g", equals_spaced, sec_mass, one_decimal_pattern, " kg/m");
    block.data_line("S", equals_spaced, sec_surface, three_decimals_pattern, " m2/m");

    block.begin_group(standard_group_2, Properties_heading(), true);
    block.data_line("A", equals_at, sec_area, whole_pattern, " mm2");
    Print_torsion_to_elastic_modulus(block);
    // A section that cannot be verified has no class of its own to call for an effective modulus.
    if (sec_valid && sec_class > effective_modulus_class)
        block.resistance_line("Weff,y", equals_spaced, sec_weff_y, property_pattern, " mm3");
    block.data_line("Wpl,y", equals_spaced, sec_wpl_y, property_pattern, " mm3");

    // The class directly behind its label, "My" one blank behind it: one run of text.
    block.begin_group(standard_group_3, Capacity_heading(), false);
    page.set_current_x(block.x_of(standard_group_3.left));
    page.set_current_y(block.next_line());
    page.print(Section_class_label(), Print_end::same_line);
    page.print(Section_class_text(sec_class), Print_end::same_line);
    page.print(" My");
    block.resistance_line("My,Rd", equals_spaced, sec_my_rd, resistance_pattern, " kNm");
    block.resistance_line("Vc,z,Rd", equals_at, sec_vz_rd_shown, resistance_pattern, " kN");
}
