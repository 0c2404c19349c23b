// One table of the File menu's messages: text and title in English and Norwegian, and the icon.
#include "files/file_command_messages.h"

#include "files/project_reading.h"
#include "model/program_state.h"
#include "platform/messages.h"

namespace {
struct Message_row {
    File_command_message message;
    const char* english;
    const char* norwegian;
    const char* title_english;  // "": the program's title
    const char* title_norwegian;
    Msg_icon icon;
};

// The three trailing blanks of Open's cancel message are the program's own; Save As's has none.
constexpr Message_row rows[] = {
    {File_command_message::open_cancelled, "Cancel were pressed   ", "Avbryt ble trykket", "Open file", " Åpne fil",
     Msg_icon::information},
    {File_command_message::save_as_cancelled, "Cancel were pressed", "Avbryt ble trykket", "Save As file",
     "Lagre som fil", Msg_icon::information},
    {File_command_message::missing_file, "Cannot find file : -", "Følgende fil finnes ikke : -", "Open file",
     "Open file", Msg_icon::warning},
    {File_command_message::already_open, " File is allready open", " Filen er  åpen", "", "", Msg_icon::none},
    {File_command_message::unreadable_file, unreadable_project_text, unreadable_project_text, "", "",
     Msg_icon::warning},
    {File_command_message::incompatible_file, "Input file not compatible with Zolm Version   ",
     "Input file not compatible with Zolm Version   ", "", "", Msg_icon::none},
    {File_command_message::save_failed, "Error encountered while trying to Savefile rutine.",
     "Error encountered while trying to Savefile rutine.", "", "", Msg_icon::none},
    {File_command_message::save_as_failed, "Error encountered while trying to saveasfile rutine",
     "Error encountered while trying to saveasfile rutine", "", "", Msg_icon::none},
};
}

// Looks up the row whose message matches and shows its text in the current language, followed by
// `detail` with no separator. For example, missing_file with detail "/p/a.zec3" in English shows
// "Cannot find file : -/p/a.zec3" under the title "Open file". A message with no row in the table
// returns without showing anything.
void Show_file_command_message(File_command_message message, const std::string& detail)
{
    // Only "Nor" picks the Norwegian columns; every other language code, "Eng" included, shows the
    // English ones.
    const bool norwegian = language_code == "Nor";
    for (const Message_row& row : rows)
        if (row.message == message) {
            // The title follows the text's language, and the icon is the same in both languages.
            Show_message(std::string(norwegian ? row.norwegian : row.english) + detail,
                         norwegian ? row.title_norwegian : row.title_english, row.icon);
            return;
        }
}
