// The values a stored design basis may hold, as the setup dialog's fields and lists accept them: shared by
// the defaults file and the project file, so that neither file takes what the other would refuse.
#pragma once
#include <string>

constexpr float min_user_load_factor = 0.01f;  // the factor fields accept values above it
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
