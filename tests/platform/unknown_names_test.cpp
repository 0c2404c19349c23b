// Names outside the control tables: a recorded form made from a table reports them and keeps nothing for
// them, a window without a table is reported once when it is first loaded, and the program's reporter
// writes one line on standard error per name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/control_table.h"
#include "platform/form.h"
#include "platform/unknown_names.h"
#include "platform/windows.h"
#include "support/unknown_name_checks.h"

namespace {
const Control_table two_controls = {{"Lbl_span", Control_kind::label, "", "Span", 120, 240, 615, 255},
                                    {"Txt_span", Control_kind::text, "", "", 840, 240, 700, 285, hidden, {}, 3}};
}

TEST(RecordedFormNames, StartsFromTheDesignOfItsTable)
{
    const Recorded_form form("frm_two", two_controls);
    EXPECT_EQ(form.text("Lbl_span"), "Span");
    EXPECT_DOUBLE_EQ(form.left("Lbl_span"), 120);
    EXPECT_DOUBLE_EQ(form.height("Txt_span"), 285);
    EXPECT_FALSE(form.visible("Txt_span"));
    EXPECT_EQ(form.tab_index("Txt_span"), 3);
    EXPECT_FALSE(form.written("Lbl_span"));
}

TEST(RecordedFormNames, NameOutsideTheTableIsReportedAndKeepsNothing)
{
    Recorded_form form("frm_two", two_controls);
    Expected_unknown_names expected;

    form.set_text("Lbl_spam", "Span 2");
    form.set_focus("Txt_spam");

    const std::vector<Unknown_name> both{{"frm_two", "Lbl_spam"}, {"frm_two", "Txt_spam"}};
    EXPECT_EQ(expected.seen(), both);
    EXPECT_EQ(form.text("Lbl_spam"), "");
    EXPECT_FALSE(form.written("Lbl_spam"));
    EXPECT_EQ(form.focused_control(), "");
    // The window's own name stands for the window (its size).
    form.set_width("frm_two", 4500);
    EXPECT_DOUBLE_EQ(form.width("frm_two"), 4500);
    EXPECT_EQ(expected.seen(), both);
}

TEST(WindowNames, WindowWithoutATableIsReportedWhenFirstLoaded)
{
    Register_control_table("frm_two", two_controls);
    Expected_unknown_names expected;

    // Unloading a window that was never loaded is no use of its name.
    Unload_window("frm_never_made");
    Window("frm_two").set_text("Lbl_span", "Felt");
    Window("frm_never_made").set_text("Lbl_any", "x");
    Window("frm_never_made").set_text("Lbl_other", "y");

    const std::vector<Unknown_name> window_only{{"frm_never_made", ""}};
    EXPECT_EQ(expected.seen(), window_only);
}

TEST(WindowNames, ProgramWritesOneLinePerNameOnStandardError)
{
    Stderr_name_reporter reporter;
    testing::internal::CaptureStderr();
    reporter.report({"frm_Zolm_EC3_Main", "Lbl_ok_9"});
    reporter.report({"frm_Zolm_EC3_Main", "Lbl_ok_9"});
    reporter.report({"frm_B_comb1", ""});
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(written, "zolm-ec3: window \"frm_Zolm_EC3_Main\" has no control \"Lbl_ok_9\"\n"
                       "zolm-ec3: no window has the name \"frm_B_comb1\"\n");
}
