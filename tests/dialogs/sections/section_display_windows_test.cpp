// The section displays on windows on screen (offscreen), built from the dialogs' control tables: the list
// fill and the displays select the stored row and option without running the list's or the options' click
// handlers, and a dimension shown rounded in an input field is not read back when the user tabs through.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <map>
#include <string>

#include "dialogs/sections/hollow_section_display.h"
#include "dialogs/sections/welded_section_display.h"
#include "model/model.h"
#include "platform/qt/qt_control_events.h"
#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_input_field.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_window.h"
#include "platform/qt/qt_windows.h"
#include "platform/windows.h"
#include "sections/section_dispatcher.h"
#include "support/section_helpers.h"

namespace {
bool holds_controls(const Control_entry& c)
{
    return c.kind == Control_kind::frame || c.kind == Control_kind::picture;
}

// The dialog's own table with every control given a place (the dialogs' layout is not built here): the
// controls of each container one under another, a container as high as what it holds.
Control_table placed(const Control_table& table)
{
    constexpr double row = 330, gap = 60, margin = 120, caption = 300;
    Control_table out = table;
    std::function<double(const std::string&)> height_of = [&](const std::string& container) {
        double h = caption + margin;
        for (const Control_entry& c : out)
            if (c.container == container)
                h += (holds_controls(c) ? height_of(c.name) : row) + gap;
        return h;
    };
    std::function<double(const std::string&)> width_of = [&](const std::string& container) {
        if (container.empty())
            return 6600.0;
        for (const Control_entry& c : out)
            if (c.name == container)
                return width_of(c.container) - 2 * margin;
        return 0.0;
    };
    std::map<std::string, double> next_top;
    for (Control_entry& c : out) {
        double& top = next_top.try_emplace(c.container, c.container.empty() ? margin : caption).first->second;
        c.left = margin;
        c.top = top;
        c.width = holds_controls(c) ? width_of(c.container) - 2 * margin : 2400;
        c.height = holds_controls(c) ? height_of(c.name) : row;
        top += c.height + gap;
    }
    return out;
}

// Registers a builder of `dialog` on screen from its placed table; `wire` connects the test's handlers once
// the controls exist, before the window's load runs.
void register_dialog(const std::string& dialog, std::function<void(Qt_window&)> wire)
{
    static std::map<std::string, Control_table> tables;
    tables[dialog] = placed(*Control_table_of(dialog));
    Register_qt_window(dialog, [dialog, wire] {
        auto* window = new Qt_window(dialog);
        Build_controls(*window, tables[dialog]);
        window->resize(460, 1000);
        wire(*window);
        return window;
    });
    Install_qt_windows();
}

template <class Widget>
Widget& control(Qt_window& window, const char* name)
{
    auto* widget = window.findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return *widget;
}

void save_screenshot(Qt_form& form, const char* file)
{
    const QImage shown = form.window()->grab().toImage();
    EXPECT_TRUE(shown.save(QString(ZOLM_TEST_BUILD_DIR) + "/" + file));
}

class SectionDisplayWindows : public testing::Test {
protected:
    void SetUp() override { Set_up_qt_appearance(); }
    void TearDown() override
    {
        Unload_all_windows();
        Set_window_factory(nullptr);
        for (const char* dialog : {"p07", "p22", "p24"})
            Register_qt_window(dialog, nullptr);
    }
    Qt_form& screen(const char* dialog) { return dynamic_cast<Qt_form&>(Window(dialog)); }

    std::map<std::string, int> clicks;
};
}

TEST_F(SectionDisplayWindows, HollowListFillAndDisplaySelectTheStoredRowWithoutItsHandler)
{
    Start_with_tables(ZOLM_BUILD_DATA_DIR);
    section_type = section_rhs_hot;
    register_dialog("p07", [this](Qt_window& window) {
        Connect_click(control<QComboBox>(window, "Cbo"), [this] { ++clicks["Cbo"]; });
    });
    row_rhs = 12;

    // Loading the dialog fills its list.
    Qt_form& p07 = screen("p07");
    auto& list = control<QComboBox>(*p07.window(), "Cbo");
    EXPECT_EQ(list.count(), 158);
    EXPECT_EQ(list.currentIndex(), 12);

    Fill_combo_rhs();
    EXPECT_EQ(list.currentIndex(), 12);
    row_rhs = 40;
    Calc_section(1);
    ASSERT_TRUE(sec_valid);
    Show_dimensions_rhs();
    EXPECT_EQ(list.currentIndex(), 40);
    EXPECT_EQ(clicks["Cbo"], 0);

    Show_properties_rhs();
    p07.show_window();
    save_screenshot(p07, "zolm-ec3-p07-hollow-display.png");

    // The handler is wired: a selection made outside the displays runs it.
    p07.set_list_index("Cbo", 41);
    EXPECT_EQ(clicks["Cbo"], 1);
}

TEST_F(SectionDisplayWindows, HatSectionDisplayTicksTheFlangeLoadingOptionWithoutItsHandler)
{
    register_dialog("p24", [this](Qt_window& window) {
        for (const char* option : {"opthsq0", "opthsq1"})
            Connect_click(control<QRadioButton>(window, option), [this, option] { ++clicks[option]; });
    });
    hsq_load_share_pct = 50;
    Qt_form& p24 = screen("p24");
    p24.show_window();
    QWidget& share_frame = *p24.widget("frame_loading");

    hsq_flange_load_option = 1;
    Show_dimensions_hsq();
    EXPECT_TRUE(control<QRadioButton>(*p24.window(), "opthsq1").isChecked());
    EXPECT_FALSE(control<QRadioButton>(*p24.window(), "opthsq0").isChecked());
    EXPECT_FALSE(share_frame.isVisible());

    hsq_flange_load_option = 0;
    Show_dimensions_hsq();
    EXPECT_TRUE(control<QRadioButton>(*p24.window(), "opthsq0").isChecked());
    EXPECT_FALSE(control<QRadioButton>(*p24.window(), "opthsq1").isChecked());
    EXPECT_TRUE(share_frame.isVisible());
    EXPECT_EQ(p24.text("iload"), "50");
    EXPECT_EQ(clicks["opthsq0"], 0);
    EXPECT_EQ(clicks["opthsq1"], 0);
    Show_properties_hsq();
    save_screenshot(p24, "zolm-ec3-p24-hat-section-display.png");

    // The handlers are wired: a tick made outside the displays runs one.
    p24.set_value("opthsq1", -1);
    EXPECT_EQ(clicks["opthsq1"], 1);
}

TEST_F(SectionDisplayWindows, RoundedThicknessIsNotReadBackWhenTheUserTabsThrough)
{
    int reads = 0;
    register_dialog("p22", [&reads](Qt_window& window) {
        for (const char* field : {"isth", "istb1", "istb2", "isttw", "isttf1", "isttf2"})
            Input_field::Attach(control<QLineEdit>(window, field), [&reads](QLineEdit&) {
                ++reads;
                return true;
            });
    });
    mono_i_h = 600;
    mono_i_b1 = 200;
    mono_i_b2 = 400;
    mono_i_tw = 12;
    mono_i_tf1 = 12.34f;
    mono_i_tf2 = 20;
    Qt_form& p22 = screen("p22");
    p22.show_window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p22.window()));

    Show_dimensions_mono_i();
    EXPECT_EQ(p22.text("isttf1"), "12.3");

    QWidget& first = *p22.widget("isth");
    first.setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    // Round the six fields and OK, which closes the tab order, and back.
    for (int control = 0; control < 7; ++control) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(p22.focused_control(), "isth");
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(mono_i_tf1, 12.34f);
    save_screenshot(p22, "zolm-ec3-p22-mono-i-fields.png");

    // The readers are attached: a field the user edits is read when left.
    QTest::keyClicks(QApplication::focusWidget(), "650");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(reads, 1);
}
