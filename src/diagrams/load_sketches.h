// The small fixed sketches of the load dialogs that explain the columns of their tables: a trapezoidal load
// with x1, x2, q1 and q2, a point load with x and P, a concentrated moment with x and +M. They hold no data of
// the model and no text of either language.
//
// Sketch units: x from 0 at the left edge to 100 at the right, y from 0 at the bottom to 100 at the top;
// every sketch expects its picture in that user scale. Filled shapes are drawn in pixels (y downwards),
// where (x, y) lies at (x W / 100, H - y H / 100) for a picture of W x H pixels, and keep their pixel
// sizes whatever the picture's size; lines and labels scale with it. Labels in "arial" 8.
#pragma once
#include "diagrams/pixel_polygon.h"
#include "platform/picture.h"

// Module data: the corners of the last filled shape, in pixels.
extern Polygon_points load_sketch_points;

// The three sketches. The trapezoid leaves its picture in pixels with fill solid grey; the point load in
// the user scale with fill solid black; the moment in the user scale with fill transparent (colour black).
void Draw_trapezoid_sketch(Picture& picture);
void Draw_point_load_sketch(Picture& picture);
void Draw_moment_load_sketch(Picture& picture);

// Their pieces, in user units unless the piece fills a shape. The beam line of every sketch runs from
// (x1, y1) to (x2, y2): (5, 50) to (90, 50).
void Draw_load_sketch_beam(Picture& picture, float x1, float y1, float x2, float y2);
void Draw_trapezoid_dimensions(Picture& picture);
// The block in pixels, standing 5 units above the beam line from x 25 to 70, 20 units high at its left end
// and 40 at its right; the picture is left in pixels.
void Draw_trapezoid_block(Picture& picture);
void Draw_point_load_dimensions(Picture& picture);
// A black downward arrowhead 10 px wide and high with its tip on the beam line at x 40, and a shaft of
// 20 px above it; the user scale set again.
void Draw_point_load_arrow(Picture& picture);
void Draw_moment_load_dimensions(Picture& picture);
// A black downward arrowhead 8 px wide and high at x 50, its tip 1 px below the beam line, and the arc of a
// clockwise moment over the beam, centred at (41, 50) with radius 10 (along x), from 0.3 to 3 radians.
void Draw_moment_arrow(Picture& picture);

// Point builders into load_sketch_points, each corner rounded to a whole pixel; they return the corner
// count. Trapezoid: (0, 0), (a, b), (c, -d), (e, -f). Arrowhead: (0, 0), (s, 0), (s / 2, s).
int Trapezoid_points(double a, double b, double c, double d, double e, double f);
int Arrowhead_points(int s);
