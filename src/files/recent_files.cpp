// The recent-files list: the stored entries, the File menu filled from them, and opening an entry.
#include "files/recent_files.h"

#include <algorithm>
#include <string>
#include <vector>

#include "files/file_command_messages.h"
#include "files/file_commands.h"
#include "model/model.h"
#include "platform/settings_store.h"
#include "platform/windows.h"

namespace {
std::string key(int i)
{
    return "RecentFile" + std::to_string(i);
}

std::string stored(int i)
{
    return Settings().value(recent_files_app, recent_files_section, key(i));
}

// A menu caption shows "&&" as one "&".
std::string menu_caption_text(const std::string& path)
{
    std::string text;
    for (char c : path) {
        if (c == '&')
            text += '&';
        text += c;
    }
    return text;
}
}

void Load_recent_files_menu()
{
    if (stored(1).empty())
        return;
    const auto values = Settings().section_values(recent_files_app, recent_files_section);
    Form& main = Main_form();
    for (int i = 1; i <= max_recent_files && i <= static_cast<int>(values.size()); ++i) {
        const std::string& path = values[static_cast<size_t>(i - 1)];
        const std::string item = Control_name("mnurecentfile", i);
        main.set_text(item, "&" + std::to_string(i) + ". " + menu_caption_text(path));
        main.set_visible(item, true);
        recent_file_item_path[static_cast<size_t>(i)] = path;
    }
}

void Put_recent_file_first(const std::string& path)
{
    if (path.empty())
        return;
    Settings_store& store = Settings();
    const Settings_change_lock lock(store, recent_files_app);
    std::vector<std::string> before;
    for (int i = 1; i <= max_recent_files; ++i)
        before.push_back(stored(i));
    // The path first, then every other entry once, in its order: a list an earlier version left with a
    // file twice comes out with it once.
    std::vector<std::string> after = {path};
    for (const std::string& entry : before)
        if (!entry.empty() && std::find(after.begin(), after.end(), entry) == after.end() &&
            after.size() < static_cast<size_t>(max_recent_files))
            after.push_back(entry);
    std::vector<Settings_store::Change> changes;
    for (int i = 1; i <= max_recent_files; ++i) {
        const size_t index = static_cast<size_t>(i - 1);
        if (index < after.size() && after[index] != before[index])
            changes.push_back({key(i), after[index]});
        // Only a list that held a file twice gets shorter: its last keys go.
        else if (index >= after.size() && !before[index].empty())
            changes.push_back({key(i), std::nullopt});
    }
    if (!changes.empty())
        store.change_values(recent_files_app, recent_files_section, changes);
}

void Open_recent_file(int16_t k)
{
    if (k < 1 || k > max_recent_files)
        return;
    const std::string path = recent_file_item_path[static_cast<size_t>(k)];
    if (path.empty())
        return;
    // Opening a missing file would make an empty one.
    if (Project_file_missing(path)) {
        Show_file_command_message(File_command_message::missing_file, path);
        return;
    }
    const bool current = path == file_name;
    Main_form().set_focus("txtprosjekt");
    if (!Open_project_file(path) || current)
        return;
    Put_recent_file_first(path);
    Load_recent_files_menu();
}
