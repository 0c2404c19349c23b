// The process's private scratch folder.
#include "platform/scratch_folder.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {
// Removes the folder when the program ends (static destruction at normal exit).
struct Scratch_folder_owner {
    std::optional<std::string> path;
    void remove()
    {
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
    folder.path = std::string(buffer.data());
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
