// The drawing state and the mapping of a drawing surface, shared by every surface.
//
// Notation: the frame is the rectangle of the surface, in pixels, that the current scale maps onto (the
// whole surface, or the rectangle a routine is painted into); a point (x, y) of the scale (left, top, width,
// height) lies at the pixel (frame.x + (x - left) / width * frame.width, frame.y + (y - top) / height *
// frame.height).
#include "platform/picture.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "platform/invariant.h"
#include "platform/twips.h"

namespace {
// How far a drawing reaches beyond each edge of its picture, in sizes of the picture: nothing drawn further
// out could be seen, and no surface meets a coordinate it cannot hold (a span of 3e37 m drawn to scale).
constexpr double drawing_band = 16;
// The farthest whole pixel: beyond every surface (16 times the largest printed page), and within an int.
constexpr double farthest_pixel = 1 << 24;

// `v` within the band of a scale axis starting at `start` and `extent` long (either way).
double within_band(double v, double start, double extent)
{
    const double a = start - drawing_band * extent, b = start + (1 + drawing_band) * extent;
    return std::clamp(v, std::min(a, b), std::max(a, b));
}

bool finite(std::initializer_list<Picture::Point> points)
{
    return std::all_of(points.begin(), points.end(),
                       [](const Picture::Point& p) { return std::isfinite(p.first) && std::isfinite(p.second); });
}
}

int Round_to_pixel(double coordinate)
{
    // A shape whose place is no number is dropped before it is drawn; the pixel here only keeps the
    // conversion to an integer defined.
    if (std::isnan(coordinate))
        return 0;
    // nearbyint rounds in the current rounding mode, which is to nearest with ties to even.
    return static_cast<int>(std::nearbyint(std::clamp(coordinate, -farthest_pixel, farthest_pixel)));
}

Picture::Pixel_rect Picture::frame() const
{
    if (state_.frame)
        return *state_.frame;
    return {0, 0, surface_width(), surface_height()};
}

Picture::Scale Picture::current_scale() const
{
    const Pixel_rect f = frame();
    switch (state_.mode) {
    case Scale_mode::twips: {
        const double tpp = twips_per_pixel();
        return {0, 0, static_cast<float>(f.width * tpp), static_cast<float>(f.height * tpp)};
    }
    case Scale_mode::pixels:
        return {0, 0, static_cast<float>(f.width), static_cast<float>(f.height)};
    case Scale_mode::user:
        return state_.user;
    }
    return state_.user;
}

bool Picture::has_area() const
{
    const Pixel_rect f = frame();
    return f.width > 0 && f.height > 0;
}

bool Picture::draws() const
{
    return !measuring_only_ && has_area();
}

Pixel_point Picture::to_pixels(double x, double y) const
{
    const Scale s = current_scale();
    const Pixel_rect f = frame();
    // A scale of zero size (the twips or pixel scale of a surface of zero size) puts every point at the corner.
    const double px = s.width != 0 ? (x - s.left) / s.width * f.width : 0.0;
    const double py = s.height != 0 ? (y - s.top) / s.height * f.height : 0.0;
    return {f.x + px, f.y + py};
}

Picture::Point Picture::from_pixels(Pixel_point p) const
{
    const Scale s = current_scale();
    const Pixel_rect f = frame();
    const double x = f.width != 0 ? s.left + (p.x - f.x) / f.width * s.width : s.left;
    const double y = f.height != 0 ? s.top + (p.y - f.y) / f.height * s.height : s.top;
    return {x, y};
}

Picture::Scale Picture::drawing_scale() const
{
    return state_.host_scale ? *state_.host_scale : current_scale();
}

Picture::Point Picture::to_drawing(double x, double y) const
{
    Point drawn{x, y};
    if (state_.host_scale) {
        // Through the pixels of the surface into the scale outside the painted rectangle, which covers the
        // whole surface.
        const Pixel_point p = to_pixels(x, y);
        const Scale& h = *state_.host_scale;
        const double w = surface_width(), ht = surface_height();
        drawn = {h.left + p.x / w * h.width, h.top + p.y / ht * h.height};
    }
    const Scale s = drawing_scale();
    return {within_band(drawn.first, s.left, s.width), within_band(drawn.second, s.top, s.height)};
}

double Picture::to_drawing_length(double length) const
{
    double drawn = length;
    if (state_.host_scale) {
        const Scale s = current_scale();
        const double pixels = s.width != 0 ? std::fabs(length / s.width * frame().width) : 0.0;
        drawn = pixels / surface_width() * std::fabs(state_.host_scale->width);
    }
    return std::min(drawn, (1 + drawing_band) * std::fabs(drawing_scale().width));
}

Pixel_point Picture::drawing_to_pixels(Point p) const
{
    const Scale s = drawing_scale();
    const double w = surface_width(), h = surface_height();
    return {s.width != 0 ? (p.first - s.left) / s.width * w : 0.0, s.height != 0 ? (p.second - s.top) / s.height * h : 0.0};
}

double Picture::drawing_length_to_pixels(double length) const
{
    const Scale s = drawing_scale();
    return s.width != 0 ? std::fabs(length / s.width * surface_width()) : 0.0;
}

Picture_font Picture::drawn_font() const
{
    Picture_font f = state_.font;
    f.size = std::max(f.size * state_.font_factor, smallest_font_size());
    return f;
}

int Picture::drawn_width() const
{
    if (state_.width_factor == 1)
        return state_.draw_width;
    return std::max(1, Round_to_pixel(state_.draw_width * state_.width_factor));
}

void Picture::change_scale(Scale_mode mode, Scale user)
{
    const Pixel_point kept = to_pixels(state_.x, state_.y);
    state_.mode = mode;
    state_.user = user;
    const Point moved = from_pixels(kept);
    state_.x = moved.first;
    state_.y = moved.second;
}

void Picture::set_scale(float left, float top, float width, float height)
{
    // The mapping divides by the width and the height.
    if (width == 0 || height == 0 || !std::isfinite(width) || !std::isfinite(height))
        return;
    change_scale(Scale_mode::user, {left, top, width, height});
}

void Picture::set_pixel_scale()
{
    change_scale(Scale_mode::pixels, state_.user);
}

void Picture::set_fore_color(Bgr_color color)
{
    Zolm_check(Is_drawing_color(color), "a colour number that is no colour");
    state_.fore = color;
}

void Picture::set_fill_color(Bgr_color color)
{
    Zolm_check(Is_drawing_color(color), "a colour number that is no colour");
    state_.fill = color;
}

void Picture::set_draw_width(int pixels)
{
    state_.draw_width = std::max(1, pixels);
}

void Picture::set_font(const std::string& name, double size, bool bold)
{
    state_.font.name = name;
    state_.font.size = size;
    state_.font.bold = bold;
}

void Picture::clear()
{
    // A painted routine draws over the surface around it; it has nothing of its own to erase.
    if (!state_.host_scale && !measuring_only_)
        clear_surface();
    state_.x = scale_left();
    state_.y = scale_top();
}

double Picture::pixels_per_millimetre() const
{
    constexpr double millimetres_per_inch = 25.4;
    return twips_per_inch / millimetres_per_inch / twips_per_pixel();
}

void Picture::sink_line(double x1, double y1, double x2, double y2)
{
    if (line_sink_)
        line_sink_->push_back({to_pixels(x1, y1), to_pixels(x2, y2), static_cast<double>(drawn_width())});
}

void Picture::sink_circle(double x, double y, double radius, double start_angle, double end_angle)
{
    if (!line_sink_)
        return;
    constexpr double pi = 3.14159265358979;
    constexpr double most_per_chord = pi / 12;
    if (end_angle < start_angle)
        end_angle += 2 * pi;
    const Pixel_point centre = to_pixels(x, y);
    const double r = std::fabs(to_pixels(x + radius, y).x - centre.x);
    const int chords = std::max(1, static_cast<int>(std::ceil((end_angle - start_angle) / most_per_chord)));
    // Counter-clockwise as the surface shows it: pixel y runs down.
    const auto at = [&](double a) { return Pixel_point{centre.x + r * std::cos(a), centre.y - r * std::sin(a)}; };
    for (int i = 0; i < chords; ++i)
        line_sink_->push_back({at(start_angle + (end_angle - start_angle) * i / chords),
                               at(start_angle + (end_angle - start_angle) * (i + 1) / chords),
                               static_cast<double>(drawn_width())});
}

void Picture::line(double x1, double y1, double x2, double y2, Bgr_color color)
{
    Zolm_check(Is_drawing_color(color), "a colour number that is no colour");
    const Point from = to_drawing(x1, y1), to = to_drawing(x2, y2);
    sink_line(x1, y1, x2, y2);
    state_.x = x2;
    state_.y = y2;
    if (draws() && finite({from, to}))
        draw_line(from, to, color);
}

void Picture::line(double x1, double y1, double x2, double y2)
{
    line(x1, y1, x2, y2, state_.fore);
}

void Picture::box(double x1, double y1, double x2, double y2, Bgr_color color, bool filled)
{
    Zolm_check(Is_drawing_color(color), "a colour number that is no colour");
    std::optional<Bgr_color> fill;
    if (filled)
        fill = color;
    else if (state_.fill_style == Fill_style::solid)
        fill = state_.fill;
    const Point corner1 = to_drawing(x1, y1), corner2 = to_drawing(x2, y2);
    sink_line(x1, y1, x2, y1);
    sink_line(x2, y1, x2, y2);
    sink_line(x2, y2, x1, y2);
    sink_line(x1, y2, x1, y1);
    state_.x = x2;
    state_.y = y2;
    // A box of zero size is no shape; a wide pen would print it as a dot.
    if (draws() && !(x1 == x2 && y1 == y2) && finite({corner1, corner2}))
        draw_box(corner1, corner2, color, fill);
}

void Picture::box(double x1, double y1, double x2, double y2)
{
    box(x1, y1, x2, y2, state_.fore, false);
}

void Picture::circle(double x, double y, double radius, Bgr_color color)
{
    Zolm_check(Is_drawing_color(color), "a colour number that is no colour");
    std::optional<Bgr_color> fill;
    if (state_.fill_style == Fill_style::solid)
        fill = state_.fill;
    state_.x = x;
    state_.y = y;
    if (radius != 0)
        sink_circle(x, y, radius, 0, 2 * 3.14159265358979);
    if (draws() && radius != 0 && finite({to_drawing(x, y), {radius, 0}}))
        draw_circle(to_drawing(x, y), to_drawing_length(radius), color, std::nullopt, fill);
}

void Picture::circle(double x, double y, double radius, Bgr_color color, double start_angle, double end_angle)
{
    Zolm_check(Is_drawing_color(color), "a colour number that is no colour");
    state_.x = x;
    state_.y = y;
    if (radius != 0)
        sink_circle(x, y, radius, start_angle, end_angle);
    if (draws() && radius != 0 && finite({to_drawing(x, y), {radius, 0}}))
        draw_circle(to_drawing(x, y), to_drawing_length(radius), color, Arc_angles{start_angle, end_angle}, std::nullopt);
}

void Picture::polygon(const std::vector<Point>& points, Bgr_color color, bool filled)
{
    Zolm_check(Is_drawing_color(color), "a colour number that is no colour");
    if (!has_area())
        return;
    std::vector<Point> drawn;
    drawn.reserve(points.size());
    for (const auto& [x, y] : points)
        drawn.push_back(to_drawing(x, y));
    for (size_t i = 0; i < points.size(); ++i) {
        const Point& next = points[(i + 1) % points.size()];
        sink_line(points[i].first, points[i].second, next.first, next.second);
    }
    if (draws() && std::all_of(drawn.begin(), drawn.end(), [](const Point& p) { return finite({p}); }))
        draw_polygon(drawn, color, filled ? std::optional<Bgr_color>(state_.fill) : std::nullopt);
}

void Picture::print(const std::string& text, Print_end end)
{
    const Point top_left = to_drawing(state_.x, state_.y);
    if (end == Print_end::same_line) {
        // Behind the text as the surface shows it: to the right, whichever way the scale's x runs.
        state_.x += (scale_width() < 0 ? -1 : 1) * text_width(text);
    } else {
        state_.x = scale_left();
        state_.y += (scale_height() < 0 ? -1 : 1) * text_height(text);
    }
    if (draws() && !text.empty() && finite({top_left}))
        draw_text(top_left, text);
}

void Picture::text(double x, double y, const std::string& text)
{
    state_.x = x;
    state_.y = y;
    print(text);
}

double Picture::text_width(const std::string& text) const
{
    const Pixel_rect f = frame();
    return f.width > 0 ? std::fabs(text_width_pixels(text) / f.width * scale_width()) : 0.0;
}

double Picture::text_height(const std::string&) const
{
    const Pixel_rect f = frame();
    return f.height > 0 ? std::fabs(line_height_pixels() / f.height * scale_height()) : 0.0;
}

void Picture::paint_drawing(Picture_drawing drawing, double design_width_twips, double design_height_twips, double x,
                            double y, double width, double height)
{
    if (!drawing || !draws() || design_width_twips <= 0 || design_height_twips <= 0)
        return;
    const Scale s = current_scale();
    const Pixel_rect f = frame();
    const Pixel_point corner = to_pixels(x, y);
    // The height runs down the surface whichever way the scale's y runs.
    const Pixel_rect target{corner.x, corner.y, std::fabs(width / s.width * f.width), std::fabs(height / s.height * f.height)};
    if (!(target.width > 0) || !(target.height > 0))
        return;

    const State saved = state_;
    State routine;
    routine.frame = target;
    routine.host_scale = saved.host_scale ? saved.host_scale : std::optional<Scale>(current_scale());
    // The rectangle's size against the design size, on the axis where it is the smaller; line widths are
    // designed in pixels of the standard screen and drawn in pixels of this surface.
    const double tpp = twips_per_pixel();
    const double factor =
        std::min(target.width * tpp / design_width_twips, target.height * tpp / design_height_twips);
    routine.font_factor = factor;
    routine.width_factor = factor * standard_twips_per_pixel / tpp;
    routine.mode = Scale_mode::user;
    routine.user = {0, 0, static_cast<float>(design_width_twips), static_cast<float>(design_height_twips)};
    state_ = routine;
    drawing(*this);
    state_ = saved;
}
