// Stands in for the stiffener and buckling tables until they are printed: nothing is printed, and the
// buckling tables leave the position at their top, as the tables will.
#include "report/buckling_tables.h"

namespace {
void at_top(Printer_page& page, float x, float y)
{
    page.set_current_x(x);
    page.set_current_y(y);
}
}

void Print_stiffener_table(Printer_page&, float, float, int16_t) {}

void Print_ltb_table(Printer_page& page, float x, float y, int16_t)
{
    at_top(page, x, y);
}

void Print_ltb_table_none(Printer_page& page, float x, float y, int16_t)
{
    at_top(page, x, y);
}

void Print_load_level(Printer_page&, float, float) {}
