// The print-options dialog `frm_Zolm_EC3_printout` seen from the core: its activation, its two options and
// the print command of its button. The dialog is loaded when the main window's Print menu shows it, and
// unloaded by the print command however it ends; closing it with its close box prints nothing.
#pragma once

// When the dialog is shown (not when the user comes back to it): the code-check-only report selected,
// whatever was chosen the last time, and the captions in the current language ("Eng" or "Nor"; another
// code writes none).
void Print_options_activate();
// The options: print_option "" (the code check alone) or "max2" (with the page of values along the beam).
void Opt_max_Click();
void Opt_max2_Click();
// The print command. Results that are not those of the current input (the last recalculation stopped) are
// not printed: message 500 in the current language, and no print job. Otherwise the print-job service is
// asked for a page (on screen: the system's print dialog), the report is printed on it and the document
// ended. Cancel shows "User pressed the Cancel button" (in both languages); a failure gives the document
// up (a PDF file begun is removed) and says so with the reason. The dialog is unloaded in every case.
void cmd_OK_Click();
