// The steel, buckling and result commands on the real main window (offscreen), used as a user does: the
// grade list, the typed yield strength with its refusals, the section-check boxes, the buckling switch and
// its summary, and the buttons that open the windows still to be built (their recorded forms). Screenshots
// of the refused fyk and of the buckling summary go to the build folder.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <ostream>
#include <string>

#include "analysis/recalculation.h"
#include "app/main_window_steel_commands.h"
#include "app/start_up.h"
#include "files/defaults_file.h"
#include "files/file_commands.h"
#include "dialogs/buckling/buckling_dialog_controls.h"
#include "dialogs/buckling/buckling_pictures.h"
#include "model/model.h"
#include "model/section_types.h"
#include "platform/messages.h"
#include "platform/number_input.h"
#include "platform/windows.h"
#include "support/main_window_fixture.h"
#include "support/temp_config_folder.h"

namespace {
class SteelCommands : public Main_window_fixture {
protected:
    void SetUp() override
    {
        Main_window_fixture::SetUp();
        Register_buckling_pictures();
    }

    // The program started with the shipped defaults: HEA 200 in S355, two spans of 5 m, all loaded.
    void start()
    {
        Main_form_load();
        ASSERT_FALSE(busy);
        ASSERT_EQ(steel_fy, 355.0f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(main().window()));
    }

    QWidget* control(const char* name)
    {
        QWidget* w = main().widget(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    void click(const char* name)
    {
        QWidget* w = control(name);
        ASSERT_TRUE(w->isVisible()) << name;
        QTest::mouseClick(w, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // A key pressed in the grade list, which has the focus.
    void key_in_grade_list(Qt::Key key)
    {
        QWidget* list = control("cbofyk");
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, key);
        QCoreApplication::processEvents();
    }

    // The user opens the grade list and clicks the grade in row `row`.
    void click_grade(int row)
    {
        auto* list = qobject_cast<QComboBox*>(control("cbofyk"));
        ASSERT_NE(list, nullptr);
        list->showPopup();
        QAbstractItemView* rows = list->view();
        ASSERT_TRUE(rows->isVisible());
        const QModelIndex item = list->model()->index(row, 0);
        rows->scrollTo(item);
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::NoModifier, rows->visualRect(item).center());
        QCoreApplication::processEvents();
        ASSERT_FALSE(rows->isVisible());
    }

    // The user clicks into the fyk box, types `text` over the text it selects and leaves with Tab.
    void type_fyk(const std::string& text)
    {
        QWidget* box = control("ifyk");
        QTest::mouseClick(box, Qt::LeftButton);
        QCoreApplication::processEvents();
        if (text.empty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            QTest::keyClicks(box, QString::fromStdString(text));
        QTest::keyClick(box, Qt::Key_Tab);
        QCoreApplication::processEvents();
    }

    // A start that reads the defaults file the test wrote.
    void start_with_saved_defaults()
    {
        Main_form_load();
        ASSERT_FALSE(busy);
        ASSERT_TRUE(QTest::qWaitForWindowActive(main().window()));
    }

    void choose_user_defined_grade()
    {
        key_in_grade_list(Qt::Key_End);
        ASSERT_EQ(main().list_index("cbofyk"), steel_grade_last);
        ASSERT_TRUE(main().enabled("ifyk"));
    }

    Temp_config_folder config;
};
}

// ---- The grade list ----

TEST_F(SteelCommands, UserDefinedGradeEnablesFykAndKeepsTheYieldStrength)
{
    start();
    const int passes = recalculation_pass_count;

    key_in_grade_list(Qt::Key_End);

    EXPECT_EQ(main().text("cbofyk"), "User defined");
    EXPECT_EQ(steel_grade_index, steel_grade_last);
    EXPECT_TRUE(main().enabled("ifyk"));
    EXPECT_EQ(steel_fy, 355.0f);
    EXPECT_EQ(recalculation_pass_count, passes + 1);
}

TEST_F(SteelCommands, TableGradeTakesItsYieldStrengthForTheThicknessAndDisablesFyk)
{
    start();
    choose_user_defined_grade();
    const int passes = recalculation_pass_count;

    // S275, whose fy is 275 N/mm2 up to 40 mm (HEA 200: tf 10 mm).
    click_grade(1);

    EXPECT_EQ(main().text("cbofyk"), "S275");
    EXPECT_EQ(steel_grade_index, 1);
    EXPECT_EQ(steel_fy, 275.0f);
    EXPECT_FALSE(main().enabled("ifyk"));
    EXPECT_EQ(main().text("ifyk"), "275");
    EXPECT_EQ(recalculation_pass_count, passes + 1);
}

// fyk is open exactly while the grade in force is the user-defined one: after a start with that grade
// saved in the defaults, after opening a project that holds it, and closed after opening one with a table
// grade (S355, row 2 of the shipped table).
TEST_F(SteelCommands, FykOpenForTheUserDefinedGradeAfterAStartAndAnOpen)
{
    start();
    choose_user_defined_grade();
    type_fyk("420");
    ASSERT_EQ(steel_fy, 420.0f);
    Write_defaults_file();
    const std::string user_file = (config.root() / "user-grade.zec3").string();
    const std::string table_file = (config.root() / "table-grade.zec3").string();
    ASSERT_TRUE(Save_project_file_as(user_file));
    click_grade(2);
    ASSERT_EQ(steel_grade_index, 2);
    ASSERT_TRUE(Save_project_file_as(table_file));

    // The next start reads the saved user-defined grade.
    model_reset();
    start_with_saved_defaults();
    ASSERT_EQ(steel_grade_index, steel_grade_last);
    EXPECT_EQ(steel_fy, 420.0f);
    EXPECT_TRUE(control("ifyk")->isEnabled());
    type_fyk("430");
    EXPECT_EQ(steel_fy, 430.0f);

    const struct {
        const std::string& file;
        bool open;
    } opens[] = {{table_file, false}, {user_file, true}, {table_file, false}};
    for (const auto& o : opens) {
        ASSERT_TRUE(Open_project_file(o.file)) << o.file;
        EXPECT_EQ(steel_grade_index == steel_grade_last, o.open) << o.file;
        EXPECT_EQ(control("ifyk")->isEnabled(), o.open) << o.file;
    }
    EXPECT_EQ(main().text("ifyk"), "355");
}

TEST_F(SteelCommands, GradeListDoesNothingWhileBusy)
{
    start();
    const int passes = recalculation_pass_count;
    busy = true;

    key_in_grade_list(Qt::Key_Up);

    EXPECT_EQ(steel_grade_index, 2);
    EXPECT_EQ(steel_fy, 355.0f);
    EXPECT_EQ(recalculation_pass_count, passes);
}

// ---- The typed yield strength ----

namespace {
struct Refused_fyk {
    const char* label;
    const char* language;
    const char* typed;
    const char* shown;
    const char* message;
    Msg_icon icon;
};
void PrintTo(const Refused_fyk& c, std::ostream* os)
{
    *os << c.label;
}
class RefusedFyk : public SteelCommands, public testing::WithParamInterface<Refused_fyk> {};

const char* const out_of_range = "fyk  < 50  or  >  2000 ";
}

// The typed value is tested, not the one shown: the box shows it as "#00", the message appears once, the focus
// stays in the box, steel_fy keeps 355 and no pass runs.
TEST_P(RefusedFyk, KeepsTheYieldStrengthAndTheFocus)
{
    const Refused_fyk c = GetParam();
    start();
    language_code = c.language;
    choose_user_defined_grade();
    const int passes = recalculation_pass_count;

    type_fyk(c.typed);

    EXPECT_EQ(main().text("ifyk"), c.shown);
    const auto& shown = Recorded_message_log().shown;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, c.message);
    if (c.icon == Msg_icon::none) {
        EXPECT_EQ(shown[0].title, "Material data");
    }
    EXPECT_EQ(shown[0].icon, c.icon);
    EXPECT_EQ(shown[0].buttons, Msg_buttons::ok);
    EXPECT_EQ(steel_fy, 355.0f);
    EXPECT_EQ(main().focused_control(), "ifyk");
    EXPECT_EQ(main().back_color("ifyk"), color_bright_green);
    EXPECT_EQ(recalculation_pass_count, passes);
    if (std::string(c.label) == "below_50") {
        ASSERT_TRUE(main().window()->grab().save(QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-fyk-refused.png"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedFyk,
    testing::Values(Refused_fyk{"below_50", "Eng", "49", "49", out_of_range, Msg_icon::none},
                    Refused_fyk{"just_above_2000", "Eng", "2000.4", "2000", out_of_range, Msg_icon::none},
                    Refused_fyk{"just_below_50", "Eng", "49.6", "50", out_of_range, Msg_icon::none},
                    Refused_fyk{"one_digit", "Eng", "5", "05", out_of_range, Msg_icon::none},
                    Refused_fyk{"empty", "Eng", "", "00", out_of_range, Msg_icon::none},
                    Refused_fyk{"not_a_number", "Eng", "abc", "abc", "Input string mismatch ", Msg_icon::warning},
                    Refused_fyk{"norwegian", "Nor", "49", "49", "fyk  < 50  eller  >  2000 ", Msg_icon::none}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SteelCommands, RefusedFykIsCheckedAgainOnLeavingAndAGoodValueIsThenTaken)
{
    start();
    choose_user_defined_grade();
    type_fyk("49");
    ASSERT_EQ(Recorded_message_log().shown.size(), 1u);
    const int passes = recalculation_pass_count;

    // Leaving again without a change: checked again, still refused.
    QTest::keyClick(control("ifyk"), Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(Recorded_message_log().shown.size(), 2u);
    EXPECT_EQ(main().focused_control(), "ifyk");
    // A pass started elsewhere still computes with the last accepted value.
    Recalculate_all();
    EXPECT_EQ(steel_fy, 355.0f);

    type_fyk("420");
    EXPECT_EQ(steel_fy, 420.0f);
    EXPECT_EQ(Recorded_message_log().shown.size(), 2u);
    EXPECT_EQ(recalculation_pass_count, passes + 2);
}

namespace {
struct Accepted_fyk {
    const char* label;
    bool comma_system;
    const char* typed;
    float fy;
    const char* shown;  // after the pass, which shows fy as "#000"
};
void PrintTo(const Accepted_fyk& c, std::ostream* os)
{
    *os << c.label;
}
class AcceptedFyk : public SteelCommands, public testing::WithParamInterface<Accepted_fyk> {
protected:
    void SetUp() override
    {
        if (GetParam().comma_system)
            QLocale::setDefault(QLocale(QLocale::NorwegianBokmal, QLocale::Norway));
        SteelCommands::SetUp();
    }
    void TearDown() override
    {
        SteelCommands::TearDown();
        QLocale::setDefault(QLocale::c());
        Set_system_decimal_mark('.');
    }
};
}

// Both limits are allowed; a point or a comma is the decimal mark on either system. The field turns white
// and one pass computes with the new value.
TEST_P(AcceptedFyk, BecomesTheYieldStrengthWithOnePass)
{
    const Accepted_fyk c = GetParam();
    start();
    choose_user_defined_grade();
    const int passes = recalculation_pass_count;

    type_fyk(c.typed);

    EXPECT_EQ(steel_fy, c.fy);
    EXPECT_EQ(main().text("ifyk"), c.shown);
    EXPECT_EQ(main().back_color("ifyk"), color_white);
    EXPECT_NE(main().focused_control(), "ifyk");
    EXPECT_TRUE(Recorded_message_log().shown.empty());
    EXPECT_EQ(recalculation_pass_count, passes + 1);
    EXPECT_TRUE(results_current);
}

INSTANTIATE_TEST_SUITE_P(
    Values, AcceptedFyk,
    testing::Values(Accepted_fyk{"lower_limit", false, "50", 50.0f, "050"},
                    Accepted_fyk{"upper_limit", false, "2000", 2000.0f, "2000"},
                    Accepted_fyk{"decimal_point", false, "355.5", 355.5f, "356"},
                    Accepted_fyk{"comma_on_point_system", false, "275,5", 275.5f, "276"},
                    Accepted_fyk{"comma_on_comma_system", true, "355,5", 355.5f, "356"},
                    Accepted_fyk{"point_on_comma_system", true, "50.0", 50.0f, "050"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SteelCommands, FykTurnsGreenWithItsTextSelectedOnEntry)
{
    start();
    choose_user_defined_grade();

    QTest::mouseClick(control("ifyk"), Qt::LeftButton);
    QCoreApplication::processEvents();

    EXPECT_EQ(main().back_color("ifyk"), color_bright_green);
    auto* box = qobject_cast<QLineEdit*>(control("ifyk"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->selectedText().toStdString(), main().text("ifyk"));
    EXPECT_FALSE(box->selectedText().isEmpty());
}

// ---- The section-check boxes ----

namespace {
struct Section_check_box {
    const char* box;
    int16_t* option;
};
void PrintTo(const Section_check_box& c, std::ostream* os)
{
    *os << c.box;
}
class SectionCheckBox : public SteelCommands, public testing::WithParamInterface<Section_check_box> {};
}

// Ticked -1, unticked 0, one pass each; also while busy, as these boxes are set from code on purpose.
TEST_P(SectionCheckBox, SetsItsOptionAndRecalculates)
{
    const Section_check_box c = GetParam();
    start();
    ASSERT_EQ(*c.option, 0);
    int passes = recalculation_pass_count;

    click(c.box);
    EXPECT_EQ(*c.option, -1);
    EXPECT_EQ(recalculation_pass_count, ++passes);

    click(c.box);
    EXPECT_EQ(*c.option, 0);
    EXPECT_EQ(recalculation_pass_count, ++passes);

    busy = true;
    click(c.box);
    EXPECT_EQ(*c.option, -1);
    EXPECT_EQ(recalculation_pass_count, ++passes);
    EXPECT_FALSE(busy);
}

INSTANTIATE_TEST_SUITE_P(Boxes, SectionCheckBox,
                         testing::Values(Section_check_box{"CheckElastic", &option_elastic_design},
                                         Section_check_box{"CheckFlangebuck", &option_no_flange_buckling},
                                         Section_check_box{"CheckWebbuck", &option_no_web_buckling}),
                         [](const auto& info) { return std::string(info.param.box); });

// ---- The buckling switch ----

namespace {
void restrain_every_span()
{
    for (int s = 1; s <= max_spans; ++s) {
        ltb_restraints_top[s] = 2;
        ltb_restraints_bot[s] = 3;
        top_flange_restrained[s] = -1;
        bot_flange_restrained[s] = -1;
    }
}

void expect_no_span_restrained()
{
    for (int s = 1; s <= max_spans; ++s) {
        EXPECT_EQ(ltb_restraints_top[s], 0) << "span " << s;
        EXPECT_EQ(ltb_restraints_bot[s], 0) << "span " << s;
        EXPECT_EQ(top_flange_restrained[s], 0) << "span " << s;
        EXPECT_EQ(bot_flange_restrained[s], 0) << "span " << s;
    }
}
}

TEST_F(SteelCommands, UntickingForgetsTheRestraintsOfEverySpanAndShowsNotApplicable)
{
    start();
    click("Check_vipping");
    ASSERT_EQ(main().value("Check_vipping"), 1);
    ASSERT_TRUE(main().enabled("cmd_lat_buck"));
    restrain_every_span();
    int passes = recalculation_pass_count;

    click("Check_vipping");

    EXPECT_EQ(main().value("Check_vipping"), 0);
    EXPECT_TRUE(ltb_check_off);
    expect_no_span_restrained();
    for (const char* not_applicable : {"lbl_m_acc_na", "lbl_ext_mom_na", "Lbl_load_level_na"})
        EXPECT_TRUE(main().visible(not_applicable)) << not_applicable;
    for (int i = 1; i <= 4; ++i)
        EXPECT_FALSE(main().visible("Pic_loadlevel" + std::to_string(i))) << i;
    EXPECT_FALSE(main().visible("lbl_maks_moment_0"));
    EXPECT_FALSE(main().visible("lbl_maks_moment_1"));
    EXPECT_FALSE(main().visible("Lbl_zdist"));
    EXPECT_EQ(main().text("Lbl_zdist_val"), "");
    EXPECT_FALSE(main().enabled("cmd_lat_buck"));
    EXPECT_EQ(recalculation_pass_count, ++passes);

    // Ticking again brings no restraint back.
    click("Check_vipping");
    EXPECT_FALSE(ltb_check_off);
    expect_no_span_restrained();
    EXPECT_TRUE(main().enabled("cmd_lat_buck"));
    EXPECT_EQ(recalculation_pass_count, ++passes);
}

namespace {
struct Design_moment_case {
    bool max_abs;
    bool label_0_shown, label_1_shown;
};
void PrintTo(const Design_moment_case& c, std::ostream* os)
{
    *os << (c.max_abs ? "max_abs" : "max_min");
}
class TickedDesignMoment : public SteelCommands, public testing::WithParamInterface<Design_moment_case> {};
}

TEST_P(TickedDesignMoment, ShowsTheLabelOfTheDesignMoment)
{
    const Design_moment_case c = GetParam();
    start();
    ltb_max_abs_moment = c.max_abs;
    const int passes = recalculation_pass_count;

    click("Check_vipping");

    EXPECT_EQ(main().visible("lbl_maks_moment_0"), c.label_0_shown);
    EXPECT_EQ(main().visible("lbl_maks_moment_1"), c.label_1_shown);
    EXPECT_FALSE(main().visible("lbl_ext_mom_na"));
    EXPECT_TRUE(main().enabled("Fra_external_moment"));
    EXPECT_EQ(recalculation_pass_count, passes + 1);
}

INSTANTIATE_TEST_SUITE_P(Choices, TickedDesignMoment,
                         testing::Values(Design_moment_case{false, false, true}, Design_moment_case{true, true, false}),
                         [](const auto& info) { return std::string(info.param.max_abs ? "max_abs" : "max_min"); });

TEST_F(SteelCommands, TickedForTheGeneralSectionLoadsAtTheCentroid)
{
    start();
    section_type = section_general;
    load_level_option = 1;
    const int passes = recalculation_pass_count;

    click("Check_vipping");

    EXPECT_EQ(load_level_option, 2);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(main().visible("Pic_loadlevel" + std::to_string(i)), i == 2) << i;
    EXPECT_EQ(recalculation_pass_count, passes + 1);
}

TEST_F(SteelCommands, TickedWithATypedLoadLevelShowsItsHeight)
{
    start();
    load_level_option = 4;
    load_level_z = 150;
    const int passes = recalculation_pass_count;

    click("Check_vipping");

    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(main().visible("Pic_loadlevel" + std::to_string(i)), i == 4) << i;
    EXPECT_TRUE(main().visible("Lbl_zdist"));
    EXPECT_TRUE(main().enabled("Fraloadlevel"));
    EXPECT_FALSE(main().visible("Lbl_load_level_na"));
    EXPECT_FALSE(main().visible("lbl_m_acc_na"));
    EXPECT_TRUE(main().enabled("cmd_lat_buck"));
    // The typed z of 150 mm above the centroid, also as the pass's check of the loaded spans writes it.
    EXPECT_EQ(main().text("Lbl_zdist_val"), "150");
    EXPECT_FALSE(ltb_check_off);
    EXPECT_EQ(recalculation_pass_count, passes + 1);
    QCoreApplication::processEvents();
    ASSERT_TRUE(main().window()->grab().save(QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-lateral-buckling-on.png"));
}

TEST_F(SteelCommands, SwitchDoesNothingWhileBusy)
{
    start();
    restrain_every_span();
    click("Check_vipping");
    const int passes = recalculation_pass_count;
    busy = true;

    click("Check_vipping");

    EXPECT_EQ(main().value("Check_vipping"), 0);
    EXPECT_FALSE(ltb_check_off);
    EXPECT_EQ(ltb_restraints_top[1], 2);
    EXPECT_EQ(recalculation_pass_count, passes);
}

// A closed section computed while the box is ticked: the section routine unticks it inside the pass, the
// unticked branch runs once, and its pass follows the running one instead of running inside it.
TEST_F(SteelCommands, ClosedSectionUnticksTheSwitchInsideAPassAndOnePassFollows)
{
    start();
    click("Check_vipping");
    ASSERT_EQ(main().value("Check_vipping"), 1);
    restrain_every_span();
    auto* box = qobject_cast<QCheckBox*>(control("Check_vipping"));
    ASSERT_NE(box, nullptr);
    QSignalSpy changes(box, &QCheckBox::stateChanged);
    // The hollow-section dialog sets its family and recalculates.
    section_type = section_shs_hot;
    const int passes = recalculation_pass_count;

    Recalculate_all();

    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(main().value("Check_vipping"), 0);
    EXPECT_TRUE(ltb_check_off);
    expect_no_span_restrained();
    EXPECT_TRUE(main().visible("lbl_ext_mom_na"));
    EXPECT_FALSE(main().enabled("cmd_lat_buck"));
    EXPECT_EQ(recalculation_pass_count, passes + 2);
    EXPECT_FALSE(recalculation_running);
    EXPECT_TRUE(results_current);
}

// ---- The windows the buttons open ----

TEST_F(SteelCommands, BucklingInputOpensAFreshDialogModally)
{
    start();
    click("Check_vipping");
    Window(buckling_dialog_name).set_text("Lbl_cfactors", "left from before");
    const int passes = recalculation_pass_count;

    click("cmd_lat_buck");

    Recorded_form& dialog = Recorded_window(buckling_dialog_name);
    EXPECT_EQ(dialog.modal_shows, 1);
    EXPECT_EQ(dialog.text("Lbl_cfactors"), "");
    EXPECT_EQ(recalculation_pass_count, passes);
}

TEST_F(SteelCommands, StiffenerInputShowsTheSpacingAndShearResistanceOfTheBucklingSpan)
{
    start();
    buck_input_span = 2;
    web_stiffener_spacing[2] = 1250.0f;
    span_shear_resistance[2] = 412.36f;
    web_stiffener_spacing[1] = 999.0f;
    const int passes = recalculation_pass_count;

    click("cbuttsupport");

    Recorded_form& dialog = Recorded_window(stiffener_dialog_name);
    EXPECT_EQ(dialog.text("iweba"), "1250.0");
    EXPECT_EQ(dialog.text("Lbl_vpl_2"), "412.4");
    EXPECT_EQ(dialog.modal_shows, 1);
    EXPECT_EQ(recalculation_pass_count, passes);
}

TEST_F(SteelCommands, ValidDiagramsAndResultsGridOpenModally)
{
    start();
    click("Check_vipping");
    const int passes = recalculation_pass_count;

    click("Cmd_acc_moment");
    click("Cmd_grid_krefter");

    EXPECT_EQ(Recorded_window(valid_diagrams_window_name).modal_shows, 1);
    EXPECT_EQ(Recorded_window(results_grid_window_name).modal_shows, 1);
    EXPECT_EQ(recalculation_pass_count, passes);
}
