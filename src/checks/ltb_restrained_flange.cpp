// Restrained flanges. The moment factors of a segment do not depend on the diagram label: the 1.x label is
// given for display only. The same k acts twice, in the moment-factor table and in the buckling length.
// A segment that carries transverse load has a curved diagram, which its end-moment ratio reads as linear
// (C1 1.77 for half of a uniformly loaded span, where its own diagram gives 1.315 and the elastic critical
// moment 1.34): it takes the smaller of the two C1, and the load height through C2 = 0.45 (both ends
// pinned under a uniform load at k = 1) and the load level zg of the span when the load acts above the
// shear centre (zg > 0); a stabilising load counts as at the shear centre.
#include "checks/ltb_restrained_flange.h"

#include <algorithm>
#include <cmath>

#include "checks/ltb_loaded_span.h"
#include "checks/ltb_resistance.h"
#include "checks/ltb_unloaded_span.h"
#include "checks/moment_diagram.h"
#include "checks/restraint_segments.h"
#include "checks/span_load_readback.h"
#include "model/model.h"
#include "platform/windows.h"

namespace {

constexpr Bgr_color verdict_red = 255;
constexpr Bgr_color verdict_green = 0xC000;
// C2 of a segment with transverse load: both ends pinned, uniform load, k = 1.
constexpr float loaded_segment_c2 = 0.45f;

// The moment factors of segment j: C1 and C3 by its end-moment ratio, and for a segment that carries
// transverse load the smaller C1 of its own diagram and C2 for the load height.
void Segment_moment_factors(int span, int j, int n_segments, float psi_f)
{
    C1_c3_segments(j, restr_k, restr_seg_psi, restr_seg_c1, restr_seg_c3, psi_f);
    restr_seg_c2[j] = 0;
    float x_start = 0;
    float x_end = 0;
    Segment_interval(span, j, n_segments, x_start, x_end);
    if (!Stretch_carries_load(span, x_start, x_end))
        return;
    restr_seg_c1[j] = std::min(restr_seg_c1[j], Quarter_point_c1(span, x_start, x_end));
    restr_seg_c2[j] = loaded_segment_c2;
}

void Show_verdict(int span, bool bottom)
{
    Form& form = Main_form();
    const std::string label = Control_name("Lbl_ok", span - 1);
    if (ltb_diagram_invalid[span] != "True ") {
        form.set_fore_color(label, verdict_green);
        form.set_text(label, ltb_diagram_label);
        return;
    }
    form.set_fore_color(label, verdict_red);
    // The bottom-flange check writes "No" in both languages.
    if (bottom || language_code == "Eng")
        form.set_text(label, "No");
    else if (language_code == "Nor")
        form.set_text(label, "Nei");
}

void Ltb_restrained_flange(int span, int combination, int flange)
{
    const bool bottom = flange == 1;
    Classify_diagram_1x(span, ltb_diagram_label);
    Show_verdict(span, bottom);

    restr_any_checked = false;
    const int n_segments = (bottom ? ltb_restraints_bot : ltb_restraints_top)[span] + 1;
    // The dialog offers at most six restraint points; a larger count (a damaged project file) has no
    // segment tables to hold it and leaves the flange unverified.
    if (n_segments > max_restraint_segments) {
        (bottom ? ltb_bot_not_verifiable : ltb_top_not_verifiable)[span] = true;
        return;
    }
    restr_segment_count = static_cast<int16_t>(n_segments);
    restr_k = bottom ? ltb_k_bot[span] : ltb_k_top[span];
    restr_seg_length = span_length[span] / static_cast<float>(n_segments) * restr_k;
    restr_uf_max = 0;
    auto& checked = bottom ? restr_seg_checked_bot : restr_seg_checked_top;
    const float psi_f = bottom ? ltb_psi_f_bot : ltb_psi_f_top;
    Load_level_zg(span, bottom ? 100.0f : -100.0f);
    // A load below the shear centre earns no credit: C2 0.45 of both ends pinned applied to a stabilising
    // load overstates a segment's Mcr (28 % for a load on the bottom flange against the eigenvalue).
    const float zg = std::max(bottom ? load_level_zg_bot : load_level_zg_top, 0.0f);
    bool all_formed = true;

    for (int j = 1; j <= n_segments; ++j) {
        if (bottom)
            Segment_moments_bot(span, j, n_segments);
        else
            Segment_moments_top(span, j, n_segments);
        if (!checked[j])
            continue;
        Segment_moment_factors(span, j, n_segments, psi_f);
        if (!Mb_rd_segment(flange, j, restr_seg_length, restr_seg_c1, restr_seg_c2, restr_seg_c3, zg,
                           restr_seg_mb_rd)) {
            all_formed = false;
            continue;
        }
        restr_seg_uf[j] = std::fabs(restr_seg_m[j]) / restr_seg_mb_rd[j];
        if (restr_seg_uf[j] > restr_uf_max) {
            restr_uf_max = restr_seg_uf[j];
            restr_gov_m = std::fabs(restr_seg_m[j]);
            restr_gov_mb_rd = restr_seg_mb_rd[j];
            restr_gov_c1 = restr_seg_c1[j];
            restr_gov_c2 = restr_seg_c2[j];
            restr_gov_c3 = restr_seg_c3[j];
            restr_gov_segment = static_cast<int16_t>(j);
        }
    }

    restr_any_checked = Any_segment_checked(checked, n_segments);
    if (!restr_any_checked)
        return;
    // A compressed segment whose resistance cannot be formed leaves the flange unverified: a utilisation
    // from the other segments alone could understate it.
    if (!all_formed || restr_uf_max <= 0) {
        (bottom ? ltb_bot_not_verifiable : ltb_top_not_verifiable)[span] = true;
        return;
    }
    (bottom ? ltb_c1_seg_bot : ltb_c1_seg_top)[span][combination] = restr_gov_c1;
    (bottom ? ltb_c2_seg_bot : ltb_c2_seg_top)[span][combination] = restr_gov_c2;
    (bottom ? ltb_c3_seg_bot : ltb_c3_seg_top)[span][combination] = restr_gov_c3;
    (bottom ? ltb_med_bot : ltb_med_top)[span][combination] = restr_gov_m;
    (bottom ? ltb_mbrd_bot : ltb_mbrd_top)[span][combination] = restr_gov_mb_rd;
    (bottom ? uf_ltb_bot : uf_ltb_top)[span][combination] = restr_gov_m / restr_gov_mb_rd;
    (bottom ? ltb_seg_bot : ltb_seg_top)[span][combination] = restr_gov_segment;
}

}

void Ltb_restrained_bot(int span, int combination, int flange)
{
    Ltb_restrained_flange(span, combination, flange);
}

void Ltb_restrained_top(int span, int combination, int flange)
{
    Ltb_restrained_flange(span, combination, flange);
}

bool Any_segment_checked(const Segment_flags& flags, int count)
{
    for (int j = 1; j <= count; ++j)
        if (flags[j])
            return true;
    return false;
}

void C1_c3_segments(int j, float k, const Segment_table& psi, Segment_table& c1, Segment_table& c3, float psi_f)
{
    if (!(psi[j] >= -1 && psi[j] <= 1))
        return;
    C1_c3_unloaded(k, psi[j], psi_f, c1[j], c3[j]);
}

bool Mb_rd_segment(int flange, int j, float length, const Segment_table& c1, const Segment_table& c2,
                   const Segment_table& c3, float zg, Segment_table& mb_rd)
{
    return Mb_rd_loaded(length, c1[j], c2[j], c3[j], flange, zg, mb_rd[j]) && mb_rd[j] > 0;
}
