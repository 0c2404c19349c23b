// A text in the language of the program: the English or the Norwegian form by language_code, and nothing
// for any other code. The printed report and the diagrams on its pages take their words from here.
#pragma once
#include <string>

#include "model/program_state.h"

inline std::string In_language(const char* english, const char* norwegian)
{
    if (language_code == "Eng")
        return english;
    if (language_code == "Nor")
        return norwegian;
    return {};
}
