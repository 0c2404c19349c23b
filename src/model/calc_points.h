// The calculation points along the spans: the analysis, table, print and equal-division sets, and the
// extra points that the point and moment loads of each load case add (1 mm left of the load and at it).
// Rows are spans 1..5, columns points 1..211 (point 1 = 0, point 2 = L, interior points from 3); element 0
// of every index is not used.
#pragma once
#include <cstdint>

#include "model/beam.h"

constexpr int max_calc_points = 211;
constexpr int max_point_load_points = 20;   // two per point load, ten loads per case
constexpr int max_moment_load_points = 12;  // two per moment load, six loads per case

using Point_counts = int16_t[max_spans + 1];
using Point_table = float[max_spans + 1][max_calc_points + 1];
using Point_load_point_table = float[max_spans + 1][max_point_load_points + 1];
using Moment_load_point_table = float[max_spans + 1][max_moment_load_points + 1];

struct Calc_point_state {
    // Analysis set: 50 divisions and the extra points of the loads.
    int16_t n_calc_points[max_spans + 1] = {};
    float calc_point_x[max_spans + 1][max_calc_points + 1] = {};
    // Table set: 10 divisions.
    int16_t n_table_points[max_spans + 1] = {};
    float table_point_x[max_spans + 1][max_calc_points + 1] = {};
    // Print set: 10 divisions and the extra points.
    int16_t n_print_points[max_spans + 1] = {};
    float print_point_x[max_spans + 1][max_calc_points + 1] = {};
    // Equal-division set: 50 divisions.
    int16_t n_points_aux[max_spans + 1] = {};
    float points_aux_x[max_spans + 1][max_calc_points + 1] = {};

    int16_t load_points_g_point_n[max_spans + 1] = {};
    float load_points_g_point[max_spans + 1][max_point_load_points + 1] = {};
    int16_t load_points_q1_point_n[max_spans + 1] = {};
    float load_points_q1_point[max_spans + 1][max_point_load_points + 1] = {};
    int16_t load_points_q2_point_n[max_spans + 1] = {};
    float load_points_q2_point[max_spans + 1][max_point_load_points + 1] = {};
    int16_t load_points_g_moment_n[max_spans + 1] = {};
    float load_points_g_moment[max_spans + 1][max_moment_load_points + 1] = {};
    int16_t load_points_q1_moment_n[max_spans + 1] = {};
    float load_points_q1_moment[max_spans + 1][max_moment_load_points + 1] = {};
    int16_t load_points_q2_moment_n[max_spans + 1] = {};
    float load_points_q2_moment[max_spans + 1][max_moment_load_points + 1] = {};
};
extern Calc_point_state calc_point_state;

inline auto& n_calc_points = calc_point_state.n_calc_points;
inline auto& calc_point_x = calc_point_state.calc_point_x;
inline auto& n_table_points = calc_point_state.n_table_points;
inline auto& table_point_x = calc_point_state.table_point_x;
inline auto& n_print_points = calc_point_state.n_print_points;
inline auto& print_point_x = calc_point_state.print_point_x;
inline auto& n_points_aux = calc_point_state.n_points_aux;
inline auto& points_aux_x = calc_point_state.points_aux_x;
inline auto& load_points_g_point_n = calc_point_state.load_points_g_point_n;
inline auto& load_points_g_point = calc_point_state.load_points_g_point;
inline auto& load_points_q1_point_n = calc_point_state.load_points_q1_point_n;
inline auto& load_points_q1_point = calc_point_state.load_points_q1_point;
inline auto& load_points_q2_point_n = calc_point_state.load_points_q2_point_n;
inline auto& load_points_q2_point = calc_point_state.load_points_q2_point;
inline auto& load_points_g_moment_n = calc_point_state.load_points_g_moment_n;
inline auto& load_points_g_moment = calc_point_state.load_points_g_moment;
inline auto& load_points_q1_moment_n = calc_point_state.load_points_q1_moment_n;
inline auto& load_points_q1_moment = calc_point_state.load_points_q1_moment;
inline auto& load_points_q2_moment_n = calc_point_state.load_points_q2_moment_n;
inline auto& load_points_q2_moment = calc_point_state.load_points_q2_moment;
