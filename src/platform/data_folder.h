// Where the program finds its files: the read-only data folder (tables, help, shipped defaults) and the
// user's configuration folder. The current directory is never changed or relied on.
#pragma once
#include <string>

// `data/` of the build tree when the program runs from there, else `../share/zolm-ec3/` beside the
// executable. Ends without a separator.
std::string Program_data_folder();
// $XDG_CONFIG_HOME/zolm-ec3, else ~/.config/zolm-ec3 (not created here).
std::string User_config_folder();
