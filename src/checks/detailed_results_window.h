// The detailed-results window `frm_Zolm_EC3_detailedresult` seen from the core: one span at a time, its
// result lines and usage-factor table on `Pic_detailed`, a span button per span of the beam, and the
// section's icon (a button that opens the section's dialog) with a one-line description. The window
// changes nothing of the model but `detres_span`. The handlers work on the window by name, so they run the
// same on screen and recorded; where a handler selects a span button, the selection runs that button's own
// handler on screen, as the user's choice would.
//
// The window redraws in place: a span button, and a section changed through the icon, clear the picture and
// draw again in the open window; it is never hidden and shown again, which would end its modal show.
#pragma once
#include <optional>
#include <string>

#include "platform/form.h"

// The section in one line: series and dimensions in mm joined without blanks, "x" between dimensions and
// "/" between the top and the bottom flange's ("HEA200", "RHS 100x100x5 (Hot finished)", "I 600x300x12.5x20"),
// each dimension in its shortest general form with the system's decimal mark. INP, UNP and the British
// families have the designation their loader wrote for the main window (sec_caption); a code that is no
// family, or a table row outside its table, has none (empty).
std::string Detailed_section_description();
// The icon of the current section on this window: the main window's, but the hat-shaped boxes always
// show pic_hsq1 and pic_hsq2 whatever their flange-loading option. nullopt where the family has none for
// its subtype: the button keeps its picture.
std::optional<std::string> Detailed_results_icon_name();
// Puts that icon on the window's cmd_pic1a, loading the window hidden when it is not loaded.
void Set_detres_profile_picture();

namespace frm_Zolm_EC3_detailedresult {
// Load, the window's load handler: size 0.75 x 0.66 of the main window's outer size, the picture, the two
// frames with the icon, the description and the span buttons, OK and the hidden table button placed from
// it (each step reading back the sizes it builds on); the captions of `language_code`.
void Form_Load(Form& form);
// Activation (shown, or come back to from another window of the program): the buttons of the beam's
// spans shown and the others hidden, the button of detres_span selected (on screen its handler runs),
// then the usage-factor table and the detailed results of detres_span drawn once more at the same places.
void Form_Activate();
// Span button `index` (0..4): the picture cleared, detres_span := index + 1, its table, the span buttons, the
// description and its detailed results.
void Optspandet_Click(int index);
// The icon button: the section's dialog, modally; then the icon, the span buttons, the description and the
// drawing of the same span again in the open window, for the section as it now is.
void cmd_pic1a_Click();
// OK: the window unloaded.
void cmd_OK_Click();
// The hidden table button: the usage-factor table of detres_span drawn again.
void Cmd_usagebeam_Click();
}

// Registers the window's control table and its load handler under its name.
void Register_detailed_results_window_table();
