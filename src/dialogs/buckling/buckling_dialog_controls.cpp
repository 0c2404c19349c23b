// The buckling dialog's controls. The bottom and top flanges have twin controls; most names end in "_bot"
// or "_top", some twins differ in the case of a letter ("Cbo_bot" and "cbo_top", "lbl_c1_bot" and
// "Lbl_c1_top"), as the dialog has always named them.
#include "dialogs/buckling/buckling_dialog_controls.h"

#include <string>

#include "platform/form.h"

namespace {
using K = Control_kind;

struct Flange_names {
    const char* kz_frame;
    const char* k_picture;
    const char* k_options;
    const char* k_typed;
    const char* k_label;
    const char* k_box;
    const char* restraint_frame;
    const char* restraint_list;
    const char* restrained_button;
    const char* cap_frame;
    const char* cap_picture;
    const char* c_labels[4];  // "C1 =", "C2 =", "C3 =", "Mdby="
    const char* c_boxes[4];   // C1, C2, C3 and Mb,Rd (shown only)
    const char* no_buckling;
};

const Flange_names bottom = {"Fra_kz_bot", "Pic_lat_tor_bot", "latbuckl_bot", "latbuckl5_bot", "ck_bot", "ik_bot",
                             "Fra_lat_restr_bot", "Cbo_bot", "Cmd_bot_novipp", "Fra_bot_cap", "Pic_cap_bot",
                             {"lbl_c1_bot", "Lbl_c2_bot", "Lbl_c3_bot", "Lbl_mrycd_bot"},
                             {"Txt_c1_bot", "Txt_c2_bot", "Txt_c3_bot", "Txt_mrycd_bot"}, "Lbl_nobuck_bot"};
const Flange_names top = {"Fra_kz_top", "Pic_lat_tor_top", "latbuckl_top", "latbuckl5_top", "ck_top", "ik_top",
                          "Fra_lat_restr_top", "cbo_top", "Cmd_top_novipp", "Fra_top_cap", "Pic_cap_top",
                          {"Lbl_c1_top", "lbl_c2_top", "Lbl_c3_top", "Lbl_mrycd_top"},
                          {"Txt_c1_top", "Txt_c2_top", "Txt_c3_top", "Txt_mrycd_top"}, "Lbl_nobuck_top"};

void buckling_length(Control_table& c, const Flange_names& f)
{
    c.push_back({f.kz_frame, K::frame, "Fra_lat_tor", "", 0, 0, 0, 0});
    c.push_back({f.k_picture, K::picture, f.kz_frame, "", 0, 0, 0, 0});
    // Pictures of k = 2.0, 1.0, 0.7 and 0.5.
    for (int i = 0; i <= 3; ++i)
        c.push_back({Control_name(f.k_options, i), K::option, f.k_picture, "", 0, 0, 700, 510});
    c.push_back({f.k_typed, K::graphic_button, f.k_picture, "", 0, 0, 540, 510});
    c.push_back({f.k_label, K::label, f.k_picture, "k =", 0, 0, 375, 200});
    c.push_back({f.k_box, K::text, f.k_picture, "", 0, 0, 700, 285});
}

void restraints(Control_table& c, const Flange_names& f)
{
    c.push_back({f.restraint_frame, K::frame, "Fra_lat_restraint", "", 0, 0, 0, 0});
    c.push_back({f.restraint_list, K::combo, f.restraint_frame, "", 0, 0, 0, 0});
    c.push_back({f.restrained_button, K::graphic_button, f.restraint_frame, "", 0, 0, 450, 420});
}

void capacity(Control_table& c, const Flange_names& f)
{
    static const char* const c_captions[4] = {"C1 =", "C2 =", "C3 =", "Mdby="};
    c.push_back({f.cap_frame, K::frame, "Fra_buck_cap", "", 0, 0, 0, 0});
    c.push_back({f.cap_picture, K::picture, f.cap_frame, "", 0, 0, 0, 0});
    for (int i = 0; i < 4; ++i) {
        c.push_back({f.c_labels[i], K::label, f.cap_picture, c_captions[i], 0, 0, 0, 0});
        c.push_back({f.c_boxes[i], K::text, f.cap_picture, "", 0, 0, 650, 0});
    }
    c.push_back({f.no_buckling, K::label, f.cap_picture, "", 0, 0, 0, 0});
}

Control_table build()
{
    const unsigned outer = blue_caption;
    Control_table c;
    c.push_back({"Fra_lat_tor", K::frame, "", "", 0, 0, 0, 2700, outer});
    buckling_length(c, bottom);
    buckling_length(c, top);
    c.push_back({"label2", K::label, "Fra_lat_tor", "", 0, 0, 0, 400});
    c.push_back({"Cmd_picvipping", K::graphic_button, "Fra_lat_tor", "", 0, 0, 0, 0});

    c.push_back({"Fra_loadlevel", K::frame, "", "", 0, 0, 0, 1400, outer});
    c.push_back({"Pic_loadlevel", K::picture, "Fra_loadlevel", "", 0, 0, 0, 0});
    c.push_back({"load1_level", K::option, "Pic_loadlevel", "", 0, 0, 700, 560});
    for (const char* level : {"loadl2", "loadl3", "loadl4"})
        c.push_back({level, K::option, "Pic_loadlevel", "", 0, 0, 700, 550});
    c.push_back({"Lbl_loadlevel", K::label, "Pic_loadlevel", "", 0, 0, 0, 400});
    c.push_back({"Lbl_zdist", K::label, "Pic_loadlevel", "z- distance from Cog (mm)", 0, 0, 0, 400});
    c.push_back({"Txt_zdist", K::text, "Pic_loadlevel", "", 0, 0, 0, 300});

    c.push_back({"Fra_lat_restraint", K::frame, "", "", 0, 0, 0, 968, outer});
    restraints(c, bottom);
    restraints(c, top);
    c.push_back({"Cmd_restraint", K::graphic_button, "Fra_lat_restraint", "", 0, 0, 0, 0});

    c.push_back({"Fra_buck_cap", K::frame, "", "", 0, 0, 0, 2321, outer});
    capacity(c, bottom);
    capacity(c, top);
    c.push_back({"Fra_cvalues", K::frame, "Fra_buck_cap", "", 0, 0, 0, 0});
    c.push_back({"Cfactor", K::check, "Fra_cvalues", "", 0, 0, 0, 0});
    c.push_back({"Lbl_cfactors", K::label, "Fra_cvalues", "", 0, 0, 0, 0});
    c.push_back({"Cmd_pic_cvalues", K::graphic_button, "Fra_cvalues", "", 0, 0, 0, 0});

    c.push_back({"Fra_mom", K::frame, "", "", 0, 0, 0, 750, outer});
    c.push_back({Control_name("Opt_mom", 0), K::option, "Fra_mom", "", 0, 0, 0, 0});
    c.push_back({Control_name("Opt_mom", 1), K::option, "Fra_mom", "", 0, 0, 0, 0});

    c.push_back({"fra_spanbuck", K::frame, "", "", 0, 0, 2500, 750, outer});
    for (int i = 0; i <= 4; ++i)
        c.push_back({Control_name("Optspanbuck", i), K::option, "fra_spanbuck", std::to_string(i + 1),
                     120.0 + 480 * i, 0, 370, 370});

    c.push_back({"Cmdok", K::button, "", "OK", 0, 0, 0, 0});
    for (const char* picture : {"picvipping", "piclateralrestraint", "piccfactor"})
        c.push_back({picture, K::picture, "", "", 0, 0, 0, 0, hidden});
    return c;
}
}

const Control_table& Buckling_dialog_controls()
{
    static const Control_table controls = build();
    return controls;
}
