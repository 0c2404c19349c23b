// The recording file dialogs, the dialogs in use and the path helpers of the file commands.
#include "platform/file_dialogs.h"

namespace {
File_dialog_service* installed = nullptr;
}

std::optional<std::string> Recorded_file_dialogs::choose(const File_dialog_request& request)
{
    shown.push_back(request);
    if (answers.empty())
        return std::nullopt;
    std::optional<std::string> answer = answers.front();
    answers.pop_front();
    return answer;
}

Recorded_file_dialogs& Recorded_file_dialog_log()
{
    static Recorded_file_dialogs log;
    return log;
}

File_dialog_service& File_dialogs()
{
    return installed ? *installed : Recorded_file_dialog_log();
}

void Set_file_dialog_service(File_dialog_service* service)
{
    installed = service;
}

std::string With_default_suffix(const std::string& path, const std::string& suffix)
{
    const size_t slash = path.rfind('/');
    const size_t name_start = slash == std::string::npos ? 0 : slash + 1;
    // A leading dot names a hidden file; it is no extension.
    const size_t dot = path.find('.', name_start + 1);
    if (suffix.empty() || name_start >= path.size() || dot != std::string::npos)
        return path;
    return path + "." + suffix;
}

std::string Folder_of_path(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {};
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}
