// Title and window caption. The title is padded to its 25 characters before the separator, so the file
// name always starts at the same place in the caption.
#include "app/title_and_caption.h"

#include "model/model.h"
#include "platform/windows.h"

namespace {
constexpr size_t program_title_length = 25;

std::string padded_title(const char* title)
{
    std::string padded = title;
    padded.resize(program_title_length, ' ');
    return padded;
}
}

std::string Annex_program_title(const std::string& annex)
{
    static const struct {
        const char* annex;
        const char* title;
    } titles[] = {
        {"Euc", "Zolm EC3"},
        {"Nor", "Zolm EC3 + NA/Norway"},
        {"Swe", "Zolm EC3 + NA/Sweden"},
        {"Uk ", "Zolm EC3 + NA/UK"},
        {"Den", "Zolm EC3 + NA/Denmark"},
        {"Fin", "Zolm EC3 + NA/Finland"},
        {"Use", "ZOLM EC3-User defined"},
    };
    for (const auto& row : titles)
        if (annex == row.annex)
            return padded_title(row.title);
    return {};
}

void Set_title_and_caption()
{
    if (language_code == "Nor") {
        program_title = padded_title("Zolm EC3 + NA/Norge");
        caption_title = program_title;
        Main_form().set_caption(caption_title + " : " + file_name);
        return;
    }
    if (const std::string title = Annex_program_title(annex_code); !title.empty())
        program_title = title;
    // From the title, not kept apart: the start-up's provisional caption text already carries a file name.
    caption_title = program_title;
    Main_form().set_caption(caption_title + "   : " + file_name);
}
