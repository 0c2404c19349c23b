// Random-access files of fixed-length records.
#include "platform/random_access_file.h"

#include <fstream>

namespace {
std::streamoff record_offset(int record_number, size_t record_length)
{
    return static_cast<std::streamoff>(record_number - 1) * static_cast<std::streamoff>(record_length);
}
}

bool Write_record_at(const std::string& path, int record_number, const std::vector<uint8_t>& bytes)
{
    if (record_number < 1)
        return false;
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    if (!file) {
        // A new file: in|out does not create one.
        file.clear();
        file.open(path, std::ios::binary | std::ios::out | std::ios::trunc);
        if (!file)
            return false;
    }
    file.seekp(record_offset(record_number, bytes.size()));
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.flush();
    return static_cast<bool>(file);
}

std::optional<std::vector<uint8_t>> Read_record_at(const std::string& path, int record_number, size_t record_length)
{
    if (record_number < 1)
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    file.seekg(record_offset(record_number, record_length));
    std::vector<uint8_t> bytes(record_length);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(record_length));
    if (!file || static_cast<size_t>(file.gcount()) != record_length)
        return std::nullopt;
    return bytes;
}
