// What the window tests of the section dialogs do on the real main window: open a dialog modally and work in
// it while it is up, pick a Profile menu item, and save a screenshot to the build folder.
#pragma once
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "platform/qt/qt_form.h"
#include "platform/qt/qt_windows.h"
#include "platform/windows.h"
#include "support/qt_test_windows.h"

// The user opens `dialog` by `open` (a click on the main window); once the dialog is up and active, `inside`
// runs on it, and the dialog is closed with "OK" unless `inside` closed it (hidden, should a refused field
// keep it open). A dialog that does not open modally leaves `inside` unrun.
inline void While_section_dialog_open(const char* dialog, const std::function<void()>& open,
                                      const std::function<void(Qt_form&)>& inside)
{
    const auto shown = [dialog] { return Window_loaded(dialog) && Window(dialog).window_visible(); };
    bool ran = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        Qt_form& form = Screen_form(dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.window())) << dialog;
        QCoreApplication::processEvents();
        EXPECT_TRUE(form.window()->isModal()) << dialog;
        inside(form);
        ran = true;
        if (shown())
            Click_through_window(*Screen_form(dialog).widget("Command1"));
        if (shown())
            Window(dialog).hide_window();
    });
    timer.start(0);
    open();
    EXPECT_TRUE(ran) << dialog << " did not open modally";
    EXPECT_FALSE(shown()) << dialog;
}

// The main window's menu item `item` chosen.
inline void Choose_menu_item(Qt_form& main, const char* item)
{
    auto* action = main.window()->findChild<QAction*>(item);
    ASSERT_NE(action, nullptr) << item;
    action->trigger();
}

inline void Save_dialog_screenshot(Qt_form& dialog, const char* file)
{
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog.window()->grab().save(QString(ZOLM_TEST_BUILD_DIR) + "/" + file)) << file;
}
