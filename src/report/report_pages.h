// The pages of the report: every page begins with the title block at the top, and the page number is the
// running count of the pages begun (the printed page's own count), so a page that a chapter adds numbers
// the pages after it on.
#pragma once
#include <cstdint>

#include "platform/printer_page.h"

// The report's page frame in page units (the scale 0, 290, 200, 0): the left margin and the top-left corner
// of the title block.
constexpr float report_left = 15;
constexpr float title_block_top = 285;
// The right edge of the frame: the title block's right rule, 170 right of its left one. Every chapter's
// text ends left of it.
constexpr float report_right = report_left + 170;
// The body font size every chapter gets.
constexpr int16_t report_body_size = 8;

// The title block of the page the report is on, with its page number.
void Print_page_title_block(Printer_page& page);
// Ends the page and begins the next under its title block; the page's failure when it cannot.
[[nodiscard]] Print_result Begin_report_page(Printer_page& page);
