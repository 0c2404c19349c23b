// The buckling dialog's captions in English and Norwegian: the dialog's own caption with the span shown,
// and the captions of its frames, labels and options.
#pragma once
#include <string>
#include <vector>

#include "platform/form.h"

// One caption of the dialog in both languages.
struct Buckling_caption {
    const char* control;
    const char* english;
    const char* norwegian;
};
// Every caption that depends on the language, as activation sets it.
const std::vector<Buckling_caption>& Buckling_dialog_caption_table();

// The dialog's caption for `span` in language_code: "Lateral torsional buckling parameters, member :    1"
// or "Parametre for vippeberegning, felt :    1". Empty for another language code.
std::string Buckling_dialog_caption(int span);

// Writes the captions of language_code into the dialog (its own caption with buck_input_span); another
// language code leaves the captions as they are.
void Set_buckling_dialog_captions(Form& form);
