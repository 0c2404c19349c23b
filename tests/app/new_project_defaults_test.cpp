// The example project the program starts with, on recorded windows: the load dialogs' rows and the span
// fields in the system's number format, the first recalculation reading them back, the section, supports
// and combination choice, the per-span settings and the HEA list.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/recalculation.h"
#include "app/new_project_defaults.h"
#include "app/start_up.h"
#include "files/defaults_file.h"
#include "input/load_grids.h"
#include "model/model.h"
#include "platform/messages.h"
#include "platform/number_input.h"
#include "platform/windows.h"
#include "support/temp_config_folder.h"

namespace {
Recorded_form& window(const char* name)
{
    return Recorded_window(name);
}

// One item of a table of values: what the program holds against the example project's value. A
// constructor, so that integers, booleans and singles all compare as doubles.
struct Value_row {
    template <class Value, class Expected>
    Value_row(const char* item_, Value value_, Expected expected_)
        : item(item_), value(static_cast<double>(value_)), expected(static_cast<double>(expected_))
    {
    }
    const char* item;
    double value;
    double expected;
};

class NewProject : public testing::Test {
protected:
    void TearDown() override { Set_system_decimal_mark('.'); }

    Temp_config_folder config;
};

struct Number_system {
    const char* label;
    char mark;
    const char* g_load;
    const char* q1_load;
    const char* span;
};
void PrintTo(const Number_system& c, std::ostream* os)
{
    *os << c.label;
}

class NewProjectOnSystem : public NewProject, public testing::WithParamInterface<Number_system> {};
}

TEST_P(NewProjectOnSystem, LoadDialogsHoldOneUniformRowPerSpan)
{
    const Number_system& c = GetParam();
    Set_system_decimal_mark(c.mark);

    Main_form_load();

    const struct {
        const char *dialog, *span_field, *q_field, *q;
    } cases[] = {{"frm_B_egenlast", "TxtfeltE_j", "TxtQE_j", c.g_load},
                 {"frm_B_nyttelast", "TxtfeltN_j", "TxtQN_j", c.q1_load}};
    for (const auto& d : cases) {
        const Recorded_form& dialog = window(d.dialog);
        EXPECT_FALSE(dialog.window_visible()) << d.dialog;
        EXPECT_EQ(dialog.text(Control_name(d.span_field, 0)), "1") << d.dialog;
        EXPECT_EQ(dialog.text(Control_name(d.span_field, 1)), "2") << d.dialog;
        EXPECT_EQ(dialog.text(Control_name(d.q_field, 0)), d.q) << d.dialog;
        EXPECT_EQ(dialog.text(Control_name(d.q_field, 1)), d.q) << d.dialog;
        for (int row = 2; row < uniform_rows; ++row) {
            EXPECT_EQ(dialog.text(Control_name(d.span_field, row)), "") << d.dialog << " row " << row;
            EXPECT_EQ(dialog.text(Control_name(d.q_field, row)), "") << d.dialog << " row " << row;
        }
    }
    // The Q2 dialog: every field of its four grids empty.
    const Load_dialog& q2 = Load_dialog_of(Load_case::q2);
    const Recorded_form& q2_dialog = window(q2.window_name.c_str());
    for (Load_kind kind : {Load_kind::uniform, Load_kind::trapezoid, Load_kind::point, Load_kind::moment}) {
        const Load_grid& grid = q2.grid(kind);
        for (int row = 0; row < grid.rows; ++row) {
            EXPECT_EQ(q2_dialog.text(grid.span_field(row)), "") << grid.span_column << " " << row;
            for (size_t column = 0; column < grid.value_columns.size(); ++column)
                EXPECT_EQ(q2_dialog.text(grid.value_field(static_cast<int>(column), row)), "");
        }
    }
}

TEST_P(NewProjectOnSystem, SpanFieldsShowFiveMetresAndHideSpansThreeToFive)
{
    const Number_system& c = GetParam();
    Set_system_decimal_mark(c.mark);

    Main_form_load();

    const Recorded_form& main = window(main_window_name);
    for (int i = 0; i <= 1; ++i) {
        EXPECT_EQ(main.text(Control_name("Txtfelt", i)), c.span) << i;
        EXPECT_TRUE(main.visible(Control_name("Txtfelt", i))) << i;
        EXPECT_TRUE(main.enabled(Control_name("Txtfelt", i))) << i;
    }
    for (int i = 2; i <= 4; ++i) {
        EXPECT_EQ(main.text(Control_name("Txtfelt", i)), "") << i;
        EXPECT_FALSE(main.visible(Control_name("Txtfelt", i))) << i;
    }
}

TEST_P(NewProjectOnSystem, FirstRecalculationReadsTheRowsBackAndAnalysesTheBeam)
{
    Set_system_decimal_mark(GetParam().mark);

    Main_form_load();

    ASSERT_TRUE(results_current);
    EXPECT_TRUE(Recorded_message_log().shown.empty());
    EXPECT_EQ(n_load_g_uniform, 2);
    EXPECT_EQ(n_load_q1_uniform, 2);
    EXPECT_EQ(n_load_q2_uniform, 0);
    for (int s = 1; s <= 2; ++s) {
        EXPECT_EQ(load_g_uniform_span[s], s);
        EXPECT_EQ(load_g_uniform_q[s], 2.0f);
        EXPECT_EQ(load_q1_uniform_span[s], s);
        EXPECT_EQ(load_q1_uniform_q[s], 4.0f);
    }
    // Hand calculation, annex "Euc" of the shipped defaults, 6.10a: w = 1.35 x 2 + 0.7 x 1.5 x 4 = 6.9 kN/m
    // on two equal 5 m spans gives M = w L^2 / 8 = 21.5625 kNm over the interior support; HEA 200 in S355:
    // My,Rd = Wpl,y fy / gamma_M0 = 429.5e3 mm3 x 355 N/mm2 / 1.0 = 152.47 kNm (catalogue Wpl,y).
    const double utilisation = (6.9 * 5 * 5 / 8) / (429.5e3 * 355 / 1e6);
    for (int s = 1; s <= 2; ++s)
        EXPECT_NEAR(uf_m_max[s], utilisation, 1e-4) << s;
}

INSTANTIATE_TEST_SUITE_P(Systems, NewProjectOnSystem,
                         testing::Values(Number_system{"point", '.', "2.00", "4.00", "5.000"},
                                         Number_system{"comma", ',', "2,00", "4,00", "5,000"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(NewProject, StartsWithTheValuesOfTheExampleBeam)
{
    Main_form_load();

    const Recorded_form& main = window(main_window_name);
    // Section, supports, design basis: the values the example project is defined by. Annex, psi0 and steel
    // grade are the shipped defaults file's ("Euc", index 5 = 0.7, index 2 = S355): the new project keeps them.
    const Value_row numbers[] = {
        {"span_count", span_count, 2},
        {"span_length 1 (m)", span_length[1], 5.0},
        {"span_length 2 (m)", span_length[2], 5.0},
        {"n_nodes", n_nodes, 3},
        {"n_supported_nodes", n_supported_nodes, 3},
        {"Optfelt(1)", main.value("Optfelt_1"), -1},
        {"load_combination_type", load_combination_type, 1},
        {"Opt_loadcomb1", main.value("Opt_loadcomb1"), -1},
        {"Opt_610a", main.value("Opt_610a"), -1},
        {"self_weight_on", self_weight_on, 0},
        {"psi0_index_q1", psi0_index_q1, 5},
        {"psi0_index_q2", psi0_index_q2, 5},
        {"psi0_q1", psi0_q1, 0.7f},
        {"steel_grade_index", steel_grade_index, 2},
        {"cbofyk list index", main.list_index("cbofyk"), 2},
        {"section_type (HEA)", section_type, 1},
        {"row_hea", row_hea, 5},
        // HEA 200 (catalogue): Iy = 3692 cm4, h = 190 mm, b = 200 mm.
        {"sec_iy (mm4)", sec_iy, 3.692e7f},
        {"sec_h (mm)", sec_h, 190},
        {"sec_b (mm)", sec_b, 200},
        {"steel_fy (N/mm2)", steel_fy, 355},
        {"ltb_check_off", ltb_check_off, 1},
        {"Check_vipping", main.value("Check_vipping"), 0},
        {"section_closed", section_closed, 0},
        {"load_level_option (top flange)", load_level_option, 1},
        {"steel_density (kg/m3)", steel_density, 7850},
        {"option_elastic_design", option_elastic_design, 0},
        {"hsq_flange_load_option", hsq_flange_load_option, 0},
        {"support_error", support_error, 0},
        {"load_input_error", load_input_error, 0},
    };
    for (const auto& n : numbers)
        EXPECT_EQ(n.value, n.expected) << n.item;

    EXPECT_EQ(annex_code, "Euc");
    EXPECT_EQ(design_situation, "610a");
    EXPECT_EQ(section_series_name, "HEA");
    EXPECT_EQ(main.text("cbofyk"), "S355");
    for (int node = 1; node <= 3; ++node)
        EXPECT_EQ(node_support_code[node], "R") << node;
    EXPECT_EQ(start_support_code, "R");
    EXPECT_EQ(end_support_code, "R");
    EXPECT_FALSE(main.enabled("ifyk"));
    EXPECT_TRUE(main.enabled("Cmdegenlast"));
    EXPECT_TRUE(main.enabled("Cmdnyttelast"));
}

TEST_F(NewProject, KeepsTheDesignBasisOfTheUsersDefaultsFile)
{
    Set_shipped_defaults();
    annex_code = "Swe";
    psi0_index_q1 = 3;
    psi0_index_q2 = 8;
    steel_grade_index = 0;
    Write_defaults_file();
    model_reset();

    Main_form_load();

    EXPECT_EQ(annex_code, "Swe");
    EXPECT_EQ(psi0_index_q1, 3);
    EXPECT_EQ(psi0_index_q2, 8);
    EXPECT_EQ(steel_grade_index, 0);
    EXPECT_EQ(Recorded_window(main_window_name).text("cbofyk"), "S235");
    EXPECT_EQ(steel_fy, 235.0f);
}

// A defaults file whose grade lies past the material table (saved with a longer table, or damaged) is
// unreadable, whether the record itself already says so (40: past the 31 rows any table has) or only the
// table read later does (30: the shipped table's rows end at 29): the message once, then the shipped
// record, S355 at row 2 with its 355 N/mm2. It once left the list without a grade and the saved yield
// strength in force.
TEST_F(NewProject, GradeBeyondTheMaterialTableMakesTheDefaultsFileUnreadable)
{
    for (const int16_t grade : {int16_t(30), int16_t(40)}) {
        SCOPED_TRACE(grade);
        model_reset();
        Unload_all_windows();
        Recorded_message_log().shown.clear();
        Set_shipped_defaults();
        annex_code = "Nor";
        steel_grade_index = grade;
        Write_defaults_file();
        model_reset();

        Main_form_load();

        const Recorded_form& main = window(main_window_name);
        ASSERT_EQ(Recorded_message_log().shown.size(), 1u);
        EXPECT_EQ(Recorded_message_log().shown[0].text,
                  "Error occurred trying to Use open Zolm_Ec3_defaultdata  , please retry.");
        EXPECT_EQ(annex_code, "Euc");
        EXPECT_EQ(language_code, "Eng");
        EXPECT_EQ(steel_grade_index, 2);
        EXPECT_EQ(main.list_index("cbofyk"), 2);
        EXPECT_EQ(main.text("ifyk"), "355");
        EXPECT_EQ(steel_fy, 355.0f);
        // The utilisation of the example beam by hand, as in FirstRecalculationReadsTheRowsBackAndAnalysesTheBeam.
        EXPECT_NEAR(uf_m_max[1], (6.9 * 5 * 5 / 8) / (429.5e3 * 355 / 1e6), 1e-4);
    }
}

TEST_F(NewProject, DefaultsOfEveryOtherSectionFamily)
{
    Main_form_load();

    const Value_row values[] = {
        {"row_heb", row_heb, 0},          {"row_hem", row_hem, 0},          {"row_ipe", row_ipe, 10},
        {"row_upe", row_upe, 10},         {"row_unp", row_unp, 10},         {"row_inp", row_inp, 11},
        {"row_shs", row_shs, 50},         {"row_rhs", row_rhs, 50},         {"row_cfshs", row_cfshs, 50},
        {"row_cfrhs", row_cfrhs, 50},     {"row_ub", row_ub, 10},           {"row_uc", row_uc, 10},
        {"row_ubp", row_ubp, 10},         {"row_j", row_j, 10},             {"row_pfc", row_pfc, 10},
        {"row_ch", row_ch, 10},           {"british_u_subtype", british_u_subtype, 1},
        {"british_c_subtype", british_c_subtype, 1},                        {"rhs_upright", rhs_upright, 1},
        {"tube_hot_finished", tube_hot_finished, 1},
        {"welded_i_h", welded_i_h, 600},  {"welded_i_b", welded_i_b, 300},  {"welded_i_tw", welded_i_tw, 12},
        {"welded_i_tf", welded_i_tf, 20},
        {"mono_i_h", mono_i_h, 600},      {"mono_i_b1", mono_i_b1, 200},    {"mono_i_b2", mono_i_b2, 400},
        {"mono_i_tw", mono_i_tw, 12},     {"mono_i_tf1", mono_i_tf1, 20},   {"mono_i_tf2", mono_i_tf2, 20},
        {"box_h", box_h, 600},            {"box_b", box_b, 600},            {"box_a", box_a, 50},
        {"box_tw", box_tw, 10},           {"box_tf", box_tf, 20},
        {"hsq_h", hsq_h, 300},            {"hsq_b1", hsq_b1, 300},          {"hsq_b2", hsq_b2, 540},
        {"hsq_c", hsq_c, 5},              {"hsq_tw", hsq_tw, 6},            {"hsq_tf1", hsq_tf1, 25},
        {"hsq_tf2", hsq_tf2, 15},         {"hsq_load_share_pct", hsq_load_share_pct, 50},
        {"hsq2_h", hsq2_h, 285},          {"hsq2_b1", hsq2_b1, 300},        {"hsq2_b2", hsq2_b2, 430},
        {"hsq2_c", hsq2_c, 5},            {"hsq2_tw", hsq2_tw, 6},          {"hsq2_tf1", hsq2_tf1, 25},
        {"hsq2_tf2", hsq2_tf2, 15},
        {"box2_h", box2_h, 600},          {"box2_b1", box2_b1, 600},        {"box2_b2", box2_b2, 600},
        {"box2_c", box2_c, 25},           {"box2_tw", box2_tw, 10},         {"box2_tf1", box2_tf1, 20},
        {"box2_tf2", box2_tf2, 20},
        {"tube_d", tube_d, 300},          {"tube_t", tube_t, 10},
        {"general_t", general_t, 25},     {"general_a", general_a, 11000},  {"general_az", general_az, 3000},
        {"general_ay", general_ay, 8000}, {"general_it", general_it, 8e6f}, {"general_iy", general_iy, 1.826e8f},
        {"general_iz", general_iz, 6.3e7f},                                 {"general_iw", general_iw, 1.2e12f},
        {"general_wely", general_wely, 1.3e6f},                             {"general_wply", general_wply, 1.65e6f},
        {"general_class_option", general_class_option, 1},
    };
    for (const auto& v : values)
        EXPECT_EQ(v.value, v.expected) << v.item;
    EXPECT_EQ(general_ident, "General");
}

TEST_F(NewProject, SpanSettingsOfTheTwoSpansAndNoneBeyond)
{
    Main_form_load();

    for (int s = 1; s <= max_spans; ++s) {
        const bool exists = s <= 2;
        EXPECT_EQ(end_stiffener_type[s], 0) << s;
        EXPECT_EQ(web_stiffener_flag[s], 0) << s;
        // The span length in mm.
        EXPECT_EQ(web_stiffener_spacing[s], exists ? 5000.0f : 0.0f) << s;
        // Option 2 is k = 1.0.
        EXPECT_EQ(ltb_k_option_top[s], exists ? 2 : 0) << s;
        EXPECT_EQ(ltb_k_option_bot[s], exists ? 2 : 0) << s;
        EXPECT_EQ(ltb_k_top[s], exists ? 1.0f : 0.0f) << s;
        EXPECT_EQ(ltb_k_bot[s], exists ? 1.0f : 0.0f) << s;
        EXPECT_EQ(ltb_restraints_top[s], 0) << s;
        EXPECT_EQ(ltb_restraints_bot[s], 0) << s;
        EXPECT_EQ(top_flange_restrained[s], 0) << s;
        EXPECT_EQ(bot_flange_restrained[s], 0) << s;
        EXPECT_EQ(span_cantilever_mark[s], "") << s;
    }
}

TEST_F(NewProject, HeaListIsFilledWithRowFiveSelectedInTheHiddenDialog)
{
    Main_form_load();

    ASSERT_TRUE(Window_loaded("p01"));
    const Recorded_form& hea = window("p01");
    EXPECT_FALSE(hea.window_visible());
    // The 24 listed sizes of the HEA series, HEA 100 to HEA 1000.
    ASSERT_EQ(hea.list_count("Cbo"), 24);
    EXPECT_EQ(hea.list_item("Cbo", 0), "HEA100");
    EXPECT_EQ(hea.list_item("Cbo", 5), "HEA200");
    EXPECT_EQ(hea.list_item("Cbo", 23), "HEA1000");
    EXPECT_EQ(hea.list_index("Cbo"), 5);
    // The display of the current section: HEA 200 from the catalogue.
    EXPECT_EQ(hea.text("sth"), "190 mm");
    EXPECT_EQ(hea.text("ostiy"), "3.692E+7 mm4");
}

TEST_F(NewProject, LateralBucklingSummaryShowsNotApplicable)
{
    Main_form_load();

    const Recorded_form& main = window(main_window_name);
    for (const char* shown : {"lbl_m_acc_na", "lbl_ext_mom_na", "Lbl_load_level_na"})
        EXPECT_TRUE(main.visible(shown)) << shown;
    for (const char* hidden : {"lbl_maks_moment_0", "lbl_maks_moment_1", "Lbl_zdist", "Pic_loadlevel1",
                               "Pic_loadlevel2", "Pic_loadlevel3", "Pic_loadlevel4"})
        EXPECT_FALSE(main.visible(hidden)) << hidden;
    EXPECT_FALSE(main.enabled("cmd_lat_buck"));
    EXPECT_EQ(main.text("Lbl_zdist_val"), "");
    for (int i = 0; i <= 4; ++i) {
        EXPECT_FALSE(main.visible(Control_name("lblaw", i))) << i;
        EXPECT_FALSE(main.visible(Control_name("Txtaw", i))) << i;
    }
    EXPECT_EQ(buck_sketch_x0, 1.5f);
    EXPECT_EQ(buck_sketch_y0, 30.0f);
}

namespace {
struct Language_case {
    const char* language;
    const char* file;
    const char* project;
    const char* identification;
};
void PrintTo(const Language_case& c, std::ostream* os)
{
    *os << c.language;
}
class NewProjectTexts : public testing::TestWithParam<Language_case> {};
}

TEST_P(NewProjectTexts, FollowTheLanguage)
{
    const Language_case& c = GetParam();
    language_code = c.language;
    caption_title = "Zolm EC3                   :  New file";
    file_name = "previous";

    New_project_beam_defaults();

    const Recorded_form& main = window(main_window_name);
    EXPECT_EQ(file_name, c.file);
    EXPECT_EQ(main.caption(), caption_title + "  :  " + c.file);
    EXPECT_EQ(main.written("txtprosjekt"), *c.project != '\0');
    EXPECT_EQ(main.written("txtid"), *c.identification != '\0');
    if (*c.project) {
        EXPECT_EQ(main.text("txtprosjekt"), c.project);
        EXPECT_EQ(main.text("txtid"), c.identification);
        // Fixed texts of 60 characters, blank-padded.
        EXPECT_EQ(project_name, c.project + std::string(60 - std::string(c.project).size(), ' '));
        EXPECT_EQ(identification, c.identification + std::string(60 - std::string(c.identification).size(), ' '));
    }
}

// A language the program does not know sets none of the texts.
INSTANTIATE_TEST_SUITE_P(Languages, NewProjectTexts,
                         testing::Values(Language_case{"Eng", "New File", "Project 1", "Beam 1"},
                                         Language_case{"Nor", "New file", "Prosjekt 1", "Bjelk 1"},
                                         Language_case{"Xyz", "previous", "", ""}));

TEST(NewProjectBeam, SupportButtonsArePlacedByTheNarrowSketchWidths)
{
    New_project_beam_defaults();

    // Margin 3 while the buttons are placed: (100 - 2 x 3) / 5 = 18.8 per span, so Cmd_end stands at
    // 3 + 2 x 18.8 - 5 = 35.6; the sketch then draws with margin 10: (100 - 2 x 10) / 5 = 16.
    const Recorded_form& main = window(main_window_name);
    EXPECT_FLOAT_EQ(static_cast<float>(main.left("Cmd_start")), 3.0f);
    EXPECT_NEAR(main.left("Cmd_end"), 35.6, 1e-5);
    EXPECT_EQ(main.top("Cmd_end"), 30.0);
    EXPECT_EQ(sketch_span_width[1], 16.0f);
    EXPECT_EQ(sketch_span_width[2], 16.0f);
    // Calculation points: 50 divisions for the analysis and auxiliary sets, 10 for the table set.
    EXPECT_EQ(n_calc_points[1], 51);
    EXPECT_EQ(n_points_aux[2], 51);
    EXPECT_EQ(n_table_points[1], 11);
    EXPECT_EQ(n_calc_points[3], 0);
}

TEST_F(NewProject, SectionDialogShowsTheShearResistanceOfTheNewPick)
{
    // The dialog's shear resistance is the one the code check found for the section just picked, not the one
    // of the previous pick. HEA 300 in S355 (gamma_M0 1.0), a stocky web: Av = A - 2 b tf + (tw + 2 r) tf =
    // 11250 - 8400 + 62.5 x 14 = 3725 mm2, V = 3725 x 355 / sqrt(3) / 1000 = 763.5 kN.
    Main_form_load();
    row_hea = 10;
    Recalculate_all();

    const Recorded_form& hea = window("p01");
    EXPECT_EQ(hea.text("sth"), "290 mm");
    EXPECT_EQ(hea.text("ovzd"), "763.5 kN");
}
