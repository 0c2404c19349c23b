// The section dialog of the current family, shown again from the section-picture buttons.
#pragma once
#include <cstdint>

// The dialog of a family code: "p01" ... "p09" for the rolled and hollow families, "p15" INP, "p16" UNP,
// "p21" ... "p25", "p27", "p31", "p41" for the welded, tube and general sections, "p101" ... "p103" for the
// British families; nullptr for a code that is no family.
const char* Section_form_name(int16_t type);

// Shows the dialog of section_type modally and returns when it is closed; a code that is no family shows
// nothing. A dialog already on the screen (a British one opened from the Profile menu) is raised and
// activated instead, and the call returns at once.
void Show_section_form();
