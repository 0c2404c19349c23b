// The buckling dialog's span selector headless, on the recalculated default project (two 5 m spans, both
// loaded): each stored state of a span brought into the recorded dialog, the cantilever's short buckling
// lengths, the pass it ends with, and stored values that no control stands for.
#include <gtest/gtest.h>

#include <string>

#include "dialogs/buckling/buckling_dialog_controls.h"
#include "dialogs/buckling/buckling_dialog_form.h"
#include "dialogs/buckling/buckling_span_selector.h"
#include "dialogs/buckling/recorded_buckling_dialog_fixture.h"
#include "model/model.h"
#include "platform/scratch_folder.h"
#include "platform/windows.h"
#include "report/recalculated_default_project.h"
#include "support/comma_locale.h"

namespace {
class BucklingSpanSelector : public Recorded_buckling_dialog_fixture {
protected:
    void SetUp() override
    {
        Recorded_buckling_dialog_fixture::SetUp();
        // Both flanges held at a point unless a test says otherwise, and no load level that a button
        // stands for: the load-level input selects nothing.
        load_level_option = 0;
        for (int s = 1; s <= 2; ++s) {
            ltb_restraints_top[s] = ltb_restraints_bot[s] = 1;
            ltb_k_option_top[s] = ltb_k_option_bot[s] = 2;
        }
    }
};
}

// The span chosen by the keys: the focus stays on the span selector.
TEST_F(BucklingSpanSelector, StoredKOptionSelectsItsButtonWithoutTheFocus)
{
    ltb_k_option_bot[2] = 3;
    ltb_k_option_top[2] = 5;
    Recorded_form& form = buckling_dialog();
    form.set_focus("Optspanbuck_1");

    Optspanbuck_Click(1);

    EXPECT_EQ(buck_input_span, 2);
    EXPECT_EQ(form.caption(), "Lateral torsional buckling parameters, member :    2");
    EXPECT_EQ(form.value("latbuckl_bot_2"), -1);
    EXPECT_EQ(form.clicks("latbuckl_bot_2"), 1);
    EXPECT_EQ(form.focused_control(), "Optspanbuck_1");
    for (const char* typed : {"ck_bot", "ik_bot"})
        EXPECT_FALSE(form.visible(typed)) << typed;
}

// k typed as 1.25 for span 2: the button span 1 selected is cleared and "k =" shows its box with 1.25.
TEST_F(BucklingSpanSelector, TypedKLeavesTheFourButtonsUnselectedAndShowsTheBox)
{
    ltb_k_option_bot[2] = 5;
    ltb_k_bot[2] = 1.25f;
    Recorded_form& form = buckling_dialog();
    Optspanbuck_Click(0);
    ASSERT_EQ(form.value("latbuckl_bot_1"), -1);

    Optspanbuck_Click(1);

    for (int i = 0; i <= 3; ++i)
        EXPECT_EQ(form.value(Control_name("latbuckl_bot", i)), 0) << i;
    EXPECT_TRUE(form.visible("ck_bot"));
    EXPECT_TRUE(form.visible("ik_bot"));
    EXPECT_EQ(form.text("ik_bot"), "1.25");
    // The top flange's option 2 of span 2 was selected already: nothing runs again.
    EXPECT_EQ(form.clicks("latbuckl_top_1"), 1);
}

// The typed k in the program's decimal mark, also while the C library's locale writes a comma.
TEST_F(BucklingSpanSelector, TypedKShowsTheSystemsDecimalMarkUnderACommaLocale)
{
    const Locale_for_test locale(norwegian_locale);
    ASSERT_TRUE(locale.active());
    ltb_k_option_top[1] = 5;
    ltb_k_top[1] = 0.5f;
    const struct {
        bool comma;
        const char* shown;
    } marks[] = {{false, "0.50"}, {true, "0,50"}};
    for (const auto& m : marks) {
        decimal_comma = m.comma;
        Optspanbuck_Click(0);
        EXPECT_EQ(buckling_dialog().text("ik_top"), m.shown) << m.comma;
    }
}

TEST_F(BucklingSpanSelector, ManualCFactorsTickTheBoxOfTheSpan)
{
    c_manual_on[2] = true;
    Recorded_form& form = buckling_dialog();

    Optspanbuck_Click(1);
    EXPECT_EQ(form.value("Cfactor"), 1);
    EXPECT_EQ(form.clicks("Cfactor"), 1);
    Optspanbuck_Click(0);
    EXPECT_EQ(form.value("Cfactor"), 0);
    EXPECT_EQ(form.clicks("Cfactor"), 2);
}

// Typed factors of the top flange: its list shows "0" for display, under the lock, cleared again after.
TEST_F(BucklingSpanSelector, TypedTopFactorsShowZeroInTheTopListUnderItsLock)
{
    c_typed_top[1] = true;
    ltb_restraints_top[1] = 3;
    ltb_restraints_bot[1] = 4;
    Recorded_form& form = buckling_dialog();

    Optspanbuck_Click(0);

    EXPECT_EQ(form.list_index("cbo_top"), 0);
    EXPECT_FALSE(cbo_top_locked);
    EXPECT_EQ(form.list_index("Cbo_bot"), 4);
    EXPECT_FALSE(cbo_bot_locked);
}

TEST_F(BucklingSpanSelector, ContinuouslyRestrainedFlangesPressTheirButtons)
{
    bot_flange_restrained[2] = -1;
    top_flange_restrained[2] = -1;
    ltb_restraints_top[2] = 0;
    Recorded_form& form = buckling_dialog();
    form.set_focus("Optspanbuck_1");

    Optspanbuck_Click(1);

    EXPECT_EQ(form.clicks("Cmd_bot_novipp"), 1);
    EXPECT_EQ(form.clicks("Cmd_top_novipp"), 1);
    EXPECT_EQ(form.focused_control(), "Optspanbuck_1");
    EXPECT_EQ(form.list_index("cbo_top"), 0);
    EXPECT_FALSE(cbo_top_locked);
}

// The buttons of k 0.7 and 0.5 of a cantilever span, but the one of the stored option.
struct Cantilever_case {
    const char* label;
    int span;                  // 1 or 2 of the two
    const char* mark;          // span_cantilever_mark of the span
    const char* start, *end;   // node codes of nodes 1 and 3
    int option_bot, option_top;
    // Expected: enabled states of latbuckl_bot(2), (3), latbuckl_top(2), (3).
    bool enabled[4];
};

const Cantilever_case cantilever_cases[] = {
    {"marked cantilever", 2, "cantilever", "R", "R", 3, 1, {true, false, false, false}},
    {"free start of span 1", 1, "", "F", "R", 4, 2, {false, true, false, false}},
    {"free end of the last span", 2, "", "R", "F", 1, 3, {false, false, true, false}},
    {"free start, span 2 is no cantilever", 2, "", "F", "R", 1, 1, {true, true, true, true}},
    {"a mark of another text", 1, "Cantilever", "R", "R", 2, 2, {true, true, true, true}},
};

TEST_F(BucklingSpanSelector, CantileverDisablesTheShortLengthsButTheStoredOne)
{
    for (const Cantilever_case& c : cantilever_cases) {
        Unload_all_windows();
        span_cantilever_mark[1] = span_cantilever_mark[2] = "";
        span_cantilever_mark[c.span] = c.mark;
        node_support_code[1] = c.start;
        node_support_code[3] = c.end;
        ltb_k_option_bot[c.span] = static_cast<int16_t>(c.option_bot);
        ltb_k_option_top[c.span] = static_cast<int16_t>(c.option_top);
        Recorded_form& form = buckling_dialog();

        Optspanbuck_Click(c.span - 1);

        const char* buttons[4] = {"latbuckl_bot_2", "latbuckl_bot_3", "latbuckl_top_2", "latbuckl_top_3"};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(form.enabled(buttons[i]), c.enabled[i]) << c.label << ": " << buttons[i];
        for (const char* always : {"latbuckl_bot_0", "latbuckl_bot_1", "latbuckl5_bot", "latbuckl_top_1"})
            EXPECT_TRUE(form.enabled(always)) << c.label << ": " << always;
        // The mark itself is left as it was.
        EXPECT_EQ(span_cantilever_mark[c.span], c.mark) << c.label;
    }
}

TEST_F(BucklingSpanSelector, EachSelectionEndsInOnePass)
{
    buckling_dialog();
    const int passes = recalculation_pass_count;

    Optspanbuck_Click(1);
    Optspanbuck_Click(0);

    EXPECT_EQ(recalculation_pass_count, passes + 2);
    EXPECT_TRUE(results_current);
}

// A damaged file: a k option outside 1..5 leaves the flange's k controls as they were, a restraint count
// outside 0..6 selects no item (and so runs no list handler), and a span button past the beam does nothing.
TEST_F(BucklingSpanSelector, StoredValuesNoControlStandsForChangeNothing)
{
    Recorded_form& form = buckling_dialog();
    ltb_restraints_top[1] = 2;
    Optspanbuck_Click(0);
    ASSERT_EQ(form.value("latbuckl_bot_1"), -1);
    ASSERT_EQ(form.list_index("cbo_top"), 2);
    const int list_clicks = form.clicks("cbo_top");
    ltb_k_option_bot[2] = 7;
    ltb_restraints_top[2] = 9;

    Optspanbuck_Click(1);

    EXPECT_EQ(form.value("latbuckl_bot_1"), -1);
    EXPECT_FALSE(form.visible("ik_bot"));
    EXPECT_EQ(form.list_index("cbo_top"), -1);
    EXPECT_EQ(form.clicks("cbo_top"), list_clicks);

    const int passes = recalculation_pass_count;
    Optspanbuck_Click(2);
    Optspanbuck_Click(-1);
    EXPECT_EQ(buck_input_span, 2);
    EXPECT_EQ(recalculation_pass_count, passes);
}
