// The valid moment diagrams: the layout of the window and the page of sketches. Notation of a parabolic
// diagram: s1, t1 and s2, t2 the start and length of the left and right tick; y_off the start of the curve
// above the axis; a the drop of the first segment and b / 25 the change of drop from one segment to the next
// (so each segment starts b / 25 above where the one before ended, as the page has always shown it).
#include "dialogs/buckling/valid_diagrams.h"

#include <cstddef>
#include <vector>

#include "app/main_window_steel_commands.h"
#include "diagrams/picture_symbols.h"
#include "model/model.h"
#include "platform/picture_scale.h"
#include "platform/windows.h"

// After a full page it is left at "3.4", the last placed diagram. A label that neither table holds
// makes both drawing functions return without drawing.
std::string valid_diagram_label;

namespace {
const std::string self = valid_diagrams_window_name;
constexpr const char* frame = "Fra_mom_acc";
constexpr const char* picture_name = "Pic_mom_acc";
constexpr const char* ok_button = "Cmdok";

// Both diagram kinds cut their width into this many steps. At the page's width of 20 that gives
// steps of 20 / 24 ≈ 0.833 user units.
constexpr int segments = 24;
// label() leaves the font at label_size, so Draw_valid_diagrams sets text_size again before
// printing the second text.
constexpr double text_size = 8;
constexpr double label_size = 7;

// With any other language_code both tests fail, and the page gets no caption change, no texts and
// no "or" marks.
bool english()
{
    return language_code == "Eng";
}
bool norwegian()
{
    return language_code == "Nor";
}

struct Parabolic_diagram {
    const char* label;
    float s1, t1, s2, t2, y_off, a, b;
};

// Traced for 1.1: the first segment runs from y + 3 down to y + 2 (drop 1.0). The drop shrinks by
// 2 / 25 = 0.08 each segment, so the second segment starts at y + 2.08. The 24th segment has drop
// 1.0 − 23 × 0.08 = −0.84, so the curve turns back up. Family 2 uses negative a and b, which
// mirrors the curve below the axis.
const Parabolic_diagram parabolic[] = {
    {"1.1", -3, 6, -3, 6, 3, 1.0f, 2.0f},      {"1.2", -3, 6, -3, 6, 3, 0.8f, 1.38f},
    {"1.3", -3, 6, -3, 6, 3, 0.4f, 0.8f},      {"1.4", 3, -6, 3, -6, 0, 0.5f, 1.0f},
    {"1.5", 3, -6, 4, -6, 0, 0.7f, 1.7f},      {"2.1", 3, -6, 3, -6, -3, -1.0f, -2.0f},
    {"2.2", 3, -6, 3, -6, -3, -1.0f, -1.78f},  {"2.3", 3, -6, 3, -6, -3, -0.4f, -0.8f},
    {"2.4", -3, 6, -3, 6, 0, -0.5f, -1.0f},    {"2.5", -3, 6, -3, 6, 0, -0.75f, -1.75f},
};

// Which end of a 3.x diagram may also be zero, and the sign of its moment there.
enum class Mark_end { none, left, right };

// e_left and e_right are the moment line's ends relative to the axis, positive up. marks picks the
// end beside which "0", "or" and the sign are written.
struct Linear_diagram {
    const char* label;
    const char* caption;
    float e_left, e_right;
    Mark_end marks;
    const char* sign;
};

const Linear_diagram linear[] = {
    {"3.1", "Diagram 3.1", 4, -4, Mark_end::left, "+"},
    {"3.2", "Diagram 3.2", 4, 1, Mark_end::right, "+"},
    {"3.3", "Diagram 3.3", -4, 4, Mark_end::left, "-"},
    {"3.4", "Diagram 3.4", -4, -1, Mark_end::right, "+"},
    {"cant_1", "Diagram 1.6", 4, 0, Mark_end::none, ""},
    {"cant_2", "Diagram 2.6", -4, 0, Mark_end::none, ""},
};

// Each entry prints as one line, so the number of entries decides how far down the first row of
// diagrams starts.
const std::vector<const char*> first_text_english = {
    "Diagram 1.1-1.4 and 2.1-2.4 represent typical valid moment ",
    "diagram shapes, where the program calculates c-values and usage factors ",
    "for torsional buckling, according to Table B.4 in NS 3472 3rd.",
    "If  Diagram = no for a span, the c - values should be evaluated ",
    "by the user and changed by manual input if required.",
};
const std::vector<const char*> first_text_norwegian = {
    "Diagrammene 1.1-1.4 og 2.1-2.4 representerer typiske gyldige moment ",
    "kurver for beregning av c-verdier og utnyttelses faktorer for vipping,",
    "ifølge Tabell B.4 i NS 3472 3rd.",
    "Ved Diagram = Nei for et felt, må brukeren vudere ",
    "de kalkulerte c-verdier og eventuellt endre de ved manuell input.",
};
const std::vector<const char*> second_text_english = {
    "The diagrams 3.1- 3.4", "represents nonloaded", "members with- or without",
    "restraints and only ",  "start or end moments,", "ref.Table B.3 in NS3472",
};
const std::vector<const char*> second_text_norwegian = {
    "Diagrammene 3.1- 3.4", "representerer ubelastede", "felt med eller uten ",
    "stagpunkter og bare",  "start og ende momenter,",  "ifølge Tabell B.3 i NS3472",
};

// The row of valid_diagram_label in a table of diagrams, or nullptr.
template <typename Diagram, std::size_t n>
const Diagram* diagram_labelled(const Diagram (&table)[n])
{
    // Each label occurs in only one table, so a 3.x or cant_ label finds nothing among the
    // parabolic rows, and the reverse.
    for (const Diagram& d : table)
        if (valid_diagram_label == d.label)
            return &d;
    return nullptr;
}

// Each line printed at x; the position ends one line below the last.
void print_lines(Picture& p, const std::vector<const char*>& lines, double x)
{
    for (const char* line : lines) {
        // Only x is reset; y is left for print to advance.
        p.set_current_x(x);
        p.print(line);
    }
}

void label(Picture& p, double x, double y, const std::string& text)
{
    p.set_font("Arial", label_size, false);
    p.text(x, y, text);
}
}

const Control_table& Valid_diagrams_controls()
{
    using K = Control_kind;
    // The load handler places everything but the button's size.
    static const Control_table controls = {
        {frame, K::frame, "", "", 0, 0, 0, 0},
        {picture_name, K::picture, frame, "", 0, 0, 0, 0, drawing},
        {ok_button, K::button, frame, "OK", 0, 0, 1095, 375},
    };
    return controls;
}

void Valid_diagrams_form_load(Form& form)
{
    form.set_caption("Valid diagrams for lateral torsional buckling");
    Form& main = Main_form();
    // The window takes the main window's size in the main window's own units. A 20000 × 15000 main
    // window gives a 10000 × 12000 dialog.
    const float ww = static_cast<float>(main.width(main_window_name) / 2);
    const float wh = static_cast<float>(main.height(main_window_name) * 0.8);
    form.set_width(self, ww);
    form.set_height(self, wh);
    // The frame takes 95% of the width and 92% of the height, with a 2% left margin. For ww =
    // 10000 that is fw = 9500 and fl = 200, so a 1095-wide OK lands at 4750 + 200 − 547.5 =
    // 4402.5.
    const float fw = 0.95f * ww, fh = 0.92f * wh, fl = 0.02f * ww;
    form.set_width(frame, fw);
    form.set_height(frame, fh);
    form.set_left(frame, fl);
    form.set_top(frame, 0.015f * wh);
    const float pt = 0.02f * fh, ph = 0.9f * fh;
    form.set_top(picture_name, pt);
    form.set_left(picture_name, 0.02f * fw);
    form.set_width(picture_name, 0.96f * fw);
    form.set_height(picture_name, ph);
    // Centred on the frame as measured in the window, the frame's left added to its half width.
    form.set_left(ok_button, fw / 2 + fl - form.width(ok_button) / 2);
    form.set_top(ok_button, pt + ph + 200);
    Set_picture_scale(form.picture(picture_name), 0, 100, 100, 0);
}

void Valid_diagrams_form_activate()
{
    Draw_valid_diagrams(Window(self).picture(picture_name));
}

void Valid_diagrams_Cmdok_Click()
{
    Window(self).hide_window();
    Unload_window(self);
}

void Draw_valid_diagrams(Picture& p)
{
    // With w = 20 the columns start at 6, 40 and 70. The red lines end at 90, and the second text
    // sits at x = 68.
    const float w = 20;
    p.set_fore_color(color_black);
    // The text starts near the top of the 0..100 scale, and each printed line moves the position
    // down.
    p.set_current_y(98);
    p.set_font("Arial", text_size, false);
    if (english()) {
        Window(self).set_caption("Valid diagrams for lateral torsional buckling");
        print_lines(p, first_text_english, 6);
    } else if (norwegian()) {
        Window(self).set_caption("Gyldige diagrammer vippe beregninger");
        print_lines(p, first_text_norwegian, 6);
    }
    // yt is where the first text ended. The rows step down from it by 5, 12, 15, 14, 16 and 12.
    // For yt = 80 the rows lie at 75, 63, 48, 34, 18 and 6.
    const float yt = static_cast<float>(p.current_y());
    float y1 = yt - 5, y2 = y1 - 12, y3 = y2 - 15, y4 = y3 - 14, y5 = y4 - 16, y6 = y5 - 12;
    float columns[3] = {6, w + 6 + 14, 2 * w + 6 + 24};
    const float line_end = 2 * w + 6 + 24 + w;

    // Each entry holds its row through a pointer, so the page follows the y values computed from
    // yt just above.
    struct Placed {
        const char* label;
        int column;
        float* y;
        bool linear;
    };
    const Placed page[] = {
        {"1.1", 0, &y1, false}, {"1.2", 1, &y1, false}, {"1.3", 2, &y1, false},
        {"1.4", 0, &y2, false}, {"1.5", 1, &y2, false}, {"cant_1", 2, &y2, true},
        {"2.1", 0, &y3, false}, {"2.2", 1, &y3, false}, {"2.3", 2, &y3, false},
        {"2.4", 0, &y4, false}, {"2.5", 1, &y4, false}, {"cant_2", 2, &y4, true},
        {"3.1", 0, &y5, true},  {"3.2", 1, &y5, true},  {"3.3", 0, &y6, true},
        {"3.4", 1, &y6, true},
    };
    // The drawing functions take x, y and width by non-const reference but only read them, so
    // locals are passed.
    float width = w;
    for (const Placed& d : page) {
        // It is set before each call because the drawing functions choose their table row by this
        // label, not by an argument.
        valid_diagram_label = d.label;
        if (d.linear)
            Draw_diagram_3x(p, columns[d.column], *d.y, width);
        else
            Draw_diagram_1x_2x(p, columns[d.column], *d.y, width);
        // These lines are drawn 8.5 below row 2 and 10 below row 4. They part family 1 from family
        // 2, and family 2 from family 3.
        if (valid_diagram_label == "cant_1")
            p.line(6, y2 - 8.5f, line_end, y2 - 8.5f, color_red);
        if (valid_diagram_label == "cant_2")
            p.line(6, y4 - 10, line_end, y4 - 10, color_red);
    }

    p.set_font("Arial", text_size, false);
    // Rows 5 and 6 use only columns 0 and 1, which leaves the third column's area for this text.
    p.set_current_y(20);
    const float second_x = 2 * w + 40 - 12;
    if (english())
        print_lines(p, second_text_english, second_x);
    else if (norwegian())
        print_lines(p, second_text_norwegian, second_x);
}

void Draw_diagram_1x_2x(Picture& p, float& x, float& y, float& width)
{
    const Parabolic_diagram* d = diagram_labelled(parabolic);
    if (!d)
        return;
    const float w = width;
    p.line(x, y, x + w, y, color_black);
    p.line(x, y + d->s1, x, y + d->s1 + d->t1, color_black);
    p.line(x + w, y + d->s2, x + w, y + d->s2 + d->t2, color_black);
    const float step = w / segments;
    const float change = d->b / 25;
    float drop = d->a;
    float u = y + d->y_off;
    float t = x;
    for (int i = 1; i <= segments; ++i) {
        if (i > 1) {
            t = t + step;
            u = u - drop;
        }
        p.line(t, u, t + step, u - drop, color_blue);
        // Each hatch joins a segment's start to the axis. That gives 24 hatches from x to x + 23
        // steps; the right end has only its tick.
        p.line(t, y, t, u, color_black);
        drop = drop - change;
    }
    label(p, x + 2, y - 5, std::string("Diagram ") + d->label);
}

void Draw_diagram_3x(Picture& p, float& x, float& y, float& width)
{
    const Linear_diagram* d = diagram_labelled(linear);
    if (!d)
        return;
    const float w = width;
    p.line(x, y, x + w, y, color_black);
    p.line(x, y - 4, x, y + 4, color_black);
    p.line(x + w, y - 4, x + w, y + 4, color_black);
    p.line(x, y + d->e_left, x + w, y + d->e_right, color_blue);
    // The hatch heights follow the moment line. For 3.1 (4 to −4), rise = −8 / 24 ≈ −0.333, so
    // hatch i reaches y + 4 − (i − 1) / 3 and the 13th meets the axis.
    const float c = d->e_right - d->e_left;
    const float rise = c / segments;
    const float step = w / segments;
    for (int i = 1; i <= segments; ++i) {
        const float t = x + (i - 1) * step;
        p.line(t, y, t, y + d->e_left + (i - 1) * rise, color_black);
    }
    label(p, x + 2, y - 4, d->caption);
    if (d->marks == Mark_end::none)
        return;
    const float xe = d->marks == Mark_end::left ? x - 5 : x + w + 2;
    p.text(xe, y + 2, "0");
    if (english())
        p.text(xe, y, "or");
    else if (norwegian())
        p.text(xe, y, "eller");
    p.text(xe, y - 2, d->sign);
}

void Register_valid_diagrams_window_table()
{
    Register_control_table(self, Valid_diagrams_controls());
    Register_window_load_handler(self, Valid_diagrams_form_load);
}
