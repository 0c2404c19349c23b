// The buckling dialog's layout rule. "Below X + g" is the top of X plus its height plus g twips; a row of
// buttons runs left to right, each a fixed gap after the right edge of the one before, at the top of the
// row's first control. Every place is rounded once to single precision, as the window stores it.
#include "dialogs/buckling/buckling_dialog_layout.h"

#include <string>

#include "app/form_placer.h"
#include "dialogs/buckling/buckling_dialog_controls.h"

namespace {
double single(double value)
{
    return static_cast<float>(value);
}

// A control at fractions of its container's width and height.
struct Fractions {
    double left, top, width, height;
};

void place_in(const Form_placer& p, const std::string& control, const std::string& container, const Fractions& f)
{
    const double cw = p.width(container), ch = p.height(container);
    p.place(control, single(f.left * cw), single(f.top * ch), single(f.width * cw), single(f.height * ch));
}

// The next control of a row: `gap` after the right edge of `previous`, at `top`.
void next_in_row(const Form_placer& p, const std::string& control, const std::string& previous, double gap,
                 double top, double width, double height)
{
    p.place(control, single(p.right(previous) + gap), top, width, height);
}

// The frame below `above`, `gap` lower, as far left and as wide as `above`.
void frame_below(const Form_placer& p, const char* frame, const char* above, double gap, double height)
{
    p.place(frame, p.left(above), single(p.bottom(above) + gap), p.width(above), height);
}

using Flange = Buckling_flange_controls;
const Flange& bottom = bottom_flange_controls;
const Flange& top = top_flange_controls;

// The four k buttons, the typed-k button, "k =" and the k box of one flange, from the left of the first.
void k_row(const Form_placer& p, const Flange& f, double first_left)
{
    const double row_top = single(0.08 * p.height(f.k_picture));
    const std::string first = Control_name(f.k_options, 0);
    p.place(first, first_left, row_top, 700, 510);
    std::string previous = first;
    for (int i = 1; i <= 3; ++i) {
        const std::string option = Control_name(f.k_options, i);
        next_in_row(p, option, previous, 50, row_top, 700, 510);
        previous = option;
    }
    next_in_row(p, f.k_typed, previous, 50, row_top, 540, 510);
    // "k =" and its box keep their design tops.
    next_in_row(p, f.k_label, f.k_typed, 50, p.top(f.k_label), 375, 200);
    next_in_row(p, f.k_box, f.k_label, 50, p.top(f.k_box), 700, 285);
}

void buckling_length_frame(const Form_placer& p, double w, double h)
{
    p.place("Fra_lat_tor", single(0.01 * w), single(0.005 * h), single(0.98 * w), 2700);
    p.place("Fra_kz_bot", single(p.left("Fra_lat_tor") + 50), single(p.top("Fra_lat_tor") + 170),
            single(0.95 * p.width("Fra_lat_tor")), single(0.35 * p.height("Fra_lat_tor")));
    p.place("Fra_kz_top", p.left("Fra_kz_bot"), single(p.bottom("Fra_kz_bot") + 50), p.width("Fra_kz_bot"),
            p.height("Fra_kz_bot"));
    for (const Flange* f : {&bottom, &top})
        place_in(p, f->k_picture, f->kz_frame, {0.02, 0.2, 0.95, 0.72});
    k_row(p, bottom, single(0.007 * p.width(bottom.k_picture)));
    k_row(p, top, p.left(Control_name(bottom.k_options, 0)));
    p.place("label2", single(0.05 * p.width("Fra_lat_tor")), single(p.bottom("Fra_kz_top") + 50), p.width("label2"),
            400);
    p.at("Cmd_picvipping", single(p.right("label2") + 600), p.top("label2"));
}

void load_level_frame(const Form_placer& p)
{
    frame_below(p, "Fra_loadlevel", "Fra_lat_tor", 50, 1400);
    place_in(p, "Pic_loadlevel", "Fra_loadlevel", {0.01, 0.15, 0.98, 0.78});
    p.place("load1_level", single(0.02 * p.width("Pic_loadlevel")), single(0.03 * p.height("Pic_loadlevel")), 700,
            560);
    const double row_top = p.top("load1_level");
    next_in_row(p, "loadl2", "load1_level", 110, row_top, 700, 550);
    next_in_row(p, "loadl3", "loadl2", 110, row_top, 700, 550);
    next_in_row(p, "loadl4", "loadl3", 110, row_top, 700, 550);
    p.f.set_top("Lbl_loadlevel", single(p.bottom("loadl4") + 50));
    p.f.set_height("Lbl_loadlevel", 400);
    p.place("Lbl_zdist", single(p.right("loadl4") + 200), row_top, p.width("Lbl_zdist"), 400);
    // The z box at the right edge, and the note wrapping before it: the box stands beside the note when the
    // typed level shows it, and would cover its words anywhere further left.
    constexpr double edge_gap = 60;
    p.place("Txt_zdist", single(p.width("Pic_loadlevel") - edge_gap - p.width("Txt_zdist")), p.bottom("load1_level"),
            p.width("Txt_zdist"), 300);
    p.f.set_width("Lbl_loadlevel", single(p.left("Txt_zdist") - p.left("Lbl_loadlevel") - edge_gap));
}

void restraint_frame(const Form_placer& p)
{
    frame_below(p, "Fra_lat_restraint", "Fra_loadlevel", 100, 968);
    const double fw = p.width("Fra_lat_restraint"), fh = p.height("Fra_lat_restraint");
    p.place("Fra_lat_restr_bot", p.left("Fra_kz_top"), single(0.2 * fh), single(0.35 * fw), single(0.7 * fh));
    next_in_row(p, "Fra_lat_restr_top", "Fra_lat_restr_bot", 100, p.top("Fra_lat_restr_bot"),
                p.width("Fra_lat_restr_bot"), p.height("Fra_lat_restr_bot"));
    // Both lists at the same height, taken from the bottom flange's frame.
    const double list_top = single(p.top("Fra_lat_restr_bot") + p.height("Fra_lat_restr_bot") / 8);
    for (const Flange* f : {&bottom, &top}) {
        p.at(f->restraint_list, single(0.1 * p.width(f->restraint_frame)), list_top);
        p.f.set_width(f->restraint_list, p.width(bottom.restraint_list));
        next_in_row(p, f->restrained_button, f->restraint_list, 150, single(0.6 * p.height(f->restraint_list)), 450,
                    420);
    }
    next_in_row(p, "Cmd_restraint", "Fra_lat_restr_top", 200, single(p.top("Fra_lat_restr_top") + 200),
                p.width("Cmd_picvipping"), p.height("Cmd_picvipping"));
}

// The factor rows of one flange: "C1 =" at a tenth of the bottom flange's picture top, "C2 =" and "C3 ="
// 100 below the label above, "Mdby=" 200 below; each box at its label's top.
void factor_rows(const Form_placer& p, const Flange& f)
{
    place_in(p, f.cap_picture, f.cap_frame, {0.02, 0.12, 0.95, 0.86});
    constexpr double gap_above[4] = {0, 100, 100, 200};
    double row_top = single(0.1 * p.top(bottom.cap_picture));
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            row_top = single(p.bottom(bottom.c_labels[i - 1]) + gap_above[i]);
        p.f.set_top(f.c_labels[i], row_top);
        p.f.set_top(f.c_boxes[i], row_top);
        p.f.set_width(f.c_boxes[i], 650);
    }
}

void capacity_frame(const Form_placer& p)
{
    frame_below(p, "Fra_buck_cap", "Fra_lat_restraint", 100, 2321);
    const double fw = p.width("Fra_buck_cap"), fh = p.height("Fra_buck_cap");
    const double frame_top = single(0.1 * fh), frame_height = single(0.85 * fh), frame_width = single(0.3 * fw);
    p.place("Fra_bot_cap", p.left("Fra_lat_restr_bot"), frame_top, frame_width, frame_height);
    next_in_row(p, "Fra_top_cap", "Fra_bot_cap", 50, frame_top, frame_width, frame_height);
    next_in_row(p, "Fra_cvalues", "Fra_top_cap", 75, frame_top, single(frame_width + 200), frame_height);
    factor_rows(p, bottom);
    factor_rows(p, top);
    p.f.set_top("Lbl_nobuck_top", p.top("Lbl_nobuck_bot"));
}

void moment_and_span_frames(const Form_placer& p)
{
    frame_below(p, "Fra_mom", "Fra_buck_cap", 50, 750);
    const double fw = p.width("Fra_mom"), fh = p.height("Fra_mom");
    const std::string max_abs = Control_name("Opt_mom", 0), by_sign = Control_name("Opt_mom", 1);
    // Each caption wraps onto two lines beside the other, which the design's sizes (0.35 of the frame's width
    // and half its height for the first) showed cut at their tops and bottoms: both reach down to just above
    // the frame's bottom border, and the first takes 0.4 of the width from the second, whose right edge
    // stays where the design has it (0.02 + 2 x 0.35 of the width + 1450 twips).
    const double by_sign_right = single(0.02 * fw + 2 * single(0.35 * fw) + 1450);
    p.place(max_abs, single(0.02 * fw), single(0.3 * fh), single(0.4 * fw), single(0.62 * fh));
    next_in_row(p, by_sign, max_abs, 0, p.top(max_abs), single(by_sign_right - p.right(max_abs)), p.height(max_abs));

    p.place("fra_spanbuck", p.left("Fra_mom"), single(p.bottom("Fra_mom") + 50), 2500, 750);
    for (int i = 0; i < 5; ++i)
        p.f.set_top(Control_name("Optspanbuck", i), single(0.3 * p.height("fra_spanbuck")));
    p.at("Cmdok", single(p.right("fra_spanbuck") + 400), single(p.top("fra_spanbuck") + 150));
}
}

void Lay_out_buckling_dialog(Form& form, double w, double h)
{
    const Form_placer p{form};
    buckling_length_frame(p, w, h);
    load_level_frame(p);
    restraint_frame(p);
    capacity_frame(p);
    moment_and_span_frames(p);
}
