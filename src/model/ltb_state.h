// Working values of the lateral-torsional buckling checks of loaded spans and of flanges with restraint
// points: the load level, the characteristics of the moment diagram last classified and the segment tables
// of a restrained flange. Moments kNm; segment tables indexed by segment 1..7 (0 unused).
#pragma once
#include <cstdint>

constexpr int max_restraint_segments = 7;  // six restraint points at most

using Segment_table = float[max_restraint_segments + 1];
using Segment_flags = bool[max_restraint_segments + 1];

struct Ltb_state {
    // Load level from the shear centre (mm), positive above it for a span loaded downward (negated for an
    // upward resultant), per compressed flange; both flanges take the same value.
    float load_level_zg_top = 0;
    float load_level_zg_bot = 0;

    // The moment diagram of the span last classified.
    int16_t diag_extreme_point = 0;  // calculation point of the characteristic extreme moment
    float diag_extreme_moment = 0;
    float diag_extreme_x = 0;        // mm while the mid points are found, m during the load-shape test
    float diag_m_start = 0;          // M at the span start and end
    float diag_m_end = 0;
    float diag_m_end_mean = 0;       // mean end moment of a span marked as cantilever
    float diag_mid1_x = 0;           // positions of the two mid points, mm, then m
    float diag_mid2_x = 0;
    float diag_mid1_moment = 0;
    float diag_mid2_moment = 0;
    bool diag_load_uniform = false;  // the transverse load acts as a uniform load (else concentrated)

    // A flange with restraint points, one set shared by both flanges.
    int16_t restr_segment_count = 0;
    float restr_k = 0;
    float restr_seg_length = 0;  // buckling length of every segment, m
    Segment_flags restr_seg_checked_bot = {};
    Segment_flags restr_seg_checked_top = {};
    Segment_table restr_seg_m = {};  // design moment with its sign
    Segment_table restr_seg_psi = {};
    Segment_table restr_seg_c1 = {};
    Segment_table restr_seg_c2 = {};  // 0 for a segment without transverse load
    Segment_table restr_seg_c3 = {};
    Segment_table restr_seg_mb_rd = {};
    Segment_table restr_seg_uf = {};
    float restr_uf_max = 0;
    int16_t restr_gov_segment = 0;
    float restr_gov_m = 0;  // |design moment| of the governing segment
    float restr_gov_mb_rd = 0;
    float restr_gov_c1 = 0;
    float restr_gov_c2 = 0;
    float restr_gov_c3 = 0;
    bool restr_any_checked = false;
};
extern Ltb_state ltb_state;

inline auto& load_level_zg_top = ltb_state.load_level_zg_top;
inline auto& load_level_zg_bot = ltb_state.load_level_zg_bot;
inline auto& diag_extreme_point = ltb_state.diag_extreme_point;
inline auto& diag_extreme_moment = ltb_state.diag_extreme_moment;
inline auto& diag_extreme_x = ltb_state.diag_extreme_x;
inline auto& diag_m_start = ltb_state.diag_m_start;
inline auto& diag_m_end = ltb_state.diag_m_end;
inline auto& diag_m_end_mean = ltb_state.diag_m_end_mean;
inline auto& diag_mid1_x = ltb_state.diag_mid1_x;
inline auto& diag_mid2_x = ltb_state.diag_mid2_x;
inline auto& diag_mid1_moment = ltb_state.diag_mid1_moment;
inline auto& diag_mid2_moment = ltb_state.diag_mid2_moment;
inline auto& diag_load_uniform = ltb_state.diag_load_uniform;
inline auto& restr_segment_count = ltb_state.restr_segment_count;
inline auto& restr_k = ltb_state.restr_k;
inline auto& restr_seg_length = ltb_state.restr_seg_length;
inline auto& restr_seg_checked_bot = ltb_state.restr_seg_checked_bot;
inline auto& restr_seg_checked_top = ltb_state.restr_seg_checked_top;
inline auto& restr_seg_m = ltb_state.restr_seg_m;
inline auto& restr_seg_psi = ltb_state.restr_seg_psi;
inline auto& restr_seg_c1 = ltb_state.restr_seg_c1;
inline auto& restr_seg_c2 = ltb_state.restr_seg_c2;
inline auto& restr_seg_c3 = ltb_state.restr_seg_c3;
inline auto& restr_seg_mb_rd = ltb_state.restr_seg_mb_rd;
inline auto& restr_seg_uf = ltb_state.restr_seg_uf;
inline auto& restr_uf_max = ltb_state.restr_uf_max;
inline auto& restr_gov_segment = ltb_state.restr_gov_segment;
inline auto& restr_gov_m = ltb_state.restr_gov_m;
inline auto& restr_gov_mb_rd = ltb_state.restr_gov_mb_rd;
inline auto& restr_gov_c1 = ltb_state.restr_gov_c1;
inline auto& restr_gov_c2 = ltb_state.restr_gov_c2;
inline auto& restr_gov_c3 = ltb_state.restr_gov_c3;
inline auto& restr_any_checked = ltb_state.restr_any_checked;
