// The Setup dialog's controls, frame by frame, and the example window's. Captions are the English ones;
// the dialog's activation writes those of the current language.
#include "annex/setup_dialog_controls.h"

#include "model/annex_settings.h"

namespace {
using K = Control_kind;

// Sizes in twips. Entries below with zero width or height are the ones the dialog's layout places
// with a size of its own.
constexpr double label_height = 255;
constexpr double list_height = 315;
constexpr double box_width = 495;
constexpr double box_height = 285;
// Option buttons are as wide as a factor box; "2 - 4" gets 735 instead.
constexpr double option_width = 495;
// The glasses buttons: a little smaller than their 30 x 30 pixel picture, which they show whole.
constexpr double glasses_button_width = 405;
constexpr double glasses_button_height = 375;

// The user-factor frame of one design situation ("a" or "b"): column heads, row heads and six boxes, in
// the names the dialog has always had (the lower-case heads included).
void user_factor_frame(Control_table& c, const char* frame, bool b)
{
    // The head names here must match the `column_head` and `row_head` strings in
    // `User_factor_boxes` letter for letter, because `lay_out_user_factor_frame` finds the heads
    // through those boxes.
    c.insert(c.end(), {
        {frame, K::frame, "Fra_user_load", b ? "Lastfaktorer (b)" : "Lastfaktorer (a)", 0, 0, 0, 0},
        {b ? "lbl_uls_b" : "Lbl_uls_a", K::label, frame, "ULS", 0, 0, 435, label_height, no_flags, "Brott"},
        {b ? "lbl_sls_b" : "lbl_sls_a", K::label, frame, "  SLS", 0, 0, 435, label_height, no_flags, "Bruk"},
        {b ? "Lbl_g_b" : "Lbl_g_a", K::label, frame, "(G) =", 0, 0, 510, label_height},
        {b ? "lbl_v1_b" : "lbl_V1_a", K::label, frame, "(Q1) =", 0, 0, 510, label_height},
        {b ? "lbl_v2_b" : "lbl_v2_a", K::label, frame, "(Q2) =", 0, 0, 510, label_height},
    });
    // The first six boxes are situation a's, the last six b's.
    const User_factor_box* first = User_factor_boxes() + (b ? 6 : 0);
    // Boxes are added in `User_factor_boxes` order, ULS G, Q1, Q2 then SLS G, Q1, Q2, all at
    // position zero until the layout places them.
    for (const User_factor_box* box = first; box != first + 6; ++box)
        c.push_back({box->box, K::text, frame, "", 0, 0, box_width, box_height});
}

// Each entry's parent appears earlier in the table than the entry itself.
Control_table setup_controls()
{
    // `Opt_class_nor_1` keeps its top of 300 from this table because the layout sets only its
    // left. `Fra_class_nor` and `Fra_sik_class` share one place, and the annex choice decides
    // which is visible.
    Control_table c = {
        {"Fra_set_annex", K::frame, "", "En 1993-1-1 National Annex Settings", 0, 0, 0, 0, blue_caption},
        {"Comb_country_annex", K::combo, "Fra_set_annex", "", 0, 0, 2805, list_height},
        {"Fra_shear", K::frame, "Fra_set_annex", "Shear acc to 6.2.6 (3)", 0, 0, 0, 0},
        {"Pic_shear", K::picture, "Fra_shear", "", 0, 0, 0, 0},
        {"Lbl_n", K::label, "Pic_shear", "Factor (n) =", 0, 0, 1005, label_height},
        {"Txt_n_shear", K::text, "Pic_shear", "", 0, 0, box_width, box_height},
        {"Lbl_shear_text", K::label, "Pic_shear", "See : EN 1993-1-5 ch.5.1", 0, 0, 1935, label_height},
        {"Fra_part_fac", K::frame, "Fra_set_annex", "Partial factors (ch.6.1)", 0, 0, 0, 0},
        {"Pic_part_fac", K::picture, "Fra_part_fac", "", 0, 0, 0, 0},
        {"Lbl_sect_gamma0", K::label, "Pic_part_fac", "Section Control gm0 =", 0, 0, 1695, label_height},
        {"Txt_sect_gamma0", K::text, "Pic_part_fac", "", 0, 0, box_width, box_height},
        {"Lbl_buck_gamma1", K::label, "Pic_part_fac", "Buckling Control gm1 =", 0, 0, 1695, label_height},
        {"Txt_buck_gamma1", K::text, "Pic_part_fac", "", 0, 0, box_width, box_height},

        {"Fra_loadcomb", K::frame, "", "Factors for Load combinations", 0, 0, 0, 0, blue_caption},
        {"Fra_psi0", K::frame, "Fra_loadcomb", "EN 1990 - Psi factors for Variable loads", 0, 0, 0, 0},
        {"Lbl_psi0_1", K::label, "Fra_psi0", "Load Q1", 0, 0, 0, label_height},
        {"Comb_psi0_1", K::combo, "Fra_psi0", "", 0, 0, 0, list_height},
        {"Lbl_psi0_2", K::label, "Fra_psi0", "Load Q2", 0, 0, 0, label_height},
        {"Comb_psi0_2", K::combo, "Fra_psi0", "", 0, 0, 0, list_height},
        {"Cmd_psi0", K::graphic_button, "Fra_psi0", "", 0, 0, glasses_button_width, glasses_button_height},
        {"Fra_class_nor", K::frame, "Fra_loadcomb", "Reliability class", 0, 0, 0, 0},
        {"Opt_class_nor_1", K::option, "Fra_class_nor", "1", 0, 300, option_width, label_height},
        {"Opt_class_nor_2_4", K::option, "Fra_class_nor", "2 - 4", 0, 0, 735, label_height},
        {"Lbl_kfi_1", K::label, "Fra_class_nor", "Kfi=", 0, 0, 495, label_height},
        {"Lbl_kfi_2", K::label, "Fra_class_nor", "", 0, 0, 615, label_height},
        {"Fra_sik_class", K::frame, "Fra_loadcomb", "Safety class", 0, 0, 0, 0},
        {"Opt_class1", K::option, "Fra_sik_class", "1", 0, 0, option_width, label_height},
        {"Opt_class2", K::option, "Fra_sik_class", "2", 0, 0, option_width, label_height},
        {"Opt_class3", K::option, "Fra_sik_class", "3", 0, 0, option_width, label_height},
        {"Lbl_kfi_sfd_1", K::label, "Fra_sik_class", "Kfi=", 0, 0, 555, label_height},
        {"Lbl_kfi_sfd_2", K::label, "Fra_sik_class", "", 0, 0, 615, label_height},
        {"Fra_user_load", K::frame, "Fra_loadcomb", "User defined loadfactors", 0, 0, 0, 0},
    };
    // Both user-factor frames are added after `Fra_user_load`, their parent.
    user_factor_frame(c, "Fra_uls_a", false);
    user_factor_frame(c, "Fra_uls_b", true);
    c.insert(c.end(), {
        {"Cmd_user", K::graphic_button, "Fra_user_load", "", 0, 0, glasses_button_width, glasses_button_height},

        {"Fra_mat", K::frame, "", "Material", 0, 0, 0, 0, blue_caption},
        {"Pic_mat", K::picture, "Fra_mat", "", 0, 0, 0, 0},
        {"cbofyk", K::combo, "Pic_mat", "", 0, 0, 1500, list_height},
        {"Lbl_fyk", K::label, "Pic_mat", "fyk =", 0, 0, 435, label_height},
        {"ifyk", K::text, "Pic_mat", "", 0, 0, 615, box_height},
        {"Lbl_e_modulus", K::label, "Pic_mat", "E-modulus =", 0, 0, 855, label_height},
        {"Txt_emod", K::text, "Pic_mat", "", 0, 0, 855, box_height},

        {"Cmd_save", K::button, "", "Save to file", 0, 0, 1215, 375},
        {"Cmd_ok", K::button, "", "OK", 0, 0, 1215, 375},
    });
    // Tab follows the dialog from the top: the annex and its factors, psi0, the classes, the user factors
    // row by row, the material, the buttons.
    const char* const tab_order[] = {
        "Comb_country_annex", "Txt_n_shear", "Txt_sect_gamma0", "Txt_buck_gamma1", "Comb_psi0_1", "Comb_psi0_2",
        "Cmd_psi0", "Opt_class_nor_1", "Opt_class_nor_2_4", "Opt_class1", "Opt_class2", "Opt_class3",
        "TxtlfE_brudd_a", "TxtlfE_bruk_a", "TxtlfN_brudd_a", "TxtlfN_bruk_a", "TxtlfN_2_brudd_a", "TxtlfN_2_bruk_a",
        "TxtlfE_brudd_b", "TxtlfE_bruk_b", "TxtlfN_brudd_b", "TxtlfN_bruk_b", "TxtlfN_2_brudd_b", "TxtlfN_2_bruk_b",
        "Cmd_user", "cbofyk", "ifyk", "Txt_emod", "Cmd_save", "Cmd_ok"};
    // Indices count up only for names found in the table: here all 30, so `Comb_country_annex`
    // gets 0 and `Cmd_ok` 29. Entries not listed keep their default tab index. The boxes are
    // visited row by row, ULS then SLS, unlike their order in `User_factor_boxes`.
    int index = 0;
    for (const char* name : tab_order)
        for (Control_entry& entry : c)
            if (entry.name == name)
                entry.tab_index = index++;
    return c;
}
}

const Control_table& Setup_dialog_controls()
{
    // A function-local static, built on the first call and shared by every later one.
    static const Control_table controls = setup_controls();
    return controls;
}

// Positions are given directly because the example window's load sets only its size (5490 x 4020)
// and picture. `Picture1`'s top of 2715 is 120 + 2475 + 120; `Label1`'s width of 5010 is 5130 less
// two 60-twip insets; and 342 x 165 pixels at 15 twips per pixel gives 5130 x 2475.
const Control_table& Example_window_controls()
{
    // The picture box holds the example table at 342 x 165 pixels; the panel below it the label.
    static const Control_table controls = {
        {"Pic1", K::picture, "", "", 120, 120, 5130, 2475, drawing},
        {"Picture1", K::picture, "", "", 120, 2715, 5130, 615},
        {"Label1", K::label, "Picture1", "", 60, 60, 5010, 495, wraps},
    };
    return controls;
}

const std::vector<Caption_row>& Setup_dialog_language_captions()
{
    // Activation writes the middle column when `language_code` is "Eng" and the last one for any
    // other code. Controls not listed keep their table caption in every language.
    static const std::vector<Caption_row> captions = {
        {"Fra_shear", "Shear acc to 6.2.6 (3)", "Skjær 6.2.6 (3)"},
        {"Lbl_n", "Factor (n) =", "Faktor (n) ="},
        {"Lbl_shear_text", "See : EN 1993-1-5 ch.5.1", "Ref : EN 1993-1-5 ch.5.1"},
        {"Fra_part_fac", "Partial factors (ch.6.1)", "Partial faktorer(ch.6.1)"},
        {"Lbl_sect_gamma0", "Section Control gm0 =", "Tverrsnitt kontrol gm0 ="},
        {"Lbl_buck_gamma1", "Buckling Control gm1 =", "Lat. bule kontrol gm1 ="},
        {"Fra_loadcomb", "Factors for Load combinations", "Faktorer for Lastkombinasjoner"},
        {"Fra_psi0", "EN 1990 - Psi factors for Variable loads", "EN 1990 - Psi faktorer for variable laster"},
        {"Lbl_psi0_1", "Load Q1", "Last Q1"},
        {"Lbl_psi0_2", "Load Q2", "Last Q2"},
        {"Cmd_save", "Save to file", "Lagre på fil"},
    };
    return captions;
}

const User_factor_box (&User_factor_boxes())[12]
{
    // Order is situation a then b, each ULS G, Q1, Q2 then SLS G, Q1, Q2. The layout reads the ULS
    // head from box 0, the SLS head from box 3, and the row heads from boxes 0 to 2 of each six.
    // Each factor points at the model value that activation shows in "0.00".
    static const User_factor_box boxes[12] = {
        {"TxtlfE_brudd_a", &user_factor_g_uls_a, "Lbl_uls_a", "Lbl_g_a"},
        {"TxtlfN_brudd_a", &user_factor_q1_uls_a, "Lbl_uls_a", "lbl_V1_a"},
        {"TxtlfN_2_brudd_a", &user_factor_q2_uls_a, "Lbl_uls_a", "lbl_v2_a"},
        {"TxtlfE_bruk_a", &user_factor_g_sls_a, "lbl_sls_a", "Lbl_g_a"},
        {"TxtlfN_bruk_a", &user_factor_q1_sls_a, "lbl_sls_a", "lbl_V1_a"},
        {"TxtlfN_2_bruk_a", &user_factor_q2_sls_a, "lbl_sls_a", "lbl_v2_a"},
        {"TxtlfE_brudd_b", &user_factor_g_uls_b, "lbl_uls_b", "Lbl_g_b"},
        {"TxtlfN_brudd_b", &user_factor_q1_uls_b, "lbl_uls_b", "lbl_v1_b"},
        {"TxtlfN_2_brudd_b", &user_factor_q2_uls_b, "lbl_uls_b", "lbl_v2_b"},
        {"TxtlfE_bruk_b", &user_factor_g_sls_b, "lbl_sls_b", "Lbl_g_b"},
        {"TxtlfN_bruk_b", &user_factor_q1_sls_b, "lbl_sls_b", "lbl_v1_b"},
        {"TxtlfN_2_bruk_b", &user_factor_q2_sls_b, "lbl_sls_b", "lbl_v2_b"},
    };
    return boxes;
}
