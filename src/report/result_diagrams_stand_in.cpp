// Stands in for the printed result diagrams: nothing is printed.
#include "report/result_diagrams_stand_in.h"

void Print_result_diagrams(Printer_page&, float& x, float, int16_t)
{
    x = 15;
}
