// Stands in for the chapter headings and the general data until they are printed: nothing is printed, and
// each heading leaves the font and the position where the heading will, so that the chapters placed below
// a heading already stand where they belong.
#include "report/chapter_headings.h"

#include "model/model.h"

namespace {
void heading_line(Printer_page& page, float x, float y, int16_t size)
{
    page.set_font("Times New Roman", size, false);
    page.set_font_italic(false);
    page.text(x, y, "");
}
}

void Print_heading_general(Printer_page& page, float x, float y, int16_t size)
{
    heading_line(page, x, y, size);
}

void Print_heading_profile(Printer_page& page, float x, float y, int16_t size)
{
    heading_line(page, x, y, size);
}

void Print_heading_loads(Printer_page& page, float x, float y, int16_t size)
{
    heading_line(page, x, y, size);
}

void Print_heading_load_input(Printer_page& page, float x, float y, int16_t size)
{
    heading_line(page, x, y, size);
}

void Print_heading_load_plots(Printer_page& page, float x, float y, int16_t size)
{
    heading_line(page, x, y, size);
}

void Print_heading_stiffeners(Printer_page& page, float x, float y, int16_t size)
{
    heading_line(page, x, y, size);
}

void Print_heading_max_forces(Printer_page& page, float x, float y, int16_t size)
{
    heading_line(page, x, y, size);
}

void Print_heading_ltb(Printer_page& page, float x, float y, int16_t size)
{
    heading_line(page, x, y, size);
}

void Print_heading_results(Printer_page& page, float x, float y, int16_t size)
{
    heading_line(page, x, y, size);
}

void Print_heading_diagrams(Printer_page& page, float x, float y, int16_t size)
{
    heading_line(page, x, y, size);
    // Without the note of the load basis the position stays on the heading's line.
    const bool note = !no_load_g && !no_load_q1 && (load_combination_type == 1 || load_combination_type == 2);
    if (!note) {
        page.set_current_x(60);
        page.set_current_y(y);
    }
}

void Print_heading_checks(Printer_page& page, float x, float y, int16_t size)
{
    heading_line(page, x, y, size);
}

void Print_general_data(Printer_page&, float, float, int16_t) {}
