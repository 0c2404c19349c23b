// When the built-in cantilever's root and the solution of a span between its supports are stated, and the
// words that state them.
#include "checks/solved_buckling_notes.h"

#include <cmath>

#include "checks/cantilever_critical_moment.h"
#include "checks/ltb_check.h"
#include "checks/ltb_resistance.h"
#include "checks/ltb_unloaded_span.h"
#include "checks/span_buckling_model.h"
#include "model/language_text.h"
#include "model/model.h"
#include "model/section_types.h"

namespace {
// The flange is checked over the span whole: not in restraint segments, not left unchecked as held.
bool Checked_whole(int span, bool bottom)
{
    return !Flange_checked_in_segments(span, bottom) && !Flange_held_unchecked(span, bottom);
}

// A statement is due where a flange of the span that could be verified took its figures that way.
bool Note_due(int span, bool (*flange_took_figures)(int span, bool bottom))
{
    if (span_not_verifiable[span])
        return false;
    return (!ltb_top_not_verifiable[span] && flange_took_figures(span, false)) ||
           (!ltb_bot_not_verifiable[span] && flange_took_figures(span, true));
}
}

bool Flange_factors_typed(int span, bool bottom)
{
    return Checked_whole(span, bottom) && Span_carries_transverse_load(span) && c_manual_on[span] &&
           (bottom ? c_typed_bot : c_typed_top)[span];
}

namespace {
// The flange took its Mcr from the solution for a span of this kind: checked whole (a cantilever's flange
// whether or not the input holds it), and either under transverse load with no factors typed for it, or,
// compressed by the span's end moments, a flange of the singly symmetric I or one with k above 1, by more than
// the negligible moment.
bool Solved_as(Cantilever_kind kind, int span, bool bottom)
{
    if (Cantilever_kind_of(span) != kind || !Checked_whole(span, bottom))
        return false;
    if (Span_carries_transverse_load(span))
        return !Flange_factors_typed(span, bottom);
    const bool solved = section_type == section_mono_i || (bottom ? ltb_k_bot : ltb_k_top)[span] > 1.0f;
    const float m1 = readback_moment[span][1];
    const float m2 = readback_moment[span][2];
    const float med = bottom ? Design_end_moment_bot(m1, m2) : Design_end_moment_top(m1, m2);
    return solved && std::fabs(med) > negligible_design_moment;
}
}

bool Flange_on_built_in_root(int span, bool bottom)
{
    return Solved_as(Cantilever_kind::built_in, span, bottom);
}

bool Cantilever_root_note_due(int span)
{
    return Note_due(span, Flange_on_built_in_root);
}

std::string Cantilever_root_note()
{
    return In_language("Cantilever: Mcr by an elastic eigenvalue solution; root built in (lateral displacement, "
                       "lateral bending, twist and warping held)",
                       "Utkrager: Mcr fra egenverdiløsning; innspent (sideforskyvning, sidebøyning, vridning og "
                       "hvelving holdt)");
}

bool Flange_on_span_solution(int span, bool bottom)
{
    return Solved_as(Cantilever_kind::none, span, bottom);
}

bool Span_solution_note_due(int span)
{
    return Note_due(span, Flange_on_span_solution);
}

namespace {
bool Flange_took_lower_couple_form(int span, bool bottom)
{
    const int16_t c = (bottom ? uf_ltb_max_bot_comb : uf_ltb_max_top_comb)[span];
    return c >= 1 && c <= max_combinations && (bottom ? ltb_couple_forms_bot : ltb_couple_forms_top)[span][c];
}
}

bool Couple_note_due(int span)
{
    return Note_due(span, Flange_took_lower_couple_form);
}

std::string Couple_note()
{
    return In_language("Moment loads: Mcr the lower of a vertical force pair and a moment on the section",
                       "Momentlaster: Mcr den laveste av vertikalt kraftpar og moment på tverrsnittet");
}

std::string Span_solution_note()
{
    return In_language("Mcr from an elastic eigenvalue solution of the span between its supports",
                       "Mcr fra elastisk egenverdiløsning av feltet mellom oppleggene");
}

namespace {
bool Flange_of_held_cantilever(int span, bool bottom)
{
    return Cantilever_kind_of(span) != Cantilever_kind::none && Flanges_held(span) && Checked_whole(span, bottom) &&
           (bottom ? ltb_med_bot : ltb_med_top)[span][(bottom ? uf_ltb_max_bot_comb : uf_ltb_max_top_comb)[span]] != 0;
}
}

bool Held_flange_note_due(int span)
{
    return Note_due(span, Flange_of_held_cantilever);
}

std::string Held_flange_note()
{
    // Short, so that it still fits beside the other statements under the fullest table of the report: a held
    // flange of a cantilever is checked all the same, since a hold does not stop its free end twisting.
    return In_language("Held cantilever flanges: twist free", "Stagede flenser på utkrager: vridning fri");
}
