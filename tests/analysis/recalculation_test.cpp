// The central recalculation: annex factors and layout, moduli and stiffness data, the main window's web,
// buckling and factor controls, the stops that keep the previous results, and the guard against nesting.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "analysis/recalculation.h"
#include "model/model.h"
#include "platform/windows.h"

namespace {

Recorded_form& main_window()
{
    return Recorded_window(main_window_name);
}

// Two 5 m spans on simple supports, E = 210000 N/mm2, Iy = 3.692e7 mm4 (HEA 200), annex "Euc" with psi0 0.7.
void default_beam()
{
    span_count = 2;
    n_nodes = 3;
    span_length[1] = span_length[2] = 5;
    start_support_code = end_support_code = "R";
    node_support_code[1] = node_support_code[3] = "R";
    steel_e_input = 210000;
    sec_iy = 3.692e7f;
    steel_fy = 355;
    annex_code = "Euc";
    psi0_index_q1 = psi0_index_q2 = 5;
    busy = true;
}

TEST(Recalculation, CompletePassSetsFactorsModuliAndStiffnessData)
{
    default_beam();
    span_count_last = 5;

    Recalculate_all();

    // EN 1990 recommended values with psi0 = 0.7: Q1 6.10a = 0.7 x 1.5 = 1.05; gamma_M0 = 1.0.
    EXPECT_FLOAT_EQ(load_factor_q1_610a, 1.05f);
    EXPECT_EQ(gamma_m0, 1.0f);
    EXPECT_EQ(main_window().text("lbl_gammam0_2"), "1.00");
    EXPECT_EQ(main_window().text("lbl_gammam1_2"), "1.00");
    EXPECT_EQ(main_window().text("Opt_610a"), "6.10a");
    // 1000 x 210000 N/mm2 = 2.1e8 kN/m2; 3.692e7 mm4 = 3.692e-5 m4 on every span.
    EXPECT_EQ(beam_e_modulus, 2.1e8);
    EXPECT_EQ(steel_e_modulus, 210000.0f);
    EXPECT_DOUBLE_EQ(span_inertia[1], 3.692e-5);
    EXPECT_DOUBLE_EQ(span_inertia[2], 3.692e-5);
    EXPECT_EQ(n_equations, 6);
    EXPECT_EQ(span_count_last, 2);
    EXPECT_FALSE(busy);
    EXPECT_TRUE(results_current);
    EXPECT_EQ(main_window().recorded_picture("Picresult").clear_count, 1);
    EXPECT_EQ(main_window().recorded_picture("Picdisp").clear_count, 1);
}

TEST(Recalculation, LanguageFrameCaptionFollowsTheLanguage)
{
    default_beam();
    Recalculate_all();
    EXPECT_EQ(main_window().text("Fra_language"), "Language");
    language_code = "Nor";
    Recalculate_all();
    EXPECT_EQ(main_window().text("Fra_language"), "Språk");
}

TEST(Recalculation, NorwegianAnnexGivesItsPartialFactorsOnTheLabels)
{
    default_beam();
    annex_code = "Nor";
    reliability_class_nor = 1;
    Recalculate_all();
    EXPECT_EQ(main_window().text("lbl_gammam0_2"), "1.05");
    EXPECT_EQ(main_window().text("lbl_gammam1_2"), "1.05");
    EXPECT_EQ(main_window().text("Lbl_kfi_2"), "0.90");
    EXPECT_TRUE(main_window().visible("Fra_language"));

    annex_code = "Den";
    Recalculate_all();
    EXPECT_EQ(main_window().text("lbl_gammam0_2"), "1.10");
    EXPECT_EQ(main_window().text("lbl_gammam1_2"), "1.20");
    EXPECT_FALSE(main_window().visible("Fra_language"));
}

TEST(Recalculation, UserDefinedAnnexTakesTheUserValuesAndKeepsTheNationalLoadFactors)
{
    default_beam();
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
    EXPECT_FALSE(main_window().has_control("Lbl_psi0_1_2"));
    EXPECT_EQ(main_window().text("Opt_610a"), "a");
    EXPECT_FALSE(main_window().visible("Fra_psi0"));
}

TEST(Recalculation, UnknownAnnexChangesNoLayoutButStillRunsTheFactorRoutines)
{
    default_beam();
    Recalculate_all();
    ASSERT_EQ(main_window().text("Opt_610a"), "6.10a");
    main_window().set_text("Opt_610a", "layout before");
    gamma_m0 = 1.3f;
    psi0_index_q1 = 2;

    annex_code = "Xyz";
    Recalculate_all();

    EXPECT_EQ(main_window().text("Opt_610a"), "layout before");
    // psi0 is taken from its index whatever the annex; the unknown annex leaves the partial factors alone.
    EXPECT_EQ(psi0_q1, 0.4f);
    EXPECT_EQ(main_window().text("Lbl_psi0_1_2"), "0.4");
    EXPECT_EQ(gamma_m0, 1.3f);
    EXPECT_EQ(main_window().text("lbl_gammam0_2"), "1.30");
}

struct Web_case {
    const char* label;
    int16_t section_type;
    bool button_visible, button_enabled, frame_enabled;
};

void PrintTo(const Web_case& c, std::ostream* os)
{
    *os << c.label;
}

class Web_stiffener_input : public testing::TestWithParam<Web_case> {};

TEST_P(Web_stiffener_input, FollowsTheSectionType)
{
    const Web_case& c = GetParam();
    default_beam();
    section_type = c.section_type;
    Recalculate_all();
    EXPECT_EQ(main_window().visible("cbuttsupport"), c.button_visible);
    EXPECT_EQ(main_window().enabled("cbuttsupport"), c.button_enabled);
    EXPECT_EQ(main_window().enabled("Fra_web"), c.frame_enabled);
}

// A tube has no web stiffeners (the button is hidden, its frame disabled); the general section shows the
// button disabled.
const Web_case web_cases[] = {
    {"Hea", 1, true, true, true},
    {"Tube", 31, false, true, false},
    {"General", 41, true, false, true},
};

INSTANTIATE_TEST_SUITE_P(SectionTypes, Web_stiffener_input, testing::ValuesIn(web_cases),
                         [](const testing::TestParamInfo<Web_case>& info) { return info.param.label; });

TEST(Recalculation, BucklingLabelsShowOnePerSpanWhenTheCheckIsOn)
{
    default_beam();
    span_count = 3;
    n_nodes = 4;
    span_length[3] = 5;
    node_support_code[3] = "R";
    node_support_code[4] = "R";
    main_window().set_value("Check_vipping", 1);

    Recalculate_all();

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
    default_beam();
    Recalculate_all();
    ASSERT_TRUE(results_current);
    load_input_error = true;
    sec_iy = 2.0e7f;
    span_count_last = 4;
    busy = true;

    Recalculate_all();

    EXPECT_FALSE(results_current);
    EXPECT_FALSE(busy);
    EXPECT_DOUBLE_EQ(span_inertia[1], 3.692e-5);
    EXPECT_EQ(span_count_last, 4);
    EXPECT_EQ(main_window().recorded_picture("Picresult").clear_count, 1);
}

TEST(Recalculation, SectionWithoutStiffnessStopsBeforeTheAnalysis)
{
    // Iy = 0 would make the stiffness matrix singular: no load case may be solved on it.
    default_beam();
    sec_iy = 0;
    span_count_last = 4;

    Recalculate_all();

    EXPECT_FALSE(results_current);
    EXPECT_FALSE(busy);
    EXPECT_EQ(span_count_last, 4);
    EXPECT_EQ(main_window().recorded_picture("Picresult").clear_count, 0);
}

// A main window whose option caption, when set by the pass, fires a handler that recalculates, as a
// control set from code does in the real window; counts the passes by the language frame's caption.
class Reentrant_main_form : public Recorded_form {
public:
    void set_text(const std::string& control, const std::string& text) override
    {
        Recorded_form::set_text(control, text);
        if (control == "Fra_language")
            ++passes;
        if (control == "Opt_610a")
            Recalculate_all();
    }
    int passes = 0;
};

TEST(Recalculation, CallDuringAPassRunsOneMorePassAfterIt)
{
    Reentrant_main_form* form = nullptr;
    Unload_all_windows();
    Set_window_factory([&form](const std::string& name) -> std::unique_ptr<Form> {
        if (name != main_window_name)
            return nullptr;
        auto made = std::make_unique<Reentrant_main_form>();
        form = made.get();
        return made;
    });
    default_beam();

    Recalculate_all();

    Set_window_factory(nullptr);
    ASSERT_NE(form, nullptr);
    // The outer pass and one deferred pass; the call made during the deferred pass does not start a third.
    EXPECT_EQ(form->passes, 2);
    EXPECT_TRUE(results_current);
    EXPECT_FALSE(busy);
    EXPECT_FALSE(recalculation_running);
    EXPECT_FALSE(recalculation_pending);
    Unload_all_windows();
}

}
