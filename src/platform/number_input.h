// Numbers typed by the user. A point or a comma is taken as the decimal mark on every system; empty text
// is 0; any other text that is not wholly a number (blanks around it, a sign and an exponent allowed) is a
// type mismatch (run-time error 13), as is a number beyond the single range.
#pragma once
#include <optional>
#include <string>

constexpr int error_type_mismatch = 13;

// The number as a Single, or nullopt for a type mismatch. Leading blanks are removed from `text` and its
// decimal mark is replaced by the system's, as the field then shows it.
[[nodiscard]] std::optional<float> Text_to_number(std::string& text);

// Sets decimal_comma from the system's decimal mark, probed by writing 1.1 into the main window's label
// `test`.
void Detect_decimal_comma();
// The decimal mark the system formats numbers with (the Qt start-up sets it from the locale).
void Set_system_decimal_mark(char mark);

// The warning of an input field whose text is not a number: shown for error 13 only, in the current language.
void Show_type_mismatch(int error_number);
