// Modality on screen (offscreen): a window modal to the main window only, a window shown meanwhile, a
// window hidden and shown again inside one command, and a window shown above an application-modal one.
// Keys and clicks go through the window system, where Qt's modality decides whether they land.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QTimer>
#include <functional>
#include <string>

#include "platform/qt/qt_control_events.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_window.h"
#include "platform/windows.h"
#include "support/qt_test_windows.h"
#include "support/test_control_tables.h"

namespace {
constexpr const char* window_a = "frm_modality_test_a";  // a load dialog, say
constexpr const char* window_b = "frm_modality_test_b";  // a dialog that a reading shows
constexpr const char* window_c = "frm_modality_test_c";  // an application-modal dialog

// A few controls of the main window, under their own names.
const Control_table& small_main_controls()
{
    static const Control_table controls = {{"txtprosjekt", Control_kind::text, "", "", 150, 150, 3000, 300},
                                           {"Cmdegenlast", Control_kind::button, "", "G", 150, 600, 900, 400},
                                           {"Cmdnyttelast", Control_kind::button, "", "Q1", 1200, 600, 900, 400}};
    return controls;
}

// Runs `step` once control is back in the event loop: inside a modal wait, from the wait's own loop.
void After_events(std::function<void()> step)
{
    QTimer::singleShot(0, qApp, std::move(step));
}

class WindowModality : public testing::Test {
protected:
    void SetUp() override
    {
        Register_small_program_window(main_window_name, small_main_controls());
        for (const char* name : {window_a, window_b, window_c})
            Register_test_window(name, Dialog_test_controls());
        main().show_window();
        Activate_by_user(*main().window());
        // Each dialog's OK hides it.
        for (const char* name : {window_a, window_b, window_c})
            Connect_click(*Screen_form(name).widget("cmd_ok"), [name] { Window(name).hide_window(); });
        // A modal show that never returns fails the test instead of hanging it.
        guard_.setSingleShot(true);
        QObject::connect(&guard_, &QTimer::timeout, [] {
            ADD_FAILURE() << "a modal show did not return";
            for (const char* name : {window_a, window_b, window_c})
                Window(name).hide_window();
        });
        guard_.start(10000);
    }
    void TearDown() override
    {
        Unload_all_windows();
        Set_window_factory(nullptr);
        for (const char* name : {main_window_name, window_a, window_b, window_c})
            Forget_test_window(name);
    }

    static Qt_form& main() { return Screen_form(main_window_name); }
    static Qt_form& dialog(const char* name) { return Screen_form(name); }

    // What a field of the form holds after the user typed `text` into the form's window with the field
    // focused: the text itself when the window takes input, nothing when a modal window keeps it from input.
    static std::string typed_into(Qt_form& form, const char* field, const std::string& text)
    {
        form.set_text(field, "");
        form.set_focus(field);
        Type_into_window(*form.window(), text);
        return form.text(field);
    }

    QTimer guard_;
};
}

TEST_F(WindowModality, ModalToTheMainWindowLeavesEveryOtherWindowUsable)
{
    bool returned = false;
    int q1_clicks = 0;
    Connect_click(*main().widget("Cmdegenlast"), [&] {
        Window(window_a).show_window_modal_to_main();
        returned = true;
    });
    Connect_click(*main().widget("Cmdnyttelast"), [&] { ++q1_clicks; });

    After_events([&] {
        EXPECT_FALSE(returned);
        EXPECT_EQ(QApplication::activeModalWidget(), dialog(window_a).window());
        // The main window takes neither keys nor clicks.
        EXPECT_EQ(typed_into(main(), "txtprosjekt", "12"), "");
        Click_through_window(*main().widget("Cmdnyttelast"));
        EXPECT_EQ(q1_clicks, 0);
        // A window shown meanwhile takes the input at once; A still takes it when the user comes back.
        Window(window_b).show_window();
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), dialog(window_b).window());
        EXPECT_EQ(typed_into(dialog(window_b), "txt_value", "34"), "34");
        Activate_by_user(*dialog(window_a).window());
        EXPECT_EQ(typed_into(dialog(window_a), "txt_value", "56"), "56");
        EXPECT_FALSE(returned);
        EXPECT_TRUE(dialog(window_a).window()->grab().save(QString(ZOLM_TEST_BUILD_DIR) +
                                                            "/zolm-ec3-modal-to-main-test.png"));
        Click_through_window(*dialog(window_a).widget("cmd_ok"));
    });
    Click_through_window(*main().widget("Cmdegenlast"));

    EXPECT_TRUE(returned);
    EXPECT_FALSE(dialog(window_a).window_visible());
    EXPECT_TRUE(dialog(window_b).window_visible());
    EXPECT_EQ(typed_into(main(), "txtprosjekt", "78"), "78");
}

// A dialog's OK hides it, a reading that fails meanwhile shows a message (a nested event loop), and the OK
// shows the dialog again: its opener goes on waiting and the main window stays without input.
TEST_F(WindowModality, HiddenAndShownAgainInOneCommandKeepsTheOpenerWaiting)
{
    bool returned = false;
    Connect_click(*main().widget("Cmdegenlast"), [&] {
        Window(window_a).show_window_modal_to_main();
        returned = true;
    });
    Connect_click(*dialog(window_a).widget("cmd_again"), [] {
        Window(window_a).hide_window();
        QEventLoop message_box;
        QTimer::singleShot(0, &message_box, &QEventLoop::quit);
        message_box.exec();
        Window(window_a).show_window();
    });

    After_events([&] {
        Click_through_window(*dialog(window_a).widget("cmd_again"));
        After_events([&] {
            // The command has ended and the wait has looked at the window again.
            EXPECT_FALSE(returned);
            EXPECT_TRUE(dialog(window_a).window_visible());
            EXPECT_EQ(dialog(window_a).window()->windowModality(), Qt::WindowModal);
            EXPECT_EQ(typed_into(main(), "txtprosjekt", "12"), "");
            EXPECT_EQ(typed_into(dialog(window_a), "txt_value", "34"), "34");
            Click_through_window(*dialog(window_a).widget("cmd_ok"));
        });
    });
    Click_through_window(*main().widget("Cmdegenlast"));

    EXPECT_TRUE(returned);
    EXPECT_FALSE(dialog(window_a).window_visible());
    EXPECT_EQ(typed_into(main(), "txtprosjekt", "56"), "56");
}

TEST_F(WindowModality, WindowShownFromAnApplicationModalOneTakesTheKeysAboveIt)
{
    bool returned = false;
    Connect_click(*main().widget("Cmdnyttelast"), [&] {
        Window(window_c).show_window_modal();
        returned = true;
    });
    Connect_click(*dialog(window_c).widget("cmd_open"), [] { Window(window_b).show_window(); });

    After_events([&] {
        EXPECT_EQ(QApplication::activeModalWidget(), dialog(window_c).window());
        EXPECT_EQ(typed_into(main(), "txtprosjekt", "12"), "");
        Click_through_window(*dialog(window_c).widget("cmd_open"));

        // B has the keys; C takes none while B is up.
        ASSERT_EQ(QApplication::activeWindow(), dialog(window_b).window());
        dialog(window_b).set_focus("txt_value");
        Type_into_window(*QApplication::activeWindow(), "34");
        EXPECT_EQ(dialog(window_b).text("txt_value"), "34");
        EXPECT_EQ(typed_into(dialog(window_c), "txt_value", "56"), "");

        // B hidden: C takes the keys again.
        Click_through_window(*dialog(window_b).widget("cmd_ok"));
        ASSERT_EQ(QApplication::activeWindow(), dialog(window_c).window());
        Type_into_window(*QApplication::activeWindow(), "78");
        EXPECT_EQ(dialog(window_c).text("txt_value"), "78");
        EXPECT_FALSE(returned);
        Click_through_window(*dialog(window_c).widget("cmd_ok"));
    });
    Click_through_window(*main().widget("Cmdnyttelast"));

    EXPECT_TRUE(returned);
    EXPECT_EQ(typed_into(main(), "txtprosjekt", "90"), "90");
}
