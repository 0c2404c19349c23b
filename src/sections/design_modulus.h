// The section modulus and moment resistance that a section's class puts in force, shared by every family
// classified in bending.
#pragma once
#include <cstdint>

struct Design_modulus {
    float w_used;
    float my_rd;
};

// Plastic (sec_wpl_y, sec_mpl_rd) for classes 1 and 2 unless elastic design is chosen, the effective modulus
// `w_eff` with `m_eff` for class 4, elastic (sec_wel_y, sec_mel_rd) otherwise.
[[nodiscard]] Design_modulus Design_modulus_of_class(int16_t section_class, float w_eff, float m_eff);

// For the families with unequal flanges: classifies the section with the top flange compressed (classify(-10))
// and then with the bottom flange compressed (classify(10)), stores sec_class_topc and sec_class_botc, then
// the modulus and resistance in force of each case from `weff_topc` and `weff_botc` with sec_meff_rd_topc and
// sec_meff_rd_botc.
void Use_design_moduli_per_compressed_flange(int16_t (*classify)(float m), float weff_topc, float weff_botc);
