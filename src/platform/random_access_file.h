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
// opened or written, with errno telling why.
[[nodiscard]] bool Write_record_at(const std::string& path, int record_number, const std::vector<uint8_t>& bytes);

// Reads record `record_number` of `record_length` bytes. nullopt when the file cannot be opened or read
// (errno tells why) or does not hold the whole record (errno 0).
[[nodiscard]] std::optional<std::vector<uint8_t>> Read_record_at(const std::string& path, int record_number,
                                                                 size_t record_length);

// While an object of this class lives, the two functions above reach `path` through the descriptor it holds
// instead of opening and closing the file for every record: a run of many records costs one open. `create`
// makes a missing file; without it a missing file is not held, and the functions fail on it as before.
class Held_record_file {
public:
    Held_record_file(const std::string& path, bool create);
    ~Held_record_file();
    Held_record_file(const Held_record_file&) = delete;
    Held_record_file& operator=(const Held_record_file&) = delete;

private:
    friend int Held_descriptor(const std::string& path);
    std::string path_;
    int fd_ = -1;
    Held_record_file* outer_ = nullptr;  // the hold this one stands in front of while it lives
};
