// The print-options dialog headless: its activation and options, and the print command with the recording
// print jobs: a printed report ended, Cancel, a job or a page that fails, and results that are not those of
// the current input. The dialog is closed however the command ends, and no pass is run.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "analysis/message_catalogue.h"
#include "checks/whole_beam_fixture.h"
#include "model/model.h"
#include "platform/messages.h"
#include "platform/print_jobs.h"
#include "platform/windows.h"
#include "report/fixed_report_clock.h"
#include "report/print_command.h"
#include "report/print_options_controls.h"

namespace {
// The fixture and the command share state through variables outside it: the recorded print jobs,
// the recorded message log, language_code, print_option, results_current and the pass count. Each
// test sets the job's next outcome before cmd_OK_Click and reads the recordings only after it
// returns.
class PrintCommand : public testing::Test {
protected:
    // Two 5 m spans under a uniform G, recalculated, and the dialog open as the Print menu opens it.
    void SetUp() override
    {
        Start_whole_beam({5.0f, 5.0f}, "R", "R");
        Type_uniform_load(Load_case::g, 0, 1, "2");
        Type_uniform_load(Load_case::g, 1, 2, "2");
        Recalculate_whole_beam();
        open_dialog();
    }

    void open_dialog()
    {
        // The dialog is shown modal and then activated, in the order the Print menu uses.
        // Activation resets the choice to the code-check-only report, as PrintOptionsActivation
        // checks.
        Window(print_options_window_name).show_window_modal();
        Print_options_activate();
        // Clearing the log after activation leaves only the command's own messages. Taking the
        // pass count here lets expect_closed_without_pass notice any pass the command runs.
        Recorded_message_log().shown.clear();
        passes = recalculation_pass_count;
    }

    Recorded_print_jobs& jobs() { return Recorded_print_job_log(); }
    const std::vector<Recorded_messages::Entry>& messages() { return Recorded_message_log().shown; }

    // Closed however the command ended, without a pass.
    void expect_closed_without_pass()
    {
        EXPECT_FALSE(Window_loaded(print_options_window_name));
        EXPECT_EQ(recalculation_pass_count, passes);
    }

    int passes = 0;
    // Holds the report's clock at one moment for the fixture's lifetime.
    Fixed_report_clock clock{{2024, 3, 7, 14, 5, 9}};
};
}

TEST_F(PrintCommand, PrintsTheReportAndEndsTheDocument)
{
    cmd_OK_Click();

    // The recording keeps one page object per job, and its page_number counts the pages printed.
    // This two-span beam gives 2 for the code check alone and 3 with the values along the beam.
    ASSERT_EQ(jobs().pages.size(), 1u);
    EXPECT_EQ(jobs().document_names, std::vector<std::string>{"Zolm EC3"});
    EXPECT_TRUE(jobs().pages[0]->ended);
    EXPECT_FALSE(jobs().pages[0]->aborted);
    EXPECT_EQ(jobs().pages[0]->page_number(), 2);
    EXPECT_TRUE(messages().empty());
    expect_closed_without_pass();
}

TEST_F(PrintCommand, SecondOptionAddsThePageOfValuesAlongTheBeam)
{
    Opt_max2_Click();
    cmd_OK_Click();

    ASSERT_EQ(jobs().pages.size(), 1u);
    EXPECT_EQ(jobs().pages[0]->page_number(), 3);
    EXPECT_TRUE(jobs().pages[0]->ended);
}

namespace {
class PrintCommandLanguage : public PrintCommand, public testing::WithParamInterface<const char*> {};
}

TEST_P(PrintCommandLanguage, CancelShowsTheCancelMessageInEnglishAndPrintsNothing)
{
    language_code = GetParam();
    // A cancelled job still records its document name but no page. The expected text is English
    // whichever language the parameter sets.
    jobs().next_status = Print_job_status::cancelled;

    cmd_OK_Click();

    EXPECT_EQ(jobs().document_names.size(), 1u);
    EXPECT_TRUE(jobs().pages.empty());
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "User pressed the Cancel button");
    EXPECT_EQ(messages()[0].title, "");  // the program title
    EXPECT_EQ(messages()[0].icon, Msg_icon::warning);
    EXPECT_EQ(messages()[0].buttons, Msg_buttons::ok);
    expect_closed_without_pass();
}

TEST_P(PrintCommandLanguage, JobThatFailsSaysWhyInTheLanguageOfTheWindow)
{
    language_code = GetParam();
    jobs().next_status = Print_job_status::failed;
    jobs().failure_reason = "No such printer";

    cmd_OK_Click();

    ASSERT_EQ(messages().size(), 1u);
    // The failure message is the language's lead line, a newline, then the job's failure_reason,
    // e.g. "The report could not be printed.\nNo such printer".
    const std::string what = std::string(GetParam()) == "Nor" ? "Rapporten kunne ikke skrives ut."
                                                              : "The report could not be printed.";
    EXPECT_EQ(messages()[0].text, what + "\nNo such printer");
    EXPECT_EQ(messages()[0].icon, Msg_icon::critical);
    EXPECT_EQ(messages()[0].title, "");
    expect_closed_without_pass();
}

TEST_P(PrintCommandLanguage, ResultsOfAStoppedPassAreNotPrinted)
{
    language_code = GetParam();
    // The input has lost its loads: the pass stops at the input check and the results on screen are the
    // previous input's.
    no_loads = true;
    // With no loads the pass stops, so results_current turns false while the screen keeps the old
    // results. open_dialog runs after that pass, so the pass's messages are cleared and its count
    // is not charged to the command.
    Recalculate_all();
    ASSERT_FALSE(results_current);
    open_dialog();

    cmd_OK_Click();

    EXPECT_TRUE(jobs().document_names.empty());
    ASSERT_EQ(messages().size(), 1u);
    // Message 500 is taken from the running language's catalogue, and both its text and its title
    // must match what was shown.
    const Catalogue_message* data_missing =
        std::string(GetParam()) == "Nor" ? Find_message_nor(500) : Find_message_eng(500);
    ASSERT_NE(data_missing, nullptr);
    EXPECT_EQ(messages()[0].text, data_missing->text);
    EXPECT_EQ(messages()[0].title, data_missing->title);
    expect_closed_without_pass();
}

INSTANTIATE_TEST_SUITE_P(Languages, PrintCommandLanguage, testing::Values("Eng", "Nor"));

TEST_F(PrintCommand, PageThatFailsGivesTheDocumentUp)
{
    // The job's second new page fails. The single recorded page object is then aborted rather than
    // ended, and the reason follows the English lead line.
    jobs().failing_new_page = 2;
    jobs().failure_reason = "The printer is out of paper";

    cmd_OK_Click();

    ASSERT_EQ(jobs().pages.size(), 1u);
    EXPECT_TRUE(jobs().pages[0]->aborted);
    EXPECT_FALSE(jobs().pages[0]->ended);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "The report could not be printed.\nThe printer is out of paper");
    EXPECT_EQ(messages()[0].icon, Msg_icon::critical);
    expect_closed_without_pass();
}

TEST_F(PrintCommand, EndOfDocumentThatFailsIsReported)
{
    // A failure when the document is ended is reported with the same lead line as a failure at its
    // start.
    jobs().failing_end_doc = true;
    jobs().failure_reason = "The file system is full";

    cmd_OK_Click();

    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "The report could not be printed.\nThe file system is full");
    expect_closed_without_pass();
}

TEST_F(PrintCommand, NextPrintAfterAFailurePrints)
{
    // The first command fails; reopening clears its message, so an empty log afterwards means the
    // second print showed nothing and ended its page.
    jobs().next_status = Print_job_status::failed;
    cmd_OK_Click();
    jobs().next_status = Print_job_status::open;
    open_dialog();

    cmd_OK_Click();

    ASSERT_EQ(jobs().pages.size(), 1u);
    EXPECT_TRUE(jobs().pages[0]->ended);
    EXPECT_TRUE(messages().empty());
}

TEST_F(PrintCommand, OptionsChooseTheKindOfReport)
{
    Opt_max2_Click();
    // print_option holds "max2" for the second option and the empty string for the first.
    EXPECT_EQ(print_option, "max2");
    Opt_max_Click();
    EXPECT_EQ(print_option, "");
}

namespace {
// The captions the dialog must show in one language.
struct Caption_case {
    const char* language;
    const char* window;
    const char* frame;
    const char* code_check_only;
    const char* with_values;
};
// gtest prints a case by its language alone.
void PrintTo(const Caption_case& c, std::ostream* os)
{
    *os << c.language;
}

class PrintOptionsActivation : public testing::TestWithParam<Caption_case> {};
}

// Every showing starts from the code-check-only report, whatever was chosen the last time.
TEST_P(PrintOptionsActivation, SelectsTheCodeCheckOnlyReportAndWritesTheCaptions)
{
    const Caption_case c = GetParam();
    language_code = c.language;
    Recorded_form& dialog = Recorded_window(print_options_window_name);
    // Checking Opt_max2 before activation lets the test see activation undo it. -1 is the value a
    // chosen option reads.
    dialog.set_value("Opt_max2", -1);
    Opt_max2_Click();

    Print_options_activate();

    EXPECT_EQ(dialog.value("Opt_max"), -1);
    EXPECT_EQ(print_option, "");
    EXPECT_EQ(dialog.caption(), c.window);
    EXPECT_EQ(dialog.text("Frame1"), c.frame);
    EXPECT_EQ(dialog.text("Opt_max"), c.code_check_only);
    EXPECT_EQ(dialog.text("Opt_max2"), c.with_values);
}

// Each instance is suffixed with its language, so the instances read …/Eng and …/Nor.
INSTANTIATE_TEST_SUITE_P(
    Languages, PrintOptionsActivation,
    testing::Values(Caption_case{"Eng", "Print-out", "Structural calculations and codecheck",
                                 "Only detailed outputof codecheck",
                                 "Detailed output of codecheck including  values of forces and displacements along "
                                 "the beam."},
                    Caption_case{"Nor", "Utskrifter", "Statiske beregninger og kodesjekk",
                                 "Bare detaljert utskrift av kodesjekk",
                                 "Detaljert utskrift av kodesjekk samt krefter og deformasjoner langs bjelken"}),
    [](const testing::TestParamInfo<Caption_case>& info) { return std::string(info.param.language); });
