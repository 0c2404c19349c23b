// The texts of the three load dialogs in both languages, on the recorded dialogs.
#include <gtest/gtest.h>

#include <string>

#include "input/load_dialog_captions.h"
#include "input/load_dialog_fixture.h"
#include "model/model.h"

namespace {
// Expected texts of one load dialog in one language: the caption, the clear button, the four frame
// titles, and the span heading that all four grids share.
struct Dialog_texts {
    Load_case load_case;
    const char* language;
    const char* caption;
    const char* clear;
    const char* moment;
    const char* uniform;
    const char* trapezoid;
    const char* point;
    const char* span;
};

// Each Dialog_texts row of the table below runs AllTenTexts once.
class LoadDialogCaptions : public testing::TestWithParam<Dialog_texts> {};
}

// Ten texts: the caption, the clear button, four frame titles and four span headings, all read
// back from the recorded dialog.
TEST_P(LoadDialogCaptions, AllTenTexts)
{
    const Dialog_texts& t = GetParam();
    // Set before the call, since Set_load_dialog_captions picks its texts from language_code when
    // it runs; the "Swe" row shows a code other than "Eng" giving the Norwegian texts.
    language_code = t.language;

    Set_load_dialog_captions(t.load_case);

    Recorded_form& d = Dialog(t.load_case);
    EXPECT_EQ(d.caption(), t.caption);
    // The clear button's control name differs per load case, so it is looked up through
    // Load_dialog_of rather than written out.
    EXPECT_EQ(d.text(Load_dialog_of(t.load_case).clear_button), t.clear);
    EXPECT_EQ(d.text("Fra_mom"), t.moment);
    EXPECT_EQ(d.text("Fra_jevn"), t.uniform);
    EXPECT_EQ(d.text("Fra_trap"), t.trapezoid);
    EXPECT_EQ(d.text("Fra_punkt"), t.point);
    // The same span text is expected on all four grid headings; streaming the name reports which
    // heading failed.
    for (const char* heading : {"Lblf_m", "Lblf_j", "Lblf_t", "Lblf_p"})
        EXPECT_EQ(d.text(heading), t.span) << heading;
}

// The Norwegian G dialog writes "(kNm, m)" and "(kN/m)"; Q1 and Q2 have always shown "(kNm ,m)" and
// "kN/m)". Any code but "Eng" is Norwegian.
INSTANTIATE_TEST_SUITE_P(
    Table, LoadDialogCaptions,
    testing::Values(
        Dialog_texts{Load_case::g, "Eng", "Permanent loads (G)", "Remove all loads", "Moment loads (kNm, m)",
                     "Uniform loads (kN/m)", "Trapezoidal loads (kN/m, m)", "Point loads (kN, m)", " Span"},
        Dialog_texts{Load_case::q1, "Eng", "Variable loads (Q1)", "Remove all loads", "Moment loads (kNm, m)",
                     "Uniform loads (kN/m)", "Trapezoidal loads (kN/m, m)", "Point loads (kN, m)", " Span"},
        Dialog_texts{Load_case::q2, "Eng", "Variable loads (Q2)", "Remove all loads", "Moment loads (kNm, m)",
                     "Uniform loads (kN/m)", "Trapezoidal loads (kN/m, m)", "Point loads (kN, m)", " Span"},
        Dialog_texts{Load_case::g, "Nor", "Permanente laster (G)", "Fjern alle laster", "Moment laster (kNm, m)",
                     "Jevn fordelte laster (kN/m)", "Trapes laster (kN/m)", "Punkt laster (kN, m)", " Felt"},
        Dialog_texts{Load_case::q1, "Nor", "Variabel last (Q1)", "Fjern alle laster", "Moment laster (kNm ,m)",
                     "Jevn fordelte laster kN/m)", "Trapes laster (kN/m)", "Punkt laster (kN, m)", " Felt"},
        Dialog_texts{Load_case::q2, "Nor", "Variabel last (Q2)", "Fjern alle laster", "Moment laster (kNm ,m)",
                     "Jevn fordelte laster kN/m)", "Trapes laster (kN/m)", "Punkt laster (kN, m)", " Felt"},
        Dialog_texts{Load_case::q2, "Swe", "Variabel last (Q2)", "Fjern alle laster", "Moment laster (kNm ,m)",
                     "Jevn fordelte laster kN/m)", "Trapes laster (kN/m)", "Punkt laster (kN, m)", " Felt"}));

TEST(LoadDialogCaptionsLanguage, HiddenDialogShowsTheLanguageOfItsNextActivation)
{
    language_code = "Nor";
    Set_load_dialog_captions(Load_case::q2);
    // Hidden after the Norwegian write, so the English write below lands on a dialog that is not
    // on screen.
    Dialog(Load_case::q2).hide_window();

    language_code = "Eng";
    Set_load_dialog_captions(Load_case::q2);

    // The second call overwrote the Norwegian texts, though the dialog was hidden.
    EXPECT_EQ(Dialog(Load_case::q2).caption(), "Variable loads (Q2)");
    EXPECT_EQ(Dialog(Load_case::q2).text("Fra_mom"), "Moment loads (kNm, m)");
    // The other dialogs are not written.
    EXPECT_EQ(Dialog(Load_case::g).caption(), "");
}
