// The marks of the section drawings, sized in twips of the 227 x 228 pixel design (15 twips a pixel).
#include "dialogs/sections/section_drawing_parts.h"

#include <algorithm>
#include <cmath>

#include "diagrams/left_out_labels.h"
#include "diagrams/picture_symbols.h"

namespace {
constexpr double tick = 45;           // half the length of a dimension line's end tick
constexpr double head = 75;           // arrow heads
constexpr double arrow_length = 190;  // a thickness arrow, head included
constexpr double letter_gap = 40;     // between a mark and its letter
constexpr double extension_gap = 30;  // between the section and an extension line
// The axes are chain lines: a dash, a gap, a dot, a gap.
constexpr double chain_dash = 150, chain_gap = 45, chain_dot = 15;
constexpr double axis_head = 90;
// How far a letter may move from where it was put to keep clear: twice its own size (its width or its
// height, the larger), and at least a little more than a letter's width at the design size, so that it stays
// beside its mark. A letter printed at the page's smallest size stands larger against a small drawing and
// may go as much further.
constexpr double least_letter_reach = 300;
// The foot of the card, where a letter with no free place is listed.
constexpr double list_left = 60, list_bottom = 60;

// A chain line from (x1, y1) to (x2, y2), ending in a dash wherever the pattern stands.
void chain_line(Picture& p, double x1, double y1, double x2, double y2)
{
    const double length = std::hypot(x2 - x1, y2 - y1);
    if (!(length > 0))
        return;
    const double ux = (x2 - x1) / length, uy = (y2 - y1) / length;
    const double period = chain_dash + 2 * chain_gap + chain_dot;
    for (double s = 0; s < length; s += period) {
        const double e = std::min(length, s + chain_dash);
        p.line(x1 + ux * s, y1 + uy * s, x1 + ux * e, y1 + uy * e, section_line);
        const double d = s + chain_dash + chain_gap;
        if (d < length)
            p.line(x1 + ux * d, y1 + uy * d, x1 + ux * std::min(length, d + chain_dot),
                   y1 + uy * std::min(length, d + chain_dot), section_line);
    }
}
}

void Begin_section_drawing(Picture& p)
{
    p.set_scale(0, 0, static_cast<float>(section_drawing_width), static_cast<float>(section_drawing_height));
    Draw_card(p, section_drawing_width, section_drawing_height, section_line);
    p.set_fore_color(section_line);
    p.set_font("Arial", 8, false);
}

void Place_section_letters(Picture& p, Label_layout& letters)
{
    // The list, if any, stays on the card: on its foot, else under its top, shortened to a count where it must.
    Place_labels_and_list_left_out_on_screen(p, letters, list_left, section_drawing_height - list_bottom,
                                             list_bottom, section_drawing_width - list_left);
}

void Draw_section(Picture& p, const Section_view& view, const Section_outline& outline)
{
    Draw_outline(p, view, outline, section_line, section_fill);
}

void Draw_section_axes(Picture& p, double x, double y, double left, double right, double top, double bottom)
{
    chain_line(p, right, y, left + axis_head, y);
    Arrow(p, left + axis_head + 1, y, left, y, axis_head, section_line);
    Put_letter(p, left + axis_head / 2, y - letter_gap, "y", Label_side::above);
    chain_line(p, x, top, x, bottom - axis_head);
    Arrow(p, x, bottom - axis_head - 1, x, bottom, axis_head, section_line);
    Put_letter(p, x + letter_gap, bottom - axis_head / 2, "z", Label_side::right);
}

void Extension_line(Picture& p, double x1, double y1, double x2, double y2)
{
    const double length = std::hypot(x2 - x1, y2 - y1);
    if (!(length > extension_gap))
        return;
    const double ux = (x2 - x1) / length, uy = (y2 - y1) / length;
    p.line(x1 + ux * extension_gap, y1 + uy * extension_gap, x2, y2, section_line);
}

void Dimension_across(Picture& p, double x1, double x2, double y, const std::string& letter, Label_side side)
{
    const double left = std::min(x1, x2), right = std::max(x1, x2);
    if (right - left >= p.text_width(letter) + 4 * tick) {
        Horizontal_dimension(p, left, right, y, tick, letter, section_line);
        return;
    }
    // Too narrow for its letter: the line runs on past the end the letter stands at.
    Horizontal_dimension(p, left, right, y, tick, "", section_line);
    if (side == Label_side::left) {
        p.line(left - 2 * tick, y, left, y, section_line);
        Put_letter(p, left - 2 * tick - letter_gap, y, letter, Label_side::left);
    } else {
        p.line(right, y, right + 2 * tick, y, section_line);
        Put_letter(p, right + 2 * tick + letter_gap, y, letter, Label_side::right);
    }
}

void Dimension_along(Picture& p, double x, double y1, double y2, const std::string& letter)
{
    Vertical_dimension(p, x, std::min(y1, y2), std::max(y1, y2), tick, letter, section_line);
}

void Thickness_across(Picture& p, double x1, double x2, double y, const std::string& letter, Label_side side)
{
    const double left = std::min(x1, x2), right = std::max(x1, x2);
    Arrow(p, left - arrow_length, y, left, y, head, section_line);
    Arrow(p, right + arrow_length, y, right, y, head, section_line);
    if (side == Label_side::left)
        Put_letter(p, left - arrow_length - letter_gap, y, letter, Label_side::left);
    else
        Put_letter(p, right + arrow_length + letter_gap, y, letter, Label_side::right);
}

void Thickness_along(Picture& p, double x, double y1, double y2, const std::string& letter, Arrow_tail tail)
{
    const double top = std::min(y1, y2), bottom = std::max(y1, y2);
    Arrow(p, x, top - arrow_length, x, top, head, section_line);
    Arrow(p, x, bottom + arrow_length, x, bottom, head, section_line);
    const double y = tail == Arrow_tail::lower ? bottom + arrow_length * 0.6 : top - arrow_length * 0.6;
    Put_letter(p, x + letter_gap, y, letter, Label_side::right);
}

void Radius_leader(Picture& p, Picture::Point radius, double x, double y, const std::string& letter)
{
    Arrow(p, x, y, radius.first, radius.second, head, section_line);
    Put_letter(p, x + letter_gap / 2, y, letter, Label_side::right);
}

void Put_letter(Picture& p, double x, double y, const std::string& letter, Label_side side)
{
    const double w = p.text_width(letter), h = p.text_height(letter);
    double left = x, top = y - h / 2;
    switch (side) {
    case Label_side::left: left = x - w; break;
    case Label_side::right: break;
    case Label_side::above:
        left = x - w / 2;
        top = y - h;
        break;
    }
    // Mirrored across its mark's line: a letter beside a horizontal mark goes above or below it.
    const double reach = std::max(least_letter_reach, 2 * std::max(w, h));
    Draw_label(p, {y, left - reach, left + w + reach}, left, top, letter);
}
