// The settings store on screen keeps the recent-files list in a file of the user's configuration folder,
// where the next run finds the entries in the order they were created; every change moves the file's time.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QSettings>
#include <QStandardPaths>
#include <cstdint>
#include <filesystem>

#include "files/recent_files.h"
#include "platform/qt/qt_settings.h"
#include "support/fixture_folder.h"

TEST(QtSettings, RecentFilesOutliveTheStoreInTheConfigurationFolder)
{
    Fixture_folder config;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(config.path()));
    {
        Qt_settings run;
        run.set_value(recent_files_app, recent_files_section, "RecentFile1", "/home/u/new.zec3");
        run.set_value(recent_files_app, recent_files_section, "RecentFile2", "/home/u/R&D beam.zec3");
    }

    const Qt_settings next_run;
    EXPECT_EQ(next_run.value(recent_files_app, recent_files_section, "RecentFile2"), "/home/u/R&D beam.zec3");
    EXPECT_EQ(next_run.value(recent_files_app, recent_files_section, "RecentFile3"), "");
    EXPECT_EQ(next_run.section_values(recent_files_app, recent_files_section),
              (std::vector<std::string>{"/home/u/new.zec3", "/home/u/R&D beam.zec3"}));
    EXPECT_TRUE(std::filesystem::exists(config.path() + "/Zolm-NS3472.conf"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

// QSettings reads its file again only when the size or the time of change (to the millisecond) differ from
// what it read last. Changes of equal size within one tick of the file system's clock would leave another
// copy of the program with the old values; so each change moves the file's time on.
TEST(QtSettings, EveryChangeMovesTheFilesTimeOn)
{
    // In memory, where a change takes far less than a millisecond.
    const Fixture_folder config(In_memory_folder_base());
    const std::string folder = config.path();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(folder));
    Qt_settings store;
    const std::string file = folder + "/Zolm-NS3472.conf";
    int64_t previous = -1;
    for (int i = 0; i < 20; ++i) {
        // Paths of one length: the file keeps its size.
        store.change_values(recent_files_app, recent_files_section,
                            {{"RecentFile1", "/home/u/beam" + std::to_string(i % 10) + ".zec3"}});
        struct stat st {};
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        const int64_t ms = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
        EXPECT_GT(ms, previous) << "change " << i;
        previous = ms;
    }
    EXPECT_EQ(store.value(recent_files_app, recent_files_section, "RecentFile1"), "/home/u/beam9.zec3");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}
