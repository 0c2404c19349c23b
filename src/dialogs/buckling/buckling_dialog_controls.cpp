// The buckling dialog's controls, the bottom flange's before the top flange's twins. A place of 0 is set by
// the layout when the dialog is loaded; the figures here are the design's own, where the layout leaves them.
#include "dialogs/buckling/buckling_dialog_controls.h"

#include <string>

#include "platform/form.h"

namespace {
using K = Control_kind;

using Flange_names = Buckling_flange_controls;
const Flange_names& bottom = bottom_flange_controls;
const Flange_names& top = top_flange_controls;

// The focus order is the screen's reading order, frame by frame from the top: the buckling lengths, the load
// level, the restraints, the moment factors, the external moment, then the span buttons and OK beside them
// on the last row; the bottom flange before the top one in each frame (above it, or left of it). Each figure
// is the first tab index of a group of the flange's controls, the others of the group following it.
struct Flange_tabs {
    int k_row;        // four k options, the typed-k button, the k box
    int restraints;   // list, continuous-restraint button
    int c_factors;    // C1, C2, C3
};
constexpr Flange_tabs bottom_tabs = {10, 40, 50};
constexpr Flange_tabs top_tabs = {16, 42, 53};

void buckling_length(Control_table& c, const Flange_names& f, const Flange_tabs& t)
{
    c.push_back({f.kz_frame, K::frame, "Fra_lat_tor", "", 0, 0, 0, 0});
    c.push_back({f.k_picture, K::picture, f.kz_frame, "", 0, 0, 0, 0});
    // Pictures of k = 2.0, 1.0, 0.7 and 0.5: one of the four is set, or none while k is typed.
    for (int i = 0; i <= 3; ++i)
        c.push_back({Control_name(f.k_options, i), K::graphic_option, f.k_picture, "", 0, 0, 700, 510, no_flags, "",
                     t.k_row + i});
    c.push_back({f.k_typed, K::graphic_button, f.k_picture, "", 0, 0, 540, 510, no_flags, "", t.k_row + 4});
    // Shown only while k is typed.
    c.push_back({f.k_label, K::label, f.k_picture, "k =", 0, 195, 375, 200, hidden});
    c.push_back({f.k_box, K::text, f.k_picture, "", 0, 150, 700, 285, hidden | right_aligned, "", t.k_row + 5});
}

void restraints(Control_table& c, const Flange_names& f, const Flange_tabs& t)
{
    c.push_back({f.restraint_frame, K::frame, "Fra_lat_restraint", "", 0, 0, 0, 0});
    c.push_back({f.restraint_list, K::combo, f.restraint_frame, "", 0, 0, 700, 315, no_flags, "", t.restraints});
    c.push_back({f.restrained_button, K::graphic_button, f.restraint_frame, "", 0, 0, 450, 420, no_flags, "",
                 t.restraints + 1});
}

void capacity(Control_table& c, const Flange_names& f, const Flange_tabs& t)
{
    static const char* const c_captions[4] = {"C1 =", "C2 =", "C3 =", "Mdby="};
    c.push_back({f.cap_frame, K::frame, "Fra_buck_cap", "", 0, 0, 0, 0});
    c.push_back({f.cap_picture, K::picture, f.cap_frame, "", 0, 0, 0, 0});
    for (int i = 0; i < 4; ++i) {
        c.push_back({f.c_labels[i], K::label, f.cap_picture, c_captions[i], 60, 0, 600, 285});
        // Mb,Rd is shown, never typed: no stop of the focus (the window makes its box read-only).
        const int tab = i < 3 ? t.c_factors + i : -1;
        c.push_back({f.c_boxes[i], K::text, f.cap_picture, "", 720, 0, 650, 285, right_aligned, "", tab});
    }
    // In place of the factor rows while the flange is continuously restrained.
    c.push_back({f.no_buckling, K::label, f.cap_picture, "", 60, 300, 1400, 1000, wraps});
}

Control_table build()
{
    const unsigned outer = blue_caption;
    Control_table c;
    c.push_back({"Fra_lat_tor", K::frame, "", "", 0, 0, 0, 2700, outer});
    buckling_length(c, bottom, bottom_tabs);
    buckling_length(c, top, top_tabs);
    c.push_back({"label2", K::label, "Fra_lat_tor", "", 0, 0, 4000, 400, wraps});
    c.push_back({"Cmd_picvipping", K::graphic_button, "Fra_lat_tor", "", 0, 0, 450, 420, no_flags, "", 22});

    c.push_back({"Fra_loadlevel", K::frame, "", "", 0, 0, 0, 1400, outer});
    c.push_back({"Pic_loadlevel", K::picture, "Fra_loadlevel", "", 0, 0, 0, 0});
    c.push_back({"load1_level", K::graphic_option, "Pic_loadlevel", "", 0, 0, 700, 560, no_flags, "", 30});
    int level_tab = 31;
    for (const char* level : {"loadl2", "loadl3", "loadl4"})
        c.push_back({level, K::graphic_option, "Pic_loadlevel", "", 0, 0, 700, 550, no_flags, "", level_tab++});
    c.push_back({"Lbl_loadlevel", K::label, "Pic_loadlevel", "", 105, 0, 5000, 400, wraps});
    c.push_back({"Lbl_zdist", K::label, "Pic_loadlevel", "z- distance from Cog (mm)", 0, 0, 1700, 400, wraps});
    c.push_back({"Txt_zdist", K::text, "Pic_loadlevel", "", 0, 0, 800, 300, right_aligned, "", 34});

    c.push_back({"Fra_lat_restraint", K::frame, "", "", 0, 0, 0, 968, outer});
    restraints(c, bottom, bottom_tabs);
    restraints(c, top, top_tabs);
    c.push_back({"Cmd_restraint", K::graphic_button, "Fra_lat_restraint", "", 0, 0, 0, 0, no_flags, "", 44});

    c.push_back({"Fra_buck_cap", K::frame, "", "", 0, 0, 0, 2321, outer});
    capacity(c, bottom, bottom_tabs);
    capacity(c, top, top_tabs);
    c.push_back({"Fra_cvalues", K::frame, "Fra_buck_cap", "", 0, 0, 0, 0});
    c.push_back({"Cfactor", K::check, "Fra_cvalues", "", 100, 200, 1600, 450, no_flags, "", 56});
    c.push_back({"Lbl_cfactors", K::label, "Fra_cvalues", "", 100, 700, 1600, 700, wraps});
    c.push_back({"Cmd_pic_cvalues", K::graphic_button, "Fra_cvalues", "", 100, 1450, 450, 420, no_flags, "", 57});

    c.push_back({"Fra_mom", K::frame, "", "", 0, 0, 0, 750, outer});
    // Side by side: each caption wraps within its own width.
    c.push_back({Control_name("Opt_mom", 0), K::option, "Fra_mom", "", 0, 0, 0, 0, wraps, "", 60});
    c.push_back({Control_name("Opt_mom", 1), K::option, "Fra_mom", "", 0, 0, 0, 0, wraps, "", 61});

    c.push_back({"fra_spanbuck", K::frame, "", "", 0, 0, 2500, 750, outer});
    for (int i = 0; i <= 4; ++i)
        c.push_back({Control_name("Optspanbuck", i), K::option, "fra_spanbuck", std::to_string(i + 1),
                     120.0 + 480 * i, 0, 370, 370, no_flags, "", 65 + i});

    c.push_back({"Cmdok", K::button, "", "OK", 0, 0, 1095, 375, no_flags, "", 70});
    // Sized to their pictures when the dialog is loaded.
    for (const char* picture : {"picvipping", "piclateralrestraint", "piccfactor"})
        c.push_back({picture, K::picture, "", "", 0, 0, 0, 0, hidden});
    return c;
}
}

const Buckling_flange_controls bottom_flange_controls = {
    "Fra_kz_bot", "Pic_lat_tor_bot", "latbuckl_bot", "latbuckl5_bot", "ck_bot", "ik_bot", "Fra_lat_restr_bot",
    "Cbo_bot", "Cmd_bot_novipp", "Fra_bot_cap", "Pic_cap_bot", {"lbl_c1_bot", "Lbl_c2_bot", "Lbl_c3_bot", "Lbl_mrycd_bot"},
    {"Txt_c1_bot", "Txt_c2_bot", "Txt_c3_bot", "Txt_mrycd_bot"}, "Lbl_nobuck_bot"};
const Buckling_flange_controls top_flange_controls = {
    "Fra_kz_top", "Pic_lat_tor_top", "latbuckl_top", "latbuckl5_top", "ck_top", "ik_top", "Fra_lat_restr_top",
    "cbo_top", "Cmd_top_novipp", "Fra_top_cap", "Pic_cap_top", {"Lbl_c1_top", "lbl_c2_top", "Lbl_c3_top", "Lbl_mrycd_top"},
    {"Txt_c1_top", "Txt_c2_top", "Txt_c3_top", "Txt_mrycd_top"}, "Lbl_nobuck_top"};

const Control_table& Buckling_dialog_controls()
{
    static const Control_table controls = build();
    return controls;
}
