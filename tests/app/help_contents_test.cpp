// The help's contents page headless: the page the help window is asked for, and a contents page that is
// there by name but cannot be read as a page.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/help_contents.h"
#include "model/model.h"
#include "platform/help_viewer.h"
#include "platform/messages.h"
#include "support/fixture_folder.h"

TEST(HelpContents, AsksForIndexOfTheHelpFolderOfTheDataFolder)
{
    Fixture_folder data;
    std::filesystem::create_directory(std::filesystem::path(data.path()) / "help");
    data.write_text("help/index.html", "<html><head><title>Contents</title></head></html>");
    program_folder = data.path();

    Show_help_contents();

    const std::vector<std::string> asked{data.path() + "/help/index.html"};
    EXPECT_EQ(Recorded_help_log().shown, asked);
    EXPECT_TRUE(Recorded_message_log().shown.empty());
}

TEST(HelpContents, AFolderNamedLikeTheContentsPageIsNoPage)
{
    Fixture_folder data;
    std::filesystem::create_directories(std::filesystem::path(data.path()) / "help" / "index.html");
    program_folder = data.path();

    Show_help_contents();

    EXPECT_TRUE(Recorded_help_log().shown.empty());
    ASSERT_EQ(Recorded_message_log().shown.size(), 1u);
    EXPECT_EQ(Recorded_message_log().shown[0].text, "Cannot find file : -" + data.path() + "/help/index.html");
}
