// The Setup dialog `frm_Zolm_EC3_default` and its example window `frm_B_info_ULS` seen from the core: the
// dialog keeps no data of its own, every choice goes to the model at once and is recalculated, and whatever
// it shows is read from the model when it becomes active. The handlers work on the windows by name, so they
// run the same on screen and recorded; where a handler selects a list item or an option button, the
// selection runs that control's own handler on screen (P9), as the user's choice would.
#pragma once

namespace frm_Zolm_EC3_default {
// The three factor boxes: the user's values under "Use", otherwise the ones the last pass used, so eta
// follows the yield strength in force whenever it changes.
void Show_partial_factors();
// Load (at every opening: OK and the close box unload the dialog): the layout from the main window's
// outer size of the moment, the annex, psi0 and steel-grade lists filled with nothing chosen, the glasses on
// both picture buttons, the dark grey captions; then the grade `steel_grade_index` chosen.
void Form_Load();
// Activation (when shown, and again when a window it opened modally closes): the captions of
// `language_code`, the annex of `annex_code` chosen (an unknown code chooses "EC3"), the partial factors in
// use (the user's under "Use") in "0.00", the frames of the annex, the two psi0 items and the annex's stored
// class chosen, the twelve user factors in "0.00", the grade chosen, fyk as a plain number and E in
// "0.00E+0".
void Form_Activate();
// The annex list: nothing while `busy` is set. Otherwise `annex_code` and `language_code` of the item, the
// class frame of the annex with its stored class chosen, a recalculation, then the partial factors of the
// pass and the frames of the annex.
void Comb_country_annex_Click();
// The psi0 lists: the index chosen (0.2 + 0.1 x index), then a recalculation.
void Comb_psi0_1_Click();
void Comb_psi0_2_Click();
// The steel-grade list: `steel_grade_index`; the user-defined grade (the last) opens `ifyk` for typing and
// keeps its text, any other takes fy from the material table and shows it in the closed `ifyk`. Then a
// recalculation, and the main window's list takes the same grade (running its own choice).
void cbofyk_Click();
// The glasses of the psi0 frame: the psi0 window of `annex_code`, modally; nothing under "Use".
void Cmd_psi0_Click();
// The glasses of the user-factor frame: the example window, modally.
void Cmd_user_Click();
// "Save to file": the defaults file from the settings now in the model, when the next start can read them
// back; otherwise the write-failure message and the old file stays. The model does not change.
void Cmd_save_Click();
// OK: under the annex "Nor" the main window's language buttons shown, a recalculation, then the dialog
// unloaded.
void cmd_OK_Click();
}

namespace frm_B_info_ULS {
// Load: the window's caption and size, and the example table in `Pic1`.
void Form_Load();
// Activation: the text under the table.
void Form_Activate();
}

// Registers the two windows' control tables and load handlers under their names.
void Register_setup_dialog_tables();
