// Keys and focus of the beam fields at the top of the main window: the project name, the identification,
// the span-count options and the span-length boxes. Enter walks from the project name to the span boxes
// and on to the beam sketch; a digit typed on a span-count option goes into the first span box.
#pragma once
#include <cstdint>

// A key on span-count option `index` (0..4, captions "1" to "5"). Enter moves the focus to the first span
// box (from option "5": to option "1") and is swallowed. A digit "1" to "9" moves the focus to the first
// span box, whose whole text then becomes that digit; the digit itself is let through. Other keys, "0"
// included, are left alone. The length is read only when the box is left.
void Span_count_key_press(int16_t index, int16_t& key);
// The keys a span-count option passes to the first span box.
bool Key_goes_to_first_span_box(int16_t key);

// Enter or Tab in span box `index` (0..4): the focus to the next box, and the key is swallowed. From the
// last box of the current spans Enter goes to the beam sketch `Picfelt` (swallowed), while Tab is let
// through to the window's next stop, the support button. Other keys are left alone.
void Span_length_key_press(int16_t index, int16_t& key);

// Enter in the identification: the focus to the option of the current number of spans; swallowed.
void Identification_key_press(int16_t& key);
// Enter in the project name: the focus to the identification; swallowed.
void Project_name_key_press(int16_t& key);

// Unless `busy`, span box `index` turns green. (On screen its field selects its whole text as well.)
void Span_length_got_focus(int16_t index);

// The field turns white and its text is stored left-aligned in 60 characters (cut after 60, padded with
// blanks; the stored text is kept as it is while the field shows it without its padding). Nothing is
// checked or recalculated.
void Project_name_lost_focus();
void Identification_lost_focus();
