// Fixture of the tests of the load dialogs on screen (offscreen): the program started on its real main
// window with the new project (two 5 m spans, G 2 and Q1 4 kN/m on both), the dialogs opened by the main
// window's own buttons, and what the user does inside a modal opening run from the opening's event loop.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "app/start_up.h"
#include "input/load_dialog_window.h"
#include "input/load_grids.h"
#include "model/model.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_window.h"
#include "platform/windows.h"
#include "support/main_window_fixture.h"
#include "support/qt_test_windows.h"
#include "support/temp_config_folder.h"

// A dialog with the main window's button that opens it.
struct Opening_case {
    Load_case load_case;
    const char* opener;
    const char* name;
};

class Load_dialog_window_fixture : public Main_window_fixture {
protected:
    void SetUp() override
    {
        Main_window_fixture::SetUp();
        Main_form_load();
        Activate_by_user(*main().window());
        // A modal opening that never returns fails the test instead of hanging it.
        guard_.setSingleShot(true);
        QObject::connect(&guard_, &QTimer::timeout, [] {
            ADD_FAILURE() << "a load dialog opened from the main window was never hidden";
            for (const Load_case c : {Load_case::g, Load_case::q1, Load_case::q2})
                Window(Load_dialog_of(c).window_name).hide_window();
        });
        guard_.start(20000);
    }

    static Qt_form& dialog(Load_case load_case) { return Screen_form(Load_dialog_of(load_case).window_name); }
    static QWidget& control(Qt_form& form, const std::string& name)
    {
        QWidget* widget = form.widget(name);
        EXPECT_NE(widget, nullptr) << name;
        return *widget;
    }

    // Clicks the main window's `opener` and runs `inside` once the opening waits for its dialog; `inside`
    // ends by hiding the dialog, and the click returns when the opener does.
    void open_from_main(const char* opener, std::function<void()> inside)
    {
        opener_returned = false;
        After_events([inside = std::move(inside)] {
            // The user works in the dialog once it is the active window (and has run its activation).
            EXPECT_TRUE(QTest::qWaitFor(
                [] { return qobject_cast<Load_dialog_window*>(QApplication::activeWindow()) != nullptr; }));
            inside();
        });
        Click_through_window(control(main(), opener));
        opener_returned = true;
    }

    // Runs `step` once control is back in the event loop (inside a modal opening, from the opening's loop).
    static void After_events(std::function<void()> step) { QTimer::singleShot(0, qApp, std::move(step)); }

    // The user clicks into the field, selects its whole text and types `text` over it (the field stays
    // focused).
    static void type_into(Qt_form& form, const std::string& field, const std::string& text)
    {
        Type_over(control(form, field), text);
    }

    bool opener_returned = true;
    Temp_config_folder config;
    QTimer guard_;
};
