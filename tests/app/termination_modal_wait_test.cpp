// A termination signal while one of the program's own dialogs waits modally, in the test's own process: the
// Setup dialog opened by the real menu handler, SIGTERM raised from within its wait once it is up. The
// dialog's wait must return (it once spun at full load in loops that the quitting application ends at once)
// and open nothing more.
#include <gtest/gtest.h>

#include <signal.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <optional>
#include <set>

#include "annex/setup_dialog_fixture.h"
#include "app/main_window_menus.h"
#include "platform/qt/qt_termination.h"
#include "platform/termination_signals.h"

namespace {
using TerminationDuringModalWait = Setup_dialog_fixture;

std::set<QWidget*> visible_windows()
{
    std::set<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            shown.insert(w);
    return shown;
}
}

TEST_F(TerminationDuringModalWait, SetupsWaitReturnsAndNothingElseOpens)
{
    start("Euc");
    Activate_by_user(*main().window());
    // The handlers serve once (SIGTERM's then takes its default action again); SIGINT and SIGHUP are given
    // back their default action when the test ends.
    const int read_end = Install_termination_signals();
    ASSERT_GE(read_end, 0);
    Watch_termination_signals(read_end);

    using clock = std::chrono::steady_clock;
    clock::time_point raised;
    std::optional<clock::duration> wait_took;
    std::set<QWidget*> open_at_signal;
    QTimer::singleShot(0, qApp, [&] {
        mnudefault_Click();
        wait_took = clock::now() - raised;
    });
    // Runs inside the dialog's wait, which the first timer has entered.
    QTimer::singleShot(0, qApp, [&] {
        EXPECT_TRUE(QTest::qWaitFor(
            [] {
                QWidget* setup = Window_loaded(setup_window_name) ? Screen_form(setup_window_name).window() : nullptr;
                return setup && setup->isVisible() && setup->isModal() && setup->isActiveWindow();
            },
            30000))
            << "the Setup dialog did not come up modal within 30 s";
        open_at_signal = visible_windows();
        raised = clock::now();
        raise(SIGTERM);
    });
    // The application's own loop, as the program runs it; the signal ends it.
    QApplication::exec();
    signal(SIGINT, SIG_DFL);
    signal(SIGHUP, SIG_DFL);

    EXPECT_TRUE(Termination_requested());
    ASSERT_TRUE(wait_took.has_value()) << "the Setup dialog's wait did not return";
    // A limit a busy machine keeps: the wait once spun instead of returning.
    EXPECT_LT(*wait_took, std::chrono::seconds(30)) << "the Setup dialog's wait took 30 s or more to return";
    EXPECT_TRUE(open_at_signal.count(Screen_form(setup_window_name).window())) << "Setup was open";
    for (QWidget* w : visible_windows())
        EXPECT_TRUE(open_at_signal.count(w)) << "a window opened after the signal: " << w->objectName().toStdString();
}
