// Controls on screen (offscreen): a control designed for two lines or more breaks a long caption at blanks
// within its width, a one-line control widens to show it (unless it is made to wrap), and the Form reads
// back the caption as it was written; menus are controls of the window; a name outside the window's table is reported.
#include <gtest/gtest.h>

#include <QLabel>
#include <QRadioButton>
#include <memory>
#include <vector>

#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_wrapping_check.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_window.h"
#include "platform/twips.h"
#include "support/unknown_name_checks.h"

namespace {
class ControlCaptions : public testing::Test {
protected:
    void SetUp() override
    {
        Set_up_qt_appearance();
        Set_screen_twips_per_pixel_x(standard_twips_per_pixel);
        auto* window = new Qt_window("frm_test");
        Build_controls(*window, controls);
        form = std::make_unique<Qt_form>(window, controls);
    }
    // 1990 twips = 132.7 px wide; 372 twips (25 px) hold two lines, 195 twips (13 px) one.
    const Control_table controls = {{"opt_two_lines", Control_kind::option, "", "", 0, 0, 1990, 372},
                                    {"opt_one_line", Control_kind::option, "", "", 0, 600, 1990, 195},
                                    {"lbl_lines", Control_kind::label, "", "", 0, 1000, 1356, 783},
                                    {"lbl_row", Control_kind::label, "", "", 0, 2000, 3000, 420, wraps},
                                    {"lbl_cell", Control_kind::label, "", "", 0, 2500, 1000, 570, bordered | wraps}};
    std::unique_ptr<Qt_form> form;
};

const char* const long_caption = "Permanent- + different variable loadcases";
}

TEST_F(ControlCaptions, TwoLineOptionBreaksItsCaptionWithinItsWidth)
{
    form->set_text("opt_two_lines", long_caption);

    const auto* option = qobject_cast<QRadioButton*>(form->widget("opt_two_lines"));
    // Too wide for one line, it is drawn wrapped inside the control's own area.
    EXPECT_GT(option->sizeHint().width(), option->width());
    EXPECT_TRUE(Wrapped_caption_fits(*option, option->width(), option->height()));
    EXPECT_EQ(option->text(), QString(long_caption));
    EXPECT_EQ(form->text("opt_two_lines"), long_caption);
}

TEST_F(ControlCaptions, OneLineOptionWidensToItsCaption)
{
    form->set_text("opt_one_line", long_caption);

    const auto* option = qobject_cast<QRadioButton*>(form->widget("opt_one_line"));
    EXPECT_FALSE(option->text().contains('\n'));
    EXPECT_GE(option->width(), option->sizeHint().width());
    EXPECT_DOUBLE_EQ(form->width("opt_one_line"), 1990.0);
}

TEST_F(ControlCaptions, HighLabelWrapsInsteadOfWidening)
{
    form->set_text("lbl_lines", "Neg. moment for top flanges and Pos. moment for bottom flanges");

    const auto* label = qobject_cast<QLabel*>(form->widget("lbl_lines"));
    EXPECT_TRUE(label->wordWrap());
    EXPECT_EQ(label->width(), Twips_to_pixels(1356, standard_twips_per_pixel));
}

// A label with a neighbour at its right keeps its width even where the window has room for the caption on
// one line, bordered or not; a caption that fits stays on one line.
TEST_F(ControlCaptions, LabelThatWrapsKeepsItsWidth)
{
    form->window()->resize(1000, 600);
    form->set_text("lbl_row", "H, Roof : Snow , for combination with loads category E");
    form->set_text("lbl_cell", "Load-    combination ");

    for (const char* name : {"lbl_row", "lbl_cell"}) {
        const auto* label = qobject_cast<QLabel*>(form->widget(name));
        EXPECT_TRUE(label->wordWrap()) << name;
        EXPECT_LE(label->heightForWidth(label->width()), label->height()) << name;
    }
    EXPECT_EQ(form->widget("lbl_row")->width(), Twips_to_pixels(3000, standard_twips_per_pixel));
    EXPECT_EQ(form->widget("lbl_cell")->width(), Twips_to_pixels(1000, standard_twips_per_pixel));

    form->set_text("lbl_row", "Wind loads");
    EXPECT_FALSE(qobject_cast<QLabel*>(form->widget("lbl_row"))->wordWrap());
}

TEST_F(ControlCaptions, RewrappedFromTheCaptionNotFromItsBrokenLines)
{
    form->set_text("opt_two_lines", long_caption);
    form->set_width("opt_two_lines", 6000);

    EXPECT_FALSE(qobject_cast<QRadioButton*>(form->widget("opt_two_lines"))->text().contains('\n'));
}

namespace {
// A window whose table has a menu with an item, built on screen from all but the last row of its table.
class ScreenNames : public testing::Test {
protected:
    void SetUp() override
    {
        auto* window = new Qt_window("frm_names");
        Build_controls(*window, Control_table(table.begin(), table.end() - 1));
        form = std::make_unique<Qt_form>(window, table);
    }
    const Control_table table = {{"mnufile", Control_kind::menu, "", "&File", 0, 0, 0, 0},
                                 {"mnuexit", Control_kind::menu_item, "mnufile", "&Exit", 0, 0, 0, 0},
                                 {"lbl_built", Control_kind::label, "", "Built", 0, 0, 1000, 255},
                                 {"lbl_not_built", Control_kind::label, "", "", 0, 300, 1000, 255}};
    std::unique_ptr<Qt_form> form;
};
}

TEST_F(ScreenNames, MenusAndItemsAreControlsOfTheWindow)
{
    form->set_text("mnuexit", "Exit");
    form->set_visible("mnuexit", false);
    EXPECT_EQ(form->text("mnufile"), "&File");
    EXPECT_EQ(form->text("mnuexit"), "Exit");
    EXPECT_FALSE(form->visible("mnuexit"));
}

TEST_F(ScreenNames, NameOutsideTheTableOrMissingOnScreenIsReported)
{
    Expected_unknown_names expected;

    form->set_text("lbl_bulit", "x");
    form->set_visible("lbl_not_built", true);

    const std::vector<Unknown_name> both{{"frm_names", "lbl_bulit"}, {"frm_names", "lbl_not_built"}};
    EXPECT_EQ(expected.seen(), both);
    // Nothing is kept for them, and the window's own controls are untouched.
    EXPECT_EQ(form->text("lbl_bulit"), "");
    EXPECT_EQ(form->text("lbl_built"), "Built");
}
