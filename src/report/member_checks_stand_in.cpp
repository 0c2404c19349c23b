// Stands in for the member check chapter until it is printed: nothing is printed, and the position is left
// one line (of the font in force) below y, as after a chapter of one line.
#include "report/member_checks.h"

void Print_member_checks(Printer_page& page, float x, float y, int16_t, int16_t)
{
    page.text(x, y, "");
}
