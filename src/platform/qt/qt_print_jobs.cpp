// The print dialog and the PDF job.
#include "platform/qt/qt_print_jobs.h"

#include <QApplication>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/qt/qt_printer_page.h"

std::unique_ptr<QPrinter> Make_report_printer()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(QPageLayout::Portrait);
    // Coordinates then start at the sheet's corner, not the printable area's; Begin sets this
    // again after the dialog.
    printer->setFullPage(true);
    return printer;
}

std::unique_ptr<QPrintDialog> Make_report_print_dialog(QPrinter& printer, QWidget* parent)
{
    auto dialog = std::make_unique<QPrintDialog>(&printer, parent);
    dialog->setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog->setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog->setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog->setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog;
}

Print_job Qt_print_jobs::begin(const std::string& document_name)
{
    std::unique_ptr<QPrinter> printer = Make_report_printer();
    {
        // The dialog has no parent when no window is active; its scope destroys it before the
        // printer is handed to the page.
        std::unique_ptr<QPrintDialog> dialog = Make_report_print_dialog(*printer, QApplication::activeWindow());
        // A cancel gives no page and an empty reason.
        if (dialog->exec() != QDialog::Accepted)
            return {Print_job_status::cancelled, nullptr, ""};
    }
    return Qt_printer_page::Begin(std::move(printer), document_name);
}

Pdf_print_jobs::Pdf_print_jobs(QString path, QPageSize paper) : path_(std::move(path)), paper_(std::move(paper)) {}

Print_job Pdf_print_jobs::begin(const std::string& document_name)
{
    std::unique_ptr<QPrinter> printer = Make_report_printer();
    // The given paper replaces the A4 that Make_report_printer set.
    printer->setPageSize(paper_);
    printer->setOutputFormat(QPrinter::PdfFormat);
    // Begin takes a PDF output format with a non-empty file name as a PDF file, and keeps that
    // path to remove on abort.
    printer->setOutputFileName(path_);
    return Qt_printer_page::Begin(std::move(printer), document_name);
}
