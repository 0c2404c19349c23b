// Fixture of the window tests of the dimension-entry dialogs on the real main window (offscreen): the
// dialogs and their drawings registered, the program started with the shipped defaults, and what a user does
// in a dialog: click into a field and type over its text, leave it with Tab, read the focus and the messages.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QLineEdit>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/sections/dimension_entry_dialog.h"
#include "dialogs/sections/dimension_entry_drawings.h"
#include "dialogs/sections/dimension_entry_window.h"
#include "dialogs/sections/section_dialog_session.h"
#include "platform/colors.h"
#include "platform/messages.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_windows.h"
#include "support/comma_system.h"
#include "support/main_window_fixture.h"
#include "support/qt_test_windows.h"
#include "support/temp_config_folder.h"

class DimensionEntryDialogs : public Main_window_fixture {
protected:
    void SetUp() override
    {
        Register_dimension_entry_drawings();
        Register_dimension_entry_dialogs();
        Main_window_fixture::SetUp();
    }
    void TearDown() override
    {
        Main_window_fixture::TearDown();
        for (const Dimension_entry_dialog& dialog : Dimension_entry_dialogs_built())
            Register_qt_window(dialog.dialog, nullptr);
    }

    // The program as it starts, with the shipped defaults (annex "Euc", S355, gamma_M0 1.0).
    void start()
    {
        start_program_under("Euc");
        Recorded_message_log().shown.clear();
    }

    void while_open(const char* dialog, const std::function<void()>& open, const std::function<void(Qt_form&)>& inside)
    {
        While_section_dialog_open(dialog, open, inside);
    }
    void click_menu(const char* item) { Choose_menu_item(main(), item); }

    static QLineEdit& box(Qt_form& dialog, const char* field) { return *static_cast<QLineEdit*>(dialog.widget(field)); }
    // Lets the focus settle: a refused field takes it back, and its entry step selects its text.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // The user clicks into the field, selects its whole text and types `text` over it (an empty text: the
    // selection deleted).
    static void type_into(Qt_form& dialog, const char* field, const std::string& text)
    {
        Click_through_window(box(dialog, field));
        settle();
        Key_into_window(*dialog.window(), Qt::Key_A, Qt::ControlModifier);
        if (text.empty())
            Key_into_window(*dialog.window(), Qt::Key_Delete);
        Type_into_window(*dialog.window(), text);
    }
    // Tab leaves the focused field.
    static void leave(Qt_form& dialog)
    {
        Key_into_window(*dialog.window(), Qt::Key_Tab);
        settle();
    }
    static std::string focused(Qt_form& dialog)
    {
        QWidget* widget = dialog.window()->focusWidget();
        return widget ? widget->objectName().toStdString() : "";
    }
    static std::vector<std::string> messages()
    {
        std::vector<std::string> texts;
        for (const Recorded_messages::Entry& entry : Recorded_message_log().shown)
            texts.push_back(entry.text);
        return texts;
    }
    // A refused field: its message alone, with the exclamation icon and the program title; the focus back in
    // the field, green, its whole text selected.
    void expect_refused(Qt_form& dialog, const char* field, const std::string& message)
    {
        ASSERT_EQ(messages(), std::vector<std::string>{message}) << field;
        const Recorded_messages::Entry& shown = Recorded_message_log().shown.front();
        EXPECT_EQ(shown.icon, Msg_icon::warning);
        EXPECT_EQ(shown.title, program_title);
        EXPECT_EQ(focused(dialog), field);
        EXPECT_EQ(dialog.back_color(field), color_bright_green) << field;
        EXPECT_EQ(box(dialog, field).selectedText(), box(dialog, field).text()) << field;
    }
    static void save_screenshot(Qt_form& dialog, const char* file) { Save_dialog_screenshot(dialog, file); }

    Temp_config_folder config;
};

// One field of a dialog typed into and left (the rows are instantiated beside each dialog's tests).
struct Field_case {
    const char* label;
    const char* dialog;
    const char* field;
    const char* typed;
    const char* shown;    // the field's text after leaving
    const char* message;  // nullptr: accepted
    float* global;
    float stored;
};
inline void PrintTo(const Field_case& c, std::ostream* os)
{
    *os << c.label;
}

class DimensionFields : public DimensionEntryDialogs, public testing::WithParamInterface<Field_case> {};

// A dialog on a number system and in a program language (the tests are written beside each dialog's).
struct System_case {
    const char* label;
    QLocale::Language language;
    QLocale::Territory territory;
    const char* program_language;  // the language button pressed after start-up: "Cmd_eng" or "Cmd_nor"
    const char* shown;
};
inline void PrintTo(const System_case& c, std::ostream* os)
{
    *os << c.label;
}

// The number system is switched before the fixture builds the main window, and back after it is gone.
class DimensionOnSystem : public testing::WithParamInterface<System_case>, public DimensionEntryDialogs {
protected:
    DimensionOnSystem() : system_(GetParam().language, GetParam().territory) {}
    void SetUp() override
    {
        ASSERT_TRUE(system_.active());
        DimensionEntryDialogs::SetUp();
    }

private:
    Number_system_for_test system_;
};
