// A fresh, empty user configuration folder for one test: XDG_CONFIG_HOME points into a new temporary
// folder while the object lives, and the folder is removed afterwards.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/environment_variable.h"

class Temp_config_folder {
public:
    Temp_config_folder() : root_(make_root()), xdg_config_home_("XDG_CONFIG_HOME", root_.string()) {}
    ~Temp_config_folder()
    {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    Temp_config_folder(const Temp_config_folder&) = delete;
    Temp_config_folder& operator=(const Temp_config_folder&) = delete;

    std::filesystem::path root() const { return root_; }
    std::filesystem::path program_folder() const { return root_ / "zolm-ec3"; }

private:
    static std::filesystem::path make_root()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zolm-test-XXXXXX").string();
        const char* made = mkdtemp(pattern.data());
        return made ? made : pattern;
    }

    std::filesystem::path root_;
    Environment_variable_for_test xdg_config_home_;
};
