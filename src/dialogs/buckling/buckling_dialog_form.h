// The buckling dialog's own events: its load (size and layout from the main window's size, the restraint
// lists, the moment option, the explanatory pictures placed and hidden), its activation (span 1, captions,
// span buttons), the explanatory pictures, OK, and the sketch refresh that its restraint and buckling-length
// handlers run. They work on the dialog's Form, so they run the same on screen and recorded.
#pragma once
#include "platform/form.h"

// The dialog's Form, loaded hidden on first use.
Form& Buckling_form();

// The load handler: width main width / 2.8, height 0.85 x main height (outer sizes, twips), each control
// placed by the layout rule from the sizes read back, the lists "0" to "6" filled under their locks,
// `Opt_mom` selected from ltb_max_abs_moment (its click handler runs), the three explanatory pictures sized
// to their pictures, placed and hidden, and the no-buckling labels and the typed load-level distance hidden.
// The locks start cleared.
void Buckling_dialog_form_load(Form& form);

// The activation: dialog_width := the dialog's width; span 1 selected (on a freshly loaded dialog this runs
// the span selector through its click handler); the captions of language_code; the general section's
// load level fixed at the centroid; the span buttons of span_count shown, the others hidden.
void Buckling_dialog_form_activate();

// The explanatory pictures: each button shows its picture, a click on a shown picture hides it. The C-factor
// picture widens the dialog to hold it; hiding it leaves the dialog at main width / 2.75.
void Cmd_picvipping_Click();
void Cmd_restraint_Click();
void Cmd_pic_cvalues_Click();
void picvipping_Click();
void piclateralrestraint_Click();
void piccfactor_Click();

// OK: hides the dialog and its pictures and unloads it. Nothing is recalculated: every entry has been
// applied as it was made.
void Buckling_dialog_ok();

// The sketch redraw of the restraint and buckling-length handlers: the main window's buckling sketch drawn
// afresh from the model, in its 0..100 scale. The restraint handlers set that scale before clearing too.
enum class Sketch_scale { set_first, kept };
void Refresh_buckling_sketch(Sketch_scale scale);

// Registers the load handler.
void Register_buckling_dialog_load_handler();
