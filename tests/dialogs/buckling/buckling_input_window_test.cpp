// The buckling dialog's input on screen (offscreen), typed into the real boxes and left with Tab: two spans
// of 6 m on simple supports with the new project's loads, IPE 300, the buckling check on, span 1 shown.
// Span 1 has sagging moments (top flange compressed) and the hogging support moment (bottom flange
// compressed), so both flanges are checked. Every test counts the passes run.
#include <gtest/gtest.h>

#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QLocale>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "analysis/recalculation.h"
#include "dialogs/buckling/buckling_dialog_fixture.h"
#include "dialogs/buckling/buckling_sketch.h"
#include "input/load_case_reading.h"
#include "model/model.h"
#include "model/section_types.h"
#include "platform/colors.h"
#include "platform/qt/qt_picture.h"
#include "app/main_window_menus.h"
#include "platform/number_input.h"
#include "support/comma_system.h"
#include "support/layer_picture.h"
#include "support/left_out_list_lines.h"
#include "support/legibility_projects.h"

namespace {
constexpr const char* k_range = " 0.5 <= k  <= 2.0 ";
constexpr const char* mismatch = "Input string mismatch ";

int16_t ipe_row(float depth)
{
    for (int16_t r = 0; r < static_cast<int16_t>(std::size(profile_table_ipe)); ++r)
        if (profile_table_ipe[r][1] == depth)
            return r;
    return -1;
}

class BucklingInputWindow : public Buckling_dialog_fixture {
protected:
    explicit BucklingInputWindow(bool comma_system = false)
    {
        if (comma_system)
            system_.emplace(QLocale::NorwegianBokmal, QLocale::Norway);
    }
    void SetUp() override
    {
        ASSERT_TRUE(!system_ || system_->active());
        Buckling_dialog_fixture::SetUp();
        for (const char* span : {"Txtfelt_0", "Txtfelt_1"})
            type_on_main(span, "6");
        ASSERT_FLOAT_EQ(span_length[1], 6.0f);
        ASSERT_FLOAT_EQ(span_length[2], 6.0f);
        section_type = section_ipe;
        row_ipe = ipe_row(300);
        ASSERT_GE(row_ipe, 0);
        Recalculate_all();
        ASSERT_FLOAT_EQ(sec_h, 300.0f);
    }
    void TearDown() override
    {
        Buckling_dialog_fixture::TearDown();
        system_.reset();
    }

    // The user clicks into the box, replaces its text and, unless told not to, leaves it with Tab.
    void type(const char* box, const std::string& text, bool leave = true)
    {
        click(box);
        QCoreApplication::processEvents();
        Key_into_window(*dialog().window(), Qt::Key_A, Qt::ControlModifier);
        if (text.empty())
            Key_into_window(*dialog().window(), Qt::Key_Backspace);
        else
            Type_into_window(*dialog().window(), text);
        if (leave)
            tab();
    }
    // A welded I of unequal flanges (type 22), the one section whose C3 is read, 300 mm deep as the IPE.
    static void use_singly_symmetric_i()
    {
        section_type = section_mono_i;
        mono_i_h = 300;
        mono_i_b1 = 200;
        mono_i_b2 = 150;
        mono_i_tw = 8;
        mono_i_tf1 = 12;
        mono_i_tf2 = 10;
        Recalculate_all();
        ASSERT_FLOAT_EQ(sec_h, 300.0f);
    }
    void tab() { Key_into_window(*dialog().window(), Qt::Key_Tab); }
    void enter() { Key_into_window(*dialog().window(), Qt::Key_Return); }

    std::optional<Number_system_for_test> system_;
};

struct K_case {
    const char* label;
    bool comma_system;
    const char* typed;
    const char* message;  // "" when accepted
    float k;
    const char* shown;
};
void PrintTo(const K_case& c, std::ostream* os)
{
    *os << c.label;
}

class TypedK : public BucklingInputWindow, public testing::WithParamInterface<K_case> {
protected:
    TypedK() : BucklingInputWindow(GetParam().comma_system) {}
};

// After the typed-k button (k = 1.0 before), the bottom flange's k typed: the range 0.5 to 2.0 with both
// ends, an empty box and a non-number refused with k 1.0 kept (a number out of range gives way to the 1.00
// kept in the box), either decimal mark read on either system.
TEST_P(TypedK, BottomFlangeFactor)
{
    const K_case& c = GetParam();
    open_dialog([&] {
        click("latbuckl5_bot");
        ASSERT_EQ(dialog().text("ik_bot"), c.comma_system ? "1,00" : "1.00");
        const int passes = recalculation_pass_count;
        {
            Answered_message_boxes boxes;
            type("ik_bot", c.typed);
            const bool refused = *c.message != '\0';
            EXPECT_EQ(boxes.texts, refused ? std::vector<std::string>{c.message} : std::vector<std::string>{});
            if (refused) {
                EXPECT_EQ(boxes.titles, std::vector<std::string>{""});
                EXPECT_EQ(boxes.icons, std::vector<Msg_icon>{Msg_icon::warning});
            }
            EXPECT_FLOAT_EQ(ltb_k_bot[1], c.k);
            EXPECT_EQ(ltb_k_option_bot[1], 5);
            EXPECT_EQ(dialog().text("ik_bot"), c.shown);
            EXPECT_EQ(recalculation_pass_count, passes + (refused ? 0 : 1));
            EXPECT_EQ(dialog().focused_control() == "ik_bot", refused);
            EXPECT_EQ(dialog().back_color("ik_bot"), refused ? color_bright_green : color_white);
            if (refused) {
                // Fixed by the user, so that OK can close the dialog.
                type("ik_bot", "1");
            }
        }
        click("Cmdok");
    });
}

INSTANTIATE_TEST_SUITE_P(
    Entries, TypedK,
    testing::Values(K_case{"lower_end", false, "0.5", "", 0.5f, "0.50"},
                    K_case{"upper_end", false, "2.0", "", 2.0f, "2.00"},
                    K_case{"just_below", false, "0.49", k_range, 1.0f, "1.00"},
                    K_case{"just_above", false, "2.01", k_range, 1.0f, "1.00"},
                    K_case{"empty", false, "", k_range, 1.0f, "1.00"},
                    K_case{"not_a_number", false, "abc", mismatch, 1.0f, "abc"},
                    K_case{"comma_on_point_system", false, "1,25", "", 1.25f, "1.25"},
                    K_case{"point_on_point_system", false, "1.25", "", 1.25f, "1.25"},
                    K_case{"comma_on_comma_system", true, "1,25", "", 1.25f, "1,25"},
                    K_case{"point_on_comma_system", true, "1.25", "", 1.25f, "1,25"},
                    K_case{"not_a_number_on_comma_system", true, "abc", mismatch, 1.0f, "abc"}),
    [](const testing::TestParamInfo<K_case>& info) { return std::string(info.param.label); });

TEST_F(BucklingInputWindow, TypedKButtonThenBoxLeftUnchangedKeepsTheFactor)
{
    open_dialog([&] {
        const int passes = recalculation_pass_count;
        Answered_message_boxes boxes;
        click("latbuckl5_bot");
        EXPECT_EQ(dialog().focused_control(), "ik_bot");
        EXPECT_EQ(dialog().back_color("ik_bot"), color_bright_green);
        tab();
        EXPECT_TRUE(boxes.texts.empty());
        EXPECT_FLOAT_EQ(ltb_k_bot[1], 1.0f);
        EXPECT_EQ(dialog().text("ik_bot"), "1.00");
        EXPECT_EQ(recalculation_pass_count, passes + 1);
        click("Cmdok");
    });
}

// A refused factor gives way to the 1.00 in force, which Tab then leaves unread. A pass started afterwards
// by anything checks with that factor and finds the same Mb,Rd.
TEST_F(BucklingInputWindow, RefusedFactorIsCheckedAgainAndNeverReachesAPass)
{
    open_dialog([&] {
        click("latbuckl5_bot");
        const int comb = uf_ltb_max_bot_comb[1];
        const float mb_rd_before = ltb_mbrd_bot[1][comb];
        ASSERT_GT(mb_rd_before, 0.0f);
        const int passes = recalculation_pass_count;
        {
            Answered_message_boxes boxes;
            type("ik_bot", "0.49");
            EXPECT_EQ(dialog().focused_control(), "ik_bot");
            EXPECT_EQ(dialog().back_color("ik_bot"), color_bright_green);
            EXPECT_EQ(dialog().text("ik_bot"), "1.00");
            tab();
            EXPECT_EQ(boxes.texts, (std::vector<std::string>{k_range}));
            EXPECT_NE(dialog().focused_control(), "ik_bot");
        }
        EXPECT_EQ(recalculation_pass_count, passes);
        Recalculate_all();
        EXPECT_FLOAT_EQ(ltb_k_bot[1], 1.0f);
        EXPECT_EQ(uf_ltb_max_bot_comb[1], comb);
        EXPECT_FLOAT_EQ(ltb_mbrd_bot[1][comb], mb_rd_before);
        type("ik_bot", "1");
        click("Cmdok");
    });
}

struct C_case {
    const char* label;
    const char* language;  // "Eng" or "Nor"
    const char* typed;
    const char* message;
    bool singly_symmetric = false;  // type 22, whose C3 is read with C1 and C2
};
void PrintTo(const C_case& c, std::ostream* os)
{
    *os << c.label << " " << c.language;
}

class TypedC1 : public BucklingInputWindow, public testing::WithParamInterface<C_case> {};

// C1 of the bottom flange: 0.001 is the smallest taken; below it the factors and the typed flag stay.
TEST_P(TypedC1, BottomFlange)
{
    const C_case& c = GetParam();
    if (std::string(c.language) == "Nor")
        Cmd_nor_Click();
    if (c.singly_symmetric) {
        ASSERT_NO_FATAL_FAILURE(use_singly_symmetric_i());
    }
    c1_manual_bot[1] = 1.5f;
    c2_manual_bot[1] = 0.25f;
    c3_manual_bot[1] = 0.75f;
    open_dialog([&] {
        click("Cfactor");
        ASSERT_TRUE(control("Txt_c1_bot").isEnabled());
        ASSERT_TRUE(control("Txt_c2_bot").isEnabled());
        const std::string c1_shown = dialog().text("Txt_c1_bot");
        const std::string c2_shown = dialog().text("Txt_c2_bot");
        if (c.singly_symmetric) {
            // Its box holds the check's C3, which a refused entry must not store either.
            ASSERT_TRUE(control("Txt_c3_bot").isEnabled());
            ASSERT_NE(dialog().text("Txt_c3_bot"), "0.750");
        }
        const int passes = recalculation_pass_count;
        {
            Answered_message_boxes boxes;
            type("Txt_c1_bot", c.typed);
            const bool refused = *c.message != '\0';
            EXPECT_EQ(boxes.texts, refused ? std::vector<std::string>{c.message} : std::vector<std::string>{});
            EXPECT_EQ(recalculation_pass_count, passes + (refused ? 0 : 1));
            if (refused) {
                EXPECT_FLOAT_EQ(c1_manual_bot[1], 1.5f);
                EXPECT_FLOAT_EQ(c2_manual_bot[1], 0.25f);
                EXPECT_FLOAT_EQ(c3_manual_bot[1], 0.75f);
                EXPECT_FALSE(c_typed_bot[1]);
                EXPECT_EQ(dialog().focused_control(), "Txt_c1_bot");
                EXPECT_EQ(dialog().back_color("Txt_c1_bot"), color_bright_green);
                // A number below the smallest gives way to the factor shown before; other text stays.
                std::string typed = c.typed;
                EXPECT_EQ(dialog().text("Txt_c1_bot"), Text_to_number(typed) ? c1_shown : c.typed);
                type("Txt_c1_bot", "1");
            } else {
                EXPECT_FLOAT_EQ(c1_manual_bot[1], 0.001f);
                // C2 as its box showed it, "0.000" of the check's value.
                std::string shown = c2_shown;
                const std::optional<float> c2 = Text_to_number(shown);
                ASSERT_TRUE(c2.has_value());
                EXPECT_FLOAT_EQ(c2_manual_bot[1], *c2);
                // The IPE's C3 box shows "N/A" and is not read.
                EXPECT_FLOAT_EQ(c3_manual_bot[1], 0.75f);
                EXPECT_TRUE(c_typed_bot[1]);
            }
        }
        click("Cmdok");
    });
}

INSTANTIATE_TEST_SUITE_P(
    Entries, TypedC1,
    testing::Values(C_case{"below_smallest", "Eng", "0.0009", mismatch},
                    C_case{"below_smallest", "Nor", "0.0009", "Ikke akseptabel karakter "},
                    C_case{"below_smallest_singly_symmetric", "Eng", "0.0009", mismatch, true},
                    C_case{"not_a_number", "Nor", "x", mismatch},
                    C_case{"smallest", "Eng", "0.001", ""}),
    [](const testing::TestParamInfo<C_case>& info) {
        return std::string(info.param.label) + "_" + info.param.language;
    });

// Entering a box to read it does not make the shown factors typed ones.
TEST_F(BucklingInputWindow, PassingThroughACBoxTypesNothing)
{
    open_dialog([&] {
        click("Cfactor");
        ASSERT_TRUE(control("Txt_c2_top").isEnabled());
        const int passes = recalculation_pass_count;
        Answered_message_boxes boxes;
        click("Txt_c2_top");
        EXPECT_EQ(dialog().back_color("Txt_c2_top"), color_bright_green);
        tab();
        EXPECT_TRUE(boxes.texts.empty());
        EXPECT_FALSE(c_typed_top[1]);
        EXPECT_EQ(recalculation_pass_count, passes);
        click("Cmdok");
    });
}

// Level 4 is checked at once; the distance typed then is checked again and shown on the main window. Left
// unchanged, the distance stays and no second pass runs.
TEST_F(BucklingInputWindow, TypedLoadLevelDistance)
{
    load_level_z = 40;
    open_dialog([&] {
        int passes = recalculation_pass_count;
        click("loadl4");
        EXPECT_EQ(load_level_option, 4);
        EXPECT_EQ(recalculation_pass_count, passes + 1);
        EXPECT_EQ(dialog().focused_control(), "Txt_zdist");
        EXPECT_TRUE(control("Txt_zdist").isVisible());
        EXPECT_EQ(dialog().text("Txt_zdist"), "40");
        EXPECT_EQ(main().text("Lbl_zdist_val"), "40");
        passes = recalculation_pass_count;
        tab();
        EXPECT_FLOAT_EQ(load_level_z, 40.0f);
        EXPECT_EQ(recalculation_pass_count, passes);

        type("Txt_zdist", "150");
        EXPECT_FLOAT_EQ(load_level_z, 150.0f);
        EXPECT_EQ(main().text("Lbl_zdist_val"), "150");
        EXPECT_EQ(recalculation_pass_count, passes + 1);
        EXPECT_TRUE(main().visible("Pic_loadlevel4"));

        // Back to the centroid: the box goes, only the centroid's picture shows on the main window.
        click("loadl2");
        EXPECT_EQ(load_level_option, 2);
        EXPECT_FALSE(control("Txt_zdist").isVisible());
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(main().visible("Pic_loadlevel" + std::to_string(i)), i == 2) << i;
        click("Cmdok");
    });
}

TEST_F(BucklingInputWindow, MomentOptionOnTheMainWindowAndNothingWhileBusy)
{
    open_dialog([&] {
        int passes = recalculation_pass_count;
        click("Opt_mom_0");
        EXPECT_TRUE(ltb_max_abs_moment);
        EXPECT_TRUE(main().visible("lbl_maks_moment_0"));
        EXPECT_FALSE(main().visible("lbl_maks_moment_1"));
        EXPECT_EQ(recalculation_pass_count, passes + 1);
        busy = true;
        passes = recalculation_pass_count;
        click("Opt_mom_1");
        EXPECT_TRUE(ltb_max_abs_moment);
        EXPECT_EQ(recalculation_pass_count, passes);
        busy = false;
        click("Cmdok");
    });
}

// Unticking the box drops the factors typed for both flanges and checks the span again at once.
TEST_F(BucklingInputWindow, UntickingManualFactorsDropsTypedOnes)
{
    open_dialog([&] {
        click("Cfactor");
        type("Txt_c1_bot", "1.2");
        type("Txt_c1_top", "1.3");
        ASSERT_TRUE(c_typed_bot[1]);
        ASSERT_TRUE(c_typed_top[1]);
        const int passes = recalculation_pass_count;
        click("Cfactor");
        EXPECT_FALSE(c_typed_bot[1]);
        EXPECT_FALSE(c_typed_top[1]);
        EXPECT_FALSE(c_manual_on[1]);
        EXPECT_EQ(recalculation_pass_count, passes + 1);
        click("Cmdok");
    });
}

// The continuous restraint shows "0" in the list without running its handler and puts the note in place of
// the factor rows; three points then clear it and bring the rows back, and the main window's sketch shows
// them as black dots on the bottom flange (y 30 of 100 from the picture's bottom) at L/4, L/2 and 3L/4 of
// span 1: x = 1.5 + 48.65 x (0.25, 0.5, 0.75) of 100 across (each 6 m span 97.3 / 2 = 48.65 wide).
TEST_F(BucklingInputWindow, ContinuousRestraintThenThreePoints)
{
    const auto sketch_pixel = [this](double x, double y) {
        const QImage image = dynamic_cast<Qt_picture*>(main().widget("Picbuck"))->pixmap().toImage();
        return image.pixelColor(static_cast<int>(image.width() / 100.0 * x),
                                static_cast<int>(image.height() - image.height() / 100.0 * y));
    };
    const double dots_x[] = {13.6625, 25.825, 37.9875};
    open_dialog([&] {
        std::vector<bool> list_runs;
        click("Cmd_bot_novipp");
        EXPECT_NE(bot_flange_restrained[1], 0);
        EXPECT_EQ(dialog().list_index("Cbo_bot"), 0);
        EXPECT_FALSE(control("Txt_c1_bot").isVisible());
        EXPECT_TRUE(control("Lbl_nobuck_bot").isVisible());
        EXPECT_EQ(dialog().text("Lbl_nobuck_bot"), " Bottom flange continuously supported, no lateral torsional buckling");
        // The 30 small dots of the continuous restraint (at k L / 31) leave the middle of the span blue.
        EXPECT_NE(sketch_pixel(dots_x[1], 30), QColor(Qt::black));

        c_typed_bot[1] = true;
        const int passes = recalculation_pass_count;
        qobject_cast<QComboBox*>(&control("Cbo_bot"))->setCurrentIndex(3);
        EXPECT_EQ(bot_flange_restrained[1], 0);
        EXPECT_EQ(ltb_restraints_bot[1], 3);
        EXPECT_FALSE(c_typed_bot[1]);
        EXPECT_TRUE(control("Txt_c1_bot").isVisible());
        EXPECT_FALSE(control("Lbl_nobuck_bot").isVisible());
        EXPECT_EQ(recalculation_pass_count, passes + 1);
        for (double x : dots_x)
            EXPECT_EQ(sketch_pixel(x, 30), QColor(Qt::black)) << x;
        click("Cmdok");
    });
}

// Span 1's top flange continuously restrained, then span 2 chosen, whose flanges are free: span 2 shows its
// own top rows, without the note, and with the box ticked its top factors can be typed; back on span 1 the
// note stands in place of the rows again. The list already shows "0" for both spans, so no list handler
// runs on the switch.
TEST_F(BucklingInputWindow, SpanSwitchShowsTheChosenSpansOwnRestraints)
{
    open_dialog([&] {
        click("Cmd_top_novipp");
        ASSERT_NE(top_flange_restrained[1], 0);
        ASSERT_EQ(top_flange_restrained[2], 0);
        ASSERT_EQ(ltb_restraints_top[2], 0);
        EXPECT_TRUE(control("Lbl_nobuck_top").isVisible());

        click("Optspanbuck_1");
        ASSERT_EQ(buck_input_span, 2);
        for (const char* row : {"Txt_c1_top", "Txt_c2_top", "Txt_mrycd_top", "Lbl_c1_top"})
            EXPECT_TRUE(control(row).isVisible()) << row;
        EXPECT_FALSE(control("Lbl_nobuck_top").isVisible());
        click("Cfactor");
        EXPECT_TRUE(control("Txt_c1_top").isEnabled());
        EXPECT_TRUE(control("Txt_c2_top").isEnabled());
        EXPECT_EQ(dialog().text("Lbl_cfactors"), "Only valid for loaded member and flanges with no restraints");

        click("Optspanbuck_0");
        ASSERT_EQ(buck_input_span, 1);
        EXPECT_FALSE(control("Txt_c1_top").isVisible());
        EXPECT_TRUE(control("Lbl_nobuck_top").isVisible());
        EXPECT_TRUE(control("Txt_c1_bot").isVisible());
        const QString file = QString("%1/zolm-ec3-buckling-span-switch.png").arg(ZOLM_TEST_BUILD_DIR);
        EXPECT_TRUE(dialog().window()->grab().save(file));
        click("Cmdok");
    });
}

struct Enter_case {
    const char* label;
    bool singly_symmetric;            // the welded I of unequal flanges (type 22), else the IPE 300
    bool top_restrained;              // a restraint point on the top flange: its boxes are disabled
    std::vector<const char*> chain;   // the focus after each Enter, from Txt_c1_bot on
};
void PrintTo(const Enter_case& c, std::ostream* os)
{
    *os << c.label;
}

class EnterChain : public BucklingInputWindow, public testing::WithParamInterface<Enter_case> {};

// Enter moves along the factors that are read: C3 only for the singly symmetric I, the top row only while
// its boxes are enabled, and past the last to the picture box. The boxes are passed through unchanged, so
// nothing is read and no pass runs.
TEST_P(EnterChain, MovesAlongTheFactorsThatAreRead)
{
    const Enter_case& c = GetParam();
    if (c.singly_symmetric) {
        ASSERT_NO_FATAL_FAILURE(use_singly_symmetric_i());
    }
    open_dialog([&] {
        click("Cfactor");
        if (c.top_restrained) {
            qobject_cast<QComboBox*>(&control("cbo_top"))->setCurrentIndex(1);
            ASSERT_EQ(ltb_restraints_top[1], 1);
        }
        EXPECT_EQ(control("Txt_c1_top").isEnabled(), !c.top_restrained);
        for (const char* box : {"Txt_c3_bot", "Txt_c3_top"})
            if (!c.singly_symmetric) {
                EXPECT_EQ(dialog().text(box), "N/A") << box;
                EXPECT_FALSE(control(box).isEnabled()) << box;
            }
        EXPECT_EQ(control("Txt_c3_bot").isEnabled(), c.singly_symmetric);
        const int passes = recalculation_pass_count;
        Answered_message_boxes boxes;
        click("Txt_c1_bot");
        for (const char* next : c.chain) {
            enter();
            EXPECT_EQ(dialog().focused_control(), next);
        }
        EXPECT_TRUE(boxes.texts.empty());
        EXPECT_EQ(recalculation_pass_count, passes);
        click("Cmdok");
    });
}

INSTANTIATE_TEST_SUITE_P(
    Sections, EnterChain,
    testing::Values(
        Enter_case{"ipe", false, false, {"Txt_c2_bot", "Txt_c1_top", "Txt_c2_top", "Pic_cap_top"}},
        Enter_case{"ipe_top_restrained", false, true, {"Txt_c2_bot", "Pic_cap_top"}},
        Enter_case{"singly_symmetric",
                   true,
                   false,
                   {"Txt_c2_bot", "Txt_c3_bot", "Txt_c1_top", "Txt_c2_top", "Txt_c3_top", "Pic_cap_top"}},
        Enter_case{"singly_symmetric_top_restrained", true, true, {"Txt_c2_bot", "Txt_c3_bot", "Pic_cap_top"}}),
    [](const testing::TestParamInfo<Enter_case>& info) { return std::string(info.param.label); });

// The default project (two 5 m spans, HEA 200): ticking the box enables C1 and C2 of both flanges, C3 "N/A".
TEST_F(Buckling_dialog_fixture, ManualFactorsOfTheDefaultProjectAndAScreenshot)
{
    open_dialog([&] {
        click("Cfactor");
        for (const char* box : {"Txt_c1_bot", "Txt_c2_bot", "Txt_c1_top", "Txt_c2_top"})
            EXPECT_TRUE(control(box).isEnabled()) << box;
        for (const char* box : {"Txt_c3_bot", "Txt_c3_top"}) {
            EXPECT_FALSE(control(box).isEnabled()) << box;
            EXPECT_EQ(dialog().text(box), "N/A");
        }
        EXPECT_EQ(dialog().text("Lbl_cfactors"), "Only valid for loaded member and flanges with no restraints");
        QCoreApplication::processEvents();
        const QString file = QString("%1/zolm-ec3-buckling-input.png").arg(ZOLM_TEST_BUILD_DIR);
        EXPECT_TRUE(dialog().window()->grab().save(file));
        click("Cmdok");
    });
}
}

namespace {
class RestraintSketchKinds : public BucklingInputWindow, public testing::WithParamInterface<const char*> {};
}

// Five spans of 4, 5, 3, 6 and 2 m (the last free at its end), G moment loads of 10 kNm at 2 m of spans 1 and 5,
// six restraint points on each flange of spans 2, 3 and 4, and k-bot 0.70 typed for span 4 in the dialog: the
// main window's sketch shows 0.70, under span 4 or named in the list of the labels left out with its kind and
// span ("k-bot span 4: 0.70"). Every k label stands between its own span's supports, one of each kind to a span:
// between supports 4 and 5 no label but span 4's own (span 5's, beside its short span, read as span 4's), span
// 5's between support 5 and the free end; a label that does not fit there is named or counted by its kind
// ("+2 k-bot not shown"), and every line of the list reads whole, on a line of its own. The language button of
// the other language draws the sketch again: its list reads in that language. In both languages; a
// screenshot in the build folder.
TEST_P(RestraintSketchKinds, ATypedFactorShowsUnderItsOwnSpanAndTheListFollowsTheLanguage)
{
    const std::string language = GetParam();
    const int passes_before = recalculation_pass_count;
    Enter_afresh(Enter_five_spans_restrained_middle_with_moments);
    Recalculate_all();
    if (language == "Nor")
        Cmd_nor_Click();
    EXPECT_EQ(recalculation_pass_count - passes_before, language == "Nor" ? 2 : 1);
    open_dialog([&] {
        click("Optspanbuck_3");
        ASSERT_EQ(buck_input_span, 4);
        click("latbuckl5_bot");
        const int passes = recalculation_pass_count;
        type("ik_bot", "0.70");
        EXPECT_FLOAT_EQ(ltb_k_bot[4], 0.7f);
        EXPECT_EQ(recalculation_pass_count, passes + 1);
        click("Cmdok");
    });

    // The sketch at the size of the main window's picture, its texts on a layer of their own.
    auto& sketch = *dynamic_cast<Qt_picture*>(main().widget("Picbuck"));
    EXPECT_TRUE(sketch.pixmap().save(QString("%1/zolm-ec3-buckling-sketch-five-spans-k-bot-%2.png")
                                         .arg(ZOLM_TEST_BUILD_DIR, QString::fromStdString(language))));
    Layer_picture texts(sketch.size(), Layer_picture::Layer::texts);
    Draw_buckling_sketch(texts, buck_sketch_x0, buck_sketch_y0);

    std::string list;
    int shown = 0;
    for (const Layer_picture::Text& t : texts.texts) {
        const bool listed = In_left_out_list(t.text);
        shown += (listed ? t.text.find("k-bot") != std::string::npos &&
                               std::regex_search(t.text, std::regex("(span|felt) 4: 0[.,]70"))
                         : t.text == " 0.70");
        if (listed) {
            list += t.text + "\n";
            EXPECT_TRUE(Is_whole_left_out_line(t.text)) << "\"" << t.text << "\"";
            if (t.text.find(language == "Nor" ? "ikke vist" : "not shown") != std::string::npos) {
                EXPECT_TRUE(std::regex_search(t.text, std::regex("\\+[1-9][0-9]* k-(top|bot) ")))
                    << "\"" << t.text << "\" names no kind";
            }
        }
    }
    EXPECT_EQ(shown, 1) << "k-bot 0.70 of span 4";
    EXPECT_TRUE(Left_out_lines_not_on_their_own(texts.texts).empty());

    // The supports in pixels: span s from support s to support s + 1 (the free end after span 5).
    const double per_unit = sketch.width() / 100.0;
    std::vector<double> supports{0, buck_sketch_x0 * per_unit};
    for (int s = 1; s <= span_count; ++s)
        supports.push_back(supports.back() + buck_sketch_span_width[s] * per_unit);
    for (const char* kind : {"k-top", "k-bot"}) {
        SCOPED_TRACE(kind);
        const std::string name = std::string(kind) == "k-top" ? "k-top= " : "k-bot=";
        std::vector<std::vector<std::string>> under(static_cast<size_t>(span_count) + 1);
        for (size_t i = 0; i + 1 < texts.texts.size(); ++i) {
            if (texts.texts[i].text != name)
                continue;
            // The name's and the value's ink, without the pixel the recording adds on every side.
            const double left = texts.texts[i].box.left() + 1, right = texts.texts[i + 1].box.right() - 1;
            for (int s = 1; s <= span_count; ++s)
                if (left >= supports[static_cast<size_t>(s)] && left < supports[static_cast<size_t>(s) + 1]) {
                    under[static_cast<size_t>(s)].push_back(texts.texts[i + 1].text);
                    EXPECT_LE(right, supports[static_cast<size_t>(s) + 1] + 1)
                        << "the label begun over span " << s << " ends past support " << s + 1;
                }
        }
        for (int s = 1; s <= span_count; ++s) {
            const std::vector<std::string>& labels = under[static_cast<size_t>(s)];
            EXPECT_LE(labels.size(), 1u) << "span " << s;
            if (labels.empty()) {
                EXPECT_TRUE(Names_or_counts(list, kind, s)) << "span " << s << " neither drawn nor listed:\n" << list;
            } else if (s == 4 && std::string(kind) == "k-bot") {
                EXPECT_EQ(labels.front(), " 0.70");
            }
        }
    }

    // The other language's button: the sketch on the window is the one drawn in that language, whose list reads
    // differently; one pass runs.
    const std::string other = language == "Eng" ? "Nor" : "Eng";
    const int passes = recalculation_pass_count;
    Activate_by_user(*main().window());
    QTest::mouseClick(main().widget(other == "Nor" ? "Cmd_nor" : "Cmd_eng"), Qt::LeftButton);
    ASSERT_EQ(language_code, other);
    EXPECT_EQ(recalculation_pass_count, passes + 1);
    ASSERT_FALSE(list.empty()) << "the sketch lists labels";
    const QImage after_click = sketch.pixmap().toImage();
    Redraw_buckling_sketch(buck_sketch_y0);
    EXPECT_EQ(after_click, sketch.pixmap().toImage()) << "the sketch is drawn again in the new language";
    language_code = language;
    Redraw_buckling_sketch(buck_sketch_y0);
    EXPECT_NE(after_click, sketch.pixmap().toImage()) << "the two languages' lists read alike";
}

INSTANTIATE_TEST_SUITE_P(Languages, RestraintSketchKinds, testing::Values("Eng", "Nor"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });
