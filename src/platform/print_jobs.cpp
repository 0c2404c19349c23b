// The recording print-job service and the service in use.
#include "platform/print_jobs.h"

namespace {
// Null until a service is installed; Print_jobs then falls back to the recording log.
Print_job_service* installed = nullptr;
}

Print_job Recorded_print_jobs::begin(const std::string& document_name)
{
    document_names.push_back(document_name);
    switch (next_status) {
    case Print_job_status::open: {
        // Each open job gets its own page, made with the failures set now, so changing them later
        // affects only pages of later jobs.
        auto page = std::make_shared<Recorded_printer_page>();
        page->failing_new_page = failing_new_page;
        page->failing_end_doc = failing_end_doc;
        page->failure_reason = failure_reason;
        pages.push_back(page);
        return {Print_job_status::open, page, ""};
    }
    case Print_job_status::cancelled:
        return {Print_job_status::cancelled, nullptr, ""};
    case Print_job_status::failed:
        return {Print_job_status::failed, nullptr, failure_reason};
    }
    // A status value outside the three cases is reported as a failure with failure_reason.
    return {Print_job_status::failed, nullptr, failure_reason};
}

Recorded_print_jobs& Recorded_print_job_log()
{
    static Recorded_print_jobs log;
    return log;
}

Print_job_service& Print_jobs()
{
    return installed ? *installed : Recorded_print_job_log();
}

void Set_print_job_service(Print_job_service* service)
{
    installed = service;
}
