// The envelope diagrams of the main window: the screen's style of the envelope curves and the driver.
#include "diagrams/result_diagrams.h"

#include "diagrams/left_out_labels.h"
#include "diagrams/picture_symbols.h"
#include "model/analysis_results.h"
#include "model/calc_points.h"
#include "platform/label_layout.h"
#include "platform/picture_scale.h"

Result_diagram_state result_diagram_state;

namespace {
constexpr float moment_axis_y = 75;
constexpr float shear_axis_y = 29;
constexpr float deflection_axis_y = 60;
// The moment's picture and the shear's below it share the picture box: they meet halfway between the ends of
// their support ticks (55 and 49). A label stands inside its own diagram's picture, a curve on its edge with
// the label on its inner side: read in the other picture, a moment would pass for a shear force.
constexpr float moment_shear_border = 52;

constexpr Bgr_color color_curve_green = 0x00C000;       // the moment and shear maxima
constexpr Bgr_color color_deflection_green = 0x00FF00;  // the deflection maximum

constexpr float support_tick = 20;   // half the height of a support's tick
constexpr float mid_span_tick = 2;   // half the height of the mid-span tick
constexpr float tenth_tick = 1;      // half the height of the other tenth points' ticks
constexpr int mid_span_table_point = 7;

const Zero_mark_layout screen_zero_mark{
    "Arial", color_red,
    {{-4, 8}, 7}, {{-1, 8}, 6},   // over
    {{-2, -5}, 7}, {{1, -5}, 7},  // under
};

const Envelope_style& screen_style()
{
    static const Envelope_style style{
        result_span_width,
        0.2f, 0.15f, 0.3f,
        "Arial", 7,
        color_red,
        true,
        Moment_rules{true, 5, -2, -2, {-4, 5}, {-4, -2}, Label_moment_zeros},
        Shear_rules{Shear_start_test::by_curve, Shear_end_test::by_curve, End_value::last_but_one, 0.099f,
                    {1, 5}, {1, -2}, {-5, 5}, {-5, -2}, false},
        Deflection_rules{0.001f, 0.1f, 0.01f, End_value::last, "= L / ", "= L /  ",
                         {0, 5}, {0, -6}, {8, -6}, {12, -6}, true,
                         {-3, 6}, {-3, -2}, {3, -2}, {7, -2},
                         {-6, 5}, {-12, -6}, {-6, -6}, {-1, -6}},
    };
    return style;
}

Envelope_pen pen(bool maximum, Bgr_color maximum_color)
{
    return maximum ? Envelope_pen{Curve_side::maximum, maximum_color} : Envelope_pen{Curve_side::minimum, color_blue};
}

// The labels' font and colour: "Arial" in the labels' size, red.
void labels_font(Picture& picture)
{
    picture.set_font_name("Arial");
    picture.set_font_size(screen_style().label_size);
    picture.set_fore_color(color_red);
}
}

void Draw_result_diagrams(Picture& moment_picture, Picture& deflection_picture)
{
    result_margin = 2;
    Result_span_widths(result_margin);
    Set_picture_scale(moment_picture, 0, 100, 100, 0);
    Set_picture_scale(deflection_picture, 0, 100, 100, 0);

    // Each diagram's labels, and their list where some are left out, stand in its own picture, where the
    // reader takes them for that diagram's values; a list that finds no line of its own there names its
    // diagram on every line (M, V or w, the same in both languages).
    Label_layout moment_labels(moment_picture);
    moment_labels.set_frame(0, 100, 100, moment_shear_border);
    moment_labels.set_group("M");
    float scale = Diagram_scale(env_moment_max, env_moment_min);
    result_base_y = moment_axis_y;
    moment_labels.set_row(maximum_curve_row);
    Draw_moment_envelope(moment_picture, result_margin, result_base_y, env_moment_max, scale, true);
    moment_labels.set_row(minimum_curve_row);
    Draw_moment_envelope(moment_picture, result_margin, result_base_y, env_moment_min, scale, false);
    Draw_result_axis(moment_picture, result_margin, result_base_y);

    moment_labels.set_frame(0, moment_shear_border, 100, 0);
    moment_labels.set_group("V");
    scale = Diagram_scale(env_shear_max, env_shear_min);
    result_base_y = shear_axis_y;
    result_margin = 2;
    moment_labels.set_row(maximum_curve_row);
    Draw_shear_envelope(moment_picture, result_margin, result_base_y, env_shear_max, scale, true);
    moment_labels.set_row(minimum_curve_row);
    Draw_shear_envelope(moment_picture, result_margin, result_base_y, env_shear_min, scale, false);
    Draw_result_axis(moment_picture, result_margin, result_base_y);
    moment_labels.set_frame(0, 100, 100, 0);
    labels_font(moment_picture);
    Place_labels_and_lists_in_their_parts_on_screen(moment_picture, moment_labels, 1, 100,
                                                    {{"M", moment_shear_border, 100}, {"V", 0, moment_shear_border}});
    moment_picture.set_fore_color(color_black);

    Label_layout deflection_labels(deflection_picture);
    deflection_labels.set_group("w");
    scale = Diagram_scale(env_deflection_max, env_deflection_min);
    result_base_y = deflection_axis_y;
    deflection_labels.set_row(maximum_curve_row);
    Draw_deflection_envelope(deflection_picture, result_margin, result_base_y, env_deflection_max, scale, true);
    deflection_labels.set_row(minimum_curve_row);
    Draw_deflection_envelope(deflection_picture, result_margin, result_base_y, env_deflection_min, scale, false);
    Draw_result_axis(deflection_picture, result_margin, result_base_y);
    labels_font(deflection_picture);
    Place_labels_and_list_left_out_on_screen(deflection_picture, deflection_labels, 1, 0, 100, 100);
    deflection_picture.set_fore_color(color_black);
}

void Result_span_widths(float& margin)
{
    float total = 0;
    for (int i = 1; i <= span_count && i <= max_spans; ++i)
        total += span_length[i];
    for (int i = 1; i <= span_count && i <= max_spans; ++i)
        result_span_width[i] = total > 0 ? (100 - 2 * margin) / total * span_length[i] : 0;
}

void Draw_result_axis(Picture& picture, float& x0, float& y0)
{
    picture.line(x0, y0 - support_tick, x0, y0 + support_tick, color_black);
    float x = x0;
    for (int i = 1; i <= span_count && i <= max_spans; ++i) {
        picture.line(x, y0, x + result_span_width[i], y0);
        x += result_span_width[i];
        picture.line(x, y0 - support_tick, x, y0 + support_tick, color_black);
    }
    x = x0;
    for (int i = 1; i <= span_count && i <= max_spans; ++i) {
        if (span_length[i] > 0) {
            const float per_m = result_span_width[i] / span_length[i];
            for (int j = 3; j <= n_table_points[i] && j <= max_calc_points; ++j) {
                const float xt = x + per_m * table_point_x[i][j];
                if (j == mid_span_table_point) {
                    picture.set_draw_width(2);
                    picture.line(xt, y0 - mid_span_tick, xt, y0 + mid_span_tick, color_black);
                } else {
                    picture.line(xt, y0 - tenth_tick, xt, y0 + tenth_tick);
                }
                picture.set_draw_width(1);
            }
        }
        x += result_span_width[i];
    }
}

void Draw_moment_envelope(Picture& picture, float& x0, float& y0, const Point_table& table, float& scale,
                          bool maximum)
{
    Walk_moment_envelope(picture, x0, y0, table, scale, pen(maximum, color_curve_green), screen_style());
}

void Draw_shear_envelope(Picture& picture, float& x0, float& y0, const Point_table& table, float& scale,
                         bool maximum)
{
    Walk_shear_envelope(picture, x0, y0, table, scale, pen(maximum, color_curve_green), screen_style());
}

void Draw_deflection_envelope(Picture& picture, float& x0, float& y0, const Point_table& table, float& scale,
                              bool maximum)
{
    Walk_deflection_envelope(picture, x0, y0, table, scale, pen(maximum, color_deflection_green), screen_style());
}

void Label_moment_zeros(int16_t i, Picture& picture, int16_t k, const Span_points& points, float xk, float xk1,
                        float& y0)
{
    if (const std::optional<Moment_zero> zero = Find_moment_zero(i, points, k, xk, xk1))
        Draw_moment_zero_label(picture, zero->xm, y0, zero->position, zero->kind);
}

void Draw_moment_zero_label(Picture& picture, float xm, float& y0, float position, Zero_mark kind)
{
    Draw_zero_mark(picture, xm, y0, position, kind, screen_zero_mark, Span_at(result_margin, result_span_width, xm));
}
