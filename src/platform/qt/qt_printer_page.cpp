// The printed page on a QPrinter.
#include "platform/qt/qt_printer_page.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>

#include "platform/twips.h"

namespace {
constexpr double mm_per_inch = 25.4;

double printer_pixels(double mm)
{
    return mm / mm_per_inch * printer_pixels_per_inch;
}

Print_job failed(std::string reason)
{
    return {Print_job_status::failed, nullptr, std::move(reason)};
}

bool writes_pdf(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}
}

Qt_printer_page::Qt_printer_page(std::unique_ptr<QPrinter> printer, Printed_area area)
    : printer_(std::move(printer)), area_(area)
{
    if (writes_pdf(*printer_))
        pdf_path_ = printer_->outputFileName();
}

Qt_printer_page::~Qt_printer_page()
{
    abort();
}

Print_job Qt_printer_page::Begin(std::unique_ptr<QPrinter> printer, const std::string& document_name)
{
    printer->setDocName(QString::fromStdString(document_name));
    printer->setFullPage(true);
    // Set last, after the print dialog: the dialog's printer may bring a resolution of its own.
    printer->setResolution(static_cast<int>(printer_pixels_per_inch));
    const QSizeF sheet = printer->paperRect(QPrinter::Millimeter).size();
    const std::optional<Printed_area> area = Printed_area_on_sheet(sheet.width(), sheet.height());
    if (!area)
        return failed("the paper is too small for the report's page");

    std::unique_ptr<Qt_printer_page> page(new Qt_printer_page(std::move(printer), *area));
    bool made_file = false;
    if (!page->pdf_path_.isEmpty()) {
        // Qt says nothing of why a PDF file could not be begun: the system's error for the path is the reason.
        // Opened for appending, so that a file already there is only replaced once the document begins.
        made_file = !QFileInfo::exists(page->pdf_path_);
        QFile probe(page->pdf_path_);
        if (!probe.open(QIODevice::WriteOnly | QIODevice::Append))
            return failed("cannot write the file " + page->pdf_path_.toStdString() + ": " +
                          probe.errorString().toStdString());
    }
    if (!page->painter_.begin(page->printer_.get())) {
        // The page goes with its document; it removes only a file that it made.
        if (!made_file)
            page->pdf_path_.clear();
        return failed("the printer could not start the document");
    }
    return {Print_job_status::open, std::shared_ptr<Printer_page>(std::move(page)), ""};
}

double Qt_printer_page::surface_width() const
{
    return printer_pixels(printed_area_width_mm);
}

double Qt_printer_page::surface_height() const
{
    return printer_pixels(printed_area_height_mm);
}

double Qt_printer_page::twips_per_pixel() const
{
    return twips_per_inch / printer_pixels_per_inch;
}

const QPaintDevice& Qt_printer_page::font_device() const
{
    return *printer_;
}

void Qt_printer_page::paint(const std::function<void(QPainter&)>& draw)
{
    if (!painter_.isActive())
        return;
    painter_.save();
    // Onto the area of the sheet; a uniform scale, so text and pictures stay upright and fonts and line
    // widths scale with the area (the flip of y is the picture's own mapping).
    painter_.resetTransform();
    painter_.translate(printer_pixels(area_.left_mm), printer_pixels(area_.top_mm));
    painter_.scale(area_.factor, area_.factor);
    draw(painter_);
    painter_.restore();
}

Print_result Qt_printer_page::start_next_page()
{
    if (!printer_->newPage())
        return Print_result::failed("the printer could not start a new page");
    return Print_result::done();
}

Print_result Qt_printer_page::end_document()
{
    if (!painter_.isActive() || !painter_.end())
        return Print_result::failed("the printer could not finish the document");
    return Print_result::done();
}

void Qt_printer_page::abort_document()
{
    // A printer may refuse to drop what it has; a PDF file begun is removed.
    if (painter_.isActive()) {
        printer_->abort();
        painter_.end();
    }
    if (!pdf_path_.isEmpty())
        QFile::remove(pdf_path_);
}
