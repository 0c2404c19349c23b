// A fresh, empty user configuration folder for one test: XDG_CONFIG_HOME points into a new temporary
// folder while the object lives, and the folder is removed afterwards.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

class Temp_config_folder {
public:
    Temp_config_folder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zolm-test-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        const char* old = std::getenv("XDG_CONFIG_HOME");
        had_old_ = old != nullptr;
        if (had_old_)
            old_ = old;
        setenv("XDG_CONFIG_HOME", root_.c_str(), 1);
    }
    ~Temp_config_folder()
    {
        if (had_old_)
            setenv("XDG_CONFIG_HOME", old_.c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    Temp_config_folder(const Temp_config_folder&) = delete;
    Temp_config_folder& operator=(const Temp_config_folder&) = delete;

    std::filesystem::path root() const { return root_; }
    std::filesystem::path program_folder() const { return root_ / "zolm-ec3"; }

private:
    std::filesystem::path root_;
    std::string old_;
    bool had_old_ = false;
};
