// The main window's button pictures, each in the twips of its button (y down).
#include "diagrams/button_pictures.h"

#include <vector>

#include "diagrams/picture_symbols.h"

namespace {
constexpr double button_width = 555, button_height = 315;
constexpr double flag_button_width = 495, flag_button_height = 375;
constexpr double flag_margin = 30;

// Flag colours (BGR): the United Kingdom's blue and red, Norway's red and blue.
constexpr Bgr_color uk_blue = 0x692101;
constexpr Bgr_color uk_red = 0x2E10C8;
constexpr Bgr_color norway_red = 0x2F0CBA;
constexpr Bgr_color norway_blue = 0x5B2000;

// A scale in which the flag's own units (0..width, 0..height) fill the flag button inside its margin.
void set_flag_scale(Picture& p, double width, double height)
{
    const double per_x = (flag_button_width - 2 * flag_margin) / width;
    const double per_y = (flag_button_height - 2 * flag_margin) / height;
    p.set_scale(static_cast<float>(-flag_margin / per_x), static_cast<float>(-flag_margin / per_y),
                static_cast<float>(flag_button_width / per_x), static_cast<float>(flag_button_height / per_y));
}

void filled(Picture& p, const std::vector<Picture::Point>& points, Bgr_color color)
{
    p.set_fill_color(color);
    p.polygon(points, color, true);
}

// A cross over the whole flag (width x height), its arms `half` to each side of the lines x = cx and y = cy.
void cross(Picture& p, double width, double height, double cx, double cy, double half, Bgr_color color)
{
    p.box(cx - half, 0, cx + half, height, color, true);
    p.box(0, cy - half, width, cy + half, color, true);
}

// A band along the flag's diagonal from the top-left to the bottom-right corner of a 60 x 30 flag, `h` above
// and below it (measured upright), cut at the flag's edges; mirrored, the other diagonal.
void diagonal_band(Picture& p, double h, bool mirrored, Bgr_color color)
{
    std::vector<Picture::Point> band = {{0, 0}, {2 * h, 0}, {60, 30 - h}, {60, 30}, {60 - 2 * h, 30}, {0, h}};
    if (mirrored)
        for (auto& point : band)
            point.first = 60 - point.first;
    filled(p, band, color);
}
}

void Draw_valid_moments_button(Picture& p)
{
    p.set_scale(0, 0, button_width, button_height);
    const double x0 = 70, x1 = 485, axis = 170;
    // Above the axis at the ends by 65, below it at mid-span by 60, as the first valid diagram.
    const auto curve_y = [&](double xi) { return axis - (65 - 500 * xi * (1 - xi)); };
    p.line(x0, axis, x1, axis, color_black);
    p.line(x0, axis - 85, x0, axis + 75, color_black);
    p.line(x1, axis - 85, x1, axis + 75, color_black);
    constexpr int hatch_lines = 16;
    for (int i = 1; i < hatch_lines; ++i) {
        const double xi = static_cast<double>(i) / hatch_lines;
        p.line(x0 + xi * (x1 - x0), axis, x0 + xi * (x1 - x0), curve_y(xi), color_black);
    }
    p.set_draw_width(2);
    constexpr int segments = 24;
    for (int i = 0; i < segments; ++i) {
        const double a = static_cast<double>(i) / segments, b = static_cast<double>(i + 1) / segments;
        p.line(x0 + a * (x1 - x0), curve_y(a), x0 + b * (x1 - x0), curve_y(b), color_blue);
    }
}

void Draw_load_combinations_button(Picture& p)
{
    p.set_scale(0, 0, button_width, button_height);
    const double x0 = 80, x1 = 475;
    constexpr int spans = 3;
    const double w = (x1 - x0) / spans;
    struct Row {
        double top;
        Bgr_color color;
    };
    p.set_fill_style(Fill_style::solid);
    for (const Row& row : {Row{40, color_blue}, Row{120, color_bright_green}, Row{200, color_light_grey}}) {
        p.set_fill_color(row.color);
        for (int s = 0; s < spans; ++s)
            p.box(x0 + s * w, row.top, x0 + (s + 1) * w, row.top + 50, color_black, false);
    }
    p.set_fill_style(Fill_style::transparent);
    p.line(x0, 275, x1, 275, color_black);
    for (int j = 0; j <= spans; ++j)
        p.line(x0 + j * w, 25, x0 + j * w, 290, color_black);
}

void Draw_combination_expressions_button(Picture& p)
{
    p.set_scale(0, 0, button_width, button_height);
    // Small and the figures large: on the button's face, inside its frame, both stay legible.
    p.set_draw_width(2);
    const std::vector<Picture::Point> sigma = {{335, 32}, {335, 15}, {220, 15}, {285, 70},
                                               {220, 125}, {335, 125}, {335, 108}};
    for (std::size_t i = 1; i < sigma.size(); ++i)
        p.line(sigma[i - 1].first, sigma[i - 1].second, sigma[i].first, sigma[i].second, color_black);
    p.set_draw_width(1);
    p.set_fore_color(color_black);
    p.set_font("Arial", 9, true);
    Print_centred(p, 277, 128, "6.10");
}

void Draw_english_flag(Picture& p)
{
    set_flag_scale(p, 60, 30);
    p.box(0, 0, 60, 30, uk_blue, true);
    // The white saltire 6 wide and the red one 2 wide (upright half-heights 3.35 and 1.12 on the slope 1:2).
    diagonal_band(p, 3.35, false, color_white);
    diagonal_band(p, 3.35, true, color_white);
    diagonal_band(p, 1.12, false, uk_red);
    diagonal_band(p, 1.12, true, uk_red);
    cross(p, 60, 30, 30, 15, 5, color_white);
    cross(p, 60, 30, 30, 15, 3, uk_red);
    p.box(0, 0, 60, 30, color_black, false);
}

void Draw_norwegian_flag(Picture& p)
{
    // The flag's proportions: 22 x 16, the cross's arms 4 wide (white) and 2 (blue), 6 from the hoist.
    set_flag_scale(p, 22, 16);
    p.box(0, 0, 22, 16, norway_red, true);
    cross(p, 22, 16, 8, 8, 2, color_white);
    cross(p, 22, 16, 8, 8, 1, norway_blue);
    p.box(0, 0, 22, 16, color_black, false);
}

void Draw_load_on_beam_button(Picture& p)
{
    p.set_scale(0, 0, button_width, button_height);
    p.box(70, 200, 485, 230, color_grey, true);
    p.box(70, 200, 485, 230, color_black, false);
    Pinned_support(p, 100, 230, 60, Ground_side::below);
    Pinned_support(p, 455, 230, 60, Ground_side::below);
    p.set_draw_width(2);
    Arrow(p, 277, 25, 277, 195, 70, color_red);
}
