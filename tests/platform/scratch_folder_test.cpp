// The scratch folder's lock and the start-up's clean-up: the folder of a copy that was killed goes, the
// folder of a running copy stays, and so does anything that is not a locked folder of ours.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/start_up.h"
#include "platform/scratch_folder.h"
#include "support/environment_variable.h"
#include "support/fixture_folder.h"
#include "support/temp_config_folder.h"

namespace {
namespace fs = std::filesystem;

// TMPDIR points at a fresh folder while the object lives; the process's own scratch folder is made anew
// under it.
class Private_temporary_folder {
public:
    Private_temporary_folder() : tmpdir_("TMPDIR", folder_.path()) { Remove_scratch_folder(); }
    ~Private_temporary_folder() { Remove_scratch_folder(); }
    Private_temporary_folder(const Private_temporary_folder&) = delete;
    Private_temporary_folder& operator=(const Private_temporary_folder&) = delete;

    std::string path() const { return folder_.path(); }

private:
    Fixture_folder folder_;
    Environment_variable_for_test tmpdir_;
};

// A copy of the program in a child process that makes its scratch folder, tells its path and then either
// dies by SIGKILL (no clean-up of any kind) or runs until told to end.
class Copy_of_the_program {
public:
    explicit Copy_of_the_program(bool killed)
    {
        int to_parent[2], to_child[2];
        if (pipe(to_parent) != 0 || pipe(to_child) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            const std::string folder = Scratch_folder().value_or("");
            if (write(to_parent[1], folder.c_str(), folder.size() + 1) <= 0)
                _exit(2);
            if (killed)
                raise(SIGKILL);
            char go = 0;
            const bool told = read(to_child[0], &go, 1) == 1;
            Remove_scratch_folder();
            _exit(told ? 0 : 1);
        }
        close(to_parent[1]);
        close(to_child[0]);
        to_child_ = to_child[1];
        char path[4096] = {};
        if (read(to_parent[0], path, sizeof path - 1) > 0)
            folder_ = path;
        close(to_parent[0]);
        if (killed) {
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }
    ~Copy_of_the_program()
    {
        if (pid_ > 0) {
            if (write(to_child_, "g", 1) != 1)
                kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (to_child_ >= 0)
            close(to_child_);
    }
    Copy_of_the_program(const Copy_of_the_program&) = delete;
    Copy_of_the_program& operator=(const Copy_of_the_program&) = delete;

    const std::string& folder() const { return folder_; }

private:
    pid_t pid_ = -1;
    int to_child_ = -1;
    std::string folder_;
};

TEST(ScratchFolder, HoldsALockFileThatItsProcessKeepsLocked)
{
    const Private_temporary_folder tmp;
    const auto folder = Scratch_folder();
    ASSERT_TRUE(folder);
    const int fd = open((*folder + "/" + scratch_lock_file_name).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_NE(flock(fd, LOCK_EX | LOCK_NB), 0);
    close(fd);
    EXPECT_FALSE(fs::exists(*folder + "/" + scratch_lock_file_name + ".part"));
}

// A copy killed by SIGKILL leaves its folder; the next start removes it. A running copy's folder, the
// start's own, a folder without a lock file and any other name stay.
TEST(ScratchFolder, StartRemovesTheFolderOfAKilledCopyAndKeepsARunningOnes)
{
    const Private_temporary_folder tmp;
    const Temp_config_folder config;
    const Copy_of_the_program killed(true);
    const Copy_of_the_program running(false);
    ASSERT_FALSE(killed.folder().empty());
    ASSERT_FALSE(running.folder().empty());
    ASSERT_TRUE(fs::is_directory(killed.folder()));
    const std::string without_lock = tmp.path() + "/zolm-ec3-nolock";
    const std::string other_name = tmp.path() + "/zolm-ec3-other-program";
    fs::create_directory(without_lock);
    fs::create_directory(other_name);
    std::ofstream(other_name + "/lock") << "";

    Main_form_load();

    EXPECT_FALSE(fs::exists(killed.folder()));
    EXPECT_TRUE(fs::is_directory(running.folder()));
    EXPECT_TRUE(fs::is_directory(*Scratch_folder()));
    EXPECT_TRUE(fs::is_directory(without_lock));
    EXPECT_TRUE(fs::is_directory(other_name));
}
}
