// Building the point sets along the spans: equal divisions, the two extra points of every point and moment
// load (1 mm to the left of the load and at it), and the tidying that drops close points and sorts.
// Every set keeps point 1 = 0 and point 2 = L; interior points follow from point 3.
#pragma once
#include <cstdint>

#include "model/calc_points.h"

// Work list of interior points, entries 1..211 (0 unused).
using Point_list = float[max_calc_points + 1];

// Equal divisions of every span into `divisions`, the interior points by repeated single-precision
// addition of L / divisions; the counts of spans beyond span_count become 0.
void Make_calc_points(int16_t (&counts)[max_spans + 1], int16_t divisions,
                      float (&x)[max_spans + 1][max_calc_points + 1]);

// Appends the two extra points of load k (load_x[k] - 0.001 and load_x[k]) to the list of its span
// load_span[k]. One template for the point-load lists (20 entries) and the moment-load lists (12).
template <int Entries, int Rows>
void Add_load_point_pair(float (&points)[max_spans + 1][Entries], int16_t (&counts)[max_spans + 1],
                         const int16_t (&load_span)[Rows], const float (&load_x)[Rows], int16_t k)
{
    const int s = load_span[k];
    ++counts[s];
    points[s][counts[s]] = static_cast<float>(static_cast<double>(load_x[k]) - 0.001);
    ++counts[s];
    points[s][counts[s]] = load_x[k];
}

// Appends to every span the entries of the six extra-point lists, in the order G, Q1, Q2 point loads,
// then G, Q1, Q2 moment loads; neither sorts nor tests.
void Append_load_points(int16_t (&counts)[max_spans + 1], float (&x)[max_spans + 1][max_calc_points + 1]);

// Drops close and non-positive interior points of the spans that have extra points (count > divisions + 1),
// then sorts the interior points of every span.
void Tidy_calc_points(int16_t (&counts)[max_spans + 1], int16_t divisions,
                      float (&x)[max_spans + 1][max_calc_points + 1]);

// Marks with 0 every point closer than 0.0001 m to an earlier one, then keeps, in order, the points
// greater than 0; `new_length` receives their number.
void Merge_close_points(Point_list& points, int16_t length, int16_t& new_length);

// Sorts points 1..length in increasing order; equal positions are not exchanged.
void Sort_points(Point_list& points, int16_t length);
