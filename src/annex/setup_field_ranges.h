// What the Setup dialog's boxes accept, compared in single precision with both bounds included; the
// defaults file holds its settings to the same ranges, so the next start reads back what the dialog took.
#pragma once

// Shear factor eta (EN 1993-1-5 5.1).
constexpr float eta_user_min = 1.0f;
constexpr float eta_user_max = 1.2f;
// Partial factors gamma_M0 and gamma_M1.
constexpr float gamma_m_user_min = 0.5f;
constexpr float gamma_m_user_max = 1.5f;
// A typed yield strength, N/mm2 (the Setup dialog's and the main window's `ifyk`).
constexpr float fyk_typed_min = 50.0f;
constexpr float fyk_typed_max = 2000.0f;
// Elastic modulus E, N/mm2: 1000 and above.
constexpr float e_modulus_min = 1000.0f;
// A user load factor is accepted only above this one (0.01 itself is refused).
constexpr float min_user_load_factor = 0.01f;
