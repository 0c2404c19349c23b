// A copy of the build's data folder without one of its files or folders ("PilvoECmat.dat", "help"), or with
// other bytes in place of a file: the program takes its data from the copy while the object lives.
#pragma once
#include <filesystem>
#include <string>

#include "platform/data_folder.h"
#include "support/fixture_folder.h"

class Data_folder_without {
public:
    explicit Data_folder_without(const std::string& missing, const std::string* replacement = nullptr)
    {
        namespace fs = std::filesystem;
        for (const auto& entry : fs::directory_iterator(ZOLM_BUILD_DATA_DIR))
            if (entry.path().filename() != missing)
                fs::copy(entry.path(), fs::path(folder_.path()) / entry.path().filename(),
                         fs::copy_options::recursive);
        if (replacement)
            folder_.write_text(missing, *replacement);
        Override_program_data_folder(folder_.path());
    }
    ~Data_folder_without() { Override_program_data_folder(""); }
    Data_folder_without(const Data_folder_without&) = delete;
    Data_folder_without& operator=(const Data_folder_without&) = delete;

    std::string path() const { return folder_.path(); }

private:
    Fixture_folder folder_;
};
