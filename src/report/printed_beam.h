// The printed beam: its scale on the page (shared by every printed drawing of the beam, so they line up)
// and the plot of the lateral restraints and stiffeners of chapter 5.0 with its title.
#pragma once
#include "platform/printer_page.h"

// Sets print_length_scale and print_span_width so that the whole beam is 170 wide; a total length that is
// not positive leaves them as they are.
void Set_print_span_widths();
// The plot with its beam axis at y, from x.
void Print_restraint_plot(Printer_page& page, float x, float y);
void Print_restraint_plot_title(Printer_page& page, float x, float y);
