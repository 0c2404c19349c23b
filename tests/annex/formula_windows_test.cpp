// The combination-formula windows on their recorded forms: the widths and the introductory lines from the
// main window's width when a window loads, the texts of each activation in the language of the moment, the
// fixed expressions, and the main window's formula button.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/load_factors.h"
#include "annex/formula_windows.h"
#include "annex/info_windows.h"
#include "annex/annex_window_cases.h"
#include "model/model.h"
#include "platform/windows.h"

namespace {
constexpr double main_width = 15360;  // 1024 pixels at 15 twips per pixel
constexpr double main_height = 11116.8;

class FormulaWindows : public testing::Test {
protected:
    // Each test starts from a 15360 x 11116.8 twip main window, so sizes derived from it on
    // loading are known even after an earlier test changed the width.
    void SetUp() override
    {
        Main_form().set_width(main_window_name, main_width);
        Main_form().set_height(main_window_name, main_height);
    }

    // Finds the design by window name with a linear search. On no match it records a non-fatal
    // failure and hands back the first design, so the caller still gets a reference and the test
    // goes on to report further differences.
    static const Formula_window_design& design(const std::string& window)
    {
        for (const Formula_window_design& d : Formula_window_designs())
            if (window == d.window)
                return d;
        ADD_FAILURE() << "no design " << window;
        return Formula_window_designs().front();
    }

    // Loads the window (its layout) and activates it as showing it does.
    static Form& opened(const std::string& window)
    {
        // Window loads the form with its layout. The user-defined window is activated by its own
        // routine, which takes no design, and every other window is activated from the design of
        // its name.
        Form& f = Window(window);
        if (window == user_formula_window_name)
            User_formula_window_activate(f);
        else
            Formula_window_activate(f, design(window));
        return f;
    }
};

// One case of the width test: a window and the fraction of the main window's width it should take.
struct Window_width {
    const char* window;
    double factor;
};

// Joins the fixture's SetUp with a Window_width parameter.
class FormulaWindowWidths : public FormulaWindows, public testing::WithParamInterface<Window_width> {};
}

// The stated fraction of the main window's width, whatever that width is; the outer frame 0.019 and 0.95
// of the window's, the first line at 0.05 of the outer frame's width and height, the second line right
// under it (the user-defined window: 15 twips lower, its third line too).
TEST_P(FormulaWindowWidths, WindowIsItsFractionOfTheMainWindowWide)
{
    const Window_width c = GetParam();
    // Two main widths show that the fraction holds at any width; for example, 0.37 x 15360 gives
    // 5683.2 twips and 0.37 x 18000 gives 6660.
    for (const double main : {main_width, 18000.0}) {
        Main_form().set_width(main_window_name, main);
        Form& f = Window(c.window);
        const double w = c.factor * main;
        EXPECT_DOUBLE_EQ(f.width(c.window), w) << main;
        EXPECT_DOUBLE_EQ(f.left("Fra_outer"), 0.019 * w);
        EXPECT_DOUBLE_EQ(f.width("Fra_outer"), 0.95 * w);
        EXPECT_DOUBLE_EQ(f.left("Lbl_line1"), 0.05 * 0.95 * w);
        EXPECT_DOUBLE_EQ(f.top("Lbl_line1"), 0.05 * f.height("Fra_outer"));
        EXPECT_DOUBLE_EQ(f.left("Lbl_line2"), f.left("Lbl_line1"));
        // Only the user-defined window leaves 15 twips between its introductory lines.
        const bool user = std::string(c.window) == user_formula_window_name;
        const double extra = user ? 15 : 0;
        EXPECT_DOUBLE_EQ(f.top("Lbl_line2"), f.top("Lbl_line1") + f.height("Lbl_line1") + extra);
        if (user) {
            EXPECT_DOUBLE_EQ(f.left("Lbl_line3"), f.left("Lbl_line1"));
            EXPECT_DOUBLE_EQ(f.top("Lbl_line3"), f.top("Lbl_line2") + f.height("Lbl_line2") + 15);
        }
        // The button inside the outer frame, the outer frame inside the window.
        EXPECT_LE(f.top("Command1") + f.height("Command1"), f.height("Fra_outer"));
        EXPECT_LE(f.left("Command1") + f.width("Command1"), f.width("Fra_outer"));
        EXPECT_LE(f.top("Fra_outer") + f.height("Fra_outer"), f.height(c.window));
        // OK unloads the window, so the next pass's Window call loads it again at the new main
        // width; without this, the second width would find the window already loaded at the first.
        Info_window_ok_Click(c.window);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, FormulaWindowWidths,
                         testing::Values(Window_width{"frm_B_loadcomb_ec", 0.37}, Window_width{"frm_B_loadcomb_no", 0.37},
                                         Window_width{"frm_B_loadcomb_den", 0.37}, Window_width{"frm_B_loadcomb_sw", 0.36},
                                         Window_width{"frm_B_loadcomb_uk", 0.36}, Window_width{"frm_B_loadcomb_fin", 0.35},
                                         Window_width{"frm_B_loadcomb_user", 0.39}),
                         [](const testing::TestParamInfo<Window_width>& info) {
                             // Drops the 15 characters of "frm_B_loadcomb_", so the cases are
                             // named ec, no, den, sw, uk, fin and user.
                             return std::string(info.param.window).substr(15);
                         });

TEST_F(FormulaWindows, FramesAndExpressionsStayInsideTheWindow)
{
    // Positions are compared with their container's width and height, so each child's left and top
    // are taken as relative to the frame that holds it.
    for (const Formula_window_design& d : Formula_window_designs()) {
        Form& f = Window(d.window);
        const double combinations_right = f.left("Fra_combinations") + f.width("Fra_combinations");
        EXPECT_LE(combinations_right, f.width("Fra_outer")) << d.window;
        for (const char* frame : {"Fra_uls", "Fra_sls"})
            EXPECT_LE(f.left(frame) + f.width(frame), f.width("Fra_combinations")) << d.window << " " << frame;
        for (const char* expression : {"Lbl_610a_expr", "Lbl_610b_expr"})
            EXPECT_LE(f.left(expression) + f.width(expression), f.width("Fra_uls")) << d.window << " " << expression;
        EXPECT_LE(f.top("Fra_sls") + f.height("Fra_sls"), f.height("Fra_combinations")) << d.window;
        // The SLS frame must sit wholly below the ULS frame, and the OK button below the
        // combinations frame.
        EXPECT_GE(f.top("Fra_sls"), f.top("Fra_uls") + f.height("Fra_uls")) << d.window;
        EXPECT_GE(f.top("Command1"), f.top("Fra_combinations") + f.height("Fra_combinations")) << d.window;
    }
    // The user-defined window lays out differently: its legend stands to the right of the ULS
    // frame and its button to the right of the SLS frame.
    Form& user = Window(user_formula_window_name);
    EXPECT_GE(user.left("Lbl_legend"), user.left("Fra_uls") + user.width("Fra_uls"));
    EXPECT_LE(user.left("Lbl_legend") + user.width("Lbl_legend"), user.width("Fra_outer"));
    EXPECT_GE(user.top("Fra_sls"), user.top("Fra_uls") + user.height("Fra_uls"));
    EXPECT_GE(user.left("Command1"), user.left("Fra_sls") + user.width("Fra_sls"));
}

TEST_F(FormulaWindows, UkWindowShowsItsOwnFactorAndFirstLine)
{
    Form& f = opened("frm_B_loadcomb_uk");

    EXPECT_EQ(f.caption(), "Loadcombination 6.10a og 6.10b - United Kingdom");
    EXPECT_EQ(f.text("Lbl_line1"), "The following combinations of basic loads and loadfactors ");
    EXPECT_EQ(f.text("Lbl_line2"), "are used to establish design situasjon 6.10a og 6.10b");
    EXPECT_EQ(f.text("Lbl_610a"), "6.10a :");
    EXPECT_EQ(f.text("Lbl_610b_expr"), "0.925*1.35*G + 1.5*Q1 +1.5*psi0_2*Q2");
    EXPECT_EQ(f.text("Fra_sls"), "SLS (Characteristic combination)");
    EXPECT_EQ(f.text("Lbl_614b_expr"), "G + Q1 + psi0_2*Q2");
    EXPECT_EQ(f.text("Command1"), "OK");
}

TEST_F(FormulaWindows, NorwayWindowFollowsTheLanguageAndKeepsItsExpressions)
{
    // The language is read when the window is activated, so it must be set before opened is
    // called.
    language_code = "Nor";
    Form& nor = opened("frm_B_loadcomb_no");
    EXPECT_EQ(nor.caption(), "Design situasjon 6.10a og 6.10.b - Norge");
    EXPECT_EQ(nor.text("Lbl_line1"), "Følgende kombinasjoner av basis laster og lastfaktorer");
    EXPECT_EQ(nor.text("Lbl_line2"), "er brukt for å etablere design situasjon 6.10a og 6.10b");
    const std::vector<std::string> expressions = {nor.text("Lbl_610a_expr"), nor.text("Lbl_610b_expr"),
                                                  nor.text("Lbl_614b_expr")};
    // Kfi on the variable loads, none on G, as the pass applies them.
    EXPECT_EQ(expressions[0], " 1.35*G + Kfi*1.5*psi0_1*Q1 + Kfi*1.5*psi0_2*Q2");
    EXPECT_EQ(expressions[1], " 0.89*1.35*G + Kfi*1.5*Q1 + Kfi*1.5*psi0_2*Q2");
    // Unloading before the language changes makes the second opening load and activate the window
    // afresh.
    Info_window_ok_Click("frm_B_loadcomb_no");

    language_code = "Eng";
    Form& eng = opened("frm_B_loadcomb_no");
    EXPECT_EQ(eng.caption(), "Design situation 6.10a og 6.10.b - Norway");
    EXPECT_EQ(eng.text("Lbl_line2"), "are used to establish design situation 6.10a and 6.10b");
    // The expressions must be the same text in both languages.
    EXPECT_EQ((std::vector<std::string>{eng.text("Lbl_610a_expr"), eng.text("Lbl_610b_expr"), eng.text("Lbl_614b_expr")}),
              expressions);
}

TEST_F(FormulaWindows, AnnexWindowsOtherThanNorwayAreEnglishUnderNorwegian)
{
    language_code = "Nor";
    for (const Formula_window_design& d : Formula_window_designs()) {
        // Compared as std::string so the annex texts, not their addresses, decide.
        if (d.annex == std::string("Nor"))
            continue;
        Form& f = opened(d.window);
        // rfind with position 0 returns 0 only when the text starts with the prefix.
        EXPECT_EQ(f.caption().rfind("Loadcombination 6.10a og 6.10b", 0), 0u) << d.window;
        EXPECT_EQ(f.text("Lbl_line1").rfind("The following combinations", 0), 0u) << d.window;
    }
    // Only the Eurocode window names the leading variable load on its frame.
    EXPECT_EQ(opened("frm_B_loadcomb_ec").text("Fra_combinations"), "Variable load V1 as main load");
    EXPECT_EQ(opened("frm_B_loadcomb_fin").text("Fra_combinations"), "");
    EXPECT_EQ(opened("frm_B_loadcomb_fin").text("Lbl_610a_expr"), "Kfi*1.35*G ");
    EXPECT_EQ(opened("frm_B_loadcomb_den").text("Lbl_610a_expr"), "Kfi*1.2*G ");
}

TEST_F(FormulaWindows, UserWindowUnderEnglish)
{
    language_code = "Eng";
    Form& f = opened(user_formula_window_name);

    EXPECT_EQ(f.caption(), "Design situation a og b");
    EXPECT_EQ(f.text("Lbl_legend"), "LF_uls og LF_sls represent user defined loadfactors for repektive ULS og SLS. ");
    EXPECT_EQ(f.text("Lbl_line3"), "loads Q1 and Q2");
    EXPECT_EQ(f.text("Lbl_loads"), "      Loads");
    EXPECT_EQ(f.text("Lbl_combination"), "Load-    combination ");
    EXPECT_EQ(f.text("Lbl_row_b"), "       b :");
    EXPECT_EQ(f.text("Lbl_b_g"), "LF_uls_b ");
    EXPECT_EQ(f.text("Lbl_b_q2"), "LF_uls_b");
    EXPECT_EQ(f.text("Lbl_a_q1"), "LF_uls_a");
    EXPECT_EQ(f.text("Lbl_head_q1"), "    Q1");
    EXPECT_EQ(f.text("Fra_sls"), "SLS ");
    EXPECT_EQ(f.text("Lbl_sls_expr"), "LF_sls*G + LF_sls*Q1 +LF_sls*Q2");
}

TEST_F(FormulaWindows, UserWindowUnderNorwegian)
{
    language_code = "Nor";
    Form& f = opened(user_formula_window_name);

    EXPECT_EQ(f.caption(), "Design situasjon a og b - User defined");
    EXPECT_EQ(f.text("Lbl_line1"), "For lastkombinasjon a og b må brukeren definere lastfaktorer i");
    EXPECT_EQ(f.text("Lbl_line2"), "lastformene for permanent last G og de to variable ");
    EXPECT_EQ(f.text("Lbl_legend"), "LF_uls og LF_sls representerer valgte lastfakatorer for repektive ULS og SLS. ");
    EXPECT_EQ(f.text("Lbl_loads"), "      Laster");
    EXPECT_EQ(f.text("Lbl_combination"), "Last-    kombinasjon");
    EXPECT_EQ(f.text("Lbl_b_g"), "LF_uls_b ");
}

class FormulaButton : public FormulaWindows, public testing::WithParamInterface<Annex_window> {};

// Opening the window must not run a recalculation pass, so the pass count before and after the
// click must match.
TEST_P(FormulaButton, OpensTheWindowOfTheAnnexModally)
{
    const Annex_window c = GetParam();
    annex_code = c.annex;
    const int passes = recalculation_pass_count;

    Cmd_610a_b_Click();

    EXPECT_EQ(recalculation_pass_count, passes);
    Expect_only_shown_modally(c);
}

// "Uk" without its blank and the empty code open no window at all, since only "Uk " matches the UK
// window.
INSTANTIATE_TEST_SUITE_P(
    Annexes, FormulaButton,
    testing::Values(Annex_window{"Euc", "frm_B_loadcomb_ec"}, Annex_window{"Swe", "frm_B_loadcomb_sw"},
                    Annex_window{"Nor", "frm_B_loadcomb_no"}, Annex_window{"Den", "frm_B_loadcomb_den"},
                    Annex_window{"Uk ", "frm_B_loadcomb_uk"}, Annex_window{"Fin", "frm_B_loadcomb_fin"},
                    Annex_window{"Use", "frm_B_loadcomb_user"}, Annex_window{"Uk", nullptr}, Annex_window{"", nullptr}),
    Annex_case_name);

TEST_F(FormulaWindows, ButtonDoesNothingWhileBusy)
{
    annex_code = "Euc";
    // While busy is set, the click must leave the Eurocode window unloaded.
    busy = true;

    Cmd_610a_b_Click();

    EXPECT_FALSE(Window_loaded("frm_B_loadcomb_ec"));
}

TEST_F(FormulaWindows, OkUnloadsSoTheNextOpeningTakesTheWidthOfThatMoment)
{
    // The width is fixed when the window loads, here 0.36 x 15360 = 5529.6.
    EXPECT_DOUBLE_EQ(Window("frm_B_loadcomb_sw").width("frm_B_loadcomb_sw"), 0.36 * main_width);

    Info_window_ok_Click("frm_B_loadcomb_sw");
    EXPECT_FALSE(Window_loaded("frm_B_loadcomb_sw"));
    Main_form().set_width(main_window_name, 10000);

    // After unloading, the new main width of 10000 gives 0.36 x 10000 = 3600.
    EXPECT_DOUBLE_EQ(Window("frm_B_loadcomb_sw").width("frm_B_loadcomb_sw"), 3600);
}

namespace {
// The factors an expression of a window gives G, Q1 and Q2: terms joined by "+", each a product of numbers
// and symbols ending in its load ("V1" names Q1, the leading variable load). A load the text leaves out
// counts as 0.0001, the factor Finland and Denmark put on the variable loads of 6.10a.
struct Text_factors {
    double g = 0.0001, q1 = 0.0001, q2 = 0.0001;
};

// Strips blanks only, not tabs. A text made only of blanks gives "", for example " 1.35*G "
// becomes "1.35*G".
std::string trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Splits the expression on '+' into terms and each term on '*' into factors. Every factor but the
// last is a symbol looked up in symbols or else a number read by std::stod, and the product goes
// to the load named by the last factor. With Kfi 0.9 and psi0_2 0.3, "Kfi*1.5*psi0_2*Q2" gives Q2
// 0.9 x 1.5 x 0.3 = 0.405. A bare "G" gives 1, and a load named twice keeps its later term.
Text_factors factors_of_text(const std::string& expression, const std::map<std::string, double>& symbols)
{
    Text_factors f;
    std::stringstream terms(expression);
    std::string term;
    while (std::getline(terms, term, '+')) {
        std::stringstream parts(trimmed(term));
        std::vector<std::string> factors;
        for (std::string part; std::getline(parts, part, '*');)
            factors.push_back(trimmed(part));
        // A term of blanks only, such as the one between "+ +", yields no factors and is reported
        // rather than read as a load.
        if (factors.empty()) {
            ADD_FAILURE() << "an empty term in " << expression;
            continue;
        }
        double value = 1;
        for (size_t i = 0; i + 1 < factors.size(); ++i) {
            const auto symbol = symbols.find(factors[i]);
            // A factor that is neither a known symbol nor a number makes std::stod throw, which
            // fails the test.
            value *= symbol != symbols.end() ? symbol->second : std::stod(factors[i]);
        }
        const std::string& load = factors.back();
        if (load == "G")
            f.g = value;
        else if (load == "Q1" || load == "V1")
            f.q1 = value;
        else if (load == "Q2")
            f.q2 = value;
        else
            ADD_FAILURE() << "no load " << load << " in " << expression;
    }
    return f;
}

// Addresses of the pass's factor variables, read only after Set_load_factors has run for the annex
// under test.
struct Pass_factors {
    const float *g, *q1, *q2;
};
}

// Class 1 everywhere (EN 1990 Table B3 KFI 0.9 for Norway, Finland and Denmark; Sweden's Sk 0.83 for class 1)
// and psi0 0.5 for Q1, 0.3 for Q2, so no symbol stands at 1: each window's three expressions, with these
// values for their symbols, give the factors the pass applies.
TEST_F(FormulaWindows, ExpressionsGiveThePassFactorsOfTheirAnnex)
{
    reliability_class_nor = 1;
    safety_class_swe = safety_class_fin = safety_class_den = 1;
    psi0_index_q1 = 3;  // 0.2 + 0.1 x 3
    // 0.2 + 0.1 x 1 gives the 0.3 used for psi0_2.
    psi0_index_q2 = 1;
    const std::map<std::string, std::map<std::string, double>> symbols_of_annex = {
        {"Euc", {}}, {"Uk ", {}}, {"Nor", {{"Kfi", 0.9}}}, {"Fin", {{"Kfi", 0.9}}}, {"Den", {{"Kfi", 0.9}}},
        {"Swe", {{"Sk", 0.83}}}};
    // Each row pairs a label with a pointer to the design's expression member and with the three
    // pass factors that expression should reproduce.
    const struct {
        const char* label;
        const char* Formula_window_design::*expression;
        Pass_factors pass;
    } rows[] = {
        {"6.10a", &Formula_window_design::expression_610a,
         {&load_factor_g_610a, &load_factor_q1_610a, &load_factor_q2_610a}},
        {"6.10b", &Formula_window_design::expression_610b,
         {&load_factor_g_610b, &load_factor_q1_610b, &load_factor_q2_610b}},
        {"6.14b", &Formula_window_design::expression_614b,
         {&load_factor_g_sls, &load_factor_q1_sls, &load_factor_q2_sls}},
    };
    // Every design needs an entry in symbols_of_annex, or at() below throws. The user-defined
    // window is not among the designs, which covers the six annexes listed.
    ASSERT_EQ(Formula_window_designs().size(), symbols_of_annex.size());
    for (const Formula_window_design& d : Formula_window_designs()) {
        annex_code = d.annex;
        // annex_code must be set first, so that the factors the pass computes belong to this
        // annex.
        Set_load_factors();
        std::map<std::string, double> symbols = symbols_of_annex.at(d.annex);
        symbols["psi0_1"] = 0.5;
        symbols["psi0_2"] = 0.3;
        Form& f = opened(d.window);
        const char* labels[] = {"Lbl_610a_expr", "Lbl_610b_expr", "Lbl_614b_expr"};
        for (int r = 0; r < 3; ++r) {
            const std::string shown = f.text(labels[r]);
            // The label must show exactly the design's expression before it is parsed, so that a
            // parsing difference cannot hide a text difference.
            ASSERT_EQ(shown, d.*rows[r].expression) << d.window;
            const Text_factors text = factors_of_text(shown, symbols);
            const std::string where = std::string(d.window) + " " + rows[r].label + ": " + shown;
            // The pass's factors are singles.
            EXPECT_NEAR(text.g, *rows[r].pass.g, 1e-6) << where << " G";
            EXPECT_NEAR(text.q1, *rows[r].pass.q1, 1e-6) << where << " Q1";
            EXPECT_NEAR(text.q2, *rows[r].pass.q2, 1e-6) << where << " Q2";
        }
        // Unloads before the next annex, so each window is opened afresh with that annex's
        // settings.
        Info_window_ok_Click(d.window);
    }
}
