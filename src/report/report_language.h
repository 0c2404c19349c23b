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
