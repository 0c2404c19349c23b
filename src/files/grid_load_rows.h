// The load rows the load dialogs' grids hold, as Save writes them: every row whose span field is filled,
// whether or not the last reading accepted it. The readers end at a refused row (and the lists with them);
// the file keeps the rows after it too, so that nothing the dialogs hold is lost by Save.
#pragma once
#include <optional>

#include "files/record_loads.h"

// The filled rows of the case and kind's grid from the top, as loads 1, 2, ... of the record's table. A
// field that still holds the value Open read into it (opened_load_values.h) gives that value, so that a
// value the grid shows rounded (0.004 or -0 as "0.00", a span number 2.4 as "2") goes back as it came; any
// other field gives what its text reads as: a span number rounded half to even, a value as a single.
// nullopt when a row holds a text the file cannot keep: a span text that is no span number from 1 to 5, or
// a value text that is no number.
[[nodiscard]] std::optional<Record_load_rows> Grid_load_rows(Load_case load_case, Load_kind kind);
