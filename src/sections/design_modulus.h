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

// An effective section is the gross one less what buckles in compression: the neutral axis moves away from
// the compressed fibre and the second moment drops, so the modulus at the compressed fibre never exceeds the
// elastic modulus at that fibre. `w_eff` at most `w_el`; a value that is not a number stays one, so that the
// checks still find it. (A table's Wel,y is rounded: UB 914 x 419 x 343 has 1.370E+7 mm3 where the
// unreduced 2 Iy / h of its own Iy is 1.373E+7.) The modulus at the other fibre reduces nothing: with the
// axis moved towards it, it can exceed that fibre's elastic modulus, and is kept as computed.
[[nodiscard]] float Effective_modulus_capped(double w_eff, float w_el);

// The effective moduli of a section with unequal flanges for one compressed flange: at the compressed
// flange's fibre and at the other one.
struct Fibre_moduli {
    float compressed;
    float other;
};
// Stores sec_weff_topc_1/_2 (top flange compressed: at the top fibre, at the bottom fibre) and
// sec_weff_botc_1/_2 (bottom flange compressed: at the bottom fibre, at the top fibre); each modulus of the
// compressed fibre capped by that fibre's elastic modulus (sec_wel_top, sec_wel_bot).
void Store_fibre_moduli(const Fibre_moduli& topc, const Fibre_moduli& botc);

// For the families with unequal flanges: classifies the section with the top flange compressed (classify(-10))
// and then with the bottom flange compressed (classify(10)), stores sec_class_topc and sec_class_botc, then
// the modulus and resistance in force of each case from `weff_topc` and `weff_botc` with sec_meff_rd_topc and
// sec_meff_rd_botc.
void Use_design_moduli_per_compressed_flange(int16_t (*classify)(float m), float weff_topc, float weff_botc);
