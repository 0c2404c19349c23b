// The recording drawing surface.
#include "platform/picture.h"

void Recorded_picture::set_scale(float left, float top, float width, float height)
{
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
}

void Recorded_picture::clear()
{
    items.clear();
    ++clear_count;
}

void Recorded_picture::line(double x1, double y1, double x2, double y2, Bgr_color color)
{
    items.push_back({"line", {x1, y1, x2, y2}, {}, color});
}

void Recorded_picture::box(double x1, double y1, double x2, double y2, Bgr_color color, bool filled)
{
    items.push_back({filled ? "filled_box" : "box", {x1, y1, x2, y2}, {}, color});
}

void Recorded_picture::circle(double x, double y, double radius, Bgr_color color)
{
    items.push_back({"circle", {x, y, radius}, {}, color});
}

void Recorded_picture::polygon(const std::vector<std::pair<double, double>>& points, Bgr_color color, bool filled)
{
    Item item{filled ? "filled_polygon" : "polygon", {}, {}, color};
    for (const auto& [x, y] : points) {
        item.coords.push_back(x);
        item.coords.push_back(y);
    }
    items.push_back(item);
}

void Recorded_picture::text(double x, double y, const std::string& text)
{
    items.push_back({"text", {x, y}, text, 0});
}

// A nominal character cell of 1/100 of the scale width by 1/30 of the height keeps label placement finite.
double Recorded_picture::text_width(const std::string& text) const
{
    return static_cast<double>(text.size()) * (width_ < 0 ? -width_ : width_) / 100.0;
}

double Recorded_picture::text_height(const std::string&) const
{
    return (height_ < 0 ? -height_ : height_) / 30.0;
}
