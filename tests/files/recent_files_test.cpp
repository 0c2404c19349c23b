// The File menu filled from the stored recent-files list at start-up.
#include <gtest/gtest.h>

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

    EXPECT_EQ(main.text("mnurecentfile_1"), "1. /home/a/newest.zec3");
    EXPECT_TRUE(main.visible("mnurecentfile_1"));
    EXPECT_EQ(main.text("mnurecentfile_2"), "2. /home/a/older.zec3");
    EXPECT_FALSE(main.visible("mnurecentfile_3"));
    EXPECT_EQ(main.text("mnurecentfile_4"), "-");
}

TEST(RecentFilesMenu, FourFilesTakeTheSeparatorBeforeExit)
{
    for (const char* key : {"RecentFile1", "RecentFile2", "RecentFile3", "RecentFile4"})
        store(key, key);

    Load_recent_files_menu();

    EXPECT_EQ(Recorded_window(main_window_name).text("mnurecentfile_4"), "4. RecentFile4");
}
