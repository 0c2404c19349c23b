// A value of a project file that is no finite number (a NaN or an infinity, which the program never
// writes), named as the windows show it, for the message that refuses the file.
#pragma once
#include <optional>
#include <string>

#include "files/project_record.h"

// The message that refuses the record for its first such value that a window shows, in the file's order,
// in the current language (the record's own language is not taken over): "The file was not opened. " and
// where the value stands, as a load's by Save's messages ("G, Uniform loads, row 2: q"), a span length's and
// a user load factor's as their windows label them ("Length of spans (m): span 2", "User defined
// loadfactors, Lastfaktorer (a): ULS (G)"), then " is no finite number.". The values looked at are the
// lengths of spans 1..span_count (none when the span count is outside 1 to 5), the twelve user load factors
// and the counted loads of every grid, span number and values (none beyond the grid's rows). Nothing when
// every one of them is finite; a value that no window shows is left to the record's check and its reader's
// message.
[[nodiscard]] std::optional<std::string> Nonfinite_value_message(const Project_record& record);
