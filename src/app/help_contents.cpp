// The help's contents page and its opening.
#include "app/help_contents.h"

#include <filesystem>
#include <fstream>

#include "model/model.h"
#include "platform/help_viewer.h"
#include "platform/messages.h"

std::string Help_contents_page()
{
    return (std::filesystem::path(program_folder) / "help" / "index.html").string();
}

void Show_help_contents()
{
    const std::string page = Help_contents_page();
    std::error_code error;
    // A folder of that name opens as a stream but cannot be read as a page.
    const bool readable = std::filesystem::is_regular_file(page, error) && std::ifstream(page).good();
    if (!readable) {
        // The texts of the program's other missing-file message, with the menu's own title.
        if (language_code == "Eng")
            Show_message("Cannot find file : -" + page, "Help", Msg_icon::warning);
        else
            Show_message("Følgende fil finnes ikke : -" + page, "Hjelp", Msg_icon::warning);
        return;
    }
    Help().show_page(page);
}
