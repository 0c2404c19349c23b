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
// The invisible format characters, in the order of their codes: Unicode's default-ignorable code points
// (DerivedCoreProperties.txt) and the interlinear annotation marks U+FFF9 .. U+FFFB.
constexpr Code_range invisible_format[] = {
    {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C},   {0x115F, 0x1160},   {0x17B4, 0x17B5},
    {0x180B, 0x180F}, {0x200B, 0x200F}, {0x202A, 0x202E},   {0x2060, 0x206F},   {0x3164, 0x3164},
    {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFFB},   {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};
// The other characters that draw nothing a reader can see, in the order of their codes: the controls (C0,
// DEL, C1), Unicode's spaces other than the blank, the line and paragraph separators, the surrogates, the
// private-use areas and the noncharacters. U+00A0 is missing on purpose: it shows as a blank.
constexpr Code_range invisible_other[] = {
    {0x0000, 0x001F}, {0x007F, 0x009F}, {0x2000, 0x200A}, {0x2028, 0x2029}, {0x202F, 0x202F},
    {0x205F, 0x205F}, {0x3000, 0x3000}, {0xD800, 0xF8FF}, {0xFDD0, 0xFDEF}, {0xF0000, 0x10FFFF},
};

template <size_t N>
bool in_ranges(const Code_range (&ranges)[N], char32_t c)
{
    const auto after = std::upper_bound(std::begin(ranges), std::end(ranges), c,
                                        [](char32_t code, const Code_range& r) { return code < r.first; });
    return after != std::begin(ranges) && c <= std::prev(after)->last;
}

bool shows_nothing(char32_t c)
{
    // U+FFFE and U+FFFF of every plane are noncharacters.
    if ((c & 0xFFFE) == 0xFFFE)
        return true;
    return in_ranges(invisible_format, c) || in_ranges(invisible_other, c);
}
}

bool Is_control_character(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool Is_invisible_format_character(char32_t c)
{
    return in_ranges(invisible_format, c);
}

std::string Left_out_character_name(char32_t c)
{
    if (!shows_nothing(c))
        return Utf8_of(c);
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    return code;
}

void Show_characters_left_out(const std::vector<char32_t>& characters, Box_text box)
{
    if (characters.empty())
        return;
    std::string named;
    for (const char32_t c : characters)
        named += (named.empty() ? "" : " ") + Left_out_character_name(c);
    const bool english = language_code == "Eng";
    std::string text;
    switch (box) {
    case Box_text::file_text:
        text = english ? "The project file cannot store these characters, so they were left out: "
                       : "Prosjektfilen kan ikke lagre disse tegnene, så de ble utelatt: ";
        break;
    case Box_text::number:
        text = english ? "A number cannot hold these characters, so they were left out: "
                       : "Et tall kan ikke inneholde disse tegnene, så de ble utelatt: ";
        break;
    }
    Show_message(text + named, "", Msg_icon::information);
}
