// The drawings of the two combination windows.
#include "diagrams/combination_drawings.h"

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/load_combinations.h"
#include "diagrams/combination_windows.h"
#include "model/model.h"
#include "platform/number_format.h"
#include "platform/picture_scale.h"

namespace {
constexpr const char* drawing_font = "Arial";
constexpr double intro_points = 8;
constexpr double label_points = 7;
constexpr double intro_x = 1, intro_y = 95;
constexpr double label_x = 1;
constexpr double number_left_of_centre = 1.5;  // the span number's text starts there

// The pattern drawing: the G row's blocks from y 85, each further row 5 lower, blocks 2 high; labels 2
// above a row's bottom; the axis 5 below the Q2 row, the circles 1 above it and the numbers 2 above it;
// the support lines from the G row's top to 2 below the axis.
constexpr float pattern_left = 28;
constexpr float pattern_g_bottom = 85;
constexpr float pattern_row_pitch = 5;
constexpr float pattern_block_height = 2;
constexpr float pattern_label_above = 2;
constexpr float pattern_axis_below_q2 = 5;
constexpr float pattern_circle_above_axis = 1;
constexpr double pattern_circle_radius = 1.6;
constexpr float pattern_number_above_axis = 2;
constexpr float pattern_support_top = 87;
constexpr float pattern_support_below_axis = 2;
// Room kept around the drawing by the scale that shows it whole: right of the blocks, below the axis.
constexpr float scale_room_right = 2;
constexpr float scale_room_below_axis = 4;

// The single-combination drawing: rows 10 apart, blocks 4 high, labels on the blocks' tops.
constexpr float single_left = 27;
constexpr float single_g_bottom = 60, single_q1_bottom = 50, single_q2_bottom = 40;
constexpr float single_block_height = 4;
constexpr float single_axis = 30;
constexpr double single_circle_y = 31;
constexpr double single_circle_radius = 1.8;
constexpr double single_number_y = 34.3;
constexpr float single_support_top = 64, single_support_bottom = 28;

const std::string& in_language(const std::string& english, const std::string& norwegian)
{
    return language_code == "Nor" ? norwegian : english;
}

// Support j + 1 of a row of blocks from `left`, each `width` wide.
float support_x(float left, float width, int j)
{
    return left + static_cast<float>(j) * width;
}

void print_two_lines(Picture& picture, const std::string& first, const std::string& second)
{
    picture.print(first);
    picture.set_current_x(intro_x);
    picture.print(second);
}

void write_label(Picture& picture, double y, const std::string& text)
{
    picture.set_font(drawing_font, label_points, false);
    picture.set_current_x(label_x);
    picture.set_current_y(y);
    picture.print(text);
}

void fill_with(Picture& picture, Bgr_color color)
{
    picture.set_fill_style(Fill_style::solid);
    picture.set_fill_color(color);
}

// The blocks of one Q1 row: each run of adjacent spans as one row of blocks from its first span's left
// support.
void draw_q1_blocks(Picture& picture, std::vector<int16_t> spans, float y, float width)
{
    std::sort(spans.begin(), spans.end());
    for (size_t first = 0; first < spans.size();) {
        size_t end = first + 1;
        while (end < spans.size() && spans[end] == spans[end - 1] + 1)
            ++end;
        Draw_span_blocks(picture, support_x(pattern_left, width, spans[first] - 1), y,
                         static_cast<int16_t>(end - first), width, pattern_block_height);
        first = end;
    }
}

// A row label of the single combination, each on its row's blocks.
void write_single_g_label(Picture& picture)
{
    write_label(picture, single_g_bottom + single_block_height, in_language("Permanent load G", "Permanent last G"));
}

void write_single_q1_label(Picture& picture)
{
    write_label(picture, single_q1_bottom + single_block_height, in_language("Variable load Q1", "Variabel last Q1"));
}

void write_single_q2_label(Picture& picture)
{
    write_label(picture, single_q2_bottom + single_block_height, in_language("Variable load Q2", "Variabel last Q2"));
}
}

const Pattern_layout* Pattern_layout_of(int16_t spans)
{
    // Block widths: 2 x 38 and 5 x 15.2 end at 104, 3 x 25.3 at 103.9, 4 x 18 at 100.
    static const Pattern_layout layouts[] = {
        {38.0f, 0.45f, 0.88f, 0.02f, 0.8f, 0.05f, 200},
        {25.3f, 0.55f, 0.9f, 0.02f, 0.83f, 0.04f, 240},
        {18.0f, 0.75f, 0.94f, 0.02f, 0.88f, 0.04f, 240},
        {15.2f, 0.89f, 0.94f, 0.02f, 0.88f, 0.04f, 240},
    };
    if (spans < 2 || spans > 5)
        return nullptr;
    return &layouts[spans - 2];
}

void Draw_pattern_combinations(Picture& picture)
{
    const int16_t n = span_count;
    const Pattern_layout* layout = Pattern_layout_of(n);
    if (!layout)
        return;
    const float w = layout->block_width;
    const int16_t q1_rows = static_cast<int16_t>(Pattern_combination_count(n) - 1);
    const float q2_bottom = pattern_g_bottom - pattern_row_pitch * static_cast<float>(q1_rows + 1);
    const float axis = q2_bottom - pattern_axis_below_q2;
    const float right_end = support_x(pattern_left, w, n);

    Layout_pattern_window(*layout);
    Set_picture_scale(picture, 0, 100, std::max(100.0f, right_end + scale_room_right),
                      std::min(0.0f, axis - scale_room_below_axis));

    picture.set_current_y(intro_y);
    picture.set_font(drawing_font, intro_points, false);
    picture.set_current_x(intro_x);
    Write_pattern_intro(picture);

    write_label(picture, pattern_g_bottom + pattern_label_above,
                n == 2 ? in_language("Permanent load, G", "Permanent last, G")
                       : in_language("Permanent load G", "Permanent last G"));
    fill_with(picture, color_blue);
    Draw_span_blocks(picture, pattern_left, pattern_g_bottom, n, w, pattern_block_height);

    // Row k of the window explains combination k + 1 (combination 1 has no Q1).
    for (int16_t k = 1; k <= q1_rows; ++k) {
        const float y = pattern_g_bottom - pattern_row_pitch * static_cast<float>(k);
        write_label(picture, y + pattern_label_above,
                    in_language("Variable load Q1 no.", "Variabel last Q1 nr.") + std::to_string(k));
        fill_with(picture, color_bright_green);
        draw_q1_blocks(picture, Pattern_q1_spans(n, static_cast<int16_t>(k + 1)), y, w);
    }

    write_label(picture, q2_bottom + pattern_label_above, in_language("Variable load Q2", "Variabel last Q2"));
    fill_with(picture, color_light_grey);
    Draw_span_blocks(picture, pattern_left, q2_bottom, n, w, pattern_block_height);

    // The axis, the circles' outlines and the support lines in the picture's fore colour.
    picture.set_fill_color(color_white);
    for (int s = 1; s <= n; ++s) {
        const float xs = support_x(pattern_left, w, s - 1);
        picture.line(xs, axis, support_x(pattern_left, w, s), axis);
        const float centre = xs + w / 2;
        picture.circle(centre, axis + pattern_circle_above_axis, pattern_circle_radius, picture.fore_color());
        picture.set_current_x(centre - number_left_of_centre);
        picture.set_current_y(axis + pattern_number_above_axis);
        picture.print(Format_number(s, " 0 "));
    }
    for (int j = 0; j <= n; ++j) {
        const float x = support_x(pattern_left, w, j);
        picture.line(x, pattern_support_top, x, axis - pattern_support_below_axis);
    }
}

void Write_pattern_intro(Picture& picture)
{
    print_two_lines(picture,
                    in_language("The permanent load G is combined with different variable",
                                "Den permanente last G er kombinert med ulike variable"),
                    in_language("loadcases based upon Q1 and variable load Q2 as described below:",
                                "lasttilfelle basert på Q1 og variabel last Q2 som beskrevet nedenfor:"));
}

void Draw_span_blocks(Picture& picture, float x, float y, int16_t count, float width, float height)
{
    for (int i = 1; i <= count; ++i) {
        const float left = x + static_cast<float>(i - 1) * width;
        picture.box(left, y, left + width, y + height, color_black, false);
    }
}

float Single_combination_block_width(int16_t spans)
{
    // Two to five spans end at 97, 96.9, 99 and 97; one span spans the same 27 to 97 as two.
    switch (spans) {
    case 1: return 70.0f;
    case 2: return 35.0f;
    case 3: return 23.3f;
    case 4: return 18.0f;
    case 5: return 14.0f;
    }
    return 0.0f;
}

void Draw_single_combination(Picture& picture)
{
    const int16_t n = span_count;
    const float w = Single_combination_block_width(n);
    if (w == 0.0f)
        return;

    picture.set_current_y(intro_y);
    picture.set_font(drawing_font, intro_points, false);
    picture.set_current_x(intro_x);
    print_two_lines(picture,
                    in_language("The permanent load G is combined with the total variable load",
                                "Den permanente last G er kombinert med den totale variable last"),
                    in_language("Q1 + Q2 into one load case, as descibed below :",
                                "Q1 + Q2 til ett lasttilfelle, som beskrevet nedenfor :"));

    write_single_g_label(picture);
    fill_with(picture, color_blue);
    Draw_span_blocks(picture, single_left, single_g_bottom, n, w, single_block_height);
    write_single_q1_label(picture);
    fill_with(picture, color_bright_green);
    Draw_span_blocks(picture, single_left, single_q1_bottom, n, w, single_block_height);
    write_single_q2_label(picture);
    fill_with(picture, color_light_grey);
    Draw_span_blocks(picture, single_left, single_q2_bottom, n, w, single_block_height);

    picture.set_fill_color(color_white);
    picture.set_fore_color(color_black);
    for (int s = 1; s <= n; ++s) {
        const float xs = support_x(single_left, w, s - 1);
        picture.line(xs, single_axis, support_x(single_left, w, s), single_axis);
        const float middle = xs + w / 2;
        picture.circle(middle, single_circle_y, single_circle_radius, color_black);
        picture.set_current_x(middle - number_left_of_centre);
        picture.set_current_y(single_number_y);
        picture.print(Format_number(s, " 0 "));
    }
    for (int j = 0; j <= n; ++j) {
        const float x = support_x(single_left, w, j);
        picture.line(x, single_support_top, x, single_support_bottom);
    }
}
