// The start-up message that names the program data files that could not be read completely.
#pragma once
#include <string>
#include <vector>

// One message box naming `files`, in the current language; nothing when the list is empty. Sections taken
// from those tables are not verifiable (their rows read as 0).
void Report_missing_data_files(const std::vector<std::string>& files);
