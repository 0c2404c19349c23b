// The plot under the buckling tables of page 2: the beam to the printed scale as a web between two grey
// flanges on its supports, with the web stiffeners, the support stiffeners, the restraint points of each
// flange and its continuous restraint, and the plot's caption.
#pragma once
#include "platform/printer_page.h"

// The plot with the underside of the beam body at y, node 1 at x; it sets the printed scale first
// (Set_print_span_widths). Later marks lie over earlier ones: the body, the supports, the web stiffeners,
// the continuous restraints (only while the buckling check is on), the restraint points (also while it is
// off: they are input the check uses) and the support stiffeners. Leaves the line width 1, the fill style
// solid and the fill colour black.
void Print_restraint_plot(Printer_page& printer, float x, float y);
// "Location of lateral restraints and web stiffeners " in "Ms Sans Serif" 8, not bold, at (x, y), ending the
// line; the font stays set.
void Print_restraint_plot_title(Printer_page& printer, float x, float y);

// The beam's top above y, and the top of its ink: the top flange's restraint points, dots of radius 0.7 on
// it 3.4 above y, reach above the beam. What lies above the plot must end there.
constexpr float restraint_plot_beam_top = 3.5f;
constexpr float restraint_plot_ink_top = 4.1f;

// The pieces, each over spans 1..span_count from x.
// The web (button-face grey, y + 0.5 to y + 3.5) under the two flange bands (grey, 0.5 high at y and y + 3);
// leaves the fill style transparent and the fill colour light grey.
void Print_plot_beam(Printer_page& printer, float x, float y);
// Lines of width 8 from y + 0.5 to y + 3 at the interior panel ends of every stiffened span: the span divided
// into the fewest equal panels no longer than the spacing. A span whose panels would be narrower on the page
// than such a line gets one black band over its web instead; a spacing that is not positive, none.
void Print_web_stiffeners(Printer_page& printer, float x, float y);
// Black dots of radius 0.7 at the equally spaced restraint points of each flange, centred at y + 3.4 (top)
// and y + 0.25 (bottom).
void Print_restraint_points_top(Printer_page& printer, float x, float y);
void Print_restraint_points_bot(Printer_page& printer, float x, float y);
// 30 black dots of radius 0.3 along a continuously restrained flange, at the same heights.
void Print_continuous_restraint_top(Printer_page& printer, float x, float y);
void Print_continuous_restraint_bot(Printer_page& printer, float x, float y);
// A stiff support stiffener: two lines of width 8 at each end of the span, one at the end and one 1 inside it.
void Print_end_stiffeners(Printer_page& printer, float x, float y);
