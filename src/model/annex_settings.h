// National annex settings (inputs of the setup dialog, defaults and project files) and the load and
// partial factors derived from them.
#pragma once
#include <cstdint>
#include <string>

// Collects the national annex inputs and the factors derived from them in one struct, held in the
// single global annex_state and exposed below by references under the fields' own names. Inputs
// (annex code, psi0 list indices, each country's class choice, typed eta, gamma and user load
// factors, entered E modulus) sit beside the values in use (psi0, country coefficients, load
// factors per case, gamma_m0, gamma_m1, eta). Every numeric field starts at zero until code
// elsewhere assigns it.
struct Annex_state {
    // Every code has three characters, so "Uk " carries a trailing space that a comparison must
    // include.
    std::string annex_code = "Euc";  // "Euc", "Nor", "Swe", "Den", "Fin", "Uk " or "Use"
    int16_t psi0_index_q1 = 0;  // list index 0..8 (0.2 .. 1.0)
    // Same list as psi0_index_q1, for the second variable case.
    int16_t psi0_index_q2 = 0;
    int16_t reliability_class_nor = 0;  // 1, or 2 for classes 2 to 4
    int16_t safety_class_swe = 0;
    int16_t safety_class_fin = 0;
    int16_t safety_class_den = 0;
    // Typed values, kept apart from eta, gamma_m0 and gamma_m1 further down.
    float eta_user = 0;
    float gamma_m0_user = 0;
    float gamma_m1_user = 0;
    double steel_e_input = 0;  // N/mm2 as entered
    // Kept in N/mm2, unlike beam_e_modulus in kN/m2: 210000 N/mm2 is 2.1e8 kN/m2.
    float steel_e_modulus = 0;  // N/mm2 in use
    // Typed load factors, twelve in all: per case (g, q1, q2) and limit state (sls, uls), an a and
    // a b value each.
    float user_factor_g_sls_a = 0;
    float user_factor_g_sls_b = 0;
    float user_factor_g_uls_a = 0;
    float user_factor_g_uls_b = 0;
    float user_factor_q1_sls_a = 0;
    float user_factor_q1_sls_b = 0;
    float user_factor_q1_uls_a = 0;
    float user_factor_q1_uls_b = 0;
    float user_factor_q2_sls_a = 0;
    float user_factor_q2_sls_b = 0;
    float user_factor_q2_uls_a = 0;
    float user_factor_q2_uls_b = 0;
    // The psi0 values themselves, as opposed to the list indices above.
    float psi0_q1 = 0;
    float psi0_q2 = 0;
    float kfi_nor = 0;
    float sk_swe = 0;
    float kfi_fin = 0;
    float kfi_den = 0;
    // Three factors per case (g, q1, q2): one for SLS and one each for 6.10a and 6.10b.
    float load_factor_g_sls = 0;
    float load_factor_g_610a = 0;
    float load_factor_g_610b = 0;
    float load_factor_q1_sls = 0;
    float load_factor_q1_610a = 0;
    float load_factor_q1_610b = 0;
    float load_factor_q2_sls = 0;
    float load_factor_q2_610a = 0;
    float load_factor_q2_610b = 0;
    float gamma_m0 = 0;
    float gamma_m1 = 0;
    float eta = 0;
};
extern Annex_state annex_state;

// Inline references to annex_state's fields: every translation unit sees one object, and writing
// through a name changes the shared struct.
inline auto& annex_code = annex_state.annex_code;
inline auto& psi0_index_q1 = annex_state.psi0_index_q1;
inline auto& psi0_index_q2 = annex_state.psi0_index_q2;
inline auto& reliability_class_nor = annex_state.reliability_class_nor;
inline auto& safety_class_swe = annex_state.safety_class_swe;
inline auto& safety_class_fin = annex_state.safety_class_fin;
inline auto& safety_class_den = annex_state.safety_class_den;
inline auto& eta_user = annex_state.eta_user;
inline auto& gamma_m0_user = annex_state.gamma_m0_user;
inline auto& gamma_m1_user = annex_state.gamma_m1_user;
inline auto& steel_e_input = annex_state.steel_e_input;
inline auto& steel_e_modulus = annex_state.steel_e_modulus;
inline auto& user_factor_g_sls_a = annex_state.user_factor_g_sls_a;
inline auto& user_factor_g_sls_b = annex_state.user_factor_g_sls_b;
inline auto& user_factor_g_uls_a = annex_state.user_factor_g_uls_a;
inline auto& user_factor_g_uls_b = annex_state.user_factor_g_uls_b;
inline auto& user_factor_q1_sls_a = annex_state.user_factor_q1_sls_a;
inline auto& user_factor_q1_sls_b = annex_state.user_factor_q1_sls_b;
inline auto& user_factor_q1_uls_a = annex_state.user_factor_q1_uls_a;
inline auto& user_factor_q1_uls_b = annex_state.user_factor_q1_uls_b;
inline auto& user_factor_q2_sls_a = annex_state.user_factor_q2_sls_a;
inline auto& user_factor_q2_sls_b = annex_state.user_factor_q2_sls_b;
inline auto& user_factor_q2_uls_a = annex_state.user_factor_q2_uls_a;
inline auto& user_factor_q2_uls_b = annex_state.user_factor_q2_uls_b;
inline auto& psi0_q1 = annex_state.psi0_q1;
inline auto& psi0_q2 = annex_state.psi0_q2;
inline auto& kfi_nor = annex_state.kfi_nor;
inline auto& sk_swe = annex_state.sk_swe;
inline auto& kfi_fin = annex_state.kfi_fin;
inline auto& kfi_den = annex_state.kfi_den;
inline auto& load_factor_g_sls = annex_state.load_factor_g_sls;
inline auto& load_factor_g_610a = annex_state.load_factor_g_610a;
inline auto& load_factor_g_610b = annex_state.load_factor_g_610b;
inline auto& load_factor_q1_sls = annex_state.load_factor_q1_sls;
inline auto& load_factor_q1_610a = annex_state.load_factor_q1_610a;
inline auto& load_factor_q1_610b = annex_state.load_factor_q1_610b;
inline auto& load_factor_q2_sls = annex_state.load_factor_q2_sls;
inline auto& load_factor_q2_610a = annex_state.load_factor_q2_610a;
inline auto& load_factor_q2_610b = annex_state.load_factor_q2_610b;
inline auto& gamma_m0 = annex_state.gamma_m0;
inline auto& gamma_m1 = annex_state.gamma_m1;
inline auto& eta = annex_state.eta;
