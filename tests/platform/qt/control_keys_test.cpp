// Key routines, Enter on buttons, clicks on a picture box, and a click that takes the focus from a refused
// field, on a small window on screen (offscreen). Keys are typed into the window, so they reach the control
// that has the focus as a user's keys do.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <optional>
#include <string>
#include <vector>

#include "platform/messages.h"
#include "platform/qt/qt_control_events.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_input_field.h"
#include "platform/windows.h"
#include "support/qt_test_windows.h"

namespace {
constexpr const char* keys_window = "frm_control_keys_test";

// Focus order: the three fields, the button, the option button; the picture takes no focus.
const Control_table& test_controls()
{
    static const Control_table controls = {
        {"txt_first", Control_kind::text, "", "", 150, 150, 1500, 300, no_flags, {}, 0},
        {"txt_second", Control_kind::text, "", "", 150, 600, 1500, 300, no_flags, {}, 1},
        {"txt_third", Control_kind::text, "", "", 150, 1050, 1500, 300, no_flags, {}, 2},
        {"cmd_go", Control_kind::button, "", "OK", 150, 1500, 900, 400, no_flags, {}, 3},
        {"opt_one", Control_kind::option, "", "1", 1200, 1500, 600, 300, no_flags, {}, 4},
        {"pic_sketch", Control_kind::picture, "", "", 2000, 150, 1500, 1200, drawing}};
    return controls;
}

class ControlKeysWindow : public testing::Test {
protected:
    void SetUp() override
    {
        Register_test_window(keys_window, test_controls());
        form = &Screen_form(keys_window);
        Connect_click(*form->widget("cmd_go"), [this] { ++button_clicks; });
        form->show_window();
        Activate_by_user(*form->window());
    }
    void TearDown() override
    {
        Unload_all_windows();
        Set_window_factory(nullptr);
        Forget_test_window(keys_window);
    }

    QLineEdit& field(const char* name) { return *qobject_cast<QLineEdit*>(form->widget(name)); }
    void attach_fields(const Input_field::Reader& reader)
    {
        for (const char* name : {"txt_first", "txt_second", "txt_third"})
            Input_field::Attach(field(name), reader);
    }
    void key_in(const char* control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        form->set_focus(control);
        QCoreApplication::processEvents();
        Key_into_window(*form->window(), key, modifiers);
    }

    Qt_form* form = nullptr;
    int button_clicks = 0;
};

enum class Routine { none, record, enter_to_third, swallow_tab };

struct Key_case {
    const char* name;
    const char* control;  // has the focus
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    Routine routine;       // given to `control`
    bool routine_first;    // before the fields get their input-field behaviour
    const char* focus_after;
    std::vector<int16_t> routine_saw;
    int button_clicks;
    const char* first_text;  // what txt_first holds afterwards
};

class ControlKeys : public ControlKeysWindow, public testing::WithParamInterface<Key_case> {};
}

TEST_P(ControlKeys, RoutineRunsBeforeTheControlsOwnHandling)
{
    const Key_case& c = GetParam();
    std::vector<int16_t> saw;
    const auto connect_routine = [&] {
        if (c.routine == Routine::none)
            return;
        Connect_key_press(*form->widget(c.control), [&, this](int16_t& key) {
            saw.push_back(key);
            if (c.routine == Routine::enter_to_third && key == 13) {
                form->set_focus("txt_third");
                key = 0;
            } else if (c.routine == Routine::swallow_tab && key == 9) {
                key = 0;
            }
        });
    };
    const auto accept_all = [](QLineEdit&) { return true; };
    if (c.routine_first)
        connect_routine();
    attach_fields(accept_all);
    if (!c.routine_first)
        connect_routine();

    key_in(c.control, c.key, c.modifiers);

    EXPECT_EQ(form->focused_control(), c.focus_after);
    EXPECT_EQ(saw, c.routine_saw);
    EXPECT_EQ(button_clicks, c.button_clicks);
    EXPECT_EQ(form->text("txt_first"), c.first_text);
}

// The focus lands where the routine put it and no Tab follows (it would go on to cmd_go); a routine that
// leaves Enter alone sees it once, and the field's Enter then acts as Tab without a second call for the Tab.
INSTANTIATE_TEST_SUITE_P(
    Table, ControlKeys,
    testing::Values(
        Key_case{"EnterMovedOnBySwallowingRoutine", "txt_first", Qt::Key_Return, Qt::NoModifier,
                 Routine::enter_to_third, false, "txt_third", {13}, 0, ""},
        Key_case{"EnterMovedOnByRoutineGivenFirst", "txt_first", Qt::Key_Return, Qt::NoModifier,
                 Routine::enter_to_third, true, "txt_third", {13}, 0, ""},
        Key_case{"EnterLeftAloneActsAsTab", "txt_first", Qt::Key_Return, Qt::NoModifier, Routine::record, false,
                 "txt_second", {13}, 0, ""},
        Key_case{"TabSwallowedKeepsTheFocus", "txt_first", Qt::Key_Tab, Qt::NoModifier, Routine::swallow_tab, false,
                 "txt_first", {9}, 0, ""},
        Key_case{"TabLeftAloneFollowsTheFocusOrder", "txt_first", Qt::Key_Tab, Qt::NoModifier, Routine::record, false,
                 "txt_second", {9}, 0, ""},
        Key_case{"TypedCharacterReachesTheFieldAfterTheRoutine", "txt_first", Qt::Key_A, Qt::NoModifier,
                 Routine::record, false, "txt_first", {97}, 0, "a"},
        Key_case{"DigitOnAnOptionButton", "opt_one", Qt::Key_3, Qt::NoModifier, Routine::record, false, "opt_one",
                 {51}, 0, ""},
        Key_case{"ShiftTabBypassesTheRoutine", "txt_second", Qt::Key_Tab, Qt::ShiftModifier, Routine::record, false,
                 "txt_first", {}, 0, ""},
        Key_case{"BacktabBypassesTheRoutine", "txt_second", Qt::Key_Backtab, Qt::ShiftModifier, Routine::record,
                 false, "txt_first", {}, 0, ""},
        Key_case{"EnterOnAFocusedButtonClicksItOnce", "cmd_go", Qt::Key_Return, Qt::NoModifier, Routine::record,
                 false, "cmd_go", {13}, 1, ""},
        Key_case{"KeypadEnterOnAFocusedButtonClicksItOnce", "cmd_go", Qt::Key_Enter, Qt::KeypadModifier,
                 Routine::none, false, "cmd_go", {}, 1, ""},
        Key_case{"EnterInAFieldNeverClicksAButton", "txt_third", Qt::Key_Return, Qt::NoModifier, Routine::none, false,
                 "cmd_go", {}, 0, ""}),
    [](const testing::TestParamInfo<Key_case>& info) { return info.param.name; });

TEST_F(ControlKeysWindow, ClickOnAPictureBoxRunsItsHandlerOnce)
{
    int clicks = 0;
    Connect_click(*form->widget("pic_sketch"), [&] { ++clicks; });

    Click_through_window(*form->widget("pic_sketch"));

    EXPECT_EQ(clicks, 1);
    ASSERT_TRUE(form->window()->grab().save(QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-control-keys-test.png"));
}

namespace {
// The messages shown so far, by the recording service or on screen.
class RefusedFieldClick : public ControlKeysWindow, public testing::WithParamInterface<bool> {
protected:
    size_t messages() const { return boxes ? boxes->texts.size() : Recorded_message_log().shown.size(); }
    std::optional<Answered_message_boxes> boxes;
};
}

// A click on a button while the field being left holds a refused text: the field's message once, the focus
// back in the field, and no command on that click. Once the text is accepted the click works.
TEST_P(RefusedFieldClick, ButtonCommandDoesNotRunOnTheClickThatLeftTheField)
{
    if (GetParam())
        boxes.emplace();
    attach_fields([](QLineEdit& f) {
        if (f.text() == "abc") {
            Show_message("Input string mismatch ", "");
            return false;
        }
        return true;
    });
    form->set_focus("txt_first");
    Type_into_window(*form->window(), "abc");

    Click_through_window(*form->widget("cmd_go"));

    EXPECT_EQ(messages(), 1u);
    EXPECT_EQ(button_clicks, 0);
    EXPECT_EQ(form->focused_control(), "txt_first");
    EXPECT_EQ(form->back_color("txt_first"), color_bright_green);

    // Clicked again with the text still refused: the same again.
    Click_through_window(*form->widget("cmd_go"));
    EXPECT_EQ(messages(), 2u);
    EXPECT_EQ(button_clicks, 0);
    EXPECT_EQ(form->focused_control(), "txt_first");

    field("txt_first").selectAll();
    Type_into_window(*form->window(), "5");
    Click_through_window(*form->widget("cmd_go"));
    EXPECT_EQ(messages(), 2u);
    EXPECT_EQ(button_clicks, 1);
    EXPECT_EQ(form->focused_control(), "cmd_go");
}

INSTANTIATE_TEST_SUITE_P(Messages, RefusedFieldClick, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "OnScreen" : "Recorded";
                         });
