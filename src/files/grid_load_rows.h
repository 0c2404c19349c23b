// The load rows the load dialogs' grids hold, as Save writes them: every row whose span field is filled,
// whether or not the last reading accepted it. The readers end at a refused row (and the lists with them);
// the file keeps the rows after it too, so that nothing the dialogs hold is lost by Save.
#pragma once
#include <string>
#include <variant>

#include "files/record_loads.h"

// A field of a grid row that the file cannot keep, and the text it holds.
struct Unkept_load_field {
    Load_case load_case;
    Load_kind kind;
    int row;     // the grid's row from 0, the first shown at the top
    int column;  // -1 the span field, else the value column from 0
    std::string text;
};

// The filled rows of the case and kind's grid from the top, as loads 1, 2, ... of the record's table. A
// field that still holds the value Open read into it (opened_load_values.h) gives that value, so that a
// value the grid shows rounded (0.004 or -0 as "0.00", a span number 2.4 as "2") goes back as it came; any
// other field gives what its text reads as: a span number rounded half to even, a value as a single.
// The first field the file cannot keep, top down and left to right, instead: a span text that is no span
// number from 1 to 5, or a value text that is no number.
[[nodiscard]] std::variant<Record_load_rows, Unkept_load_field> Grid_load_rows(Load_case load_case,
                                                                               Load_kind kind);

// Why Save stops at such a field, in the current language: where it stands (Load_row_place), the field
// (Load_field_name), its text and what is wrong with it, and that nothing was written.
[[nodiscard]] std::string Unkept_load_field_text(const Unkept_load_field& field);

// Where a grid row stands as the messages about a field of it name it, in the current language: the load
// case, the grid by its frame's name and the row as counted on screen from 1 ("G, Uniform loads, row 2").
[[nodiscard]] std::string Load_row_place(Load_case load_case, Load_kind kind, int row);
// A field of a grid row by its column's heading as the dialog shows it ("q", "x1"); the span field (column
// -1) is "the span" ("feltet").
[[nodiscard]] std::string Load_field_name(Load_case load_case, Load_kind kind, int column);
