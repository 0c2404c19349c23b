// Stands in for the profile chapter until it is printed: nothing is printed; the driver reads no position
// back after it.
#include "report/profile_chapter.h"

void Print_profile_designation(Printer_page&, float, float, int16_t) {}

void Print_section_picture(Printer_page&, float, float, float, float) {}

void Print_section_data(Printer_page&, float, float, float) {}
