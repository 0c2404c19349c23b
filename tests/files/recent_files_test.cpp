// The File menu filled from the stored recent-files list at start-up, and the order a path put first gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/recent_files.h"
#include "platform/settings_store.h"
#include "platform/windows.h"

namespace {
void store(const char* key, const char* path)
{
    Settings().set_value(recent_files_app, recent_files_section, key, path);
}
}

TEST(RecentFilesMenu, EmptyListLeavesTheMenuAsDesigned)
{
    Recorded_form& main = Recorded_window(main_window_name);
    main.set_visible("mnurecentfile_1", false);
    main.set_text("mnurecentfile_1", "&oldfile1");

    Load_recent_files_menu();

    EXPECT_FALSE(main.visible("mnurecentfile_1"));
    EXPECT_EQ(main.text("mnurecentfile_1"), "&oldfile1");
    EXPECT_FALSE(main.written("mnurecentfile_4"));
    EXPECT_EQ(main.text("mnurecentfile_4"), "-");
}

TEST(RecentFilesMenu, ItemsShowNumberAndPathNewestFirst)
{
    store("RecentFile1", "/home/a/newest.zec3");
    store("RecentFile2", "/home/a/older.zec3");
    Recorded_form& main = Recorded_window(main_window_name);
    for (int i = 1; i <= 3; ++i)
        main.set_visible(Control_name("mnurecentfile", i), false);
    main.set_text("mnurecentfile_4", "-");

    Load_recent_files_menu();

    EXPECT_EQ(main.text("mnurecentfile_1"), "&1. /home/a/newest.zec3");
    EXPECT_TRUE(main.visible("mnurecentfile_1"));
    EXPECT_EQ(main.text("mnurecentfile_2"), "&2. /home/a/older.zec3");
    EXPECT_FALSE(main.visible("mnurecentfile_3"));
    EXPECT_EQ(main.text("mnurecentfile_4"), "-");
}

TEST(RecentFilesMenu, FourFilesTakeTheSeparatorBeforeExit)
{
    for (const char* key : {"RecentFile1", "RecentFile2", "RecentFile3", "RecentFile4"})
        store(key, key);

    Load_recent_files_menu();

    EXPECT_EQ(Recorded_window(main_window_name).text("mnurecentfile_4"), "&4. RecentFile4");
}

// Putting a path first: moved up from where it stands, the entries above it down one place, those below
// it where they were; a new path pushes the others down and the fourth falls off; no file is listed twice.
TEST(RecentFilesList, PuttingAPathFirstMovesItOrPushesIt)
{
    const struct {
        const char* label;
        std::vector<std::string> before;
        const char* path;
        std::vector<std::string> after;
    } cases[] = {
        {"into an empty list", {}, "A", {"A"}},
        {"a new path", {"A", "B", "C"}, "E", {"E", "A", "B", "C"}},
        {"a new path onto four", {"A", "B", "C", "D"}, "E", {"E", "A", "B", "C"}},
        {"item 3 of four", {"A", "B", "C", "D"}, "C", {"C", "A", "B", "D"}},
        {"the last item", {"A", "B", "C", "D"}, "D", {"D", "A", "B", "C"}},
        {"the first item", {"A", "B"}, "A", {"A", "B"}},
        {"exact and with case", {"a", "B"}, "A", {"A", "a", "B"}},
        {"a list an earlier version left with a file twice", {"A", "B", "A"}, "B", {"B", "A"}},
    };
    for (const auto& c : cases) {
        Recorded_settings_store().entries.clear();
        for (size_t i = 0; i < c.before.size(); ++i)
            store(("RecentFile" + std::to_string(i + 1)).c_str(), c.before[i].c_str());

        Put_recent_file_first(c.path);

        EXPECT_EQ(Settings().section_values(recent_files_app, recent_files_section), c.after) << c.label;
    }
}
