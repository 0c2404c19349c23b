// The message naming the characters a file's Windows-1252 text cannot keep.
#include "platform/characters_left_out.h"

#include "model/program_state.h"
#include "platform/messages.h"

void Show_characters_left_out(const std::vector<std::string>& characters)
{
    if (characters.empty())
        return;
    std::string named;
    for (const std::string& c : characters)
        named += (named.empty() ? "" : " ") + c;
    if (language_code == "Eng")
        Show_message("The project file cannot store these characters, so they were left out: " + named, "",
                     Msg_icon::information);
    else
        Show_message("Prosjektfilen kan ikke lagre disse tegnene, så de ble utelatt: " + named, "",
                     Msg_icon::information);
}
