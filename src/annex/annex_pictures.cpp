// The Setup dialog's two pictures, each in a scale of its own pixels (y down).
#include "annex/annex_pictures.h"

#include <iterator>
#include <numbers>

#include "diagrams/picture_symbols.h"
#include "platform/picture_registry.h"

namespace {
constexpr double glasses_size = 30;  // pixels, square
constexpr double example_width = 342, example_height = 165;
// Both pictures are drawn in design pixels and registered at 15 twips per pixel, so the glasses
// are 30 * 15 = 450 twips a side.
constexpr double twips_per_design_pixel = 15;

// The example table: the label column, then one column per load category.
constexpr double table_left = 6, table_right = 336;
constexpr double label_column_right = 126;
constexpr double table_top = 24, row_height = 19;

// Row 0 holds the column headings, so factors[c] of each later row lies under heading c.
struct Example_row {
    const char* label;
    const char* factors[4];  // G, Q, E, D
};
}

void Draw_glasses(Picture& p)
{
    p.set_scale(0, 0, glasses_size, glasses_size);
    p.box(0, 0, glasses_size, glasses_size, color_light_grey, true);
    // The lenses' inner rims end at 14.5 and 15.5. A bridge of radius 15 - 9 - 5.5 + 0.5 = 1,
    // centred at x 15, therefore reaches half a pixel into each rim.
    const double eye_y = 16, lens_radius = 5.5, left_eye = 9, right_eye = 21;
    // The temples reach back from the outer edges of the rims.
    p.set_draw_width(2);
    p.line(left_eye - lens_radius, eye_y, 1.5, eye_y - 5, color_black);
    p.line(right_eye + lens_radius, eye_y, 28.5, eye_y - 5, color_black);
    // The bridge: the upper half of a circle between the lenses.
    p.circle(15, eye_y, 15 - left_eye - lens_radius + 0.5, color_black, 0, std::numbers::pi);
    p.set_fill_style(Fill_style::solid);
    p.set_fill_color(color_red);
    // Drawn after the temples and the bridge, with the solid red fill just set.
    p.circle(left_eye, eye_y, lens_radius, color_black);
    p.circle(right_eye, eye_y, lens_radius, color_black);
    // A glint on each lens.
    p.set_draw_width(1);
    p.line(left_eye - 2.5, eye_y - 2, left_eye - 1, eye_y - 3.5, color_white);
    p.line(right_eye - 2.5, eye_y - 2, right_eye - 1, eye_y - 3.5, color_white);
}

void Draw_user_factor_example(Picture& p)
{
    p.set_scale(0, 0, example_width, example_height);
    p.set_fore_color(color_black);
    p.set_font("MS Sans Serif", 8.25, true);
    Print_centred(p, example_width / 2, 4, "Load factors for the ultimate limit state");
    p.set_font_bold(false);

    static const Example_row rows[] = {
        {"Combination", {"G", "Q", "E", "D"}},
        {"a)", {"1.3", "1.3", "0.7", "1.0"}},
        {"b)", {"1.0", "1.0", "1.3", "1.0"}},
    };
    constexpr int row_count = static_cast<int>(std::size(rows));
    // The four factor columns share the width right of the label column: (336 - 126) / 4 = 52.5
    // pixels each.
    const double column_width = (table_right - label_column_right) / 4;
    // 24 + 3 * 19 = 81 for the three rows.
    const double table_bottom = table_top + row_count * row_height;
    p.box(table_left, table_top, table_right, table_bottom, color_black, false);
    // The outer box supplies the top and bottom edges, so only the lines between rows are drawn.
    for (int r = 1; r < row_count; ++r)
        p.line(table_left, table_top + r * row_height, table_right, table_top + r * row_height, color_black);
    // Verticals fall at 126, 178.5, 231 and 283.5; the box draws the right edge.
    for (int c = 0; c < 4; ++c)
        p.line(label_column_right + c * column_width, table_top, label_column_right + c * column_width, table_bottom,
               color_black);
    // Centres each text in its row, (19 - text height) / 2 below the row's top.
    const double text_inset = (row_height - p.text_height("G")) / 2;
    for (int r = 0; r < row_count; ++r) {
        const double y = table_top + r * row_height + text_inset;
        // Only the heading row is bold.
        p.set_font_bold(r == 0);
        p.text(table_left + 6, y, rows[r].label);
        for (int c = 0; c < 4; ++c)
            Print_centred(p, label_column_right + (c + 0.5) * column_width, y, rows[r].factors[c]);
    }
    p.set_font_bold(false);

    // The legend: two categories a line.
    const double legend_top = table_bottom + 12, legend_line = 17, second_column = 176;
    // The legend lines sit at y = 81 + 12 = 93 and 110, with the second category of each line at x
    // = 176.
    p.text(table_left, legend_top, "G = permanent load");
    p.text(second_column, legend_top, "Q = variable functional load");
    p.text(table_left, legend_top + legend_line, "E = environmental load");
    p.text(second_column, legend_top + legend_line, "D = deformation load");
}

void Register_annex_pictures()
{
    // Sizes in twips: 450 square, and 342 * 15 by 165 * 15 = 5130 by 2475.
    Register_picture(glasses_picture_name, Draw_glasses, glasses_size * twips_per_design_pixel,
                     glasses_size * twips_per_design_pixel);
    Register_picture(user_factor_example_picture_name, Draw_user_factor_example,
                     example_width * twips_per_design_pixel, example_height * twips_per_design_pixel);
}
