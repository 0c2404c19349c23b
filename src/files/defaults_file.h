// The defaults file: the design basis kept from one run to the next (language, annex, user partial factors,
// steel grade, fy, E, psi0 choices, safety classes, user load factors) as one 88-byte record. It is read
// from the user's configuration folder when there, else from the copy shipped in the data folder, and
// written only to the user's configuration folder.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr size_t defaults_record_length = 88;
constexpr const char* defaults_file_name = "Zolm_EC3_Default.dat";

std::string Defaults_file_user_path();
std::string Defaults_file_shipped_path();  // in program_folder

// The record of the current settings.
std::vector<uint8_t> Encode_defaults_record();
// Takes the settings from a record. A record of another length than 88 bytes, or one holding a value its
// setup field would refuse (a user load factor not above 0.01, eta outside 1.0 to 1.2, gamma_M0 or gamma_M1
// outside 0.5 to 1.5, fy outside 50 to 2000, E below 1000, a language other than "Eng" and "Nor", an unknown
// annex, a psi0 index outside 0 to 8, a Swedish, Finnish or Danish class outside 1 to 3, a Norwegian class
// outside 1 to 2, a grade index outside the 31 rows of the material table, or any value that is not
// finite) is refused: the settings stay as they were and false comes back.
[[nodiscard]] bool Decode_defaults_record(const std::vector<uint8_t>& record);

// The settings of the record shipped with the program (also what start-up falls back to when no file can
// be read: never zero factors or a zero modulus).
void Set_shipped_defaults();

enum class Defaults_origin { user_file, shipped_file, built_in };
struct Defaults_reading {
    Defaults_origin origin;
    bool reported;  // the unreadable-file message has been shown
};

// Reads the user's file, else the shipped one. Only a regular file of exactly 88 bytes is read, and never
// more than 89 of its bytes. A user file that cannot be used is reported once, then the shipped record is
// taken; a missing user file is no error.
Defaults_reading Read_defaults_file();
// Once the material table is read: a grade index from a file past the table's last row makes that file
// unreadable after all: the message (unless the reading showed it already), then the shipped record. True
// when the settings were replaced so. Nothing happens without a table, which is reported on its own.
[[nodiscard]] bool Refuse_defaults_grade_outside_table(const Defaults_reading& reading);
// Writes the current settings to the user's file; a failure is reported and leaves the old file intact.
void Write_defaults_file();
// The setup dialog's saving: writes as Write_defaults_file does, but only settings that the next start reads
// back. A record it would refuse (a value outside the range its setup field accepts, which only an older
// project file brings into the model, or a grade past the material table) would make that start fall back
// to the shipped settings: the write failure is reported instead and the old file stays.
void Save_defaults_file();
