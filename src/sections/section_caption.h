// The designation of the current section, shown in the main window's label obeam.
#pragma once
#include <string>

// Keeps the designation in sec_caption and writes it into obeam.
void Set_section_caption(const std::string& caption);
