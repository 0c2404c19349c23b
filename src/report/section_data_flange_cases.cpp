// One running list for both compressed flanges, so that the three blocks that print it keep the same line
// positions.
#include "report/section_data_flange_cases.h"

#include "model/model.h"

namespace {
// Above class 3 the resistance stands on an effective modulus, which the block then prints.
constexpr float effective_modulus_class = 3;

// The class written as a whole number, ending at the value edge; no equals text and no unit.
void Class_line(Section_data_block& block, float section_class)
{
    const float y = block.next_line();
    block.page().text(block.x_of(block.column().left), y, "Cross Section Class:");
    block.right_aligned(block.x_of(block.column().edge), y, Section_class_text(section_class));
}

void Case_lines(Section_data_block& block, const Flange_case_texts& texts, float section_class, float top_fibre,
                float bottom_fibre, float moment_resistance)
{
    Class_line(block, section_class);
    if (section_class > effective_modulus_class) {
        const Effective_modulus_line line = Smaller_effective_modulus(top_fibre, bottom_fibre, texts);
        block.resistance_line(line.label, equals_spaced, texts.effective_equals, line.value, property_pattern, " mm3");
    }
    block.resistance_line("My,Rd", equals_spaced, moment_resistance, resistance_pattern, " kNm");
}
}

Effective_modulus_line Smaller_effective_modulus(float top_fibre, float bottom_fibre, const Flange_case_texts& texts)
{
    if (top_fibre < bottom_fibre)
        return {texts.top_fibre_label, top_fibre};
    return {texts.bottom_fibre_label, bottom_fibre};
}

void Print_flange_cases(Section_data_block& block, const Section_data_column& column, const Flange_case_texts& texts)
{
    // With the top flange compressed, modulus 1 is the top fibre's; with the bottom flange compressed,
    // modulus 1 is the bottom fibre's.
    block.begin_underlined_group(column, texts.top_heading);
    Case_lines(block, texts, sec_class_topc, sec_weff_topc_1, sec_weff_topc_2, sec_my_rd_topc);
    block.underlined_line(texts.bottom_heading);
    Case_lines(block, texts, sec_class_botc, sec_weff_botc_2, sec_weff_botc_1, sec_my_rd_botc);
    block.underlined_line("Shear capacity:");
    block.resistance_line("Vc,z,Rd", equals_spaced, sec_vz_rd_shown, resistance_pattern, " kN");
}
