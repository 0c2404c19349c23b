// Chapter 6.1: the envelopes of moment and shear and the envelope of deflection, printed from y down with
// their headings; sets x to the left margin 15. Stands in for the printed diagrams of the screen diagrams'
// module until they are printed there.
#pragma once
#include <cstdint>

#include "platform/printer_page.h"

void Print_result_diagrams(Printer_page& page, float& x, float y, int16_t size);
