// The shared shapes of the pictures.
#include "diagrams/picture_symbols.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/label_layout.h"

namespace {
// Sub- and superscripts are this much of the font, lowered or raised by these parts of a full line.
constexpr double script_size = 0.7;
constexpr double subscript_drop = 0.45;
constexpr double superscript_rise = 0.12;

// One run of text printed at a single level. formula_pieces returns these in reading order, and
// both Formula_width and Print_formula walk that same list.
struct Formula_piece {
    std::string text;
    int level;  // -1 subscript, 0 on the line, 1 superscript
};

// The bytes of the UTF-8 character that starts at `at`.
std::size_t character_length(const std::string& s, std::size_t at)
{
    // The count comes from the lead byte: 0xF0 and above gives 4, 0xE0 gives 3, 0xC0 gives 2, and
    // anything else gives 1. Anything else covers ASCII and stray continuation bytes.
    const auto lead = static_cast<unsigned char>(s[at]);
    std::size_t n = 1;
    if (lead >= 0xF0)
        n = 4;
    else if (lead >= 0xE0)
        n = 3;
    else if (lead >= 0xC0)
        n = 2;
    // Clamped so that a sequence cut off at the end of the string covers only the bytes that are
    // left. For example, a lone 0xE2 as the last byte counts as 1.
    return std::min(n, s.size() - at);
}

// Tracing "M_{cr} = C_1" gives {"M", 0}, {"cr", −1}, {" = C", 0} and {"1", −1}. Braces are not
// nested, so the first "}" closes the group.
std::vector<Formula_piece> formula_pieces(const std::string& formula)
{
    std::vector<Formula_piece> pieces;
    std::string line;
    std::size_t i = 0;
    while (i < formula.size()) {
        const char c = formula[i];
        // A "_" or "^" that is the formula's last character has nothing to act on, so it is kept
        // as plain text.
        if ((c != '_' && c != '^') || i + 1 >= formula.size()) {
            const std::size_t n = character_length(formula, i);
            line += formula.substr(i, n);
            i += n;
            continue;
        }
        // No empty piece is pushed when a formula starts with a marker or when two scripts follow
        // each other.
        if (!line.empty())
            pieces.push_back({line, 0});
        line.clear();
        const int level = c == '_' ? -1 : 1;
        ++i;
        std::string script;
        // An unclosed "{" takes the rest of the formula as its script. The index then stops at the
        // end instead of stepping past a "}".
        if (formula[i] == '{') {
            const std::size_t close = formula.find('}', i);
            const std::size_t end = close == std::string::npos ? formula.size() : close;
            script = formula.substr(i + 1, end - i - 1);
            i = end == formula.size() ? end : end + 1;
        } else {
            const std::size_t n = character_length(formula, i);
            script = formula.substr(i, n);
            i += n;
        }
        pieces.push_back({script, level});
    }
    if (!line.empty())
        pieces.push_back({line, 0});
    return pieces;
}

// The filled polygon in the fill colour `fill`, the picture's fill colour kept.
void filled_polygon(Picture& p, const std::vector<Picture::Point>& points, Bgr_color outline, Bgr_color fill)
{
    // Only the fill colour is restored afterwards. The fill style stays as the caller left it.
    const Bgr_color kept = p.fill_color();
    p.set_fill_color(fill);
    p.polygon(points, outline, true);
    p.set_fill_color(kept);
}
}

// Dashes start at the first point and repeat every dash + gap, and the last dash is cut off at the
// second point. With length 11, dash 3 and gap 2, the dashes run 0–3, 5–8 and 10–11. The !(… > 0)
// tests also reject NaN.
void Dashed_line(Picture& p, double x1, double y1, double x2, double y2, double dash, double gap, Bgr_color color)
{
    const double length = std::hypot(x2 - x1, y2 - y1);
    if (!(length > 0) || !(dash > 0))
        return;
    const double ux = (x2 - x1) / length, uy = (y2 - y1) / length;
    for (double s = 0; s < length; s += dash + gap) {
        const double e = std::min(length, s + dash);
        p.line(x1 + ux * s, y1 + uy * s, x1 + ux * e, y1 + uy * e, color);
    }
}

// The shaft stops at the head's base, which lies `head` back from the tip, and the base extends
// 0.45 head to each side of that point. From (0, 0) to (10, 0) with head 2, the base is at (8, 0)
// and the triangle runs (10, 0), (8, 0.9), (8, −0.9).
void Arrow(Picture& p, double x1, double y1, double x2, double y2, double head, Bgr_color color)
{
    const double length = std::hypot(x2 - x1, y2 - y1);
    if (!(length > 0))
        return;
    const double ux = (x2 - x1) / length, uy = (y2 - y1) / length;
    const double bx = x2 - ux * head, by = y2 - uy * head;
    const double half = 0.45 * head;
    p.line(x1, y1, bx, by, color);
    filled_polygon(p, {{x2, y2}, {bx - uy * half, by + ux * half}, {bx + uy * half, by - ux * half}}, color, color);
}

// Each line x + y = c is clipped to the box: x ≥ c − bottom keeps y within the bottom edge, and x
// ≤ c − top keeps it within the top edge. For a box of 0..10 by 0..4 with spacing 2, the first
// line (c = 1) runs from (0, 1) to (1, 0).
void Hatch_box(Picture& p, double x1, double y1, double x2, double y2, double spacing, Bgr_color color)
{
    if (!(spacing > 0))
        return;
    const double left = std::min(x1, x2), right = std::max(x1, x2);
    const double top = std::min(y1, y2), bottom = std::max(y1, y2);
    // With y down the picture, the lines x + y = c rise to the right.
    for (double c = left + top + spacing / 2; c < right + bottom; c += spacing) {
        const double from = std::max(left, c - bottom);
        const double to = std::min(right, c - top);
        // This test skips lines that would only touch a corner.
        if (to > from)
            p.line(from, c - from, to, c - to, color);
    }
}

// The gap is the label's width plus one tick length. With x1 = 0, x2 = 40, a label 10 wide and
// tick 2, the line runs 0–14 and 26–40 and the label starts at 15. The label is vertically centred
// on the line.
void Horizontal_dimension(Picture& p, double x1, double x2, double y, double tick, const std::string& label,
                          Bgr_color color)
{
    p.line(x1, y - tick, x1, y + tick, color);
    p.line(x2, y - tick, x2, y + tick, color);
    if (label.empty()) {
        p.line(x1, y, x2, y, color);
        return;
    }
    const double mid = (x1 + x2) / 2;
    const double half_gap = Formula_width(p, label) / 2 + tick / 2;
    p.line(x1, y, mid - half_gap, y, color);
    p.line(mid + half_gap, y, x2, y, color);
    const Bgr_color kept = p.fore_color();
    // Print_formula writes in the fore colour, so the fore colour is switched to `color` for the
    // label and then restored.
    p.set_fore_color(color);
    Print_formula(p, mid - Formula_width(p, label) / 2, y - p.text_height(label) / 2, label);
    p.set_fore_color(kept);
}

// The gap here is only the label's height. Each half of the line is drawn only where it still has
// length. With ends at 0 and 30 and a text 6 high, the line runs 0–12 and 18–30 and the label is
// centred on x with its top at 12.
void Vertical_dimension(Picture& p, double x, double y1, double y2, double tick, const std::string& label,
                        Bgr_color color)
{
    p.line(x - tick, y1, x + tick, y1, color);
    p.line(x - tick, y2, x + tick, y2, color);
    if (label.empty()) {
        p.line(x, y1, x, y2, color);
        return;
    }
    const double top = std::min(y1, y2), bottom = std::max(y1, y2);
    const double mid = (top + bottom) / 2;
    const double half_gap = p.text_height(label) / 2;
    if (mid - half_gap > top)
        p.line(x, top, x, mid - half_gap, color);
    if (mid + half_gap < bottom)
        p.line(x, mid + half_gap, x, bottom, color);
    const Bgr_color kept = p.fore_color();
    p.set_fore_color(color);
    Print_formula(p, x - Formula_width(p, label) / 2, mid - half_gap, label);
    p.set_fore_color(kept);
}

void Pinned_support(Picture& p, double x, double y, double size, Ground_side side)
{
    // The triangle is `size` deep with a base `size` wide, and the ground line at its base runs
    // `size` to each side, which makes it twice the base's width. Facing below at (10, 0) with
    // size 4, the apex is (10, 0), the base runs from (8, 4) to (12, 4), and the ground runs 6–14
    // at y 4.
    const double h = size / 2;
    std::vector<Picture::Point> triangle;
    double gx1 = 0, gy1 = 0, gx2 = 0, gy2 = 0;  // the ground line beyond the base
    switch (side) {
    case Ground_side::below:
        triangle = {{x, y}, {x - h, y + size}, {x + h, y + size}};
        gx1 = x - size, gx2 = x + size, gy1 = gy2 = y + size;
        break;
    case Ground_side::above:
        triangle = {{x, y}, {x - h, y - size}, {x + h, y - size}};
        gx1 = x - size, gx2 = x + size, gy1 = gy2 = y - size;
        break;
    case Ground_side::left:
        triangle = {{x, y}, {x - size, y - h}, {x - size, y + h}};
        gx1 = gx2 = x - size, gy1 = y - size, gy2 = y + size;
        break;
    case Ground_side::right:
        triangle = {{x, y}, {x + size, y - h}, {x + size, y + h}};
        gx1 = gx2 = x + size, gy1 = y - size, gy2 = y + size;
        break;
    }
    filled_polygon(p, triangle, color_black, color_black);
    p.line(gx1, gy1, gx2, gy2, color_black);
}

// The proportions follow from `width`: the bar is 8% thick, the hatching 22% deep, and its spacing
// 60% of that depth. At width 50 this gives a bar of 4, hatching 11 deep and spacing 6.6. The bar
// always starts at (x, y) and reaches towards the ground side.
void Fixed_support(Picture& p, double x, double y, double width, Ground_side side)
{
    const double h = width / 2;
    const double bar = width * 0.08;
    const double depth = width * 0.22;
    switch (side) {
    case Ground_side::below:
        p.box(x - h, y, x + h, y + bar, color_black, true);
        Hatch_box(p, x - h, y + bar, x + h, y + bar + depth, depth * 0.6, color_black);
        break;
    case Ground_side::above:
        p.box(x - h, y - bar, x + h, y, color_black, true);
        Hatch_box(p, x - h, y - bar - depth, x + h, y - bar, depth * 0.6, color_black);
        break;
    case Ground_side::left:
        p.box(x - bar, y - h, x, y + h, color_black, true);
        Hatch_box(p, x - bar - depth, y - h, x - bar, y + h, depth * 0.6, color_black);
        break;
    case Ground_side::right:
        p.box(x, y - h, x + bar, y + h, color_black, true);
        Hatch_box(p, x + bar, y - h, x + bar + depth, y + h, depth * 0.6, color_black);
        break;
    }
}

void Draw_i_section(Picture& p, const I_section_shape& s, Bgr_color fill)
{
    const double tw = s.top_width / 2, bw = s.bottom_width / 2, w = s.web / 2;
    const double top_inner = s.top + s.flange, bottom_inner = s.bottom - s.flange;
    filled_polygon(p,
                   {{s.cx - tw, s.top},
                    {s.cx + tw, s.top},
                    {s.cx + tw, top_inner},
                    {s.cx + w, top_inner},
                    {s.cx + w, bottom_inner},
                    {s.cx + bw, bottom_inner},
                    {s.cx + bw, s.bottom},
                    {s.cx - bw, s.bottom},
                    {s.cx - bw, bottom_inner},
                    {s.cx - w, bottom_inner},
                    {s.cx - w, top_inner},
                    {s.cx - tw, top_inner}},
                   color_black, fill);
}

// The box covers the flange's full area, so calling this after Draw_i_section paints that flange
// over the section's fill.
void Mark_top_flange(Picture& p, const I_section_shape& s, Bgr_color color)
{
    p.box(s.cx - s.top_width / 2, s.top, s.cx + s.top_width / 2, s.top + s.flange, color, true);
}

void Mark_bottom_flange(Picture& p, const I_section_shape& s, Bgr_color color)
{
    p.box(s.cx - s.bottom_width / 2, s.bottom - s.flange, s.cx + s.bottom_width / 2, s.bottom, color, true);
}

// The white fill is restored before the cross is drawn, and the cross is drawn after the circle so
// that it lies over the white disc.
void Centroid_mark(Picture& p, double x, double y, double radius)
{
    const Fill_style kept_style = p.fill_style();
    const Bgr_color kept_fill = p.fill_color();
    p.set_fill_style(Fill_style::solid);
    p.set_fill_color(color_white);
    p.circle(x, y, radius, color_black);
    p.set_fill_style(kept_style);
    p.set_fill_color(kept_fill);
    p.line(x - radius, y, x + radius, y, color_black);
    p.line(x, y - radius, x, y + radius, color_black);
}

double Formula_width(const Picture& p, const std::string& formula)
{
    // Text widths grow with the font size, so a script's width is its full-size width scaled.
    double width = 0;
    for (const Formula_piece& piece : formula_pieces(formula))
        width += p.text_width(piece.text) * (piece.level == 0 ? 1.0 : script_size);
    return width;
}

void Print_formula(Picture& p, double x, double y, const std::string& formula)
{
    // Both the size and the line height are read at full size before any script changes the font.
    const double size = p.font().size;
    const double line = p.text_height("M");
    for (const Formula_piece& piece : formula_pieces(formula)) {
        // The width is measured at full size, before the script font is set. Multiplying it by
        // script_size makes x advance by the same amounts that Formula_width adds up.
        const double full_width = p.text_width(piece.text);
        // Texts that keep their places: a layout collecting the picture keeps its labels clear of them.
        if (piece.level == 0) {
            Fixed_text(p, x, y, piece.text);
            x += full_width;
            continue;
        }
        p.set_font_size(size * script_size);
        Fixed_text(p, x, piece.level < 0 ? y + subscript_drop * line : y - superscript_rise * line, piece.text);
        p.set_font_size(size);
        x += full_width * script_size;
    }
    // Afterwards the current position stands just past the formula, at its top.
    p.set_current_x(x);
    p.set_current_y(y);
}

void Print_centred(Picture& p, double x, double y, const std::string& text)
{
    // The text is printed exactly as given, so "_" and "^" are not treated as markers here.
    Fixed_text(p, x - p.text_width(text) / 2, y, text);
}

void Draw_card(Picture& p, double width, double height, Bgr_color border)
{
    // The white ground is filled first and the border outline is drawn over it.
    p.box(0, 0, width, height, color_white, true);
    // The border one pixel inside the right and bottom edges, whose pixels lie outside the picture.
    const Pixel_point origin = p.to_pixels(0, 0), unit = p.to_pixels(1, 1);
    const double px = unit.x != origin.x ? 1.0 / (unit.x - origin.x) : 0.0;
    const double py = unit.y != origin.y ? 1.0 / (unit.y - origin.y) : 0.0;
    p.box(0, 0, width - px, height - py, border, false);
}
