// The beam part of the main window.
#include "app/beam_layout.h"

#include "app/form_placer.h"
#include "model/model.h"
#include "platform/picture_scale.h"
#include "platform/windows.h"

// Each row places one control in twips, as a fraction of the window (W, H) or of the frame that
// holds it, or next to the right or bottom edge of a control placed before it. Moving a row above
// the row it reads therefore gives it a stale edge; for example, with W = 12000 the frame frabjelk
// is 5400 wide and txtprosjekt is 0.97 × 5400 = 5238.
void Lay_out_main_beam_part()
{
    Form& f = Main_form();
    const Form_placer p{f};
    const double W = f.width(main_window_name);
    const double H = f.height(main_window_name);

    p.place("frabjelk", 0.005 * W, 0, 0.45 * W, 0.93 * H);
    // Read back after placing, so the inner rows follow the size the form really stored for the
    // frame.
    const double w = p.width("frabjelk"), h = p.height("frabjelk");
    p.at("lbl_prosjekt", 0.02 * w, 0.02 * h);
    p.place("txtprosjekt", 0.02 * w, 0.04 * h, 0.97 * w, 0.015 * h);
    p.at("lblid", 0.02 * w, p.bottom("txtprosjekt") + 10);
    // Under the caption, whose text (13 pixels) needs all of its 195 twips.
    p.place("txtid", 0.02 * w, p.bottom("txtprosjekt") + 210, p.width("txtprosjekt"), 0.02 * h);
    p.place("fraantfelt", 0.02 * w, 0.115 * h, 0.5 * w, 0.065 * h);

    p.place("Picantfelt", 0.02 * p.width("fraantfelt"), 0.3 * p.height("fraantfelt"), 0.96 * p.width("fraantfelt"),
            0.6 * p.height("fraantfelt"));
    // The five span-count options only get their top (100 above the picture) and a third of its
    // height; their lefts and widths stay as designed.
    for (int i = 0; i <= 4; ++i) {
        const std::string option = Control_name("Optfelt", i);
        f.set_top(option, p.top("Picantfelt") - 100);
        f.set_height(option, p.height("Picantfelt") / 3);
    }

    // As wide as the project box, 30 below the span-count frame; the support lists and the rows
    // below hang from its bottom edge.
    p.place("Frafelt", p.left("fraantfelt"), p.bottom("fraantfelt") + 30, p.width("txtprosjekt"), 0.15 * h);
    p.place("Picfelt", 0.01 * p.width("Frafelt"), 0.15 * p.height("Frafelt"), 0.97 * p.width("Frafelt"),
            0.8 * p.height("Frafelt"));
    // Inside the sketch, whose scale is still twips here.
    for (int i = 0; i <= 4; ++i)
        p.place(Control_name("Txtfelt", i), p.left("Picfelt") + 750 + 1050 * i, 0.2 * p.height("Picfelt"), 700, 10);
    // The end list keeps its left but takes the start list's top and its 850 × 800 size;
    // Init_support_lists sets both lefts later.
    f.set_top("lst_opplegg_start", p.bottom("Frafelt") - 190);
    f.set_width("lst_opplegg_start", 850);
    f.set_height("lst_opplegg_start", 800);
    p.place("lst_opplegg_end", p.left("lst_opplegg_end"), p.top("lst_opplegg_start"), p.width("lst_opplegg_start"),
            p.height("lst_opplegg_start"));
    // Cleared before filling, so a second call does not double the rows; the row order gives the
    // indices 0, 1 and 2 that the support click handlers read as free, simple and fixed.
    for (const char* list : {"lst_opplegg_start", "lst_opplegg_end"}) {
        f.set_visible(list, false);
        f.list_clear(list);
        for (const char* row : {"Fri", "Rulle", "Innspent"})
            f.list_add(list, row);
    }

    // 150 right of the span-count frame, with the same top and height.
    p.place("Fra_language", p.right("fraantfelt") + 150, p.top("fraantfelt"), 0.2 * w, p.height("fraantfelt"));
    p.at("Cmd_eng", 0.05 * p.width("Fra_language"), 0.3 * p.height("Fra_language"));
    p.at("Cmd_nor", p.right("Cmd_eng") + 150, p.top("Cmd_eng"));

    // The first of a chain of frames under the span frame: Fra_psi0 and the class frames follow 50
    // apart, all as high as this one (ha).
    p.place("Fra_loadcomb_a_b", p.left("Frafelt"), p.bottom("Frafelt") + 50, 0.225 * w, 0.11 * h);
    const double wa = p.width("Fra_loadcomb_a_b"), ha = p.height("Fra_loadcomb_a_b");
    p.at("Opt_610a", 0.05 * wa, 0.28 * ha);
    f.set_width("Opt_610a", 0.6 * wa);
    p.at("Opt_610b", p.left("Opt_610a"), 0.6 * ha);
    f.set_width("Opt_610b", p.width("Opt_610a"));
    p.at("Cmd_610a_b", 0.56 * wa, 0.43 * ha);

    p.place("Fra_psi0", p.right("Fra_loadcomb_a_b") + 50, p.top("Fra_loadcomb_a_b"), 0.25 * w, ha);
    const double wp = p.width("Fra_psi0"), hp = p.height("Fra_psi0");
    // Two rows of label pairs: the second column starts 75 right of the first, and the second row
    // repeats the first row's lefts and widths at 0.6 of the height.
    p.at("Lbl_psi0_1_1", 0.05 * wp, 0.25 * hp);
    f.set_width("Lbl_psi0_1_1", 0.7 * wp);
    p.at("Lbl_psi0_1_2", p.right("Lbl_psi0_1_1") + 75, p.top("Lbl_psi0_1_1"));
    f.set_width("Lbl_psi0_1_2", 0.15 * wp);
    p.at("Lbl_psi0_2_1", p.left("Lbl_psi0_1_1"), 0.6 * hp);
    f.set_width("Lbl_psi0_2_1", p.width("Lbl_psi0_1_1"));
    p.at("Lbl_psi0_2_2", p.left("Lbl_psi0_1_2"), p.top("Lbl_psi0_2_1"));
    f.set_width("Lbl_psi0_2_2", p.width("Lbl_psi0_1_2"));

    // Two frames in one place: the annex decides which is shown.
    const struct {
        const char *frame, *factor, *kfi_1, *kfi_2;
    } class_frames[] = {{"Fra_sik_class", "Lbl_safe_fac_sdf", "Lbl_kfi_sfd_1", "Lbl_kfi_sfd_2"},
                        {"Fra_class_nor", "Lbl_safe_fac", "Lbl_kfi_1", "Lbl_kfi_2"}};
    // Both frames get the same place and inner layout, so whichever is shown looks the same.
    for (const auto& c : class_frames) {
        p.place(c.frame, p.right("Fra_psi0") + 50, p.top("Fra_psi0"), 0.21 * w, hp);
        const double wc = p.width(c.frame), hc = p.height(c.frame);
        p.at(c.factor, 0.38 * wc, 0.3 * hc);
        p.at(c.kfi_1, 0.05 * wc, 0.7 * hc);
        p.at(c.kfi_2, 0.38 * wc, p.top(c.kfi_1));
    }

    // Under Fra_psi0, not under the design-situation frame, 0.3 of the span frame's width.
    p.place("fralast", p.left("Frafelt"), p.bottom("Fra_psi0") + 30, 0.3 * p.width("Frafelt"), 0.12 * h);
    p.place("Pic_loadings", 0.02 * p.width("fralast"), 0.19 * p.height("fralast"), 0.95 * p.width("fralast"),
            0.75 * p.height("fralast"));
    // The three load buttons are one size and 120 apart; with a picture 1000 wide they are 260
    // wide at lefts 20, 400 and 780.
    p.place("Cmdegenlast", 0.02 * p.width("Pic_loadings"), 0.03 * p.height("Pic_loadings"),
            0.26 * p.width("Pic_loadings"), 0.49 * p.height("Pic_loadings"));
    p.place("Cmdnyttelast", p.right("Cmdegenlast") + 120, p.top("Cmdegenlast"), p.width("Cmdegenlast"),
            p.height("Cmdegenlast"));
    p.place("Cmdnyttelast_2", p.right("Cmdnyttelast") + 120, p.top("Cmdegenlast"), p.width("Cmdegenlast"),
            p.height("Cmdegenlast"));
    p.at("Check_profilvekt", p.left("Cmdegenlast"), p.bottom("Cmdegenlast") + 20);

    p.place("fraloadcomb", p.right("fralast") + 70, p.top("fralast"), 0.4 * w, p.height("fralast"));
    const double wl = p.width("fraloadcomb"), hl = p.height("fraloadcomb");
    p.place("Opt_loadcomb1", 0.03 * wl, 0.2 * hl, 0.72 * wl, 0.3 * hl);
    p.place("Opt_loadcomb2", p.left("Opt_loadcomb1"), 0.6 * hl, p.width("Opt_loadcomb1"), p.height("Opt_loadcomb1"));
    p.at("Cmd_loadcomb2", 0.76 * wl, 0.4 * hl);

    // The right column starts at 0.46 W beside the input frame, and the result frame is 10 under
    // it.
    p.place("frageolast", 0.46 * W, p.top("frabjelk"), 0.52 * W, 0.48 * H);
    const double wg = p.width("frageolast"), hg = p.height("frageolast");
    p.place("Picegenlast", 0.015 * wg, 0.045 * hg, 0.97 * wg, 0.33 * hg);
    p.place("Picnyttelast", p.left("Picegenlast"), p.bottom("Picegenlast") + 20, p.width("Picegenlast"), 0.3 * hg);
    p.place("Picnyttelast_2", p.left("Picnyttelast"), p.bottom("Picnyttelast") + 20, p.width("Picnyttelast"),
            p.height("Picnyttelast"));
    p.place("Fraresult", p.left("frageolast"), p.bottom("frageolast") + 10, p.width("frageolast"), 0.45 * H);
    const double wr = p.width("Fraresult"), hr = p.height("Fraresult");
    p.place("Picresult", 0.02 * wr, 0.044 * hr, 0.97 * wr, 0.37 * hr);
    p.place("Picdisp", 0.02 * wr, p.bottom("Picresult") + 20, 0.97 * wr, 0.15 * hr);

    // Tab order: project 0, identification 1, options 2–6, span boxes 7–11 (i = 4 gives 6 and 11),
    // support buttons 12 and 13, then load buttons and the weight box from 20.
    f.set_tab_index("txtprosjekt", 0);
    f.set_tab_index("txtid", 1);
    for (int i = 0; i <= 4; ++i) {
        f.set_tab_index(Control_name("Optfelt", i), 2 + i);
        f.set_tab_index(Control_name("Txtfelt", i), 7 + i);
    }
    f.set_tab_index("Cmd_start", 12);
    f.set_tab_index("Cmd_end", 13);
    f.set_tab_index("Cmdegenlast", 20);
    f.set_tab_index("Cmdnyttelast", 21);
    f.set_tab_index("Check_profilvekt", 22);
    for (const char* c : {"Pic_loadings", "Picfelt", "Picegenlast", "Picnyttelast", "Picnyttelast_2",
                          "Cmd_grid_krefter", "Picantfelt", "Opt_loadcomb1", "Opt_loadcomb2", "Cmd_loadcomb2"})
        f.set_tab_stop(c, false);

    // Set last, after the span boxes inside Picfelt were placed in twips.
    for (const char* picture : {"Picfelt", "Picegenlast", "Picnyttelast"})
        Set_picture_scale(f.picture(picture), 0, 100, 100, 0);
}

void Init_support_buttons(float left, float top)
{
    Form& f = Main_form();
    f.set_left("Cmd_start", left);
    f.set_top("Cmd_start", top);
    // Cmd_end lies past the drawn widths of spans 1 and 2, less 5; with left 100 and widths 40 and
    // 30 it is at 165, on the same top.
    f.set_left("Cmd_end", left + sketch_span_width[1] + sketch_span_width[2] - 5);
    f.set_top("Cmd_end", top);
}

void Init_support_lists(float width)
{
    Form& f = Main_form();
    // With a width of 6300 the start list is at 441 and the end list at 2000 + 378 = 2378.
    f.set_left("lst_opplegg_start", 0.07 * width);
    f.set_left("lst_opplegg_end", 2 * (width / 6.3) + 0.06 * width);
}
