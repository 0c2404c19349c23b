// The input handlers of the buckling dialog: restraint points, continuous restraint and the buckling-length
// factor k of each flange (every top-flange handler the twin of its bottom one), the load level with its
// typed distance, the external-moment option and the manual moment factors. Each works on the span shown
// (buck_input_span); an accepted entry is stored at once and the span is checked again.
#pragma once
#include <cstdint>

#include "dialogs/buckling/buckling_dialog_controls.h"

class Form;

// Restraint points chosen in `Cbo_bot` / `cbo_top` (nothing while the list's lock is set): the flange is no
// longer continuously restrained, its typed factors no longer count, its factor row is shown, and unless
// busy the span is checked again.
void Cbo_bot_Click();
void cbo_top_Click();
// The flange continuously restrained: no restraint points, typed factors dropped, the list shows "0" under
// its lock, the factor row gives way to the no-buckling label; unless busy the span is checked again.
void Cmd_bot_novipp_Click();
void Cmd_top_novipp_Click();
// k option `index` 0..3 (k 2.0, 1.0, 0.7, 0.5): the typed-k box hidden; unless busy the span checked again.
void latbuckl_bot_Click(int index);
void latbuckl_top_Click(int index);
// Typed k chosen: option 5, the box shown with the factor in force ("#0.00") and given the focus; the factor
// changes only when the box is left. Unless busy the span is checked again.
void latbuckl5_bot_Click();
void latbuckl5_top_Click();
// The typed-k box left with an edited text. Accepted (0.5 to 2.0): stored, shown "#0.00", the sketch
// redrawn and, unless busy, the span checked again. Refused (outside the range, empty, not a number): a
// message, and the factor in force stays; returns false.
[[nodiscard]] bool ik_bot_LostFocus();
[[nodiscard]] bool ik_top_LostFocus();

// Load level 1 to 4 chosen: the main window shows that level's picture; the typed distance is offered for
// level 4 only. Level 1 checks the span again also while busy, levels 2 to 4 unless busy.
void load1_level_Click();
void loadl2_Click();
void loadl3_Click();
void loadl4_Click();
// The distance box left with an edited text: any number is taken as load_level_z (mm) and, unless busy,
// the span checked again; a text that is not a number is refused with the previous distance kept.
[[nodiscard]] bool Txt_zdist_LostFocus();
// The external-moment option `index` (0: max |M| for both flanges, 1: each flange its own sign); nothing
// while busy.
void Opt_mom_Click(int index);
// Manual moment factors ticked or unticked; unticking drops the typed factors of both flanges and checks the
// span again at once.
void Cfactor_Click();

// The C1, C2, C3 and Mb,Rd rows of a flange, or the no-buckling label in their place.
void Show_flange_factor_rows(Form& form, const Buckling_flange_controls& f, bool shown);

// The six moment-factor boxes, bottom then top, C1 to C3.
enum class C_box : int16_t { c1_bot, c2_bot, c3_bot, c1_top, c2_top, c3_top };
// The name of a box.
const char* C_box_name(C_box box);
// Enter in a box moves the focus on along the factors that are read (C3 only for the singly symmetric I,
// the top boxes only while enabled) and swallows the key; other keys pass.
void C_box_KeyPress(C_box box, int16_t& key);
// The box left with an edited text. The factors of its flange are read up to the box left (its value below
// 0.001 or any of them not a number refuses them all: the factors and the typed flag stay as they were),
// then the ones after it that are read; accepted, they become the flange's typed factors and the span is
// checked again.
[[nodiscard]] bool C_box_LostFocus(C_box box);
