// A value of a project file that is no finite number (a NaN or an infinity, which the program never
// writes), named as the windows show it, for the message that refuses the file.
#pragma once
#include <optional>
#include <string>

#include "files/project_record.h"

// The message that refuses the record for the first such value of `part` that a window shows, in the file's
// order, in the current language (the record's own language is not taken over): "The file was not opened. "
// and where the value stands, then " is no finite number.". A load stands where Save's messages place it
// ("G, Uniform loads, row 2: q"); any other value stands in the two innermost frames that hold its field (a
// span's value with its span) and is named by the field's label, as the window shows them in the current
// language ("Length of spans (m): span 2", "User defined loadfactors, Lastfaktorer (a): ULS (G)", "Steel
// data, Material (MPa): fyk", "Lateral Torsional buckling length, Top flange, span 2: k"); a section's
// dimension is placed by its dialog's caption ("I - double symetric: tf").
// Model part: the lengths of spans 1..span_count (none when the span count is outside 1 to 5), the twelve
// user load factors and the counted loads of every grid, span number and values (none beyond the grid's rows).
// Steel part (its record's model part passed, so that the span count is 1 to 5): the load level z, eta,
// gamma_M0, gamma_M1, fy, E; k of both flanges and the stiffener spacing of spans 1..span_count, and the
// typed C factors that the reader takes; the section dimensions that the reader takes and its family's
// dialog shows, the hat section's share of the load on one flange, and a welded box's weld option.
// Nothing when every one of them is finite; a value that no window shows is left to the record's check and
// its reader's message.
[[nodiscard]] std::optional<std::string> Nonfinite_value_message(const Project_record& record, Project_part part);
