// The user's configuration folder.
#include "platform/config_folder.h"

#include <cstdlib>
#include <filesystem>

std::string User_config_folder()
{
    namespace fs = std::filesystem;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg)
        return (fs::path(xdg) / "zolm-ec3").string();
    const char* home = std::getenv("HOME");
    return (fs::path(home ? home : ".") / ".config" / "zolm-ec3").string();
}
