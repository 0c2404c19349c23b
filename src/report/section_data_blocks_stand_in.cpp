// Stands in for the blocks of the hat-shaped boxes, the box with unequal flanges and the singly symmetric I
// until they are printed: nothing is printed.
#include "report/section_data_blocks.h"

void Print_section_data_hsq(Printer_page&, float, float, float) {}

void Print_section_data_box2(Printer_page&, float, float, float) {}

void Print_section_data_mono_i(Printer_page&, float, float, float) {}
