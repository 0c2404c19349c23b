// The report driver: prepares the values the printed drawings and tables share, then prints the pages of
// the report in their fixed plan: page 1 (general data, profile, loads), page 2 (stiffeners, buckling
// parameters, results, members 1 to 3), page 3 for members 4 and 5, and the page of values along the beam
// when print_option is "max2". Load plots that would run off page 1 take a page of their own after it, and
// the pages after it are numbered on.
#pragma once
#include "platform/printer_page.h"

// Prints the whole report on `page`, an open document on its first page, and leaves the document open for
// the caller to end. The results are those of the last recalculation, printed unchanged; the model is not
// changed but for the values of the report alone (the load-drawing layout, the print point set, the
// printed beam scale). A page that cannot be begun ends the report with the page's failure.
[[nodiscard]] Print_result Print_report(Printer_page& page);

// The report's own values, set at the start of every report: the layout of the printed load drawings, and
// the print point set (ten divisions of every span and the extra points of the point and moment loads).
void Set_load_drawing_layout();
void Make_print_points();
