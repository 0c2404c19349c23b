// The shared input-field behaviour on a real window (offscreen): colours, selection, Enter, a refused value
// and a rounded display passed through.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QAction>
#include <QMenu>
#include <QStyle>
#include <QTest>
#include <string>
#include <vector>

#include "model/model.h"
#include "platform/messages.h"
#include "platform/number_format.h"
#include "platform/number_input.h"
#include "platform/qt/qt_control_events.h"
#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_input_field.h"
#include "platform/qt/qt_window.h"
#include "platform/qt/qt_windows.h"
#include "platform/windows.h"
#include "support/qt_test_windows.h"

namespace {
constexpr const char* test_window = "frm_input_field_test";

// A window with three fields: "txt_length" reads span_length(1) and shows it as "0.0"; "txt_next" reads
// nothing of its own; "txt_kept" is left to a test to give a reader.
class InputField : public testing::Test {
protected:
    void SetUp() override
    {
        static const Control_table controls = {{"txt_length", Control_kind::text, "", "", 150, 150, 1500, 300},
                                               {"txt_next", Control_kind::text, "", "", 150, 600, 1500, 300},
                                               {"txt_kept", Control_kind::text, "", "", 150, 1050, 1500, 300}};
        Register_control_table(test_window, controls);
        Register_qt_window(test_window, [] {
            auto* window = new Qt_window(test_window);
            Build_controls(*window, controls);
            window->resize(200, 100);
            return window;
        });
        Install_qt_windows();
        form = dynamic_cast<Qt_form*>(&Window(test_window));
        ASSERT_NE(form, nullptr);
        length = qobject_cast<QLineEdit*>(form->widget("txt_length"));
        next = qobject_cast<QLineEdit*>(form->widget("txt_next"));
        Input_field::Attach(*length, [this](QLineEdit& field) {
            std::string text = field.text().toStdString();
            const auto value = Text_to_number(text);
            if (!value) {
                Show_type_mismatch(error_type_mismatch);
                return false;
            }
            span_length[1] = *value;
            form->set_text("txt_length", Format_number(*value, "0.0"));
            return true;
        });
        Input_field::Attach(*next, [](QLineEdit&) { return true; });
        form->show_window();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form->window()));
    }

    void TearDown() override
    {
        Unload_all_windows();
        Set_window_factory(nullptr);
    }

    void give_focus(QLineEdit* field)
    {
        field->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }

    // Types `text` over the field's selected text (the focus selects it all) and leaves with `key`.
    void type_and_leave(QLineEdit* field, const char* text, Qt::Key key)
    {
        QTest::keyClicks(field, text);
        QTest::keyClick(field, key);
        QCoreApplication::processEvents();
    }

    Qt_form* form = nullptr;
    QLineEdit* length = nullptr;
    QLineEdit* next = nullptr;
};
}

TEST_F(InputField, FocusTurnsTheFieldGreenAndSelectsItsText)
{
    form->set_text("txt_length", "5.0");
    give_focus(length);

    EXPECT_EQ(form->back_color("txt_length"), color_bright_green);
    EXPECT_EQ(length->selectedText(), "5.0");
    // On the screen too, beside the selected text: pure green (colour 65280).
    const QImage shown = length->grab().toImage();
    EXPECT_EQ(shown.pixelColor(shown.width() - 6, shown.height() / 2), QColor(0, 255, 0));
}

TEST_F(InputField, EnterAcceptsMovesOnAndTurnsWhite)
{
    give_focus(length);
    QTest::keyClicks(length, "4.25");
    QTest::keyClick(length, Qt::Key_Return);
    QCoreApplication::processEvents();

    EXPECT_EQ(form->focused_control(), "txt_next");
    EXPECT_FLOAT_EQ(span_length[1], 4.25f);
    EXPECT_EQ(form->text("txt_length"), "4.3");  // "0.0", half away from zero
    EXPECT_EQ(form->back_color("txt_length"), color_white);
    EXPECT_TRUE(Recorded_message_log().shown.empty());

    // Passing through the accepted field later does not put its rounded display in place of 4.25.
    QTest::keyClick(next, Qt::Key_Backtab);
    QTest::keyClick(length, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(span_length[1], 4.25f);
    EXPECT_EQ(form->focused_control(), "txt_next");
}

TEST_F(InputField, RefusedValueIsReportedOnceAndKeepsTheFocus)
{
    span_length[1] = 5.0f;
    give_focus(length);
    QTest::keyClicks(length, "abc");
    QTest::keyClick(length, Qt::Key_Return);
    QCoreApplication::processEvents();

    ASSERT_EQ(Recorded_message_log().shown.size(), 1u);
    EXPECT_EQ(Recorded_message_log().shown[0].text, "Input string mismatch ");
    EXPECT_EQ(form->focused_control(), "txt_length");
    EXPECT_EQ(form->back_color("txt_length"), color_bright_green);
    EXPECT_FLOAT_EQ(span_length[1], 5.0f);

    // Leaving the refused text again, unchanged, checks it again.
    QTest::keyClick(length, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(Recorded_message_log().shown.size(), 2u);
    EXPECT_EQ(form->focused_control(), "txt_length");

    // A good value is then accepted.
    length->selectAll();
    QTest::keyClicks(length, "6");
    QTest::keyClick(length, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(Recorded_message_log().shown.size(), 2u);
    EXPECT_FLOAT_EQ(span_length[1], 6.0f);
    EXPECT_EQ(form->focused_control(), "txt_next");
}

TEST_F(InputField, PassingThroughARoundedValueKeepsTheStoredOne)
{
    span_length[1] = 12.34f;
    form->set_text("txt_length", Format_number(span_length[1], "0.0"));
    ASSERT_EQ(form->text("txt_length"), "12.3");

    give_focus(length);
    QTest::keyClick(length, Qt::Key_Tab);
    QCoreApplication::processEvents();

    EXPECT_EQ(span_length[1], 12.34f);
    EXPECT_EQ(form->focused_control(), "txt_next");
    EXPECT_EQ(form->back_color("txt_length"), color_white);
}

TEST_F(InputField, ProgramWriteAfterAnEditCountsAsUnchanged)
{
    give_focus(length);
    QTest::keyClicks(length, "abc");
    form->set_text("txt_length", "7.0");
    span_length[1] = 7.04f;
    QTest::keyClick(length, Qt::Key_Tab);
    QCoreApplication::processEvents();

    EXPECT_TRUE(Recorded_message_log().shown.empty());
    EXPECT_EQ(span_length[1], 7.04f);
}

// The message box takes the focus from the refused field while it is open, and gives it back when it
// closes: neither move may read the field a second time.
TEST_F(InputField, RefusedValueShowsOneRealMessageBoxAndTheFieldKeepsTheFocus)
{
    span_length[1] = 5.0f;
    Answered_message_boxes boxes;
    give_focus(length);

    type_and_leave(length, "abc", Qt::Key_Return);

    ASSERT_EQ(boxes.texts, std::vector<std::string>{"Input string mismatch "});
    EXPECT_EQ(form->focused_control(), "txt_length");
    EXPECT_EQ(form->text("txt_length"), "abc");
    EXPECT_EQ(form->back_color("txt_length"), color_bright_green);
    EXPECT_FLOAT_EQ(span_length[1], 5.0f);

    // Leaving again with the refused text unchanged checks it again: one more box, the focus stays.
    QTest::keyClick(length, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.texts.size(), 2u);
    EXPECT_EQ(form->focused_control(), "txt_length");

    // The focus gave the field back with its text selected: typing replaces it.
    type_and_leave(length, "7.5", Qt::Key_Return);
    EXPECT_EQ(boxes.texts.size(), 2u);
    EXPECT_FLOAT_EQ(span_length[1], 7.5f);
    EXPECT_EQ(form->text("txt_length"), "7.5");
    EXPECT_EQ(form->focused_control(), "txt_next");
    EXPECT_EQ(form->back_color("txt_length"), color_white);
}

TEST_F(InputField, TabbingThroughARoundedValueOnTheWayToTheNextField)
{
    // 12.34 shown as "12.3": the user tabs from the field before it, through it, to the one after.
    span_length[1] = 12.34f;
    form->set_text("txt_length", Format_number(span_length[1], "0.0"));
    give_focus(next);
    QTest::keyClick(next, Qt::Key_Backtab);
    QCoreApplication::processEvents();
    ASSERT_EQ(form->focused_control(), "txt_length");
    EXPECT_EQ(length->selectedText(), "12.3");
    EXPECT_EQ(form->back_color("txt_length"), color_bright_green);

    QTest::keyClick(length, Qt::Key_Tab);
    QCoreApplication::processEvents();

    EXPECT_EQ(span_length[1], 12.34f);
    EXPECT_EQ(form->text("txt_length"), "12.3");
    EXPECT_EQ(form->focused_control(), "txt_next");
    EXPECT_TRUE(Recorded_message_log().shown.empty());
}

TEST_F(InputField, OpeningAMenuDoesNotReadTheFieldBeingEdited)
{
    span_length[1] = 5.0f;
    give_focus(length);
    QTest::keyClicks(length, "abc");

    QMenu menu(form->window());
    menu.addAction("Open");
    menu.popup(length->mapToGlobal(QPoint(0, length->height())));
    QCoreApplication::processEvents();
    menu.close();
    QCoreApplication::processEvents();

    EXPECT_TRUE(Recorded_message_log().shown.empty());
    EXPECT_FLOAT_EQ(span_length[1], 5.0f);
    // Leaving it for the next field still checks it.
    QTest::keyClick(length, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(Recorded_message_log().shown.size(), 1u);
}

// A menu command takes the focus from no field: it leaves the field being edited itself, once, before it
// acts, and the focus stays in the field. A refusal there keeps the command from acting.
TEST_F(InputField, AMenuCommandLeavesTheFieldFirstAndARefusalStopsIt)
{
    span_length[1] = 5.0f;
    QAction* command = new QAction("Save", form->window());
    std::vector<float> lengths_seen;
    Connect_click(*command, [&] { lengths_seen.push_back(span_length[1]); });

    give_focus(length);
    QTest::keyClicks(length, "6");
    command->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(lengths_seen, std::vector<float>{6.0f});
    EXPECT_EQ(form->focused_control(), "txt_length");
    EXPECT_EQ(form->text("txt_length"), "6.0");

    // Unchanged since: the next command reads nothing.
    command->trigger();
    EXPECT_EQ(lengths_seen, (std::vector<float>{6.0f, 6.0f}));
    EXPECT_TRUE(Recorded_message_log().shown.empty());

    QTest::keyClicks(length, "abc");
    command->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(lengths_seen.size(), 2u) << "the command acted on a refused text";
    EXPECT_EQ(Recorded_message_log().shown.size(), 1u);
    EXPECT_EQ(form->focused_control(), "txt_length");
    EXPECT_FLOAT_EQ(span_length[1], 6.0f);
}

// A field whose reader puts the value kept back into it on a refusal: the text is then unchanged, and
// leaving the field again reads nothing.
TEST_F(InputField, ARefusalThatShowsTheKeptValueLeavesNothingToReadAgain)
{
    QLineEdit* kept = qobject_cast<QLineEdit*>(form->widget("txt_kept"));
    ASSERT_NE(kept, nullptr);
    int readings = 0;
    Input_field::Attach(
        *kept,
        [&](QLineEdit&) {
            ++readings;
            Show_message("refused", "");
            form->set_text("txt_kept", "5.0");
            return false;
        },
        Entry_step::green_selected, Refused_text::shows_kept);
    give_focus(kept);
    QTest::keyClicks(kept, "0");
    QTest::keyClick(kept, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(readings, 1);
    EXPECT_EQ(form->text("txt_kept"), "5.0");
    EXPECT_EQ(form->focused_control(), "txt_kept");

    QTest::keyClick(kept, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(readings, 1);
    EXPECT_EQ(Recorded_message_log().shown.size(), 1u);
}

namespace {
constexpr const char* entry_window = "frm_input_field_entry_test";

// What a field does on entry, by its entry step: the field "txt_entry" holds "12345" on a light yellow
// ground; it is entered from "txt_before" by Tab, or by a click inside its text.
enum class Enter_by { tab, click };

struct Entry_case {
    const char* name;
    Entry_step entry;
    bool busy;
    Enter_by enter_by;
    bool turns_green;  // else it keeps its light yellow
    bool selects_all;  // else nothing is selected, and a click leaves the cursor where it put it
};

class InputFieldEntry : public testing::TestWithParam<Entry_case> {
protected:
    void SetUp() override
    {
        static const Control_table controls = {
            {"txt_before", Control_kind::text, "", "", 150, 150, 1500, 300, no_flags, {}, 0},
            {"txt_entry", Control_kind::text, "", "", 150, 600, 1500, 300, no_flags, {}, 1}};
        Register_test_window(entry_window, controls);
        form = &Screen_form(entry_window);
        field = qobject_cast<QLineEdit*>(form->widget("txt_entry"));
        Input_field::Attach(*qobject_cast<QLineEdit*>(form->widget("txt_before")), [](QLineEdit&) { return true; });
        Input_field::Attach(*field, [](QLineEdit&) { return true; }, GetParam().entry);
        form->set_text("txt_entry", "12345");
        form->set_back_color("txt_entry", color_light_yellow);
        form->show_window();
        Activate_by_user(*form->window());
    }
    void TearDown() override
    {
        Unload_all_windows();
        Set_window_factory(nullptr);
        Forget_test_window(entry_window);
    }

    Qt_form* form = nullptr;
    QLineEdit* field = nullptr;
};
}

TEST_P(InputFieldEntry, ColourAndSelectionOnEntry)
{
    const Entry_case& c = GetParam();
    busy = c.busy;
    int cursor_at_click = -1;
    if (c.enter_by == Enter_by::tab) {
        form->set_focus("txt_before");
        QCoreApplication::processEvents();
        Key_into_window(*form->window(), Qt::Key_Tab);
    } else {
        // Just after the second digit, inside the text.
        const int margin = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 2;
        const QPoint inside(margin + field->fontMetrics().horizontalAdvance("12") + 1, field->height() / 2);
        cursor_at_click = field->cursorPositionAt(inside);
        ASSERT_GT(cursor_at_click, 0);
        ASSERT_LT(cursor_at_click, 5);
        Click_through_window(*field, inside);
    }
    QCoreApplication::processEvents();

    ASSERT_EQ(form->focused_control(), "txt_entry");
    EXPECT_EQ(form->back_color("txt_entry"), c.turns_green ? color_bright_green : color_light_yellow);
    EXPECT_EQ(field->selectedText().toStdString(), c.selects_all ? "12345" : "");
    if (!c.selects_all && c.enter_by == Enter_by::click) {
        EXPECT_EQ(field->cursorPosition(), cursor_at_click);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, InputFieldEntry,
    testing::Values(
        Entry_case{"CommonStepByTab", Entry_step::green_selected, false, Enter_by::tab, true, true},
        Entry_case{"CommonStepByClick", Entry_step::green_selected, false, Enter_by::click, true, true},
        Entry_case{"CommonStepWhileBusy", Entry_step::green_selected, true, Enter_by::tab, true, true},
        Entry_case{"BusyOptionWhileBusy", Entry_step::green_selected_unless_busy, true, Enter_by::tab, false, false},
        Entry_case{"BusyOptionWhileBusyByClick", Entry_step::green_selected_unless_busy, true, Enter_by::click, false,
                   false},
        Entry_case{"BusyOptionNotBusy", Entry_step::green_selected_unless_busy, false, Enter_by::tab, true, true},
        Entry_case{"NoEntryStepByTab", Entry_step::none, false, Enter_by::tab, false, false},
        Entry_case{"NoEntryStepByClick", Entry_step::none, false, Enter_by::click, false, false},
        Entry_case{"GreenOnlyByClick", Entry_step::green_only, false, Enter_by::click, true, false},
        Entry_case{"GreenOnlyByTab", Entry_step::green_only, false, Enter_by::tab, true, false}),
    [](const testing::TestParamInfo<Entry_case>& info) { return info.param.name; });
