// The window service on recorded windows: load handlers, the kinds of show, and handler blocks as the clicks
// that changes made from code would have run on screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/control_table.h"
#include "platform/form.h"
#include "platform/windows.h"
#include "support/test_control_tables.h"

namespace {
constexpr const char* loaded_window = "frm_load_handler_test";
constexpr const char* other_window = "frm_load_handler_other";

// The load handler of the test window: a layout (a frame sized from the window, a field placed in it) and
// a text, and what it found when it ran.
class WindowLoadHandler : public testing::Test {
protected:
    void SetUp() override
    {
        Register_control_table(loaded_window, Grid_test_controls());
        Register_control_table(other_window, Grid_test_controls());
        Register_window_load_handler(loaded_window, [this](Form& form) {
            forms.push_back(&form);
            text_found.push_back(form.text("txt_value"));
            form.set_width("Fra_grid", 0.4 * 5100);
            form.set_top("txt_value", form.height("Fra_grid") * 0.1 + 360);
            form.set_text("txt_value", "laid out");
        });
    }
    void TearDown() override { Register_window_load_handler(loaded_window, nullptr); }

    std::vector<Form*> forms;
    std::vector<std::string> text_found;
};
}

TEST_F(WindowLoadHandler, RunsOnceAtTheFirstReferenceBeforeTheCallerWrites)
{
    Window(loaded_window).set_text("txt_value", "12.5");

    ASSERT_EQ(forms.size(), 1u);
    EXPECT_EQ(forms[0], &Window(loaded_window));
    EXPECT_EQ(text_found[0], "");
    // The caller's text came after the handler's; the handler's layout reads back through the Form:
    // 0.4 x 5100 = 2040 wide, 0.1 x 2000 + 360 = 560 down.
    EXPECT_EQ(Window(loaded_window).text("txt_value"), "12.5");
    EXPECT_DOUBLE_EQ(Window(loaded_window).width("Fra_grid"), 2040.0);
    EXPECT_DOUBLE_EQ(Window(loaded_window).top("txt_value"), 560.0);

    Window(loaded_window).show_window();
    Window(loaded_window).hide_window();
    EXPECT_EQ(forms.size(), 1u);
}

TEST_F(WindowLoadHandler, RunsAgainAfterUnloadOnTheNewForm)
{
    Window(loaded_window).set_text("txt_value", "12.5");
    Unload_window(loaded_window);
    EXPECT_EQ(forms.size(), 1u);

    Form& reloaded = Window(loaded_window);

    ASSERT_EQ(forms.size(), 2u);
    EXPECT_EQ(forms[1], &reloaded);
    EXPECT_EQ(text_found[1], "");  // a fresh form, not the one unloaded
    EXPECT_EQ(reloaded.text("txt_value"), "laid out");
}

TEST_F(WindowLoadHandler, NeverRunsForAnotherWindow)
{
    Window(other_window).set_text("txt_value", "3");
    Unload_window(other_window);
    Window(other_window);

    EXPECT_TRUE(forms.empty());
    EXPECT_EQ(Window(other_window).text("txt_value"), "");
}

TEST(RecordedWindowShows, EachShowIsRecordedByKind)
{
    Register_control_table(loaded_window, Grid_test_controls());
    Recorded_form& form = Recorded_window(loaded_window);

    form.show_window_modal_to_main();
    form.hide_window();
    form.show_window();
    form.show_window_modal();

    EXPECT_EQ(form.shows, (std::vector<Show_kind>{Show_kind::modal_to_main, Show_kind::modeless, Show_kind::modal}));
    EXPECT_EQ(form.modal_shows, 1);
    EXPECT_TRUE(form.window_visible());
}

namespace {
// What a change made from code does on a recorded window: the clicks it would have run on screen.
struct Click_case {
    const char* name;
    bool blocked;
    int check_value;   // chk_option starts at 0
    int option_value;  // opt_first starts at 0
    int list_index;    // lst_rows holds three rows, none chosen
    int check_clicks, option_clicks, list_clicks;
};

class RecordedClicks : public testing::TestWithParam<Click_case> {};
}

TEST_P(RecordedClicks, ChangesFromCodeCountAsClicksOutsideAHandlerBlock)
{
    const Click_case& c = GetParam();
    Register_control_table(loaded_window, Grid_test_controls());
    Recorded_form& form = Recorded_window(loaded_window);
    for (const char* row : {"HEA 100", "HEA 120", "HEA 140"})
        form.list_add("lst_rows", row);

    // Not a std::optional: GCC 12 takes its disengaged state for an uninitialised reference at -O1.
    std::unique_ptr<Handler_block> block;
    if (c.blocked)
        block = std::make_unique<Handler_block>(form);
    EXPECT_EQ(form.handlers_blocked(), c.blocked);
    form.set_value("chk_option", c.check_value);
    form.set_value("opt_first", c.option_value);
    form.set_list_index("lst_rows", c.list_index);
    block.reset();

    EXPECT_FALSE(form.handlers_blocked());
    // The controls change either way.
    EXPECT_EQ(form.value("chk_option"), c.check_value);
    EXPECT_EQ(form.value("opt_first"), c.option_value);
    EXPECT_EQ(form.list_index("lst_rows"), c.list_index);
    EXPECT_EQ(form.clicks("chk_option"), c.check_clicks);
    EXPECT_EQ(form.clicks("opt_first"), c.option_clicks);
    EXPECT_EQ(form.clicks("lst_rows"), c.list_clicks);
}

// An option button runs its handler only when it becomes set; a list only when an item is chosen; nothing
// runs for the value a control already has.
INSTANTIATE_TEST_SUITE_P(Table, RecordedClicks,
                         testing::Values(Click_case{"ChangedOutsideABlock", false, 1, -1, 1, 1, 1, 1},
                                         Click_case{"ChangedInsideABlock", true, 1, -1, 1, 0, 0, 0},
                                         Click_case{"SameValuesOutsideABlock", false, 0, 0, -1, 0, 0, 0},
                                         Click_case{"GreyCheckAndFirstRow", false, 2, 0, 0, 1, 0, 1}),
                         [](const testing::TestParamInfo<Click_case>& info) { return info.param.name; });

TEST(RecordedClicksNested, AnInnerBlockEndingLeavesTheOuterOneOpen)
{
    Register_control_table(loaded_window, Grid_test_controls());
    Recorded_form& form = Recorded_window(loaded_window);
    {
        Handler_block outer(form);
        {
            Handler_block inner(form);
        }
        form.set_value("chk_option", 1);
    }
    form.set_value("chk_option", 0);

    EXPECT_EQ(form.clicks("chk_option"), 1);
}

// A graphic option counts as an option button: a click when it becomes set. A command button set from code
// is pressed each time, outside a handler block, and reads 0 again.
TEST(RecordedClicksOfButtons, GraphicOptionWhenSetCommandButtonAtEveryPress)
{
    static const Control_table controls = {{"opt_picture", Control_kind::graphic_option, "", "", 0, 0, 700, 510},
                                           {"cmd_picture", Control_kind::graphic_button, "", "", 0, 600, 450, 420},
                                           {"cmd_ok", Control_kind::button, "", "OK", 0, 1200, 900, 400}};
    Register_control_table(loaded_window, controls);
    Recorded_form& form = Recorded_window(loaded_window);

    form.set_value("opt_picture", -1);
    form.set_value("opt_picture", -1);
    form.set_value("opt_picture", 0);
    for (const char* button : {"cmd_picture", "cmd_ok"}) {
        form.set_value(button, -1);
        form.set_value(button, -1);
        form.set_value(button, 0);
        {
            Handler_block block(form);
            form.set_value(button, -1);
        }
    }

    EXPECT_EQ(form.clicks("opt_picture"), 1);
    EXPECT_EQ(form.value("opt_picture"), 0);
    for (const char* button : {"cmd_picture", "cmd_ok"}) {
        EXPECT_EQ(form.clicks(button), 2) << button;
        EXPECT_EQ(form.value(button), 0) << button;
    }
}
