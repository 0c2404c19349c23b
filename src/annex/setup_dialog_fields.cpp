// The Setup dialog's input fields: the range table of the single boxes, the factor check, the Enter chain
// and the safety-class options.
#include "annex/setup_dialog_fields.h"

#include <iterator>
#include <string>

#include "analysis/load_factors.h"
#include "analysis/message_catalogue.h"
#include "analysis/recalculation.h"
#include "annex/setup_dialog.h"
#include "annex/setup_dialog_controls.h"
#include "files/design_basis_bounds.h"
#include "model/model.h"
#include "platform/invariant.h"
#include "platform/number_format.h"
#include "platform/number_input.h"
#include "platform/windows.h"

namespace {
constexpr int16_t key_enter = 13;

Form& dialog()
{
    return Window(setup_window_name);
}

bool norwegian()
{
    return language_code == "Nor";
}

void store(const std::variant<float*, double*>& global, float value)
{
    std::visit([value](auto* target) { *target = value; }, global);
}

// Leaves the annex's shared class frame showing class `n`: the class, its option, its factor and the
// factor's name. Nothing for an annex without that frame.
void take_shared_class(int16_t n)
{
    static const char* const options[] = {"Opt_class1", "Opt_class2", "Opt_class3"};
    const Annex_class_factors* annex = annex_code == "Nor" ? nullptr : Class_factors_of(annex_code);
    if (annex) {
        const std::optional<float> factor = annex->factor_of(n);
        Zolm_check(factor.has_value(), "a safety class of 1 to 3 in the shared class frame");
        Form& f = dialog();
        *annex->class_number = n;
        f.set_value(options[n - 1], -1);
        *annex->factor = *factor;
        f.set_text("Lbl_kfi_sfd_1", annex->factor_name);
        f.set_text("Lbl_kfi_sfd_2", Format_number(*annex->factor, "0.00"));
    }
    Recalculate_all();
}

void take_norway_class(int16_t n)
{
    const Annex_class_factors* norway = Class_factors_of("Nor");
    Zolm_check(norway != nullptr, "a class table of the Norwegian annex");
    const std::optional<float> factor = norway->factor_of(n);
    Zolm_check(factor.has_value(), "a Norwegian reliability class of 1 or 2");
    *norway->class_number = n;
    *norway->factor = *factor;
    dialog().set_text("Lbl_kfi_2", Format_number(*norway->factor, "0.00"));
    Recalculate_all();
}
}

const Setup_range_box (&Setup_range_boxes())[5]
{
    static const Setup_range_box boxes[5] = {
        {"Txt_n_shear", &eta_user, "0.00", eta_user_min, eta_user_max, "n  < 1.0  or  >  1.2 ",
         "n  < 1.0  eller  >  1.2 ", "Shear factor n", "Skjær faktor n", Msg_icon::none, false},
        {"Txt_sect_gamma0", &gamma_m0_user, "0.00", gamma_m_user_min, gamma_m_user_max, "gm0  < 0.5  or  >  1.5 ",
         "gm0  < 0.5  eller  >  1.5 ", "Partial factor", "Partial faktor", Msg_icon::none, false},
        {"Txt_buck_gamma1", &gamma_m1_user, "0.00", gamma_m_user_min, gamma_m_user_max, "gm1  < 0.5  or  >  1.5 ",
         "gm1  < 0.5  eller  >  1.5 ", "Partial factor", "Partial faktor", Msg_icon::none, true},
        {"ifyk", &steel_fy, "#00", fyk_typed_min, fyk_typed_max, "fyk  < 50  or  >  2000 ",
         "fyk  < 50  eller  >  2000 ", "Material data", "Material data", Msg_icon::none, false},
        {"Txt_emod", &steel_e_input, "0.00E+0", e_modulus_min, std::nullopt, "= E-modulus < = 1000  ",
         "= E-modulus < = 1000  ", "", "", Msg_icon::warning, false},
    };
    return boxes;
}

const Setup_enter_step (&Setup_enter_chain())[17]
{
    // Down the ULS column of (a) from Q1, through the SLS column of (a), on to the SLS column of (b); the
    // G box of (a)'s ULS column joins at Q1 below it, (b)'s ULS column at (b)'s SLS column.
    static const Setup_enter_step chain[17] = {
        {"Txt_n_shear", "Txt_sect_gamma0"},      {"Txt_sect_gamma0", "Txt_buck_gamma1"},
        {"Txt_buck_gamma1", "TxtlfN_brudd_a"},   {"TxtlfE_brudd_a", "TxtlfN_brudd_a"},
        {"TxtlfN_brudd_a", "TxtlfN_2_brudd_a"},  {"TxtlfN_2_brudd_a", "TxtlfE_bruk_a"},
        {"TxtlfE_bruk_a", "TxtlfN_bruk_a"},      {"TxtlfN_bruk_a", "TxtlfN_2_bruk_a"},
        {"TxtlfN_2_bruk_a", "TxtlfE_bruk_b"},    {"TxtlfE_brudd_b", "TxtlfN_brudd_b"},
        {"TxtlfN_brudd_b", "TxtlfN_2_brudd_b"},  {"TxtlfN_2_brudd_b", "TxtlfE_bruk_b"},
        {"TxtlfE_bruk_b", "TxtlfN_bruk_b"},      {"TxtlfN_bruk_b", "TxtlfN_2_bruk_b"},
        {"TxtlfN_2_bruk_b", nullptr},            {"ifyk", nullptr},
        {"Txt_emod", nullptr},
    };
    return chain;
}

namespace frm_Zolm_EC3_default {
bool Range_box_LostFocus(const Setup_range_box& box)
{
    Form& f = dialog();
    std::string text = f.text(box.box);
    const std::optional<float> typed = Text_to_number(text);
    if (!typed) {
        Show_type_mismatch(error_type_mismatch);
        return false;
    }
    f.set_text(box.box, Format_number(*typed, box.format));
    // The typed value is tested, not the one shown: fyk 49.9 shows "50" and is refused.
    if (!box.accepts(*typed)) {
        Show_message(norwegian() ? box.message_norwegian : box.message_english,
                     norwegian() ? box.title_norwegian : box.title_english, box.icon);
        return false;
    }
    store(box.global, *typed);
    // The main window's box of the same name shows the strength the checks use; left alone, it would show
    // the old one beside the new utilisations.
    if (std::string(box.box) == "ifyk")
        Main_form().set_text("ifyk", Format_number(steel_fy, "#00"));
    Recalculate_all();
    // A new fy may cross 460 N/mm2, where the pass's eta changes.
    Show_partial_factors();
    return true;
}

bool User_factor_box_LostFocus(const char* box)
{
    for (const User_factor_box& factor_box : User_factor_boxes())
        if (std::string(factor_box.box) == box)
            return Check_user_load_factor(*factor_box.factor, box);
    Zolm_check(false, "a user-factor box the Setup dialog has");
    return false;
}

void Setup_box_KeyPress(const char* box, int16_t& key)
{
    if (key != key_enter)
        return;
    key = 0;
    for (const Setup_enter_step& step : Setup_enter_chain())
        if (std::string(step.box) == box) {
            if (step.next)
                dialog().set_focus(step.next);
            return;
        }
    Zolm_check(false, "an input box of the Setup dialog");
}

void Opt_class_nor_1_Click()
{
    take_norway_class(1);
}

void Opt_class_nor_2_4_Click()
{
    take_norway_class(2);
}

void Opt_class1_Click()
{
    take_shared_class(1);
}

void Opt_class2_Click()
{
    take_shared_class(2);
}

void Opt_class3_Click()
{
    take_shared_class(3);
}
}

bool Check_user_load_factor(float& factor, const std::string& box)
{
    Form& f = dialog();
    std::string text = f.text(box);
    const std::optional<float> typed = Text_to_number(text);
    if (!typed) {
        Show_type_mismatch(error_type_mismatch);
        return false;
    }
    f.set_text(box, Format_number(*typed, "0.00"));
    if (!(*typed > min_user_load_factor)) {
        Show_message_current(102);
        return false;
    }
    factor = *typed;
    Recalculate_all();
    return true;
}
