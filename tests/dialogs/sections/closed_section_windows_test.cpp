// The dimension-entry dialogs of the closed sections, p23 (welded box), p24 and p25 (hat-shaped boxes), on
// the real main window (offscreen): opened from the Profile menu after a real start-up, typed into and left
// as a user does, with the model, the messages, the focus and the passes checked; their texts as designed;
// the flange loading with line loads typed into the load dialogs. Screenshots of p23 with its weld-size
// table and of p24 with its flange-loading rule go to the build folder.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "annex/annex_pictures.h"
#include "dialogs/sections/dimension_entry_dialog.h"
#include "dialogs/sections/dimension_entry_drawings.h"
#include "dialogs/sections/dimension_entry_window.h"
#include "dialogs/sections/dimension_entry_fixture.h"
#include "dialogs/sections/section_dialog_session.h"
#include "input/load_dialog_fixture.h"
#include "input/load_grids.h"
#include "model/model.h"
#include "platform/colors.h"
#include "platform/messages.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_windows.h"
#include "platform/windows.h"
#include "support/comma_system.h"
#include "support/main_window_fixture.h"
#include "support/shown_whole.h"
#include "support/qt_test_windows.h"
#include "support/temp_config_folder.h"

namespace {
class ClosedSectionDialogs : public DimensionEntryDialogs {
protected:
    void SetUp() override
    {
        Register_annex_pictures();  // the glasses of the explanation button
        DimensionEntryDialogs::SetUp();
    }
    using DimensionEntryDialogs::while_open;
    // The dialog opened from the Profile menu.
    void while_open(const char* dialog, const std::function<void(Qt_form&)>& inside)
    {
        const std::string item = std::string("mnu") + dialog;
        while_open(dialog, [&] { click_menu(item.c_str()); }, inside);
    }
};

struct Closed_field_case {
    const char* label;
    const char* dialog;
    const char* field;
    const char* typed;
    const char* shown;    // the field's text after leaving
    const char* message;  // nullptr: accepted
    float* global;
    float stored;
    float* other = nullptr;  // a second global the refusal resets
    float other_stored = 0;
};
void PrintTo(const Closed_field_case& c, std::ostream* os)
{
    *os << c.label;
}

class ClosedSectionFields : public ClosedSectionDialogs, public testing::WithParamInterface<Closed_field_case> {};

TEST_P(ClosedSectionFields, LeavingAFieldStoresOrRefuses)
{
    const Closed_field_case& c = GetParam();
    start();
    while_open(c.dialog, [&](Qt_form& dialog) {
        const int passes = recalculation_pass_count;
        type_into(dialog, c.field, c.typed);
        leave(dialog);
        EXPECT_FLOAT_EQ(*c.global, c.stored);
        if (c.other) {
            EXPECT_FLOAT_EQ(*c.other, c.other_stored);
        }
        EXPECT_EQ(box(dialog, c.field).text().toStdString(), c.shown);
        if (c.message) {
            ASSERT_EQ(messages(), std::vector<std::string>{c.message});
            EXPECT_EQ(Recorded_message_log().shown.front().icon, Msg_icon::warning);
            EXPECT_EQ(focused(dialog), c.field);
            EXPECT_EQ(recalculation_pass_count, passes);
        } else {
            EXPECT_EQ(messages(), std::vector<std::string>{});
            EXPECT_EQ(recalculation_pass_count, passes + 1);
            EXPECT_EQ(dialog.back_color(c.field), color_white);
        }
    });
}

// Start-up plates: box 600 / 600 / 50 / 10 / 20 (h, b, a, tw, tf); hat 300 / 300 / 540 / 5 / 6 / 25 / 15 (h,
// b1, b2, c, tw, tf1, tf2), the other one 285 / 300 / 430 / 5 / 6 / 25 / 15; share 50.
// Box: b/2 - tw = 290, so a 289 passes and 290 does not. With a 50: b 120 gives 50 < 60 - 10 false, b 122
// gives 50 < 51. tf 296: d = 600 - 2 (296 + 4) = 0, no web between the welds; tf 295 leaves d = 2; tf 200
// (h = 3 tf) leaves d = 192 and is a box.
// Hat: b1 - 2 tw = 288. c 150 is within b1/2 but the clear width 300 - 2 (150 + 6) = -12; c 140 leaves 8.
// Weld allowance max(0.4 tw, 4) = 4: tf1 277 leaves d = 300 - 277 - 15 - 8 = 0, tf1 276 leaves 1.
// Other hat: b2 - c = 425; b1 5 leaves a clear width 5 - 2 (5 + 6) < 0.
INSTANTIATE_TEST_SUITE_P(
    Fields, ClosedSectionFields,
    testing::Values(
        Closed_field_case{"box_a_289", "p23", "ista", "289", "289", nullptr, &box_a, 289},
        Closed_field_case{"box_a_290", "p23", "ista", "290", "290", " a < b/2-tw ", &box_a, 50},
        Closed_field_case{"box_a_minus_1", "p23", "ista", "-1", "-1", " a >= 0 ", &box_a, 50},
        Closed_field_case{"box_a_comma", "p23", "ista", "60,4", "60", nullptr, &box_a, 60.4f},
        Closed_field_case{"box_b_120", "p23", "istb1", "120", "120", no_valid_section_message, &box_b, 600},
        Closed_field_case{"box_b_122", "p23", "istb1", "122", "122", nullptr, &box_b, 122},
        Closed_field_case{"box_tf_296", "p23", "isttf", "296", "296.0", no_valid_section_message, &box_tf, 20},
        Closed_field_case{"box_tf_295", "p23", "isttf", "295", "295.0", nullptr, &box_tf, 295},
        Closed_field_case{"box_tf_200", "p23", "isttf", "200", "200.0", nullptr, &box_tf, 200},
        Closed_field_case{"box_tw_0", "p23", "isttw", "0", "0.0", " tw >= 0.1 ", &box_tw, 0.1f},
        Closed_field_case{"hsq_b2_288", "p24", "istb2", "288", "288", nullptr, &hsq_b2, 288},
        Closed_field_case{"hsq_b2_287", "p24", "istb2", "287", "287", " b2 >= b1-2*tw ", &hsq_b2, 540},
        Closed_field_case{"hsq_b2_50", "p24", "istb2", "50", "50", " b2 > 50 ", &hsq_b2, 540},
        Closed_field_case{"hsq_c_150", "p24", "istc", "150", "150.0", no_valid_section_message, &hsq_c, 5},
        Closed_field_case{"hsq_c_140", "p24", "istc", "140", "140.0", nullptr, &hsq_c, 140},
        Closed_field_case{"hsq_c_150_1", "p24", "istc", "150.1", "150.1", " 0 <= c <= b1/2 ", &hsq_c, 0},
        Closed_field_case{"hsq_c_minus_1", "p24", "istc", "-1", "-1.0", " 0 <= c <= b1/2 ", &hsq_c, 0},
        Closed_field_case{"hsq_c_text", "p24", "istc", "x", "x", input_mismatch_message, &hsq_c, 5},
        Closed_field_case{"hsq_tw_0_05", "p24", "isttw", "0.05", "0.1", " tw >= 0.1 ", &hsq_tw, 0.1f, &hsq_c, 0},
        Closed_field_case{"hsq_tf1_277", "p24", "isttf1", "277", "277.0", no_valid_section_message, &hsq_tf1, 25},
        Closed_field_case{"hsq_tf1_276", "p24", "isttf1", "276", "276.0", nullptr, &hsq_tf1, 276},
        Closed_field_case{"share_50", "p24", "iload", "50", "50", nullptr, &hsq_load_share_pct, 50},
        Closed_field_case{"share_90", "p24", "iload", "90", "90", nullptr, &hsq_load_share_pct, 90},
        Closed_field_case{"share_49", "p24", "iload", "49", "49", " 50% <= Load on one flange <= 90% ", &hsq_load_share_pct, 50},
        Closed_field_case{"share_90_4", "p24", "iload", "90.4", "90", " 50% <= Load on one flange <= 90% ", &hsq_load_share_pct,
                   50},
        Closed_field_case{"hsq2_b1_425", "p25", "istb1", "425", "425", nullptr, &hsq2_b1, 425},
        Closed_field_case{"hsq2_b1_426", "p25", "istb1", "426", "426", " 5 < b1 < (b2-c) ", &hsq2_b1, 300},
        Closed_field_case{"hsq2_b1_4", "p25", "istb1", "4", "4", " 5 < b1 < (b2-c) ", &hsq2_b1, 300},
        Closed_field_case{"hsq2_b1_5", "p25", "istb1", "5", "5", no_valid_section_message, &hsq2_b1, 300},
        Closed_field_case{"hsq2_b2_5", "p25", "istb2", "5", "5", nullptr, &hsq2_b2, 5},
        Closed_field_case{"hsq2_b2_4_9", "p25", "istb2", "4.9", "5", " b2 >= 5 ", &hsq2_b2, 430},
        Closed_field_case{"hsq2_tw_0", "p25", "isttw", "0", "0.0", " tw >= 0.1 ", &hsq2_tw, 0.1f, &hsq2_c, 0}),
    [](const auto& info) { return std::string(info.param.label); });

// A width left under 5 (as a project file may leave it) sends the user from a to the width, silently; with a
// thin web the same a passes (4/2 - 0.1 = 1.9 > 0).
TEST_F(ClosedSectionDialogs, BoxAWithANarrowWidthMovesToTheWidth)
{
    start();
    box_b = 4;
    box_tw = 10;
    while_open("p23", [&](Qt_form& p23) {
        const int passes = recalculation_pass_count;
        type_into(p23, "ista", "0");
        leave(p23);
        settle();
        EXPECT_EQ(messages(), std::vector<std::string>{});
        EXPECT_EQ(focused(p23), "istb1");
        EXPECT_EQ(recalculation_pass_count, passes);
        EXPECT_FLOAT_EQ(box_a, 50);
        box_tw = 0.1f;
        type_into(p23, "ista", "0");
        leave(p23);
        EXPECT_EQ(messages(), std::vector<std::string>{});
        EXPECT_FLOAT_EQ(box_a, 0);
        EXPECT_EQ(recalculation_pass_count, passes + 1);
    });
}

// "No" stores 1, runs one pass, and changes no property or capacity (no computation reads the option).
// Opening sets the closed section; Tab follows the box's own order; the glasses show the table where its
// rule puts it, and a click on it hides it.
TEST_F(ClosedSectionDialogs, BoxWeldOptionTabOrderAndExplanation)
{
    start();
    while_open("p23", [&](Qt_form& p23) {
        EXPECT_EQ(section_type, section_welded_box);
        EXPECT_TRUE(section_closed);
        EXPECT_FALSE(main().enabled("Fra_lat_tor"));
        EXPECT_FALSE(main().enabled("Check_vipping"));
        EXPECT_EQ(p23.caption(), "Box - Double symmetric");
        EXPECT_EQ(p23.icon("pic1"), "pic23");
        EXPECT_FALSE(p23.visible("picbox"));
        // A = 2 x 600 x 20 + 2 x 10 x 560 = 35200 mm2.
        EXPECT_EQ(p23.text("osta"), "35200 mm2");
        const std::vector<std::string> labels = {"osta", "ostiy", "ostwely", "ostwply", "omyd", "ovzd", "osectionclass"};
        std::vector<std::string> before;
        for (const std::string& l : labels)
            before.push_back(p23.text(l));
        const int passes = recalculation_pass_count;
        Click_through_window(*p23.widget("oweld1"));
        settle();
        EXPECT_EQ(box_weld_option, 1);
        EXPECT_EQ(recalculation_pass_count, passes + 1);
        for (size_t i = 0; i < labels.size(); ++i)
            EXPECT_EQ(p23.text(labels[i]), before[i]) << labels[i];

        Click_through_window(box(p23, "isth"));
        settle();
        std::vector<std::string> order;
        for (int i = 0; i < 8; ++i) {
            order.push_back(focused(p23));
            leave(p23);
        }
        EXPECT_EQ(order, (std::vector<std::string>{"isth", "ista", "isttw", "isttf", "istb1", "oweld1", "Picture",
                                                   "Command1"}));

        Click_through_window(*p23.widget("Picture"));
        settle();
        ASSERT_TRUE(p23.visible("picbox"));
        const double w = p23.width("p23"), h = p23.height("p23");
        EXPECT_NEAR(p23.left("picbox"), w / 2 - p23.width("picbox") / 2, 15);
        EXPECT_NEAR(p23.top("picbox"), (h / 2 - p23.height("picbox") / 2) * 1.1, 15);
        Save_dialog_screenshot(p23, "zolm-ec3-p23-welded-box.png");
        Click_through_window(*p23.widget("picbox"));
        settle();
        EXPECT_FALSE(p23.visible("picbox"));
        EXPECT_EQ(messages(), std::vector<std::string>{});
    });
}

// "No" hides the share, "Yes" shows it again, one pass each; the choice is the other family's too. Enter in
// tf2 and in the share goes to h.
TEST_F(ClosedSectionDialogs, HatFlangeLoadingOptionAndKeys)
{
    start();
    while_open("p24", [&](Qt_form& p24) {
        EXPECT_EQ(section_type, section_hat_box_equal);
        EXPECT_TRUE(section_closed);
        EXPECT_FALSE(main().enabled("Check_vipping"));
        EXPECT_EQ(p24.caption(), "HSQ -  symmetric flanges");
        EXPECT_TRUE(p24.visible("frame_loading"));
        // A = 300 x 25 + 540 x 15 + 2 x 6 x (300 - 40) = 7500 + 8100 + 3120 = 18720 mm2.
        EXPECT_EQ(p24.text("osta"), "18720 mm2");
        int passes = recalculation_pass_count;
        Click_through_window(*p24.widget("opthsq1"));
        settle();
        EXPECT_EQ(hsq_flange_load_option, 1);
        EXPECT_EQ(recalculation_pass_count, passes + 1);
        EXPECT_FALSE(p24.visible("frame_loading"));
        passes = recalculation_pass_count;
        Click_through_window(*p24.widget("opthsq0"));
        settle();
        EXPECT_EQ(hsq_flange_load_option, 0);
        EXPECT_EQ(recalculation_pass_count, passes + 1);
        EXPECT_TRUE(p24.visible("frame_loading"));

        for (const char* from : {"isttf2", "iload"}) {
            Click_through_window(box(p24, from));
            settle();
            Key_into_window(*p24.window(), Qt::Key_Return);
            settle();
            EXPECT_EQ(focused(p24), "isth") << from;
        }
        Click_through_window(*p24.widget("Picture"));
        settle();
        ASSERT_TRUE(p24.visible("Pichsq"));
        EXPECT_NEAR(p24.left("Pichsq"), p24.width("p24") / 2 - p24.width("Pichsq") / 2, 15);
        EXPECT_NEAR(p24.top("Pichsq"), p24.height("p24") / 2 - 0.2 * p24.height("Pichsq"), 15);
        Save_dialog_screenshot(p24, "zolm-ec3-p24-hat-box.png");
        Click_through_window(*p24.widget("Pichsq"));
        settle();
        EXPECT_FALSE(p24.visible("Pichsq"));
        Click_through_window(*p24.widget("opthsq1"));
        settle();
    });
    while_open("p25", [&](Qt_form& p25) {
        EXPECT_EQ(section_type, section_hat_box_unequal);
        EXPECT_EQ(p25.caption(), "HSQ - Non symmetric flanges");
        EXPECT_TRUE(p25.value("opthsq1"));
        EXPECT_FALSE(p25.value("opthsq0"));
        EXPECT_FALSE(p25.visible("Pichsq"));
        // A = 300 x 25 + 430 x 15 + 2 x 6 x (285 - 40) = 7500 + 6450 + 2940 = 16890 mm2.
        EXPECT_EQ(p25.text("osta"), "16890 mm2");
        Save_dialog_screenshot(p25, "zolm-ec3-p25-hat-box.png");
    });
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

// Numbers are read alike on a comma system, in either program language.
class ClosedSectionOnComma : public ClosedSectionDialogs {
protected:
    ClosedSectionOnComma() : system_(QLocale::NorwegianBokmal, QLocale::Norway) {}
    void SetUp() override
    {
        ASSERT_TRUE(system_.active());
        ClosedSectionDialogs::SetUp();
    }

private:
    Number_system_for_test system_;
};
}

TEST_F(ClosedSectionOnComma, CAndShareTypedWithEitherMark)
{
    start();
    for (const char* language : {"Cmd_eng", "Cmd_nor"}) {
        QTest::mouseClick(main().widget(language), Qt::LeftButton);
        while_open("p24", [&](Qt_form& p24) {
            for (const char* typed : {"12,5", "12.5"}) {
                hsq_c = 5;
                type_into(p24, "istc", typed);
                leave(p24);
                EXPECT_FLOAT_EQ(hsq_c, 12.5f) << typed;
                EXPECT_EQ(p24.text("istc"), "12,5") << typed;
            }
            type_into(p24, "iload", "60,4");
            leave(p24);
            EXPECT_FLOAT_EQ(hsq_load_share_pct, 60.4f);
            EXPECT_EQ(p24.text("iload"), "60");
            EXPECT_EQ(messages(), std::vector<std::string>{});
        });
    }
}

namespace {
// What a dialog shows as its design stores it: the texts of every frame, label and button (value labels
// aside), and each tool tip with the caption it belongs to. A frame's "&&" is one ampersand on screen.
struct Dialog_texts {
    std::multiset<std::string> captions;
    std::multiset<std::string> tool_tips;  // "caption|tip"
};
Dialog_texts texts_shown(Qt_form& dialog, const std::set<std::string>& value_labels)
{
    Dialog_texts shown;
    for (QWidget* w : dialog.window()->findChildren<QWidget*>()) {
        if (value_labels.count(w->objectName().toStdString()))
            continue;
        QString caption;
        if (auto* frame = qobject_cast<QGroupBox*>(w))
            caption = frame->title();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            caption = button->text();
        else if (auto* label = qobject_cast<QLabel*>(w))
            caption = label->text();
        else
            continue;
        if (!caption.isEmpty())
            shown.captions.insert(caption.toStdString());
        if (!w->toolTip().isEmpty())
            shown.tool_tips.insert(caption.toStdString() + "|" + w->toolTip().toStdString());
    }
    return shown;
}

struct Activation_case {
    const char* dialog;
    int16_t type;
    const char* caption;
    const char* drawing;
    std::set<std::string> value_labels;
    std::multiset<std::string> captions;
    std::multiset<std::string> tool_tips;
    const char* flange_loading_frame_in;  // the container of Frame4; nullptr: the dialog has none
    std::vector<std::string> tab_order;   // from h, the option ticked at start-up standing for the pair
};
void PrintTo(const Activation_case& c, std::ostream* os)
{
    *os << c.dialog;
}

class ClosedSectionActivation : public ClosedSectionDialogs, public testing::WithParamInterface<Activation_case> {};

const std::set<std::string> box_values = {"ostg",     "ostf", "osta", "ostiy", "ostix",         "ostwely", "ostwply",
                                          "ostweffy", "ostiz", "ostiw", "osectionclass", "omyd",    "ovzd"};
const std::set<std::string> hat_values = {"ostg",       "ostf",       "osta",       "ostiy",      "ostwelyt",
                                          "ostwelyb",   "ostwply",    "ostezel",    "ostezpl",    "osectionclass2",
                                          "osectionclass1", "ostweffy2t", "ostweffy1t", "ostweffy2b", "ostweffy1b",
                                          "oMycRd2",    "oMycRd1",    "ovrzd"};
// The property and capacity captions the two hat sections share.
const std::multiset<std::string> hat_result_captions = {
    "Section property", "g =", "S =", "A =", "Iy =", "Wel,yt =", "Wel,yb =", "Wply =", "ez =", "ez =", "Capacity",
    "Top flange in compression", "Bottom flange in compression", "Cross Section Class:", "Weff,yt =", "Weff,yb=",
    "My,Rd =", "Vc,z,Rd ="};
std::multiset<std::string> with(std::multiset<std::string> a, const std::multiset<std::string>& b)
{
    a.insert(b.begin(), b.end());
    return a;
}
}

// Opening from the start-up section (an open I) marks the section closed and takes the lateral-torsional
// buckling input away; each dialog shows its own texts, letter for letter and whole, and Tab follows its own
// order.
TEST_P(ClosedSectionActivation, OpeningClosesTheSectionAndShowsItsOwnTexts)
{
    const Activation_case& c = GetParam();
    start();
    ASSERT_FALSE(section_closed);
    ASSERT_TRUE(main().enabled("Fra_lat_tor"));
    ASSERT_TRUE(main().enabled("Check_vipping"));
    while_open(c.dialog, [&](Qt_form& dialog) {
        EXPECT_EQ(section_type, c.type);
        EXPECT_TRUE(section_closed);
        EXPECT_FALSE(main().enabled("Fra_lat_tor"));
        EXPECT_FALSE(main().enabled("Check_vipping"));
        EXPECT_EQ(dialog.caption(), c.caption);
        EXPECT_EQ(dialog.icon("pic1"), c.drawing);

        const Dialog_texts shown = texts_shown(dialog, c.value_labels);
        EXPECT_EQ(shown.captions, c.captions);
        EXPECT_EQ(shown.tool_tips, c.tool_tips);
        // Each shown whole: no frame's title runs past its frame, no label is cut short.
        for (QGroupBox* frame : dialog.window()->findChildren<QGroupBox*>())
            EXPECT_TRUE(Frame_title_fits(*frame)) << frame->objectName().toStdString();
        for (QLabel* label : dialog.window()->findChildren<QLabel*>())
            if (label->isVisible() && !label->text().isEmpty()) {
                EXPECT_TRUE(Label_shows_whole(*label)) << label->objectName().toStdString();
            }
        if (c.flange_loading_frame_in) {
            ASSERT_NE(dialog.widget("Frame4"), nullptr);
            EXPECT_EQ(dialog.widget("Frame4")->parentWidget()->objectName().toStdString(), c.flange_loading_frame_in);
        }

        Click_through_window(box(dialog, "isth"));
        settle();
        std::vector<std::string> order;
        for (size_t i = 0; i < c.tab_order.size(); ++i) {
            order.push_back(focused(dialog));
            leave(dialog);
        }
        EXPECT_EQ(order, c.tab_order);
        EXPECT_EQ(messages(), std::vector<std::string>{});
    });
}

// Texts as the dialogs' designs store them: the box's five fields and its weld-size frame; the hat sections'
// seven fields, p24 with "b1 =" and its share field in the frame of the dimension frame, p25 with "b1=",
// "b2=" and its shorter frame inside the picture box of the fields. Value labels are filled by the displays.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, ClosedSectionActivation,
    testing::Values(
        Activation_case{"p23", section_welded_box, "Box - Double symmetric", "pic23", box_values,
                        {"Dimension && Weight", "h =", "b =", "a =", "tw =", "tf =", "mm", "mm", "mm", "mm", "mm", "OK",
                         "Weldsize (buckling curves)", "a>tw/2", "Yes", "No", "Section property", "g =", "S =", "A =",
                         "Iy =", "Ix =", "Wel,y =", "Wpl,y =", "Weff,y =", "Iz =", "Iw =", "Capacity",
                         "Cross Section Class: ", "(My)", "My,Rd =", "Vc,z,Rd ="},
                        {"Yes|Based on Cold rolling"},
                        nullptr,
                        {"isth", "ista", "isttw", "isttf", "istb1", "oweld0", "Picture", "Command1"}},
        Activation_case{"p24", section_hat_box_equal, "HSQ -  symmetric flanges", "pic24", hat_values,
                        with(hat_result_captions,
                             {"Dimension && Weight", "h =", "b1 =", "b2 =", "c =", "tw =", "tf1 =", "tf2 =", "mm", "mm",
                              "mm", "mm", "mm", "mm", "mm", "OK", "Consider flange loading (valid for q-load)", "Yes",
                              "No", "Max loading on one flange (%):", "(50-90%)"}),
                        {"Max loading on one flange (%):| (50-90%) ", "(50-90%)| (50-90%) "},
                        "fr2",
                        {"isth", "istb1", "istb2", "istc", "isttw", "isttf1", "isttf2", "opthsq0", "Picture",
                         "Command1", "iload", "isth"}},
        Activation_case{"p25", section_hat_box_unequal, "HSQ - Non symmetric flanges", "pic25", hat_values,
                        with(hat_result_captions,
                             {"Dimension && Weight", "h =", "b1=", "b2=", "c =", "tw =", "tf1 =", "tf2 =", "mm", "mm",
                              "mm", "mm", "mm", "mm", "mm", "OK", "Consider flange loading (q-load)", "Yes", "No"}),
                        {},
                        "pic2",
                        {"isth", "istb1", "istb2", "istc", "isttw", "isttf1", "isttf2", "opthsq0", "Picture",
                         "Command1", "isth"}}),
    [](const auto& info) { return std::string(info.param.dialog); });

// Enter in the last field of p25's chain closes it at h, as in p24 (which has the share field besides).
TEST_F(ClosedSectionDialogs, EnterInTf2OfTheOtherHatSectionMovesToH)
{
    start();
    while_open("p25", [&](Qt_form& p25) {
        Click_through_window(box(p25, "isttf2"));
        settle();
        Key_into_window(*p25.window(), Qt::Key_Return);
        settle();
        EXPECT_EQ(focused(p25), "isth");
        EXPECT_EQ(messages(), std::vector<std::string>{});
    });
}

namespace {
// The flange-loading figures: S355 (fy 355 at the governing 25 mm), gamma_M0 1.0, tf2 15. The bottom flange
// resists L = 1.75 x 355 / 1.0 x 15^2 / 6 = 23296.875 N mm / mm; a line load q (kN/m = N/mm) on the one
// projection of type 25 acts with H = 60 q. 388 kN/m: H = 23280 <= L, the resistance reduced by
// (sqrt(1 - 23280 / 23296.875) + 1.1) / 2 = (0.0269142 + 1.1) / 2 = 0.563457. 390 kN/m: H = 23400 > L.
constexpr double reduction_at_388 = 0.563457;
constexpr const char* overload_message = " Flange overloaded! Program removes flangeloading ";

// The loads are typed into the load dialogs' grids as a user leaves them; the pass reads them back. Under
// the user's annex with the 6.10a factor of G set to 1 the factored line load is the typed one exactly.
class ClosedSectionFlangeLoading : public ClosedSectionDialogs {
protected:
    void start_with_unit_factor()
    {
        start_program_under("Use");
        user_factor_g_uls_a = 1.0f;
        ASSERT_FLOAT_EQ(gamma_m0_user, 1.0f);
        Recorded_message_log().shown.clear();
    }
    // G of `q` on span 1 (and on span 2 unless `second_span_unloaded`); no variable load.
    static void line_load(const char* q, bool second_span_unloaded = false)
    {
        Type_row(Load_case::g, Load_kind::uniform, 0, {"1", q});
        if (second_span_unloaded)
            Type_row(Load_case::g, Load_kind::uniform, 1, {"", ""});
        else
            Type_row(Load_case::g, Load_kind::uniform, 1, {"2", q});
        for (int row = 0; row < 2; ++row)
            Type_row(Load_case::q1, Load_kind::uniform, row, {"", ""});
    }
    void click_option(Qt_form& dialog, const char* option)
    {
        Click_through_window(*dialog.widget(option));
        settle();
    }
    static double kilonewton_metres(Qt_form& dialog, const char* label)
    {
        std::string text = dialog.text(label);
        std::replace(text.begin(), text.end(), ',', '.');
        return std::stod(text);
    }
};
}

// "Yes" with an overloading line load: the pass warns once, no span is verified, and the user's choice stays.
TEST_F(ClosedSectionFlangeLoading, YesWithAnOverloadWarnsOnceAndKeepsTheChoice)
{
    start_with_unit_factor();
    while_open("p25", [&](Qt_form& p25) {
        click_option(p25, "opthsq1");
        ASSERT_EQ(hsq_flange_load_option, 1);
        line_load("390");
        Recorded_message_log().shown.clear();
        const int passes = recalculation_pass_count;

        click_option(p25, "opthsq0");

        EXPECT_EQ(recalculation_pass_count, passes + 1);
        ASSERT_EQ(messages(), std::vector<std::string>{overload_message});
        EXPECT_EQ(Recorded_message_log().shown.front().icon, Msg_icon::warning);
        EXPECT_FLOAT_EQ(hsq_line_load, 390);
        EXPECT_EQ(hsq_flange_load_option, 0);
        EXPECT_TRUE(p25.value("opthsq0"));
        EXPECT_FALSE(p25.value("opthsq1"));
        for (const char* label : {"Lbl_mom_0", "Lbl_mom_1", "Lbl_tau_0", "Lbl_tau_1"})
            EXPECT_EQ(main().text(label), "n/v") << label;
    });
}

// Just under the limit: no warning, and My,Rd of both compression cases is the unreduced one times the
// reduction factor worked out by hand.
TEST_F(ClosedSectionFlangeLoading, YesJustUnderTheLimitShowsTheReducedMomentResistance)
{
    start_with_unit_factor();
    while_open("p25", [&](Qt_form& p25) {
        line_load("388");
        click_option(p25, "opthsq1");
        ASSERT_EQ(messages(), std::vector<std::string>{});
        const double top = kilonewton_metres(p25, "oMycRd2"), bottom = kilonewton_metres(p25, "oMycRd1");
        ASSERT_GT(top, 0);
        ASSERT_GT(bottom, 0);

        click_option(p25, "opthsq0");

        EXPECT_EQ(messages(), std::vector<std::string>{});
        EXPECT_FLOAT_EQ(hsq_line_load, 388);
        EXPECT_EQ(hsq_flange_load_option, 0);
        EXPECT_TRUE(p25.value("opthsq0"));
        // Each shown to 0.1 kNm.
        EXPECT_NEAR(kilonewton_metres(p25, "oMycRd2"), reduction_at_388 * top, 0.1);
        EXPECT_NEAR(kilonewton_metres(p25, "oMycRd1"), reduction_at_388 * bottom, 0.1);
        for (const char* label : {"Lbl_mom_0", "Lbl_mom_1"})
            EXPECT_NE(main().text(label), "n/v") << label;
    });
}

// A span that carries only its self-weight does not switch the flange loading off: "Yes" stays with its share.
TEST_F(ClosedSectionFlangeLoading, SelfWeightAloneLeavesTheOption)
{
    start_with_unit_factor();
    if (!self_weight_on)
        Click_through_window(*main().widget("Check_profilvekt"));
    ASSERT_TRUE(self_weight_on);
    line_load("10", true);
    while_open("p24", [&](Qt_form& p24) {
        click_option(p24, "opthsq1");
        const int passes = recalculation_pass_count;
        click_option(p24, "opthsq0");
        EXPECT_EQ(recalculation_pass_count, passes + 1);
        EXPECT_FALSE(span_loaded[2]);
        EXPECT_EQ(messages(), std::vector<std::string>{});
        EXPECT_EQ(hsq_flange_load_option, 0);
        EXPECT_TRUE(p24.value("opthsq0"));
        EXPECT_TRUE(p24.visible("frame_loading"));
    });
}
