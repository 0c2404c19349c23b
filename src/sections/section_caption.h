// The designation of the current section: kept in the model and shown in the main window's label obeam.
#pragma once
#include <string>

void Set_section_caption(const std::string& caption);
