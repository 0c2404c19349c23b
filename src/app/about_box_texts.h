// The About box `frm_Zolm_EC3_about`: its texts in the language of the moment, its opening and its OK. The
// box is loaded afresh at every opening (OK and its close box unload it), so it always shows the current
// title.
#pragma once

constexpr const char* about_window_name = "frm_Zolm_EC3_about";

// The first line of the box's text about the program: what the program is, the same in both languages. The
// printed report's title block carries it as the maker's notice.
constexpr const char* program_first_line = "Zolm EC3: continuous steel beams";

// The box's load handler: window caption and labels ab1 (title), ab2 (version), ab3 (design basis), ab3a
// and ab4 (what the program is) for "Eng" and "Nor". Any other language code writes no caption and shows
// the texts of the last English or Norwegian opening (none at the first).
void About_box_load();

// Loads the box when it is not loaded (running its load handler) and shows it modally.
void Show_about_box();
// The box's OK: closes it as its close box does (unloads it).
void About_box_cmdOK_Click();
