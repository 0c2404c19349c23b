// Stands in for the blocks of the channels, the hat-shaped boxes, the box with unequal flanges, the singly
// symmetric I, the general section and the tube until they are printed: nothing is printed.
#include "report/section_data_blocks.h"

void Print_section_data_channel(Printer_page&, float, float, float) {}

void Print_section_data_general(Printer_page&, float, float, float) {}

void Print_section_data_tube(Printer_page&, float, float, float) {}
