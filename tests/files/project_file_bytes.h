// Reading numbers and bytes at an offset of a project file's bytes, for tests that check its layout.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

inline int16_t i16_at(const std::vector<uint8_t>& bytes, size_t offset)
{
    return static_cast<int16_t>(bytes.at(offset) | (bytes.at(offset + 1) << 8));
}

inline float single_at(const std::vector<uint8_t>& bytes, size_t offset)
{
    const uint8_t raw[4] = {bytes.at(offset), bytes.at(offset + 1), bytes.at(offset + 2), bytes.at(offset + 3)};
    float v;
    std::memcpy(&v, raw, 4);
    return v;
}

// Empty when the bytes end before offset + count.
inline std::vector<uint8_t> bytes_at(const std::vector<uint8_t>& bytes, size_t offset, size_t count)
{
    if (offset + count > bytes.size())
        return {};
    return {bytes.begin() + static_cast<std::ptrdiff_t>(offset),
            bytes.begin() + static_cast<std::ptrdiff_t>(offset + count)};
}

// `count` bytes of `value` (blanks, zeros).
inline std::vector<uint8_t> repeated(uint8_t value, size_t count)
{
    return std::vector<uint8_t>(count, value);
}
