// Fixture of the tests of the main window's beam input on screen (offscreen): the program started with the
// example project (two 5 m spans, G 2 and Q1 4 kN/m on both, HEA 200), the main window active, and what a
// user does there: clicks, keys, typing over a field's text.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <string>
#include <vector>

#include "app/start_up.h"
#include "model/model.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_window.h"
#include "platform/windows.h"
#include "support/main_window_fixture.h"
#include "support/qt_test_windows.h"
#include "support/temp_config_folder.h"

class Beam_input_window_fixture : public Main_window_fixture {
protected:
    void SetUp() override
    {
        Main_window_fixture::SetUp();
        Main_form_load();
        Activate_by_user(*main().window());
    }

    QWidget& control(const std::string& name)
    {
        QWidget* widget = main().widget(name);
        EXPECT_NE(widget, nullptr) << name;
        return *widget;
    }

    // A left click on the control, as the user makes it.
    void click(const std::string& name)
    {
        Activate_by_user(*main().window());
        Click_through_window(control(name));
    }

    // The user clicks into the field, selects its whole text and types `text` over it (UTF-8; nothing
    // typed empties the field). The field keeps the focus.
    void type_into(const std::string& field, const std::string& text)
    {
        click(field);
        press(Qt::Key_A, Qt::ControlModifier);
        if (text.empty())
            press(Qt::Key_Delete);
        else
            type(text);
    }
    // Keys typed one by one, each into the control that has the focus when it is typed.
    static void type(const std::string& text)
    {
        for (const QChar c : QString::fromStdString(text)) {
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
            QCoreApplication::processEvents();
        }
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Key_into_window(*main().window(), key, modifiers);
    }

    // Picks row `row` of a support-type list the way the user does: a click on the row.
    void pick_row(const std::string& list_name, int row)
    {
        auto* list = qobject_cast<QListWidget*>(&control(list_name));
        ASSERT_NE(list, nullptr) << list_name;
        ASSERT_TRUE(list->isVisible()) << list_name;
        Click_through_window(*list->viewport(), list->visualItemRect(list->item(row)).center());
    }

    // The utilisation labels of the spans, to see that a refused input left them alone.
    std::vector<std::string> utilisation_texts()
    {
        std::vector<std::string> texts;
        for (int k = 0; k < max_spans; ++k)
            for (const char* label : {"Lbl_mom", "Lbl_tau", "Lbl_vipp_top", "Lbl_vipp_bot"})
                texts.push_back(main().text(Control_name(label, k)));
        return texts;
    }

    void screenshot(const char* file)
    {
        QCoreApplication::processEvents();
        const QString path = QString(ZOLM_TEST_BUILD_DIR) + "/" + file;
        EXPECT_TRUE(main().window()->grab().save(path)) << file;
    }

    Temp_config_folder config;
};
