// The program title (the program with the national annex in use, in the language of the window) and the
// main window's caption built from it and the current file name.
#pragma once
#include <string>

// The English title of an annex ("Euc", "Nor", "Swe", "Uk ", "Den", "Fin", "Use"), blank-padded to 25
// characters; empty for any other code.
std::string Annex_program_title(const std::string& annex);

// Sets `program_title` (25 characters, blank-padded), `caption_title` and the main window's caption.
// Norwegian: "Zolm EC3 + NA/Norge" whatever the annex, then " : " and the file name. Otherwise the title
// of the annex, then "   : " and the file name; an annex without a title keeps the previous one.
void Set_title_and_caption();
