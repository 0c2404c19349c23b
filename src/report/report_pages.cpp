// Pages of the report.
#include "report/report_pages.h"

#include "report/title_block.h"

void Print_page_title_block(Printer_page& page)
{
    // The block goes at the frame's left margin and title top, whichever chapter begins the page.
    Print_title_block(page, report_left, title_block_top, static_cast<int16_t>(page.page_number()));
}

Print_result Begin_report_page(Printer_page& page)
{
    Print_result begun = page.new_page();
    // A page that failed to begin gets no title block, and its failure goes back unchanged.
    if (begun.ok)
        Print_page_title_block(page);
    return begun;
}
