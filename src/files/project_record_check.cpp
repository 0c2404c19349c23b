// The checks of a project record, model part then steel part.
#include "files/project_record_check.h"

#include "files/design_basis_bounds.h"
#include "files/record_loads.h"
#include "files/section_slots.h"
#include "model/beam.h"
#include "model/section_types.h"

namespace {
constexpr int max_k_option = 5;  // k = 2.0, 1.0, 0.7, 0.5, typed
constexpr int max_restraint_points = 6;

bool within(int value, int lowest, int highest)
{
    return value >= lowest && value <= highest;
}

bool support_code(const std::string& code)
{
    return code == "F" || code == "R" || code == "I";
}

// The class the reader takes is the record's annex's own; the other annexes keep theirs.
bool annex_and_its_class(const Project_record& r)
{
    if (r.annex_code == "Swe")
        return within(r.safety_class_swe, 1, max_safety_class);
    if (r.annex_code == "Nor")
        return within(r.reliability_class_nor, 1, max_reliability_class_nor);
    if (r.annex_code == "Fin")
        return within(r.safety_class_fin, 1, max_safety_class);
    if (r.annex_code == "Den")
        return within(r.safety_class_den, 1, max_safety_class);
    return Known_annex_code(r.annex_code);
}

// The reader takes the twelve user factors whatever the annex, and "Use" takes them into the combinations
// at once: ULS factors of 0 would show every span a green "0.00", a pass that never was. The Setup dialog's
// factor fields accept values above 0.01 alone.
bool user_load_factors(const Project_record& r)
{
    for (float factor : {r.user_factor_g_sls_a, r.user_factor_g_sls_b, r.user_factor_g_uls_a, r.user_factor_g_uls_b,
                         r.user_factor_q1_sls_a, r.user_factor_q1_sls_b, r.user_factor_q1_uls_a,
                         r.user_factor_q1_uls_b, r.user_factor_q2_sls_a, r.user_factor_q2_sls_b,
                         r.user_factor_q2_uls_a, r.user_factor_q2_uls_b})
        if (!(factor > min_user_load_factor))
            return false;
    return true;
}

// Span numbers are indexes of the per-span arrays wherever a load goes; one beyond the record's own span
// count but within the arrays is the load dialogs' to report.
bool loads(const Project_record& r)
{
    for (Load_case load_case : {Load_case::g, Load_case::q1, Load_case::q2})
        for (Load_kind kind : {Load_kind::uniform, Load_kind::trapezoid, Load_kind::point, Load_kind::moment}) {
            const Record_load_rows rows = Record_load_rows_of(r, load_case, kind);
            if (rows.count != rows.rows)
                return false;
            // Compared as a single: a stored 1e30 must not be converted to an integer first.
            for (int j = 1; j <= rows.rows; ++j)
                if (!(Record_span_number(rows.span[j]) >= 1 && Record_span_number(rows.span[j]) <= max_spans))
                    return false;
        }
    return true;
}

// The lengths of spans 1..span_count as the span boxes take them. A length of 0 (a project saved while a box
// was empty) opens, and every pass stops at the missing length until the user types one.
bool span_lengths(const Project_record& r)
{
    for (int s = 1; s <= r.span_count; ++s)
        if (!(r.span_length[s] == 0 || Span_length_within_bounds(r.span_length[s])))
            return false;
    return true;
}

bool model_part(const Project_record& r)
{
    return Project_part_singles_finite(r, Project_part::model) &&
           (r.language_code == "Eng" || r.language_code == "Nor") && within(r.span_count, 1, max_spans) &&
           span_lengths(r) &&
           support_code(r.start_support_code) && support_code(r.end_support_code) && annex_and_its_class(r) &&
           (r.design_situation == "610a" || r.design_situation == "610b") &&
           within(r.load_combination_type, 1, 2) && within(r.psi0_index_q1, 0, max_psi0_index) &&
           within(r.psi0_index_q2, 0, max_psi0_index) && user_load_factors(r) && loads(r);
}

bool section(const Project_record& r)
{
    const Section_slots* slots = Section_slots_of(r.section_type);
    if (!slots)
        return false;
    for (size_t k = 0; k < slots->selection.size(); ++k) {
        const Selection_slot& slot = slots->selection[k];
        const int16_t stored = r.selection_slot.at(slots->first_selection_slot - 1 + k);
        if (slot.value && !within(stored, slot.lowest, slot.highest))
            return false;
    }
    return true;
}

bool span_buckling_input(const Project_record& r)
{
    for (int s = 1; s <= r.span_count; ++s)
        if (!within(r.ltb_k_option_top[s], 1, max_k_option) || !within(r.ltb_k_option_bot[s], 1, max_k_option) ||
            !within(r.ltb_restraints_top[s], 0, max_restraint_points) ||
            !within(r.ltb_restraints_bot[s], 0, max_restraint_points))
            return false;
    return true;
}

bool single_within(float value, float lowest, float highest)
{
    return value >= lowest && value <= highest;
}

// The design basis as the Setup dialog and the main window accept it, whatever the annex and the grade (a
// grade of the table whose fy the file does not match falls back to the user-defined grade with the
// file's fy): E of 0 makes the stiffness matrix singular; fy and the partial factors divide the
// resistances, and fy 1e30 or gamma_M0 1e-30 showed every span a green "0.00". Compared in single
// precision, both bounds included.
bool design_basis(const Project_record& r)
{
    return single_within(r.steel_fy, fyk_typed_min, fyk_typed_max) && r.steel_e_input >= e_modulus_min &&
           single_within(r.eta_user, eta_user_min, eta_user_max) &&
           single_within(r.gamma_m0_user, gamma_m_user_min, gamma_m_user_max) &&
           single_within(r.gamma_m1_user, gamma_m_user_min, gamma_m_user_max);
}

// Codes whose controls could not show another value: the elastic-design box is ticked or not, and the
// load level is one of the four pictures. A general section's stored level is replaced by the centroid
// on reading, whatever it is.
bool option_codes(const Project_record& r)
{
    constexpr int16_t top_flange_level = 1;
    constexpr int16_t typed_level = 4;
    return (r.option_elastic_design == -1 || r.option_elastic_design == 0) &&
           (r.section_type == section_general || within(r.load_level_option, top_flange_level, typed_level));
}

bool steel_part(const Project_record& r)
{
    return Project_part_singles_finite(r, Project_part::steel) && section(r) && span_buckling_input(r) &&
           design_basis(r) && option_codes(r);
}
}

std::optional<Project_part> Refused_project_part(const Project_record& record)
{
    // The steel part's per-span checks walk spans 1..span_count, which only a usable model part bounds.
    if (!model_part(record))
        return Project_part::model;
    if (!steel_part(record))
        return Project_part::steel;
    return std::nullopt;
}
