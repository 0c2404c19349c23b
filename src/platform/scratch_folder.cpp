// The process's private scratch folder.
#include "platform/scratch_folder.h"

#include <pthread.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {
// Removes the folder when the program ends (static destruction at normal exit). The folder belongs to the
// process that made it: a forked child makes its own and never removes its parent's.
// Set in the child of a fork, so that the paths asked for many times per recalculation cost no system call.
volatile bool forked_since_made = false;

void note_fork_in_child()
{
    forked_since_made = true;
}

struct Scratch_folder_owner {
    std::optional<std::string> path;
    void forget_if_inherited()
    {
        if (path && forked_since_made)
            path.reset();
    }
    void remove()
    {
        forget_if_inherited();
        if (!path)
            return;
        std::error_code ignored;
        std::filesystem::remove_all(*path, ignored);
        path.reset();
    }
    ~Scratch_folder_owner() { remove(); }
};

Scratch_folder_owner& owner()
{
    static Scratch_folder_owner folder;
    return folder;
}
}

std::optional<std::string> Scratch_folder()
{
    auto& folder = owner();
    folder.forget_if_inherited();
    if (folder.path)
        return folder.path;
    const char* tmp = std::getenv("TMPDIR");
    const std::string base = (tmp && *tmp) ? tmp : "/tmp";
    std::string name_template = base + "/zolm-ec3-XXXXXX";
    std::vector<char> buffer(name_template.begin(), name_template.end());
    buffer.push_back('\0');
    // mkdtemp makes the folder with a unique name and mode 0700 in one step.
    if (mkdtemp(buffer.data()) == nullptr)
        return std::nullopt;
    static const bool fork_noted = pthread_atfork(nullptr, nullptr, note_fork_in_child) == 0;
    if (!fork_noted) {
        std::error_code ignored;
        std::filesystem::remove(buffer.data(), ignored);
        return std::nullopt;
    }
    folder.path = std::string(buffer.data());
    forked_since_made = false;
    return folder.path;
}

std::optional<std::string> Scratch_file_path(const std::string& file_name)
{
    const auto folder = Scratch_folder();
    if (!folder)
        return std::nullopt;
    return *folder + "/" + file_name;
}

void Remove_scratch_folder()
{
    owner().remove();
}
