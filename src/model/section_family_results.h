// Section results that only some families compute (the flange ratio of the singly symmetric I) and the
// flange-loading values of the hat-shaped boxes, shared by the section library, the recalculation and the checks.
#pragma once

struct Section_family_state {
    float ltb_psi_f_top = 0;  // flange ratio psi_f, top flange compressed; 0 for every family but type 22
    float ltb_psi_f_bot = 0;  // the same, bottom flange compressed
    float hsq_line_load = 0;  // kN/m: factored uniform line load of the governing span (hat-shaped boxes)
    float hsq_flange_load_factor = 1;  // reduction of My,Rd for flange loading; 1 when it does not govern
    bool hsq_flange_overloaded = false;  // this pass found the bottom flange overloaded: spans not verifiable
};
extern Section_family_state section_family_state;

inline auto& ltb_psi_f_top = section_family_state.ltb_psi_f_top;
inline auto& ltb_psi_f_bot = section_family_state.ltb_psi_f_bot;
inline auto& hsq_line_load = section_family_state.hsq_line_load;
inline auto& hsq_flange_load_factor = section_family_state.hsq_flange_load_factor;
inline auto& hsq_flange_overloaded = section_family_state.hsq_flange_overloaded;
