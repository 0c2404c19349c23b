// Results of the code check: utilisations and the values behind them per span and combination, per span and
// calculation point, and per span over all combinations, refilled by every code check. Spans 1..5,
// combinations 1..50, points 1..211; index 0 of every table is not used. Moments kNm, forces kN.
#pragma once
#include <cstdint>
#include <string>

#include "model/analysis_results.h"
#include "model/beam.h"
#include "model/calc_points.h"

// The running maximum of one kind of check along one span in one combination.
struct Span_maximum_record {
    float uf = 0;          // largest utilisation found so far
    int16_t point = 0;     // point at which it was found
    float value = 0;       // |MEd| (kNm) or |VEd| (kN) there
    float resistance = 0;  // M_Rd (kNm) or V_Rd (kN) there
    bool reduced = false;  // the moment resistance there was reduced for shear
};

using Span_comb_table = float[max_spans + 1][max_combinations + 1];
using Span_comb_flags = bool[max_spans + 1][max_combinations + 1];
using Span_point_table = float[max_spans + 1][max_calc_points + 1];

struct Check_results_state {
    // |VEd| at the point under check, read by the bending-resistance routines for the reduction for shear.
    float point_ved = 0;

    Span_maximum_record span_max_m;
    Span_maximum_record span_max_mneg;
    Span_maximum_record span_max_mpos;
    Span_maximum_record span_max_v;

    Span_comb_table uf_m = {};
    Span_comb_table uf_m_point = {};
    Span_comb_table uf_mpos = {};
    Span_comb_table uf_mpos_point = {};
    Span_comb_table uf_mpos_med = {};
    Span_comb_table uf_mpos_mrd = {};
    Span_comb_flags uf_mpos_reduced = {};
    Span_comb_table uf_mneg = {};
    Span_comb_table uf_mneg_point = {};
    Span_comb_table uf_mneg_med = {};
    Span_comb_table uf_mneg_mrd = {};
    Span_comb_flags uf_mneg_reduced = {};
    Span_comb_table uf_v = {};
    Span_comb_table uf_v_point = {};
    Span_comb_table uf_v_ved = {};
    Span_comb_table uf_v_vrd = {};
    Span_comb_table uf_ltb_top = {};
    Span_comb_table ltb_med_top = {};
    Span_comb_table ltb_mbrd_top = {};
    Span_comb_table ltb_seg_top = {};
    Span_comb_table ltb_c1_top = {};
    Span_comb_table ltb_c2_top = {};
    Span_comb_table ltb_c3_top = {};
    Span_comb_table ltb_c1_seg_top = {};
    Span_comb_table ltb_c2_seg_top = {};  // 0.45 for a governing segment with transverse load, else 0
    Span_comb_table ltb_c3_seg_top = {};
    Span_comb_table uf_ltb_bot = {};
    Span_comb_table ltb_med_bot = {};
    Span_comb_table ltb_mbrd_bot = {};
    Span_comb_table ltb_seg_bot = {};
    Span_comb_table ltb_c1_bot = {};
    Span_comb_table ltb_c2_bot = {};
    Span_comb_table ltb_c3_bot = {};
    Span_comb_table ltb_c1_seg_bot = {};
    Span_comb_table ltb_c2_seg_bot = {};  // 0.45 for a governing segment with transverse load, else 0
    Span_comb_table ltb_c3_seg_bot = {};
    // The flange's Mcr came from a model that carried a couple (a moment load) away from its held points:
    // the lower of the two forms of the couple.
    Span_comb_flags ltb_couple_forms_top = {};
    Span_comb_flags ltb_couple_forms_bot = {};

    Span_point_table uf_m_along = {};
    Span_point_table uf_v_along = {};

    float uf_m_max[max_spans + 1] = {};
    int16_t uf_m_max_comb[max_spans + 1] = {};
    float uf_m_max_point[max_spans + 1] = {};
    float uf_mpos_max[max_spans + 1] = {};
    int16_t uf_mpos_max_comb[max_spans + 1] = {};
    float uf_mneg_max[max_spans + 1] = {};
    int16_t uf_mneg_max_comb[max_spans + 1] = {};
    float uf_v_max[max_spans + 1] = {};
    int16_t uf_v_max_comb[max_spans + 1] = {};
    float uf_v_max_point[max_spans + 1] = {};
    float uf_ltb_max_top[max_spans + 1] = {};
    float uf_ltb_max_bot[max_spans + 1] = {};
    int16_t uf_ltb_max_top_comb[max_spans + 1] = {};
    int16_t uf_ltb_max_bot_comb[max_spans + 1] = {};
    float ltb_seg_max_top[max_spans + 1] = {};
    float ltb_seg_max_bot[max_spans + 1] = {};
    float span_shear_resistance[max_spans + 1] = {};

    // The span could not be verified in the last check: a resistance or a slenderness that the section's
    // values cannot form (a zero divisor), or a section that is not valid. Its utilisations are not shown.
    bool span_not_verifiable[max_spans + 1] = {};
    // The same for the lateral-torsional buckling of one flange: only that flange's utilisation is not shown.
    bool ltb_top_not_verifiable[max_spans + 1] = {};
    bool ltb_bot_not_verifiable[max_spans + 1] = {};

    // Lateral-torsional buckling bookkeeping: the flange of the pass under way (1 bottom, 2 top), whether
    // the last combination checked compressed each flange somewhere, and the last moment-diagram label.
    int16_t ltb_pass = 0;
    bool span_no_positive_moment[max_spans + 1] = {};
    bool span_no_negative_moment[max_spans + 1] = {};
    std::string ltb_diagram_label;
    std::string ltb_diagram_invalid[max_spans + 1];  // "False", "True " or ""
};
extern Check_results_state check_results_state;

inline auto& point_ved = check_results_state.point_ved;
inline auto& span_max_m = check_results_state.span_max_m;
inline auto& span_max_mneg = check_results_state.span_max_mneg;
inline auto& span_max_mpos = check_results_state.span_max_mpos;
inline auto& span_max_v = check_results_state.span_max_v;
inline auto& uf_m = check_results_state.uf_m;
inline auto& uf_m_point = check_results_state.uf_m_point;
inline auto& uf_mpos = check_results_state.uf_mpos;
inline auto& uf_mpos_point = check_results_state.uf_mpos_point;
inline auto& uf_mpos_med = check_results_state.uf_mpos_med;
inline auto& uf_mpos_mrd = check_results_state.uf_mpos_mrd;
inline auto& uf_mpos_reduced = check_results_state.uf_mpos_reduced;
inline auto& uf_mneg = check_results_state.uf_mneg;
inline auto& uf_mneg_point = check_results_state.uf_mneg_point;
inline auto& uf_mneg_med = check_results_state.uf_mneg_med;
inline auto& uf_mneg_mrd = check_results_state.uf_mneg_mrd;
inline auto& uf_mneg_reduced = check_results_state.uf_mneg_reduced;
inline auto& ltb_couple_forms_top = check_results_state.ltb_couple_forms_top;
inline auto& ltb_couple_forms_bot = check_results_state.ltb_couple_forms_bot;
inline auto& uf_v = check_results_state.uf_v;
inline auto& uf_v_point = check_results_state.uf_v_point;
inline auto& uf_v_ved = check_results_state.uf_v_ved;
inline auto& uf_v_vrd = check_results_state.uf_v_vrd;
inline auto& uf_ltb_top = check_results_state.uf_ltb_top;
inline auto& ltb_med_top = check_results_state.ltb_med_top;
inline auto& ltb_mbrd_top = check_results_state.ltb_mbrd_top;
inline auto& ltb_seg_top = check_results_state.ltb_seg_top;
inline auto& ltb_c1_top = check_results_state.ltb_c1_top;
inline auto& ltb_c2_top = check_results_state.ltb_c2_top;
inline auto& ltb_c3_top = check_results_state.ltb_c3_top;
inline auto& ltb_c1_seg_top = check_results_state.ltb_c1_seg_top;
inline auto& ltb_c2_seg_top = check_results_state.ltb_c2_seg_top;
inline auto& ltb_c3_seg_top = check_results_state.ltb_c3_seg_top;
inline auto& uf_ltb_bot = check_results_state.uf_ltb_bot;
inline auto& ltb_med_bot = check_results_state.ltb_med_bot;
inline auto& ltb_mbrd_bot = check_results_state.ltb_mbrd_bot;
inline auto& ltb_seg_bot = check_results_state.ltb_seg_bot;
inline auto& ltb_c1_bot = check_results_state.ltb_c1_bot;
inline auto& ltb_c2_bot = check_results_state.ltb_c2_bot;
inline auto& ltb_c3_bot = check_results_state.ltb_c3_bot;
inline auto& ltb_c1_seg_bot = check_results_state.ltb_c1_seg_bot;
inline auto& ltb_c2_seg_bot = check_results_state.ltb_c2_seg_bot;
inline auto& ltb_c3_seg_bot = check_results_state.ltb_c3_seg_bot;
inline auto& uf_m_along = check_results_state.uf_m_along;
inline auto& uf_v_along = check_results_state.uf_v_along;
inline auto& uf_m_max = check_results_state.uf_m_max;
inline auto& uf_m_max_comb = check_results_state.uf_m_max_comb;
inline auto& uf_m_max_point = check_results_state.uf_m_max_point;
inline auto& uf_mpos_max = check_results_state.uf_mpos_max;
inline auto& uf_mpos_max_comb = check_results_state.uf_mpos_max_comb;
inline auto& uf_mneg_max = check_results_state.uf_mneg_max;
inline auto& uf_mneg_max_comb = check_results_state.uf_mneg_max_comb;
inline auto& uf_v_max = check_results_state.uf_v_max;
inline auto& uf_v_max_comb = check_results_state.uf_v_max_comb;
inline auto& uf_v_max_point = check_results_state.uf_v_max_point;
inline auto& uf_ltb_max_top = check_results_state.uf_ltb_max_top;
inline auto& uf_ltb_max_bot = check_results_state.uf_ltb_max_bot;
inline auto& uf_ltb_max_top_comb = check_results_state.uf_ltb_max_top_comb;
inline auto& uf_ltb_max_bot_comb = check_results_state.uf_ltb_max_bot_comb;
inline auto& ltb_seg_max_top = check_results_state.ltb_seg_max_top;
inline auto& ltb_seg_max_bot = check_results_state.ltb_seg_max_bot;
inline auto& span_shear_resistance = check_results_state.span_shear_resistance;
inline auto& span_not_verifiable = check_results_state.span_not_verifiable;
inline auto& ltb_top_not_verifiable = check_results_state.ltb_top_not_verifiable;
inline auto& ltb_bot_not_verifiable = check_results_state.ltb_bot_not_verifiable;
inline auto& ltb_pass = check_results_state.ltb_pass;
inline auto& span_no_positive_moment = check_results_state.span_no_positive_moment;
inline auto& span_no_negative_moment = check_results_state.span_no_negative_moment;
inline auto& ltb_diagram_label = check_results_state.ltb_diagram_label;
inline auto& ltb_diagram_invalid = check_results_state.ltb_diagram_invalid;
