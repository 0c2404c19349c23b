// The two events of a load dialog's own: its load, which lays the window out once relative to the main
// window, and its activation, which writes the captions of the current language and draws the sketches.
// They work on the dialog's Form, so they run the same on screen and recorded.
#pragma once
#include "input/load_grids.h"
#include "platform/form.h"

// The layout, run once when the dialog is loaded (its window load handler): size 0.51 x 0.9 of the main
// window's outer size, left so that it is centred horizontally on the main window, top 0.08 of the main
// window's height from the top of the screen; the frames, sketches, grid rows and buttons as fractions of
// the sizes read back from the form; the sketches' 0..100 scale; the focus order row by row through the
// uniform, trapezoidal, moment and point grids, then "Remove all loads" and OK, without the sketches.
void Load_dialog_form_load(Load_case load_case, Form& form);

// The activation, each time the dialog becomes the active window: the captions of `language_code`, then
// each sketch cleared, drawn and given its 0..100 scale again.
void Load_dialog_form_activate(Load_case load_case);

// Registers the layout as the load handler of the three dialogs.
void Register_load_dialog_load_handlers();
