// The user's configuration folder, where the settings the user saves are written.
#pragma once
#include <string>

// $XDG_CONFIG_HOME/zolm-ec3, else ~/.config/zolm-ec3 (not created here).
std::string User_config_folder();
