// Stands in for the printed beam until it is drawn: the scale stays as it is and nothing is drawn.
#include "report/printed_beam.h"

void Set_print_span_widths() {}

void Print_restraint_plot(Printer_page&, float, float) {}

void Print_restraint_plot_title(Printer_page&, float, float) {}
