// The recorded printed page.
#include "platform/recorded_printer_page.h"

Recorded_printer_page::Recorded_printer_page()
{
    // Sizing the page here marks the size as fixed, so a control's size never replaces it.
    set_page_size_mm(printed_area_width_mm, printed_area_height_mm, printer_pixels_per_inch);
}

Print_result Recorded_printer_page::start_next_page()
{
    // Compares the request with the page about to begin.
    if (failing_new_page == page_number() + 1)
        return Print_result::failed(failure_reason);
    return Print_result::done();
}

Print_result Recorded_printer_page::end_document()
{
    if (failing_end_doc)
        return Print_result::failed(failure_reason);
    // Set only when the end succeeds.
    ended = true;
    return Print_result::done();
}

void Recorded_printer_page::abort_document()
{
    aborted = true;
}
