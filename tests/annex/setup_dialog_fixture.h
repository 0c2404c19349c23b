// Fixture of the Setup dialog on screen (offscreen): the program started under an annex, the dialog opened
// from the Setup menu and worked in while it waits modally, items chosen from the lists' drop-downs,
// buttons clicked and boxes typed into through the window, screenshots to the build folder.
#pragma once
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>

#include "annex/annex_pictures.h"
#include "annex/info_window_on_screen.h"
#include "annex/setup_dialog_controls.h"
#include "annex/setup_dialog_on_screen.h"
#include "platform/qt/qt_form.h"
#include "platform/windows.h"
#include "support/comma_system.h"
#include "support/main_window_fixture.h"
#include "support/qt_test_windows.h"
#include "support/temp_config_folder.h"

// The annex list's items by index.
enum Setup_annex_item { ec3, norway, sweden, finland, denmark, united_kingdom, user_defined };

class Setup_dialog_fixture : public Main_window_fixture {
protected:
    void SetUp() override
    {
        Register_annex_pictures();
        Register_annex_info_windows();
        Register_setup_dialog();
        Main_window_fixture::SetUp();
    }
    void TearDown() override
    {
        Main_window_fixture::TearDown();
        // The other tests of the program meet the recorded dialog.
        Register_qt_window(setup_window_name, nullptr);
        Register_qt_window(example_window_name, nullptr);
    }

    // The program started under `annex`, whose language follows it.
    void start(const char* annex)
    {
        start_program_under(annex);
    }

    // The user opens the dialog from the Setup menu and works in it.
    bool with_dialog(const std::function<void(Qt_form&)>& inside)
    {
        QAction* setup = main().window()->findChild<QAction*>("mnudefault");
        return While_modal_up(setup_window_name, [setup] { setup->trigger(); }, inside);
    }

    // The user picks item `index` from the list's drop-down with the mouse.
    static void choose(Qt_form& f, const char* list, int index)
    {
        auto* combo = qobject_cast<QComboBox*>(f.widget(list));
        ASSERT_NE(combo, nullptr) << list;
        combo->showPopup();
        QCoreApplication::processEvents();
        QAbstractItemView* view = combo->view();
        const QRect item = view->visualRect(view->model()->index(index, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
        QCoreApplication::processEvents();
        ASSERT_EQ(combo->currentIndex(), index) << list;
    }

    static void click(Qt_form& f, const char* button)
    {
        QWidget* w = f.widget(button);
        ASSERT_NE(w, nullptr) << button;
        Click_through_window(*w);
    }

    // What the user sees: a control shown and usable, inside its frames.
    static bool shown(Qt_form& f, const char* control) { return f.widget(control)->isVisible(); }
    static bool usable(Qt_form& f, const char* control) { return f.widget(control)->isEnabled(); }

    static void screenshot(Qt_form& f, const std::string& suffix)
    {
        QCoreApplication::processEvents();
        const QString file = QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-" + f.window()->objectName() + "-" +
                             QString::fromStdString(suffix) + ".png";
        EXPECT_TRUE(f.window()->grab().save(file));
    }

    // The user clicks into `box`, selects its whole text, types `text` over it (an empty text deletes it)
    // and leaves the box with Tab; the focus then settles where the box's reading sends it.
    static void type_and_leave(Qt_form& f, const char* box, const std::string& text)
    {
        QWidget& window = *f.window();
        Click_through_window(*f.widget(box));
        Key_into_window(window, Qt::Key_A, Qt::ControlModifier);
        if (text.empty())
            Key_into_window(window, Qt::Key_Delete);
        else
            Type_into_window(window, text);
        leave(f);
    }

    // The user leaves the focused box with Tab without typing.
    static void leave(Qt_form& f)
    {
        Key_into_window(*f.window(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    Temp_config_folder config;
};
