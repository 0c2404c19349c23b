// The settings store on screen keeps the recent-files list in a file of the user's configuration folder,
// where the next run finds the entries in the order they were created.
#include <gtest/gtest.h>

#include <QSettings>
#include <QStandardPaths>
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
