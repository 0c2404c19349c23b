// The slot table of the project record: which model variable each section family keeps in which slot. The
// orders differ between families and are part of the file format.
#include "files/section_slots.h"

#include "model/section_input.h"
#include "model/section_types.h"
#include "sections/profile_table_readers.h"

namespace {
// A table row: 0 to the last row its list shows.
Selection_slot row_of(int16_t& row, Profile_table_id table)
{
    // The top row is one less than the count from Profile_table_records, so a list of 40 records
    // allows rows 0 to 39.
    return {&row, 0, static_cast<int16_t>(Profile_table_records(table) - 1)};
}

// A spare slot keeps its place in a family's slot order without a variable. British J uses one so
// that its row falls in slot 17, which is first_selection_slot 16 plus index 1.
Selection_slot spare()
{
    return {nullptr, 0, 0};
}
}

// The returned pointer points into a function-local static table, so it stays valid for the whole
// run.
const Section_slots* Section_slots_of(int16_t section_type)
{
    using T = Profile_table_id;
    // Selection families fill consecutive slots from first_selection_slot; British U, for example,
    // keeps its subtype in slot 12 and its rows in 13 to 15. Plate families give 0 and use only
    // dimension slots. A nullptr in the unequal hat box keeps c in dimension slot 8.
    static const std::vector<Section_slots> table = {
        {section_hea, 1, {row_of(row_hea, T::hea)}, {}},
        {section_heb, 2, {row_of(row_heb, T::heb)}, {}},
        {section_hem, 3, {row_of(row_hem, T::hem)}, {}},
        {section_ipe, 4, {row_of(row_ipe, T::ipe)}, {}},
        {section_upe, 5, {row_of(row_upe, T::upe)}, {}},
        {section_shs_hot, 6, {row_of(row_shs, T::shs)}, {}},
        {section_rhs_hot, 7, {row_of(row_rhs, T::rhs)}, {}},
        {section_cfshs, 8, {row_of(row_cfshs, T::cfshs)}, {}},
        {section_cfrhs, 9, {row_of(row_cfrhs, T::cfrhs)}, {}},
        {section_inp, 10, {row_of(row_inp, T::inp)}, {}},
        {section_unp, 11, {row_of(row_unp, T::unp)}, {}},
        {section_british_u, 12,
         {{&british_u_subtype, british_ub, british_ubp}, row_of(row_ub, T::ub), row_of(row_uc, T::uc),
          row_of(row_ubp, T::ubp)},
         {}},
        {section_british_j, 16, {spare(), row_of(row_j, T::j)}, {}},
        {section_british_c, 18,
         {{&british_c_subtype, british_pfc, british_ch}, row_of(row_pfc, T::pfc), row_of(row_ch, T::ch)}, {}},
        {section_welded_i, 0, {}, {&welded_i_h, &welded_i_b, &welded_i_tw, &welded_i_tf}},
        {section_mono_i, 0, {}, {&mono_i_h, &mono_i_b1, &mono_i_b2, &mono_i_tw, &mono_i_tf1, &mono_i_tf2}},
        {section_welded_box, 0, {}, {&box_h, &box_b, &box_tw, &box_tf, &box_a}},
        {section_hat_box_equal, 0, {}, {&hsq_h, &hsq_b1, &hsq_tw, &hsq_tf1, &hsq_tf2, &hsq_b2, &hsq_c}},
        {section_hat_box_unequal, 0, {},
         {&hsq2_h, &hsq2_b1, &hsq2_b2, &hsq2_tw, &hsq2_tf1, &hsq2_tf2, nullptr, &hsq2_c}},
        {section_box_unequal, 0, {}, {&box2_h, &box2_b1, &box2_b2, &box2_tw, &box2_tf1, &box2_tf2, &box2_c}},
        {section_tube, 0, {}, {&tube_d, &tube_t}},
        // Slots 9 and 10 carry the moduli (general_moduli_first_slot_index).
        {section_general, 0, {},
         {&general_t, &general_a, &general_ay, &general_az, &general_it, &general_iy, &general_iz, &general_iw,
          &general_wely, &general_wply}},
    };
    // A linear scan in table order returns the first row whose code matches.
    for (const Section_slots& slots : table)
        if (slots.section_type == section_type)
            return &slots;
    // Any section code that is not listed comes back as nullptr.
    return nullptr;
}
