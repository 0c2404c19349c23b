// The print-options dialog on screen (offscreen), opened from the real main window's Print menu as the user
// opens it: the options clicked, the close box, the OK button printing the default project into PDF files,
// a PDF file that cannot be written, the captions in both languages with a screenshot of each, and the
// dialog's place over the main window. No pass runs while the dialog is used.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QRadioButton>
#include <QTimer>
#include <functional>
#include <string>

#include "app/start_up.h"
#include "files/defaults_file.h"
#include "model/model.h"
#include "platform/messages.h"
#include "platform/print_jobs.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_print_jobs.h"
#include "platform/qt/qt_window.h"
#include "platform/qt/qt_windows.h"
#include "platform/windows.h"
#include "report/fixed_report_clock.h"
#include "report/pdf_harness.h"
#include "report/print_options_controls.h"
#include "report/print_options_dialog.h"
#include "support/main_window_fixture.h"
#include "support/qt_test_windows.h"
#include "support/temp_config_folder.h"
#include "support/test_control_tables.h"

namespace {
// Polls of the event loop before a dialog that never shows fails the test.
constexpr int polls_for_the_dialog = 200;
// What the window frames may move a window by once it is on the screen, in pixels.
constexpr int frame_margins = 5;

class PrintOptionsDialog : public Main_window_fixture {
protected:
    void SetUp() override
    {
        Register_print_options_dialog();
        Main_window_fixture::SetUp();
    }
    void TearDown() override
    {
        Set_print_job_service(nullptr);
        Main_window_fixture::TearDown();
        Register_qt_window(print_options_window_name, nullptr);
    }

    // Starts the program under `annex` (its language follows the annex): the default project, recalculated.
    void start(const char* annex)
    {
        start_program_under(annex);
        ASSERT_TRUE(results_current);
    }

    // The user chooses Print in the menu; `use` runs on the dialog once it is up, and must close it.
    void open_from_menu(const std::function<void(Qt_form& dialog)>& use)
    {
        bool used = false;
        poll(use, used, polls_for_the_dialog);
        QAction* print = main().window()->findChild<QAction*>("mnuutskrift");
        ASSERT_NE(print, nullptr);
        print->trigger();
        EXPECT_TRUE(used) << "the dialog was never shown";
        QCoreApplication::processEvents();
    }

    // The OK button pressed with the PDF job at `pdf` installed.
    void print_to(const QString& pdf, const char* option)
    {
        QFile::remove(pdf);
        Pdf_print_jobs jobs(pdf);
        Set_print_job_service(&jobs);
        open_from_menu([option](Qt_form& dialog) {
            click(dialog, option);
            click(dialog, "Cmd_ok");
        });
        Set_print_job_service(nullptr);
    }

    static void click(Qt_form& dialog, const std::string& control)
    {
        QWidget* widget = dialog.widget(control);
        ASSERT_NE(widget, nullptr) << control;
        Click_through_window(*widget);
    }

    Temp_config_folder config;
    Fixed_report_clock clock{{2024, 3, 7, 14, 5, 9}};

private:
    void poll(const std::function<void(Qt_form&)>& use, bool& used, int polls_left)
    {
        QTimer::singleShot(0, qApp, [this, use, &used, polls_left] {
            if (Window_loaded(print_options_window_name) && Window(print_options_window_name).window_visible()) {
                used = true;
                QCoreApplication::processEvents();
                use(dynamic_cast<Qt_form&>(Window(print_options_window_name)));
            } else if (polls_left > 0) {
                poll(use, used, polls_left - 1);
            }
        });
    }
};
}

TEST_F(PrintOptionsDialog, CloseBoxPrintsNothingAndTheNextShowingStartsFromTheCodeCheckOnly)
{
    start("Euc");
    const int passes = recalculation_pass_count;
    std::string chosen;

    open_from_menu([&chosen](Qt_form& dialog) {
        EXPECT_TRUE(dialog.window()->isModal());
        click(dialog, "Opt_max2");
        chosen = print_option;
        dialog.window()->close();
    });

    EXPECT_EQ(chosen, "max2");
    EXPECT_FALSE(Window_loaded(print_options_window_name));
    EXPECT_TRUE(Recorded_print_job_log().document_names.empty());
    EXPECT_TRUE(Recorded_message_log().shown.empty());

    bool code_check_only = false, values_along_beam = true;
    std::string option_when_shown = "unread";
    open_from_menu([&](Qt_form& dialog) {
        code_check_only = dialog.value("Opt_max") == -1;
        values_along_beam = dialog.value("Opt_max2") == -1;
        option_when_shown = print_option;
        dialog.window()->close();
    });

    EXPECT_TRUE(code_check_only);
    EXPECT_FALSE(values_along_beam);
    EXPECT_EQ(option_when_shown, "");
    EXPECT_EQ(recalculation_pass_count, passes);
}

// Coming back to the dialog from another window of the program (as from the system's print dialog) is no
// showing: the choice stays for the report to read.
TEST_F(PrintOptionsDialog, ComingBackFromAnotherWindowKeepsTheChoice)
{
    start("Euc");
    Register_test_window("frm_test_other", Grid_test_controls());
    std::string option_after = "unread";
    bool still_chosen = false, other_was_active = false;

    open_from_menu([&](Qt_form& dialog) {
        click(dialog, "Opt_max2");
        Qt_form& other = Screen_form("frm_test_other");
        other.show_window();
        Activate_by_user(*other.window());
        other_was_active = QApplication::activeWindow() == other.window();
        other.hide_window();
        Activate_by_user(*dialog.window());
        option_after = print_option;
        still_chosen = dialog.value("Opt_max2") == -1;
        dialog.window()->close();
    });
    Forget_test_window("frm_test_other");

    EXPECT_TRUE(other_was_active);
    EXPECT_EQ(option_after, "max2");
    EXPECT_TRUE(still_chosen);
}

// The default project (two members): two pages with the code check alone, one more with the values along
// the beam. Its first two pages are left as PNG files for a person to look at.
TEST_F(PrintOptionsDialog, SecondOptionPrintsOnePageMore)
{
    start("Euc");
    const int passes = recalculation_pass_count;
    const QString code_check_only = Printed_pages_file("print-options-code-check.pdf");
    const QString with_values = Printed_pages_file("print-options-values-along-beam.pdf");

    print_to(code_check_only, "Opt_max");
    EXPECT_FALSE(Window_loaded(print_options_window_name));
    print_to(with_values, "Opt_max2");
    EXPECT_FALSE(Window_loaded(print_options_window_name));

    EXPECT_EQ(Read_pdf_info(code_check_only).pages, 2);
    EXPECT_EQ(Read_pdf_info(with_values).pages, 3);
    EXPECT_TRUE(Recorded_message_log().shown.empty());
    EXPECT_EQ(recalculation_pass_count, passes);
    for (int page = 1; page <= 2; ++page)
        EXPECT_FALSE(Render_pdf_page(code_check_only, page, 100).isNull()) << page;
}

TEST_F(PrintOptionsDialog, FileThatCannotBeWrittenIsReportedAndTheNextPrintSucceeds)
{
    start("Euc");
    const QString nowhere = Printed_pages_file("no-such-folder/print-options.pdf");
    const QString somewhere = Printed_pages_file("print-options-after-failure.pdf");

    print_to(nowhere, "Opt_max");

    EXPECT_FALSE(QFile::exists(nowhere));
    EXPECT_FALSE(Window_loaded(print_options_window_name));
    ASSERT_EQ(Recorded_message_log().shown.size(), 1u);
    const Recorded_messages::Entry failure = Recorded_message_log().shown[0];
    EXPECT_EQ(failure.text.rfind("The report could not be printed.\n", 0), 0u) << failure.text;
    EXPECT_GT(failure.text.size(), std::string("The report could not be printed.\n").size());
    EXPECT_EQ(failure.icon, Msg_icon::critical);

    print_to(somewhere, "Opt_max");

    EXPECT_EQ(Recorded_message_log().shown.size(), 1u);
    EXPECT_EQ(Read_pdf_info(somewhere).pages, 2);
}

namespace {
struct Dialog_language {
    const char* annex;
    const char* window;
    const char* frame;
};

class PrintOptionsDialogLanguage : public PrintOptionsDialog, public testing::WithParamInterface<Dialog_language> {};
}

// The captions of the language, every caption whole inside the window, the long option on two lines within
// its frame, the window over the centre of the main window; a screenshot for a person to look at.
TEST_P(PrintOptionsDialogLanguage, CaptionsAndPlace)
{
    const Dialog_language c = GetParam();
    start(c.annex);
    struct Seen {
        std::string window, frame;
        QRect dialog, main, frame_box, long_option;
        int line_height = 0;
        bool saved = false;
    } seen;

    open_from_menu([&seen, &c](Qt_form& dialog) {
        Qt_window* window = dialog.window();
        seen.window = dialog.caption();
        seen.frame = dialog.text("Frame1");
        seen.dialog = window->frameGeometry();
        seen.main = dynamic_cast<Qt_form&>(Main_form()).window()->frameGeometry();
        seen.frame_box = window->findChild<QGroupBox*>("Frame1")->geometry();
        auto* option = window->findChild<QRadioButton*>("Opt_max2");
        seen.long_option = QRect(option->mapTo(window->client(), QPoint(0, 0)), option->size());
        seen.line_height = option->fontMetrics().height();
        seen.saved = window->grab().save(QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-print-options-" + c.annex + ".png");
        window->close();
    });

    EXPECT_EQ(seen.window, c.window);
    EXPECT_EQ(seen.frame, c.frame);
    EXPECT_TRUE(seen.saved);
    EXPECT_TRUE(seen.frame_box.contains(seen.long_option)) << "the long option leaves its frame";
    EXPECT_GE(seen.long_option.height(), 2 * seen.line_height);
    // Centred as the frames were known when it was shown; the platform may add its frame margins (2 px
    // offscreen) once the window is on the screen.
    EXPECT_LE(std::abs(seen.dialog.center().x() - seen.main.center().x()), frame_margins);
    EXPECT_LE(std::abs(seen.dialog.center().y() - seen.main.center().y()), frame_margins);
}

INSTANTIATE_TEST_SUITE_P(Languages, PrintOptionsDialogLanguage,
                         testing::Values(Dialog_language{"Euc", "Print-out", "Structural calculations and codecheck"},
                                         Dialog_language{"Nor", "Utskrifter", "Statiske beregninger og kodesjekk"}),
                         [](const testing::TestParamInfo<Dialog_language>& info) {
                             return std::string(info.param.annex);
                         });
