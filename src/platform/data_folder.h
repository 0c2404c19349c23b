// The program's read-only data folder (profile and material tables, help pages, shipped defaults). The
// current directory is never changed or relied on: every data file is opened by its full path.
#pragma once
#include <filesystem>
#include <string>

// For the executable at `executable`: the build tree's data/ folder when the executable lies in that build
// tree, else ../share/zolm-ec3 beside the executable's folder. Ends without a separator.
std::string Program_data_folder_for(const std::filesystem::path& executable);
// The data folder of the running executable (the build tree's data/ folder when it cannot be found).
std::string Program_data_folder();
// program_folder := Program_data_folder(), or the folder given to Override_program_data_folder.
void Set_program_folder();
// Makes the program take its data from `folder` (a test starting the program against broken or missing
// tables); an empty folder returns to the data folder of the executable.
void Override_program_data_folder(const std::string& folder);
