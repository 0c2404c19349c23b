// The example project on the real main window (offscreen), on a point and on a comma system: the span
// fields, the chosen options and grade, and the first recalculation's utilisation.
#include <gtest/gtest.h>

#include <QLocale>

#include "app/main_window.h"
#include "app/start_up.h"
#include "model/model.h"
#include "platform/number_input.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_windows.h"
#include "platform/windows.h"
#include "support/main_window_fixture.h"
#include "support/temp_config_folder.h"

namespace {
// One system's number format and what the example beam must show on it: span length, G load and
// the two-decimal utilisation, each as text.
struct System_case {
    const char* label;
    QLocale::Language language;
    QLocale::Territory territory;
    const char* span;
    const char* g_load;
    const char* utilisation;
};
void PrintTo(const System_case& c, std::ostream* os)
{
    *os << c.label;
}

// SetUp makes the parameter's locale the default before the base fixture's SetUp runs, so the main
// window built there formats numbers in that locale.
class NewProjectWindow : public Main_window_fixture, public testing::WithParamInterface<System_case> {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(GetParam().language, GetParam().territory));
        Main_window_fixture::SetUp();
    }
    // TearDown undoes SetUp in reverse order. The base fixture goes first, then the C locale and a
    // point decimal mark come back, so later tests start on a point system.
    void TearDown() override
    {
        Main_window_fixture::TearDown();
        QLocale::setDefault(QLocale::c());
        Set_system_decimal_mark('.');
    }

    Temp_config_folder config;
};
}

TEST_P(NewProjectWindow, ShowsTheExampleBeamInTheSystemsNumberFormat)
{
    Main_form_load();

    // A reference dynamic_cast throws std::bad_cast if the main form is not a Qt_form, so the test
    // fails there rather than reading through a null.
    Qt_form& main = dynamic_cast<Qt_form&>(Main_form());
    EXPECT_EQ(main.text("Txtfelt_0"), GetParam().span);
    EXPECT_EQ(main.text("Txtfelt_1"), GetParam().span);
    EXPECT_FALSE(main.visible("Txtfelt_2"));
    EXPECT_EQ(main.value("Optfelt_1"), -1);
    EXPECT_EQ(main.value("Opt_610a"), -1);
    EXPECT_EQ(main.value("Opt_loadcomb1"), -1);
    EXPECT_EQ(main.value("Check_vipping"), 0);
    EXPECT_EQ(main.text("cbofyk"), "S355");
    EXPECT_EQ(main.text("txtprosjekt"), "Project 1");
    EXPECT_EQ(Window("frm_B_egenlast").text("TxtQE_j_0"), GetParam().g_load);
    // 6.9 kN/m x 5^2 / 8 = 21.56 kNm over 152.47 kNm (HEA 200, S355): 0.14 on both spans.
    EXPECT_TRUE(results_current);
    // 21.5625 kNm over 152.47 kNm is 0.1414, shown rounded to 0.14 with the system's decimal mark.
    EXPECT_EQ(main.text("Lbl_mom_0"), GetParam().utilisation);
    EXPECT_EQ(main.text("Lbl_mom_1"), GetParam().utilisation);
}

// The label names each instance, as in
// Systems/NewProjectWindow.ShowsTheExampleBeamInTheSystemsNumberFormat/comma.
INSTANTIATE_TEST_SUITE_P(
    Systems, NewProjectWindow,
    testing::Values(System_case{"point", QLocale::English, QLocale::UnitedStates, "5.000", "2.00", "0.14"},
                    System_case{"comma", QLocale::NorwegianBokmal, QLocale::Norway, "5,000", "2,00", "0,14"}),
    [](const auto& info) { return std::string(info.param.label); });
