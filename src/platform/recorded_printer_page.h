// The recorded printed page, for the tests and the headless program: the recording picture on a 200 x 290 mm
// page of printer pixels, in its font-based text metric, with the page number on every item. A test can
// make a page operation fail to see how the report meets it.
#pragma once
#include <string>

#include "platform/printer_page.h"
#include "platform/recorded_picture.h"

class Recorded_printer_page : public Printer_page, public Recorded_picture {
public:
    Recorded_printer_page();

    // Failures a test asks for, with failure_reason: the new page to page `failing_new_page` (0: none) and
    // the end of the document.
    int failing_new_page = 0;
    bool failing_end_doc = false;
    std::string failure_reason = "the printer stopped";

    bool ended = false;    // end_doc done
    bool aborted = false;  // abort done

protected:
    Print_result start_next_page() override;
    Print_result end_document() override;
    void abort_document() override;
    int recorded_page() const override { return page_number(); }
};
