// The page operations common to every printed page, and where its drawing area lies on a sheet.
#include "platform/printer_page.h"

#include <algorithm>

namespace {
// The room the area leaves around it on A4 (210 x 297 mm), kept on every sheet.
constexpr double side_margins_mm = 10;
constexpr double top_and_bottom_margins_mm = 7;
}

std::optional<Printed_area> Printed_area_on_sheet(double sheet_width_mm, double sheet_height_mm)
{
    const double factor = std::min((sheet_width_mm - side_margins_mm) / printed_area_width_mm,
                                   (sheet_height_mm - top_and_bottom_margins_mm) / printed_area_height_mm);
    if (!(factor > 0))
        return std::nullopt;
    return Printed_area{(sheet_width_mm - factor * printed_area_width_mm) / 2,
                        (sheet_height_mm - factor * printed_area_height_mm) / 2, factor};
}

Print_result Printer_page::new_page()
{
    if (!open_)
        return Print_result::failed("the document has already ended");
    Print_result started = start_next_page();
    if (!started.ok)
        return started;
    ++page_number_;
    set_current_x(scale_left());
    set_current_y(scale_top());
    return started;
}

Print_result Printer_page::end_doc()
{
    if (!open_)
        return Print_result::failed("the document has already ended");
    open_ = false;
    return end_document();
}

void Printer_page::abort()
{
    if (!open_)
        return;
    open_ = false;
    abort_document();
}
