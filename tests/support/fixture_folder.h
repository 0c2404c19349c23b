// A fresh temporary folder for the fixture files of one test, removed with everything in it at the end.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Where a fixture folder in memory goes: /dev/shm where the system has it, else the temporary folder. A file
// written there takes far less than a millisecond, so copies of the program working at once meet often.
inline std::filesystem::path In_memory_folder_base()
{
    return std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
}

class Fixture_folder {
public:
    explicit Fixture_folder(const std::filesystem::path& base = std::filesystem::temp_directory_path())
    {
        std::string pattern = (base / "zolm-fixture-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~Fixture_folder()
    {
        std::error_code ignored;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ignored);
    }
    Fixture_folder(const Fixture_folder&) = delete;
    Fixture_folder& operator=(const Fixture_folder&) = delete;

    std::string path() const { return path_.string(); }

    void write_text(const std::string& name, const std::string& text) const
    {
        std::ofstream(path_ / name, std::ios::binary) << text;
    }
    void write_bytes(const std::string& name, const std::vector<uint8_t>& bytes) const
    {
        std::ofstream(path_ / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

private:
    std::filesystem::path path_;
};
