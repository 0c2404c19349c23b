// The buckling dialog on screen as the main window opens it (offscreen): the program started with its new
// project and the buckling check switched on; `open_dialog` clicks the main window's button and runs the
// test's steps while the dialog waits for the user.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "app/start_up.h"
#include "dialogs/buckling/buckling_dialog_controls.h"
#include "dialogs/buckling/buckling_dialog_window.h"
#include "dialogs/buckling/buckling_pictures.h"
#include "model/model.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_windows.h"
#include "platform/windows.h"
#include "support/main_window_fixture.h"
#include "support/qt_test_windows.h"
#include "support/temp_config_folder.h"

class Buckling_dialog_fixture : public Main_window_fixture {
protected:
    void SetUp() override
    {
        Main_window_fixture::SetUp();
        Register_buckling_pictures();
        Register_buckling_dialog();
        Main_form_load();
        Activate_by_user(*main().window());
        // The dialog's button is usable while the buckling check is on.
        click_on_main("Check_vipping");
        ASSERT_EQ(main().value("Check_vipping"), 1);
        ASSERT_TRUE(main().enabled("cmd_lat_buck"));
        ASSERT_TRUE(main().widget("cmd_lat_buck")->isVisible());
        // A modal opening that never returns fails the test instead of hanging it.
        guard_.setSingleShot(true);
        QObject::connect(&guard_, &QTimer::timeout, [] {
            ADD_FAILURE() << "the buckling dialog opened from the main window was never hidden";
            Window(buckling_dialog_name).hide_window();
        });
        guard_.start(20000);
    }
    // Other tests open the dialog's recorded form: the window on screen is this test's.
    void TearDown() override
    {
        Main_window_fixture::TearDown();
        Register_qt_window(buckling_dialog_name, nullptr);
    }

    void click_on_main(const std::string& name)
    {
        Activate_by_user(*main().window());
        Click_through_window(*main().widget(name));
    }
    // The user replaces the text of a box of the main window and leaves it with Tab.
    void type_on_main(const char* box, const char* text)
    {
        Activate_by_user(*main().window());
        main().set_focus(box);
        QCoreApplication::processEvents();
        Key_into_window(*main().window(), Qt::Key_A, Qt::ControlModifier);
        Type_into_window(*main().window(), text);
        Key_into_window(*main().window(), Qt::Key_Tab);
    }

    static Qt_form& dialog() { return Screen_form(buckling_dialog_name); }
    static QWidget& control(const std::string& name)
    {
        QWidget* widget = dialog().widget(name);
        EXPECT_NE(widget, nullptr) << name;
        return *widget;
    }
    static void click(const std::string& name)
    {
        Activate_by_user(*dialog().window());
        Click_through_window(control(name));
    }

    // Clicks the main window's button and runs `inside` once the dialog waits for the user; `inside` ends
    // by closing the dialog, and the click returns when the opening does.
    void open_dialog(std::function<void()> inside)
    {
        Activate_by_user(*main().window());
        QTimer::singleShot(0, qApp, [inside = std::move(inside)] {
            EXPECT_TRUE(QTest::qWaitFor(
                [] { return qobject_cast<Buckling_dialog_window*>(QApplication::activeWindow()) != nullptr; }));
            inside();
        });
        Click_through_window(*main().widget("cmd_lat_buck"));
        EXPECT_FALSE(Window_loaded(buckling_dialog_name));
    }

    Temp_config_folder config;
    QTimer guard_;
};
