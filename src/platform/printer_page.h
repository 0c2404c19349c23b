// The printed page: a drawing surface (Picture) that runs over the pages of one document, with the page
// operations of a printer. The report draws every chapter on it with the calls the screen's pictures use;
// the program's page prints on paper or into a PDF file, the recorded one keeps what was drawn for the tests.
//
// The page's drawing area is 200 x 290 mm of the sheet, centred on it (on A4: 5 mm from the left edge,
// 3.5 mm from the top). Its pixel is the printer pixel of line widths, 1/600 inch: a width of 6 is 0.254 mm.
#pragma once
#include <optional>
#include <string>
#include <utility>

#include "platform/picture.h"

constexpr double printed_area_width_mm = 200;
constexpr double printed_area_height_mm = 290;
constexpr double printer_pixels_per_inch = 600;
// No text of the report is printed smaller (points): it is read on paper, often copied. The smallest the
// report's own texts take; a note fitted smaller (6.2 points) read smaller than every other word.
constexpr double smallest_printed_size = 6.7;

// Where the drawing area lies on a sheet: its top-left corner in mm from the sheet's top-left corner, and
// the factor its 200 x 290 mm are drawn at (1 on A4). A sheet of another size takes the area scaled alike in
// both directions, fonts and line widths with it, as large as fits with 5 mm left and right and 3.5 mm above
// and below, and centred.
struct Printed_area {
    double left_mm;
    double top_mm;
    double factor;
};
// nullopt for a sheet with no room for the area (10 mm wide or 7 mm high at most).
std::optional<Printed_area> Printed_area_on_sheet(double sheet_width_mm, double sheet_height_mm);

// The outcome of a page operation: done, or failed with the reason (for the message that reports it).
struct [[nodiscard]] Print_result {
    bool ok = true;
    std::string reason;

    static Print_result done() { return {}; }
    static Print_result failed(std::string why) { return {false, std::move(why)}; }
};

// A document open on the page: drawing goes onto the current page until the document is ended or aborted;
// after that nothing drawn reaches the paper or the file, and the page operations fail. The drawing state
// (scale, fonts, colours, line width, fill) belongs to the picture and carries over from page to page.
// Picture is a virtual base, shared with the surface that draws the page (recorded or QPainter).
class Printer_page : public virtual Picture {
public:
    // Ends the page and starts the next one; the current position goes to the top-left corner of the scale.
    Print_result new_page();
    // Ends the document and releases it to the printer or the file.
    Print_result end_doc();
    // Gives the document up: nothing more is printed, and a file that was begun is removed.
    void abort();

    // 1 on the first page.
    int page_number() const { return page_number_; }
    // True from the start of the document until end_doc or abort.
    bool is_open() const { return open_; }

protected:
    double smallest_font_size() const override { return smallest_printed_size; }
    virtual Print_result start_next_page() = 0;
    virtual Print_result end_document() = 0;
    virtual void abort_document() = 0;

private:
    int page_number_ = 1;
    bool open_ = true;
};
