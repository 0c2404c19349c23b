// The stiffness analysis of the beam: the structural model (members, supports, restrained freedoms), the
// band matrix and its factor, the current load case, the current combination, the envelopes and the
// tables read back from the scratch files for the member checks.
// Node i has the freedoms 2i - 1 (deflection, up) and 2i (rotation, counterclockwise); element 0 of every
// index is not used. Within a load case moments are positive when sagging; in the combination tables,
// the envelopes and the scratch files negative moments compress the top flange.
#pragma once
#include <cstdint>

#include "model/beam.h"
#include "model/calc_points.h"

constexpr int max_restrained_dofs = 12;
constexpr int max_band_entries = 100;
constexpr int max_case_columns = 2 * max_calc_points;  // shear of point j in 2j - 1, moment in 2j
constexpr int max_combinations = 50;
constexpr int max_readback_points = 1055;

struct Analysis_state {
    int16_t member_node_start[max_nodes + 1] = {};
    int16_t member_node_end[max_nodes + 1] = {};
    int16_t supported_node[max_nodes + 1] = {};
    int16_t n_supported_nodes = 0;
    int16_t restrained_dof[3][max_restrained_dofs + 1] = {};  // (1, k) node, (2, k) local freedom
    int16_t n_restrained_dofs = 0;
    float sketch_margin = 0;
    float sketch_base_y = 0;

    int16_t n_equations = 0;
    int16_t half_bandwidth = 0;
    double band_stiffness[max_band_entries + 1] = {};
    double band_factor[max_band_entries + 1] = {};
    double load_vector[max_band_entries + 1] = {};  // kN, kNm; up and counterclockwise positive
    double node_displacement[max_band_entries + 1] = {};  // m, rad

    // The current load case.
    float case_load_vm[max_spans + 1][max_case_columns + 1] = {};
    float case_end_vm[max_spans + 1][max_case_columns + 1] = {};
    float case_vm[max_spans + 1][max_case_columns + 1] = {};
    double case_load_deflection[max_spans + 1][max_case_columns + 1] = {};  // kN m3
    double case_node_deflection[max_spans + 1][max_case_columns + 1] = {};  // m
    double case_deflection[max_spans + 1][max_case_columns + 1] = {};  // mm
    float case_support_force[max_nodes + 1] = {};   // per supported node, kN
    float case_support_moment[max_nodes + 1] = {};  // per supported node, kNm

    // The current combination and the envelopes.
    float comb_shear[max_spans + 1][max_calc_points + 1] = {};
    float comb_moment[max_spans + 1][max_calc_points + 1] = {};
    float comb_deflection[max_spans + 1][max_calc_points + 1] = {};
    float comb_support_force[max_nodes + 1] = {};
    float comb_support_moment[max_nodes + 1] = {};
    float env_shear_min[max_spans + 1][max_calc_points + 1] = {};
    float env_shear_max[max_spans + 1][max_calc_points + 1] = {};
    float env_moment_min[max_spans + 1][max_calc_points + 1] = {};
    float env_moment_max[max_spans + 1][max_calc_points + 1] = {};
    float env_deflection_min[max_spans + 1][max_calc_points + 1] = {};
    float env_deflection_max[max_spans + 1][max_calc_points + 1] = {};
    float env_support_force_min[max_nodes + 1] = {};
    float env_support_force_max[max_nodes + 1] = {};
    float env_support_moment_min[max_nodes + 1] = {};
    float env_support_moment_max[max_nodes + 1] = {};
    int16_t combination_count = 0;

    // Read back from the scratch files by the member checks.
    float readback_shear[max_spans + 1][max_calc_points + 1] = {};
    float readback_moment[max_spans + 1][max_calc_points + 1] = {};
    float readback_deflection[max_spans + 1][max_calc_points + 1] = {};
    float readback_support_force[max_nodes + 1] = {};
    float readback_support_moment[max_nodes + 1] = {};
    int16_t readback_span_count = 0;
    int16_t readback_combination_count = 0;
    float readback_span_length[max_spans + 1] = {};
    int16_t readback_point_count[max_readback_points + 1] = {};
    float readback_point_x[max_spans + 1][max_readback_points + 1] = {};
};
extern Analysis_state analysis_state;

inline auto& member_node_start = analysis_state.member_node_start;
inline auto& member_node_end = analysis_state.member_node_end;
inline auto& supported_node = analysis_state.supported_node;
inline auto& n_supported_nodes = analysis_state.n_supported_nodes;
inline auto& restrained_dof = analysis_state.restrained_dof;
inline auto& n_restrained_dofs = analysis_state.n_restrained_dofs;
inline auto& sketch_margin = analysis_state.sketch_margin;
inline auto& sketch_base_y = analysis_state.sketch_base_y;
inline auto& n_equations = analysis_state.n_equations;
inline auto& half_bandwidth = analysis_state.half_bandwidth;
inline auto& band_stiffness = analysis_state.band_stiffness;
inline auto& band_factor = analysis_state.band_factor;
inline auto& load_vector = analysis_state.load_vector;
inline auto& node_displacement = analysis_state.node_displacement;
inline auto& case_load_vm = analysis_state.case_load_vm;
inline auto& case_end_vm = analysis_state.case_end_vm;
inline auto& case_vm = analysis_state.case_vm;
inline auto& case_load_deflection = analysis_state.case_load_deflection;
inline auto& case_node_deflection = analysis_state.case_node_deflection;
inline auto& case_deflection = analysis_state.case_deflection;
inline auto& case_support_force = analysis_state.case_support_force;
inline auto& case_support_moment = analysis_state.case_support_moment;
inline auto& comb_shear = analysis_state.comb_shear;
inline auto& comb_moment = analysis_state.comb_moment;
inline auto& comb_deflection = analysis_state.comb_deflection;
inline auto& comb_support_force = analysis_state.comb_support_force;
inline auto& comb_support_moment = analysis_state.comb_support_moment;
inline auto& env_shear_min = analysis_state.env_shear_min;
inline auto& env_shear_max = analysis_state.env_shear_max;
inline auto& env_moment_min = analysis_state.env_moment_min;
inline auto& env_moment_max = analysis_state.env_moment_max;
inline auto& env_deflection_min = analysis_state.env_deflection_min;
inline auto& env_deflection_max = analysis_state.env_deflection_max;
inline auto& env_support_force_min = analysis_state.env_support_force_min;
inline auto& env_support_force_max = analysis_state.env_support_force_max;
inline auto& env_support_moment_min = analysis_state.env_support_moment_min;
inline auto& env_support_moment_max = analysis_state.env_support_moment_max;
inline auto& combination_count = analysis_state.combination_count;
inline auto& readback_shear = analysis_state.readback_shear;
inline auto& readback_moment = analysis_state.readback_moment;
inline auto& readback_deflection = analysis_state.readback_deflection;
inline auto& readback_support_force = analysis_state.readback_support_force;
inline auto& readback_support_moment = analysis_state.readback_support_moment;
inline auto& readback_span_count = analysis_state.readback_span_count;
inline auto& readback_combination_count = analysis_state.readback_combination_count;
inline auto& readback_span_length = analysis_state.readback_span_length;
inline auto& readback_point_count = analysis_state.readback_point_count;
inline auto& readback_point_x = analysis_state.readback_point_x;
