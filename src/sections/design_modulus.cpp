// Modulus and moment resistance in force by section class.
#include "sections/design_modulus.h"

#include "model/current_section.h"
#include "model/section_input.h"

Design_modulus Design_modulus_of_class(int16_t section_class, float w_eff, float m_eff)
{
    // Classes 1 and 2 take the plastic pair only while option_elastic_design is 0; with elastic
    // design chosen they fall through to the elastic pair at the end, like class 3.
    if (section_class <= 2 && option_elastic_design == 0)
        return {sec_wpl_y, sec_mpl_rd};
    if (section_class == 4)
        return {w_eff, m_eff};
    return {sec_wel_y, sec_mel_rd};
}

float Effective_modulus_capped(double w_eff, float w_el)
{
    // For example, a computed 1.373E+7 against a tabled Wel of 1.370E+7 returns 1.370E+7.
    return w_eff > w_el ? w_el : static_cast<float>(w_eff);
}

void Store_fibre_moduli(const Fibre_moduli& topc, const Fibre_moduli& botc)
{
    sec_weff_topc_1 = Effective_modulus_capped(topc.compressed, sec_wel_top);
    // The modulus at the uncompressed fibre is stored as computed, without a cap.
    sec_weff_topc_2 = topc.other;
    sec_weff_botc_1 = Effective_modulus_capped(botc.compressed, sec_wel_bot);
    sec_weff_botc_2 = botc.other;
}

void Use_design_moduli_per_compressed_flange(int16_t (*classify)(float m), float weff_topc, float weff_botc)
{
    // A negative moment puts the top flange in compression, a positive one the bottom flange.
    const int16_t class_topc = classify(-10);
    const int16_t class_botc = classify(10);
    sec_class_topc = class_topc;
    sec_class_botc = class_botc;
    const Design_modulus topc = Design_modulus_of_class(class_topc, weff_topc, sec_meff_rd_topc);
    const Design_modulus botc = Design_modulus_of_class(class_botc, weff_botc, sec_meff_rd_botc);
    sec_w_used_topc = topc.w_used;
    sec_my_rd_topc = topc.my_rd;
    sec_w_used_botc = botc.w_used;
    sec_my_rd_botc = botc.my_rd;
}
