// The message of a one-line text box: text put into it held characters the box does not take, which were
// left out. No box takes control characters; a box that holds a number takes no invisible format
// characters either (a zero-width space, a direction mark, a byte-order mark), which would leave a box
// that looks like "4" holding no number; and a box whose text a file keeps in Windows-1252 (the project
// name, the identification, a general section's name) takes only the characters the code page has.
#pragma once
#include <string>
#include <vector>

// The characters no one-line text box takes: the controls below U+0020, U+007F and U+0080 .. U+009F.
bool Is_control_character(char32_t c);
// The characters that draw nothing and take no room, which no box that holds a number takes: Unicode's
// default-ignorable code points (the soft hyphen, zero-width characters, direction marks and isolates,
// fillers, variation selectors, the byte-order mark, tags) and the interlinear annotation marks.
bool Is_invisible_format_character(char32_t c);

// What the box that left the characters out holds: a text a file keeps as text, or a number.
enum class Box_text { file_text, number };

// One information message in the current language that names the characters left out (in the order met)
// and why: the project file cannot store them, or a number cannot hold them. Nothing when there are none.
void Show_characters_left_out(const std::vector<char32_t>& characters, Box_text box);

// How the message names a character: the character itself, or its code ("U+200B") when it shows no visible
// glyph (a control character, a space other than the blank, an invisible format character, a private-use
// character, a noncharacter), which would leave the message naming nothing the user can see.
std::string Left_out_character_name(char32_t c);
