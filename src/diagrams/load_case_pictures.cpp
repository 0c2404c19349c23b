// The drivers of the three load diagrams.
#include "diagrams/load_case_pictures.h"

#include <optional>

#include "diagrams/left_out_labels.h"
#include "diagrams/load_case_rows.h"
#include "diagrams/load_case_state.h"
#include "diagrams/load_factor_captions.h"
#include "model/analysis_results.h"
#include "model/annex_settings.h"
#include "model/load_names.h"
#include "model/loads.h"
#include "platform/label_layout.h"
#include "platform/picture_scale.h"

Load_case_drawing_state load_case_drawing_state;

namespace {
constexpr float row_gap = 7;
constexpr double label_size = 7;
// The labels left out are listed this far below the lowest row: on the picture's foot under the rows of a
// variable load, on the beam that stands under the rows of the permanent load.
constexpr float left_out_drop = 10;
constexpr float low_rows_by = 3;

// What differs between the three diagrams.
struct Case_diagram {
    Load_case load_case;
    bool& drawing_flag;
    float row_height;
    const float &sls, &uls_610a, &uls_610b;
    const float &user_sls_a, &user_sls_b, &user_uls_a, &user_uls_b;
};

// The drawing flag is set while its case is drawn, and cleared however the drawing ends.
class Drawing_case {
public:
    explicit Drawing_case(bool& flag) : flag_(flag) { flag_ = true; }
    ~Drawing_case() { flag_ = false; }
    Drawing_case(const Drawing_case&) = delete;
    Drawing_case& operator=(const Drawing_case&) = delete;

private:
    bool& flag_;
};

void set_diagram_units(Picture& picture)
{
    Set_picture_scale(picture, 0, 100, 100, 0);
}

bool draw_case(Picture& picture, float margin, float lowest_y, const Case_diagram& c, Case_rows rows,
               Without_room without_room)
{
    const Drawing_case drawing(c.drawing_flag);
    set_diagram_units(picture);
    if (!Case_diagram_span_widths())
        return true;
    // The labels keep clear of what the picture holds already (the beam under the G loads) where a layout
    // collected it.
    std::optional<Label_layout> own_labels;
    if (!picture.label_layout())
        own_labels.emplace(picture);
    Label_layout& labels = *picture.label_layout();
    labels.set_group({});
    labels.set_frame(0, 100, 100, 0);
    if (annex_code != "Use")
        Draw_case_factor_caption(picture, margin, lowest_y, c.sls, c.uls_610a, c.uls_610b);
    else
        Draw_case_factor_caption_user(picture, margin, lowest_y, c.user_sls_a, c.user_sls_b, c.user_uls_a,
                                      c.user_uls_b);
    case_row_height = rows == Case_rows::low ? c.row_height - low_rows_by : c.row_height;
    if (rows == Case_rows::low) {
        // The line under the caption, where the list hangs, is the list's: the loads' labels stand below it.
        picture.set_font_size(label_size);
        labels.set_frame(0, 100 - 2 * picture.text_height("0"), 100, 0);
    }
    case_row_gap = row_gap;
    const float step = case_row_height + case_row_gap;

    // Each row stands on the rows of the kinds below it that the case has; an absent row moves the rows
    // above it down. A trapezoidal row over a uniform one has half a gap more, room for its labels.
    const Case_load_lists& lists = Load_lists_of(c.load_case);
    const bool uniform = lists.uniform.count > 0, trapezoid = lists.trapezoid.count > 0;
    const bool point = lists.point.count > 0, moment = lists.moment.count > 0;
    // The rows of labels, one per kind of load: each keeps the order of its loads, and a label left out is
    // listed under its kind's name.
    const auto set_row = [&](Load_kind kind) {
        labels.set_row(static_cast<int>(kind));
        labels.set_group(Load_kind_name(kind));
    };
    set_row(Load_kind::uniform);
    if (uniform)
        Draw_case_uniform_loads(picture, margin, lowest_y, lists.uniform);
    set_diagram_units(picture);
    set_row(Load_kind::trapezoid);
    if (trapezoid)
        Draw_case_trapezoid_loads(picture, margin, uniform ? lowest_y + case_row_height + 1.5f * case_row_gap : lowest_y,
                                  lists.trapezoid);
    set_diagram_units(picture);
    const int below_point = (uniform ? 1 : 0) + (trapezoid ? 1 : 0);
    set_row(Load_kind::point);
    if (point)
        Draw_case_point_loads(picture, margin, lowest_y + below_point * step, lists.point);
    set_diagram_units(picture);
    const int below_moment = below_point + (point ? 1 : 0);
    set_row(Load_kind::moment);
    if (moment)
        Draw_case_moment_loads(picture, margin, lowest_y + below_moment * step, lists.moment);
    End_symbol(picture);
    set_diagram_units(picture);
    picture.set_font_name("Arial");
    picture.set_font_size(label_size);
    picture.set_fore_color(color_blue);
    labels.set_frame(0, 100, 100, 0);
    const bool printed =
        Place_labels_and_list_left_out_on_screen(picture, labels, 1, lowest_y - left_out_drop, 100, 100, without_room);
    picture.set_fore_color(color_black);
    return printed;
}
}

bool Case_diagram_span_widths()
{
    float total = 0;
    for (int s = 1; s <= span_count; ++s)
        total += span_length[s];
    // Every position is scaled by the total length (a damaged beam of no length gets no diagram).
    if (!(total > 0))
        return false;
    case_length_scale = (100 - 2 * sketch_margin) / total;
    for (int s = 1; s <= span_count; ++s)
        case_span_width[s] = case_length_scale * span_length[s];
    return true;
}

bool Draw_case_g(Picture& picture, float& margin, float& lowest_y, Case_rows rows, Without_room without_room)
{
    return draw_case(picture, margin, lowest_y,
                     {Load_case::g, drawing_case_g, 10, load_factor_g_sls, load_factor_g_610a, load_factor_g_610b,
               user_factor_g_sls_a, user_factor_g_sls_b, user_factor_g_uls_a, user_factor_g_uls_b},
                     rows, without_room);
}

bool Draw_case_q1(Picture& picture, float& margin, float& lowest_y, Case_rows rows, Without_room without_room)
{
    return draw_case(picture, margin, lowest_y,
                     {Load_case::q1, drawing_case_q1, 11, load_factor_q1_sls, load_factor_q1_610a, load_factor_q1_610b,
               user_factor_q1_sls_a, user_factor_q1_sls_b, user_factor_q1_uls_a, user_factor_q1_uls_b},
                     rows, without_room);
}

bool Draw_case_q2(Picture& picture, float& margin, float& lowest_y, Case_rows rows, Without_room without_room)
{
    return draw_case(picture, margin, lowest_y,
                     {Load_case::q2, drawing_case_q2, 11, load_factor_q2_sls, load_factor_q2_610a, load_factor_q2_610b,
               user_factor_q2_sls_a, user_factor_q2_sls_b, user_factor_q2_uls_a, user_factor_q2_uls_b},
                     rows, without_room);
}
