// The texts of the three load dialogs in English and in Norwegian: window caption, the clear button, the
// four frames and the span headings of the four grids. A dialog writes them each time it becomes active,
// so it shows the language of that moment.
#pragma once
#include <string>

#include "input/load_grids.h"

void Set_captions_G_dialog_eng();
void Set_captions_G_dialog_nor();
void Set_captions_Q1_dialog_eng();
void Set_captions_Q1_dialog_nor();
void Set_captions_Q2_dialog_eng();
void Set_captions_Q2_dialog_nor();

// The dialog's activation: English when `language_code` is "Eng", Norwegian for any other code.
void Set_load_dialog_captions(Load_case load_case);
