// The program's print jobs: the system print dialog, whose "Print to file" writes a PDF file, and a PDF file
// at a given path without a dialog. Both print on the page of qt_printer_page.h.
#pragma once
#include <QPageSize>
#include <QString>
#include <memory>

#include "platform/print_jobs.h"

class QPrintDialog;
class QPrinter;
class QWidget;

// The printer a report starts on: high resolution, A4 portrait, the full sheet.
std::unique_ptr<QPrinter> Make_report_printer();
// The system print dialog for a report on `printer`: printing to a file stays offered (it is how a PDF file
// is made); the selection and page ranges are not, since a report always prints all its pages.
std::unique_ptr<QPrintDialog> Make_report_print_dialog(QPrinter& printer, QWidget* parent);

// The print dialog, then the page on the printer or file chosen there; Cancel is "cancelled".
class Qt_print_jobs : public Print_job_service {
public:
    Print_job begin(const std::string& document_name) override;
};

// A PDF file at `path`, without a dialog; no printer needs to be installed.
class Pdf_print_jobs : public Print_job_service {
public:
    explicit Pdf_print_jobs(QString path, QPageSize paper = QPageSize(QPageSize::A4));
    Print_job begin(const std::string& document_name) override;

private:
    QString path_;
    QPageSize paper_;
};
