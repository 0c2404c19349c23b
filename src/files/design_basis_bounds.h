// The values a stored design basis may hold, as the setup dialog's fields and lists accept them: shared by
// the defaults file and the project file, so that neither file takes what the other would refuse.
#pragma once
#include <string>

constexpr float min_user_load_factor = 0.01f;  // the factor fields accept values above it
// The single boxes, both bounds included, compared in single precision.
constexpr float eta_user_min = 1.0f;  // shear factor eta (EN 1993-1-5 5.1)
constexpr float eta_user_max = 1.2f;
constexpr float gamma_m_user_min = 0.5f;  // partial factors gamma_M0 and gamma_M1
constexpr float gamma_m_user_max = 1.5f;
constexpr float fyk_typed_min = 50.0f;  // a typed yield strength, N/mm2 (the Setup dialog's and the main window's)
constexpr float fyk_typed_max = 2000.0f;
constexpr float e_modulus_min = 1000.0f;  // elastic modulus E, N/mm2: 1000 and above, no upper bound
constexpr int max_psi0_index = 8;              // psi0 0.2 .. 1.0
constexpr int max_safety_class = 3;            // Swedish, Finnish and Danish classes 1 to 3
constexpr int max_reliability_class_nor = 2;   // Norwegian class 1, or 2 for classes 2 to 4

// One of the seven annex codes ("Uk " with its blank, as stored).
inline bool Known_annex_code(const std::string& code)
{
    for (const char* known : {"Euc", "Nor", "Swe", "Den", "Fin", "Uk ", "Use"})
        if (code == known)
            return true;
    return false;
}
