// Stands in for the load chapter until it is printed: nothing is printed, and the tables end where they
// begin.
#include "report/load_chapter.h"

void Print_load_tables(Printer_page&, float, float y, int16_t, float& end_y, float)
{
    end_y = y;
}

Print_result Print_load_plots(Printer_page&, float, float, int16_t)
{
    return Print_result::done();
}
