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
// Takes the settings from a record. A record that is short, names no known annex, or holds a factor or a
// modulus that is not a positive number is refused: the settings stay as they were and false comes back.
[[nodiscard]] bool Decode_defaults_record(const std::vector<uint8_t>& record);

// The settings of the record shipped with the program (also what start-up falls back to when no file can
// be read: never zero factors or a zero modulus).
void Set_shipped_defaults();

// Reads the user's file, else the shipped one. A user file that cannot be used is reported once, then the
// shipped record is taken; a missing user file is no error.
void Read_defaults_file();
// Writes the current settings to the user's file; a failure is reported and leaves the old file intact.
void Write_defaults_file();
