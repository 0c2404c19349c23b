// The print-job service: the report asks it for an open printed page under a document name. The program's
// service shows the system's print dialog first; the recording one (tests, headless) opens a recorded page,
// or cancels or fails as a test tells it.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/printer_page.h"
#include "platform/recorded_printer_page.h"

enum class Print_job_status { open, cancelled, failed };

struct [[nodiscard]] Print_job {
    Print_job_status status = Print_job_status::failed;
    // open: the page, on its first page; the caller ends or aborts the document.
    std::shared_ptr<Printer_page> page;
    // failed: why, in words for the message that reports it.
    std::string reason;
};

class Print_job_service {
public:
    virtual ~Print_job_service() = default;
    virtual Print_job begin(const std::string& document_name) = 0;
};

class Recorded_print_jobs : public Print_job_service {
public:
    Print_job begin(const std::string& document_name) override;

    // What every begin does until changed; a failure gives failure_reason.
    Print_job_status next_status = Print_job_status::open;
    std::string failure_reason = "the printer could not start the document";
    // The failures the pages of open jobs are made with, with failure_reason (see Recorded_printer_page).
    int failing_new_page = 0;
    bool failing_end_doc = false;

    std::vector<std::string> document_names;                    // of every begin, in order
    std::vector<std::shared_ptr<Recorded_printer_page>> pages;  // of every open job, in order
};

Print_job_service& Print_jobs();
// Installs the service the program uses (not owned); nullptr returns to the recording service.
void Set_print_job_service(Print_job_service* service);
// The recording service (what tests inspect and instruct).
Recorded_print_jobs& Recorded_print_job_log();
