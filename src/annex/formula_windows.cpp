// Controls, layout, texts and opening of the combination-formula windows. The places the windows share are
// given by fractions of their width; the rest of each design is in twips, chosen so that every expression
// shows whole at the narrowest window (0.35 of a main window 1024 pixels wide).
#include "annex/formula_windows.h"

#include "app/form_placer.h"
#include "model/model.h"
#include "platform/colors.h"
#include "platform/windows.h"

namespace {
constexpr Bgr_color line_blue = 0xFF0000;  // BGR: blue in the high byte

constexpr const char* outer = "Fra_outer";
constexpr const char* combinations = "Fra_combinations";
constexpr const char* uls = "Fra_uls";
constexpr const char* sls = "Fra_sls";
constexpr const char* ok = "Command1";
constexpr const char* legend = "Lbl_legend";
constexpr const char* lines[] = {"Lbl_line1", "Lbl_line2", "Lbl_line3"};

// Design, twips.
constexpr double outer_top = 60;
constexpr double line_height = 255;
constexpr double row_height = 285;
constexpr double inset = 90;  // of a frame's contents from its sides
constexpr double ok_width = 855;
constexpr double ok_height = 375;
constexpr double gap = 150;   // between the lines, the frames and the button
// The window's outer size holds its title bar and borders beside the outer frame.
constexpr double title_and_borders = 540;

// Annex windows: the expressions start right of their row labels.
constexpr double annex_outer_height = 3800;
constexpr double row_label_width = 660;
constexpr double expression_left = inset + row_label_width + 45;
constexpr double uls_top = 300;  // below the caption of the frame around it
constexpr double uls_height = 1000;
constexpr double sls_height = 680;
constexpr double combinations_height = uls_top + uls_height + 120 + sls_height + gap;

// The user-defined window: the table's columns (row head, row label, G, Q1, Q2) and rows (group head,
// column heads, a, b).
constexpr double user_outer_height = 3650;
constexpr double user_line_gap = 15;
constexpr double head_width = 1000;
constexpr double row_label_column = 600;
constexpr double load_column = 810;
constexpr double column_left[] = {inset, inset + head_width, inset + head_width + row_label_column,
                                  inset + head_width + row_label_column + load_column,
                                  inset + head_width + row_label_column + 2 * load_column};
constexpr double row_top[] = {240, 240 + row_height, 240 + 2 * row_height, 240 + 3 * row_height};
constexpr double user_uls_width = column_left[4] + load_column + inset;
constexpr double user_uls_height = row_top[3] + row_height + 130;
constexpr double user_sls_height = 650;

Control_table annex_controls(const Formula_window_design& d)
{
    using K = Control_kind;
    const double h = row_height;
    return {
        {outer, K::frame, "", "", 0, outer_top, 0, annex_outer_height},
        {lines[0], K::label, outer, "", 0, 0, 0, line_height},
        {lines[1], K::label, outer, "", 0, 0, 0, line_height},
        {combinations, K::frame, outer, d.combinations_caption, 0, 0, 0, combinations_height},
        {uls, K::frame, combinations, "ULS", inset, uls_top, 0, uls_height},
        {"Lbl_610a", K::label, uls, "6.10a :", inset, 280, row_label_width, h, bordered},
        {"Lbl_610a_expr", K::label, uls, d.expression_610a, expression_left, 280, 0, h, bordered},
        {"Lbl_610b", K::label, uls, "6.10b :", inset, 620, row_label_width, h, bordered},
        {"Lbl_610b_expr", K::label, uls, d.expression_610b, expression_left, 620, 0, h, bordered},
        {sls, K::frame, combinations, "SLS (Characteristic combination)", inset, uls_top + uls_height + 120, 0,
         sls_height},
        {"Lbl_614b", K::label, sls, "6.14b :", inset, 280, row_label_width, h, bordered},
        {"Lbl_614b_expr", K::label, sls, d.expression_614b, expression_left, 280, 0, h, bordered},
        {ok, K::button, outer, "OK", 0, 0, ok_width, ok_height, no_flags, {}, 0},
    };
}

Control_table user_controls()
{
    using K = Control_kind;
    const double h = row_height, w = load_column;
    const auto* c = column_left;
    const auto* r = row_top;
    return {
        {outer, K::frame, "", "", 0, outer_top, 0, user_outer_height},
        {lines[0], K::label, outer, "", 0, 0, 0, line_height},
        {lines[1], K::label, outer, "", 0, 0, 0, line_height},
        {lines[2], K::label, outer, "", 0, 0, 0, line_height},
        {uls, K::frame, outer, "ULS", 0, 0, user_uls_width, user_uls_height},
        {"Lbl_combination", K::label, uls, "", c[0], r[2], head_width, 2 * h, bordered | wraps},
        {"Lbl_loads", K::label, uls, "", c[2], r[0], 3 * w, h, bordered},
        {"Lbl_head_g", K::label, uls, "      G", c[2], r[1], w, h, bordered},
        {"Lbl_head_q1", K::label, uls, "    Q1", c[3], r[1], w, h, bordered},
        {"Lbl_head_q2", K::label, uls, "    Q2", c[4], r[1], w, h, bordered},
        {"Lbl_row_a", K::label, uls, "       a :", c[1], r[2], row_label_column, h, bordered},
        {"Lbl_a_g", K::label, uls, "LF_uls_a", c[2], r[2], w, h, bordered},
        {"Lbl_a_q1", K::label, uls, "LF_uls_a", c[3], r[2], w, h, bordered},
        {"Lbl_a_q2", K::label, uls, "LF_uls_a", c[4], r[2], w, h, bordered},
        {"Lbl_row_b", K::label, uls, "       b :", c[1], r[3], row_label_column, h, bordered},
        {"Lbl_b_g", K::label, uls, "LF_uls_b ", c[2], r[3], w, h, bordered},
        {"Lbl_b_q1", K::label, uls, "LF_uls_b", c[3], r[3], w, h, bordered},
        {"Lbl_b_q2", K::label, uls, "LF_uls_b", c[4], r[3], w, h, bordered},
        {legend, K::label, outer, "", 0, 0, 0, user_uls_height - 100, wraps},
        {sls, K::frame, outer, "SLS ", 0, 0, user_uls_width, user_sls_height},
        {"Lbl_sls_expr", K::label, sls, "LF_sls*G + LF_sls*Q1 +LF_sls*Q2", inset, 260, user_uls_width - 2 * inset, h,
         bordered},
        {ok, K::button, outer, "OK", 0, 0, ok_width, ok_height, no_flags, {}, 0},
    };
}

// What both kinds share: the window's width and height, the outer frame, and the blue introductory lines
// from the top of the outer frame down, each `line_gap` below the one above.
void lay_out_top(Form& f, const std::string& window, double width_factor, int line_count, double line_gap)
{
    const Form_placer p{f};
    const double w = width_factor * Main_form().width(main_window_name);
    f.set_width(window, w);
    f.set_left(outer, 0.019 * w);
    f.set_width(outer, 0.95 * w);
    f.set_height(window, p.bottom(outer) + outer_top + title_and_borders);
    const double OW = p.width(outer), OH = p.height(outer);
    p.at(lines[0], 0.05 * OW, 0.05 * OH);
    for (int i = 0; i < line_count; ++i) {
        if (i > 0)
            p.at(lines[i], p.left(lines[0]), p.bottom(lines[i - 1]) + line_gap);
        f.set_width(lines[i], 0.9 * OW);
        f.set_fore_color(lines[i], line_blue);
    }
}

bool norwegian(const char* norwegian_text)
{
    return norwegian_text && language_code == "Nor";
}
}

const Control_table& Formula_window_controls(const Formula_window_design& design)
{
    return Kept_control_table(design.window, [&design] { return annex_controls(design); });
}

const Control_table& User_formula_window_controls()
{
    static const Control_table table = user_controls();
    return table;
}

void Formula_window_load(Form& f, const Formula_window_design& d)
{
    const Form_placer p{f};
    lay_out_top(f, d.window, d.width_factor, 2, 0);
    const double OW = p.width(outer);
    p.at(combinations, 0.02 * OW, p.bottom(lines[1]) + gap);
    f.set_width(combinations, OW - 2 * p.left(combinations));
    for (const char* frame : {uls, sls})
        f.set_width(frame, p.width(combinations) - 2 * inset);
    for (const char* expression : {"Lbl_610a_expr", "Lbl_610b_expr", "Lbl_614b_expr"})
        f.set_width(expression, p.width(uls) - expression_left - inset);
    p.at(ok, (OW - p.width(ok)) / 2, p.bottom(combinations) + gap);
}

void User_formula_window_load(Form& f)
{
    const Form_placer p{f};
    lay_out_top(f, user_formula_window_name, user_formula_width_factor, 3, user_line_gap);
    const double OW = p.width(outer);
    // The table at the left with the legend to its right; the SLS frame below it with the button to its right.
    p.at(uls, 0.02 * OW, p.bottom(lines[2]) + gap);
    p.at(legend, p.right(uls) + inset, p.top(uls) + 100);
    f.set_width(legend, OW - p.left(legend) - inset);
    f.set_fore_color(legend, line_blue);
    p.at(sls, p.left(uls), p.bottom(uls) + 100);
    p.at(ok, p.right(sls) + (OW - p.right(sls) - p.width(ok)) / 2, p.top(sls) + 180);
}

void Formula_window_activate(Form& f, const Formula_window_design& d)
{
    const Formula_window_texts& t = norwegian(d.norwegian.caption) ? d.norwegian : d.english;
    f.set_caption(t.caption);
    f.set_text(lines[0], t.first_line);
    f.set_text(lines[1], t.second_line);
}

void User_formula_window_activate(Form& f)
{
    const User_formula_caption& caption = User_formula_window_caption();
    const bool nor = norwegian(caption.norwegian);
    f.set_caption(nor ? caption.norwegian : caption.english);
    for (const Caption_row& row : User_formula_window_texts())
        f.set_text(row.control, nor ? row.norwegian : row.english);
}

std::string Formula_window_of_annex(const std::string& annex)
{
    if (annex == "Use")
        return user_formula_window_name;
    for (const Formula_window_design& d : Formula_window_designs())
        if (annex == d.annex)
            return d.window;
    return {};
}

void Cmd_610a_b_Click()
{
    if (busy)
        return;
    if (const std::string window = Formula_window_of_annex(annex_code); !window.empty())
        Window(window).show_window_modal();
}
