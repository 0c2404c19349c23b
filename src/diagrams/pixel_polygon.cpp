// Filled shapes of the diagrams in whole pixels.
#include "diagrams/pixel_polygon.h"

#include <vector>

#include "platform/invariant.h"

// The picture's width and height are read after the switch to pixels, so they are pixel counts. On
// a 200 × 100 picture, the point (25, 55) maps to (50, 45).
Pixel_point Pixels_for_filled_shapes(Picture& picture, Bgr_color fill, double x, double y)
{
    picture.set_pixel_scale();
    picture.set_fill_style(Fill_style::solid);
    picture.set_fill_color(fill);
    picture.set_draw_width(1);
    const double w = picture.scale_width(), h = picture.scale_height();
    return {x * w / 100, h - y * h / 100};
}

void Offset_polygon_points(Polygon_points& points, int count, double dx, double dy)
{
    // Both functions refuse a count outside 0 to 10, the size of the buffer.
    Zolm_check(count >= 0 && count <= static_cast<int>(points.size()), "more corners than the buffer holds");
    for (int i = 0; i < count; ++i) {
        Polygon_point& p = points[static_cast<size_t>(i)];
        p.x = Round_to_pixel(p.x + dx);
        p.y = Round_to_pixel(p.y + dy);
    }
}

void Draw_polygon_points(Picture& picture, const Polygon_points& points, int count)
{
    Zolm_check(count >= 0 && count <= static_cast<int>(points.size()), "more corners than the buffer holds");
    std::vector<Picture::Point> corners;
    for (int i = 0; i < count; ++i)
        corners.emplace_back(points[static_cast<size_t>(i)].x, points[static_cast<size_t>(i)].y);
    // The fill colour and style come from the last call to Pixels_for_filled_shapes.
    picture.polygon(corners, picture.fore_color(), true);
}
