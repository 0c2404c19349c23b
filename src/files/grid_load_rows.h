// The load rows the load dialogs' grids hold, as Save writes them: every row whose span field is filled,
// whether or not the last reading accepted it. The readers end at a refused row (and the lists with them);
// the file keeps the rows after it too, so that nothing the dialogs hold is lost by Save.
#pragma once
#include <optional>
#include <string>

#include "files/record_loads.h"

// The filled rows of the case and kind's grid from the top, as loads 1, 2, ... of the record's table. A
// field that still shows the text the last Open wrote into it gives the value Open took from the file, so
// that a value the grid shows rounded (0.004 or -0 as "0.00", a span number 2.4 as "2") goes back as it
// came; any other text gives what it reads as: a span number rounded half to even, a value as a single.
// nullopt when a row holds a text the file cannot keep: a span text that is no span number from 1 to 5, or
// a value text that is no number.
[[nodiscard]] std::optional<Record_load_rows> Grid_load_rows(Load_case load_case, Load_kind kind);

// Open has written `shown` into `field` of the case's dialog for `value` of the file.
void Remember_opened_load_field(Load_case load_case, const std::string& field, const std::string& shown,
                                float value);
