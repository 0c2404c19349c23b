// The program's help, opened at its table of contents from the Help menu.
#pragma once
#include <string>

// The contents page: help/index.html of the data folder (`program_folder`).
std::string Help_contents_page();

// Shows the contents page in the help window (a second call brings the open window back to it). When the
// page cannot be read, one message names it ("Cannot find file : -" and the full path, title "Help"; in
// Norwegian "Følgende fil finnes ikke : -", "Hjelp") and nothing opens; the program goes on.
void Show_help_contents();
