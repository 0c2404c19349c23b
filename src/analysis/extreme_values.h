// Extreme values of result lists and tables, for scaling diagrams, finding the governing combination of a
// span and the design moments of the buckling check. Every member returns the largest qualifying absolute
// value compared as singles, 0 when nothing qualifies. Tables are indexed from 1 (row 0 / column 0 unused).
#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "model/beam.h"

// Largest |list(i)|, i = 1..n; 0 for n < 1.
template <size_t N> void Max_abs_of_list(const float (&list)[N], float& result, int16_t n)
{
    result = 0;
    for (int i = 1; i <= n && static_cast<size_t>(i) < N; ++i)
        if (std::fabs(list[i]) > result)
            result = std::fabs(list[i]);
}

// Largest |table(span, p)| over spans 1..span_count and points 1..point_count(span).
template <size_t S, size_t P, typename Count>
void Max_abs_all_spans(const float (&table)[S][P], float& result, const Count (&point_count)[S])
{
    result = 0;
    for (int s = 1; s <= span_count && static_cast<size_t>(s) < S; ++s)
        for (int p = 1; p <= point_count[s] && static_cast<size_t>(p) < P; ++p)
            if (std::fabs(table[s][p]) > result)
                result = std::fabs(table[s][p]);
}

// Per row r = 1..n_rows: row_max(r) = largest |table(r, c)| over c = 1..n_cols, row_col(r) its column; of
// equal values the later column wins. A row of zeros gives 0 at column n_cols.
template <size_t R, size_t C, size_t M, size_t K>
void Max_abs_per_span(const float (&table)[R][C], int16_t n_rows, int16_t n_cols, float (&row_max)[M],
                      int16_t (&row_col)[K])
{
    for (int r = 1; r <= n_rows && static_cast<size_t>(r) < R && static_cast<size_t>(r) < M &&
                    static_cast<size_t>(r) < K;
         ++r) {
        row_max[r] = 0;
        row_col[r] = 0;
        for (int c = 1; c <= n_cols && static_cast<size_t>(c) < C; ++c) {
            if (std::fabs(table[r][c]) >= row_max[r]) {
                row_max[r] = std::fabs(table[r][c]);
                row_col[r] = static_cast<int16_t>(c);
            }
        }
    }
}

// The most negative table(span, p), p = 1..n, returned negative; 0 when no value is below 0.
template <size_t S, size_t P> void Most_negative_in_span(const float (&table)[S][P], float& result, int16_t span, int16_t n)
{
    result = 0;
    for (int p = 1; p <= n && static_cast<size_t>(p) < P; ++p)
        if (table[span][p] < 0 && -table[span][p] > -result)
            result = table[span][p];
}

// Largest |table(span, p)|, p = 1..n.
template <size_t S, size_t P> void Max_abs_in_span(const float (&table)[S][P], float& result, int16_t span, int16_t n)
{
    result = 0;
    for (int p = 1; p <= n && static_cast<size_t>(p) < P; ++p)
        if (std::fabs(table[span][p]) > result)
            result = std::fabs(table[span][p]);
}

// Largest positive table(span, p), p = 1..n; 0 when no value is above 0.
template <size_t S, size_t P> void Max_positive_in_span(const float (&table)[S][P], float& result, int16_t span, int16_t n)
{
    result = 0;
    for (int p = 1; p <= n && static_cast<size_t>(p) < P; ++p)
        if (table[span][p] > result)
            result = table[span][p];
}
