// Code-check driver. Over the combinations the highest-numbered of equal utilisations governs. A span
// that cannot be verified (a section that cannot be formed, an overloaded hat-shaped flange, forces that
// cannot be read back) shows "n/v" instead of figures that would not belong to this pass.
#include "checks/code_check.h"

#include "analysis/extreme_values.h"
#include "analysis/scratch_files.h"
#include "checks/check_labels.h"
#include "checks/ltb_check.h"
#include "checks/ltb_loaded_span.h"
#include "checks/section_check.h"
#include "model/model.h"
#include "model/section_types.h"
#include "platform/finite_values.h"
#include "platform/number_format.h"
#include "platform/windows.h"
#include "sections/section_picture.h"

namespace {

// Every result of a check belongs to the section and the forces it was made with: a pass starts from none,
// so a span or a dialog never shows a figure of an earlier section (the shear resistance behind the
// stiffener dialog's capacity included).
void Clear_check_tables()
{
    for (int s = 1; s <= max_spans; ++s) {
        for (int c = 1; c <= max_combinations; ++c) {
            for (Span_comb_table* table :
                 {&uf_m, &uf_m_point, &uf_mpos, &uf_mpos_point, &uf_mpos_med, &uf_mpos_mrd, &uf_mneg, &uf_mneg_point,
                  &uf_mneg_med, &uf_mneg_mrd, &uf_v, &uf_v_point, &uf_v_ved, &uf_v_vrd, &uf_ltb_top, &ltb_med_top,
                  &ltb_mbrd_top, &ltb_seg_top, &ltb_c1_top, &ltb_c2_top, &ltb_c3_top, &ltb_c1_seg_top,
                  &ltb_c2_seg_top, &ltb_c3_seg_top, &uf_ltb_bot, &ltb_med_bot, &ltb_mbrd_bot, &ltb_seg_bot,
                  &ltb_c1_bot, &ltb_c2_bot, &ltb_c3_bot, &ltb_c1_seg_bot, &ltb_c2_seg_bot, &ltb_c3_seg_bot})
                (*table)[s][c] = 0;
            uf_mpos_reduced[s][c] = false;
            uf_mneg_reduced[s][c] = false;
            ltb_couple_forms_top[s][c] = false;
            ltb_couple_forms_bot[s][c] = false;
        }
        for (int p = 1; p <= max_calc_points; ++p) {
            uf_m_along[s][p] = 0;
            uf_v_along[s][p] = 0;
        }
        span_shear_resistance[s] = 0;
        ltb_seg_max_top[s] = 0;
        ltb_seg_max_bot[s] = 0;
        span_not_verifiable[s] = false;
        ltb_top_not_verifiable[s] = false;
        ltb_bot_not_verifiable[s] = false;
    }
}

void Section_check_of_family(int span, int combination)
{
    if (Is_i_family(section_type)) {
        Section_check_span_p01(span, combination);
        return;
    }
    switch (section_type) {
    case section_shs_hot: case section_rhs_hot: case section_cfshs: case section_cfrhs: case section_welded_box:
        Section_check_span_p06(span, combination);
        return;
    case section_mono_i:
        Section_check_span_p22(span, combination);
        return;
    case section_hat_box_equal: case section_hat_box_unequal: case section_box_unequal:
        Section_check_span_p24(span, combination);
        return;
    case section_tube:
        Section_check_span_p31(span, combination);
        return;
    case section_general:
        Section_check_span_p41(span, combination);
        return;
    }
}

int Checked_span_count()
{
    return readback_span_count < max_spans ? readback_span_count : max_spans;
}

int Checked_combination_count()
{
    return combination_count < max_combinations ? combination_count : max_combinations;
}

// Runs the checks of every combination; false when the forces of a combination cannot be read back.
bool Check_all_combinations(bool buckling_on)
{
    const Result_file_session result_file(false);
    for (int16_t c = 1; c <= Checked_combination_count(); ++c) {
        int16_t mode = 4;
        if (!Read_result_record(c, mode))
            return false;
        for (int s = 1; s <= Checked_span_count(); ++s) {
            if (buckling_on)
                Ltb_check_span(s, c);
            Section_check_of_family(s, c);
        }
    }
    return true;
}

}

namespace {
// The safety net at the end of the check: a utilisation that overflowed (a section property far below any
// real section, a force past the range of a single) would show as a figure or as a false pass.
bool utilisations_finite()
{
    for (const Span_comb_table* table :
         {&uf_m, &uf_mpos, &uf_mpos_med, &uf_mpos_mrd, &uf_mneg, &uf_mneg_med, &uf_mneg_mrd, &uf_v, &uf_v_ved,
          &uf_v_vrd, &uf_ltb_top, &ltb_med_top, &ltb_mbrd_top, &ltb_c1_top, &ltb_c2_top, &ltb_c3_top, &uf_ltb_bot,
          &ltb_med_bot, &ltb_mbrd_bot, &ltb_c1_bot, &ltb_c2_bot, &ltb_c3_bot})
        if (!All_finite(*table))
            return false;
    return All_finite(uf_m_along) && All_finite(uf_v_along);
}

void show_results()
{
    Clear_check_labels();
    Show_check_results();
    Show_section_picture();
}

// Per span the governing utilisations over the combinations, with their combinations, points and segments.
void keep_governing_values(int spans, int16_t combinations, bool buckling_on)
{
    Max_abs_per_span(uf_mpos, static_cast<int16_t>(spans), combinations, uf_mpos_max, uf_mpos_max_comb);
    Max_abs_per_span(uf_mneg, static_cast<int16_t>(spans), combinations, uf_mneg_max, uf_mneg_max_comb);
    Max_abs_per_span(uf_m, static_cast<int16_t>(spans), combinations, uf_m_max, uf_m_max_comb);
    Max_abs_per_span(uf_v, static_cast<int16_t>(spans), combinations, uf_v_max, uf_v_max_comb);
    if (buckling_on) {
        Max_abs_per_span(uf_ltb_top, static_cast<int16_t>(spans), combinations, uf_ltb_max_top, uf_ltb_max_top_comb);
        Max_abs_per_span(uf_ltb_bot, static_cast<int16_t>(spans), combinations, uf_ltb_max_bot, uf_ltb_max_bot_comb);
    }

    for (int s = 1; s <= spans; ++s) {
        uf_m_max_point[s] = uf_m_point[s][uf_m_max_comb[s]];
        uf_v_max_point[s] = uf_v_point[s][uf_v_max_comb[s]];
        if (buckling_on && Flange_checked_in_segments(s, false))
            ltb_seg_max_top[s] = ltb_seg_top[s][uf_ltb_max_top_comb[s]];
        if (buckling_on && Flange_checked_in_segments(s, true))
            ltb_seg_max_bot[s] = ltb_seg_bot[s][uf_ltb_max_bot_comb[s]];
    }
}

void mark_every_span_not_verifiable()
{
    Clear_check_tables();
    for (int s = 1; s <= max_spans; ++s)
        span_not_verifiable[s] = true;
}
}

Code_check_outcome Code_check_all()
{
    Clear_check_tables();
    const bool buckling_on = !ltb_check_off && !section_closed;
    if (!Read_geometry_record()) {
        Show_spans_not_verifiable();
        return Code_check_outcome::not_read;
    }
    const int spans = Checked_span_count();
    const int16_t combinations = static_cast<int16_t>(Checked_combination_count());

    // Without a valid section, or with the hat-shaped flange overloaded, no resistance of this pass holds.
    const bool verifiable = sec_valid && !hsq_flange_overloaded;
    Code_check_outcome outcome = Code_check_outcome::checked;
    if (!verifiable) {
        mark_every_span_not_verifiable();
    } else if (!Check_all_combinations(buckling_on)) {
        mark_every_span_not_verifiable();
        outcome = Code_check_outcome::not_read;
    } else if (!utilisations_finite()) {
        mark_every_span_not_verifiable();
        outcome = Code_check_outcome::not_finite;
    }
    // "Za=" shows the load height this pass's buckling checks took, loaded spans and restraint segments
    // alike (a beam held at points on both flanges has no loaded-span check to write it).
    if (buckling_on && verifiable)
        Main_form().set_text("Lbl_zdist_val", Format_number(Load_level_z_in_effect(), "0"));
    keep_governing_values(spans, combinations, buckling_on);
    show_results();
    return outcome;
}

void Show_spans_not_verifiable()
{
    // No geometry record of this input may exist: the labels follow the model's spans.
    mark_every_span_not_verifiable();
    readback_span_count = span_count;
    keep_governing_values(Checked_span_count(), static_cast<int16_t>(Checked_combination_count()),
                          !ltb_check_off && !section_closed);
    show_results();
}
