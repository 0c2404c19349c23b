// The print-options dialog's handlers and the print command.
#include "report/print_command.h"

#include <string>

#include "analysis/message_catalogue.h"
#include "model/model.h"
#include "platform/messages.h"
#include "platform/print_jobs.h"
#include "platform/windows.h"
#include "report/print_options_controls.h"
#include "report/report_driver.h"

namespace {
// The recalculation's own message for input that could not be analysed.
constexpr int16_t message_data_missing = 500;
// The document name handed to the print-job service when a job is begun.
constexpr const char* document_name = "Zolm EC3";

// One set of the dialog's texts per language, written by Print_options_activate over the design
// captions.
struct Dialog_captions {
    const char* window;
    const char* frame;
    const char* code_check_only;
    const char* with_values_along_beam;
};

constexpr Dialog_captions english = {"Print-out", "Structural calculations and codecheck",
                                     "Only detailed outputof codecheck",
                                     "Detailed output of codecheck including  values of forces and displacements "
                                     "along the beam."};
constexpr Dialog_captions norwegian = {"Utskrifter", "Statiske beregninger og kodesjekk",
                                       "Bare detaljert utskrift av kodesjekk",
                                       "Detaljert utskrift av kodesjekk samt krefter og deformasjoner langs bjelken"};

// The message is Norwegian only for the code "Nor" and English for any other; a non-empty reason
// follows on a line of its own.
void show_failure(const std::string& reason)
{
    const std::string what =
        language_code == "Nor" ? "Rapporten kunne ikke skrives ut." : "The report could not be printed.";
    Show_message(reason.empty() ? what : what + "\n" + reason, "", Msg_icon::critical);
}

// Prints the report on the page of an open job and ends the document; a failure gives the document up.
void print_on(Printer_page& page)
{
    // The document is ended only after the whole report printed, and the result of ending replaces
    // the report's, so a failure at either step reaches show_failure with its own reason.
    Print_result printed = Print_report(page);
    if (printed.ok) {
        printed = page.end_doc();
    } else {
        page.abort();
    }
    if (!printed.ok)
        show_failure(printed.reason);
}
}

void Print_options_activate()
{
    Form& dialog = Window(print_options_window_name);
    dialog.set_value("Opt_max", -1);
    // Selecting the option runs its click handler only when it was not already selected.
    print_option = "";
    // Only "Eng" and "Nor" have captions; for another code the early return leaves the design
    // captions in place.
    const Dialog_captions* captions = language_code == "Eng" ? &english : language_code == "Nor" ? &norwegian : nullptr;
    if (!captions)
        return;
    dialog.set_caption(captions->window);
    dialog.set_text("Frame1", captions->frame);
    dialog.set_text("Opt_max", captions->code_check_only);
    dialog.set_text("Opt_max2", captions->with_values_along_beam);
}

void Opt_max_Click()
{
    print_option = "";
}

void Opt_max2_Click()
{
    print_option = "max2";
}

void cmd_OK_Click()
{
    // Results of stopped input print nothing; this path unloads the dialog itself because it
    // returns before the common unload at the end.
    if (!results_current) {
        Show_message_current(message_data_missing);
        Unload_window(print_options_window_name);
        return;
    }
    Print_job job = Print_jobs().begin(document_name);
    // The job is open, cancelled or failed; only an open job has a page to print on.
    switch (job.status) {
    case Print_job_status::open:
        print_on(*job.page);
        break;
    case Print_job_status::cancelled:
        Show_message("User pressed the Cancel button", "", Msg_icon::warning);
        break;
    case Print_job_status::failed:
        show_failure(job.reason);
        break;
    }
    // Reached after every job status, so the dialog is unloaded whether the report printed, was
    // cancelled or failed.
    Unload_window(print_options_window_name);
}
