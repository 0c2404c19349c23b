// The program's data folder: the build tree's data/ when run from there, else ../share/zolm-ec3.
#include <gtest/gtest.h>

#include <filesystem>

#include "model/model.h"
#include "platform/data_folder.h"

namespace {
const std::filesystem::path build_data = std::filesystem::path(ZOLM_BUILD_DATA_DIR).lexically_normal();

TEST(DataFolder, AProgramInTheBuildTreeUsesItsDataFolder)
{
    EXPECT_EQ(Program_data_folder_for(build_data.parent_path() / "src" / "zolm-ec3"), build_data.string());
}

TEST(DataFolder, AnInstalledProgramUsesTheShareFolderBesideIt)
{
    EXPECT_EQ(Program_data_folder_for("/opt/zolm/bin/zolm-ec3"), "/opt/zolm/share/zolm-ec3");
    // A folder whose name only begins like the build folder is not inside it.
    const auto sibling = build_data.parent_path().string() + "-other/bin/zolm-ec3";
    EXPECT_EQ(Program_data_folder_for(sibling), build_data.parent_path().string() + "-other/share/zolm-ec3");
}

TEST(DataFolder, TheTestsRunFromTheBuildTree)
{
    Set_program_folder();
    EXPECT_EQ(program_folder, build_data.string());
}
}
