// The language of the printed texts: the report prints the English or the Norwegian form of a text by
// language_code, and nothing for any other code.
#pragma once
#include <string>

#include "model/program_state.h"

inline std::string In_report_language(const char* english, const char* norwegian)
{
    if (language_code == "Eng")
        return english;
    if (language_code == "Nor")
        return norwegian;
    return {};
}

// What the report prints in place of a figure that belongs to no verification.
inline std::string Not_verifiable_in_report_language()
{
    return In_report_language("not verifiable", "kan ikke verifiseres");
}
