// The message naming the characters a one-line text box left out, and how it names them.
#include "platform/characters_left_out.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "model/program_state.h"
#include "platform/messages.h"
#include "platform/record_codec.h"

namespace {
struct Code_range {
    char32_t first, last;
};
// Characters that draw nothing a reader can see, in the order of their codes: the controls (C0, DEL, C1),
// Unicode's spaces other than the blank and its default-ignorable code points (zero-width characters,
// direction marks and isolates, fillers, variation selectors, tags), the line and paragraph separators,
// the private-use areas and the noncharacters. U+00A0 and U+00AD are missing on purpose: Windows-1252
// keeps them, so they are never left out.
constexpr Code_range invisible[] = {
    {0x0000, 0x001F}, {0x007F, 0x009F}, {0x034F, 0x034F}, {0x061C, 0x061C}, {0x115F, 0x1160},
    {0x17B4, 0x17B5}, {0x180B, 0x180F}, {0x2000, 0x200F}, {0x2028, 0x202F}, {0x205F, 0x206F},
    {0x3000, 0x3000}, {0x3164, 0x3164}, {0xD800, 0xF8FF}, {0xFDD0, 0xFDEF}, {0xFE00, 0xFE0F},
    {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFFB}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
    {0xE0000, 0xE0FFF}, {0xF0000, 0x10FFFF},
};

bool shows_nothing(char32_t c)
{
    // U+FFFE and U+FFFF of every plane are noncharacters.
    if ((c & 0xFFFE) == 0xFFFE)
        return true;
    const auto after = std::upper_bound(std::begin(invisible), std::end(invisible), c,
                                        [](char32_t code, const Code_range& r) { return code < r.first; });
    return after != std::begin(invisible) && c <= std::prev(after)->last;
}
}

bool Is_control_character(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

std::string Left_out_character_name(char32_t c)
{
    if (!shows_nothing(c))
        return Utf8_of(c);
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    return code;
}

void Show_characters_left_out(const std::vector<char32_t>& characters)
{
    if (characters.empty())
        return;
    std::string named;
    for (const char32_t c : characters)
        named += (named.empty() ? "" : " ") + Left_out_character_name(c);
    if (language_code == "Eng")
        Show_message("The project file cannot store these characters, so they were left out: " + named, "",
                     Msg_icon::information);
    else
        Show_message("Prosjektfilen kan ikke lagre disse tegnene, så de ble utelatt: " + named, "",
                     Msg_icon::information);
}
