// Graphic options and command buttons on screen (offscreen): a graphic option shows its registered picture,
// is set one at a time among the graphic options of its container, runs its click handler when it becomes
// set (from code or by the user), and can be cleared from code with its whole group; a command button set
// from code is pressed.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <memory>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/qt/qt_control_events.h"
#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_window.h"
#include "platform/twips.h"
#include "support/qt_test_windows.h"
#include "support/test_pictures.h"

namespace {
class GraphicOptions : public testing::Test {
protected:
    void SetUp() override
    {
        Set_up_qt_appearance();
        Set_screen_twips_per_pixel_x(standard_twips_per_pixel);
        Register_test_pictures();
        window = new Qt_window("frm_graphic_options");
        Build_controls(*window, controls);
        form = std::make_unique<Qt_form>(window, controls);
        for (const char* option : {"pic_test", "opt_second", "opt_third", "opt_elsewhere"})
            Connect_click(*form->widget(option), [this, option] { handled.push_back(option); });
        window->show();
        QCoreApplication::processEvents();
    }

    QAbstractButton& button(const char* name) { return *qobject_cast<QAbstractButton*>(form->widget(name)); }
    void user_clicks(const char* name) { Click_through_window(button(name)); }

    // Three graphic options in one frame ("pic_test" has a registered picture), one in another frame, and a
    // graphical command button.
    const Control_table controls = {
        {"fra_group", Control_kind::frame, "", "", 0, 0, 3000, 900},
        {"pic_test", Control_kind::graphic_option, "fra_group", "", 150, 200, 700, 510},
        {"opt_second", Control_kind::graphic_option, "fra_group", "", 900, 200, 700, 510},
        {"opt_third", Control_kind::graphic_option, "fra_group", "", 1650, 200, 700, 510},
        {"fra_other", Control_kind::frame, "", "", 0, 1000, 3000, 900},
        {"opt_elsewhere", Control_kind::graphic_option, "fra_other", "", 150, 200, 700, 510},
        {"cmd_press", Control_kind::graphic_button, "", "", 0, 2000, 700, 510},
    };
    Qt_window* window = nullptr;
    std::unique_ptr<Qt_form> form;
    std::vector<std::string> handled;
};
}

TEST_F(GraphicOptions, ShowsItsRegisteredPictureOnAButton)
{
    EXPECT_FALSE(button("pic_test").icon().isNull());
    EXPECT_EQ(form->icon("pic_test"), "pic_test");
    EXPECT_TRUE(button("pic_test").isCheckable());
    // A name that nothing registered shows no picture and is still an option.
    EXPECT_TRUE(button("opt_second").icon().isNull());
    EXPECT_EQ(form->value("opt_second"), 0);
}

TEST_F(GraphicOptions, SetFromCodeOneAtATimeWithinItsContainer)
{
    form->set_value("pic_test", -1);
    form->set_value("opt_elsewhere", -1);
    form->set_value("opt_second", -1);
    // Set again: nothing runs.
    form->set_value("opt_second", -1);

    EXPECT_EQ(form->value("pic_test"), 0);
    EXPECT_EQ(form->value("opt_second"), -1);
    EXPECT_EQ(form->value("opt_third"), 0);
    EXPECT_EQ(form->value("opt_elsewhere"), -1);
    EXPECT_TRUE(button("opt_second").isChecked());
    EXPECT_EQ(handled, (std::vector<std::string>{"pic_test", "opt_elsewhere", "opt_second"}));
}

TEST_F(GraphicOptions, UserClickSetsAnotherButNeverClearsTheSetOne)
{
    form->set_value("opt_second", -1);
    handled.clear();

    user_clicks("opt_second");
    EXPECT_EQ(form->value("opt_second"), -1);
    EXPECT_TRUE(handled.empty());

    user_clicks("opt_third");
    EXPECT_EQ(form->value("opt_second"), 0);
    EXPECT_EQ(form->value("opt_third"), -1);
    EXPECT_EQ(handled, (std::vector<std::string>{"opt_third"}));
}

// The program may leave the whole group unset (a value that none of the pictures stands for).
TEST_F(GraphicOptions, ClearedFromCodeTheGroupHasNoneSetAndNothingRuns)
{
    form->set_value("opt_third", -1);
    handled.clear();

    for (const char* option : {"pic_test", "opt_second", "opt_third"})
        form->set_value(option, 0);

    for (const char* option : {"pic_test", "opt_second", "opt_third"})
        EXPECT_EQ(form->value(option), 0) << option;
    EXPECT_TRUE(handled.empty());
    // The group takes a setting again afterwards.
    form->set_value("opt_second", -1);
    EXPECT_EQ(handled, (std::vector<std::string>{"opt_second"}));
}

TEST_F(GraphicOptions, CommandButtonSetFromCodeIsPressedOutsideAHandlerBlock)
{
    int presses = 0;
    Connect_click(*form->widget("cmd_press"), [&] { ++presses; });

    form->set_value("cmd_press", -1);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(form->value("cmd_press"), 0);
    form->set_value("cmd_press", 0);
    EXPECT_EQ(presses, 1);
    {
        Handler_block block(*form);
        form->set_value("cmd_press", -1);
    }
    EXPECT_EQ(presses, 1);
    form->set_value("cmd_press", -1);
    EXPECT_EQ(presses, 2);
}
