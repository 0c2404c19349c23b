// The user's configuration folder and home.
#include "platform/config_folder.h"

#include <cstdlib>
#include <filesystem>

std::string User_config_folder()
{
    namespace fs = std::filesystem;
    // An XDG_CONFIG_HOME that is set but empty is treated as unset.
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg)
        return (fs::path(xdg) / "zolm-ec3").string();
    const std::string home = User_home_folder();
    // With HOME unset this gives the relative ./.config/zolm-ec3, which then depends on the
    // current directory.
    return (fs::path(home.empty() ? "." : home) / ".config" / "zolm-ec3").string();
}

std::string User_home_folder()
{
    const char* home = std::getenv("HOME");
    return home ? home : "";
}
