// The message of a text box whose text a file keeps in Windows-1252 (the project name, the identification,
// a general section's name): text put into it held characters the code page lacks, which were left out.
#pragma once
#include <string>
#include <vector>

// One information message in the current language that names the characters left out (UTF-8, one
// character each, in the order met); nothing when there are none.
void Show_characters_left_out(const std::vector<std::string>& characters);
