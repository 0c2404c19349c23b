// Texts broken into lines of a width on a drawing surface, measured with the surface's current font: the
// report's free texts and the notes of the detailed results wrap the same way.
#pragma once
#include <string>
#include <vector>

#include "platform/picture.h"

// The lines of `text` at the surface's current font, each at most `width` wide (units of the current
// scale): broken at blanks, the blanks at a break dropped and trailing blanks removed; a word wider than
// `width` on its own is broken between characters (a UTF-8 character is never split). An empty or blank
// text gives no line.
std::vector<std::string> Wrapped_lines(const Picture& surface, const std::string& text, double width);

// A byte that continues a UTF-8 character: a text is never cut before one.
bool Utf8_continuation_byte(char c);
