// The utilisation labels of the main window after a check.
#include <gtest/gtest.h>

#include "checks/check_labels.h"
#include "model/model.h"
#include "platform/windows.h"

namespace {

Recorded_form& Main()
{
    return Recorded_window(main_window_name);
}

void Set_span_results(int s, float uf_bending, float uf_shear, float uf_top, float uf_bot)
{
    uf_m_max[s] = uf_bending;
    uf_v_max[s] = uf_shear;
    uf_ltb_max_top[s] = uf_top;
    uf_ltb_max_bot[s] = uf_bot;
    // Bending peaks at calc point 27 and shear at point 1, so the location labels read 2.500 and
    // 0.000 m.
    uf_m_max_point[s] = 27;
    uf_v_max_point[s] = 1;
    readback_point_x[s][27] = 2.5f;
    readback_point_x[s][1] = 0;
}

// Labels carry a 0-based suffix, span s showing in row s - 1. A utilisation of exactly 1.0 counts
// as failing (192); shear 0.996 prints as "1.00" yet stays green (32768), because the colour is
// judged before rounding.
TEST(CheckLabels, ColourFollowsTheUnroundedUtilisation)
{
    readback_span_count = 2;
    Set_span_results(1, 1.0f, 0.996f, 0.5f, 1.2f);
    Set_span_results(2, 0.25f, 0.999f, 0, 0);
    Show_check_results();

    EXPECT_EQ(Main().text("Lbl_bj_0"), "1");
    EXPECT_EQ(Main().text("Lbl_mom_0"), "1.00");
    EXPECT_EQ(Main().fore_color("Lbl_mom_0"), 192);
    EXPECT_EQ(Main().text("Lbl_tau_0"), "1.00");
    EXPECT_EQ(Main().fore_color("Lbl_tau_0"), 32768);
    EXPECT_EQ(Main().text("Lbl_mxl_0"), "2.500");
    EXPECT_EQ(Main().text("Lbl_txl_0"), "0.000");
    EXPECT_EQ(Main().text("Lbl_vipp_top_0"), "0.50");
    EXPECT_EQ(Main().fore_color("Lbl_vipp_top_0"), 32768);
    EXPECT_EQ(Main().text("Lbl_vipp_bot_0"), "1.20");
    EXPECT_EQ(Main().fore_color("Lbl_vipp_bot_0"), 192);
    EXPECT_EQ(Main().text("Lbl_bj_1"), "2");
    EXPECT_EQ(Main().text("Lbl_mom_1"), "0.25");
    EXPECT_TRUE(Main().enabled("cmd_detres"));
    EXPECT_TRUE(Main().visible("cmd_detres"));
    EXPECT_TRUE(Main().enabled("Cmd_grid_krefter"));
}

// The two expect flags say whether each flange's buckling label should show its figure or stay
// empty.
struct Buckling_case {
    const char* name;
    bool ltb_off;
    bool closed;
    int16_t top_restrained;
    bool expect_top;
    bool expect_bot;
};

class Check_labels_buckling : public testing::TestWithParam<Buckling_case> {};

TEST_P(Check_labels_buckling, BucklingColumnsShownOnlyWhenChecked)
{
    const Buckling_case& c = GetParam();
    readback_span_count = 1;
    Set_span_results(1, 0.5f, 0.5f, 0.7f, 0.8f);
    ltb_check_off = c.ltb_off;
    section_closed = c.closed;
    // A top_restrained value of -1 hides only the top flange's column. A closed section or the
    // check switched off hides both columns, while bending is still shown.
    top_flange_restrained[1] = c.top_restrained;
    Show_check_results();
    EXPECT_EQ(Main().text("Lbl_vipp_top_0"), c.expect_top ? "0.70" : "");
    EXPECT_EQ(Main().text("Lbl_vipp_bot_0"), c.expect_bot ? "0.80" : "");
    EXPECT_EQ(Main().text("Lbl_mom_0"), "0.50");
}

INSTANTIATE_TEST_SUITE_P(Cases, Check_labels_buckling,
                         testing::Values(Buckling_case{"open_section_checked", false, false, 0, true, true},
                                         Buckling_case{"check_off", true, false, 0, false, false},
                                         Buckling_case{"closed_section", false, true, 0, false, false},
                                         Buckling_case{"top_restrained", false, false, -1, false, true}),
                         [](const testing::TestParamInfo<Buckling_case>& info) { return std::string(info.param.name); });

// The first pass fills rows 0 to 4 with five spans. The second pass, with two spans, must leave
// rows 2 to 4 blank.
TEST(CheckLabels, FewerSpansEmptyTheRowsOfTheSpansThatAreGone)
{
    readback_span_count = 5;
    for (int s = 1; s <= 5; ++s)
        Set_span_results(s, 0.3f, 0.2f, 0, 0);
    Show_check_results();
    EXPECT_EQ(Main().text("Lbl_mom_4"), "0.30");

    readback_span_count = 2;
    // Clearing the labels disables the detailed-results button until results are shown again.
    Clear_check_labels();
    EXPECT_FALSE(Main().enabled("cmd_detres"));
    Show_check_results();
    EXPECT_EQ(Main().text("Lbl_mom_1"), "0.30");
    for (int k = 2; k <= 4; ++k) {
        for (const char* name : {"Lbl_bj", "Lbl_mom", "Lbl_mxl", "Lbl_txl", "Lbl_tau", "Lbl_vipp_top", "Lbl_vipp_bot"})
            EXPECT_EQ(Main().text(Control_name(name, k)), "") << name << k;
    }
}

// A span that cannot be verified shows "n/v" in dark red for bending, shear and both flanges. Its
// location label stays empty, its span number is still shown, and the other spans are unaffected.
TEST(CheckLabels, SpanThatCannotBeVerifiedShowsNvInDarkRed)
{
    readback_span_count = 2;
    Set_span_results(1, 0.3f, 0.2f, 0.1f, 0.1f);
    Set_span_results(2, 0.3f, 0.2f, 0.1f, 0.1f);
    span_not_verifiable[2] = true;
    Show_check_results();
    EXPECT_EQ(Main().text("Lbl_mom_0"), "0.30");
    for (const char* name : {"Lbl_mom_1", "Lbl_tau_1", "Lbl_vipp_top_1", "Lbl_vipp_bot_1"}) {
        EXPECT_EQ(Main().text(name), "n/v") << name;
        EXPECT_EQ(Main().fore_color(name), 192) << name;
    }
    EXPECT_EQ(Main().text("Lbl_mxl_1"), "");
    EXPECT_EQ(Main().text("Lbl_bj_1"), "2");
}

}
