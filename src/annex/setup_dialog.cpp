// The Setup dialog's layout, activation and choices, and the example window's texts.
#include "annex/setup_dialog.h"

#include <iterator>
#include <string>

#include "analysis/recalculation.h"
#include "annex/annex_pictures.h"
#include "annex/psi0_windows.h"
#include "annex/setup_dialog_controls.h"
#include "app/form_placer.h"
#include "app/main_window_steel_commands.h"
#include "files/defaults_file.h"
#include "model/model.h"
#include "platform/number_format.h"
#include "platform/windows.h"

namespace {
// The main window's outer size the dialog takes its own from.
constexpr double width_factor = 0.36, height_factor = 0.6;
// Captions of the user-factor frames and of the class factors' names: red, green and blue 64.
constexpr Bgr_color dark_grey = 64 | (64 << 8) | (64 << 16);

// The annex list: its items in order, and what each one stands for.
enum class Class_frame { none, norway, shared };
struct Annex_item {
    const char* item;
    const char* code;  // `annex_code`
    Class_frame class_frame;
    int16_t* stored_class;  // the class of the shared frame's annex
};

const Annex_item (&annex_items())[7]
{
    static const Annex_item items[7] = {
        {"EC3", "Euc", Class_frame::none, nullptr},
        {"EC3 + N/A Norway", "Nor", Class_frame::norway, &reliability_class_nor},
        {"EC3 + N/A Sweden", "Swe", Class_frame::shared, &safety_class_swe},
        {"EC3 + N/A Finland", "Fin", Class_frame::shared, &safety_class_fin},
        {"EC3 + N/A Denmark", "Den", Class_frame::shared, &safety_class_den},
        {"EC3 + N/A United Kingdom", "Uk ", Class_frame::none, nullptr},
        {"User defined settings", "Use", Class_frame::none, nullptr},
    };
    return items;
}

// The item of an annex code; an unknown code stands at "EC3".
int annex_index(const std::string& code)
{
    for (int i = 0; i < static_cast<int>(std::size(annex_items())); ++i)
        if (code == annex_items()[i].code)
            return i;
    return 0;
}

const char* const psi0_items[] = {"0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"};

const char* const norway_class_options[] = {"Opt_class_nor_1", "Opt_class_nor_2_4"};
const char* const shared_class_options[] = {"Opt_class1", "Opt_class2", "Opt_class3"};

// What the user may type only under "Use": the shear factor's and the partial factors' frames and labels.
const char* const user_partial_factor_controls[] = {"Fra_shear",    "Lbl_n",           "Lbl_shear_text",
                                                    "Fra_part_fac", "Lbl_sect_gamma0", "Lbl_buck_gamma1"};

Form& dialog()
{
    return Window(setup_window_name);
}

bool user_defined()
{
    return annex_code == "Use";
}

// The option of a stored class, or nullptr for a class the annex does not have.
const char* class_option(const Annex_item& annex)
{
    const int16_t stored = annex.stored_class ? *annex.stored_class : 0;
    switch (annex.class_frame) {
    case Class_frame::none: return nullptr;
    case Class_frame::norway: return stored == 1 || stored == 2 ? norway_class_options[stored - 1] : nullptr;
    case Class_frame::shared: return stored >= 1 && stored <= 3 ? shared_class_options[stored - 1] : nullptr;
    }
    return nullptr;
}

// The annex choice's selection of its stored class. The options are cleared first (clearing runs no
// handler), so that the option's handler runs also when the annex before had the same class number: Sweden,
// Finland and Denmark share the three options, and each writes the word and factor of its own annex.
template <size_t n>
void choose_class(Form& f, const char* const (&options)[n], const char* chosen)
{
    for (const char* option : options)
        f.set_value(option, 0);
    if (chosen)
        f.set_value(chosen, -1);
}

void enable_user_partial_factors(Form& f)
{
    for (const char* control : user_partial_factor_controls)
        f.set_enabled(control, user_defined());
}

void lay_out_annex_frame(const Form_placer& p)
{
    const double w = p.width("Fra_set_annex"), h = p.height("Fra_set_annex");
    p.at("Comb_country_annex", 0.02 * w, 0.12 * h);
    p.place("Fra_shear", p.left("Comb_country_annex"), p.bottom("Comb_country_annex") + 80, 0.45 * w, 0.65 * h);
    p.place("Fra_part_fac", p.right("Fra_shear") + 50, p.top("Fra_shear"), 0.5 * w, p.height("Fra_shear"));
    for (const auto& [frame, panel, wide] : {std::tuple{"Fra_shear", "Pic_shear", 0.95},
                                              std::tuple{"Fra_part_fac", "Pic_part_fac", 0.95},
                                              std::tuple{"Fra_mat", "Pic_mat", 0.9}})
        p.place(panel, 0.02 * p.width(frame), 0.2 * p.height(frame), wide * p.width(frame), 0.75 * p.height(frame));

    const double sw = p.width("Pic_shear"), sh = p.height("Pic_shear");
    p.at("Lbl_n", 0.07 * sw, 0.05 * sh);
    p.at("Txt_n_shear", 0.75 * sw, p.top("Lbl_n"));
    p.at("Lbl_shear_text", p.left("Lbl_n"), 0.6 * sh);

    const double fw = p.width("Pic_part_fac"), fh = p.height("Pic_part_fac");
    p.at("Lbl_sect_gamma0", 0.05 * fw, 0.05 * fh);
    p.at("Txt_sect_gamma0", 0.75 * fw, p.top("Lbl_sect_gamma0"));
    p.at("Lbl_buck_gamma1", p.left("Lbl_sect_gamma0"), 0.6 * fh);
    p.at("Txt_buck_gamma1", p.left("Txt_sect_gamma0"), p.top("Lbl_buck_gamma1"));
}

void lay_out_class_frames(const Form_placer& p)
{
    const double w = p.width("Fra_loadcomb");
    for (const char* frame : {"Fra_sik_class", "Fra_class_nor"})
        p.place(frame, p.right("Fra_psi0") + 50, p.top("Fra_psi0"), 0.35 * w, p.height("Fra_psi0"));

    const double cw = p.width("Fra_sik_class"), ch = p.height("Fra_sik_class");
    const double option_lefts[] = {0.08, 0.4, 0.7};
    for (int i = 0; i < 3; ++i)
        p.at(shared_class_options[i], option_lefts[i] * cw, 0.3 * ch);
    p.at("Lbl_kfi_sfd_1", 0.1 * cw, 0.65 * ch);
    p.at("Lbl_kfi_sfd_2", 0.45 * cw, 0.65 * ch);

    p.f.set_left("Opt_class_nor_1", 0.3 * cw);
    p.at("Opt_class_nor_2_4", 0.3 * cw, 0.45 * ch);
    p.at("Lbl_kfi_1", 0.1 * cw, 0.75 * ch);
    p.at("Lbl_kfi_2", 0.45 * cw, 0.75 * ch);
}

// One frame of user factors: the heads over their columns, the row heads, the boxes on their rows. The
// first three boxes are the ULS column, the next three the SLS column, each G, Q1, Q2.
void lay_out_user_factor_frame(const Form_placer& p, const char* frame, const User_factor_box* boxes)
{
    const double w = p.width(frame), h = p.height(frame);
    const char* uls_head = boxes[0].column_head;
    const char* sls_head = boxes[3].column_head;
    p.at(uls_head, 0.35 * w, 0.15 * h);
    p.at(sls_head, 0.66 * w, 0.15 * h);
    const double row_tops[] = {0.3, 0.52, 0.735};
    for (int row = 0; row < 3; ++row) {
        const char* row_head = boxes[row].row_head;
        p.at(row_head, 0.02 * w, row_tops[row] * h);
        p.at(boxes[row].box, 0.3 * w, p.top(row_head));
        p.at(boxes[3 + row].box, p.left(sls_head) - 35, p.top(row_head));
    }
}

void lay_out_load_combination_frame(const Form_placer& p)
{
    const double w = p.width("Fra_loadcomb"), h = p.height("Fra_loadcomb");
    p.place("Fra_psi0", 0.02 * w, 0.1 * h, 0.59 * w, 0.8 * h);
    const double pw = p.width("Fra_psi0"), ph = p.height("Fra_psi0");
    p.place("Lbl_psi0_1", 0.05 * pw, 0.17 * ph, 0.4 * pw, p.height("Lbl_psi0_1"));
    p.place("Comb_psi0_1", p.right("Lbl_psi0_1") + 250, p.top("Lbl_psi0_1"), 0.43 * pw, p.height("Comb_psi0_1"));
    p.place("Lbl_psi0_2", p.left("Lbl_psi0_1"), 0.45 * ph, p.width("Lbl_psi0_1"), p.height("Lbl_psi0_2"));
    p.place("Comb_psi0_2", p.left("Comb_psi0_1"), p.top("Lbl_psi0_2"), p.width("Comb_psi0_1"),
            p.height("Comb_psi0_2"));
    p.at("Cmd_psi0", 0.37 * pw, 0.72 * ph);

    lay_out_class_frames(p);

    p.place("Fra_user_load", 0.02 * w, 0.1 * h, 0.95 * w, 0.82 * h);
    const double uw = p.width("Fra_user_load"), uh = p.height("Fra_user_load");
    p.place("Fra_uls_a", 0.02 * uw, 0.1 * uh, 0.4 * uw, 0.8 * uh);
    p.place("Fra_uls_b", p.right("Fra_uls_a") + 50, p.top("Fra_uls_a"), p.width("Fra_uls_a"), p.height("Fra_uls_a"));
    p.at("Cmd_user", 0.85 * uw, 0.45 * uh);
    lay_out_user_factor_frame(p, "Fra_uls_a", User_factor_boxes());
    lay_out_user_factor_frame(p, "Fra_uls_b", User_factor_boxes() + 6);
}

void lay_out_material_frame(const Form_placer& p)
{
    const double w = p.width("Pic_mat"), top = 0.35 * p.height("Pic_mat");
    p.at("cbofyk", 0.01 * w, top);
    p.at("Lbl_fyk", 0.35 * w, top);
    p.at("ifyk", 0.45 * w, top);
    p.at("Lbl_e_modulus", 0.6 * w, top);
    p.at("Txt_emod", 0.8 * w, top);
}

// W and H from the main window; three frames one below the other, each holding its controls as fractions
// of its own size, with the gaps between them in twips.
void lay_out(Form& f)
{
    const Form_placer p{f};
    Form& main = Main_form();
    const double W = width_factor * main.width(main_window_name);
    const double H = height_factor * main.height(main_window_name);
    f.set_width(setup_window_name, W);
    f.set_height(setup_window_name, H);

    p.place("Fra_set_annex", 0.02 * W, 0.01 * H, 0.95 * W, 0.32 * H);
    p.place("Fra_loadcomb", 0.02 * W, p.bottom("Fra_set_annex") + 50, 0.95 * W, 0.3 * H);
    p.place("Fra_mat", 0.02 * W, p.bottom("Fra_loadcomb") + 55, 0.95 * W, 0.12 * H);
    p.at("Cmd_save", 0.3 * W, 0.85 * H);
    p.at("Cmd_ok", 0.7 * W, 0.85 * H);

    lay_out_annex_frame(p);
    lay_out_load_combination_frame(p);
    lay_out_material_frame(p);
}

// The lists are filled for their own sake: their handlers must not take the first item added for a choice,
// and nothing stays chosen, so that choosing the item of the model runs the handler even for item 0.
void fill_lists(Form& f)
{
    const Handler_block block(f);
    f.list_clear("Comb_country_annex");
    for (const Annex_item& annex : annex_items())
        f.list_add("Comb_country_annex", annex.item);
    for (const char* list : {"Comb_psi0_1", "Comb_psi0_2"}) {
        f.list_clear(list);
        for (const char* item : psi0_items)
            f.list_add(list, item);
    }
    f.list_clear("cbofyk");
    for (int grade = 0; grade <= steel_grade_last; ++grade)
        f.list_add("cbofyk", steel_grade_name[grade]);
    for (const char* list : {"Comb_country_annex", "Comb_psi0_1", "Comb_psi0_2", "cbofyk"})
        f.set_list_index(list, -1);
}
}

namespace frm_Zolm_EC3_default {
void Show_partial_factors()
{
    Form& f = dialog();
    const bool user = user_defined();
    f.set_text("Txt_n_shear", Format_number(user ? eta_user : eta, "0.00"));
    f.set_text("Txt_sect_gamma0", Format_number(user ? gamma_m0_user : gamma_m0, "0.00"));
    f.set_text("Txt_buck_gamma1", Format_number(user ? gamma_m1_user : gamma_m1, "0.00"));
}

void Form_Load()
{
    Form& f = dialog();
    lay_out(f);
    fill_lists(f);
    f.set_icon("Cmd_psi0", glasses_picture_name);
    f.set_icon("Cmd_user", glasses_picture_name);
    for (const char* control : {"Fra_uls_a", "Fra_uls_b", "Lbl_kfi_1", "Lbl_kfi_sfd_1"})
        f.set_fore_color(control, dark_grey);
    f.set_list_index("cbofyk", steel_grade_index);
}

void Form_Activate()
{
    Form& f = dialog();
    f.set_caption("Setup");
    const bool english = language_code == "Eng";
    for (const Caption_row& c : Setup_dialog_language_captions())
        f.set_text(c.control, english ? c.english : c.norwegian);

    f.set_list_index("Comb_country_annex", annex_index(annex_code));
    Show_partial_factors();
    f.set_visible("Fra_loadcomb", true);
    f.set_visible("Fra_user_load", user_defined());
    enable_user_partial_factors(f);

    f.set_list_index("Comb_psi0_1", psi0_index_q1);
    f.set_list_index("Comb_psi0_2", psi0_index_q2);
    // An unknown annex code has no class, and a class outside its annex's range chooses no option.
    const Annex_item& annex = annex_items()[annex_index(annex_code)];
    if (const char* option = class_option(annex); option && annex_code == annex.code)
        f.set_value(option, -1);

    for (const User_factor_box& box : User_factor_boxes())
        f.set_text(box.box, Format_number(*box.factor, "0.00"));

    f.set_list_index("cbofyk", steel_grade_index);
    f.set_text("ifyk", Format_general(steel_fy));
    f.set_text("Txt_emod", Format_number(steel_e_modulus, "0.00E+0"));
}

void Comb_country_annex_Click()
{
    if (busy)
        return;
    Form& f = dialog();
    const int index = f.list_index("Comb_country_annex");
    if (index < 0 || index >= static_cast<int>(std::size(annex_items())))
        return;
    const Annex_item& annex = annex_items()[index];
    annex_code = annex.code;
    f.set_visible("Fra_class_nor", annex.class_frame == Class_frame::norway);
    f.set_visible("Fra_sik_class", annex.class_frame == Class_frame::shared);
    switch (annex.class_frame) {
    case Class_frame::none: language_code = "Eng"; break;
    case Class_frame::norway:
        // The option "2 - 4" stands for every class but 1.
        choose_class(f, norway_class_options, norway_class_options[*annex.stored_class == 1 ? 0 : 1]);
        // Norway keeps Norwegian; from any other language it becomes English.
        if (language_code != "Nor")
            language_code = "Eng";
        f.set_text("Fra_class_nor", language_code == "Nor" ? "Pålitighets klasse" : "Reliability class");
        break;
    case Class_frame::shared:
        language_code = "Eng";
        choose_class(f, shared_class_options, class_option(annex));
        break;
    }

    Recalculate_all();

    const bool user = user_defined();
    Show_partial_factors();
    f.set_visible("Fra_psi0", !user);
    f.set_visible("Fra_user_load", user);
    if (user) {
        f.set_visible("Fra_sik_class", false);
        f.set_visible("Fra_class_nor", false);
    }
    enable_user_partial_factors(f);
}

void Comb_psi0_1_Click()
{
    psi0_index_q1 = static_cast<int16_t>(dialog().list_index("Comb_psi0_1"));
    Recalculate_all();
}

void Comb_psi0_2_Click()
{
    psi0_index_q2 = static_cast<int16_t>(dialog().list_index("Comb_psi0_2"));
    Recalculate_all();
}

void cbofyk_Click()
{
    Form& f = dialog();
    const int row = f.list_index("cbofyk");
    // Nothing chosen (the list being filled): no grade to take.
    if (row < 0)
        return;
    Take_steel_grade(f, row);
    Recalculate_all();
    Main_form().set_list_index("cbofyk", steel_grade_index);
    // eta follows the yield strength the pass took (1.2 up to 460 N/mm2, 1.0 above).
    Show_partial_factors();
}

void Cmd_psi0_Click()
{
    Show_psi0_window();
}

void Cmd_user_Click()
{
    Window(example_window_name).show_window_modal();
}

void Cmd_save_Click()
{
    Save_defaults_file();
}

void cmd_OK_Click()
{
    if (annex_code == "Nor") {
        Form& main = Main_form();
        for (const char* control : {"Fra_language", "Cmd_nor", "Cmd_eng"})
            main.set_visible(control, true);
    }
    Recalculate_all();
    Unload_window(setup_window_name);
}
}

namespace frm_B_info_ULS {
namespace {
// The outer size: the picture and the panel below it, with their margins, a title bar and a border.
constexpr double window_width = 5490, window_height = 4020;
}

void Form_Load()
{
    Form& f = Window(example_window_name);
    f.set_caption("Example of user defined load factors");
    f.set_width(example_window_name, window_width);
    f.set_height(example_window_name, window_height);
    f.set_icon("Pic1", user_factor_example_picture_name);
}

void Form_Activate()
{
    Window(example_window_name).set_text("Label1", "The above table represents Partial Factors from DNV-OS-C101");
}
}

void Register_setup_dialog_tables()
{
    Register_control_table(setup_window_name, Setup_dialog_controls());
    Register_window_load_handler(setup_window_name, [](Form&) { frm_Zolm_EC3_default::Form_Load(); });
    Register_control_table(example_window_name, Example_window_controls());
    Register_window_load_handler(example_window_name, [](Form&) { frm_B_info_ULS::Form_Load(); });
}
