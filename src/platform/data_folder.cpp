// Finding the data folder from the executable's own path.
#include "platform/data_folder.h"

#include <algorithm>

#include "model/program_state.h"

namespace fs = std::filesystem;

namespace {
// Empty: no override.
std::string data_folder_override;

bool lies_within(const fs::path& inner, const fs::path& outer)
{
    const fs::path a = inner.lexically_normal();
    const fs::path b = outer.lexically_normal();
    // Compares whole components, so outer /a/b holds /a/b/bin/app but not /a/bc/app; purely
    // lexical, symlinks are not followed.
    return std::mismatch(b.begin(), b.end(), a.begin(), a.end()).first == b.end();
}
}

std::string Program_data_folder_for(const fs::path& executable)
{
    const fs::path build_data(ZOLM_BUILD_DATA_DIR);
    // An executable anywhere under the data folder's parent counts as in the build tree.
    if (lies_within(executable, build_data.parent_path()))
        return build_data.lexically_normal().string();
    // Otherwise the installed layout: /usr/bin/app gives /usr/share/zolm-ec3.
    return (executable.parent_path().parent_path() / "share" / "zolm-ec3").lexically_normal().string();
}

std::string Program_data_folder()
{
    std::error_code error;
    // /proc/self/exe is the Linux link to the running executable.
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error)
        return fs::path(ZOLM_BUILD_DATA_DIR).lexically_normal().string();
    return Program_data_folder_for(executable);
}

void Set_program_folder()
{
    program_folder = data_folder_override.empty() ? Program_data_folder() : data_folder_override;
}

void Override_program_data_folder(const std::string& folder)
{
    data_folder_override = folder;
}
