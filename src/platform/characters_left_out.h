// The message of a one-line text box: text put into it held characters the box does not take, which were
// left out: control characters, and in a box whose text a file keeps in Windows-1252 (the project name, the
// identification, a general section's name) the characters the code page lacks.
#pragma once
#include <string>
#include <vector>

// The characters no one-line text box takes: the controls below U+0020, U+007F and U+0080 .. U+009F.
bool Is_control_character(char32_t c);

// One information message in the current language that names the characters left out (in the order met);
// nothing when there are none.
void Show_characters_left_out(const std::vector<char32_t>& characters);

// How the message names a character: the character itself, or its code ("U+200B") when it shows no visible
// glyph (a control character, a space other than the blank, a zero-width or direction mark, a byte-order
// mark, a variation selector, a private-use character), which would leave the message naming nothing the
// user can see.
std::string Left_out_character_name(char32_t c);
