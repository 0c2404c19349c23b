// The rows of a load diagram: uniform and trapezoidal loads as grey areas with five arrows, scaled so that
// the largest value of the kind is the row height; point loads as arrows and moments as arcs of a fixed size;
// every load labelled in blue with its absolute value. Loads are positive downward and moments positive
// clockwise; the sign shows only as the direction of the arrows and arcs. Each load is a symbol of its own to
// the picture's label layout (label_layout.h): its value stands nearest it, and where it finds no room under
// or inside it, over it (its box, the tail of its arrow, its arc).
//
// Diagram units as in case_beam.h. Areas, arrowheads and the labels of areas and moments are drawn in pixel
// scale; a row leaves the picture in pixel scale or diagram units, and its driver sets the diagram units
// again after it. A row reads the drawing state (load_case_state.h) that Case_diagram_span_widths filled.
#pragma once
#include "model/loads.h"
#include "platform/picture.h"

// Where span `span` starts: the margin plus the widths of the spans before it.
float Case_span_start(float margin, int span);

// One row with its base line at y. A load on a span outside 1..span_count is not drawn.
void Draw_case_uniform_loads(Picture& picture, float margin, float y, const Uniform_loads& loads);
void Draw_case_trapezoid_loads(Picture& picture, float margin, float y, const Trapezoid_loads& loads);
void Draw_case_point_loads(Picture& picture, float margin, float y, const Point_loads& loads);
void Draw_case_moment_loads(Picture& picture, float margin, float y, const Moment_loads& loads);

// A load area with its bottom-left corner at (x, y), `width` long, `height_left` and `height_right` high
// (diagram units, upwards), in pixels rounded to whole ones: filled in the fill colour, outlined in the fore
// colour. The picture is in pixel scale.
void Draw_case_load_area(Picture& picture, float y, float x, float width, float height_right, float height_left);
// An arrow of a distributed load, pixel scale, black: down with its tip on (x, y); up with its tip on
// (x, y_top). `length` is in diagram units; the head is 4 pixels wide and high.
void Draw_case_arrow_down(Picture& picture, float length, float x, float y);
void Draw_case_arrow_up(Picture& picture, float length, float x, float y_top);
// The head of a point load at x on a row at y (diagram units), pixel scale: pointing down with its tip 3
// pixels below the base line for p >= 0, pointing up at the top of the shaft for p < 0.
void Draw_case_point_arrowhead(Picture& picture, float p, float x, float y);

// The corners into case_polygon_points, returning their count. A load area: (0, 0), (w, 0), (w, -hr) and
// (0, -hl) in whole pixels of the diagram lengths (per_x and per_y pixels per diagram unit).
int Case_area_points(float width, float height_right, float height_left, float per_x, float per_y);
// Arrowheads `size` pixels wide and as high (the height 60 sin(1 degree) size, rounded): down with the tip at
// (size/2, height) over the base (size, 0), (0, 0); up with the tip at (size/2, 0) over (size, height),
// (0, height).
int Case_arrowhead_down_points(int size);
int Case_arrowhead_up_points(int size);

// The labels, "Arial" 7 in blue (the fore colour is black again afterwards), showing |value|:
// a uniform load "#0.00  " hanging from the pixel of (x + 1.65 w / 4, y), x and w the load's left end and width;
void Label_case_uniform_load(Picture& picture, float q, float x, float width, float y);
// an end of a trapezoid " #0.00 " with its left edge at x and its top one unit under the base line y;
void Label_case_trapezoid_end(Picture& picture, float q, float x, float y);
// a point load " #0.0" at (x - 2, y + h + 7), diagram units;
void Label_case_point_load(Picture& picture, float p, float x, float y);
// a moment " #0.00 " at the pixel ((x - 2) W / 100 + 2, H - (y + 10) H / 100).
void Label_case_moment_load(Picture& picture, float m, float x, float y);

// Pixels per diagram unit along x and y: the current scale's width and height over 100.
void Picture_units_per_percent(const Picture& picture, float& per_x, float& per_y);
