// The Setup dialog's input fields on screen (offscreen), typed into and left as a user does, under the
// annex "Use" with the user-defined grade so that every box takes input: the ranges of the five single
// boxes and their messages in both languages, the twelve load factors, the type mismatch on a point and on
// a comma system, Enter and Tab, the busy flag, and the safety-class options. A refused value never reaches
// the model. Screenshot of a refused box in the build folder.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "analysis/recalculation.h"
#include "annex/setup_dialog.h"
#include "annex/setup_dialog_fixture.h"
#include "files/defaults_file.h"
#include "model/model.h"
#include "platform/colors.h"
#include "platform/messages.h"
#include "platform/number_format.h"
#include "platform/windows.h"

namespace {
class SetupDialogFields : public Setup_dialog_fixture {
protected:
    // The program under "Use" with the user-defined grade of 355 N/mm2: every box of the dialog is open.
    void start_user_defined()
    {
        start("Use");
        steel_grade_index = steel_grade_last;
        ASSERT_EQ(steel_fy, 355.0f);
    }

    static QLineEdit& box(Qt_form& f, const char* name) { return *qobject_cast<QLineEdit*>(f.widget(name)); }

    // A refused box: its message shown once, the focus back in it, green, its whole text selected, no pass.
    static void expect_refused(Qt_form& f, const char* name, int passes, size_t messages_before)
    {
        EXPECT_EQ(Recorded_message_log().shown.size(), messages_before + 1) << name;
        EXPECT_EQ(f.focused_control(), name);
        EXPECT_EQ(f.back_color(name), color_bright_green) << name;
        EXPECT_EQ(box(f, name).selectedText(), box(f, name).text()) << name;
        EXPECT_EQ(recalculation_pass_count, passes) << name;
    }

    static const Recorded_messages::Entry& last_message() { return Recorded_message_log().shown.back(); }

    // "abc", "12abc" and blanks only are no number on either system: the mismatch message, the text kept, the
    // modulus unchanged.
    static void expect_mismatches_keep_the_modulus(Qt_form& f)
    {
        for (const char* typed : {"abc", "   ", "12abc"}) {
            SCOPED_TRACE(std::string("'") + typed + "'");
            const int passes = recalculation_pass_count;
            const size_t messages = Recorded_message_log().shown.size();
            type_and_leave(f, "Txt_emod", typed);
            EXPECT_EQ(f.text("Txt_emod"), typed);
            EXPECT_EQ(f.focused_control(), "Txt_emod");
            EXPECT_EQ(f.back_color("Txt_emod"), color_bright_green);
            EXPECT_EQ(recalculation_pass_count, passes);
            ASSERT_EQ(Recorded_message_log().shown.size(), messages + 1);
            EXPECT_EQ(Recorded_message_log().shown.back().text, "Input string mismatch ");
            EXPECT_EQ(Recorded_message_log().shown.back().icon, Msg_icon::warning);
            EXPECT_EQ(steel_e_input, 210000.0);
        }
    }
};

// One typing into a single box: refused (a message) or accepted (the value the model then holds).
struct Typing {
    const char* box;
    const char* typed;
    const char* shown;
    std::optional<float> stored;  // nullopt: refused
    const char* message;
    const char* title;
};

float stored_in(const char* box)
{
    const std::string b = box;
    if (b == "Txt_n_shear")
        return eta_user;
    if (b == "Txt_sect_gamma0")
        return gamma_m0_user;
    if (b == "Txt_buck_gamma1")
        return gamma_m1_user;
    if (b == "ifyk")
        return steel_fy;
    return static_cast<float>(steel_e_input);
}

// The bounds are compared in single precision, each bound itself accepted; the typed value is tested, not the
// one shown. A refused value gives way in the box to the one kept (the shipped eta 1.2, partial factors
// 1.0, fy 355, E 210000). Rows of one box follow each other, so that a refused box has the focus for the
// next typing.
const Typing english_typings[] = {
    {"Txt_n_shear", "0.99", "1.20", std::nullopt, "n  < 1.0  or  >  1.2 ", "Shear factor n"},
    {"Txt_n_shear", "1.21", "1.20", std::nullopt, "n  < 1.0  or  >  1.2 ", "Shear factor n"},
    {"Txt_n_shear", "1.0", "1.00", 1.0f, nullptr, nullptr},
    {"Txt_n_shear", "1.2", "1.20", 1.2f, nullptr, nullptr},
    {"Txt_sect_gamma0", "0.49", "1.00", std::nullopt, "gm0  < 0.5  or  >  1.5 ", "Partial factor"},
    {"Txt_sect_gamma0", "1.51", "1.00", std::nullopt, "gm0  < 0.5  or  >  1.5 ", "Partial factor"},
    {"Txt_sect_gamma0", "0.5", "0.50", 0.5f, nullptr, nullptr},
    {"Txt_sect_gamma0", "1.5", "1.50", 1.5f, nullptr, nullptr},
    {"Txt_buck_gamma1", "0.49", "1.00", std::nullopt, "gm1  < 0.5  or  >  1.5 ", "Partial factor"},
    {"Txt_buck_gamma1", "1.51", "1.00", std::nullopt, "gm1  < 0.5  or  >  1.5 ", "Partial factor"},
    {"Txt_buck_gamma1", "0.5", "0.50", 0.5f, nullptr, nullptr},
    {"Txt_buck_gamma1", "1.5", "1.50", 1.5f, nullptr, nullptr},
    {"ifyk", "49.9", "355", std::nullopt, "fyk  < 50  or  >  2000 ", "Material data"},
    {"ifyk", "2000", "2000", 2000.0f, nullptr, nullptr},
    {"ifyk", "50", "50", 50.0f, nullptr, nullptr},
    {"ifyk", "355.4", "355", 355.4f, nullptr, nullptr},
    {"Txt_emod", "999", "2.10E+5", std::nullopt, "= E-modulus < = 1000  ", ""},
    {"Txt_emod", "1000", "1.00E+3", 1000.0f, nullptr, nullptr},
    {"Txt_emod", "210000", "2.10E+5", 210000.0f, nullptr, nullptr},
};
}

TEST_F(SetupDialogFields, EachSingleBoxAcceptsItsRangeAndRefusesWhatLiesOutside)
{
    start_user_defined();
    EXPECT_TRUE(with_dialog([&](Qt_form& f) {
        ASSERT_TRUE(usable(f, "Txt_n_shear"));
        ASSERT_TRUE(usable(f, "ifyk"));
        for (const Typing& t : english_typings) {
            SCOPED_TRACE(std::string(t.box) + " " + t.typed);
            const float before = stored_in(t.box);
            const int passes = recalculation_pass_count;
            const size_t messages = Recorded_message_log().shown.size();

            type_and_leave(f, t.box, t.typed);

            EXPECT_EQ(f.text(t.box), t.shown);
            if (t.stored) {
                EXPECT_EQ(stored_in(t.box), *t.stored);
                EXPECT_EQ(f.back_color(t.box), color_white);
                EXPECT_EQ(recalculation_pass_count, passes + 1);
                EXPECT_EQ(Recorded_message_log().shown.size(), messages);
                EXPECT_NE(f.focused_control(), t.box);
                continue;
            }
            EXPECT_EQ(stored_in(t.box), before);
            expect_refused(f, t.box, passes, messages);
            ASSERT_FALSE(Recorded_message_log().shown.empty());
            EXPECT_EQ(last_message().text, t.message);
            EXPECT_EQ(last_message().title, t.title);
            EXPECT_EQ(last_message().buttons, Msg_buttons::ok);
            // The modulus warns with the exclamation mark; the other ranges show no icon.
            EXPECT_EQ(last_message().icon, std::string(t.box) == "Txt_emod" ? Msg_icon::warning : Msg_icon::none);
            if (std::string(t.box) == "ifyk")
                screenshot(f, "fyk-refused");
        }
    }));
    // The values in use after the last accepted ones: eta 1.2, gamma_M0 and gamma_M1 1.5 under "Use", and
    // the modulus of the analysis in kN/m2 (1 N/mm2 = 1000 kN/m2).
    EXPECT_FLOAT_EQ(eta, 1.2f);
    EXPECT_FLOAT_EQ(gamma_m0, 1.5f);
    EXPECT_FLOAT_EQ(gamma_m1, 1.5f);
    EXPECT_DOUBLE_EQ(beam_e_modulus, 2.1e8);
}

// fyk 49.9 is refused, although it would show as "50": the box shows the 355 kept instead, and leaving it
// again reads nothing (it once read the "50" it showed and took it).
TEST_F(SetupDialogFields, RefusedFykGivesWayToTheStrengthKept)
{
    start_user_defined();
    EXPECT_TRUE(with_dialog([&](Qt_form& f) {
        type_and_leave(f, "ifyk", "49.9");
        ASSERT_EQ(f.text("ifyk"), "355");
        ASSERT_EQ(steel_fy, 355.0f);
        const int passes = recalculation_pass_count;

        leave(f);

        EXPECT_EQ(steel_fy, 355.0f);
        EXPECT_EQ(recalculation_pass_count, passes);
        EXPECT_EQ(f.back_color("ifyk"), color_white);
        EXPECT_EQ(Recorded_message_log().shown.size(), 1u);
    }));
}

// The strength typed here is the one the checks use from now on, so the main window's own fyk box
// shows it too.
TEST_F(SetupDialogFields, AcceptedFykIsShownOnTheMainWindow)
{
    start_user_defined();
    EXPECT_TRUE(with_dialog([&](Qt_form& f) {
        type_and_leave(f, "ifyk", "275.4");
        EXPECT_FLOAT_EQ(steel_fy, 275.4f);
        EXPECT_EQ(Main_form().text("ifyk"), "275");
        type_and_leave(f, "ifyk", "2001");
        EXPECT_EQ(Main_form().text("ifyk"), "275");
    }));
}

// EN 1993-1-5 5.1(2): eta 1.2 up to S460, 1.0 above. The greyed factor box shows the eta of the pass
// whenever fy changes, not only when the dialog is activated or the annex chosen: fyk 500 typed under the
// user-defined grade shows 1.00, fyk 355 again 1.20, and a table grade chosen (S355) keeps 1.20.
TEST_F(SetupDialogFields, GreyedEtaFollowsTheYieldStrengthTyped)
{
    start("Euc");
    EXPECT_TRUE(with_dialog([&](Qt_form& f) {
        ASSERT_EQ(f.text("Txt_n_shear"), "1.20");
        EXPECT_FALSE(usable(f, "Txt_n_shear"));
        choose(f, "cbofyk", steel_grade_last);
        ASSERT_TRUE(usable(f, "ifyk"));
        const struct {
            const char* fyk;
            const char* eta_shown;
            float eta_of_pass;
        } steps[] = {{"500", "1.00", 1.0f}, {"460", "1.20", 1.2f}, {"461", "1.00", 1.0f}, {"355", "1.20", 1.2f}};
        for (const auto& step : steps) {
            type_and_leave(f, "ifyk", step.fyk);
            EXPECT_FLOAT_EQ(eta, step.eta_of_pass) << step.fyk;
            EXPECT_EQ(f.text("Txt_n_shear"), step.eta_shown) << step.fyk;
        }
        type_and_leave(f, "ifyk", "500");
        ASSERT_EQ(f.text("Txt_n_shear"), "1.00");
        screenshot(f, "eta-after-fyk-500");
        choose(f, "cbofyk", 2);  // S355 in the shipped material table
        EXPECT_FLOAT_EQ(steel_fy, 355.0f);
        EXPECT_EQ(f.text("Txt_n_shear"), "1.20");
    }));
}

// 210000 shows "2.10E+5"; leaving the box again without typing keeps 210000 (not re-read from the rounded
// text) and runs no pass. Halving E doubles every deflection (w ~ 1 / EI).
TEST_F(SetupDialogFields, ModulusShownWithItsPowerOfTenKeepsItsValueAndScalesTheDeflections)
{
    start_user_defined();
    EXPECT_TRUE(with_dialog([&](Qt_form& f) {
        type_and_leave(f, "Txt_emod", "210000");
        const float w = env_deflection_min[1][3];
        ASSERT_LT(w, 0.0f);

        type_and_leave(f, "Txt_emod", "105000");
        EXPECT_EQ(f.text("Txt_emod"), "1.05E+5");
        EXPECT_NEAR(env_deflection_min[1][3] / w, 2.0, 1e-5);

        type_and_leave(f, "Txt_emod", "210000");
        EXPECT_EQ(f.text("Txt_emod"), "2.10E+5");
        const int passes = recalculation_pass_count;
        f.set_focus("Txt_emod");
        QCoreApplication::processEvents();
        leave(f);
        EXPECT_EQ(steel_e_input, 210000.0);
        EXPECT_EQ(recalculation_pass_count, passes);
        EXPECT_FLOAT_EQ(env_deflection_min[1][3], w);
    }));
}

// The close box leaves the box being edited first, as a click elsewhere would: E 200000 typed and not left
// is taken with its pass before the dialog closes; E 0 is refused with its message and keeps the dialog open.
TEST_F(SetupDialogFields, CloseBoxTakesTheModulusTypedButNotLeft)
{
    start_user_defined();
    bool closed = false;
    EXPECT_TRUE(with_dialog([&](Qt_form& f) {
        int passes = recalculation_pass_count;
        Click_through_window(*f.widget("Txt_emod"));
        Key_into_window(*f.window(), Qt::Key_A, Qt::ControlModifier);
        Type_into_window(*f.window(), "0");
        f.window()->close();
        QCoreApplication::processEvents();
        ASSERT_EQ(Recorded_message_log().shown.size(), 1u);
        EXPECT_TRUE(f.window_visible());
        EXPECT_EQ(f.focused_control(), "Txt_emod");
        EXPECT_EQ(steel_e_input, 210000.0);
        EXPECT_EQ(recalculation_pass_count, passes);

        passes = recalculation_pass_count;
        Key_into_window(*f.window(), Qt::Key_A, Qt::ControlModifier);
        Type_into_window(*f.window(), "200000");
        f.window()->close();
        QCoreApplication::processEvents();
        closed = !Window_loaded(setup_window_name);
        EXPECT_EQ(steel_e_input, 200000.0);
        EXPECT_EQ(recalculation_pass_count, passes + 1);
    }));
    EXPECT_TRUE(closed);
    EXPECT_EQ(Recorded_message_log().shown.size(), 1u);
}

// A refused value stays out of the model: a pass that something else starts meanwhile computes with the last
// accepted one, so no zero factor or modulus reaches the analysis, and the defaults saved hold it too.
TEST_F(SetupDialogFields, RefusedValuesNeverReachAPassOrTheDefaultsFile)
{
    start_user_defined();
    EXPECT_TRUE(with_dialog([&](Qt_form& f) {
        type_and_leave(f, "Txt_sect_gamma0", "1.1");
        ASSERT_FLOAT_EQ(gamma_m0, 1.1f);
        type_and_leave(f, "Txt_sect_gamma0", "0");
        ASSERT_EQ(f.focused_control(), "Txt_sect_gamma0");

        Recalculate_all();
        frm_Zolm_EC3_default::Cmd_save_Click();

        EXPECT_FLOAT_EQ(gamma_m0_user, 1.1f);
        EXPECT_FLOAT_EQ(gamma_m0, 1.1f);
    }));
    // The saved record read back: gamma_M0 of the user 1.1, not 0.
    Set_shipped_defaults();
    ASSERT_EQ(Read_defaults_file().origin, Defaults_origin::user_file);
    EXPECT_FLOAT_EQ(gamma_m0_user, 1.1f);
}

// Under the Norwegian language the same ranges speak Norwegian.
TEST_F(SetupDialogFields, NorwegianMessages)
{
    struct Case {
        const char* box;
        const char* typed;
        const char* message;
        const char* title;  // nullptr: the program's title
    };
    const Case cases[] = {
        {"Txt_n_shear", "1.21", "n  < 1.0  eller  >  1.2 ", "Skjær faktor n"},
        {"Txt_buck_gamma1", "0.49", "gm1  < 0.5  eller  >  1.5 ", "Partial faktor"},
        {"ifyk", "2001", "fyk  < 50  eller  >  2000 ", "Material data"},
        {"Txt_emod", "999", "= E-modulus < = 1000  ", ""},
        {"TxtlfN_bruk_b", "0", "Lastfaktor er 0 or negativ ", "Lasterfaktorer "},
        {"Txt_sect_gamma0", "abc", "Ikke akseptabel karakter ", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        start_user_defined();
        EXPECT_TRUE(with_dialog([&](Qt_form& f) {
            // A project file may bring the Norwegian language with the user-defined annex.
            language_code = "Nor";
            const int passes = recalculation_pass_count;
            const size_t messages = Recorded_message_log().shown.size();
            type_and_leave(f, c.box, c.typed);
            expect_refused(f, c.box, passes, messages);
            ASSERT_EQ(Recorded_message_log().shown.size(), messages + 1);
            EXPECT_EQ(last_message().text, c.message);
            if (c.title) {
                EXPECT_EQ(last_message().title, c.title);
            }
        }));
    }
}

// ---- The twelve load factors ----

// Message 102 for a factor of 0.01 or less; a factor a little above is taken and shown in "0.00".
TEST_F(SetupDialogFields, LoadFactorBoxesRefuseFactorsUpTo001)
{
    start_user_defined();
    EXPECT_TRUE(with_dialog([&](Qt_form& f) {
        const float before = user_factor_q1_uls_b;
        ASSERT_FLOAT_EQ(before, 1.5f);
        for (const char* typed : {"0.01", "0", "-1", ""}) {
            SCOPED_TRACE(typed);
            const int passes = recalculation_pass_count;
            const size_t messages = Recorded_message_log().shown.size();
            type_and_leave(f, "TxtlfN_brudd_b", typed);
            expect_refused(f, "TxtlfN_brudd_b", passes, messages);
            EXPECT_EQ(last_message().text, "Number is  <= 0 ");
            EXPECT_EQ(last_message().title, "Loadfactors ");
            EXPECT_EQ(last_message().icon, Msg_icon::none);
            EXPECT_EQ(last_message().buttons, Msg_buttons::ok);
            EXPECT_FLOAT_EQ(user_factor_q1_uls_b, before);
            EXPECT_EQ(f.text("TxtlfN_brudd_b"), "1.50");
        }

        int passes = recalculation_pass_count;
        type_and_leave(f, "TxtlfN_brudd_b", "0.011");
        EXPECT_EQ(f.text("TxtlfN_brudd_b"), "0.01");
        EXPECT_FLOAT_EQ(user_factor_q1_uls_b, 0.011f);
        EXPECT_EQ(f.back_color("TxtlfN_brudd_b"), color_white);
        EXPECT_EQ(recalculation_pass_count, passes + 1);

        // Passing through the box again does not read the rounded "0.01".
        passes = recalculation_pass_count;
        const size_t messages = Recorded_message_log().shown.size();
        f.set_focus("TxtlfN_brudd_b");
        QCoreApplication::processEvents();
        leave(f);
        EXPECT_FLOAT_EQ(user_factor_q1_uls_b, 0.011f);
        EXPECT_EQ(recalculation_pass_count, passes);
        EXPECT_EQ(Recorded_message_log().shown.size(), messages);

        // Typed, the "0.01" it shows is refused.
        type_and_leave(f, "TxtlfN_brudd_b", "0.01");
        expect_refused(f, "TxtlfN_brudd_b", passes, messages);
        EXPECT_FLOAT_EQ(user_factor_q1_uls_b, 0.011f);
    }));
}

// Every box writes its own factor (situation, limit state, load case as its name says).
TEST_F(SetupDialogFields, EachLoadFactorBoxWritesItsOwnFactor)
{
    start_user_defined();
    EXPECT_TRUE(with_dialog([&](Qt_form& f) {
        const std::vector<std::pair<const char*, float*>> boxes = {
            {"TxtlfE_brudd_a", &user_factor_g_uls_a},  {"TxtlfN_brudd_a", &user_factor_q1_uls_a},
            {"TxtlfN_2_brudd_a", &user_factor_q2_uls_a}, {"TxtlfE_bruk_a", &user_factor_g_sls_a},
            {"TxtlfN_bruk_a", &user_factor_q1_sls_a},   {"TxtlfN_2_bruk_a", &user_factor_q2_sls_a},
            {"TxtlfE_brudd_b", &user_factor_g_uls_b},   {"TxtlfN_brudd_b", &user_factor_q1_uls_b},
            {"TxtlfN_2_brudd_b", &user_factor_q2_uls_b}, {"TxtlfE_bruk_b", &user_factor_g_sls_b},
            {"TxtlfN_bruk_b", &user_factor_q1_sls_b},   {"TxtlfN_2_bruk_b", &user_factor_q2_sls_b}};
        float value = 1.11f;
        for (const auto& [name, factor] : boxes) {
            SCOPED_TRACE(name);
            const int passes = recalculation_pass_count;
            type_and_leave(f, name, Format_number(value, "0.00"));
            EXPECT_FLOAT_EQ(*factor, value);
            EXPECT_EQ(recalculation_pass_count, passes + 1);
            value += 0.11f;
        }
        // Nothing written twice: twelve different factors.
        std::vector<float> all;
        for (const auto& [name, factor] : boxes)
            all.push_back(*factor);
        std::sort(all.begin(), all.end());
        EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
    }));
}

// ---- Text that is not a number ----

namespace {
class SetupDialogFieldsOnCommaSystem : public On_comma_system<SetupDialogFields> {};
}

TEST_F(SetupDialogFields, TypeMismatchOnAPointSystem)
{
    start_user_defined();
    EXPECT_TRUE(with_dialog([&](Qt_form& f) { expect_mismatches_keep_the_modulus(f); }));
}

TEST_F(SetupDialogFieldsOnCommaSystem, TypeMismatchOnACommaSystem)
{
    start_user_defined();
    ASSERT_NE(decimal_comma, 0);
    EXPECT_TRUE(with_dialog([&](Qt_form& f) { expect_mismatches_keep_the_modulus(f); }));
}

// On a comma system the boxes show a comma and read a comma or a point.
TEST_F(SetupDialogFieldsOnCommaSystem, NumbersWithTheSystemsComma)
{
    start_user_defined();
    EXPECT_TRUE(with_dialog([&](Qt_form& f) {
        EXPECT_EQ(f.text("Txt_emod"), "2,10E+5");
        type_and_leave(f, "Txt_emod", "2,10E+5");
        EXPECT_EQ(steel_e_input, 210000.0);
        type_and_leave(f, "Txt_n_shear", "1,1");
        EXPECT_EQ(f.text("Txt_n_shear"), "1,10");
        EXPECT_FLOAT_EQ(eta_user, 1.1f);
        EXPECT_FLOAT_EQ(eta, 1.1f);
        type_and_leave(f, "TxtlfE_brudd_a", "1.25");
        EXPECT_EQ(f.text("TxtlfE_brudd_a"), "1,25");
        EXPECT_FLOAT_EQ(user_factor_g_uls_a, 1.25f);
        type_and_leave(f, "ifyk", "355,4");
        EXPECT_EQ(f.text("ifyk"), "355");
        EXPECT_FLOAT_EQ(steel_fy, 355.4f);
        type_and_leave(f, "Txt_buck_gamma1", "1,51");
        EXPECT_EQ(last_message().text, "gm1  < 0.5  or  >  1.5 ");
        EXPECT_EQ(f.text("Txt_buck_gamma1"), "1,00");
    }));
}

// ---- Keys ----

TEST_F(SetupDialogFields, EnterFollowsTheChainAndStopsAtItsEnds)
{
    start_user_defined();
    EXPECT_TRUE(with_dialog([&](Qt_form& f) {
        struct Step {
            const char* from;
            const char* to;  // the focus stays where nothing is named
        };
        const Step steps[] = {
            {"Txt_n_shear", "Txt_sect_gamma0"},     {"Txt_sect_gamma0", "Txt_buck_gamma1"},
            {"Txt_buck_gamma1", "TxtlfN_brudd_a"},  {"TxtlfE_brudd_a", "TxtlfN_brudd_a"},
            {"TxtlfN_brudd_a", "TxtlfN_2_brudd_a"}, {"TxtlfN_2_brudd_a", "TxtlfE_bruk_a"},
            {"TxtlfN_2_bruk_a", "TxtlfE_bruk_b"},   {"TxtlfE_brudd_b", "TxtlfN_brudd_b"},
            {"TxtlfN_2_brudd_b", "TxtlfE_bruk_b"},  {"TxtlfN_bruk_b", "TxtlfN_2_bruk_b"},
            {"TxtlfN_2_bruk_b", nullptr},           {"ifyk", nullptr},
            {"Txt_emod", nullptr},
        };
        for (const Step& s : steps) {
            SCOPED_TRACE(s.from);
            Click_through_window(*f.widget(s.from));
            const int passes = recalculation_pass_count;
            Key_into_window(*f.window(), Qt::Key_Return);
            QCoreApplication::processEvents();
            EXPECT_EQ(f.focused_control(), s.to ? s.to : s.from);
            EXPECT_TRUE(f.window_visible());
            EXPECT_EQ(recalculation_pass_count, passes);
        }
        // Enter after typing: the value taken on leaving, then the next box.
        Click_through_window(*f.widget("Txt_n_shear"));
        Type_into_window(*f.window(), "1.15");
        Key_into_window(*f.window(), Qt::Key_Return);
        EXPECT_FLOAT_EQ(eta_user, 1.15f);
        EXPECT_EQ(f.focused_control(), "Txt_sect_gamma0");
    }));
}

// Tab follows the window's order: every open box in reading order.
TEST_F(SetupDialogFields, TabVisitsEveryBoxInReadingOrder)
{
    start_user_defined();
    EXPECT_TRUE(with_dialog([&](Qt_form& f) {
        const std::vector<std::string> expected = {
            "Txt_n_shear",   "Txt_sect_gamma0", "Txt_buck_gamma1",  "TxtlfE_brudd_a",   "TxtlfE_bruk_a",
            "TxtlfN_brudd_a", "TxtlfN_bruk_a",  "TxtlfN_2_brudd_a", "TxtlfN_2_bruk_a", "TxtlfE_brudd_b",
            "TxtlfE_bruk_b", "TxtlfN_brudd_b",  "TxtlfN_bruk_b",    "TxtlfN_2_brudd_b", "TxtlfN_2_bruk_b",
            "ifyk",          "Txt_emod"};
        Click_through_window(*f.widget("Txt_n_shear"));
        std::vector<std::string> visited = {f.focused_control()};
        for (int i = 0; i < 40 && visited.size() < expected.size(); ++i) {
            leave(f);
            const std::string now = f.focused_control();
            if (qobject_cast<QLineEdit*>(f.widget(now)))
                visited.push_back(now);
        }
        EXPECT_EQ(visited, expected);
    }));
}

// While the program is busy, gamma_M1 and the factor boxes neither colour nor select on focus; eta and fyk do.
TEST_F(SetupDialogFields, WhileBusyOnlySomeBoxesTurnGreen)
{
    start_user_defined();
    EXPECT_TRUE(with_dialog([&](Qt_form& f) {
        busy = true;
        struct Case {
            const char* box;
            bool green;
        };
        const Case cases[] = {{"Txt_buck_gamma1", false}, {"TxtlfN_brudd_a", false}, {"TxtlfN_2_bruk_b", false},
                              {"Txt_n_shear", true},      {"Txt_sect_gamma0", true}, {"ifyk", true},
                              {"Txt_emod", true}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.box);
            Click_through_window(*f.widget(c.box));
            QCoreApplication::processEvents();
            ASSERT_EQ(f.focused_control(), c.box);
            EXPECT_EQ(f.back_color(c.box), c.green ? color_bright_green : color_white);
            EXPECT_EQ(box(f, c.box).hasSelectedText(), c.green);
        }
        busy = false;
    }));
}

// ---- Safety-class options ----

namespace {
struct Class_click {
    const char* annex;
    const char* option;
    int16_t* stored_class;
    int16_t expected_class;
    float* factor;
    float expected_factor;
    const char* name_label;  // nullptr: no name shown beside the factor
    const char* name;
    const char* value_label;
    const char* value;
    float* load_factor;  // a factor of the pass that the class factor enters
    float expected_load_factor;
};
}

// Class factors: Sweden Sk 0.83 / 0.91 / 1.0 (SS-EN 1990 gamma_d), Finland and Denmark Kfi 0.9 / 1.0 / 1.1,
// Norway Kfi 0.9 for class 1 (EN 1990 Table B3). The pass takes them: Sweden G 6.10a = Sk x 1.35 =
// 0.83 x 1.35 = 1.1205; Denmark G 6.10a = Kfi x 1.2 = 1.32; Finland G 6.10b = Kfi x 1.15 = 1.15; Norway
// Q1 6.10b = Kfi x 1.5 = 1.35. The shipped classes are Swe 3, Fin 2, Den 2, Nor 2, so each click changes it
// (Finland first to class 1).
TEST_F(SetupDialogFields, ClassOptionsStoreTheClassAndItsFactor)
{
    const Class_click clicks[] = {
        {"Swe", "Opt_class1", &safety_class_swe, 1, &sk_swe, 0.83f, "Lbl_kfi_sfd_1", "Sk =", "Lbl_kfi_sfd_2", "0.83",
         &load_factor_g_610a, 1.1205f},
        {"Fin", "Opt_class2", &safety_class_fin, 2, &kfi_fin, 1.0f, "Lbl_kfi_sfd_1", "Kfi =", "Lbl_kfi_sfd_2", "1.00",
         &load_factor_g_610b, 1.15f},
        {"Den", "Opt_class3", &safety_class_den, 3, &kfi_den, 1.1f, "Lbl_kfi_sfd_1", "Kfi =", "Lbl_kfi_sfd_2", "1.10",
         &load_factor_g_610a, 1.32f},
        {"Nor", "Opt_class_nor_1", &reliability_class_nor, 1, &kfi_nor, 0.9f, nullptr, nullptr, "Lbl_kfi_2", "0.90",
         &load_factor_q1_610b, 1.35f},
    };
    for (const Class_click& c : clicks) {
        SCOPED_TRACE(c.option);
        start(c.annex);
        EXPECT_TRUE(with_dialog([&](Qt_form& f) {
            if (std::string(c.annex) == "Fin") {
                click(f, "Opt_class1");
                ASSERT_EQ(safety_class_fin, 1);
                ASSERT_FLOAT_EQ(kfi_fin, 0.9f);
                ASSERT_EQ(f.text("Lbl_kfi_sfd_2"), "0.90");
            }
            const int passes = recalculation_pass_count;
            click(f, c.option);
            EXPECT_EQ(*c.stored_class, c.expected_class);
            EXPECT_FLOAT_EQ(*c.factor, c.expected_factor);
            EXPECT_EQ(f.value(c.option), -1);
            if (c.name_label) {
                EXPECT_EQ(f.text(c.name_label), c.name);
            }
            EXPECT_EQ(f.text(c.value_label), c.value);
            EXPECT_EQ(recalculation_pass_count, passes + 1);
            EXPECT_NEAR(*c.load_factor, c.expected_load_factor, 1e-6);
        }));
    }
}

// Under an annex without the shared class frame a class option changes no class and only recalculates.
TEST_F(SetupDialogFields, ClassOptionUnderEc3OnlyRecalculates)
{
    start("Euc");
    EXPECT_TRUE(with_dialog([&](Qt_form& f) {
        const int16_t classes[] = {safety_class_swe, safety_class_fin, safety_class_den, reliability_class_nor};
        const float factors[] = {sk_swe, kfi_fin, kfi_den, kfi_nor};
        const int passes = recalculation_pass_count;
        // The option is hidden under "Euc": ticked from code, as the activation would tick a stored class.
        f.set_value("Opt_class2", -1);
        EXPECT_EQ(recalculation_pass_count, passes + 1);
        const int16_t classes_after[] = {safety_class_swe, safety_class_fin, safety_class_den, reliability_class_nor};
        const float factors_after[] = {sk_swe, kfi_fin, kfi_den, kfi_nor};
        EXPECT_TRUE(std::equal(std::begin(classes), std::end(classes), std::begin(classes_after)));
        EXPECT_TRUE(std::equal(std::begin(factors), std::end(factors), std::begin(factors_after)));
        EXPECT_EQ(f.text("Lbl_kfi_sfd_2"), "");
    }));
}
