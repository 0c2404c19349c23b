// Layout, texts and opening of the psi0 windows.
#include "annex/psi0_windows.h"

#include "app/form_placer.h"
#include "model/model.h"
#include "platform/colors.h"
#include "platform/windows.h"

namespace {
// Every design's table holds the frame and panel under these same two names, so the layout and the
// activation below reach them the same way in each psi0 window.
constexpr const char* frame = "Fra_build_cat";
constexpr const char* panel = "Pic_build_cat";

// Example: a main window 20000 twips wide gives a psi0 window 7000 twips wide; the height instead
// takes the design's own `height_factor`.
constexpr double window_width_factor = 0.35;  // of the main window's outer width
constexpr double value_label_width = 855;     // twips
constexpr double value_label_height = 300;
constexpr double ok_height = 495;
constexpr double ok_gap = 100;  // between the frame and the OK button

// Builds the frame, the panel inside it, and one text label and one value label per row in the
// panel, then the OK button. Zero positions and zero widths are filled in when the window loads.
Control_table controls_of(const Psi0_window_design& d)
{
    using K = Control_kind;
    Control_table table = {
        {frame, K::frame, "", "", 0, 0, 0, 0},
        {panel, K::picture, frame, "", 0, 0, 0, 0, drawing},
    };
    for (const Psi0_row& row : d.rows) {
        // A text too long for its row wraps within the row rather than run under the value beside it.
        table.push_back({row.text_label, K::label, panel, "", 0, 0, 0, row.height, wraps});
        table.push_back({Psi0_value_label(row), K::label, panel, "", 0, 0, value_label_width, value_label_height});
    }
    table.push_back({d.ok_button, K::button, "", "OK", 0, 0, d.ok_width, ok_height, no_flags, {}, 0});
    return table;
}

// A design whose `caption_norwegian` tests false stays English even when `language_code` is "Nor".
bool norwegian(const Psi0_window_design& d)
{
    return d.caption_norwegian && language_code == "Nor";
}
}

const Control_table& Psi0_window_controls(const Psi0_window_design& design)
{
    // The table comes from `Kept_control_table` under the window's name, with `controls_of` handed
    // over as the builder.
    return Kept_control_table(design.window, [&design] { return controls_of(design); });
}

void Psi0_window_load(Form& f, const Psi0_window_design& d)
{
    const Form_placer p{f};
    Form& main = Main_form();
    const double W = window_width_factor * main.width(main_window_name);
    const double H = d.height_factor * main.height(main_window_name);
    f.set_width(d.window, W);
    f.set_height(d.window, H);

    p.place(frame, 0.02 * W, 0.03 * H, 0.92 * W, 0.78 * H);
    // The frame's size is read back after placing it, so the panel and rows follow the size the
    // frame actually got.
    const double FW = p.width(frame), FH = p.height(frame);
    p.place(panel, 0.05 * FW, d.panel_top_factor * FH, 0.9 * FW, d.panel_height_factor * FH);
    const double PW = p.width(panel);

    // The lefts are fractions of the frame's width, although the labels lie in the panel.
    const Psi0_row& first = d.rows.front();
    // The first row is placed apart from the others, and every later row copies its left and
    // width.
    p.at(first.text_label, 0.02 * FW, 0.05 * FH);
    f.set_width(first.text_label, 0.7 * PW);
    p.at(Psi0_value_label(first), 0.7 * FW, p.top(first.text_label));
    // Null on the first pass, so the loop only colours and fills the first row, which is already
    // placed.
    const Psi0_row* above = nullptr;
    for (const Psi0_row& row : d.rows) {
        const std::string value = Psi0_value_label(row);
        if (above) {
            // Each later row starts below the previous text label's bottom plus its own gap.
            // Example: a previous bottom of 900 and a gap of 60 give a top of 960. A tall, wrapped
            // row therefore pushes the rows below it down.
            p.at(row.text_label, p.left(first.text_label), p.bottom(above->text_label) + row.gap_before);
            f.set_width(row.text_label, p.width(first.text_label));
            p.at(value, p.left(Psi0_value_label(first)), p.top(row.text_label));
        }
        // The window's own labels: white on the white panel, in the window-text colour.
        for (const std::string& label : {std::string(row.text_label), value}) {
            f.set_back_color(label, color_white);
            f.set_fore_color(label, color_system_window_text);
        }
        // Value texts are written once, at load; only the text labels change with the language at
        // activation.
        f.set_text(value, row.value);
        above = &row;
    }
    // The OK button sits 100 twips under the frame's bottom edge.
    p.at(d.ok_button, 0.4 * FW, p.top(frame) + FH + ok_gap);
}

void Psi0_window_activate(Form& f, const Psi0_window_design& d)
{
    const bool nor = norwegian(d);
    for (const Psi0_row& row : d.rows)
        f.set_text(row.text_label, nor ? row.norwegian : row.english);
    f.set_caption(nor ? d.caption_norwegian : d.caption_english);
    f.set_text(frame, nor ? d.frame_norwegian : d.frame_english);
}

// Linear search returning the first design whose annex matches, as a pointer into
// `Psi0_window_designs()`.
const Psi0_window_design* Psi0_window_of_annex(const std::string& annex)
{
    for (const Psi0_window_design& d : Psi0_window_designs())
        if (annex == d.annex)
            return &d;
    return nullptr;
}

void Show_psi0_window()
{
    if (const Psi0_window_design* d = Psi0_window_of_annex(annex_code))
        Window(d->window).show_window_modal();
}
