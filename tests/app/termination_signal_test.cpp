// The program itself, started as a user starts it (offscreen) and ended by a termination signal: it ends
// the way closing its window does, normally and with its scratch folder removed.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/fixture_folder.h"

namespace {
namespace fs = std::filesystem;

// The scratch folder the program made under `tmp`, once its first pass has written the geometry record.
std::string scratch_folder_in(const std::string& tmp)
{
    for (const auto& entry : fs::directory_iterator(tmp))
        if (entry.path().filename().string().rfind("zolm-ec3-", 0) == 0 && fs::exists(entry.path() / "Geometri"))
            return entry.path().string();
    return {};
}

// Started with its own home, configuration and temporary folders, so that nothing of the user's is touched.
class Program_run {
public:
    explicit Program_run(const Fixture_folder& home) : tmp_(home.path() + "/tmp")
    {
        fs::create_directory(tmp_);
        environment_ = {"QT_QPA_PLATFORM=offscreen", "HOME=" + home.path(),
                        "XDG_CONFIG_HOME=" + home.path() + "/config", "XDG_RUNTIME_DIR=" + home.path(),
                        "TMPDIR=" + tmp_};
        std::vector<char*> envp;
        for (auto& entry : environment_)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        std::string program = ZOLM_TEST_PROGRAM;
        char* argv[] = {program.data(), nullptr};
        if (posix_spawn(&pid_, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0)
            pid_ = -1;
    }
    ~Program_run()
    {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    Program_run(const Program_run&) = delete;
    Program_run& operator=(const Program_run&) = delete;

    bool started() const { return pid_ > 0; }
    const std::string& tmp() const { return tmp_; }

    // The scratch folder, waiting up to 30 s for the first pass to write it.
    std::string wait_for_scratch_folder() const
    {
        std::string folder;
        for (const auto start = clock::now(); folder.empty() && clock::now() - start < std::chrono::seconds(30);) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            folder = scratch_folder_in(tmp_);
        }
        return folder;
    }

    // Whether the program has a handler of its own for `signal`, as the kernel reports its caught signals: the
    // mask SigCgt of /proc/<pid>/status, in hexadecimal, bit n - 1 for signal n.
    bool catches(int signal) const
    {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        const std::string key = "SigCgt:";
        for (std::string line; std::getline(status, line);) {
            if (line.rfind(key, 0) != 0)
                continue;
            const size_t first = line.find_first_not_of(" \t", key.size());
            std::uint64_t mask = 0;
            if (first == std::string::npos ||
                std::from_chars(line.data() + first, line.data() + line.size(), mask, 16).ec != std::errc())
                return false;
            return (mask >> (signal - 1)) & 1u;
        }
        return false;
    }

    // Waits up to 30 s for the program to install its handler for `signal`; false when it did not.
    bool wait_until_catching(int signal) const
    {
        for (const auto start = clock::now(); clock::now() - start < std::chrono::seconds(30);) {
            if (catches(signal))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return catches(signal);
    }

    // Sends `signal` and waits up to 30 s for the end; the wait status, or nullopt when it did not end.
    std::optional<int> end_by(int signal)
    {
        if (kill(pid_, signal) != 0)
            return std::nullopt;
        int status = 0;
        for (const auto start = clock::now(); clock::now() - start < std::chrono::seconds(30);) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return status;
            }
        }
        return std::nullopt;
    }

private:
    using clock = std::chrono::steady_clock;
    std::string tmp_;
    std::vector<std::string> environment_;
    pid_t pid_ = -1;
};

void expect_normal_end(const std::optional<int>& status)
{
    ASSERT_TRUE(status) << "the program did not end";
    EXPECT_TRUE(WIFEXITED(*status)) << "ended by the signal itself, without its clean-up";
    EXPECT_EQ(WIFEXITED(*status) ? WEXITSTATUS(*status) : -1, 0);
}

struct Signal_case {
    const char* label;
    int signal;
};

class TerminationSignal : public testing::TestWithParam<Signal_case> {};

TEST_P(TerminationSignal, EndsTheProgramNormallyAndRemovesItsScratchFolder)
{
    const Fixture_folder home;
    Program_run run(home);
    ASSERT_TRUE(run.started());
    const std::string folder = run.wait_for_scratch_folder();
    ASSERT_FALSE(folder.empty()) << "the program made no scratch folder";

    expect_normal_end(run.end_by(GetParam().signal));
    EXPECT_FALSE(fs::exists(folder));
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignal,
                         testing::Values(Signal_case{"sigterm", SIGTERM}, Signal_case{"sigint", SIGINT},
                                         Signal_case{"sighup", SIGHUP}),
                         [](const testing::TestParamInfo<Signal_case>& info) { return std::string(info.param.label); });

// A start-up message box open when the signal arrives (here: a user defaults file that cannot be read)
// closes, and the program ends instead of going on into its main loop. The signal goes as soon as the
// program catches it: one that comes before the box opens waits in the program's pipe and is handled by the
// box's own event loop, and one sent earlier still would end the program before it made anything, as it
// ends any program.
TEST(TerminationSignalDuringStartUp, EndsTheProgramFromAnOpenMessageBox)
{
    const Fixture_folder home;
    fs::create_directories(home.path() + "/config/zolm-ec3");
    home.write_text("config/zolm-ec3/Zolm_EC3_Default.dat", "short");
    Program_run run(home);
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(run.wait_until_catching(SIGTERM))
        << "the program did not install its handler for SIGTERM within 30 s (SigCgt of /proc/<pid>/status)";

    expect_normal_end(run.end_by(SIGTERM));
    EXPECT_TRUE(fs::is_empty(run.tmp())) << "a scratch folder was left";
}
}
