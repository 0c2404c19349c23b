// Two copies of the program changing the recent-files list at once: two processes with the settings store
// on screen (QSettings) in one configuration folder, each putting 200 paths first, drawn from a few names
// both use. After every change the list a copy reads names no file twice, nor does the list at the end.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <QSettings>
#include <QStandardPaths>
#include <chrono>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "files/recent_files.h"
#include "platform/qt/qt_settings.h"
#include "platform/settings_store.h"
#include "support/fixture_folder.h"

extern char** environ;

namespace {
constexpr const char* copy_variable = "ZOLM_RECENT_FILES_COPY";      // "a" or "b": this process is a copy
constexpr const char* folder_variable = "ZOLM_RECENT_FILES_CONFIG";  // the shared configuration folder
constexpr const char* start_variable = "ZOLM_RECENT_FILES_START";    // ms of the system clock to begin at
constexpr int changes_per_copy = 200;
constexpr int shared_names = 6;

std::vector<std::string> listed()
{
    return Settings().section_values(recent_files_app, recent_files_section);
}

bool names_a_file_twice(const std::vector<std::string>& list)
{
    return std::set<std::string>(list.begin(), list.end()).size() != list.size();
}

int64_t now_ms()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Both copies keep their settings in `folder`; restored to the user's folder by the destructor.
class Settings_in_folder {
public:
    explicit Settings_in_folder(const std::string& folder)
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(folder));
        Set_settings_store(&store_);
    }
    ~Settings_in_folder()
    {
        Set_settings_store(nullptr);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    Settings_in_folder(const Settings_in_folder&) = delete;
    Settings_in_folder& operator=(const Settings_in_folder&) = delete;

private:
    Qt_settings store_;
};
}

// One copy, run by the test below in a process of its own; an ordinary run skips it.
TEST(RecentFilesCopy, DISABLED_PutsItsPathsFirst)
{
    const char* copy = std::getenv(copy_variable);
    const char* folder = std::getenv(folder_variable);
    const char* start = std::getenv(start_variable);
    if (!copy || !folder || !start)
        GTEST_SKIP() << "run as a copy by RecentFilesCopies";
    const Settings_in_folder settings(folder);
    while (now_ms() < std::atoll(start))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const bool first = std::string(copy) == "a";
    for (int i = 0; i < changes_per_copy; ++i) {
        // The copies take the names in opposite orders, so each often puts first a name the other has just
        // listed.
        const int name = first ? i % shared_names : shared_names - 1 - i % shared_names;
        Put_recent_file_first("/home/user/projects/beam " + std::to_string(name) + ".zec3");
        const std::vector<std::string> list = listed();
        ASSERT_FALSE(names_a_file_twice(list)) << "copy " << copy << ", change " << i << ": "
                                               << testing::PrintToString(list);
    }
}

TEST(RecentFilesCopies, TwoCopiesAtOnceNeverListAFileTwice)
{
    // In memory: two changes there meet far more often than on a disk.
    const Fixture_folder config(In_memory_folder_base());
    ASSERT_FALSE(config.path().empty());
    const std::string start = std::to_string(now_ms() + 500);
    std::vector<pid_t> copies;
    for (const char* copy : {"a", "b"}) {
        std::vector<std::string> environment;
        // The test run's own settings (repeat, shuffle, an output file) are not the copy's.
        for (char** variable = environ; *variable; ++variable)
            if (std::string(*variable).rfind("GTEST_", 0) != 0)
                environment.emplace_back(*variable);
        environment.push_back(std::string(copy_variable) + "=" + copy);
        environment.push_back(std::string(folder_variable) + "=" + config.path());
        environment.push_back(std::string(start_variable) + "=" + start);
        std::vector<char*> envp;
        for (std::string& variable : environment)
            envp.push_back(variable.data());
        envp.push_back(nullptr);
        std::string program = "/proc/self/exe";
        std::string filter = "--gtest_filter=RecentFilesCopy.DISABLED_PutsItsPathsFirst";
        std::string disabled = "--gtest_also_run_disabled_tests";
        char* argv[] = {program.data(), filter.data(), disabled.data(), nullptr};
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()), 0);
        copies.push_back(pid);
    }
    for (pid_t pid : copies) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a copy found a file listed twice";
    }

    const Settings_in_folder settings(config.path());
    const std::vector<std::string> list = listed();
    EXPECT_EQ(list.size(), static_cast<size_t>(max_recent_files));
    EXPECT_FALSE(names_a_file_twice(list)) << testing::PrintToString(list);
}
