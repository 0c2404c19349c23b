// When a window on screen runs its activation handler (offscreen): when it is shown and when the user comes
// back to it from another window of the program, a modal window opened from it included; not after its own
// message box, and not when the program comes back from another application.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWindow>

#include "platform/messages.h"
#include "platform/qt/qt_control_events.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_window.h"
#include "platform/windows.h"
#include "support/qt_test_windows.h"
#include "support/test_control_tables.h"

namespace {
constexpr const char* window_x = "frm_activation_test_x";
constexpr const char* window_y = "frm_activation_test_y";

class Counting_window : public Qt_window {
public:
    using Qt_window::Qt_window;
    void form_activate() override { ++activations; }
    int activations = 0;
};

class WindowActivation : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {window_x, window_y})
            Register_test_window(name, Dialog_test_controls(),
                                 [](const std::string& n) { return new Counting_window(n); });
    }
    void TearDown() override
    {
        Unload_all_windows();
        Set_window_factory(nullptr);
        for (const char* name : {window_x, window_y})
            Forget_test_window(name);
    }

    static Counting_window& shown(const char* name)
    {
        Screen_form(name).show_window();
        QCoreApplication::processEvents();
        return static_cast<Counting_window&>(*Screen_form(name).window());
    }
};
}

TEST_F(WindowActivation, RunsOnceWhenShown)
{
    Counting_window& x = shown(window_x);
    QCoreApplication::processEvents();

    EXPECT_EQ(QApplication::activeWindow(), &x);
    EXPECT_EQ(x.activations, 1);
}

TEST_F(WindowActivation, RunsWhenTheUserComesBackFromAnotherWindowOfTheProgram)
{
    Counting_window& x = shown(window_x);
    Counting_window& y = shown(window_y);
    ASSERT_EQ(QApplication::activeWindow(), &y);

    Activate_by_user(x);
    EXPECT_EQ(x.activations, 2);
    Activate_by_user(y);
    EXPECT_EQ(y.activations, 2);
    EXPECT_EQ(x.activations, 2);
}

TEST_F(WindowActivation, RunsWhenAModalWindowOpenedFromItIsHidden)
{
    Counting_window& x = shown(window_x);
    Connect_click(*Screen_form(window_x).widget("cmd_open"), [] { Window(window_y).show_window_modal(); });
    Connect_click(*Screen_form(window_y).widget("cmd_ok"), [] { Window(window_y).hide_window(); });

    QTimer::singleShot(0, qApp, [] {
        QCoreApplication::processEvents();
        Click_through_window(*Screen_form(window_y).widget("cmd_ok"));
    });
    Click_through_window(*Screen_form(window_x).widget("cmd_open"));
    QCoreApplication::processEvents();

    EXPECT_EQ(QApplication::activeWindow(), &x);
    EXPECT_EQ(x.activations, 2);
}

TEST_F(WindowActivation, NotAfterItsOwnMessageBox)
{
    Counting_window& x = shown(window_x);
    Answered_message_boxes boxes;

    Show_message("Input string mismatch ", "");
    QCoreApplication::processEvents();

    ASSERT_EQ(boxes.active_while_up, std::vector<bool>{true});
    EXPECT_EQ(QApplication::activeWindow(), &x);
    EXPECT_EQ(x.activations, 1);
}

// The user leaves Y for another application and comes back by a click on X: X was not reached from Y.
TEST_F(WindowActivation, NotWhenTheProgramComesBackFromAnotherApplication)
{
    Counting_window& x = shown(window_x);
    Counting_window& y = shown(window_y);
    // Another application's window takes the keyboard: no window of the program is active meanwhile.
    QWindow other_application;
    other_application.resize(200, 100);
    other_application.show();
    other_application.requestActivate();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), nullptr);

    Activate_by_user(x);

    EXPECT_EQ(QApplication::activeWindow(), &x);
    EXPECT_EQ(x.activations, 1);
    EXPECT_EQ(y.activations, 1);
}
