// The stiffener dialog on screen (offscreen), opened from the main window's "Input" of the web stiffeners as
// the user opens it: spacings typed into `iweba` and left with Tab, the model, the messages and the passes
// after each; the two web-stiffener buttons, the support-stiffener option, the span buttons and the two
// resistances; both languages, a comma system, Escape as a close request, and screenshots in the build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/main_window_menus.h"
#include "app/main_window_steel_commands.h"
#include "dialogs/buckling/buckling_pictures.h"
#include "dialogs/buckling/stiffener_dialog_controls.h"
#include "dialogs/buckling/stiffener_dialog_window.h"
#include "model/model.h"
#include "model/section_types.h"
#include "platform/number_input.h"
#include "platform/colors.h"
#include "platform/messages.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_picture.h"
#include "platform/qt/qt_windows.h"
#include "platform/windows.h"
#include "support/comma_system.h"
#include "support/main_window_fixture.h"
#include "support/qt_test_windows.h"
#include "support/shown_picture.h"
#include "support/temp_config_folder.h"

namespace {
// IPE 300 in the IPE list (IPE 80 is row 0).
constexpr int16_t row_ipe_300 = 10;

class StiffenerDialogWindow : public Main_window_fixture {
protected:
    void SetUp() override
    {
        Main_window_fixture::SetUp();
        Register_buckling_pictures();
        Register_stiffener_dialog();
        start_program_under("Euc");
        Activate_by_user(*main().window());
        Recorded_message_log().shown.clear();
    }
    void TearDown() override
    {
        Main_window_fixture::TearDown();
        // Other tests open the dialog's recorded form.
        Register_qt_window(stiffener_dialog_name, nullptr);
    }

    static Qt_form& dialog() { return Screen_form(stiffener_dialog_name); }
    static QWidget& control(const std::string& name)
    {
        QWidget* widget = dialog().widget(name);
        EXPECT_NE(widget, nullptr) << name;
        return *widget;
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    static void click(const std::string& name)
    {
        Activate_by_user(*dialog().window());
        Click_through_window(control(name));
        settle();
    }
    // The user clicks into the box, selects its text and types over it, then leaves it with Tab.
    static void type_spacing(const std::string& text)
    {
        click("iweba");
        Key_into_window(*dialog().window(), Qt::Key_A, Qt::ControlModifier);
        if (text.empty())
            Key_into_window(*dialog().window(), Qt::Key_Delete);
        Type_into_window(*dialog().window(), text);
        Key_into_window(*dialog().window(), Qt::Key_Tab);
        settle();
    }
    static std::vector<std::string> messages()
    {
        std::vector<std::string> texts;
        for (const Recorded_messages::Entry& entry : Recorded_message_log().shown)
            texts.push_back(entry.text);
        return texts;
    }
    static std::string focused()
    {
        QWidget* widget = dialog().window()->focusWidget();
        return widget ? widget->objectName().toStdString() : "";
    }

    // The length of span 1 typed into the main window.
    void type_first_span_length(const std::string& metres)
    {
        Activate_by_user(*main().window());
        Click_through_window(*main().widget("Txtfelt_0"));
        Key_into_window(*main().window(), Qt::Key_A, Qt::ControlModifier);
        Type_into_window(*main().window(), metres);
        Key_into_window(*main().window(), Qt::Key_Tab);
        settle();
    }

    // Clicks the main window's button and runs `inside` once the dialog is up and active; the dialog is
    // closed with OK unless `inside` closed it.
    void while_open(const std::function<void()>& inside)
    {
        bool ran = false;
        // The main window active before the timer is set: activating it runs pending timers.
        Activate_by_user(*main().window());
        QTimer::singleShot(0, qApp, [&] {
            EXPECT_TRUE(QTest::qWaitFor([] {
                return Window_loaded(stiffener_dialog_name) && dialog().window()->isActiveWindow();
            }));
            settle();
            EXPECT_TRUE(dialog().window()->isModal());
            inside();
            ran = true;
            if (Window_loaded(stiffener_dialog_name))
                click("Cmd_OK");
        });
        Click_through_window(*main().widget("cbuttsupport"));
        EXPECT_TRUE(ran);
        EXPECT_FALSE(Window_loaded(stiffener_dialog_name));
    }

    Temp_config_folder config;
};

struct Spacing_case {
    const char* label;
    std::vector<const char*> typed;  // one after the other
    const char* message;             // each refusal's, or none
    std::optional<float> spacing;    // afterwards; none: unchanged
    std::optional<int16_t> flag;
    int passes;                      // per entry
};

// Span 1 of 4 m, IPE 300 (h = 300 mm); web stiffeners chosen at a = 1500 before each row.
const Spacing_case spacing_cases[] = {
    {"a 1500", {"1500"}, nullptr, 1500.0f, 1, 1},
    {"a equal to h", {"300"}, nullptr, 300.0f, 1, 1},
    {"a equal to the span: one panel", {"4000"}, nullptr, 4000.0f, 0, 1},
    {"a below h", {"250"}, " h < a < l ", std::nullopt, std::nullopt, 0},
    {"a beyond the span", {"4500"}, " h < a < l ", std::nullopt, std::nullopt, 0},
    {"a below 0.001", {"0.0005"}, "Input string mismatch ", std::nullopt, std::nullopt, 0},
    {"empty", {""}, "Input string mismatch ", std::nullopt, std::nullopt, 0},
    {"no number", {"abc"}, "Input string mismatch ", std::nullopt, std::nullopt, 0},
    {"the span, then 1500: stiffeners on again", {"4000", "1500"}, nullptr, 1500.0f, 1, 1},
};
}

TEST_F(StiffenerDialogWindow, SpacingsTypedOnAFourMetreIpe300Span)
{
    type_first_span_length("4");
    ASSERT_FLOAT_EQ(span_length[1], 4.0f);
    section_type = section_ipe;
    row_ipe = row_ipe_300;
    while_open([&] {
        ASSERT_FLOAT_EQ(sec_h, 300.0f);
        // Web stiffeners chosen: the default spacing (the span, 4000) is one panel, so they stay off until a
        // smaller spacing is typed.
        int passes = recalculation_pass_count;
        click("cmd_webstiff1");
        EXPECT_EQ(recalculation_pass_count, passes + 1);
        EXPECT_EQ(dialog().text("iweba"), "4000");
        EXPECT_EQ(focused(), "iweba");
        EXPECT_EQ(web_stiffener_flag[1], 0);
        Key_into_window(*dialog().window(), Qt::Key_Tab);
        settle();
        EXPECT_EQ(web_stiffener_flag[1], 0);
        EXPECT_FLOAT_EQ(web_stiffener_spacing[1], 4000.0f);
        EXPECT_EQ(recalculation_pass_count, passes + 1);

        for (const Spacing_case& c : spacing_cases) {
            type_spacing("1500");
            ASSERT_EQ(web_stiffener_flag[1], 1) << c.label;
            Recorded_message_log().shown.clear();
            for (const char* typed : c.typed) {
                passes = recalculation_pass_count;
                type_spacing(typed);
                EXPECT_EQ(recalculation_pass_count, passes + c.passes) << c.label << " " << typed;
                if (c.message) {
                    EXPECT_EQ(messages(), std::vector<std::string>{c.message}) << c.label;
                    EXPECT_EQ(Recorded_message_log().shown.front().icon, Msg_icon::warning) << c.label;
                    // A number out of range gives way to the spacing kept; other text stays.
                    std::string text = typed;
                    EXPECT_EQ(dialog().text("iweba"), Text_to_number(text) ? "1500" : typed) << c.label;
                    EXPECT_EQ(focused(), "iweba") << c.label;
                    EXPECT_EQ(dialog().back_color("iweba"), color_bright_green) << c.label;
                } else {
                    EXPECT_TRUE(messages().empty()) << c.label;
                    EXPECT_EQ(dialog().back_color("iweba"), color_white) << c.label;
                    EXPECT_EQ(dialog().text("iweba"), typed) << c.label;
                    EXPECT_TRUE(control("iweba").isVisible()) << c.label;
                }
            }
            EXPECT_FLOAT_EQ(web_stiffener_spacing[1], c.spacing.value_or(1500.0f)) << c.label;
            EXPECT_EQ(web_stiffener_flag[1], c.flag.value_or(1)) << c.label;
        }
        // A refused box leaves the check with the spacing it had: stored 1500, the span verified.
        type_spacing("1500");
        EXPECT_FLOAT_EQ(web_stiffener_spacing[1], 1500.0f);
    });
}

// The mismatch of a spacing read as 0 speaks Norwegian under "Nor"; a text that is no number does not.
TEST_F(StiffenerDialogWindow, NorwegianMessagesOfTheSpacingBox)
{
    Cmd_nor_Click();
    while_open([&] {
        click("cmd_webstiff1");
        const struct {
            const char* typed;
            const char* message;
        } cases[] = {{"0.0005", "Ikke akseptabel karakter "}, {"", "Ikke akseptabel karakter "},
                     {"abc", "Input string mismatch "}};
        for (const auto& c : cases) {
            Recorded_message_log().shown.clear();
            const int passes = recalculation_pass_count;
            type_spacing(c.typed);
            EXPECT_EQ(messages(), std::vector<std::string>{c.message}) << c.typed;
            EXPECT_FLOAT_EQ(web_stiffener_spacing[1], 5000.0f) << c.typed;
            EXPECT_EQ(web_stiffener_flag[1], 0) << c.typed;
            EXPECT_EQ(recalculation_pass_count, passes) << c.typed;
        }
        EXPECT_EQ(dialog().caption(), "Ende og stegstivere, felt :    1");
        EXPECT_EQ(dialog().text("Lbl_actuell"), "(Aktuelll kapasitet)");
        EXPECT_EQ(dialog().text("fra_web_stiff"), "Vertikale steg stivere ");
        // The refused box keeps the focus: a click on a span does nothing until the box holds a spacing.
        click("Optspanweb_1");
        EXPECT_EQ(buck_input_span, 1);
        type_spacing("2000");
        click("Optspanweb_1");
        EXPECT_EQ(dialog().caption(), "Ende og stegstivere, felt :    2");
    });
}

// Without stiffeners the span is one panel of its length (5 m: 5000 mm) and the spacing row is hidden; a span
// with stiffeners, once chosen, shows its spacing "#0" with the focus in the box; the stiff option sets the
// end post, which the sketch then draws.
TEST_F(StiffenerDialogWindow, ButtonsSpansAndSupportStiffener)
{
    web_stiffener_flag[2] = 1;
    web_stiffener_spacing[2] = 1250.0f;
    while_open([&] {
        ASSERT_EQ(buck_input_span, 1);
        EXPECT_FALSE(control("iweba").isVisible());
        click("cmd_webstiff1");
        type_spacing("2000");
        ASSERT_EQ(web_stiffener_flag[1], 1);
        int passes = recalculation_pass_count;
        click("cmd_webstiff0");
        EXPECT_EQ(recalculation_pass_count, passes + 1);
        EXPECT_FLOAT_EQ(web_stiffener_spacing[1], 5000.0f);
        EXPECT_EQ(web_stiffener_flag[1], 0);
        for (const char* hidden : {"iweba", "Label1", "Label4"})
            EXPECT_FALSE(control(hidden).isVisible()) << hidden;

        click("Optspanweb_1");
        EXPECT_EQ(buck_input_span, 2);
        EXPECT_EQ(dialog().caption(), "Support and Webstiffener, member :    2");
        EXPECT_TRUE(control("iweba").isVisible());
        EXPECT_EQ(dialog().text("iweba"), "1250");
        EXPECT_EQ(focused(), "iweba");
        EXPECT_EQ(web_stiffener_flag[2], 1);

        auto* sketch = dynamic_cast<Qt_picture*>(main().widget("Picbuck"));
        ASSERT_NE(sketch, nullptr);
        const QImage before = sketch->pixmap().toImage();
        passes = recalculation_pass_count;
        click("oendstiff1");
        EXPECT_EQ(end_stiffener_type[2], 1);
        EXPECT_EQ(end_stiffener_type[1], 0);
        EXPECT_EQ(recalculation_pass_count, passes + 1);
        EXPECT_NE(sketch->pixmap().toImage(), before);
    });
}

// HEA 200 in S355 with a stocky web: Vpl,z,Rd = Av fy / sqrt 3 = 1805 x 355 / 1.732 / 1000 = 369.95 kN in both
// rows, for every span. Two spans: only "1" and "2". The dialog's size and the client area that holds the
// capacity frame; Escape is a close request, which does what OK does.
TEST_F(StiffenerDialogWindow, CapacitiesSizeAndEscapeClosesAsOkDoes)
{
    while_open([&] {
        for (const char* span : {"Optspanweb_0", "Optspanweb_1"}) {
            click(span);
            EXPECT_EQ(dialog().text("lbl_vb_2"), "370.0") << span;
            EXPECT_EQ(dialog().text("Lbl_vpl_2"), "370.0") << span;
        }
        EXPECT_EQ(dialog().text("Lbl_vpl_1"), "Vpl,z,Rd =");
        EXPECT_EQ(dialog().text("Lbl_vb"), "Vb,z,Rd =");
        EXPECT_EQ(dialog().text("Lbl_actuell"), "(Actual capacity)");
        EXPECT_EQ(dialog().caption(), "Support and Webstiffener, member :    2");
        EXPECT_TRUE(control("Optspanweb_1").isVisible());
        for (int i = 2; i < 5; ++i)
            EXPECT_FALSE(control(Control_name("Optspanweb", i)).isVisible()) << i;
        // 5415 twips wide, 0.47 x 11116.8 high; the client area reaches 120 twips (8 px) below the
        // capacity frame (3840 + 1095 twips down).
        EXPECT_NEAR(dialog().width(stiffener_dialog_name), 5415, 0.01);
        EXPECT_NEAR(dialog().height(stiffener_dialog_name), 5224.896, 0.01);
        QWidget& window = *dialog().window();
        EXPECT_GE(window.rect().height(), control("Fra_capasitet").geometry().bottom() + 1 + 8);
        EXPECT_EQ(control("oendstiff1").toolTip().toStdString(), "Minimum two webstiffeners at the support");

        click("Picture");
        EXPECT_TRUE(control("picsupport").isVisible());
        Expect_registered_picture_shown(control("picsupport"), "picsupport");
        const QString file = QString("%1/zolm-ec3-stiffener-picture.png").arg(ZOLM_TEST_BUILD_DIR);
        EXPECT_TRUE(window.grab().save(file));
        click("picsupport");
        EXPECT_FALSE(control("picsupport").isVisible());

        const int passes = recalculation_pass_count;
        Key_into_window(window, Qt::Key_Escape);
        settle();
        EXPECT_FALSE(Window_loaded(stiffener_dialog_name));
        EXPECT_EQ(recalculation_pass_count, passes);
    });
}

namespace {
struct Plastic_row_case {
    const char* label;
    std::function<void()> section;
    const char* plastic;  // the "Vpl,z,Rd =" row, kN
    const char* actual;   // the "Vb,z,Rd =" row, kN; none: below the plastic row
};

// S355 (fy 355 at these thicknesses), "Euc": eta 1.2, gamma_M0 1.0; 72 eps / eta = 72 x 0.8136 / 1.2 = 48.8.
const Plastic_row_case plastic_row_cases[] = {
    // Published Av,z of IPE 300: 25.68 cm2; 25.68e2 x 355 / sqrt 3 / 1000 = 526.3 kN. The web is stocky
    // (278.6 / 7.1 = 39.2), so both rows are alike.
    {"IPE 300",
     [] {
         section_type = section_ipe;
         row_ipe = row_ipe_300;
     },
     "526.3", "526.3"},
    // hw = 600 - 2 x 20 = 560, hw / tw = 112: the web buckles in shear; the plastic row still takes
    // eta hw tw = 1.2 x 560 x 5 = 3360 mm2: 3360 x 355 / sqrt 3 / 1000 = 688.7 kN.
    {"welded I 600 x 300 x 5 x 20",
     [] {
         section_type = section_welded_i;
         welded_i_h = 600, welded_i_b = 300, welded_i_tw = 5, welded_i_tf = 20;
     },
     "688.7", nullptr},
    // hw / tw = 560 / 12 = 46.7 < 48.8: stocky, Vc,Rd = Vpl,Rd = 1.2 x 560 x 12 x 355 / sqrt 3 / 1000 = 1652.8.
    {"welded I with tw 12",
     [] {
         section_type = section_welded_i;
         welded_i_h = 600, welded_i_b = 300, welded_i_tw = 12, welded_i_tf = 20;
     },
     "1652.8", "1652.8"},
    // Box with unequal flanges 600 high, flanges 20, webs 10: hw / tw = 56, the webs buckle; the plastic row
    // takes both webs, 2 eta hw tw = 2 x 1.2 x 560 x 10 = 13440 mm2: 13440 x 355 / sqrt 3 / 1000 = 2754.7 kN.
    {"welded box with unequal flanges",
     [] {
         section_type = section_box_unequal;
         box2_h = 600, box2_b1 = 600, box2_b2 = 600, box2_c = 25, box2_tw = 10, box2_tf1 = 20, box2_tf2 = 20;
     },
     "2754.7", nullptr},
};
}

// The plastic row shows Vpl,z,Rd with the family's shear area of a stocky web, whatever the web: never the
// buckling value below the "Actual capacity".
TEST_F(StiffenerDialogWindow, PlasticRowShowsTheStockyWebResistance)
{
    for (const Plastic_row_case& c : plastic_row_cases) {
        c.section();
        while_open([&] {
            const std::string plastic = dialog().text("lbl_vb_2");
            const std::string actual = dialog().text("Lbl_vpl_2");
            EXPECT_EQ(plastic, c.plastic) << c.label;
            if (c.actual)
                EXPECT_EQ(actual, c.actual) << c.label;
            else
                EXPECT_LT(std::stod(actual), std::stod(plastic)) << c.label;
        });
    }
    const QString file = QString("%1/zolm-ec3-stiffener-dialog-plastic-row.png").arg(ZOLM_TEST_BUILD_DIR);
    while_open([&] { EXPECT_TRUE(dialog().window()->grab().save(file)); });
}

namespace {
// The rows of the capacity frame: the figure, its unit and note, and the words across them.
struct Capacity_row_controls {
    const char* value;
    const char* unit;
    const char* note;
    const char* words;
};
const Capacity_row_controls capacity_rows[] = {{"lbl_vb_2", "Lbl_kn_2", "Lbl_plastikk", "Lbl_vpl_nv"},
                                               {"Lbl_vpl_2", "Lbl_kn_1", "Lbl_actuell", "Lbl_vb_nv"}};
}

// Welded I 300 x 150 x 7.1 x 10.7 in S355 under "Euc" (eta 1.2, gamma_M0 1.0), a stocky web (278.6 / 7.1 = 39.2
// < 48.8): Vc,Rd = Vpl,z,Rd = 1.2 x 278.6 x 7.1 x 355 / sqrt 3 / 1000 = 486.5 kN in both rows. Then the welded
// I 1000 x 400 x 20 x 90: its 90 mm plate has no yield strength in the material table, so the section cannot
// be verified; both rows say so in dark red across figure, unit and note, in the language of the program,
// never the 486.5 kN of the section before it or a resistance from the 40-80 mm strength.
TEST_F(StiffenerDialogWindow, SectionThatCannotBeVerifiedShowsNoCapacity)
{
    section_type = section_welded_i;
    welded_i_h = 300, welded_i_b = 150, welded_i_tw = 7.1f, welded_i_tf = 10.7f;
    while_open([&] {
        for (const Capacity_row_controls& row : capacity_rows) {
            EXPECT_EQ(dialog().text(row.value), "486.5") << row.value;
            for (const char* shown : {row.value, row.unit, row.note})
                EXPECT_TRUE(control(shown).isVisible()) << shown;
            EXPECT_FALSE(control(row.words).isVisible()) << row.words;
        }
    });
    welded_i_h = 1000, welded_i_b = 400, welded_i_tw = 20, welded_i_tf = 90;
    for (const char* language : {"Eng", "Nor"}) {
        SCOPED_TRACE(language);
        if (std::string(language) == "Nor")
            Cmd_nor_Click();
        const std::string words = std::string(language) == "Eng" ? "not verifiable" : "kan ikke verifiseres";
        while_open([&] {
            ASSERT_FALSE(sec_valid);
            EXPECT_EQ(main().text("Lbl_tau_0"), "n/v");
            for (const Capacity_row_controls& row : capacity_rows) {
                EXPECT_EQ(dialog().text(row.words), words) << row.words;
                EXPECT_TRUE(control(row.words).isVisible()) << row.words;
                EXPECT_EQ(dialog().fore_color(row.words), color_dark_red) << row.words;
                EXPECT_EQ(dialog().text(row.value), "") << row.value;
                for (const char* hidden : {row.value, row.unit, row.note})
                    EXPECT_FALSE(control(hidden).isVisible()) << hidden;
                // The words are read whole: the label holds them within its width.
                const QLabel* label = qobject_cast<const QLabel*>(&control(row.words));
                ASSERT_NE(label, nullptr);
                EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width());
            }
            const QString file =
                QString("%1/zolm-ec3-stiffener-not-verifiable-%2.png").arg(ZOLM_TEST_BUILD_DIR, language);
            EXPECT_TRUE(dialog().window()->grab().save(file));
        });
    }
    // A section that can be verified again shows its figures again.
    welded_i_h = 300, welded_i_b = 150, welded_i_tw = 7.1f, welded_i_tf = 10.7f;
    while_open([&] {
        EXPECT_EQ(dialog().text("Lbl_vpl_2"), "486.5");
        EXPECT_TRUE(control("Lbl_vpl_2").isVisible());
        EXPECT_FALSE(control("Lbl_vb_nv").isVisible());
    });
}

namespace {
struct Partial_factor_case {
    const char* label;
    float gamma_m0, gamma_m1;
    const char* plastic;  // kN
};
// IPE 300, published Av,z 25.68 cm2, in S355: Av fy / (sqrt 3 gamma_M0) = 25.68e2 x 355 / sqrt 3 / gamma_M0.
const Partial_factor_case partial_factor_cases[] = {
    {"gamma_M0 1.0, gamma_M1 1.1: 526.3 / 1.0", 1.0f, 1.1f, "526.3"},
    {"gamma_M0 1.05, gamma_M1 1.0: 526.3 / 1.05", 1.05f, 1.0f, "501.3"},
};
}

// The plastic row is a resistance of the cross-section: under the user annex it takes the user's gamma_M0,
// never gamma_M1.
TEST_F(StiffenerDialogWindow, PlasticRowTakesGammaM0OfTheUserAnnex)
{
    annex_code = "Use";
    section_type = section_ipe;
    row_ipe = row_ipe_300;
    for (const Partial_factor_case& c : partial_factor_cases) {
        gamma_m0_user = c.gamma_m0;
        gamma_m1_user = c.gamma_m1;
        while_open([&] {
            EXPECT_FLOAT_EQ(gamma_m0, c.gamma_m0) << c.label;
            EXPECT_FLOAT_EQ(gamma_m1, c.gamma_m1) << c.label;
            EXPECT_EQ(dialog().text("lbl_vb_2"), c.plastic) << c.label;
        });
    }
}

namespace {
class StiffenerDialogOnCommaSystem : public On_comma_system<StiffenerDialogWindow> {};
}

// Either decimal mark is read on a comma system; the box then shows the whole millimetres.
TEST_F(StiffenerDialogOnCommaSystem, SpacingWithEitherMark)
{
    while_open([&] {
        click("cmd_webstiff1");
        for (const char* typed : {"2250,4", "2250.4"}) {
            web_stiffener_spacing[1] = 5000;
            const int passes = recalculation_pass_count;
            type_spacing(typed);
            EXPECT_FLOAT_EQ(web_stiffener_spacing[1], 2250.4f) << typed;
            EXPECT_EQ(web_stiffener_flag[1], 1) << typed;
            EXPECT_EQ(dialog().text("iweba"), "2250") << typed;
            EXPECT_EQ(recalculation_pass_count, passes + 1) << typed;
        }
    });
}

// The plastic row with the system's decimal mark: IPE 300, 25.68e2 x 355 / sqrt 3 / 1000 = 526.3 kN.
TEST_F(StiffenerDialogOnCommaSystem, PlasticRowWithTheSystemsComma)
{
    section_type = section_ipe;
    row_ipe = row_ipe_300;
    while_open([&] {
        EXPECT_EQ(dialog().text("lbl_vb_2"), "526,3");
        EXPECT_EQ(dialog().text("Lbl_vpl_2"), "526,3");
    });
}

TEST_F(StiffenerDialogWindow, ScreenshotsOfBothLanguages)
{
    web_stiffener_flag[1] = 1;
    web_stiffener_spacing[1] = 1500.0f;
    for (const char* language : {"eng", "nor"}) {
        if (std::string(language) == "nor")
            Cmd_nor_Click();
        while_open([&] {
            settle();
            const QString file = QString("%1/zolm-ec3-stiffener-dialog-%2.png").arg(ZOLM_TEST_BUILD_DIR, language);
            EXPECT_TRUE(dialog().window()->grab().save(file));
        });
    }
}
