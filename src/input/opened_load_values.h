// The values Open read into the load grids' fields. The grids show a value to the hundredth and a span
// number whole; a file may hold more (0.004, -0, a span number 2.4), and Save writes such a value back as
// the file had it. A value belongs to the field and row it was read into, and counts only while the field
// holds the text Open wrote there: it moves up with its row when OK closes the gaps between the rows (a
// row OK drops forgets it), and it is forgotten when the user changes its field's text (a key, a paste, a
// cut; even where leaving the field gives the same text back) and when the dialog's loads are all removed.
// Moving through a field, selecting and copying change no text and forget nothing.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "input/load_grids.h"

// Open has written `shown` into `field` of the case's dialog for `value` of the file.
void Remember_opened_load_value(Load_case load_case, const std::string& field, const std::string& shown,
                                float value);
// The value Open read into the field, while the field still holds `text` as Open wrote it; else nullopt.
[[nodiscard]] std::optional<float> Opened_load_value(Load_case load_case, const std::string& field,
                                                     const std::string& text);

// The user changed the field's text.
void Forget_opened_load_value(Load_case load_case, const std::string& field);
// Every field of the case's dialog.
void Forget_opened_load_values(Load_case load_case);

// The grid's filled rows have moved up: row moved_from[m] is now row m (rows counted from 0). The rows of
// the grid that no row moved into forget their values.
void Move_opened_load_rows(Load_case load_case, const Load_grid& grid, const std::vector<int>& moved_from);
