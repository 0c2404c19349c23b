// The stiffener dialog's events on its Form: loading, activation (span 1, captions, span buttons), the span
// selector, the support-stiffener options, the two web-stiffener buttons, the spacing box, the explanatory
// picture and OK. Every accepted entry is stored for span buck_input_span at once, the buckling sketch is
// redrawn, the section of every span computed and shown, one pass runs and the two resistances are shown.
#pragma once
#include <cstdint>

class Form;

// The dialog's Form, loaded hidden on first use.
Form& Stiffener_form();

// Loading: width the design width, height 0.47 x the main window's height (twips); `picsupport` at the size
// of its picture.
void Stiffener_dialog_form_load(Form& form);
// Activation: span 1 selected and its selection run, also when it was selected already; the captions of
// language_code; the span buttons of span_count shown, the others hidden.
void Stiffener_dialog_form_activate();

// The two capacities of span buck_input_span: Vpl,z,Rd with the family's stocky-web shear area, and the shear
// resistance the last check found for the span. A section that cannot be verified, or a span whose check
// could not be made, shows "not verifiable" (Norwegian "kan ikke verifiseres") across the row instead, in
// dark red, in place of a figure that would belong to an earlier section.
void Show_stiffener_capacities();

// Span `index` + 1 chosen: buck_input_span; its support-stiffener option selected (whose handler runs when it
// changes); its web-stiffener button pressed; the dialog's caption and the span's capacities.
void Optspanweb_Click(int index);
void oendstiff0_Click();
void oendstiff1_Click();
// No web stiffeners: the span is one panel of its length; the spacing row hidden.
void cmd_webstiff0_Click();
// Web stiffeners at the stored spacing, shown "#0" with the focus in the box. A spacing of the span length
// or more leaves them off (web_stiffener_flag 0): the box shows it for a smaller one to be typed.
void cmd_webstiff1_Click();

// Enter in the spacing box: the focus to `Pic_web_stiff`, which ends the entry (the key is swallowed).
void iweba_KeyPress(int16_t& key);
// The spacing typed, read when the user leaves the box. Accepted (sec_h <= a <= span length x 1000 mm): the
// box shows a "#0"; a is stored with web_stiffener_flag 1 below the span length and 0 at it; then the common
// steps. Refused (a text that is no number, a below 0.001, below sec_h or above the span): the message, and
// nothing stored; the box keeps the text (false).
[[nodiscard]] bool iweba_LostFocus();

// The explanatory picture: shown at the top of the web-stiffener frame, centred across the dialog; a click on
// it hides it.
void Picture_Click();
void picsupport_Click();
// OK: hides and unloads the dialog; nothing else, every entry having been applied.
void Stiffener_cmd_OK_Click();

// Registers the load handler.
void Register_stiffener_dialog_load_handler();
