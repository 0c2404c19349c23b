// Readers of the seventeen profile tables of the data folder: headerless runs of 4-byte little-endian singles,
// K values per record, a fixed number of records read into rows 0.. of the table (columns 1..K).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/profile_tables.h"

// The records of a table file: the rows of its profile list (rows 0 to records - 1).
int Profile_table_records(Profile_table_id id);
// The table a section of `type` is taken from (for the British U and channel families by their subtypes);
// none for the families given by their plates or properties, or a subtype outside its family.
std::optional<Profile_table_id> Profile_table_of(int16_t type, int16_t u_subtype, int16_t c_subtype);

// Each reader fills its table from program_folder and tells whether the file held all the records it reads,
// and notes the answer in profile_table_short. A missing file leaves the table as it was (0 after the
// reset); values past the end of a short file read as 0; records past the fixed count are not read.
[[nodiscard]] bool Read_table_hea();
[[nodiscard]] bool Read_table_heb();
[[nodiscard]] bool Read_table_hem();
[[nodiscard]] bool Read_table_ipe();
[[nodiscard]] bool Read_table_upe();
[[nodiscard]] bool Read_table_shs();
[[nodiscard]] bool Read_table_rhs();
[[nodiscard]] bool Read_table_cfshs();
[[nodiscard]] bool Read_table_cfrhs();
[[nodiscard]] bool Read_table_inp();
[[nodiscard]] bool Read_table_unp();
[[nodiscard]] bool Read_table_ub();
[[nodiscard]] bool Read_table_ubp();
[[nodiscard]] bool Read_table_uc();
[[nodiscard]] bool Read_table_j();
[[nodiscard]] bool Read_table_ch();
[[nodiscard]] bool Read_table_pfc();

// Reads the seventeen tables in their fixed order; returns the names of the files that were missing or
// short (empty when every table is complete), for the one start-up message.
[[nodiscard]] std::vector<std::string> Read_profile_tables();

// False when the current family's section (section_type, with the British subtypes) is taken from a table
// whose file was missing or short: such a section is not verifiable, whatever its row. True for the
// families given by their plates or properties.
[[nodiscard]] bool Profile_table_of_section_complete();
