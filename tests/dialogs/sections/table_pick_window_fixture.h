// Fixture of the tests of the table-pick dialogs on the real main window (offscreen): the dialogs and their
// drawings registered, the program started with its shipped defaults, a dialog opened as the user opens it
// and worked in while it is up, and the helpers a user's picks go through.
#pragma once
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "app/start_up.h"
#include "dialogs/sections/section_dialog_session.h"
#include "dialogs/sections/table_pick_dialog.h"
#include "dialogs/sections/table_pick_drawings.h"
#include "dialogs/sections/table_pick_window.h"
#include "files/defaults_file.h"
#include "model/model.h"
#include "platform/mouse_pointer.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_window.h"
#include "platform/qt/qt_windows.h"
#include "platform/windows.h"
#include "support/main_window_fixture.h"
#include "support/qt_test_windows.h"
#include "support/temp_config_folder.h"

class TablePickDialogs : public Main_window_fixture {
protected:
    void SetUp() override
    {
        Register_table_pick_drawings();
        Register_table_pick_dialogs();
        Main_window_fixture::SetUp();
        Set_mouse_pointer_handler(Show_qt_mouse_pointer);
    }
    void TearDown() override
    {
        Main_window_fixture::TearDown();
        for (const Table_pick_family& family : Table_pick_families())
            Register_qt_window(family.dialog, nullptr);
        Set_mouse_pointer(Mouse_pointer::normal);
        Set_mouse_pointer_handler(nullptr);
    }

    // The program as it starts, with the shipped defaults (S355, gamma_M0 1.0).
    void start()
    {
        Set_shipped_defaults();
        Write_defaults_file();
        model_reset();
        Main_form_load();
        ASSERT_FALSE(busy);
    }

    void while_open(const char* dialog, const std::function<void()>& open, const std::function<void(Qt_form&)>& inside)
    {
        While_section_dialog_open(dialog, open, inside);
    }
    void click_section_picture() { QTest::mouseClick(main().widget("cmd_pic1a"), Qt::LeftButton); }
    void click_menu(const char* item) { Choose_menu_item(main(), item); }

    static QComboBox& list(Qt_form& dialog) { return *static_cast<QComboBox*>(dialog.widget("Cbo")); }
    // A key on the list, as the user picks with the keyboard.
    static void key_on_list(Qt_form& dialog, Qt::Key key)
    {
        list(dialog).setFocus();
        QTest::keyClick(&list(dialog), key);
        QCoreApplication::processEvents();
    }
    static void save_screenshot(Qt_form& dialog, const char* file) { Save_dialog_screenshot(dialog, file); }

    Temp_config_folder config;
};
