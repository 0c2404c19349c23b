// The path helpers of the file dialogs and the reading of a file the user chose: at most the bytes asked
// for, only from a regular file, a missing file told from one that cannot be read.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "platform/file_dialogs.h"
#include "platform/record_codec.h"
#include "support/fixture_folder.h"

namespace {
// One row of the suffix table: the chosen path, the path expected back, and a label that names the
// row when it fails.
struct Suffix_case {
    const char* label;
    const char* path;
    const char* expected;
};
}

// The rows show that .zec3 is added only to a last path part without a suffix: a dot in a folder
// name does not count, a leading dot alone as in .girder is no suffix, a suffix in any case is
// kept, and a path ending in a slash names no file and is left alone.
TEST(FileDialogs, DefaultSuffixOnlyForANameWithoutExtension)
{
    const Suffix_case cases[] = {
        {"bare name", "/home/u/girder", "/home/u/girder.zec3"},
        {"own suffix", "/home/u/girder.zec3", "/home/u/girder.zec3"},
        {"upper case suffix", "/home/u/GIRDER.ZEC3", "/home/u/GIRDER.ZEC3"},
        {"another suffix", "/home/u/girder.bak", "/home/u/girder.bak"},
        {"dot in a folder only", "/home/u.v/girder", "/home/u.v/girder.zec3"},
        {"hidden file", "/home/u/.girder", "/home/u/.girder.zec3"},
        {"relative name", "girder", "girder.zec3"},
        {"a folder, no name", "/home/u/", "/home/u/"},
    };
    for (const Suffix_case& c : cases)
        EXPECT_EQ(With_default_suffix(c.path, "zec3"), c.expected) << c.label;
}

// The folder is the text before the last slash, except that a file at the root keeps the single
// slash and a bare name has an empty folder.
TEST(FileDialogs, FolderOfAPath)
{
    EXPECT_EQ(Folder_of_path("/home/u/girder.zec3"), "/home/u");
    EXPECT_EQ(Folder_of_path("/girder.zec3"), "/");
    EXPECT_EQ(Folder_of_path("girder.zec3"), "");
}

// Answers are handed out in order and std::nullopt stands for a cancel; the third call finds
// nothing scripted and cancels too, while shown still records all three requests.
TEST(FileDialogs, RecordingDialogAnswersAsScriptedThenCancels)
{
    Recorded_file_dialogs dialogs;
    dialogs.answers = {std::string("/a.zec3"), std::nullopt};
    File_dialog_request request;
    request.title = "Open";
    EXPECT_EQ(dialogs.choose(request), std::optional<std::string>("/a.zec3"));
    EXPECT_EQ(dialogs.choose(request), std::nullopt);
    EXPECT_EQ(dialogs.choose(request), std::nullopt) << "nothing scripted: cancel";
    EXPECT_EQ(dialogs.shown.size(), 3u);
}

// The 100000-byte file stops at the 5059 bytes asked for, and the 10-byte file comes back whole
// and unpadded.
TEST(RegularFileHead, ReadsAtMostTheBytesAskedFor)
{
    Fixture_folder folder;
    folder.write_bytes("big", std::vector<uint8_t>(100000, 7));
    folder.write_bytes("small", std::vector<uint8_t>(10, 3));

    const File_head big = Read_regular_file_head(folder.path() + "/big", 5059);
    EXPECT_EQ(big.outcome, File_head::Outcome::read);
    EXPECT_EQ(big.bytes.size(), 5059u);
    const File_head small = Read_regular_file_head(folder.path() + "/small", 5059);
    EXPECT_EQ(small.outcome, File_head::Outcome::read);
    EXPECT_EQ(small.bytes, std::vector<uint8_t>(10, 3));
}

TEST(RegularFileHead, MissingIsToldFromUnreadable)
{
    Fixture_folder folder;
    std::filesystem::create_directory(folder.path() + "/folder");
    // ASSERT ends the test if mkfifo fails, since the fifo case would then meet a missing path
    // instead.
    ASSERT_EQ(::mkfifo((folder.path() + "/fifo").c_str(), 0600), 0);
    folder.write_text("file", "x");

    struct Case {
        const char* name;
        File_head::Outcome outcome;
    } cases[] = {
        {"/none", File_head::Outcome::missing},
        {"/file/below", File_head::Outcome::missing},  // the folder it would be in is a file
        {"/folder", File_head::Outcome::unreadable},
        {"/fifo", File_head::Outcome::unreadable},  // no writer: a blocking read would wait for ever
    };
    // Both outcomes leave bytes empty, so a failed read hands back no partial content.
    for (const Case& c : cases) {
        const File_head head = Read_regular_file_head(folder.path() + c.name, 5059);
        EXPECT_EQ(head.outcome, c.outcome) << c.name;
        EXPECT_TRUE(head.bytes.empty()) << c.name;
    }
}
