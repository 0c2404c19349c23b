// Lateral-torsional buckling check of a span: the compression scan of each flange and the dispatch by
// restraints and loading.
#include "checks/ltb_check.h"

#include <cmath>

#include "checks/cantilever_critical_moment.h"
#include "checks/ltb_loaded_span.h"
#include "checks/ltb_restrained_flange.h"
#include "checks/ltb_unloaded_span.h"
#include "model/model.h"

namespace {

// True when nothing along the span compresses the flange of the pass (a zero moment compresses neither
// flange).
bool Flange_never_compressed(int span, int pass)
{
    for (int j = 1; j <= readback_point_count[span]; ++j) {
        const float m = readback_moment[span][j];
        if (pass == 1 ? m > 0 : m < 0)
            return false;
    }
    // No point does: the near side of a couple next to a support may, which no point holds. Read as the
    // design moment is, so that it counts as it does in the mirror image of the beam.
    return pass == 1 ? !(Ltb_design_moment_bot(span) > 0) : !(Ltb_design_moment_top(span) < 0);
}

bool Cantilever(int span)
{
    return Cantilever_kind_of(span) != Cantilever_kind::none;
}

}

bool Flange_checked_in_segments(int span, bool bottom)
{
    return !Cantilever(span) && !Flange_held_unchecked(span, bottom) &&
           (bottom ? ltb_restraints_bot : ltb_restraints_top)[span] > 0;
}

bool Flange_held_unchecked(int span, bool bottom)
{
    return !Cantilever(span) && (bottom ? bot_flange_restrained : top_flange_restrained)[span] != 0;
}

int Governing_segment(int span, bool bottom, int combination)
{
    if (!Flange_checked_in_segments(span, bottom) || combination < 1 || combination > max_combinations)
        return 0;
    const float segment = (bottom ? ltb_seg_bot : ltb_seg_top)[span][combination];
    const float mb_rd = (bottom ? ltb_mbrd_bot : ltb_mbrd_top)[span][combination];
    if (!(mb_rd > 0) || !std::isfinite(segment))
        return 0;
    const long n = std::lround(segment);
    return n >= 1 && n <= (bottom ? ltb_restraints_bot : ltb_restraints_top)[span] + 1 ? static_cast<int>(n) : 0;
}

// The self-weight is a uniform transverse load too: a span carrying only its self-weight is a loaded span,
// whose compressed flange may lie inside the span where the end moments do not show it.
bool Span_carries_transverse_load(int span)
{
    return span_loaded[span] || (self_weight_on && self_weight_span[span] > 0);
}

void Ltb_check_span(int span, int combination)
{
    for (int pass = 1; pass <= 2; ++pass) {
        ltb_pass = static_cast<int16_t>(pass);
        const bool bottom = pass == 1;
        const bool never_compressed = Flange_never_compressed(span, pass);
        (bottom ? span_no_positive_moment : span_no_negative_moment)[span] = never_compressed;
        if (never_compressed || Flange_held_unchecked(span, bottom))
            continue;
        if (Flange_checked_in_segments(span, bottom)) {
            if (bottom)
                Ltb_restrained_bot(span, combination, ltb_pass);
            else
                Ltb_restrained_top(span, combination, ltb_pass);
        } else if (Span_carries_transverse_load(span)) {
            if (bottom)
                Ltb_loaded_bot(span, combination, ltb_pass);
            else
                Ltb_loaded_top(span, combination, ltb_pass);
        } else if (bottom) {
            Ltb_unloaded_bot(span, combination, ltb_pass);
        } else {
            Ltb_unloaded_top(span, combination, ltb_pass);
        }
    }
}
