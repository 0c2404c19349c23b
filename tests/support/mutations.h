// Deterministic damage to the bytes of a file, for the readers' mutation tests: cut short, bits flipped,
// bytes put in or taken out, runs of one byte, and the values a damaged file likes to hold in a number
// field (zero, NaN, the infinities, the largest and smallest singles, counts just past a table). The
// generator is seeded and used through its raw output, so a failing input is found again on every machine.
#pragma once
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

class Mutator {
public:
    explicit Mutator(uint32_t seed) : rng_(seed) {}

    // A number in 0 .. n - 1 (0 for n = 0).
    size_t below(size_t n) { return n == 0 ? 0 : static_cast<size_t>(rng_() % n); }

    // `base` with one to three pieces of damage.
    std::vector<uint8_t> mutate(const std::vector<uint8_t>& base)
    {
        std::vector<uint8_t> bytes = base;
        const size_t steps = 1 + below(3);
        for (size_t step = 0; step < steps; ++step)
            damage(bytes);
        return bytes;
    }

    std::string mutate(const std::string& base)
    {
        const auto bytes = mutate(std::vector<uint8_t>(base.begin(), base.end()));
        return std::string(bytes.begin(), bytes.end());
    }

private:
    void damage(std::vector<uint8_t>& bytes)
    {
        switch (below(7)) {
        case 0:  // cut short
            bytes.resize(below(bytes.size() + 1));
            break;
        case 1:  // a flipped bit
            if (!bytes.empty())
                bytes[below(bytes.size())] ^= static_cast<uint8_t>(1u << below(8));
            break;
        case 2:  // a special single at a 4-byte boundary
            put(bytes, 4 * below(bytes.size() / 4 + 1), special_single());
            break;
        case 3:  // a special 16-bit integer at a 2-byte boundary
            put(bytes, 2 * below(bytes.size() / 2 + 1), special_i16());
            break;
        case 4: {  // bytes put in
            const size_t at = below(bytes.size() + 1);
            const size_t n = 1 + below(8);
            for (size_t i = 0; i < n; ++i)
                bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), static_cast<uint8_t>(rng_()));
            break;
        }
        case 5: {  // bytes taken out
            if (bytes.empty())
                break;
            const size_t at = below(bytes.size());
            const size_t n = 1 + below(std::min<size_t>(8, bytes.size() - at));
            bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                        bytes.begin() + static_cast<std::ptrdiff_t>(at + n));
            break;
        }
        default: {  // a run of one byte (a tab, a line end, a zero, 0xFF)
            static const uint8_t fills[] = {0x00, 0xFF, '\t', '\n', '\r', '-', '9', '.', ','};
            const uint8_t fill = fills[below(sizeof fills)];
            const size_t at = below(bytes.size() + 1);
            const size_t n = 1 + below(16);
            for (size_t i = 0; i < n; ++i) {
                if (at + i < bytes.size())
                    bytes[at + i] = fill;
                else
                    bytes.push_back(fill);
            }
            break;
        }
        }
    }

    template <typename T>
    void put(std::vector<uint8_t>& bytes, size_t at, T value)
    {
        if (at + sizeof value > bytes.size())
            return;
        std::memcpy(bytes.data() + at, &value, sizeof value);
    }

    float special_single()
    {
        static const float values[] = {0.0f, -0.0f, std::numeric_limits<float>::quiet_NaN(),
                                       std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                                       std::numeric_limits<float>::max(), std::numeric_limits<float>::min(),
                                       std::numeric_limits<float>::denorm_min(), -1.0f, 1e30f, 1e-30f, 3e37f};
        return values[below(sizeof values / sizeof values[0])];
    }

    int16_t special_i16()
    {
        static const int16_t values[] = {0, -1, 1, 5, 6, 7, 50, 211, 212, 300, 1055, 32767, -32768};
        return values[below(sizeof values / sizeof values[0])];
    }

    std::mt19937 rng_;
};
