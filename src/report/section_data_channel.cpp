// The block of the channels UPE, UNP, PFC and CH: one root radius r for the parallel-flange series, the
// radii r1 and r2 for the sloping-flange ones, the shear-centre and centroid distances et and es, and
// either the effective or the plastic modulus on the seventh line of the properties.
#include <string>

#include "model/model.h"
#include "report/section_data_blocks.h"
#include "report/section_data_layout.h"

namespace {
constexpr const char* mm = " mm";
// The properties' values end further right than on the standard grid.
constexpr Section_data_column channel_group_2{40, 50, 70};
constexpr float channel_class_edge = standard_group_3.edge + 2;

bool has_sloping_flanges()
{
    return section_type == section_unp || (section_type == section_british_c && british_c_subtype != british_pfc);
}
}

void Print_section_data_channel(Printer_page& page, float x, float y, float pitch)
{
    Section_data_block block(page, x, y, pitch);

    // Only the radius lines print the spaced equals text.
    block.begin_group(standard_group_1, Dimensions_heading(), false);
    block.data_line("h", equals_at, sec_h, whole_pattern, mm);
    block.data_line("b", equals_at, sec_b, whole_pattern, mm);
    block.data_line("tw", equals_at, sec_tw, one_decimal_pattern, mm);
    block.data_line("tf", equals_at, sec_tf, one_decimal_pattern, mm);
    if (has_sloping_flanges()) {
        // UNP keeps its root radius r1 apart; the CH table's r1 is read into sec_r.
        block.data_line("r1", equals_spaced, section_type == section_unp ? sec_r1 : sec_r, one_decimal_pattern, mm);
        block.data_line("r2", equals_spaced, sec_r2, one_decimal_pattern, mm);
    } else {
        block.data_line("r", equals_spaced, sec_r, one_decimal_pattern, mm);
    }
    block.data_line("et", equals_at, sec_et, one_decimal_pattern, mm);
    block.data_line("es", equals_at, sec_es, one_decimal_pattern, mm);
    block.data_line("g", equals_at, sec_mass, one_decimal_pattern, " kg/m");
    block.data_line("S", equals_at, sec_surface, three_decimals_pattern, " m2/m");

    // A reduced section shows its effective modulus in place of the plastic one, never both.
    block.begin_group(channel_group_2, Properties_heading(), true);
    block.data_line("A", equals_at, sec_area, whole_pattern, " mm2");
    Print_torsion_to_elastic_modulus(block);
    if (sec_weff_y < sec_wel_y)
        block.resistance_line("Weff,y", equals_spaced, sec_weff_y, property_pattern, " mm3");
    else
        block.data_line("Wpl,y", equals_spaced, sec_wpl_y, property_pattern, " mm3");

    // The class ends two right of the value edge in both languages, clear of the longer Norwegian label, and
    // " My" behind it still ends within the frame.
    block.begin_group(standard_group_3, Capacity_heading(), false);
    block.class_line(channel_class_edge, sec_class);
    page.print(" My");
    block.resistance_line("My,Rd", equals_spaced, sec_my_rd, resistance_pattern, " kNm");
    block.resistance_line("Vc,z,Rd", equals_at, sec_vz_rd_shown, resistance_pattern, " kN");
}
