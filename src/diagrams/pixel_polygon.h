// Filled shapes of the diagrams in whole pixels: a buffer of corners as the screen's polygon call takes them
// (32-bit integers, y downwards), moved into place and drawn filled by the winding rule, and the colours the
// diagrams fill and label with.
#pragma once
#include <array>
#include <cstdint>

#include "platform/picture.h"


struct Polygon_point {
    int32_t x = 0;
    int32_t y = 0;
};
// Ten corners; a triangle uses the first three, a load area four.
using Polygon_points = std::array<Polygon_point, 10>;

// Switches `picture` to pixels for filled shapes: fill style solid in `fill`, line width 1. Returns where the
// point (x, y) of the diagram units (x 0..100 from the left edge, y 0..100 from the bottom) lies in those
// pixels, (x W / 100, H - y H / 100) on a picture of W x H pixels.
Pixel_point Pixels_for_filled_shapes(Picture& picture, Bgr_color fill, double x, double y);
// Moves the first `count` corners by (dx, dy) pixels, each sum rounded to a whole pixel.
void Offset_polygon_points(Polygon_points& points, int count, double dx, double dy);
// The first `count` corners on `picture`, which must be in pixel scale: filled in its fill colour by the winding
// rule and outlined in its fore colour.
void Draw_polygon_points(Picture& picture, const Polygon_points& points, int count);
