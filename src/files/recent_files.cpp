// Filling the File menu from the stored recent-files list.
#include "files/recent_files.h"

#include <string>

#include "platform/settings_store.h"
#include "platform/windows.h"

void Load_recent_files_menu()
{
    if (Settings().value(recent_files_app, recent_files_section, "RecentFile1").empty())
        return;
    const auto values = Settings().section_values(recent_files_app, recent_files_section);
    Form& main = Main_form();
    for (int i = 1; i <= max_recent_files && i <= static_cast<int>(values.size()); ++i) {
        const std::string item = Control_name("mnurecentfile", i);
        main.set_text(item, std::to_string(i) + ". " + values[static_cast<size_t>(i - 1)]);
        main.set_visible(item, true);
    }
}
