// The buckling sketch of the main window.
//
// Notation: user units of the picture unless said. x0 is the left end of span 1, y0 the bottom edge of the
// band, y0 + 25 its top edge (the top flange); w(i) = buck_sketch_span_width(i) is the drawn width of span
// i, xs(i) its left end (xs(1) = x0, xs(i + 1) = xs(i) + w(i)), L(i) its length in m; a position p (m)
// along span i lies at x = xs(i) + w(i) / L(i) x p. The support symbols are drawn in pixels of the picture,
// pixel y running down from its top edge.
#include "dialogs/buckling/buckling_sketch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "diagrams/left_out_labels.h"
#include "model/model.h"
#include "platform/label_layout.h"
#include "platform/number_format.h"
#include "platform/picture_scale.h"
#include "platform/windows.h"

namespace {
constexpr double band_height = 25;
constexpr Bgr_color band_grey = 0x00C0C0C0;
constexpr Bgr_color edge_blue = 0x00FF0000;
constexpr Bgr_color stiffener_magenta = 0x00FF00FF;
constexpr const char* label_font = "arial";
constexpr double label_font_size = 7.5;  // points
constexpr int support_size = 8;          // pixels: the triangle's base
// The buckling dialog's lists offer 0 to 6 restraint points per flange.
constexpr int max_restraint_points = 6;
// Beyond 100 panels a span's stiffener lines would merge into a block; only a damaged file gets there, as
// the stiffener dialog keeps the spacing between the web height and the span length.
constexpr float max_stiffener_panels = 100;
constexpr int continuous_restraint_dots = 30;
constexpr double restraint_dot_radius = 0.5;
constexpr double continuous_dot_radius = 0.3;

void user_scale(Picture& picture)
{
    Set_picture_scale(picture, 0, 100, 100, 0);
}

// The spans there are to draw: span_count, or none when it lies outside 1..5 (a damaged file).
int spans()
{
    return span_count >= 1 && span_count <= max_spans ? span_count : 0;
}

float span_left(float x0, int span)
{
    float x = x0;
    for (int i = 1; i < span; ++i)
        x += buck_sketch_span_width[i];
    return x;
}

// Positions along a span divide by its length: a span that is not positive long has none.
bool has_positions(int span)
{
    return span_length[span] > 0;
}

double position_x(float x0, int span, double p)
{
    return span_left(x0, span) + static_cast<double>(buck_sketch_span_width[span]) / span_length[span] * p;
}

bool Buck_sketch_span_widths(float x0)
{
    float sum = 0;
    for (int i = 1; i <= spans(); ++i)
        sum += span_length[i];
    if (!(sum > 0) || !std::isfinite(sum))
        return false;
    // 100 - 1.8 x0 is rounded to a single before the division: with x0 = 1.5 the band covers 97.3 units.
    const float usable = static_cast<float>(100.0 - 1.8 * static_cast<double>(x0));
    for (int i = 1; i <= spans(); ++i)
        buck_sketch_span_width[i] = usable / sum * span_length[i];
    return true;
}

void Buck_sketch_beam(Picture& picture, float x0, float y0)
{
    picture.set_fill_color(band_grey);
    picture.set_fill_style(Fill_style::solid);
    picture.set_draw_width(1);
    for (int i = 1; i <= spans(); ++i) {
        const double xs = span_left(x0, i);
        picture.box(xs, y0, xs + buck_sketch_span_width[i], y0 + band_height);
    }
    picture.set_draw_width(2);
    for (int i = 1; i <= spans(); ++i) {
        const double xs = span_left(x0, i);
        picture.line(xs, y0, xs + buck_sketch_span_width[i], y0, edge_blue);
    }
    for (int i = 1; i <= spans(); ++i) {
        const double xs = span_left(x0, i);
        picture.line(xs, y0 + band_height, xs + buck_sketch_span_width[i], y0 + band_height, edge_blue);
    }
}

// Height of the support triangle: size x sin 60 degrees, with pi as a single (3.1415927).
double pin_height(int size)
{
    constexpr float pi_single = 3.1415927f;
    return size * std::sin(60.0 * static_cast<double>(pi_single) / 180.0);
}

// The triangle's corners relative to its apex, each rounded to a whole pixel: the apex (s/2, 0) and the
// base corners (s, h) and (0, h); for s = 8, h = 6.93 gives 7.
std::array<Pixel_point, 3> Buck_sketch_pin_points(int size)
{
    const double h = Round_to_pixel(pin_height(size));
    return {{{static_cast<double>(Round_to_pixel(size / 2.0)), 0.0},
             {static_cast<double>(size), h},
             {0.0, h}}};
}

// A simple support: a filled triangle with its apex at the support point (px, py) and its base `size`
// pixels wide below it, and a base line under it 16 pixels wide.
void Buck_sketch_pin(Picture& picture, double px, double py, int size)
{
    std::vector<Picture::Point> corners;
    for (const Pixel_point& c : Buck_sketch_pin_points(size))
        corners.push_back({Round_to_pixel(px + c.x - size / 2), Round_to_pixel(py + c.y)});
    picture.polygon(corners, picture.fore_color(), true);
    const double h = pin_height(size);
    picture.line(px - 8, py + h, px + 8, py + h);
}

// A fixed end: a wall from 30 pixels above to 10 below the support point, with nine ticks 5 pixels long on
// the outer side, left of the first node and right of the last.
void Buck_sketch_fixed(Picture& picture, double px, double py, int node)
{
    double outward;
    if (node == 1)
        outward = -1;
    else if (node == n_nodes)
        outward = 1;
    else
        return;  // only the end supports can be fixed
    constexpr double tick = 5;
    picture.line(px, py + 10, px, py - 30);
    for (int d = -30; d <= 10; d += 5)
        picture.line(px, py + d, px + outward * tick, py + d);
}

void Buck_sketch_supports(Picture& picture, float x0, float y0)
{
    // Only the nodes of the spans drawn; n_nodes is span_count + 1 but for a damaged file.
    const int nodes = std::min<int>(n_nodes, spans() + 1);
    float x = x0;
    for (int j = 1; j <= nodes; ++j) {
        if (j > 1)
            x += buck_sketch_span_width[j - 1];
        picture.set_pixel_scale();
        picture.set_fill_style(Fill_style::solid);
        picture.set_fill_color(color_black);
        picture.set_draw_width(1);
        const double width_px = picture.scale_width(), height_px = picture.scale_height();
        const double px = width_px / 100 * x;
        const double py = height_px - height_px / 100 * y0;
        picture.set_current_x(px);
        picture.set_current_y(py);
        if (node_support_code[j] == "R") {
            Buck_sketch_pin(picture, px, py, support_size);
            user_scale(picture);
        } else if (node_support_code[j] == "I") {
            Buck_sketch_fixed(picture, px, py, j);
        }
    }
    user_scale(picture);
}

void set_label_font(Picture& picture)
{
    picture.set_font_name(label_font);
    picture.set_font_size(label_font_size);
}

double span_middle(float x0, int span)
{
    return span_left(x0, span) + buck_sketch_span_width[span] / 2.0;
}

// Panels of the span's web: L / a rounded up, so that a spacing dividing the span exactly gives L / a
// itself, formed in single precision as the values are stored (a = 1000 L then gives exactly 1 panel).
// 0 when no stiffener can be drawn: a span or a spacing that is not positive, or more than 100 panels.
int stiffener_panels(int span)
{
    const float length = span_length[span];
    const float spacing = web_stiffener_spacing[span];
    if (!(length > 0) || !(spacing > 0))
        return 0;
    const float panels = length / (spacing / 1000.0f);
    if (!(panels <= max_stiffener_panels))
        return 0;
    return static_cast<int>(std::ceil(panels));
}

// x of the span's web stiffeners: the interior panel ends only, the span's ends being its supports.
std::vector<double> web_stiffener_xs(float x0, int span)
{
    std::vector<double> xs;
    if (web_stiffener_flag[span] != 1)
        return xs;
    const int panels = stiffener_panels(span);
    if (panels == 0)
        return xs;
    const float panel = span_length[span] / static_cast<float>(panels);
    for (int k = 1; k < panels; ++k)
        xs.push_back(position_x(x0, span, k * static_cast<double>(panel)));
    return xs;
}

void Buck_sketch_web_stiffeners(Picture& picture, float x0, float y0)
{
    for (int i = 1; i <= spans(); ++i) {
        picture.set_draw_width(2);
        for (double x : web_stiffener_xs(x0, i))
            picture.line(x, y0 + 2, x, y0 + band_height, stiffener_magenta);
    }
    picture.set_draw_width(1);
}

// The x of a rigid end post's two lines at each end of the span.
std::vector<double> end_post_xs(float x0, int span)
{
    if (end_stiffener_type[span] != 1)
        return {};
    const double xs = span_left(x0, span);
    const double xe = xs + buck_sketch_span_width[span];
    return {xs + 1, xs, xe, xe - 1};
}

bool drawable_restraint_count(int count)
{
    return count > 0 && count <= max_restraint_points;
}

// `count` filled dots equally spaced along the span, at k L / (count + 1) for k = 1..count, on the flange
// line at y.
void flange_dots(Picture& picture, float x0, int span, int count, double y, double radius)
{
    if (!has_positions(span))
        return;
    const double spacing = span_length[span] / static_cast<double>(count + 1);
    for (int k = 1; k <= count; ++k)
        picture.circle(position_x(x0, span, k * spacing), y, radius, picture.fore_color());
}

void Buck_sketch_continuous_bot(Picture& picture, float x0, float y0)
{
    for (int i = 1; i <= spans(); ++i)
        if (bot_flange_restrained[i] != 0)
            flange_dots(picture, x0, i, continuous_restraint_dots, y0, continuous_dot_radius);
}

void Buck_sketch_continuous_top(Picture& picture, float x0, float y0)
{
    for (int i = 1; i <= spans(); ++i)
        if (top_flange_restrained[i] != 0)
            flange_dots(picture, x0, i, continuous_restraint_dots, y0 + band_height, continuous_dot_radius);
}

void Buck_sketch_restraints_top(Picture& picture, float x0, float y0)
{
    for (int i = 1; i <= spans(); ++i)
        if (drawable_restraint_count(ltb_restraints_top[i]))
            flange_dots(picture, x0, i, ltb_restraints_top[i], y0 + band_height, restraint_dot_radius);
}

void Buck_sketch_restraints_bot(Picture& picture, float x0, float y0)
{
    for (int i = 1; i <= spans(); ++i)
        if (drawable_restraint_count(ltb_restraints_bot[i]))
            flange_dots(picture, x0, i, ltb_restraints_bot[i], y0, restraint_dot_radius);
}

// A rigid end post: two lines one unit apart at each end of the span.
void Buck_sketch_end_stiffeners(Picture& picture, float x0, float y0)
{
    picture.set_draw_width(2);
    for (int i = 1; i <= spans(); ++i)
        for (double x : end_post_xs(x0, i))
            picture.line(x, y0, x, y0 + band_height);
    picture.set_draw_width(1);
}

// The labels wait in the sketch's layout and are placed once everything is drawn, clear of one another, of
// the band's edges, the stiffeners, the end posts, the dots and the support symbols, and inside the picture.
// A label is a name at name_x and a value at value_x, both with their top at `top`; the value follows right
// behind a name wider than the room the sketch leaves it. It stays over its span. A span too short for it
// lends it room on either side, twice the label's width, so that it may stand wholly beside the span, past
// the support symbol at its end: covering the span would put it over the supports at both of its ends. A
// label listed by kind (a buckling-length factor) stands wholly between its span's supports, or is listed:
// beside its span it reads as the neighbour's.
struct Span_label {
    int span;
    double mirror_y, name_x, value_x, top;
    std::string name, value;
    // The kind a list of those left out names it by ("k-bot span 4: 0.70"), the same in both languages as the
    // label's own name; none for a label that is not listed by kind.
    std::string kind;
};

double value_place(const Picture& picture, const Span_label& label)
{
    return std::max(label.value_x, label.name_x + picture.text_width(label.name));
}

double label_width(const Picture& picture, const Span_label& label)
{
    return value_place(picture, label) + picture.text_width(label.value) - label.name_x;
}

// The labels of spans too short for them go first: they have the least room, and the others can make way
// within their own spans.
void write_span_labels(Picture& picture, float x0, const std::vector<Span_label>& labels)
{
    for (const bool short_span : {true, false})
        for (const Span_label& label : labels) {
            const double width = label_width(picture, label);
            const double left = span_left(x0, label.span), right = left + buck_sketch_span_width[label.span];
            if ((width > right - left) != short_span)
                continue;
            const bool by_kind = !label.kind.empty();
            const double room = short_span && !by_kind ? 2 * width : 0;
            if (Label_layout* layout = picture.label_layout())
                layout->set_group(label.kind);
            Label_spot spot{label.mirror_y, left - room, right + room, label.span};
            if (by_kind) {
                spot.listed = Listed_as{label.value, 0};  // no value ranks before another: listed by span
                spot.within_span = true;
            }
            Begin_label(picture, spot);
            Label_text(picture, label.name_x, label.top, label.name);
            Label_text(picture, value_place(picture, label), label.top, label.value);
        }
}

void Buck_sketch_stiffener_labels(Picture& picture, float x0, float y0)
{
    set_label_font(picture);
    std::vector<Span_label> labels;
    for (int i = 1; i <= spans(); ++i) {
        if (web_stiffener_flag[i] <= 0)
            continue;
        const double middle = span_middle(x0, i);
        // On the web under the top flange or, where the stiffeners leave it no room (the band is no higher than
        // a line of text on the main window), mirrored above the top flange.
        labels.push_back({i, y0 + band_height, middle - 4, middle + 1, y0 + band_height, "aw =",
                          Format_number(web_stiffener_spacing[i], " #00"), ""});
    }
    write_span_labels(picture, x0, labels);
    picture.set_fore_color(color_black);
}

// The height in user units of the support symbols' foot, the base line under the triangles.
double support_foot(Picture& picture, float y0)
{
    const Pixel_point band_bottom = picture.to_pixels(0, y0);
    return picture.from_surface_pixels({band_bottom.x, band_bottom.y + pin_height(support_size)}).second;
}

void Buck_sketch_k_labels(Picture& picture, float x0, float y0)
{
    set_label_font(picture);
    const double foot = support_foot(picture, y0);
    // The top flange's high above the band where a line of text is left above it; else standing on the band
    // (the main window's sketch, where less than a line stands above y0 + 55), so that the line above it holds
    // the list of those left out. The bottom flange's below the band, or below the
    // supports' foot where a support stands in its way.
    const double line = picture.text_height("k-top= ");
    const bool line_above = 100 - (y0 + 55) >= line;
    const double top_mirror = line_above ? y0 + 55 : y0 + band_height;
    const double top_line = line_above ? y0 + 55 : y0 + band_height + line;
    std::vector<Span_label> labels;
    for (int i = 1; i <= spans(); ++i) {
        const double middle = span_middle(x0, i);
        labels.push_back({i, top_mirror, middle - 5, middle + 1, top_line, "k-top= ",
                          Format_number(ltb_k_top[i], " #0.00"), "k-top"});
        labels.push_back(
            {i, foot, middle - 5, middle + 1, y0 - 5, "k-bot=", Format_number(ltb_k_bot[i], " #0.00"), "k-bot"});
    }
    write_span_labels(picture, x0, labels);
    picture.set_fore_color(color_black);
}

// The state a drawn sketch leaves, for a picture left empty.
void leave_sketch_state(Picture& picture)
{
    user_scale(picture);
    set_label_font(picture);
    picture.set_fore_color(color_black);
    picture.set_fill_color(color_black);
    picture.set_fill_style(Fill_style::solid);
    picture.set_draw_width(1);
}
}

void Draw_buckling_sketch(Picture& picture, float x0, float y0)
{
    picture.clear();
    if (ltb_check_off)
        Main_form().set_enabled("cmd_lat_buck", false);
    if (!Buck_sketch_span_widths(x0)) {
        leave_sketch_state(picture);
        return;
    }
    user_scale(picture);
    Label_layout labels(picture);
    Buck_sketch_beam(picture, x0, y0);
    Buck_sketch_supports(picture, x0, y0);
    Buck_sketch_stiffener_labels(picture, x0, y0);
    if (!ltb_check_off)
        Buck_sketch_k_labels(picture, x0, y0);
    Buck_sketch_web_stiffeners(picture, x0, y0);
    if (!ltb_check_off) {
        Buck_sketch_continuous_bot(picture, x0, y0);
        Buck_sketch_continuous_top(picture, x0, y0);
    }
    // Restraint points show whether or not the check is on: they are input the check will use.
    Buck_sketch_restraints_top(picture, x0, y0);
    Buck_sketch_restraints_bot(picture, x0, y0);
    Buck_sketch_end_stiffeners(picture, x0, y0);
    // A label with no free place is listed along the picture's foot, else under its top.
    Place_labels_and_list_left_out_on_screen(picture, labels, 1, 0, 100, 99);
}

void Redraw_buckling_sketch(float y0)
{
    buck_sketch_x0 = 1.5f;
    buck_sketch_y0 = y0;
    Picture& sketch = Main_form().picture("Picbuck");
    Draw_buckling_sketch(sketch, buck_sketch_x0, buck_sketch_y0);
    user_scale(sketch);
}
