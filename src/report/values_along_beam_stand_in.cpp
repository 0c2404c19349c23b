// Stands in for the values along the beam until they are printed: nothing is printed.
#include "report/values_along_beam.h"

Print_result Print_forces_table(Printer_page&, float, float, int16_t, int16_t, int16_t)
{
    return Print_result::done();
}

Print_result Print_reactions_table(Printer_page&, float, float, int16_t)
{
    return Print_result::done();
}
