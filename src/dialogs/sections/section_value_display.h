// The one way the section dialogs write a value: a table of (control, value, pattern, unit text) rows in the
// order the dialog is filled, walked by one routine; and the ticks of their two-way options. Also the
// thirteen labels that every family with one
// cross-section class shows (properties, class and the two resistances).
#pragma once
#include <initializer_list>

#include "platform/form.h"

// One row of a display. `pattern` is a number pattern of Format_number; nullptr writes the value in its
// shortest general form (a class, "1" to "4"). The unit text follows the number ("##0" and " mm2" give
// "5383 mm2").
struct Shown_value {
    const char* control;
    double value;
    const char* pattern;
    const char* unit;
};

// Writes each row into its control, in the order given.
void Show_values(Form& dialog, std::initializer_list<Shown_value> rows);

// The same for the properties the section computation derives from the plates or the table row (area,
// second moments, moduli, mass): when the input forms no section (sec_stiffness_known false) they belong to
// no section, and each control shows Not_verifiable_words() instead.
void Show_section_values(Form& dialog, std::initializer_list<Shown_value> rows);
// The same for what only a verifiable section has (class, effective moduli, resistances): shown while
// sec_valid holds; a section that cannot be verified (a plate too thick for the material table, a class 4
// tube) keeps its properties but shows Not_verifiable_words() here.
void Show_resistance_values(Form& dialog, std::initializer_list<Shown_value> rows);

// Ticks the option button `ticked` and clears `cleared`, its partner.
void Tick_option(Form& dialog, const char* ticked, const char* cleared);
// A two-way option stored as 0 or 1: ticks option_0 or option_1 and clears the other; a value outside 0 and
// 1 (a damaged project file) changes neither.
void Tick_option_pair(Form& dialog, int value, const char* option_0, const char* option_1);

// The thirteen labels of a section with one class: A, It (as "Ix"), Iy, Iz, Wel,y, Wpl,y, Iw, mass, surface,
// Weff,y, the class followed by `class_suffix`, Vc,z,Rd (sec_vz_rd_shown) and My,Rd; the class's "(My)"
// (`lbl_class_my`) only beside a class.
void Show_one_class_properties(Form& dialog, const char* class_suffix = "");
