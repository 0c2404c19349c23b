// The central recalculation, headless and end to end: the stop at a pending input error, the complete
// pass of the default project against hand figures, the annex factors and layout, the web, buckling and
// factor controls, the passes that keep or refuse results, the flange-overload check and the guard
// against nesting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "analysis/calc_points.h"
#include "analysis/message_catalogue.h"
#include "analysis/recalculation.h"
#include "checks/not_verifiable_reason.h"
#include "input/load_dialog_fixture.h"
#include "model/model.h"
#include "platform/colors.h"
#include "platform/control_table.h"
#include "platform/mouse_pointer.h"
#include "platform/scratch_folder.h"
#include "platform/windows.h"
#include "sections/material_table.h"
#include "sections/profile_table_readers.h"
#include "support/default_project.h"

namespace {

Recorded_form& main_window()
{
    return Recorded_window(main_window_name);
}

// The main window of the windows opened from here on is a recorded form of the test's own kind; `form`
// points at it once it is made.
template <class Main_form_kind>
void Use_main_form_kind(Main_form_kind*& form)
{
    form = nullptr;
    Unload_all_windows();
    Set_window_factory([&form](const std::string& name) -> std::unique_ptr<Form> {
        if (name != main_window_name)
            return nullptr;
        auto made = std::make_unique<Main_form_kind>();
        form = made.get();
        return made;
    });
}

// A main window that notes, in order, every control whose caption or visibility is written and the window
// caption ("(caption)").
class Write_order_form : public Recorded_form {
public:
    Write_order_form() : Recorded_form(main_window_name, *Control_table_of(main_window_name)) {}
    void set_text(const std::string& control, const std::string& text) override
    {
        Recorded_form::set_text(control, text);
        order.push_back(control);
    }
    void set_visible(const std::string& control, bool visible) override
    {
        Recorded_form::set_visible(control, visible);
        order.push_back(control);
    }
    void set_caption(const std::string& caption) override
    {
        Recorded_form::set_caption(caption);
        order.push_back("(caption)");
    }
    // Where the name was first written; the end of the list when it was not.
    size_t first(const std::string& name) const
    {
        return static_cast<size_t>(std::find(order.begin(), order.end(), name) - order.begin());
    }
    std::vector<std::string> order;
};

TEST(Recalculation, DefaultProjectGivesTheHandCalculatedBendingUtilisation)
{
    Start_default_project();

    Recalculate_all();

    // w = 1.35 x 2 + 0.7 x 1.5 x 4 = 6.9 kN/m on both spans; two equal spans: M = w L^2 / 8 = 21.5625 kNm
    // at the interior support. HEA 200: Wpl,y = 429.5 cm3 (catalogue), My,Rd = 429.5e3 x 355 / 1.0 =
    // 152.4725 kNm.
    const double w = 1.35 * 2 + 0.7 * 1.5 * 4;
    const double m_ed = w * 5 * 5 / 8;
    const double m_rd = 429.5e3 * 355 / 1.0 / 1e6;
    ASSERT_TRUE(results_current);
    EXPECT_NEAR(m_ed / m_rd, 0.1414, 1e-4);
    for (int s = 1; s <= 2; ++s) {
        EXPECT_NEAR(uf_m_max[s], m_ed / m_rd, 1e-4) << s;
        EXPECT_EQ(main_window().text(Control_name("Lbl_mom", s - 1)), "0.14") << s;
        EXPECT_EQ(main_window().fore_color(Control_name("Lbl_mom", s - 1)), color_green) << s;
    }
    EXPECT_FALSE(busy);
    EXPECT_EQ(span_count_last, 2);
    EXPECT_TRUE(Recorded_message_log().shown.empty());
}

TEST(Recalculation, CompletePassSetsFactorsModuliAndStiffnessData)
{
    Start_default_project();

    Recalculate_all();

    EXPECT_FLOAT_EQ(load_factor_q1_610a, 1.05f);
    EXPECT_EQ(gamma_m0, 1.0f);
    EXPECT_EQ(main_window().text("lbl_gammam0_2"), "1.00");
    EXPECT_EQ(main_window().text("lbl_gammam1_2"), "1.00");
    EXPECT_EQ(main_window().text("Opt_610a"), "6.10a");
    // 1000 x 210000 N/mm2 = 2.1e8 kN/m2; HEA 200 Iy = 3692 cm4 = 3.692e7 mm4 = 3.692e-5 m4 on every span.
    EXPECT_EQ(beam_e_modulus, 2.1e8);
    EXPECT_EQ(steel_e_modulus, 210000.0f);
    EXPECT_EQ(sec_iy, 3.692e7f);
    EXPECT_DOUBLE_EQ(span_inertia[1], 3.692e-5);
    EXPECT_DOUBLE_EQ(span_inertia[2], 3.692e-5);
    EXPECT_EQ(combination_count, 1);
    EXPECT_EQ(main_window().recorded_picture("Picresult").clear_count, 1);
    EXPECT_EQ(main_window().recorded_picture("Picdisp").clear_count, 1);
}

struct Input_error_case {
    const char* label;
    bool support, span, loads;
    const char* language;
};

void PrintTo(const Input_error_case& c, std::ostream* os)
{
    *os << c.label;
}

class Pending_input_error : public testing::TestWithParam<Input_error_case> {};

TEST_P(Pending_input_error, ShowsOnlyMessage500AndChangesNothing)
{
    const Input_error_case& c = GetParam();
    Start_default_project();
    support_error = c.support;
    span_input_error = c.span;
    no_loads = c.loads;
    language_code = c.language;
    load_factor_q1_610a = 0.5f;
    gamma_m0 = 1.3f;

    Recalculate_all();

    const Catalogue_message* expected =
        std::string(c.language) == "Eng" ? Find_message_eng(500) : Find_message_nor(500);
    ASSERT_NE(expected, nullptr);
    ASSERT_EQ(Recorded_message_log().shown.size(), 1u);
    EXPECT_EQ(Recorded_message_log().shown[0].text, expected->text);
    EXPECT_EQ(Recorded_message_log().shown[0].title, expected->title);
    EXPECT_TRUE(any_input_error);
    EXPECT_FALSE(busy);
    EXPECT_FALSE(results_current);
    // No caption, factor, label, list or result of this pass.
    for (const char* control : {"Fra_language", "Opt_610a", "lbl_gammam0_2", "Lbl_psi0_1_2", "Lbl_mom_0"})
        EXPECT_FALSE(main_window().written(control)) << control;
    EXPECT_EQ(load_factor_q1_610a, 0.5f);
    EXPECT_EQ(gamma_m0, 1.3f);
    EXPECT_EQ(n_load_g_uniform, 0);
    EXPECT_EQ(span_inertia[1], 0.0);
    EXPECT_EQ(combination_count, 0);
    EXPECT_EQ(span_count_last, 0);
}

TEST_P(Pending_input_error, AfterACompletePassKeepsEveryCaptionFactorLabelAndResult)
{
    const Input_error_case& c = GetParam();
    Write_order_form* form = nullptr;
    Use_main_form_kind(form);
    Start_default_project();
    Recalculate_all();
    ASSERT_TRUE(results_current);
    form->order.clear();
    const float uf = uf_m_max[1];
    const int clears = main_window().recorded_picture("Picresult").clear_count;
    // Input that a complete pass would take up: other partial factors, another language, a heavier G.
    annex_code = "Use";
    gamma_m0_user = 1.3f;
    Type_row(Load_case::g, Load_kind::uniform, 0, {"1", "20"});
    support_error = c.support;
    span_input_error = c.span;
    no_loads = c.loads;
    language_code = c.language;
    busy = true;

    Recalculate_all();

    ASSERT_EQ(Recorded_message_log().shown.size(), 1u);
    EXPECT_FALSE(busy);
    EXPECT_FALSE(results_current);
    // Nothing at all was written to the window.
    EXPECT_EQ(form->order, std::vector<std::string>{});
    EXPECT_EQ(main_window().text("Fra_language"), "Language");
    EXPECT_EQ(main_window().text("Opt_610a"), "6.10a");
    EXPECT_EQ(main_window().text("lbl_gammam0_2"), "1.00");
    EXPECT_EQ(gamma_m0, 1.0f);
    EXPECT_EQ(load_g_uniform_q[1], 2.0f);
    EXPECT_EQ(uf_m_max[1], uf);
    EXPECT_EQ(main_window().text("Lbl_mom_0"), "0.14");
    EXPECT_EQ(main_window().recorded_picture("Picresult").clear_count, clears);
    EXPECT_EQ(span_count_last, 2);
    Set_window_factory(nullptr);
    Unload_all_windows();
}

const Input_error_case input_error_cases[] = {
    {"UnstableSupportsEnglish", true, false, false, "Eng"},
    {"MissingSpanLengthEnglish", false, true, false, "Eng"},
    {"NoLoadsNorwegian", false, false, true, "Nor"},
    {"UnstableSupportsNorwegian", true, false, false, "Nor"},
};

INSTANTIATE_TEST_SUITE_P(Flags, Pending_input_error, testing::ValuesIn(input_error_cases),
                         [](const testing::TestParamInfo<Input_error_case>& info) { return info.param.label; });

TEST(Recalculation, ThePassAfterAnInputErrorIsCompleteAgain)
{
    Start_default_project();
    support_error = true;
    Recalculate_all();
    ASSERT_FALSE(results_current);

    support_error = false;
    Recalculate_all();

    EXPECT_FALSE(any_input_error);
    EXPECT_TRUE(results_current);
    EXPECT_EQ(main_window().text("Lbl_mom_0"), "0.14");
}

TEST(Recalculation, EveryPassEndsWithTheNormalMousePointer)
{
    // Complete or stopped, the pass never leaves the hourglass the command before it showed.
    Start_default_project();
    Set_mouse_pointer(Mouse_pointer::hourglass);
    Recalculate_all();
    EXPECT_EQ(Current_mouse_pointer(), Mouse_pointer::normal);

    support_error = true;
    Set_mouse_pointer(Mouse_pointer::hourglass);
    Recalculate_all();
    EXPECT_FALSE(results_current);
    EXPECT_EQ(Current_mouse_pointer(), Mouse_pointer::normal);
}

TEST(Recalculation, LanguageFrameCaptionFollowsTheLanguage)
{
    Start_default_project();
    Recalculate_all();
    EXPECT_EQ(main_window().text("Fra_language"), "Language");
    language_code = "Nor";
    Recalculate_all();
    EXPECT_EQ(main_window().text("Fra_language"), "Språk");
}

TEST(Recalculation, NorwegianAndDanishAnnexesGiveTheirPartialFactorsOnTheLabels)
{
    Start_default_project();
    annex_code = "Nor";
    reliability_class_nor = 1;
    Recalculate_all();
    EXPECT_EQ(main_window().text("lbl_gammam0_2"), "1.05");
    EXPECT_EQ(main_window().text("lbl_gammam1_2"), "1.05");
    EXPECT_EQ(main_window().text("Lbl_kfi_2"), "0.90");

    annex_code = "Den";
    Recalculate_all();
    EXPECT_EQ(main_window().text("lbl_gammam0_2"), "1.10");
    EXPECT_EQ(main_window().text("lbl_gammam1_2"), "1.20");
}

TEST(Recalculation, OnlyTheNorwegianAnnexShowsTheLanguageButtons)
{
    Start_default_project();
    main_window().set_width("Fra_loadcomb_a_b", 2175);
    annex_code = "Nor";
    Recalculate_all();
    EXPECT_TRUE(main_window().visible("Fra_language"));
    EXPECT_DOUBLE_EQ(main_window().left("Opt_610a"), 108.75);

    annex_code = "Use";
    Recalculate_all();
    EXPECT_FALSE(main_window().visible("Fra_language"));
    EXPECT_DOUBLE_EQ(main_window().left("Opt_610a"), 652.5);
}

TEST(Recalculation, UserDefinedAnnexTakesTheUserValuesAndKeepsTheNationalLoadFactors)
{
    Start_default_project();
    annex_code = "Use";
    gamma_m0_user = 1.1f;
    gamma_m1_user = 1.25f;
    eta_user = 1.0f;
    load_factor_q1_610a = 0.123f;
    psi0_q1 = 0.4f;

    Recalculate_all();

    EXPECT_EQ(gamma_m0, 1.1f);
    EXPECT_EQ(gamma_m1, 1.25f);
    EXPECT_EQ(eta, 1.0f);
    EXPECT_EQ(steel_e_modulus, 210000.0f);
    EXPECT_EQ(main_window().text("lbl_gammam1_2"), "1.25");
    // The national load factors are not recomputed: nothing of psi0 is touched or shown.
    EXPECT_EQ(load_factor_q1_610a, 0.123f);
    EXPECT_EQ(psi0_q1, 0.4f);
    EXPECT_FALSE(main_window().written("Lbl_psi0_1_2"));
    EXPECT_EQ(main_window().text("Opt_610a"), "a");
    EXPECT_FALSE(main_window().visible("Fra_psi0"));
}

TEST(Recalculation, UnknownAnnexChangesNoLayoutButStillRunsTheFactorRoutines)
{
    Start_default_project();
    Recalculate_all();
    ASSERT_EQ(main_window().text("Opt_610a"), "6.10a");
    main_window().set_text("Opt_610a", "layout before");
    main_window().set_left("Opt_610a", 7);
    main_window().set_visible("Fra_psi0", false);
    main_window().set_visible("Fra_language", true);
    gamma_m0 = 1.3f;
    psi0_index_q1 = 2;

    annex_code = "Xyz";
    Recalculate_all();

    EXPECT_EQ(main_window().text("Opt_610a"), "layout before");
    EXPECT_EQ(main_window().left("Opt_610a"), 7);
    EXPECT_FALSE(main_window().visible("Fra_psi0"));
    EXPECT_TRUE(main_window().visible("Fra_language"));
    // psi0 is taken from its index whatever the annex; the unknown annex leaves the partial factors alone.
    EXPECT_EQ(psi0_q1, 0.4f);
    EXPECT_EQ(main_window().text("Lbl_psi0_1_2"), "0.4");
    EXPECT_EQ(gamma_m0, 1.3f);
    EXPECT_EQ(main_window().text("lbl_gammam0_2"), "1.30");
}

TEST(Recalculation, WebStiffenerInputFollowsTheSectionType)
{
    Start_default_project();
    Recalculate_all();
    EXPECT_TRUE(main_window().visible("cbuttsupport"));
    EXPECT_TRUE(main_window().enabled("cbuttsupport"));
    EXPECT_TRUE(main_window().enabled("Fra_web"));

    // A tube has no web to stiffen: the button is hidden and its frame disabled.
    section_type = 31;
    tube_d = 219.1f;
    tube_t = 8;
    Recalculate_all();
    ASSERT_TRUE(results_current);
    EXPECT_FALSE(main_window().visible("cbuttsupport"));
    EXPECT_FALSE(main_window().enabled("Fra_web"));
}

TEST(Recalculation, BucklingLabelsShowOnePerSpanWhenTheCheckIsOn)
{
    Start_default_project();
    Make_beam(3, 5.0f);
    Make_calc_points(n_calc_points, 50, calc_point_x);
    main_window().set_value("Check_vipping", 1);

    Recalculate_all();

    ASSERT_TRUE(results_current);
    EXPECT_FALSE(main_window().visible("lbl_m_acc_na"));
    EXPECT_TRUE(main_window().visible("Label8"));
    EXPECT_TRUE(main_window().visible("Label11"));
    EXPECT_TRUE(main_window().visible("Cmd_acc_moment"));
    for (int k = 0; k <= 4; ++k) {
        EXPECT_EQ(main_window().visible(Control_name("Lbl_span_no", k)), k < 3) << k;
        EXPECT_EQ(main_window().visible(Control_name("Lbl_ok", k)), k < 3) << k;
    }

    main_window().set_value("Check_vipping", 0);
    Recalculate_all();

    EXPECT_TRUE(main_window().visible("lbl_m_acc_na"));
    EXPECT_FALSE(main_window().visible("Label8"));
    EXPECT_FALSE(main_window().visible("Label11"));
    EXPECT_FALSE(main_window().visible("Cmd_acc_moment"));
    for (int k = 0; k <= 4; ++k) {
        EXPECT_FALSE(main_window().visible(Control_name("Lbl_span_no", k))) << k;
        EXPECT_FALSE(main_window().visible(Control_name("Lbl_ok", k))) << k;
    }
}

TEST(Recalculation, RefusedLoadRowStopsAfterTheRereadAndKeepsThePreviousResults)
{
    Start_default_project();
    Recalculate_all();
    ASSERT_TRUE(results_current);
    const float previous_uf = uf_m_max[1];
    // Span 7 does not exist: the G dialog refuses the row and shows itself again.
    Type_row(Load_case::g, Load_kind::uniform, 0, {"7", "20"});
    busy = true;

    Recalculate_all();

    EXPECT_TRUE(load_input_error);
    EXPECT_FALSE(results_current);
    EXPECT_FALSE(busy);
    EXPECT_EQ(uf_m_max[1], previous_uf);
    EXPECT_EQ(main_window().text("Lbl_mom_0"), "0.14");
    EXPECT_EQ(main_window().recorded_picture("Picresult").clear_count, 1);
}

TEST(Recalculation, SectionThatCannotBeVerifiedIsNotAnalysedAndShowsNotVerifiable)
{
    Start_default_project();
    Recalculate_all();
    ASSERT_EQ(main_window().text("Lbl_mom_0"), "0.14");
    // A welded I without flanges forms no section.
    section_type = 21;
    welded_i_h = 600;
    welded_i_b = 300;
    welded_i_tw = 12;
    welded_i_tf = 0;
    span_count_last = 4;

    Recalculate_all();

    EXPECT_FALSE(sec_valid);
    EXPECT_FALSE(results_current);
    EXPECT_FALSE(busy);
    EXPECT_EQ(span_count_last, 4);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(main_window().text(Control_name("Lbl_mom", k)), "n/v") << k;
        EXPECT_EQ(main_window().fore_color(Control_name("Lbl_mom", k)), color_dark_red) << k;
    }
    // The diagrams of the previous section are gone.
    EXPECT_EQ(main_window().recorded_picture("Picresult").clear_count, 2);
    EXPECT_TRUE(main_window().recorded_picture("Picresult").items.empty());
}

TEST(Recalculation, SpansWithoutStiffnessAreNotAnalysed)
{
    // E = 0 would make the stiffness matrix singular: no load case may be solved on it, and no
    // utilisation of the previous input may stay beside the new one.
    Start_default_project();
    Recalculate_all();
    ASSERT_EQ(main_window().text("Lbl_mom_0"), "0.14");
    steel_e_input = 0;

    Recalculate_all();

    EXPECT_FALSE(results_current);
    EXPECT_FALSE(busy);
    EXPECT_EQ(main_window().text("Lbl_mom_0"), "n/v");
    EXPECT_EQ(main_window().recorded_picture("Picresult").clear_count, 2);
}

TEST(Recalculation, SpansWithoutStiffnessShowEverySpanNotVerifiable)
{
    // An empty label would read as "nothing to check"; each span of the two says it could not be verified.
    Start_default_project();
    Recalculate_all();
    ASSERT_NE(main_window().text("Lbl_tau_0"), "");
    steel_e_input = 0;

    Recalculate_all();

    EXPECT_FALSE(results_current);
    for (int k = 0; k < 2; ++k) {
        for (const char* label : {"Lbl_mom", "Lbl_tau"}) {
            EXPECT_EQ(main_window().text(Control_name(label, k)), "n/v") << label << k;
            EXPECT_EQ(main_window().fore_color(Control_name(label, k)), color_dark_red) << label << k;
        }
    }
    EXPECT_EQ(main_window().text("Lbl_mom_2"), "");
    EXPECT_EQ(main_window().text("Lbl_bj_1"), "2");
    for (int s = 1; s <= 2; ++s)
        EXPECT_TRUE(span_not_verifiable[s]) << s;

    // With a modulus again the pass is complete and shows figures.
    steel_e_input = 210000;
    Recalculate_all();
    EXPECT_TRUE(results_current);
    EXPECT_EQ(main_window().text("Lbl_mom_0"), "0.14");
}

// Hat-shaped box with unequal flanges (type 25, the new-project plates) in S355, gamma_M0 1.0, tf2 = 15 mm:
// m_Rd = 355 x 1.75 / 1.0 x 15^2 / 6 = 23296.875 N mm / mm; with the lever arm of 60 mm the flange is
// overloaded above q = 23296.875 / 60 = 388.28 kN/m of factored line load.
TEST(Recalculation, FlangeLoadJustBelowTheLimitGivesNoMessage)
{
    // 1.35 x 287.4 = 387.99 kN/m on both spans.
    Start_hat_box_project("287.4");
    Recalculate_all();
    EXPECT_TRUE(Recorded_message_log().shown.empty());
    EXPECT_FALSE(hsq_flange_overloaded);
    EXPECT_EQ(hsq_flange_load_option, 0);
    EXPECT_TRUE(results_current);
    EXPECT_NE(main_window().text("Lbl_mom_0"), "n/v");
}

TEST(Recalculation, FlangeOverloadWarnsOncePerPassAndLeavesEverySpanNotVerifiable)
{
    // 1.35 x 288.9 = 390.02 kN/m on both spans.
    Start_hat_box_project("288.9");

    Recalculate_all();

    ASSERT_EQ(Recorded_message_log().shown.size(), 1u);
    EXPECT_EQ(Recorded_message_log().shown[0].text, " Flange overloaded! Program removes flangeloading ");
    EXPECT_EQ(hsq_flange_load_option, 0);
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(main_window().text(Control_name("Lbl_mom", k)), "n/v") << k;
    // The detailed results and the report say why.
    EXPECT_EQ(Not_verifiable_reason(), "Not verifiable: the factored line load overloads the bottom flange");

    // The option keeps the user's choice, so the next pass checks and warns again.
    Recalculate_all();
    EXPECT_EQ(Recorded_message_log().shown.size(), 2u);
    EXPECT_EQ(hsq_flange_load_option, 0);
}

// The line load of the flange check takes each load's own 6.10a factor. Euc with psi0 0.4 for Q1 and 0.7
// for Q2: gamma_G = 1.35, gamma_Q psi0 = 1.5 x 0.4 = 0.6 for Q1 and 1.5 x 0.7 = 1.05 for Q2 (EN 1990 6.10a).
// G 2, Q1 4 and Q2 3 kN/m on span 1: 1.35 x 2 + 0.6 x 4 + 1.05 x 3 = 2.7 + 2.4 + 3.15 = 8.25 kN/m. Q2 taken
// with Q1's factor would give 2.7 + 2.4 + 0.6 x 3 = 6.90 kN/m.
TEST(Recalculation, HatBoxLineLoadTakesTheFactorOfEachVariableLoad)
{
    Start_hat_box_project("2");
    Type_row(Load_case::g, Load_kind::uniform, 1, {"", ""});
    Type_row(Load_case::q1, Load_kind::uniform, 0, {"1", "4"});
    Type_row(Load_case::q2, Load_kind::uniform, 0, {"1", "3"});
    psi0_index_q1 = 2;
    psi0_index_q2 = 5;

    Recalculate_all();

    EXPECT_FLOAT_EQ(psi0_q1, 0.4f);
    EXPECT_FLOAT_EQ(psi0_q2, 0.7f);
    EXPECT_NEAR(load_uniform_factored_sum[1], 8.25, 1e-5);
    EXPECT_EQ(load_uniform_factored_sum[2], 0.0f);
    EXPECT_NEAR(hsq_line_load, 8.25, 1e-5);
}

TEST(Recalculation, FlangeLoadJustBelowTheLimitReducesTheMomentResistance)
{
    // 1.35 x 287.4 = 387.99 kN/m: H = 60 x 387.99 = 23279.4 of L 23296.875, factor (sqrt(1 - H/L) + 1.1) / 2
    // = 0.5637 on the moment resistance.
    Start_hat_box_project("287.4");
    Recalculate_all();
    ASSERT_TRUE(Recorded_message_log().shown.empty());
    const double q = 1.35 * 287.4;
    EXPECT_NEAR(hsq_line_load, q, 1e-3);
    const double factor = (std::sqrt(1 - 60 * q / 23296.875) + 1.1) / 2;
    EXPECT_NEAR(hsq_flange_load_factor, factor, 1e-3);
    EXPECT_NEAR(hsq_flange_load_factor, 0.5637, 1e-3);
    EXPECT_NEAR(sec_my_rd_topc, factor * sec_w_used_topc * 355 / 1e6, 1e-3 * sec_my_rd_topc);
}

TEST(Recalculation, FlangeOverloadOnTheFirstSpanIsFoundThoughTheLastCarriesLess)
{
    // Span 1: 1.35 x 288.9 = 390.02 kN/m overloads the flange; span 2: 1.35 x 74.1 = 100.04 kN/m does not.
    Start_hat_box_project("288.9");
    Type_row(Load_case::g, Load_kind::uniform, 1, {"2", "74.1"});
    Recalculate_all();
    ASSERT_EQ(Recorded_message_log().shown.size(), 1u);
    EXPECT_EQ(Recorded_message_log().shown[0].text, " Flange overloaded! Program removes flangeloading ");
    EXPECT_NEAR(hsq_line_load, 1.35 * 288.9, 1e-3);
    EXPECT_EQ(hsq_flange_load_option, 0);
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(main_window().text(Control_name("Lbl_mom", k)), "n/v") << k;
}

TEST(Recalculation, ClassFourTubeLeavesEverySpanNotVerifiable)
{
    // Tube 600 x 6 in S355: d/t 100 above 90 eps^2 = 90 x 235 / 355 = 59.6, class 4. Its wall would buckle
    // before Wel,y fy is reached, so no span is verified with it.
    Start_default_project();
    section_type = 31;
    tube_d = 600;
    tube_t = 6;
    Recalculate_all();
    EXPECT_EQ(tube_class, 4);
    EXPECT_FALSE(sec_valid);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(main_window().text(Control_name("Lbl_mom", k)), "n/v") << k;
        EXPECT_EQ(main_window().text(Control_name("Lbl_tau", k)), "n/v") << k;
    }
    // Its stiffness is that of its wall: the beam is analysed and its diagrams drawn all the same.
    EXPECT_TRUE(sec_stiffness_known);
    EXPECT_TRUE(results_current);
    EXPECT_FALSE(main_window().recorded_picture("Picresult").items.empty());
    EXPECT_FALSE(main_window().recorded_picture("Picdisp").items.empty());
}

TEST(Recalculation, SelfWeightAloneOnASpanLeavesTheFlangeOptionAlone)
{
    Start_hat_box_project("10");
    Type_row(Load_case::g, Load_kind::uniform, 1, {"", ""});  // span 2 carries only its self-weight
    self_weight_on = true;

    Recalculate_all();

    EXPECT_EQ(hsq_flange_load_option, 0);
    EXPECT_TRUE(Recorded_message_log().shown.empty());
    EXPECT_TRUE(results_current);
}

// A main window whose option caption, when set by the pass, fires a handler that recalculates, as a
// control set from code does in the real window.
class Reentrant_main_form : public Recorded_form {
public:
    Reentrant_main_form() : Recorded_form(main_window_name, *Control_table_of(main_window_name)) {}
    void set_text(const std::string& control, const std::string& text) override
    {
        Recorded_form::set_text(control, text);
        if (control == "Opt_610a")
            Recalculate_all();
    }
};

TEST(Recalculation, CallDuringAPassRunsOneMorePassAfterIt)
{
    Reentrant_main_form* form = nullptr;
    Use_main_form_kind(form);
    Start_default_project();

    Recalculate_all();

    Set_window_factory(nullptr);
    ASSERT_NE(form, nullptr);
    // The outer pass and one deferred pass; the call made during the deferred pass does not start a third.
    EXPECT_EQ(recalculation_pass_count, 2);
    EXPECT_TRUE(results_current);
    EXPECT_FALSE(busy);
    EXPECT_FALSE(recalculation_running);
    EXPECT_FALSE(recalculation_pending);
    Unload_all_windows();
}

}

namespace {

struct Caption_language_case {
    const char* language;
    const char* beam_frame;   // frabjelk, from the beam part
    const char* steel_frame;  // Frastål, from the steel part
};

class Recalculation_captions : public testing::TestWithParam<Caption_language_case> {};

// Every language but English takes the Norwegian captions; the beam part runs first, then the steel part,
// the web input, the title and window caption, and after them the annex layout (Opt_610a).
TEST_P(Recalculation_captions, BeamPartThenSteelPartThenTitleBeforeTheAnnexLayout)
{
    const Caption_language_case& c = GetParam();
    Write_order_form* form = nullptr;
    Use_main_form_kind(form);
    Start_default_project();
    language_code = c.language;

    Recalculate_all();

    Set_window_factory(nullptr);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->text("frabjelk"), c.beam_frame);
    EXPECT_EQ(form->text("Frastål"), c.steel_frame);
    EXPECT_LT(form->first("mnufile"), form->first("mnustiff"));
    EXPECT_LT(form->first("mnustiff"), form->first("cbuttsupport"));
    EXPECT_LT(form->first("cbuttsupport"), form->first("(caption)"));
    EXPECT_LT(form->first("(caption)"), form->first("Opt_610a"));
    EXPECT_LT(form->first("Opt_610a"), form->order.size());
    Unload_all_windows();
}

INSTANTIATE_TEST_SUITE_P(Languages, Recalculation_captions,
                         testing::Values(Caption_language_case{"Eng", "Beam input", "Steel data "},
                                         Caption_language_case{"Nor", "Bjelke input", "Stål data "},
                                         Caption_language_case{"Xyz", "Bjelke input", "Stål data "}),
                         [](const testing::TestParamInfo<Caption_language_case>& info) {
                             return std::string(info.param.language);
                         });

TEST(Recalculation, EveryPassThatRunsIsCounted)
{
    Start_default_project();
    EXPECT_EQ(recalculation_pass_count, 0);
    Recalculate_all();
    EXPECT_EQ(recalculation_pass_count, 1);
    // A pass stopped at an input error has run too.
    any_input_error = true;
    span_input_error = true;
    Recalculate_all();
    EXPECT_EQ(recalculation_pass_count, 2);
    EXPECT_FALSE(results_current);

    model_reset();
    EXPECT_EQ(recalculation_pass_count, 0);
}

// A main window on which the scratch result file disappears between the analysis and the code check (the
// buckling labels are set just before the check reads the files back).
class Lost_scratch_file_form : public Recorded_form {
public:
    void set_visible(const std::string& control, bool visible) override
    {
        Recorded_form::set_visible(control, visible);
        if (control == "Cmd_acc_moment" && lose_file) {
            const auto path = Scratch_file_path("Resultater");
            if (path)
                std::filesystem::remove(*path);
        }
    }
    bool lose_file = false;
};

TEST(Recalculation, ResultsThatCannotBeReadBackAreNotCurrent)
{
    Lost_scratch_file_form* form = nullptr;
    Use_main_form_kind(form);
    Start_default_project();
    Recalculate_all();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(results_current);

    form->lose_file = true;
    busy = true;
    Recalculate_all();
    Set_window_factory(nullptr);

    EXPECT_FALSE(results_current);
    EXPECT_FALSE(busy);
    // One box, naming the folder and the system's reason.
    ASSERT_EQ(Recorded_message_log().shown.size(), 1u);
    EXPECT_EQ(Recorded_message_log().shown[0].text, "The results cannot be kept in the scratch folder\n" +
                                                         *Scratch_folder() +
                                                         "\n(No such file or directory).\n\nEvery span shows n/v "
                                                         "until the folder can be used again.");
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(form->text(Control_name("Lbl_mom", k)), "n/v") << k;

    // With the file written again the next pass is current once more.
    form->lose_file = false;
    Recalculate_all();
    EXPECT_TRUE(results_current);
    EXPECT_EQ(form->text("Lbl_mom_0"), "0.14");
    Unload_all_windows();
}

TEST(Recalculation, UnloadedSpanWithSelfWeightDoesNotSwitchTheOverloadCheckOff)
{
    // Span 1 carries no dialog load, only its self-weight; span 2 carries 1.35 x 288.9 = 390.02 kN/m.
    Start_hat_box_project("288.9");
    Type_row(Load_case::g, Load_kind::uniform, 0, {"2", "288.9"});
    Type_row(Load_case::g, Load_kind::uniform, 1, {"", ""});
    self_weight_on = true;

    Recalculate_all();

    ASSERT_EQ(Recorded_message_log().shown.size(), 1u);
    EXPECT_EQ(Recorded_message_log().shown[0].text, " Flange overloaded! Program removes flangeloading ");
    EXPECT_EQ(hsq_flange_load_option, 0);
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(main_window().text(Control_name("Lbl_mom", k)), "n/v") << k;
}

}
