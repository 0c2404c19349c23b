// The window service on screen (offscreen): a window's load handler lays out the real window before the
// caller writes to it, and a handler block keeps the click handlers of one window from running while the
// program sets its controls.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QListWidget>
#include <QWidget>
#include <vector>

#include "platform/form.h"
#include "platform/qt/qt_control_events.h"
#include "platform/qt/qt_form.h"
#include "platform/twips.h"
#include "platform/windows.h"
#include "support/qt_test_windows.h"
#include "support/test_control_tables.h"

namespace {
constexpr const char* first_window = "frm_window_service_test";
constexpr const char* second_window = "frm_window_service_other";

class QtWindowService : public testing::Test {
protected:
    // The twips-per-pixel setting is fixed first so that twip positions set by handlers map to
    // known pixels.
    void SetUp() override
    {
        Set_screen_twips_per_pixel_x(standard_twips_per_pixel);
        // Both windows get the grid test controls, so each has txt_value, chk_option and lst_rows.
        for (const char* name : {first_window, second_window})
            Register_test_window(name, Grid_test_controls());
    }
    void TearDown() override
    {
        // The handler is cleared before unloading, then the factory and registrations, so the next
        // test starts with no windows and no handler.
        Register_window_load_handler(first_window, nullptr);
        Unload_all_windows();
        Set_window_factory(nullptr);
        for (const char* name : {first_window, second_window})
            Forget_test_window(name);
    }
};
}

TEST_F(QtWindowService, LoadHandlerLaysOutTheWindowOnScreenBeforeTheCallerWrites)
{
    std::vector<Form*> loads;
    Register_window_load_handler(first_window, [&](Form& form) {
        loads.push_back(&form);
        form.set_left("txt_value", 1500);  // 100 px at 15 twips per pixel
        form.set_text("txt_value", "laid out");
    });

    // Loading the window runs the handler before set_text, so the caller's text replaces the
    // handler's.
    Window(first_window).set_text("txt_value", "12.5");
    // Loading the second window must not run the first window's handler.
    Window(second_window);

    ASSERT_EQ(loads.size(), 1u);
    Qt_form& form = Screen_form(first_window);
    EXPECT_EQ(loads[0], &form);
    EXPECT_EQ(form.widget("txt_value")->x(), 100);
    EXPECT_EQ(form.text("txt_value"), "12.5");

    // After an unload the next Window call loads it again and the handler runs a second time; with
    // no caller write, its text stays.
    Unload_window(first_window);
    Window(first_window);
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(Screen_form(first_window).text("txt_value"), "laid out");
}

TEST_F(QtWindowService, HandlerBlockKeepsTheWindowsClickHandlersFromRunning)
{
    Qt_form& form = Screen_form(first_window);
    Qt_form& other = Screen_form(second_window);
    // Both lists get three rows so that indexes 1 and 2 exist.
    for (Qt_form* f : {&form, &other})
        for (const char* row : {"HEA 100", "HEA 120", "HEA 140"})
            f->list_add("lst_rows", row);
    int check_clicks = 0, list_clicks = 0, other_clicks = 0, state_changes = 0;
    Connect_click(*form.widget("chk_option"), [&] { ++check_clicks; });
    Connect_click(*form.widget("lst_rows"), [&] { ++list_clicks; });
    Connect_click(*other.widget("chk_option"), [&] { ++other_clicks; });
    // Another listener of the check box, which is no click handler.
    QObject::connect(qobject_cast<QCheckBox*>(form.widget("chk_option")), &QCheckBox::stateChanged,
                     [&](int) { ++state_changes; });

    {
        // The inner block ends at once, yet the outer one still holds: blocks nest rather than one
        // ending lifting them all.
        Handler_block block(form);
        {
            Handler_block inner(form);
        }
        form.set_value("chk_option", 1);
        form.set_list_index("lst_rows", 1);
        other.set_value("chk_option", 1);  // another window's handlers run as usual
    }

    EXPECT_EQ(form.value("chk_option"), 1);
    EXPECT_EQ(form.list_index("lst_rows"), 1);
    EXPECT_EQ(check_clicks, 0);
    EXPECT_EQ(list_clicks, 0);
    // The stateChanged listener still ran once, so the block stops click handlers only, not other
    // connections.
    EXPECT_EQ(state_changes, 1);
    EXPECT_EQ(other_clicks, 1);

    // With the block gone, changes set by the program run each click handler again, once apiece.
    form.set_value("chk_option", 0);
    form.set_list_index("lst_rows", 2);
    EXPECT_EQ(check_clicks, 1);
    EXPECT_EQ(list_clicks, 1);
    EXPECT_EQ(state_changes, 2);
}
