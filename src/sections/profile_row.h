// The selected row of a profile table, guarded against a row index from outside the table (a damaged
// project file): such a row is not read.
#pragma once
#include <cstddef>
#include <cstdint>

// Row `row` of the table (columns from 1), or nullptr when the row lies outside the table.
template <std::size_t Rows, std::size_t Columns>
[[nodiscard]] const float* Profile_row(const float (&table)[Rows][Columns], int16_t row)
{
    if (row < 0 || static_cast<std::size_t>(row) >= Rows)
        return nullptr;
    return table[row];
}
