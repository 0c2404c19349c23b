// The C library's locale switched, for one test, to one whose decimal mark is not a point: Norwegian
// Bokmål (a comma), or Pashto (the two-byte Arabic decimal separator U+066B). The locale is taken from the
// system when it has it; otherwise it is generated once with localedef (from Debian's `locales`, which
// setup.sh installs) into test-locales/ of the build folder and found through LOCPATH.
#pragma once
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/number_input.h"
#include "support/environment_variable.h"

extern char** environ;

constexpr const char* norwegian_locale = "nb_NO.UTF-8";
constexpr const char* pashto_locale = "ps_AF.UTF-8";

class Locale_for_test {
public:
    explicit Locale_for_test(const std::string& name)
    {
        active_ = std::setlocale(LC_ALL, name.c_str()) != nullptr;
        if (active_)
            return;
        const std::filesystem::path folder = std::filesystem::path(ZOLM_TEST_BUILD_DIR) / "test-locales";
        if (!std::filesystem::exists(folder / name))
            generate(folder, name);
        locpath_.emplace("LOCPATH", folder.string());
        active_ = std::setlocale(LC_ALL, name.c_str()) != nullptr;
    }
    ~Locale_for_test() { std::setlocale(LC_ALL, "C"); }
    Locale_for_test(const Locale_for_test&) = delete;
    Locale_for_test& operator=(const Locale_for_test&) = delete;

    // False when the locale could neither be found nor generated (the test then fails: run ./setup.sh).
    bool active() const { return active_; }
    // The decimal mark the C library now writes numbers with.
    static std::string c_library_decimal_mark() { return std::localeconv()->decimal_point; }

private:
    // "nb_NO.UTF-8" from the definition nb_NO and the character map UTF-8. Tests run side by side in
    // several processes: each generates into a folder of its own and renames it into place.
    static void generate(const std::filesystem::path& folder, const std::string& name)
    {
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        const std::string definition = name.substr(0, name.find('.'));
        const std::string charmap = name.substr(name.find('.') + 1);
        const std::filesystem::path own = folder / (name + "." + std::to_string(getpid()));
        const std::string out = own.string();
        const char* argv[] = {"localedef", "-i", definition.c_str(), "-f", charmap.c_str(), out.c_str(), nullptr};
        pid_t pid = 0;
        if (posix_spawnp(&pid, "localedef", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0)
            return;
        int status = 0;
        waitpid(pid, &status, 0);
        std::filesystem::rename(own, folder / name, ignored);
        std::filesystem::remove_all(own, ignored);
    }

    bool active_ = false;
    std::optional<Environment_variable_for_test> locpath_;
};

// A headless fixture on the system whose decimal mark is the test's parameter, '.' or ',': on the comma
// system the C library's locale is on a comma as well. Switched before the fixture starts the program.
template <class Fixture>
class On_decimal_mark : public Fixture, public testing::WithParamInterface<char> {
protected:
    void SetUp() override
    {
        if (GetParam() == ',') {
            locale_.emplace(norwegian_locale);
            ASSERT_TRUE(locale_->active());
        }
        Set_system_decimal_mark(GetParam());
        Fixture::SetUp();
    }

private:
    std::optional<Locale_for_test> locale_;
};
