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
        {"soft hyphen, invisible inside a line", U'\u00AD', "U+00AD"},
        {"no-break space, shown as a blank", U'\u00A0', "\u00A0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Left_out_character_name(c.c), c.named) << c.label;
}

// "Beam" U+200B "1" U+202E "X" pasted: the message names the two marks by their codes, so that "left out:"
// is followed by something the user can read; one message, in either language, whose reason is the box's:
// the project file for a name, the number for a number box ("4" U+200B pasted into a span box).
TEST(CharactersLeftOut, TheMessageNamesInvisibleCharactersByTheirCodes)
{
    const struct {
        const char* label;
        const char* language;
        Box_text box;
        std::vector<char32_t> left_out;
        const char* text;  // nullptr: no message
    } cases[] = {
        {"name, English", "Eng", Box_text::file_text, {U'\u200B', U'\u202E', U'\U0001F600'},
         "The project file cannot store these characters, so they were left out: U+200B U+202E \U0001F600"},
        {"name, Norwegian", "Nor", Box_text::file_text, {U'\u200B', U'\u202E', U'\U0001F600'},
         "Prosjektfilen kan ikke lagre disse tegnene, s\u00e5 de ble utelatt: U+200B U+202E \U0001F600"},
        {"number, English", "Eng", Box_text::number, {U'\u200B', U'\u0001'},
         "A number cannot hold these characters, so they were left out: U+200B U+0001"},
        {"number, Norwegian", "Nor", Box_text::number, {U'\uFEFF'},
         "Et tall kan ikke inneholde disse tegnene, s\u00e5 de ble utelatt: U+FEFF"},
        {"nothing left out", "Eng", Box_text::number, {}, nullptr},
    };
    for (const auto& c : cases) {
        Recorded_message_log().shown.clear();
        language_code = c.language;
        Show_characters_left_out(c.left_out, c.box);
        const auto& shown = Recorded_message_log().shown;
        if (!c.text) {
            EXPECT_TRUE(shown.empty()) << c.label;
            continue;
        }
        ASSERT_EQ(shown.size(), 1u) << c.label;
        EXPECT_EQ(shown[0].text, c.text) << c.label;
        EXPECT_EQ(shown[0].icon, Msg_icon::information) << c.label;
    }
}

// The characters a number box leaves out besides the controls: those that draw nothing and take no room
// (Unicode's default-ignorable code points, from DerivedCoreProperties.txt, and the interlinear annotation
// marks). A space that takes room, a no-break space, a letter, a digit and a control are none of them.
TEST(CharactersLeftOut, InvisibleFormatCharactersAreTheDefaultIgnorableOnes)
{
    const struct {
        const char* label;
        char32_t c;
        bool format;
    } cases[] = {
        {"soft hyphen", U'\u00AD', true},
        {"combining grapheme joiner", U'\u034F', true},
        {"Arabic letter mark", U'\u061C', true},
        {"zero-width space", U'\u200B', true},
        {"right-to-left mark, the last of the zero-width marks", U'\u200F', true},
        {"left-to-right embedding", U'\u202A', true},
        {"right-to-left override", U'\u202E', true},
        {"word joiner", U'\u2060', true},
        {"variation selector 1", U'\uFE00', true},
        {"byte-order mark", U'\uFEFF', true},
        {"interlinear annotation terminator", U'\uFFFB', true},
        {"tag letter A", U'\U000E0041', true},
        {"the last tag-block code point", U'\U000E0FFF', true},
        {"hair space, which takes room", U'\u200A', false},
        {"narrow no-break space", U'\u202F', false},
        {"no-break space", U'\u00A0', false},
        {"object replacement character, drawn", U'\uFFFC', false},
        {"digit", U'4', false},
        {"unit separator, a control", U'\u001F', false},
        {"a letter just after the variation selectors", U'\uFE10', false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Is_invisible_format_character(c.c), c.format) << c.label;
}
}
