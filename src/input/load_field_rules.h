// The rules every field of the load grids follows: green on focus, the span number and the value read on
// leaving, and the emptying of a row whose span text is deleted. A field writes its own list element
// (row i writes element i + 1); whole rows are judged only when the case is read.
#pragma once
#include <optional>
#include <string>

#include "input/load_grids.h"

// Span number of a text: Text_to_number rounded to the nearest integer, a half to the even neighbour.
// nullopt when the text is no number. The result may lie outside the 16-bit range; callers decide.
[[nodiscard]] std::optional<double> Rounded_span_number(std::string text);

// Focus rule: the field that takes the focus turns green.
void Load_field_got_focus(Load_case load_case, const std::string& field);

// Span-number rule (leaving a span field). Empty text only whitens the field; a number is stored, shown
// "0" and accepted from 1 up, else message 102 and the focus back; a text that is no number (or lies
// outside 16 bits) keeps the focus, stores nothing and shows the type-mismatch warning (overflow: none).
void Load_span_field_lost_focus(Load_case load_case, Load_kind kind, int row);

// Value rule (leaving a value field, `column` counted from 0 after the span): the number is stored and
// shown "0.00"; a text that is no number takes the mismatch path. Neither range nor sign is checked.
void Load_value_field_lost_focus(Load_case load_case, Load_kind kind, int column, int row);

// Row-clearing rule (the text of a span field changed): while `busy` is not set, a span text that is
// empty once its leading blanks are removed empties the row's value fields and whitens the span field
// (except the span field of the fourth uniform row, which keeps its colour). The lists are not touched.
void Load_span_field_changed(Load_case load_case, Load_kind kind, int row);
