// Whether a result table holds only finite numbers: the safety net that keeps an overflow of the analysis
// or of the checks (inf, NaN) from being shown, saved or taken for a result.
#pragma once
#include <cmath>
#include <type_traits>

// Every element of a value or of a (nested) array of floats or doubles is finite.
template <typename T>
[[nodiscard]] bool All_finite(const T& value)
{
    if constexpr (std::is_array_v<T>) {
        for (const auto& element : value)
            if (!All_finite(element))
                return false;
        return true;
    } else {
        static_assert(std::is_floating_point_v<T>);
        return std::isfinite(value);
    }
}
