// The steel part of the main window.
#include "app/steel_layout.h"

#include <string>

#include "app/form_placer.h"
#include "app/main_window_tab_order.h"
#include "model/model.h"
#include "platform/windows.h"
#include "sections/material_table.h"

namespace {
// Places the steel frame under "fralast", as wide as "Frafelt" and 0.425 of the height of
// "frabjelk". Its inner frames and controls are placed at fractions of that frame's size, so they
// scale with it.
void steel_frames(const Form_placer& p)
{
    p.place("Frastål", p.left("fralast"), p.bottom("fralast"), p.width("Frafelt"), 0.425 * p.height("frabjelk"));
    // Read back after the frame is placed. Taken before that, every fraction below would follow
    // the frame's earlier size.
    const double ws = p.width("Frastål"), hs = p.height("Frastål");

    // For example, ws = 10000 twips gives the material frame a left of 100 and a width of 4000.
    p.place("Fra_material", 0.01 * ws, 0.05 * hs, 0.4 * ws, 0.22 * hs);
    p.place("Picmaterial", 0.01 * p.width("Fra_material"), 0.25 * p.height("Fra_material"),
            0.97 * p.width("Fra_material"), 0.65 * p.height("Fra_material"));
    p.at("cbofyk", 0.01 * p.width("Picmaterial"), 0.1 * p.height("Picmaterial"));
    // at() only moves a control, so the combo box gets its 1500 width separately. It is set before
    // Lbl_fyk, whose left is taken from the combo box's right edge.
    p.f.set_width("cbofyk", 1500);
    // The label is chained 40 to the right of the combo box and the field 20 to the right of the
    // label, so each must be placed after the one it follows.
    p.at("Lbl_fyk", p.right("cbofyk") + 40, p.top("cbofyk"));
    p.at("ifyk", p.right("Lbl_fyk") + 20, p.top("Lbl_fyk"));
    p.f.set_width("ifyk", 500);

    // The partial-factor frame and the elastic frame follow to the right, each 50 from the frame
    // before it, with the material frame's top and height. The widths are 0.4 + 0.25 + 0.315 of
    // ws.
    p.place("Fra_gamma", p.right("Fra_material") + 50, p.top("Fra_material"), 0.25 * ws, p.height("Fra_material"));
    p.at("Lbl_gammam0_1", 0.05 * p.width("Fra_gamma"), 0.25 * p.height("Fra_gamma"));
    p.at("lbl_gammam0_2", p.right("Lbl_gammam0_1") + 50, p.top("Lbl_gammam0_1"));
    // The second row sits at 0.6 of the frame height and takes its lefts from the first row's
    // labels.
    p.at("lbl_gammam1_1", p.left("Lbl_gammam0_1"), 0.6 * p.height("Fra_gamma"));
    p.at("lbl_gammam1_2", p.left("lbl_gammam0_2"), p.top("lbl_gammam1_1"));

    p.place("Fra_elastic", p.right("Fra_gamma") + 50, p.top("Fra_material"), 0.315 * ws, p.height("Fra_material"));
    p.at("CheckElastic", 0.05 * p.width("Fra_elastic"), 0.3 * p.height("Fra_elastic"));
    p.f.set_height("CheckElastic", 0.6 * p.height("Fra_elastic"));

    // This second row of frames starts 50 below the material frame. Its frames are chained
    // rightwards with widths of 0.25, 0.2 and 0.52 of ws.
    p.place("Fra_lat_tor", p.left("Fra_material"), p.bottom("Fra_material") + 50, 0.25 * ws, 0.2 * hs);
    p.at("Check_vipping", 0.1 * p.width("Fra_lat_tor"), 0.4 * p.height("Fra_lat_tor"));
    // Its top is the check box's height, not its bottom.
    p.at("cmd_lat_buck", 0.5 * p.width("Fra_lat_tor"), p.height("Check_vipping"));
    p.place("Fra_web", p.right("Fra_lat_tor") + 50, p.top("Fra_lat_tor"), 0.2 * ws, p.height("Fra_lat_tor"));
    p.at("cbuttsupport", 0.25 * p.width("Fra_web"), 0.4 * p.height("Fra_web"));
    p.place("Fra_loc_buck", p.right("Fra_web") + 50, p.top("Fra_web"), 0.52 * ws, p.height("Fra_web"));
    // Only the tops of the two check boxes are set here; their left and size stay as they stand.
    p.f.set_top("CheckFlangebuck", 0.2 * p.height("Fra_loc_buck"));
    p.f.set_top("CheckWebbuck", 0.6 * p.height("Fra_loc_buck"));
}

// Builds on "Fra_lat_tor" and "Frastål" as steel_frames left them, so it must run after
// steel_frames.
void buckling_summary(const Form_placer& p)
{
    const double ws = p.width("Frastål"), hs = p.height("Frastål");
    p.place("Fra_vipp_para", p.left("Fra_lat_tor"), p.bottom("Fra_lat_tor") + 30, 0.98 * ws, 0.29 * hs);
    const double wv = p.width("Fra_vipp_para"), hv = p.height("Fra_vipp_para");
    p.place("Fraloadlevel", 0.02 * wv, 0.15 * hv, 0.23 * wv, 0.82 * hv);
    const double wl = p.width("Fraloadlevel"), hl = p.height("Fraloadlevel");
    // All four load-level pictures get the same 615 x 495 rectangle, one on top of the other. The
    // last three take their left from the first, so the first is placed before them.
    p.place("Pic_loadlevel1", 0.03 * wl, 0.25 * hl, 615, 495);
    for (const char* picture : {"Pic_loadlevel2", "Pic_loadlevel3", "Pic_loadlevel4"})
        p.place(picture, p.left("Pic_loadlevel1"), 0.25 * hl, 615, 495);
    p.place("Lbl_zdist", p.right("Pic_loadlevel1") + 10, p.top("Pic_loadlevel1") + 150, 300, 300);
    p.place("Lbl_zdist_val", p.right("Lbl_zdist") + 30, p.top("Lbl_zdist"), 350, 300);
    p.at("Lbl_load_level_na", 0.4 * wl, 0.4 * hl);

    p.place("Fra_external_moment", p.right("Fraloadlevel") + 50, p.top("Fraloadlevel"), 0.22 * ws, hl);
    const double we = p.width("Fra_external_moment"), he = p.height("Fra_external_moment");
    p.at("lbl_ext_mom_na", 0.4 * we, 0.4 * he);
    // Both moment labels share one rectangle: the second copies the first's place and size.
    p.place("lbl_maks_moment_0", 0.05 * we, 0.2 * he, 0.92 * we, 0.75 * he);
    p.place("lbl_maks_moment_1", p.left("lbl_maks_moment_0"), p.top("lbl_maks_moment_0"),
            p.width("lbl_maks_moment_0"), p.height("lbl_maks_moment_0"));

    p.place("Fra_acc_mom", p.right("Fra_external_moment") + 50, p.top("Fra_external_moment"), 0.5 * wv, he);
    const double wa = p.width("Fra_acc_mom"), ha = p.height("Fra_acc_mom");
    p.place("Label8", 0.02 * wa, 0.2 * ha, 400, 300);
    p.at("Lbl_span_no_0", p.right("Label8") + 250, p.top("Label8"));
    // Each span-number label goes 215 to the right of the right edge of the label before it, so
    // the loop must run upwards. If label 0 ends at 1200, label 1 starts at 1415.
    for (int k = 1; k <= 4; ++k)
        p.at(Control_name("Lbl_span_no", k), p.right(Control_name("Lbl_span_no", k - 1)) + 215, p.top("Label8"));
    // The OK labels form a row 270 below Label8's top. Label 0 sits 3 to the left of its span
    // number, and the others align with theirs.
    p.at("Lbl_ok_0", p.left("Lbl_span_no_0") - 3, p.top("Label8") + 270);
    for (int k = 1; k <= 4; ++k)
        p.at(Control_name("Lbl_ok", k), p.left(Control_name("Lbl_span_no", k)), p.top("Label8") + 270);
    p.at("Label11", p.left("Label8"), p.top("Lbl_ok_0"));
    p.at("Cmd_acc_moment", 0.8 * wa, 0.4 * ha);
    // Placed with the size of the neighbouring frame, as the window always had it.
    p.at("lbl_m_acc_na", 0.3 * we, 0.4 * he);

    p.place("Fra_beam_re_web", p.left("Fra_vipp_para"), p.bottom("Fra_vipp_para") + 20, 0.98 * ws, 0.21 * hs);
    // The buckling sketch 0.8 of its frame high, from just under the caption: over the band it holds a line of
    // its k labels and one for the list of those left out (at 7.5 points, with a row of background between their
    // figures, 21 pixels; at 0.72 of the frame the band's top edge stood 19.8 pixels down), under it the
    // supports and the bottom flange's k.
    p.place("Picbuck", 0.02 * p.width("Fra_beam_re_web"), 0.18 * p.height("Fra_beam_re_web"),
            0.96 * p.width("Fra_beam_re_web"), 0.8 * p.height("Fra_beam_re_web"));
}

// Reads the size of "Fraresult" and the bottom of "Picdisp" as they stand when called; neither is
// placed by this function.
void utilisation_table(const Form_placer& p)
{
    const double wr = p.width("Fraresult"), hr = p.height("Fraresult");
    p.place("Fracodesjekk", 0.02 * wr, p.bottom("Picdisp") + 10, 0.96 * wr, 0.42 * hr);
    p.f.set_top("Lblbj", 0.1 * p.height("Fracodesjekk"));
    // Rows step by 270 twips; the fifth row is 260 high.
    auto row_height = [](int k) { return k == 4 ? 260.0 : 270.0; };
    for (int k = 0; k <= 4; ++k) {
        // Row k sits 270·k below the bottom of "Lblbj": 0, 270, 540, 810 and 1080 for rows 0 to 4.
        p.f.set_top(Control_name("Lbl_bj", k), p.bottom("Lblbj") + 270 * k);
        p.f.set_height(Control_name("Lbl_bj", k), row_height(k));
    }
    for (const char* heading : {"Lblcontrmom", "Lblcontrtau", "Lblcontrvipp"})
        p.f.set_top(heading, p.top("Lblbj"));
    // Each column is a group heading, its column heading and the name of its five result labels.
    // The moment and shear groups have two columns each, as does the lateral-torsional group.
    const struct {
        const char *over, *heading, *results;
    } columns[] = {{"Lblcontrmom", "Lblmxl", "Lbl_mxl"},       {"Lblcontrmom", "Lblmom", "Lbl_mom"},
                   {"Lblcontrtau", "Lbltxl", "Lbl_txl"},       {"Lblcontrtau", "Lbltau", "Lbl_tau"},
                   {"Lblcontrvipp", "Lblvipp_top", "Lbl_vipp_top"}, {"Lblcontrvipp", "lblvipp_bot", "Lbl_vipp_bot"}};
    for (const auto& c : columns) {
        // A column heading's top is 20 above its group heading's bottom, so the two overlap by 20.
        p.f.set_top(c.heading, p.bottom(c.over) - 20);
        for (int k = 0; k <= 4; ++k) {
            p.f.set_top(Control_name(c.results, k), p.bottom(c.heading) + 270 * k);
            // Heights are copied from the Lbl_bj rows set in the loop above, so that loop must
            // come first. Row 4 gets 260.
            p.f.set_height(Control_name(c.results, k), p.height(Control_name("Lbl_bj", k)));
        }
    }
    p.place("cmd_pic1a", p.right("Lblcontrvipp") + 100, p.top("Lblcontrvipp") + 400, 800, 800);
    p.place("cmd_detres", p.right("cmd_pic1a") + 300, p.top("cmd_pic1a") - 50, 1400, 470);
    p.place("Cmd_grid_krefter", p.left("cmd_detres"), p.bottom("cmd_detres") + 50, 1400, 490);
    p.place("obeam", p.right("Lblcontrvipp") + 100, p.bottom("cmd_pic1a") + 200, 2400, 400);
}
}

bool Lay_out_main_steel_part()
{
    Form& f = Main_form();
    const Form_placer p{f};
    // The three steps run in this order because each one reads places set by the step before.
    steel_frames(p);
    buckling_summary(p);
    utilisation_table(p);
    // Both parts placed: the Tab key now takes its way through the whole window.
    Set_main_window_tab_order();

    const bool read = Read_material_table();
    // The list is cleared before it is refilled, so laying out again does not repeat the grades.
    f.list_clear("cbofyk");
    // The list is filled with entries 0 to steel_grade_last whatever Read_material_table returned;
    // that result is only passed back to the caller.
    for (int i = 0; i <= steel_grade_last; ++i)
        f.list_add("cbofyk", steel_grade_name[i]);
    // Its click handler returns at once: busy is set.
    f.set_list_index("cbofyk", steel_grade_index);
    return read;
}
