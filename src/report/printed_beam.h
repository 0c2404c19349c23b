// The printed beam: its scale on the page, shared by every printed drawing of the beam so that they line up,
// and the support symbols those drawings draw (page units, y upwards).
//
// The whole beam is 170 wide from the drawing's x (the left margin 15): node k lies at x plus the printed
// widths of spans 1 to k - 1. Line widths are printer pixels; every symbol leaves the width at 1 and changes
// no other drawing setting, only the current position.
#pragma once
#include <cstdint>

#include "platform/printer_page.h"

// Sets print_length_scale to 170 / (total length) and print_span_width of every span to that times its
// length. A total that is not positive, or not finite, leaves both as they are.
void Set_print_span_widths();
// Where node `node` of a beam drawn from x lies.
float Printed_node_x(float x, int node);

// The height of the printed symbols' equilateral triangles (support triangles, arrowheads) of side `side`:
// side x sin 60 degrees, the sine taken of 3.1415927 / 180 x 60.
float Equilateral_height(float side);

// Fills the triangle with its apex at (x, y) and its base `width` wide `height` below it with 20 horizontal
// strokes, the i-th at height i / 20 of the triangle, following its sides; the last lies at the apex and has
// no length, and the base itself is not drawn. At the width in force, which it leaves.
void Print_support_hatching(Printer_page& printer, float x, float y, float width, float height);

// A simple support: a triangle of side `side` hanging from its apex at (x, y), hatched, on a ground line that
// reaches side + 0.5 to the left of the apex and side + 1 to its right.
void Print_simple_support(Printer_page& printer, float x, float y, float side);
// The same symbol with its apex at the current position.
void Print_plot_simple_support(Printer_page& printer, float side);
// The fixed end of the beam drawing at node `node` (x, y): a wall from y - 3 to y + 3 with five strokes of 2
// away from the beam (left of node 1, right of the last node); nothing at any other node.
void Print_fixed_end(Printer_page& printer, float x, float y, int16_t node);
// The fixed end of the restraint plot: a wall from y - 3 to y + 6, above the beam body, with seven strokes.
void Print_plot_fixed_support(Printer_page& printer, float x, float y, int16_t node);
// The support row of the restraint plot: the symbol of every node by its support code ("R" a triangle of
// side 3, "I" the plot's wall, anything else nothing) on the beam level y, node 1 at x.
void Print_plot_supports(Printer_page& printer, float x, float y);
