// The drawing of the beam at the foot of the load plots: the axis, a dimension line with every span's length
// and number, ticks at the tenth points and every node's number and support symbol, to the printed beam scale
// (Set_print_span_widths) so that each load above stands over its place.
#pragma once
#include "platform/printer_page.h"

// The whole drawing with its axis at height y, node 1 at x: the axis, the dimension line 7 below it, the
// tenth-point ticks and the nodes, in that order. Leaves the line width 1, the font "Ms Sans Serif" 7 not
// bold and the fill style transparent; the position wherever the last text put it.
void Print_beam_drawing(Printer_page& printer, float x, float y);

// The pieces. The dimension line at y - 7 with a tick and a slash at every node (width 3), each span's length
// ("##0.000", top at y - 4) at its middle m, a label of its span that a layout collecting the page keeps
// clear of the node numbers, and its number (" 0 ") in a circle of radius 1.7 round (m - 1, y - 3); it sets
// the font the drawing leaves.
void Print_span_dimensions(Printer_page& printer, float x, float y);
// An upright tick from y - 1 to y + 1 at every interior table point of every span.
void Print_table_point_ticks(Printer_page& printer, float x, float y);
// Every node's number with its top at y - 3, from the node (the last one's ending at it), and its symbol
// ("R" a simple support of side 3, "I" a fixed end, anything else none), in the font in force.
void Print_node_supports(Printer_page& printer, float x, float y);
