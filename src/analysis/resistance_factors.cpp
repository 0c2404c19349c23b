// Partial factors and eta per national annex.
#include "analysis/resistance_factors.h"

#include "model/annex_settings.h"
#include "model/section_input.h"

namespace {
// EN 1993-1-5 5.1(2): eta = 1.2 up to S460, 1.0 above; exactly 460 N/mm2 still takes 1.2.
float eta_for_yield_strength(float fy)
{
    // For example, S355 gives 1.2 and 500 N/mm2 gives 1.0.
    return fy > 460.0f ? 1.0f : 1.2f;
}
}

void Set_resistance_factors()
{
    // These four annexes share gamma_M0 = gamma_M1 = 1.0; only Nor and Den differ in the branches
    // below.
    if (annex_code == "Euc" || annex_code == "Swe" || annex_code == "Fin" || annex_code == "Uk ") {
        gamma_m0 = 1.0f;
        gamma_m1 = 1.0f;
        eta = eta_for_yield_strength(steel_fy);
    } else if (annex_code == "Nor") {
        gamma_m0 = 1.05f;
        gamma_m1 = 1.05f;
        eta = eta_for_yield_strength(steel_fy);
    } else if (annex_code == "Den") {
        gamma_m0 = 1.1f;
        gamma_m1 = 1.2f;
        eta = eta_for_yield_strength(steel_fy);
    } else if (annex_code == "Use") {
        gamma_m0 = gamma_m0_user;
        gamma_m1 = gamma_m1_user;
        eta = eta_user;
    }
}

void Apply_partial_factors()
{
    // The factors come first; the user's modulus is set only under "Use".
    Set_resistance_factors();
    if (annex_code == "Use")
        steel_e_modulus = static_cast<float>(steel_e_input);
}
