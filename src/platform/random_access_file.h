// Files of fixed-length records addressed by record number (1 = the first record), as the scratch result
// files use them. A record is read or written in place; the other records of the file stay as they are.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Writes `bytes` as record `record_number` of records of `bytes.size()` bytes, making the file when it is
// missing (records before it that were never written read as zeros). False when the file cannot be
// opened or written.
[[nodiscard]] bool Write_record_at(const std::string& path, int record_number, const std::vector<uint8_t>& bytes);

// Reads record `record_number` of `record_length` bytes. nullopt when the file cannot be opened or does not
// hold the whole record.
[[nodiscard]] std::optional<std::vector<uint8_t>> Read_record_at(const std::string& path, int record_number,
                                                                 size_t record_length);
