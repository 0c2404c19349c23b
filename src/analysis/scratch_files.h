// The scratch files through which the analysis hands every combination to the member checks:
// "Resultater" (record k = combination k, 28040 bytes: shear, moment, deflection at every calculation
// point and the support reactions) and "Geometri" (one 9398-byte record: spans, combination count,
// calculation points). Both live in the process's private scratch folder.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/random_access_file.h"

constexpr size_t result_record_length = 28040;
constexpr size_t geometry_record_length = 9398;

// Every loop runs over the model's counts of spans, points and supports, bounded by the tables. A transfer
// that fails notes the folder and the system's reason (Note_scratch_failure) for the pass to report once;
// none of these shows a message of its own.

// Writes the current combination as record k of "Resultater". False when the file cannot be written, and
// when a value of the combination is not finite (nothing is written then, and no failure is noted: the
// analysis overflowed, the folder is fine).
[[nodiscard]] bool Write_result_record(int16_t& k);
// Reads record k into the read-back tables: mode 1 shear, 2 moment, 3 deflection, 4 all three; the
// support reactions in every mode. A record that cannot be read (no file, or not written yet) or that holds
// a value that is not finite (the writer writes none: a damaged file) leaves the tables as they were and
// returns false.
[[nodiscard]] bool Read_result_record(int16_t& k, int16_t& mode);
// Rewrites record 1 of "Geometri" from the model; fields beyond the current spans and points keep what the
// file held. False when the file cannot be written, and (with nothing written and no failure noted) when a
// span length or a point position is not finite.
[[nodiscard]] bool Write_geometry_record();
// Reads record 1 of "Geometri" into the read-back variables, bounded by the counts stored in the file.
// False, with the variables unchanged, when there is no record, its counts lie outside the tables, or a
// length or position is not finite.
[[nodiscard]] bool Read_geometry_record();

// Keeps "Resultater" open while one run of the analysis writes its records (`writing`: a missing file is
// made) or the code check reads them back (a missing file stays missing, and its records fail to read).
class Result_file_session {
public:
    explicit Result_file_session(bool writing);

private:
    std::optional<Held_record_file> held_;
};
