// The program's data folder and the user's configuration folder.
#include "platform/data_folder.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

std::string Program_data_folder()
{
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path installed = exe.parent_path() / ".." / "share" / "zolm-ec3";
        if (fs::is_directory(installed, ec))
            return fs::weakly_canonical(installed, ec).string();
    }
    return ZOLM_BUILD_DATA_DIR;
}

std::string User_config_folder()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg)
        return (fs::path(xdg) / "zolm-ec3").string();
    const char* home = std::getenv("HOME");
    return (fs::path(home ? home : ".") / ".config" / "zolm-ec3").string();
}
