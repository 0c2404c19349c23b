// The printed page on paper or in a PDF file: a QPainter on a QPrinter, drawn through the QPainter piece of
// the pictures, one path for both. The page's 200 x 290 mm area is placed on the printer's sheet as
// Printed_area_on_sheet says, and the printer draws at 600 dots per inch, so that a printer pixel of the
// line widths is a device pixel; text is measured with the font metrics of the printer, not the screen's.
#pragma once
#include <QPainter>
#include <QString>
#include <memory>

#include "platform/print_jobs.h"
#include "platform/printer_page.h"
#include "platform/qt/qt_painted_picture.h"

class QPrinter;

class Qt_printer_page : public Printer_page, public Qt_painted_picture {
public:
    // Begins a document of that name on `printer`, whose paper and output the job has set (a PDF file when its
    // output format is PDF): open, or failed with the reason. A PDF file that cannot be written fails with the
    // system's error for its path, before anything is written.
    static Print_job Begin(std::unique_ptr<QPrinter> printer, const std::string& document_name);
    // A document still open is aborted.
    ~Qt_printer_page() override;

    Qt_printer_page(const Qt_printer_page&) = delete;
    Qt_printer_page& operator=(const Qt_printer_page&) = delete;

protected:
    double surface_width() const override;
    double surface_height() const override;
    double twips_per_pixel() const override;
    // Paper cannot be erased; the report never clears its page.
    void clear_surface() override {}
    void paint(const std::function<void(QPainter&)>& draw) override;
    const QPaintDevice& font_device() const override;
    bool text_on_pixels() const override { return false; }
    double smallest_font_size() const override { return Printer_page::smallest_font_size(); }

    Print_result start_next_page() override;
    Print_result end_document() override;
    void abort_document() override;

private:
    Qt_printer_page(std::unique_ptr<QPrinter> printer, Printed_area area);

    std::unique_ptr<QPrinter> printer_;
    Printed_area area_;
    QString pdf_path_;  // the PDF file being written; empty on a printer
    QPainter painter_;
};
