// All thirteen information windows on their recorded forms: fixed texts that no setting of the analysis
// changes, and their tables known to the window service.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "annex/info_windows.h"
#include "model/model.h"
#include "platform/windows.h"

namespace {
class InfoWindows : public testing::Test {
protected:
    void SetUp() override
    {
        Main_form().set_width(main_window_name, 15360);
        Main_form().set_height(main_window_name, 11116.8);
    }
};

// Every text of a window opened (loaded and activated) now: its caption and each control's.
std::map<std::string, std::string> texts_on_opening(const Annex_info_window& w)
{
    Form& f = Window(w.name);
    w.activate(f);
    std::map<std::string, std::string> texts = {{w.name, f.caption()}};
    for (const Control_entry& control : *w.controls)
        texts[control.name] = f.text(control.name);
    Info_window_ok_Click(w.name);
    return texts;
}
}

TEST_F(InfoWindows, NoTextFollowsThePsi0ChosenForTheAnalysis)
{
    for (const char* language : {"Eng", "Nor"}) {
        language_code = language;
        psi0_index_q1 = psi0_index_q2 = 5;
        psi0_q1 = psi0_q2 = 0.7f;
        std::map<std::string, std::map<std::string, std::string>> before;
        for (const Annex_info_window& w : Annex_info_windows())
            before[w.name] = texts_on_opening(w);

        // 0.2, the first item of the Setup dialog's psi0 lists, for Q1.
        psi0_index_q1 = 0;
        psi0_q1 = 0.2f;

        for (const Annex_info_window& w : Annex_info_windows())
            EXPECT_EQ(texts_on_opening(w), before[w.name]) << language << " " << w.name;
    }
}

TEST_F(InfoWindows, EveryWindowHasItsTableAndItsOkButton)
{
    ASSERT_EQ(Annex_info_windows().size(), 13u);
    for (const Annex_info_window& w : Annex_info_windows()) {
        EXPECT_EQ(Control_table_of(w.name), w.controls) << w.name;
        EXPECT_NE(Find_control(*w.controls, w.ok_button), nullptr) << w.name;
        EXPECT_EQ(Find_control(*w.controls, w.ok_button)->caption, "OK") << w.name;
    }
}
