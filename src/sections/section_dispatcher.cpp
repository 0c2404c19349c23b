// The section dispatcher: the order of each family's steps, the closed families, and the self-weight.
#include "sections/section_dispatcher.h"

#include "dialogs/sections/hollow_section_display.h"
#include "dialogs/sections/profile_dialog_display.h"
#include "dialogs/sections/rolled_family_display.h"
#include "dialogs/sections/tube_and_general_display.h"
#include "dialogs/sections/welded_section_display.h"
#include "model/annex_settings.h"
#include "model/beam.h"
#include "model/current_section.h"
#include "model/section_input.h"
#include "model/section_types.h"
#include "platform/windows.h"
#include "sections/box_nonsymmetric_properties.h"
#include "sections/box_nonsymmetric_resistance.h"
#include "sections/box_resistance.h"
#include "sections/british_sections.h"
#include "sections/channel_effective_modulus.h"
#include "sections/channels_and_inp.h"
#include "sections/circular_tube.h"
#include "sections/effective_modulus_i.h"
#include "sections/general_section.h"
#include "sections/hat_box_properties.h"
#include "sections/hat_box_resistance.h"
#include "sections/hollow_sections.h"
#include "sections/mono_i_properties.h"
#include "sections/mono_i_resistance.h"
#include "sections/open_section_resistance.h"
#include "sections/physical_size.h"
#include "sections/profile_table_readers.h"
#include "sections/rolled_i_sections.h"
#include "sections/steel_strength.h"
#include "sections/welded_box.h"
#include "sections/welded_i_section.h"

namespace {
// Closed sections get no lateral-torsional buckling check. The box is set only when it is ticked, so a
// section pass that finds it already clear raises no click of its own.
void Untick_lateral_buckling()
{
    Form& main = Main_form();
    if (main.value("Check_vipping") != 0)
        main.set_value("Check_vipping", 0);
}

// Marks the current section not verifiable for `reason`; its stiffness stays known.
void Refuse_verification(Unverified_reason reason)
{
    sec_valid = false;
    sec_unverified_reason = reason;
}

// Every family's second step: the steel strength of the family's governing thickness. A section from a table
// whose file was missing or short, whatever its row (the rows that were read may not be the table's), or one
// below the physical sizes of a steel section has no stiffness of its own either: the beam is not analysed
// with it. A zero yield strength (a short material table) or zero partial factors would put infinities into
// the plate slenderness and the resistances, and a plate thicker than the table's last column has no yield
// strength of its own: such a section is not verifiable, and the family's later steps skip it, but its
// stiffness is that of its plates, so the beam is still analysed.
void Set_strength_of_family()
{
    // The family's first step has decided whether the input forms a section.
    sec_stiffness_known = sec_valid;
    const bool strength_known = Set_steel_strength(steel_grade_index);
    if (!Profile_table_of_section_complete() || !Section_of_physical_size()) {
        sec_valid = false;
        sec_stiffness_known = false;
    }
    if (!sec_valid)
        return;
    if (!strength_known)
        Refuse_verification(Unverified_reason::thick_plate);
    else if (!(steel_fy > 0 && gamma_m0 > 0 && gamma_m1 > 0 && eta > 0))
        Refuse_verification(Unverified_reason::no_strength);
}

// The steps the hollow sections and the welded box share after their loader or plate properties.
void Box_steps(int16_t span)
{
    Set_strength_of_family();
    Effective_modulus_box();
    Box_class_and_resistance();
    Store_self_weight(span);
}
}

void Calc_section(int16_t span)
{
    // Each family's first step decides whether its input forms a section; the later steps do nothing once
    // it does not.
    sec_valid = true;
    sec_stiffness_known = true;
    sec_unverified_reason = Unverified_reason::none;
    // Only the families of one class write it: the others would show the class of the section before them.
    sec_class = 0;
    switch (section_type) {
    case section_hea:
    case section_heb:
    case section_hem:
    case section_ipe:
        Load_rolled_I_row();
        Set_strength_of_family();
        Effective_modulus_I();
        Rolled_class_and_resistance();
        Store_self_weight(span);
        break;
    case section_upe:
        Load_UPE_row();
        Set_strength_of_family();
        Effective_modulus_channel_UPE();
        Rolled_class_and_resistance();
        Store_self_weight(span);
        break;
    case section_shs_hot:
        Load_SHS_hot_row();
        Box_steps(span);
        break;
    case section_rhs_hot:
        Load_RHS_hot_row();
        Box_steps(span);
        break;
    case section_cfshs:
        Load_CFSHS_row();
        Box_steps(span);
        break;
    case section_cfrhs:
        Load_CFRHS_row();
        Box_steps(span);
        break;
    case section_inp:
        Load_INP_row();
        Set_strength_of_family();
        Effective_modulus_I();
        Rolled_class_and_resistance();
        Store_self_weight(span);
        break;
    case section_unp:
        Load_UNP_row();
        Set_strength_of_family();
        Effective_modulus_channel_UNP();
        Rolled_class_and_resistance();
        Store_self_weight(span);
        break;
    case section_welded_i:
        Plate_properties_welded_I();
        Set_strength_of_family();
        Effective_modulus_I();
        Rolled_class_and_resistance();
        Store_self_weight(span);
        break;
    case section_mono_i:
        Plate_properties_mono_I();
        Set_strength_of_family();
        Effective_moduli_mono_I();
        Mono_I_resistance();
        Store_self_weight(span);
        break;
    case section_welded_box:
        Plate_properties_welded_box();
        Box_steps(span);
        break;
    case section_hat_box_equal:
        Plate_properties_HSQ_symmetric();
        Set_strength_of_family();
        Effective_moduli_HSQ_symmetric();
        HSQ_resistance();
        Store_self_weight(span);
        break;
    case section_hat_box_unequal:
        Plate_properties_HSQ_nonsymmetric();
        Set_strength_of_family();
        Effective_moduli_HSQ_nonsymmetric();
        HSQ_resistance();
        Store_self_weight(span);
        break;
    case section_box_unequal:
        Plate_properties_box_nonsymmetric();
        Set_strength_of_family();
        Effective_moduli_box_nonsymmetric();
        Box_nonsymmetric_resistance();
        Store_self_weight(span);
        break;
    case section_tube:
        Tube_properties();
        Set_strength_of_family();
        Tube_class_and_resistance();
        Store_self_weight(span);
        break;
    case section_general:
        sec_t_max = general_t;
        Load_general_profile();
        Set_strength_of_family();
        General_profile_resistance();
        Store_self_weight(span);
        break;
    case section_british_u:
        Load_UB_UC_UBP_row();
        Set_strength_of_family();
        Effective_modulus_I();
        Rolled_class_and_resistance();
        Store_self_weight(span);
        break;
    case section_british_j:
        Load_J_row();
        Set_strength_of_family();
        Effective_modulus_I();
        Rolled_class_and_resistance();
        Store_self_weight(span);
        break;
    case section_british_c:
        Load_PFC_CH_row();
        Set_strength_of_family();
        if (british_c_subtype == british_pfc)
            Effective_modulus_channel_UPE();
        else
            Effective_modulus_channel_UNP();
        Rolled_class_and_resistance();
        Store_self_weight(span);
        break;
    default:
        // A code no dialog sets (a damaged project file): there is no section to verify.
        sec_valid = false;
        sec_stiffness_known = false;
        break;
    }
    // A later step that refused the section without a reason of its own.
    if (!sec_valid && sec_stiffness_known && sec_unverified_reason == Unverified_reason::none)
        sec_unverified_reason = Unverified_reason::no_resistance;
    if (Is_closed_section(section_type))
        Untick_lateral_buckling();
}

void Calc_section_all_spans()
{
    for (int16_t span = 1; span <= span_count; ++span)
        Calc_section(span);
    Display_section();
}

void Display_section()
{
    static const struct {
        int16_t type;
        void (*dimensions)();
        void (*properties)();
    } displays[] = {
        {section_hea, Show_dimensions_hea, Show_properties_hea},
        {section_heb, Show_dimensions_heb, Show_properties_heb},
        {section_hem, Show_dimensions_hem, Show_properties_hem},
        {section_ipe, Show_dimensions_ipe, Show_properties_ipe},
        {section_upe, Show_dimensions_upe, Show_properties_upe},
        {section_shs_hot, Show_dimensions_shs, Show_properties_shs},
        {section_rhs_hot, Show_dimensions_rhs, Show_properties_rhs},
        {section_cfshs, Show_dimensions_cfshs, Show_properties_cfshs},
        {section_cfrhs, Show_dimensions_cfrhs, Show_properties_cfrhs},
        {section_inp, Show_dimensions_inp, Show_properties_inp},
        {section_unp, Show_dimensions_unp, Show_properties_unp},
        {section_british_u, Show_dimensions_british_u, Show_properties_british_u},
        {section_british_j, Show_dimensions_j, Show_properties_j},
        {section_british_c, Show_dimensions_british_c, Show_properties_british_c},
        {section_welded_i, Show_dimensions_welded_i, Show_properties_welded_i},
        {section_mono_i, Show_dimensions_mono_i, Show_properties_mono_i},
        {section_welded_box, Show_dimensions_box, Show_properties_box},
        {section_hat_box_equal, Show_dimensions_hsq, Show_properties_hsq},
        {section_hat_box_unequal, Show_dimensions_hsq2, Show_properties_hsq2},
        {section_box_unequal, Show_dimensions_box2, Show_properties_box2},
        {section_tube, Show_dimensions_tube, Show_properties_tube},
        // The general section's dialog shows what was typed, no computed property.
        {section_general, Show_dimensions_general, nullptr},
    };
    for (const auto& display : displays)
        if (display.type == section_type) {
            display.dimensions();
            if (display.properties)
                display.properties();
        }
}

void Store_self_weight(int16_t span)
{
    if (span < 1 || span > max_spans)
        return;
    self_weight_span[span] = sec_mass / 100.0f;
}
