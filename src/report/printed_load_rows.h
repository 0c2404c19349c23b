// The printed rows of chapter 3.2: one row per kind of load of one load case, every load over its place on
// the printed beam (Set_print_span_widths), and the symbols the rows are made of.
//
// Page units, y upwards; a row at (x, y) has node 1 at x. The sizes are the load-drawing layout the report
// sets (print_load_height, print_point_arrow_length, print_moment_radius and the three head sizes). Uniform
// and trapezoidal loads are drawn to the scale of the row's largest value; a row whose values are all 0 has
// no scale and draws nothing. A load on a span outside 1..span_count is not drawn. Every load is labelled in
// "Ms Sans Serif" 7, plain, which each row leaves set. The arrows point down for a load acting downward (a
// positive value) and up otherwise.
#pragma once
#include "model/loads.h"
#include "platform/printer_page.h"

// A block from y + 1 over the whole span, as high as |q| on the row's scale, with arrows at its quarter
// points and |q| ("##0.00") under its middle at y.
void Print_uniform_loads(Printer_page& page, float x, float y, const Uniform_loads& loads);
// A block on y from x1 to x2, its ends as high as |q1| and |q2| on the row's scale, with arrows at its quarter
// points up to the sloping top; q1 at (x1, y - 0.2) and q2 at (x2 - 4, y - 0.2), both "##0.00" with their
// signs. The arrows point by the load's sign (the two ends never have opposite signs, either may be 0).
void Print_trapezoid_loads(Printer_page& page, float x, float y, const Trapezoid_loads& loads);
// An arrow from y - 3 up to y + 1 at the load, whatever its value, with |P| ("0.00") at (xp - 3, y + 4).
void Print_point_loads(Printer_page& page, float x, float y, const Point_loads& loads);
// The upper half of a circle of print_moment_radius r round (xm, y + h), h the height of the moment head, with
// the head hanging from its right end (M > 0) or its left end, apex on y; |M| ("0.00") at (xm + 6.5, y + 2).
void Print_moment_loads(Printer_page& page, float x, float y, const Moment_loads& loads);

// The four sides of a load block through its corners in the order given (the rows give bottom-left,
// bottom-right, top-right, top-left): the first and third at width 1, the second and fourth at width 2, which
// stays in force.
void Print_load_outline(Printer_page& page, float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                        float y4);

enum class Load_arrow { down, up };
// An upright arrow at x between base and top (base below top) with a filled head of side `head`: at the base
// pointing down, or at the top pointing up. The head's outline at the width in force, its fill at 5, the
// shaft at 1, which stays in force.
void Print_load_arrow(Printer_page& page, float x, float base, float top, float head, Load_arrow direction);
// A filled head of side `head` pointing down with its apex at (x, y), no shaft; leaves the width at 1.
void Print_moment_arrowhead(Printer_page& page, float x, float y, float head);
// Fills the triangle pointing down whose base `head` wide lies at y0 and whose apex lies `height` below it
// with 20 horizontal strokes narrowing to the apex (the last has no length); the base is the outline's. At the
// width in force.
void Print_arrowhead_fill(Printer_page& page, float x, float y0, float head, float height);
