// Lateral-torsional buckling of loaded spans. zg is measured from the shear centre, zg = z - z_sc with z_sc
// = 0 except for the singly symmetric I, and is positive (destabilising) when the load acts above the
// shear centre in its own direction. A load that acts downward above the shear centre follows the twist of
// the section whichever flange is compressed (its energy term q zg phi^2 does not depend on the flange), so
// both flanges take the same zg; a span whose resultant load acts upward takes -(z - z_sc) for both.
#include "checks/ltb_loaded_span.h"

#include <algorithm>
#include <cmath>

#include "checks/loaded_span_factors.h"
#include "checks/moment_factors_loaded.h"
#include "checks/ltb_resistance.h"
#include "checks/span_critical_moment.h"
#include "checks/span_load_readback.h"
#include "model/model.h"
#include "model/section_types.h"

namespace {

// A span checked as loaded takes Mcr from the buckling solver (a cantilever as modelled for it, any other
// span alone between its supports with the flange's k), the load factor referred to the flange's design
// moment `med`, and shows it as the C1 that gives it by the three-factor formula with C2 = 0 over the span
// length: the rest of the chain then runs unchanged. C3 is the table's at k = 1. False when no Mcr can be
// formed.
bool Solved_factors(int span, int combination, int flange, float k, float med, float& length, float& c1, float& c2,
                    float& c3)
{
    C_factors_loaded_span(span, combination, 1.0f, c1, c2, c3);
    // A diagram without a label has no table factors: C3 by the span's supports all the same.
    if (ltb_diagram_invalid[span].empty())
        C_factors_by_supports(span, 1.0f, c1, c2, c3);
    c2 = 0;
    length = span_length[span];
    const Eigen_mcr solved = Flange_critical_moment(span, combination, k, c3, flange, med);
    (flange == 1 ? ltb_couple_forms_bot : ltb_couple_forms_top)[span][combination] = solved.couple_forms;
    if (!Equivalent_c1(solved, length, c3, flange, c1))
        return false;
    Show_solved_verdict(span);
    return true;
}

void Ltb_loaded_flange(int span, int combination, int flange)
{
    const bool bottom = flange == 1;
    const float k = bottom ? ltb_k_bot[span] : ltb_k_top[span];
    float length = k * span_length[span];

    const float med = ltb_max_abs_moment ? Ltb_largest_design_moment(span)
                                         : bottom ? Ltb_design_moment_bot(span) : Ltb_design_moment_top(span);
    if (std::fabs(med) <= negligible_design_moment)
        return;

    Load_level_zg(span, bottom ? 100.0f : -100.0f);

    float c1 = 0, c2 = 0, c3 = 0;
    bool factors_formed = true;
    const bool typed = c_manual_on[span] && (bottom ? c_typed_bot : c_typed_top)[span];
    if (typed) {
        c1 = (bottom ? c1_manual_bot : c1_manual_top)[span];
        c2 = (bottom ? c2_manual_bot : c2_manual_top)[span];
        c3 = (bottom ? c3_manual_bot : c3_manual_top)[span];
    } else {
        factors_formed = Solved_factors(span, combination, flange, k, med, length, c1, c2, c3);
    }
    (bottom ? ltb_c1_bot : ltb_c1_top)[span][combination] = c1;
    (bottom ? ltb_c2_bot : ltb_c2_top)[span][combination] = c2;
    (bottom ? ltb_c3_bot : ltb_c3_top)[span][combination] = c3;

    float mb_rd = 0;
    const float zg = bottom ? load_level_zg_bot : load_level_zg_top;
    const bool formed = factors_formed && Mb_rd_loaded(length, c1, c2, c3, flange, zg, mb_rd);
    Store_ltb_flange_result(span, combination, flange, med, mb_rd, formed);
}

}

void Ltb_loaded_bot(int span, int combination, int flange)
{
    Ltb_loaded_flange(span, combination, flange);
}

void Ltb_loaded_top(int span, int combination, int flange)
{
    Ltb_loaded_flange(span, combination, flange);
}

namespace {

// The analysis puts a concentrated load between a pair of points 1 mm apart; a stretch shorter than this (m)
// is such a pair.
constexpr double pair_stretch = 0.002;

// Calls take(M) for every moment of the span that a flange is checked with (kNm): the moment at each point,
// and at the first point of a pair also the moment carried on to the pair's second point, M - V dx (the stored
// shear is -dM/dx, and the value just after the point). A couple between the two makes M jump there; the moment
// on its near side stands at the couple's own position, not 1 mm before it, so that a beam and its mirror image
// give the same design moment. Without a couple the value carried on is the moment at the second point.
template <typename Take> void For_each_design_moment(int span, Take take)
{
    const int n = n_calc_points[span];
    for (int k = 0; k < n; ++k) {
        const int p = Point_in_order(span, k);
        const float m = readback_moment[span][p];
        take(m);
        if (k + 1 == n)
            continue;
        const double dx = static_cast<double>(calc_point_x[span][Point_in_order(span, k + 1)]) - calc_point_x[span][p];
        if (dx > 0 && dx < pair_stretch)
            take(static_cast<float>(m - static_cast<double>(readback_shear[span][p]) * dx));
    }
}

}

float Ltb_design_moment_bot(int span)
{
    float moment = 0;
    For_each_design_moment(span, [&](float m) { moment = std::max(moment, m); });
    return moment;
}

float Ltb_design_moment_top(int span)
{
    float moment = 0;
    For_each_design_moment(span, [&](float m) { moment = std::min(moment, m); });
    return moment;
}

float Ltb_largest_design_moment(int span)
{
    float moment = 0;
    For_each_design_moment(span, [&](float m) { moment = std::max(moment, std::fabs(m)); });
    return moment;
}

float Load_level_z_in_effect()
{
    if (section_type == section_general) {
        load_level_option = 2;
        return 0;
    }
    switch (load_level_option) {
    case 1:
        return Flange_face_z(true);
    case 2:
        return 0;
    case 3:
        return Flange_face_z(false);
    }
    return load_level_z;
}

float Flange_face_z(bool top)
{
    if (section_type == section_mono_i)
        return top ? sec_h - sec_z_elastic : -sec_z_elastic;
    return top ? sec_h / 2 : -sec_h / 2;
}

float Load_level_zg(int span, float reference_moment)
{
    const float z = Load_level_z_in_effect();
    float zg = 0;
    if (section_type == section_mono_i)
        zg = z - sec_z_shear_centre;
    else if (section_type != section_general)
        zg = z;
    if (Span_load_acts_upward(span))
        zg = -zg;
    if (reference_moment < 0)
        load_level_zg_top = zg;
    else
        load_level_zg_bot = zg;
    return z;
}
