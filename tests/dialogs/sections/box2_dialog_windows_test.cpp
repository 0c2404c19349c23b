// The dialog of the box with unequal flanges, p27, on the real main window (offscreen): opened from the
// Profile menu and by Show_section_form after a real start-up, typed into and left as a user does, with the
// model, the field texts, the messages, the focus and the passes checked, on a point and a comma system. A
// screenshot of the dialog with the start values goes to the build folder.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/sections/dimension_entry_dialog.h"
#include "dialogs/sections/dimension_entry_fixture.h"
#include "dialogs/sections/profile_pictures.h"
#include "dialogs/sections/section_dialog_session.h"
#include "dialogs/sections/section_form.h"
#include "dialogs/sections/section_value_display.h"
#include "model/model.h"
#include "platform/colors.h"
#include "platform/control_table.h"
#include "platform/messages.h"
#include "platform/qt/qt_form.h"
#include "platform/twips.h"
#include "platform/windows.h"
#include "support/comma_system.h"
#include "support/qt_test_windows.h"

namespace {
class Box2Dialog : public DimensionEntryDialogs {
protected:
    void SetUp() override
    {
        Register_profile_pictures();  // its drawing pic27 and the family's icon pic_box2
        DimensionEntryDialogs::SetUp();
    }
    using DimensionEntryDialogs::while_open;
    // The dialog opened from the Profile menu.
    void while_open(const std::function<void(Qt_form&)>& inside)
    {
        while_open("p27", [&] { click_menu("mnup27"); }, inside);
    }
    // A message that is no refusal (" c adjusted "): alone, with the exclamation icon, OK and the program
    // title.
    static void expect_notice(const std::string& message)
    {
        ASSERT_EQ(messages(), std::vector<std::string>{message});
        const Recorded_messages::Entry& shown = Recorded_message_log().shown.front();
        EXPECT_EQ(shown.icon, Msg_icon::warning);
        EXPECT_EQ(shown.buttons, Msg_buttons::ok);
        EXPECT_EQ(shown.title, program_title);
    }
};

// One entry of a row: typed into the field and left with Tab (no text: left again without typing).
struct Box2_entry {
    const char* field;
    const char* typed;    // nullptr: Tab only, the field already has the focus
    const char* message;  // nullptr: none
    bool refused;         // the field keeps the focus, green
    int passes;           // run by this entry
};
struct Box2_row {
    const char* label;
    std::vector<std::pair<float*, float>> before;  // the model as a project file may hold it
    std::vector<Box2_entry> entries;
    std::vector<std::pair<float*, float>> after;
    std::vector<std::pair<const char*, const char*>> shown;  // field texts afterwards
};
void PrintTo(const Box2_row& r, std::ostream* os)
{
    *os << r.label;
}
class Box2Entries : public Box2Dialog, public testing::WithParamInterface<Box2_row> {};
}

// Each row starts from the start values h, b1, b2, c, tw, tf1, tf2 = 600, 600, 600, 25, 10, 20, 20, and
// types its entries in one opening of the dialog. A refused entry runs no pass and keeps the dialog open;
// a number out of range gives way to the value kept, which the field then lets go unread.
TEST_P(Box2Entries, EntryStoresAdjustsOrRefuses)
{
    const Box2_row& row = GetParam();
    start();
    for (const auto& [global, value] : row.before)
        *global = value;
    while_open([&](Qt_form& p27) {
        for (const Box2_entry& e : row.entries) {
            SCOPED_TRACE(std::string(e.field) + " " + (e.typed ? e.typed : "(Tab)"));
            Recorded_message_log().shown.clear();
            const int passes = recalculation_pass_count;
            if (e.typed)
                type_into(p27, e.field, e.typed);
            leave(p27);
            EXPECT_EQ(recalculation_pass_count, passes + e.passes);
            if (e.refused) {
                expect_refused(p27, e.field, e.message);
                EXPECT_TRUE(p27.window_visible());
            } else {
                EXPECT_EQ(p27.back_color(e.field), color_white);
                if (e.message)
                    expect_notice(e.message);
                else
                    EXPECT_EQ(messages(), std::vector<std::string>{});
            }
        }
        for (const auto& [global, value] : row.after)
            EXPECT_FLOAT_EQ(*global, value);
        for (const auto& [field, text] : row.shown)
            EXPECT_EQ(p27.text(field), text) << field;
    });
}

// b2 >= tw + c: 10 + 25 = 35. c adjusted: (400 - 300) / 2 = 50 > 25; (320 - 300) / 2 = 10 <= 25. b1 40 over
// b2 20 passes the b1 rule (wider than b2, overhang 10 <= 25) but leaves b1 - 2 (c + tw) = 40 - 60 < 0 between
// the webs (tw 5, from the box b1 65: 65 - 60 = 5 between the webs, b2 20 >= 65 - 50). h 50 under tf1 = tf2 = 30 leaves no web: 50 - 60 - 8 < 0. The bottom flange reaches past each
// web's outer face by c + (b2 - b1) / 2, which must not be negative: the rows that narrow b2 start from a
// top flange it can reach (b1 350: b2 300 >= 350 - 50; b1 80: b2 35 >= 80 - 50), and with b1 400 and c 50
// b2 300 is flush (50 + (300 - 400) / 2 = 0), b2 299 and c 49 leave the webs beside the bottom flange.
INSTANTIATE_TEST_SUITE_P(
    MustShow, Box2Entries,
    testing::Values(
        Box2_row{"c_0", {}, {{"istc", "0", nullptr, false, 1}}, {{&box2_c, 0}}, {{"istc", "0"}}},
        Box2_row{"c_minus_1", {}, {{"istc", "-1", " c >= 0 ", true, 0}}, {{&box2_c, 25}}, {{"istc", "25"}}},
        Box2_row{"b1_400_adjusts_c",
                 {{&box2_b1, 350}},
                 {{"istb2", "300", nullptr, false, 1}, {"istb1", "400", " c adjusted ", false, 1}},
                 {{&box2_b1, 400}, {&box2_b2, 300}, {&box2_c, 50}},
                 {{"istc", "50"}, {"istb1", "400"}}},
        Box2_row{"b1_320_within_c",
                 {{&box2_b1, 350}},
                 {{"istb2", "300", nullptr, false, 1}, {"istb1", "320", nullptr, false, 1}},
                 {{&box2_b1, 320}, {&box2_c, 25}},
                 {{"istc", "25"}}},
        Box2_row{"b1_40", {}, {{"istb1", "40", " b1 >= 50 ", true, 0}}, {{&box2_b1, 600}}, {{"istb1", "600"}}},
        Box2_row{"b1_40_over_b2_20_forms_no_box",
                 {{&box2_b1, 65}, {&box2_b2, 20}, {&box2_tw, 5}},
                 {{"istb1", "40", no_valid_section_message, true, 0}},
                 {{&box2_b1, 65}, {&box2_b2, 20}, {&box2_c, 25}},
                 {{"istb1", "65"}}},
        Box2_row{"b2_35_then_34",
                 {{&box2_b1, 80}},
                 {{"istb2", "35", nullptr, false, 1}, {"istb2", "34", " b2 >= (a+tw) ", true, 0}},
                 {{&box2_b2, 35}},
                 {{"istb2", "35"}}},
        Box2_row{"b2_300_flush_then_299_inside_the_webs",
                 {{&box2_b1, 400}, {&box2_c, 50}},
                 {{"istb2", "300", nullptr, false, 1}, {"istb2", "299", no_valid_section_message, true, 0}},
                 {{&box2_b2, 300}},
                 {{"istb2", "300"}}},
        Box2_row{"c_49_under_b2_300_moves_the_webs_out",
                 {{&box2_b1, 400}, {&box2_b2, 300}, {&box2_c, 50}},
                 {{"istc", "49", no_valid_section_message, true, 0}},
                 {{&box2_c, 50}},
                 {{"istc", "50"}}},
        Box2_row{"b2_100_under_webs_300_apart",
                 {{&box2_b1, 400}, {&box2_c, 50}},
                 {{"istb2", "100", no_valid_section_message, true, 0}},
                 {{&box2_b2, 600}},
                 {{"istb2", "600"}}},
        Box2_row{"tw_0_04_then_0_1",
                 {},
                 {{"isttw", "0.04", " tw >= 0.1 ", true, 0}, {"isttw", "0.1", nullptr, false, 1}},
                 {{&box2_tw, 0.1f}},
                 {{"isttw", "0.1"}}},
        Box2_row{"tw_0_04_then_left_unchanged",
                 {},
                 {{"isttw", "0.04", " tw >= 0.1 ", true, 0}, {"isttw", nullptr, nullptr, false, 0}},
                 {{&box2_tw, 10}},
                 {{"isttw", "10.0"}}},
        Box2_row{"h_empty", {}, {{"isth", "", " h >= 50 ", true, 0}}, {{&box2_h, 600}}, {{"isth", "600"}}},
        Box2_row{"c_empty", {}, {{"istc", "", nullptr, false, 1}}, {{&box2_c, 0}}, {{"istc", "0"}}},
        Box2_row{"tf1_empty", {}, {{"isttf1", "", " tf1 >= 0.1 ", true, 0}}, {{&box2_tf1, 20}}, {{"isttf1", "20.0"}}},
        Box2_row{"h_50_under_flanges_of_30",
                 {},
                 {{"isttf1", "30", nullptr, false, 1},
                  {"isttf2", "30", nullptr, false, 1},
                  {"isth", "50", no_valid_section_message, true, 0}},
                 {{&box2_tf1, 30}, {&box2_tf2, 30}, {&box2_h, 600}},
                 {{"isth", "600"}}}),
    [](const auto& info) { return std::string(info.param.label); });

// Text that is not a number is refused in every field with the dialog's own message; the typed text and the
// value stay. Typed over with the start value, the field lets the focus go.
TEST_F(Box2Dialog, TextThatIsNoNumberKeepsEveryValue)
{
    start();
    while_open([&](Qt_form& p27) {
        const struct {
            const char* field;
            float* global;
            const char* start;
        } fields[] = {{"isth", &box2_h, "600"},  {"istb1", &box2_b1, "600"},  {"istb2", &box2_b2, "600"},
                      {"istc", &box2_c, "25"},   {"isttw", &box2_tw, "10"},   {"isttf1", &box2_tf1, "20"},
                      {"isttf2", &box2_tf2, "20"}};
        for (const auto& f : fields) {
            Recorded_message_log().shown.clear();
            const float before = *f.global;
            const int passes = recalculation_pass_count;
            type_into(p27, f.field, "abc");
            leave(p27);
            expect_refused(p27, f.field, input_mismatch_message);
            EXPECT_EQ(p27.text(f.field), "abc");
            EXPECT_FLOAT_EQ(*f.global, before) << f.field;
            EXPECT_EQ(recalculation_pass_count, passes) << f.field;
            type_into(p27, f.field, f.start);
            leave(p27);
            EXPECT_EQ(recalculation_pass_count, passes + 1) << f.field;
        }
    });
}

// Opened from the Profile menu: the outer size of its frames and drawing (1.04 (4890 + 3405) = 8626.8 by
// 1.1 (2190 + 2295 + 3420) = 8695.5 twips), centred on the screen; the closed box current with one pass, the
// LTB frame and check box disabled, the drawing and the family's icon; the start values computed. Hand
// values for 600 / 600 / 600 / 25 / 10 / 20 / 20: A = 2 x 600 x 20 + 2 x 10 x 560 = 35200 mm2, the axis at
// mid-depth 300 mm; Iy = 2 (600 x 20^3 / 12 + 12000 x 290^2) + 20 x 560^3 / 12 = 2.3119E+9 mm4; mass
// 7850 x 0.0352 = 276.3 kg/m; surface 2 (25 + 600 + 600) / 1000 = 2.450 m2/m.
TEST_F(Box2Dialog, MenuOpensTheClosedBoxWithOnePass)
{
    start();
    section_closed = false;
    const int passes = recalculation_pass_count;
    while_open([&](Qt_form& p27) {
        EXPECT_EQ(recalculation_pass_count, passes + 1);
        EXPECT_EQ(section_type, section_box_unequal);
        EXPECT_TRUE(section_closed);
        EXPECT_FALSE(main().enabled("Fra_lat_tor"));
        EXPECT_FALSE(main().enabled("Check_vipping"));
        EXPECT_EQ(main().icon("cmd_pic1a"), "pic_box2");
        EXPECT_EQ(p27.icon("pic1"), "pic27");
        EXPECT_EQ(p27.caption(), "BOX - Non symmetric flanges");
        EXPECT_EQ(static_cast<QGroupBox*>(p27.widget("fr2"))->title().toStdString(), "Dimension && Weight");
        EXPECT_EQ(static_cast<QGroupBox*>(p27.widget("fr3"))->title().toStdString(), "Section property");
        EXPECT_EQ(static_cast<QGroupBox*>(p27.widget("fr4"))->title().toStdString(), "Capacity");
        EXPECT_DOUBLE_EQ(p27.width("p27"), 8626.8);
        EXPECT_DOUBLE_EQ(p27.height("p27"), 8695.5);
        const QPoint centre = p27.window()->frameGeometry().center();
        const QPoint screen = p27.window()->screen()->geometry().center();
        EXPECT_LE(std::abs(centre.x() - screen.x()), 1);
        EXPECT_LE(std::abs(centre.y() - screen.y()), 1);
        EXPECT_FALSE(p27.window()->windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(p27.window()->windowFlags() & Qt::WindowMaximizeButtonHint);

        const std::vector<std::pair<const char*, const char*>> texts = {
            {"isth", "600"},    {"istb1", "600"},   {"istb2", "600"},         {"istc", "25"},
            {"isttw", "10.0"},  {"isttf1", "20.0"}, {"isttf2", "20.0"},       {"osta", "35200 mm2"},
            {"ostiy", "2.312E+9 mm4"}, {"ostezel", "300.0 mm (elastic)"}, {"ostg", "276.3 kg/m"},
            {"ostf", "2.450 m2/m"}, {"lbl_top_flange", "Top flange in compression"},
            {"lbl_bottom_flange", "Bottom flange in compression"}, {"lbl_istb1", "b1="}, {"lbl_isttf2", "tf2 ="}};
        for (const auto& [control, text] : texts)
            EXPECT_EQ(p27.text(control), text) << control;
        save_screenshot(p27, "zolm-ec3-p27-box-unequal-flanges.png");
    });
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

// The section button opens the dialog of the current family through Show_section_form.
TEST_F(Box2Dialog, ShowSectionFormOpensP27ForTheBoxWithUnequalFlanges)
{
    start();
    const int passes = recalculation_pass_count;
    while_open("p27", [] {
        section_type = section_box_unequal;
        Show_section_form();
    }, [&](Qt_form& p27) {
        EXPECT_EQ(recalculation_pass_count, passes + 1);
        EXPECT_EQ(p27.text("osta"), "35200 mm2");
        Click_through_window(*p27.widget("Command1"));
        EXPECT_FALSE(Window_loaded("p27"));
    });
}

// The second slender box of the section library's figures typed in (b2 before b1, so that c stays 25):
// h 1000, b1 800, b2 900, c 25, tw 8, tf1 10, tf2 20 in S355. The figures of the family: A = 41520 mm2, the
// elastic axis 384.82 mm and the plastic one 192.50 mm above the bottom face, Wel,yt 1.1296E+7, Wel,yb
// 1.8058E+7, Wpl,y 1.5031E+7, Weff 6.833E+6 (top fibre) and 1.7257E+7 (bottom fibre) with the top flange in
// compression, 1.6807E+7 (bottom fibre) and 1.1221E+7 (top fibre) with the bottom flange in compression,
// class 4 both ways. My,Rd = 355 x Weff,min / 1.0: 355 x 6.8327E+6 = 2425.6 kNm and 355 x 1.1221E+7 =
// 3983.6 kNm. Mass 7850 x 0.04152 = 325.9 kg/m; surface 2 (25 + 900 + 1000) / 1000 = 3.850 m2/m.
TEST_F(Box2Dialog, SlenderBoxShowsBothFlangesInCompression)
{
    start();
    while_open([&](Qt_form& p27) {
        for (const auto& [field, typed] : {std::pair{"isth", "1000"}, std::pair{"istb2", "900"},
                                           std::pair{"istb1", "800"}, std::pair{"isttw", "8"},
                                           std::pair{"isttf1", "10"}}) {
            type_into(p27, field, typed);
            leave(p27);
        }
        EXPECT_EQ(messages(), std::vector<std::string>{});
        const std::vector<std::pair<const char*, const char*>> texts = {
            {"osta", "41520 mm2"},
            {"ostezel", "384.8 mm (elastic)"},
            {"ostezpl", "192.5 mm (plastic)"},
            {"ostwelyt", "1.130E+7 mm3"},
            {"ostwelyb", "1.806E+7 mm3"},
            {"ostwply", "1.503E+7 mm3"},
            {"ostg", "325.9 kg/m"},
            {"ostf", "3.850 m2/m"},
            {"osectionclass2", "4"},
            {"osectionclass1", "4"},
            {"ostweffy2t", "6.833E+6 mm3"},
            {"ostweffy2b", "1.726E+7 mm3"},
            {"ostweffy1b", "1.681E+7 mm3"},
            {"ostweffy1t", "1.122E+7 mm3"},
            {"oMycRd2", "2425.6 kNm"},
            {"oMycRd1", "3983.6 kNm"},
        };
        for (const auto& [control, text] : texts)
            EXPECT_EQ(p27.text(control), text) << control;
    });
}

// Plates that form no box (as a project file may hold them: no web under flanges of 30 in 50 mm) open
// without a message; nothing is computed for them and every property and capacity says so.
TEST_F(Box2Dialog, SectionThatFormsNoBoxOpensNotVerifiable)
{
    start();
    box2_h = 50;
    box2_tf1 = 30;
    box2_tf2 = 30;
    const int passes = recalculation_pass_count;
    while_open([&](Qt_form& p27) {
        EXPECT_EQ(recalculation_pass_count, passes + 1);
        EXPECT_FALSE(sec_valid);
        EXPECT_EQ(p27.text("isth"), "50");
        for (const char* label : {"osta", "ostiy", "ostwelyt", "ostwelyb", "ostwply", "ostezel", "ostezpl", "ostg",
                                  "ostf", "osectionclass1", "osectionclass2", "ostweffy2t", "ostweffy1t",
                                  "ostweffy1b", "ostweffy2b", "oMycRd1", "oMycRd2", "ovrzd"}) {
            EXPECT_EQ(p27.text(label), "not verifiable") << label;
        }
        for (const Control_entry& control : *Control_table_of("p27")) {
            const std::string text = p27.text(control.name);
            EXPECT_EQ(text.find("nan"), std::string::npos) << control.name;
            EXPECT_EQ(text.find("inf"), std::string::npos) << control.name;
        }
        // Mended field by field: the depth alone is no worse.
        type_into(p27, "isth", "600");
        leave(p27);
        EXPECT_FLOAT_EQ(box2_h, 600);
        EXPECT_TRUE(sec_valid);
        EXPECT_EQ(p27.text("osta"), "46800 mm2");  // 2 x 600 x 30 + 2 x 10 x 540
    });
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

// Enter runs h, b1, b2, c, tw, tf1, tf2 and back to h, never pressing OK; Tab runs the same fields, then OK.
TEST_F(Box2Dialog, EnterCyclesTheFieldsAndTabEndsAtOk)
{
    start();
    while_open([&](Qt_form& p27) {
        Click_through_window(box(p27, "isth"));
        settle();
        std::vector<std::string> by_enter;
        for (int i = 0; i < 7; ++i) {
            Key_into_window(*p27.window(), Qt::Key_Return);
            settle();
            by_enter.push_back(focused(p27));
        }
        EXPECT_EQ(by_enter, (std::vector<std::string>{"istb1", "istb2", "istc", "isttw", "isttf1", "isttf2", "isth"}));
        EXPECT_TRUE(p27.window_visible());
        std::vector<std::string> by_tab;
        for (int i = 0; i < 8; ++i) {
            by_tab.push_back(focused(p27));
            leave(p27);
        }
        EXPECT_EQ(by_tab, (std::vector<std::string>{"isth", "istb1", "istb2", "istc", "isttw", "isttf1", "isttf2",
                                                    "Command1"}));
        EXPECT_EQ(messages(), std::vector<std::string>{});
    });
}

// h 123.6 is stored as typed and shown in whole millimetres; passing through every field afterwards reads
// none of them again.
TEST_F(Box2Dialog, DepthShownRoundedKeepsItsTypedValue)
{
    start();
    while_open([&](Qt_form& p27) {
        type_into(p27, "isth", "123.6");
        leave(p27);
        EXPECT_FLOAT_EQ(box2_h, 123.6f);
        EXPECT_EQ(p27.text("isth"), "124");
        const int passes = recalculation_pass_count;
        Click_through_window(box(p27, "isth"));
        settle();
        for (int i = 0; i < 7; ++i)
            leave(p27);
        EXPECT_FLOAT_EQ(box2_h, 123.6f);
        EXPECT_EQ(recalculation_pass_count, passes);
        EXPECT_EQ(messages(), std::vector<std::string>{});
    });
}

// On a comma system, in either program language: either decimal mark is read and the comma shown; the
// messages stay English.
class Box2OnComma : public Box2Dialog {
protected:
    Box2OnComma() : system_(QLocale::NorwegianBokmal, QLocale::Norway) {}
    void SetUp() override
    {
        ASSERT_TRUE(system_.active());
        Box2Dialog::SetUp();
    }

private:
    Number_system_for_test system_;
};

TEST_F(Box2OnComma, TwTypedWithEitherMarkShowsTheComma)
{
    start();
    for (const char* language : {"Cmd_eng", "Cmd_nor"}) {
        QTest::mouseClick(main().widget(language), Qt::LeftButton);
        while_open([&](Qt_form& p27) {
            for (const char* typed : {"12.5", "12,5"}) {
                box2_tw = 10;
                const int passes = recalculation_pass_count;
                type_into(p27, "isttw", typed);
                leave(p27);
                EXPECT_FLOAT_EQ(box2_tw, 12.5f) << typed;
                EXPECT_EQ(p27.text("isttw"), "12,5") << typed;
                EXPECT_EQ(recalculation_pass_count, passes + 1) << typed;
            }
            EXPECT_EQ(messages(), std::vector<std::string>{});
            type_into(p27, "istc", "x");
            leave(p27);
            expect_refused(p27, "istc", input_mismatch_message);
            Recorded_message_log().shown.clear();
            type_into(p27, "istc", "-1");
            leave(p27);
            expect_refused(p27, "istc", " c >= 0 ");
            Recorded_message_log().shown.clear();
            type_into(p27, "istc", "25");
            leave(p27);
        });
    }
}
