// A pending input error (span length 1 at 0) is reported once per action of the user on
// the real windows (offscreen): the selections a dialog makes from code while it opens or changes span each
// start a pass, and none of them repeats "Data  missing, no executing of stiffness analysis".
#include <gtest/gtest.h>

#include <QAction>
#include <string>

#include "annex/setup_dialog_fixture.h"
#include "app/main_window_steel_commands.h"
#include "app/span_length_reading.h"
#include "dialogs/buckling/buckling_dialog_controls.h"
#include "dialogs/buckling/buckling_dialog_window.h"
#include "dialogs/buckling/buckling_pictures.h"
#include "dialogs/buckling/stiffener_dialog_window.h"
#include "model/model.h"
#include "platform/messages.h"

namespace {
// Message 500 of the English catalogue.
constexpr const char* data_missing = "Data  missing, no executing of stiffness analysis";

class PendingErrorMessage : public Setup_dialog_fixture {
protected:
    void SetUp() override
    {
        Setup_dialog_fixture::SetUp();
        Register_buckling_pictures();
        Register_buckling_dialog();
        Register_stiffener_dialog();
    }
    void TearDown() override
    {
        Setup_dialog_fixture::TearDown();
        Register_qt_window(buckling_dialog_name, nullptr);
        Register_qt_window(stiffener_dialog_name, nullptr);
    }

    // The program started under `annex` with span length 1 at 0, as a project file can bring it: the box
    // shows it, the reading refuses it and the error stays pending. (Typed by the user, the refused box
    // would keep the focus, and every command would stop at its refusal first.)
    void start_with_first_span_at_0(const char* annex)
    {
        start(annex);
        Activate_by_user(*main().window());
        main().set_text("Txtfelt_0", "0.000");
        Read_span_lengths();
        ASSERT_TRUE(span_input_error);
        main().set_focus("txtprosjekt");
        QCoreApplication::processEvents();
        Recorded_message_log().shown.clear();
    }
    void click_on_main(const char* control)
    {
        Activate_by_user(*main().window());
        Click_through_window(*main().widget(control));
    }

    static int data_missing_shown()
    {
        int n = 0;
        for (const auto& entry : Recorded_message_log().shown)
            n += entry.text == data_missing;
        return n;
    }
    // What the user does in the dialog opened by `open`, which waits for it; the dialog is closed after.
    static void in_dialog(const char* window, const std::function<void()>& open,
                          const std::function<void(Qt_form&)>& inside = [](Qt_form&) {})
    {
        EXPECT_TRUE(While_modal_up(window, open, inside)) << window;
    }
};

struct Opening_case {
    const char* label;
    const char* annex;
};
class PendingErrorSetupOpening : public PendingErrorMessage, public testing::WithParamInterface<Opening_case> {};
}

// The Setup dialog fills its lists and options from code as it opens (four passes under the EC3 annex, five
// under Sweden's, each of which used to show the message).
TEST_P(PendingErrorSetupOpening, ShowsTheMessageOnce)
{
    start_with_first_span_at_0(GetParam().annex);
    QAction* setup = main().window()->findChild<QAction*>("mnudefault");
    const int passes = recalculation_pass_count;

    in_dialog(setup_window_name, [setup] { setup->trigger(); });

    EXPECT_GT(recalculation_pass_count, passes);
    EXPECT_EQ(data_missing_shown(), 1);
}

INSTANTIATE_TEST_SUITE_P(Annexes, PendingErrorSetupOpening,
                         testing::Values(Opening_case{"ec3", "Euc"}, Opening_case{"sweden", "Swe"}),
                         [](const auto& info) { return std::string(info.param.label); });

// One choice of annex in the open dialog: the annex's own selections follow from code (it used to show the
// message twice).
TEST_F(PendingErrorMessage, OneAnnexChoiceInSetupShowsTheMessageOnce)
{
    start_with_first_span_at_0("Euc");
    QAction* setup = main().window()->findChild<QAction*>("mnudefault");
    in_dialog(setup_window_name, [setup] { setup->trigger(); }, [](Qt_form& f) {
        Recorded_message_log().shown.clear();
        choose(f, "Comb_country_annex", finland);
        EXPECT_EQ(data_missing_shown(), 1);
    });
}

// The buckling dialog: its opening (five before), and a span button in it (one before and after).
TEST_F(PendingErrorMessage, BucklingDialogOpeningAndASpanButtonShowTheMessageOnceEach)
{
    start_with_first_span_at_0("Euc");
    click_on_main("Check_vipping");
    ASSERT_EQ(main().value("Check_vipping"), 1);
    Recorded_message_log().shown.clear();

    // The main window active before the dialog's wait starts: activating it runs pending timers.
    Activate_by_user(*main().window());
    in_dialog(buckling_dialog_name, [this] { Click_through_window(*main().widget("cmd_lat_buck")); }, [](Qt_form& dialog) {
        EXPECT_EQ(data_missing_shown(), 1);
        Recorded_message_log().shown.clear();
        Activate_by_user(*dialog.window());
        Click_through_window(*dialog.widget("Optspanbuck_1"));
        EXPECT_EQ(data_missing_shown(), 1);
        Click_through_window(*dialog.widget("Cmdok"));
    });
}

// The stiffener dialog's opening (twice before).
TEST_F(PendingErrorMessage, StiffenerDialogOpeningShowsTheMessageOnce)
{
    start_with_first_span_at_0("Euc");

    Activate_by_user(*main().window());
    in_dialog(stiffener_dialog_name, [this] { Click_through_window(*main().widget("cbuttsupport")); },
              [](Qt_form& dialog) { Click_through_window(*dialog.widget("Cmd_OK")); });

    EXPECT_EQ(data_missing_shown(), 1);
}
