// The message that names the characters a text box left out: each character as itself, or by its code
// where it shows nothing, in the language of the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/model.h"
#include "platform/characters_left_out.h"
#include "platform/messages.h"

namespace {
// Characters with and without a glyph of their own, from the Unicode code charts: the controls (C0, DEL,
// C1), the spaces other than the blank, the format characters (zero-width space, direction marks, byte-
// order mark), the line separator, a variation selector, a tag, private use and a noncharacter show nothing.
TEST(CharactersLeftOut, ACharacterThatShowsNothingIsNamedByItsCode)
{
    const struct {
        const char* label;
        char32_t c;
        std::string named;
    } cases[] = {
        {"emoji", U'\U0001F600', "\U0001F600"},
        {"CJK", U'\u6771', "\u6771"},
        {"A macron", U'\u0100', "\u0100"},
        {"combining acute, drawn on the blank before it", U'\u0301', "\u0301"},
        {"NUL, the first control", U'\u0000', "U+0000"},
        {"SOH", U'\u0001', "U+0001"},
        {"unit separator, the last C0 control", U'\u001F', "U+001F"},
        {"DEL", U'\u007F', "U+007F"},
        {"next line, a C1 control", U'\u0085', "U+0085"},
        {"the last C1 control", U'\u009F', "U+009F"},
        {"em space", U'\u2003', "U+2003"},
        {"zero-width space", U'\u200B', "U+200B"},
        {"left-to-right mark", U'\u200E', "U+200E"},
        {"line separator", U'\u2028', "U+2028"},
        {"right-to-left override", U'\u202E', "U+202E"},
        {"ideographic space", U'\u3000', "U+3000"},
        {"private use", U'\uE000', "U+E000"},
        {"variation selector 16", U'\uFE0F', "U+FE0F"},
        {"byte-order mark", U'\uFEFF', "U+FEFF"},
        {"noncharacter U+FFFF", U'\uFFFF', "U+FFFF"},
        {"Mongolian free variation selector", U'\u180B', "U+180B"},
        {"tag letter A", U'\U000E0041', "U+E0041"},
        {"the last code point", U'\U0010FFFF', "U+10FFFF"},
        {"a letter just after the zero-width marks", U'\u2010', "\u2010"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Left_out_character_name(c.c), c.named) << c.label;
}

// "Beam" U+200B "1" U+202E "X" pasted: the message names the two marks by their codes, so that "left out:"
// is followed by something the user can read; one message, in either language.
TEST(CharactersLeftOut, TheMessageNamesInvisibleCharactersByTheirCodes)
{
    const std::vector<char32_t> left_out = {U'\u200B', U'\u202E', U'\U0001F600'};
    language_code = "Eng";
    Show_characters_left_out(left_out);
    language_code = "Nor";
    Show_characters_left_out(left_out);
    Show_characters_left_out({});
    const auto& shown = Recorded_message_log().shown;
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text,
              "The project file cannot store these characters, so they were left out: U+200B U+202E \U0001F600");
    EXPECT_EQ(shown[0].icon, Msg_icon::information);
    EXPECT_EQ(shown[1].text, "Prosjektfilen kan ikke lagre disse tegnene, s\u00e5 de ble utelatt: U+200B U+202E "
                             "\U0001F600");
}
}
