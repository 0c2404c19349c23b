// The user's configuration folder, where the settings the user saves are written, and the user's home.
#pragma once
#include <string>

// $XDG_CONFIG_HOME/zolm-ec3, else ~/.config/zolm-ec3 (not created here).
std::string User_config_folder();
// $HOME; empty when it is not set.
std::string User_home_folder();
