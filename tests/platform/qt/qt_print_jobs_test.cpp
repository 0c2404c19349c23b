// The program's print jobs: a PDF file that cannot be written fails with the system's reason and leaves no
// file, the next job still prints; an aborted or dropped document leaves no file; the system print dialog
// offers printing to a file but no selection or page range, and its Cancel is "cancelled".
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

#include "platform/picture_scale.h"
#include "platform/qt/qt_print_jobs.h"
#include "report/pdf_harness.h"

namespace {
// Builds the path with Printed_pages_file and removes any file already there, so later existence
// and PDF checks see only what this run wrote.
QString fresh_path(const QString& name)
{
    const QString path = Printed_pages_file(name);
    QFile::remove(path);
    return path;
}

bool is_pdf(const QString& path)
{
    QFile file(path);
    // True only when the file opens and its first five bytes are the PDF header; a missing or
    // shorter file gives false.
    return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
}
}

TEST(PdfPrintJob, FolderThatDoesNotExistFailsWithTheSystemsReasonAndTheNextJobPrints)
{
    const QString missing = Printed_pages_file("no-such-folder/job.pdf");
    // Removing the folder recursively ensures it is absent even after an earlier run made it, so
    // begin has to fail.
    QDir(Printed_pages_file("no-such-folder")).removeRecursively();

    Pdf_print_jobs failing(missing);
    Print_job failed = failing.begin("Zolm EC3");
    EXPECT_EQ(failed.status, Print_job_status::failed);
    EXPECT_EQ(failed.page, nullptr);
    // The reason must name the path and carry the system's text for a missing folder; streaming it
    // shows the whole message when a check fails.
    EXPECT_NE(failed.reason.find(missing.toStdString()), std::string::npos) << failed.reason;
    EXPECT_NE(failed.reason.find("No such file or directory"), std::string::npos) << failed.reason;
    EXPECT_FALSE(QFileInfo::exists(missing));

    // A separate jobs object with a writable path checks that the failure left nothing behind that
    // blocks the next job.
    const QString good = fresh_path("printed-job-after-failure.pdf");
    Pdf_print_jobs working(good);
    Print_job job = working.begin("Zolm EC3");
    ASSERT_EQ(job.status, Print_job_status::open) << job.reason;
    Set_picture_scale(*job.page, 0, 290, 200, 0);
    job.page->text(15, 285, "Test");
    // The file is checked only after end_doc reports ok, since the header check needs the document
    // ended.
    ASSERT_TRUE(job.page->end_doc().ok);
    EXPECT_TRUE(is_pdf(good));
}

TEST(PdfPrintJob, PathThatIsAFolderFails)
{
    // The build folder exists as a directory, so no file can be written at that path.
    Pdf_print_jobs jobs(QString(ZOLM_TEST_BUILD_DIR));
    Print_job job = jobs.begin("Zolm EC3");
    EXPECT_EQ(job.status, Print_job_status::failed);
    EXPECT_FALSE(job.reason.empty());
    // The failed job must leave the folder itself in place.
    EXPECT_TRUE(QFileInfo(QString(ZOLM_TEST_BUILD_DIR)).isDir());
}

TEST(PdfPrintJob, AbortAfterOnePageLeavesNoFile)
{
    const QString path = fresh_path("printed-job-aborted.pdf");
    Pdf_print_jobs jobs(path);
    Print_job job = jobs.begin("Zolm EC3");
    ASSERT_EQ(job.status, Print_job_status::open) << job.reason;
    Set_picture_scale(*job.page, 0, 290, 200, 0);
    job.page->text(15, 285, "Page 1");
    // A second page is started so that abort is tried with more than one page drawn.
    ASSERT_TRUE(job.page->new_page().ok);
    job.page->text(15, 285, "Page 2");

    job.page->abort();
    EXPECT_FALSE(job.page->is_open());
    EXPECT_FALSE(QFileInfo::exists(path));
    // Nothing is left to end.
    EXPECT_FALSE(job.page->end_doc().ok);
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(PdfPrintJob, PageDroppedWithoutAnEndLeavesNoFile)
{
    const QString path = fresh_path("printed-job-dropped.pdf");
    {
        Pdf_print_jobs jobs(path);
        Print_job job = jobs.begin("Zolm EC3");
        ASSERT_EQ(job.status, Print_job_status::open) << job.reason;
        job.page->text(15, 285, "Page 1");
    }
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(ReportPrintDialog, OffersPrintingToAFileButNoSelectionOrPageRange)
{
    std::unique_ptr<QPrinter> printer = Make_report_printer();
    EXPECT_EQ(printer->pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_TRUE(printer->fullPage());

    // The dialog is only built with no parent, never shown, so its options can be read without
    // waiting for a user.
    std::unique_ptr<QPrintDialog> dialog = Make_report_print_dialog(*printer, nullptr);
    EXPECT_TRUE(dialog->testOption(QAbstractPrintDialog::PrintToFile));
    EXPECT_FALSE(dialog->testOption(QAbstractPrintDialog::PrintSelection));
    EXPECT_FALSE(dialog->testOption(QAbstractPrintDialog::PrintPageRange));
    EXPECT_FALSE(dialog->isVisible());
}

TEST(ReportPrintDialog, CancelIsACancelledJob)
{
    // Cancel the dialog as soon as it waits for the user.
    QTimer::singleShot(0, [] {
        // Once begin runs the dialog's modal wait, it is the active modal widget; the queued
        // reject then runs from that wait's own loop. When no modal widget is up, nothing is
        // rejected.
        if (QWidget* shown = QApplication::activeModalWidget())
            QMetaObject::invokeMethod(shown, "reject", Qt::QueuedConnection);
    });
    Qt_print_jobs jobs;
    // begin returns only after the dialog closes; a rejected dialog gives a cancelled job with no
    // page.
    Print_job job = jobs.begin("Zolm EC3");
    EXPECT_EQ(job.status, Print_job_status::cancelled);
    EXPECT_EQ(job.page, nullptr);
}
