// Check results of one span written straight into the result tables, for the tests of the detailed results:
// the span's calculation points, and the figures of each result line at its governing combination.
#pragma once
#include <cstdint>

#include "model/model.h"

// Span s of `length` m on the analysis grid of 50 divisions: point 1 at 0, point 2 at the end, points 3 to
// 51 at (p - 2) x length / 50.
inline void Set_span_points(int s, float length)
{
    n_calc_points[s] = 51;
    calc_point_x[s][1] = 0;
    calc_point_x[s][2] = length;
    for (int p = 3; p <= 51; ++p)
        calc_point_x[s][p] = static_cast<float>(p - 2) * length / 50;
}

// The figures of one section line at its governing combination c.
struct Section_figures {
    float med;
    float resistance;
    float uf;
    float point;
    bool reduced;
};

// Positive moments compress the bottom flange, negative ones the top flange.
inline void Set_moment(bool positive, int s, int16_t c, Section_figures f)
{
    (positive ? uf_mpos_max_comb : uf_mneg_max_comb)[s] = c;
    (positive ? uf_mpos_med : uf_mneg_med)[s][c] = f.med;
    (positive ? uf_mpos_mrd : uf_mneg_mrd)[s][c] = f.resistance;
    (positive ? uf_mpos_max : uf_mneg_max)[s] = f.uf;
    (positive ? uf_mpos_point : uf_mneg_point)[s][c] = f.point;
    (positive ? uf_mpos_reduced : uf_mneg_reduced)[s][c] = f.reduced;
}

inline void Set_positive_moment(int s, int16_t c, Section_figures f)
{
    Set_moment(true, s, c, f);
}

inline void Set_negative_moment(int s, int16_t c, Section_figures f)
{
    Set_moment(false, s, c, f);
}

inline void Set_shear(int s, int16_t c, Section_figures f)
{
    uf_v_max_comb[s] = c;
    uf_v_ved[s][c] = f.med;
    uf_v_vrd[s][c] = f.resistance;
    uf_v_max[s] = f.uf;
    uf_v_point[s][c] = f.point;
}

// The figures of one flange at its governing combination c: design moment, Mb,Rd, utilisation, segment.
struct Flange_figures {
    float med;
    float mb_rd;
    float uf;
    float segment;
};

inline void Set_flange(bool bottom, int s, int16_t c, Flange_figures f)
{
    (bottom ? uf_ltb_max_bot_comb : uf_ltb_max_top_comb)[s] = c;
    (bottom ? ltb_med_bot : ltb_med_top)[s][c] = f.med;
    (bottom ? ltb_mbrd_bot : ltb_mbrd_top)[s][c] = f.mb_rd;
    (bottom ? uf_ltb_bot : uf_ltb_top)[s][c] = f.uf;
    (bottom ? ltb_seg_bot : ltb_seg_top)[s][c] = f.segment;
}

inline void Set_top_flange(int s, int16_t c, Flange_figures f)
{
    Set_flange(false, s, c, f);
}

inline void Set_bottom_flange(int s, int16_t c, Flange_figures f)
{
    Set_flange(true, s, c, f);
}
