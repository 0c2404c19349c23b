// The recent-files list: the stored entries, the File menu filled from them, and opening an entry.
#include "files/recent_files.h"

#include <string>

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

void store(int i, const std::string& path)
{
    Settings().set_value(recent_files_app, recent_files_section, key(i), path);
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
        main.set_text(item, std::to_string(i) + ". " + menu_caption_text(path));
        main.set_visible(item, true);
        recent_file_item_path[static_cast<size_t>(i)] = path;
    }
}

void Push_recent_file(const std::string& path)
{
    // Only entries that exist move down: the keys are created in the order 1, 2, 3, 4 as the list grows.
    for (int i = max_recent_files - 1; i >= 1; --i)
        if (const std::string entry = stored(i); !entry.empty())
            store(i + 1, entry);
    store(1, path);
}

void Add_recent_file(const std::string& path)
{
    // An item that shows no file has no path, and matches nothing.
    for (int k = 1; k <= max_recent_files; ++k)
        if (!path.empty() && recent_file_item_path[static_cast<size_t>(k)] == path) {
            Move_recent_file_to_top(path, k);
            return;
        }
    Push_recent_file(path);
}

void Move_recent_file_to_top(const std::string& path, int k)
{
    if (k >= 2 && k <= max_recent_files)
        for (int i = k; i >= 2; --i)
            store(i, stored(i - 1));
    store(1, path);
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
    if (path != file_name) {
        Move_recent_file_to_top(path, k);
        Load_recent_files_menu();
    }
    Main_form().set_focus("txtprosjekt");
    static_cast<void>(Open_project_file(path));
}
