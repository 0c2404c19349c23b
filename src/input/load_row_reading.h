// What the kind readers of the load dialogs share: taking a filled row into the load lists and the
// failed-read rule (the case's dialog shown, the field marked, one message, the reading stopped).
#pragma once
#include <cstdint>
#include <string>

#include "input/load_grids.h"
#include "platform/form.h"

// Tolerance of loads (kN/m, kN, kNm) and positions (m) below which the readers count a value as 0.
constexpr float load_zero_tolerance = 0.0001f;
// Distance (m) within which a point load or a moment stands on a support: the extra calculation point
// 1 mm before a concentrated load must still lie inside the span.
constexpr float support_distance = 0.001f;

Form& Load_form(Load_case load_case);

// A row is a load when its span text is not exactly empty; blanks count as filled.
[[nodiscard]] bool Load_row_filled(Form& form, const Load_grid& grid, int row);

// Empties the value fields of an empty row (and whitens them when `whiten`).
void Empty_load_row_values(Form& form, const Load_grid& grid, int row, bool whiten);

// Stores row `row` as load `n` of the grid's lists: the span number (half to even) and every value.
// A text that a field rejected must not reach the lists, so the row is refused by the failed-read rule
// (and false returned) when the span text is no number or gives a span below 1 (message 102 on the span
// field) or a value text is no number (the type-mismatch warning on that field). Such a text leaves its
// list element unwritten. A span number beyond 16 bits is stored as 32767 (or -32768), which the
// span-count check (or this one) refuses.
[[nodiscard]] bool Store_load_row(Load_case load_case, const Load_grid& grid, int row, int n);

// Failed-read rule on one field: load_input_error, the dialog visible, the field green with the focus,
// the catalogue message of the current language. Each message of a refused row (these two and the type
// mismatch of Store_load_row) is shown once in one action of the user, however often the action reads the
// loads.
void Refuse_load_field(Load_case load_case, const std::string& field, int16_t message);
// Failed-read rule of the checks that find two loads at one place: both span fields green, focus unmoved.
void Refuse_load_pair(Load_case load_case, const std::string& field_a, const std::string& field_b,
                      int16_t message);
// A check passed: its field white and load_input_error cleared.
void Pass_load_field(Form& form, const std::string& field);
