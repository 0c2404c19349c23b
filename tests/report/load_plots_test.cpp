// The load plots of chapter 3.2 on the recorded page: the cases' headings and rows down the page, the beam
// under them, the factor captions by annex and design situation, and the chapter moved to a page of its own
// when it would run off page 1.
//
// Two spans of 5 m, 17 page units per metre (nodes at 15, 100 and 185), with the report's layout: a case's
// heading 4 (Q2 5) below what stands above it, its rows 3 + 6 (moments), 4 (points), 8 (trapezoids) and 8
// (uniform loads) below it, the beam axis 5 below the last row and its dimension line 7 below the axis.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "diagrams/load_lists.h"
#include "model/model.h"
#include "platform/number_format.h"
#include "report/fixed_report_clock.h"
#include "report/load_chapter.h"
#include "report/load_plots.h"
#include "report/printed_beam.h"
#include "report/printed_beam_fixture.h"
#include "report/report_driver.h"
#include "support/comma_locale.h"

namespace {
constexpr double tolerance = 1e-4;

// Every kind of load in a case, labelled so that the rows can be told apart: the moment at 1 m of span 1
// (label at 15 + 17 + 6.5, row + 2), the point load at 2 m of span 1 (label at 15 + 34 - 3, row + 4), the
// trapezoid over span 2 (left label at 100, row - 0.2) and the uniform load on span 1 (label at 57.5, row).
void load_every_kind(Case_load_lists& lists, float value)
{
    Add_moment(lists, 1, value, 1);
    Add_point(lists, 1, value, 2);
    Add_trapezoid(lists, 2, value, value, 0, 5);
    Add_uniform(lists, 1, value);
}

class LoadPlots : public PrintedBeamPage {
protected:
    void SetUp() override
    {
        PrintedBeamPage::SetUp();
        Set_printed_beam({5, 5}, {"R", "R", "R"});
        Set_print_span_widths();
        Set_load_drawing_layout();
    }

    // The row of each kind at its place: the labels of `value` where a row at y puts them.
    void expect_rows(float value, double moments_y, double points_y, double trapezoids_y, double uniform_y)
    {
        const std::string two = Format_number(value, "0.00");
        expect_label(two, 38.5, moments_y + 2);
        expect_label(two, 46, points_y + 4);
        expect_label(Format_number(value, "##0.00"), 100, trapezoids_y - 0.2);
        expect_label(Format_number(value, "##0.00"), 57.5, uniform_y);
    }
    void expect_label(const std::string& text, double x, double y)
    {
        int found = 0;
        for (const Page_item& item : texts(text))
            if (std::abs(item.coords[0] - x) < tolerance && std::abs(item.coords[1] - y) < tolerance)
                ++found;
        EXPECT_EQ(found, 1) << '"' << text << "\" at " << x << ", " << y;
    }
    // The beam's axis (width 3, Print_result_axis) and its dimension line 7 below, both from 15.
    void expect_beam_at(double axis_y)
    {
        std::vector<Page_item> axis = lines(15, axis_y, 100, axis_y);
        ASSERT_EQ(axis.size(), 1u) << "axis at " << axis_y;
        EXPECT_EQ(axis[0].draw_width, 3);
        EXPECT_EQ(lines(15, axis_y - 7, 100, axis_y - 7).size(), 1u) << "dimension line at " << axis_y - 7;
    }
    void expect_heading(const std::string& heading, double y)
    {
        const std::vector<Page_item> found = texts(heading);
        ASSERT_EQ(found.size(), 1u) << heading;
        EXPECT_NEAR(found[0].coords[0], 15, tolerance);
        EXPECT_NEAR(found[0].coords[1], y, tolerance) << heading;
        EXPECT_TRUE(found[0].font.bold);
        EXPECT_EQ(found[0].font.name, "Times New Roman");
        EXPECT_EQ(found[0].font.size, 8);
    }
};
}

TEST_F(LoadPlots, EveryKindInEveryCaseDownTheBudget)
{
    load_every_kind(load_state.g, 2);
    load_every_kind(load_state.q1, 3);
    load_every_kind(load_state.q2, 4);

    Print_load_plots(page, 15, 115, 8);

    expect_heading("Permanent load  :", 111);
    expect_rows(2, 102, 98, 90, 82);
    expect_heading("Variable load Q1:", 78);
    expect_rows(3, 69, 65, 57, 49);
    expect_heading("Variable load (Q2)  :", 44);
    expect_rows(4, 35, 31, 23, 15);
    expect_beam_at(10);
    // The lowest marks, the ticks of the dimension line, reach y = 2.
    double lowest = 290;
    for (const Page_item& item : page.items)
        for (size_t k = 1; k < item.coords.size() && item.kind != "arc" && item.kind != "circle"; k += 2)
            lowest = std::min(lowest, item.coords[k]);
    EXPECT_NEAR(lowest, 2, tolerance);
    EXPECT_TRUE(Load_plots_fit(115));
    EXPECT_FALSE(Load_plots_fit(114.9f));
}

TEST_F(LoadPlots, OnlyPermanentLoadsAndTheBeamUnderThem)
{
    Add_uniform(load_state.g, 2, 2);
    Add_point(load_state.g, 1, 5, 2.5f);
    no_load_q1 = true;
    no_load_q2 = true;

    Print_load_plots(page, 15, 115, 8);

    expect_heading("Permanent load  :", 111);
    EXPECT_TRUE(texts("Variable load Q1:").empty());
    EXPECT_TRUE(texts("Variable load (Q2)  :").empty());
    // Points at 111 - 3 - 4 = 104, uniform loads 8 lower at 96, the axis 5 below it.
    expect_label("5.00", 15 + 42.5 - 3, 108);
    expect_label("2.00", 142.5, 96);
    expect_beam_at(91);
}

TEST_F(LoadPlots, SelfWeightAloneGivesTheHeadingWithoutRows)
{
    self_weight_on = true;
    Add_uniform(load_state.q1, 1, 4);
    no_load_q2 = true;

    Print_load_plots(page, 15, 115, 8);

    // G's heading and caption, no row; Q1 3 + 4 below G's heading, its uniform row 3 + 8 below that.
    expect_heading("Permanent load  :", 111);
    expect_heading("Variable load Q1:", 104);
    expect_label("4.00", 57.5, 93);
    expect_beam_at(88);
}

TEST_F(LoadPlots, NoLoadsLeavesOnlyTheBeam)
{
    no_load_g = true;
    no_load_q1 = true;
    no_load_q2 = true;

    Print_load_plots(page, 15, 115, 8);

    expect_beam_at(110);
    for (const char* heading : {"Permanent load  :", "Variable load Q1:", "Variable load (Q2)  :"})
        EXPECT_TRUE(texts(heading).empty());
    EXPECT_TRUE(Load_plots_fit(15));
    EXPECT_FALSE(Load_plots_fit(14.9f));
}

TEST_F(LoadPlots, NorwegianCaseNamesAndCaptionsInEnglish)
{
    language_code = "Nor";
    load_every_kind(load_state.g, 2);
    load_every_kind(load_state.q1, 3);
    load_every_kind(load_state.q2, 4);

    Print_load_plots(page, 15, 115, 8);

    expect_heading("Permanent last  :", 111);
    expect_heading("Variabel last Q1:", 78);
    expect_heading("Variabel last (Q2)  :", 44);
    EXPECT_EQ(texts("SLS =").size(), 3u);
    EXPECT_EQ(texts("Eq. 6.10a :").size(), 3u);
}

// The caption on the heading's line at y = 100, x = 15, in the heading's font, plain: national factors by
// expression, the user's by design situation. Factors "##0.00": 1 prints 1.00, 1.35 prints 1.35.
struct Caption_case {
    const char* name;
    const char* annex;
    const char* situation;
    void (*caption)(Printer_page&, float, float);
    std::vector<std::string> placed;
};
void PrintTo(const Caption_case& c, std::ostream* os)
{
    *os << c.name;
}

class FactorCaptions : public LoadPlots, public testing::WithParamInterface<Caption_case> {};

TEST_P(FactorCaptions, FactorsOfTheAnnexOrTheUser)
{
    const Caption_case& c = GetParam();
    annex_code = c.annex;
    design_situation = c.situation;
    // Every factor its own value, to see which one is printed.
    load_factor_g_sls = 1;
    load_factor_g_610a = 1.2f;
    load_factor_g_610b = 1.35f;
    load_factor_q1_sls = 1.01f;
    load_factor_q1_610a = 1.02f;
    load_factor_q1_610b = 1.5f;
    load_factor_q2_sls = 0.7f;
    load_factor_q2_610a = 1.05f;
    load_factor_q2_610b = 1.06f;
    user_factor_g_sls_a = 2.1f;
    user_factor_g_sls_b = 2.2f;
    user_factor_g_uls_a = 2.3f;
    user_factor_g_uls_b = 2.4f;
    user_factor_q1_sls_a = 3.1f;
    user_factor_q1_sls_b = 3.2f;
    user_factor_q1_uls_a = 3.3f;
    user_factor_q1_uls_b = 3.4f;
    user_factor_q2_sls_a = 4.1f;
    user_factor_q2_sls_b = 4.2f;
    user_factor_q2_uls_a = 4.3f;
    user_factor_q2_uls_b = 4.45f;
    page.set_font("Times New Roman", 8, false);

    c.caption(page, 15, 100);

    EXPECT_EQ(Placed_texts(page), c.placed);
    for (const Page_item& text : Items_of_kind(page, "text")) {
        EXPECT_EQ(text.font.name, "Times New Roman");
        EXPECT_FALSE(text.font.bold);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Annexes, FactorCaptions,
    testing::Values(
        Caption_case{"nor_610b_g", "Nor", "610b", Print_factor_caption_g,
                     {"SLS =@80.0,100.0", "1.00@90.0,100.0", "ULS =@100.0,100.0", "Eq. 6.10b :@110.0,100.0",
                      "1.35@127.0,100.0"}},
        Caption_case{"euc_610a_q1", "Euc", "610a", Print_factor_caption_q1,
                     {"SLS =@80.0,100.0", "1.01@90.0,100.0", "ULS =@100.0,100.0", "Eq. 6.10a :@110.0,100.0",
                      "1.02@127.0,100.0"}},
        Caption_case{"uk_610b_q2", "Uk ", "610b", Print_factor_caption_q2,
                     {"SLS =@80.0,100.0", "0.70@90.0,100.0", "ULS =@100.0,100.0", "Eq. 6.10b :@110.0,100.0",
                      "1.06@127.0,100.0"}},
        Caption_case{"use_610a_q1", "Use", "610a", Print_factor_caption_q1,
                     {"SLS =@80.0,100.0", "3.10@90.0,100.0", "ULS =@100.0,100.0", "Design situation a:@110.0,100.0",
                      "3.30@137.0,100.0"}},
        Caption_case{"use_610b_g", "Use", "610b", Print_factor_caption_g,
                     {"SLS =@80.0,100.0", "2.20@90.0,100.0", "ULS =@100.0,100.0",
                      "Design situation b :@110.0,100.0", "2.40@137.0,100.0"}},
        Caption_case{"use_610b_q2", "Use", "610b", Print_factor_caption_q2,
                     {"SLS =@80.0,100.0", "4.20@90.0,100.0", "ULS =@100.0,100.0", "Design situation b:@110.0,100.0",
                      "4.45@137.0,100.0"}}),
    [](const testing::TestParamInfo<Caption_case>& info) { return std::string(info.param.name); });

// Factors and load labels with the system's decimal mark, whatever the process locale: G 1.35 under 6.10b
// and a uniform load of 2.5 kN/m on span 1 (label at 15 + 42.5, 111 - 3 - 8 = 100).
TEST_F(LoadPlots, DecimalMarkOfTheSystemUnderACommaLocale)
{
    annex_code = "Euc";
    design_situation = "610b";
    load_factor_g_610b = 1.35f;
    Add_uniform(load_state.g, 1, 2.5f);
    no_load_q1 = true;
    no_load_q2 = true;
    decimal_comma = 1;
    Print_load_plots(page, 15, 115, 8);
    expect_label("1,35", 127, 111);
    expect_label("2,50", 57.5, 100);

    const Locale_for_test comma(norwegian_locale);
    ASSERT_TRUE(comma.active()) << "run ./setup.sh, which installs Debian's locales";
    decimal_comma = 0;
    page = Recorded_printer_page();
    Set_report_scale(page);
    Print_load_plots(page, 15, 115, 8);
    expect_label("1.35", 127, 111);
    expect_label("2.50", 57.5, 100);
}

// The case block prints its caption on its heading's line, and lowers y to its last row.
TEST_F(LoadPlots, CaseBlockCarriesItsCaptionAndLowersY)
{
    annex_code = "Euc";
    load_factor_q2_sls = 1;
    load_factor_q2_610a = 1.35f;
    Add_point(load_state.q2, 2, 1, 1);
    float y = 60;

    Print_load_plot_q2(page, 15, y, 8);

    EXPECT_FLOAT_EQ(y, 53);
    EXPECT_EQ(Placed_texts(page, 60), (std::vector<std::string>{"Variable load (Q2)  :@15.0,60.0", "SLS =@80.0,60.0",
                                                                "1.00@90.0,60.0", "ULS =@100.0,60.0",
                                                                "Eq. 6.10a :@110.0,60.0", "1.35@127.0,60.0"}));
}

// Chapter 3.2 moved to a page of its own: every case with a uniform load, ten trapezoidal loads, a moment
// load and ten point loads. Chapter 3.1 ends at 201 - 3 x (11 + 10 L) - 8 = 66.27; the plots need 4 + 3 + 6
// + 4 + 8 + 8 = 33 per case (Q2 34), 5 to the axis and 8 to the ticks: 113, below y = 2 from 66.
class LoadPlotsPage : public LoadPlots {
protected:
    void load_fullest()
    {
        readback_span_count = 2;
        for (Load_case load_case : {Load_case::g, Load_case::q1, Load_case::q2}) {
            Case_load_lists& lists = Load_lists_of(load_case);
            Add_uniform(lists, 1, 2);
            Add_moment(lists, 2, 5, 2.5f);
            for (int i = 1; i <= 10; ++i) {
                const float x = 0.4f * static_cast<float>(i);
                Add_trapezoid(lists, 1, 1, 2, x - 0.3f, x);
                Add_point(lists, 2, 3, x);
            }
        }
    }

    Fixed_report_clock clock{{2024, 3, 7, 14, 5, 9}};
};

TEST_F(LoadPlotsPage, FullestLoadsMoveTheChapterToPageTwo)
{
    load_fullest();

    ASSERT_TRUE(Print_report(page).ok);

    EXPECT_EQ(page.page_number(), 3);
    const Page_item* heading = Text_item(page, "3.2  Plots of beam and loadings ");
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->page, 2);
    EXPECT_NEAR(heading->coords[1], 264, tolerance);
    // The G heading 4 below, the Q2 heading 264 - 33 - 33 - 5 = 193, the axis 264 - 113 + 8 = 159.
    EXPECT_NEAR(Text_item(page, "Permanent load  :", 2)->coords[1], 260, tolerance);
    EXPECT_NEAR(Text_item(page, "Variable load (Q2)  :", 2)->coords[1], 193, tolerance);
    EXPECT_EQ(lines(15, 159, 100, 159).size(), 1u);
    // Page 2 under its title block: the frame's eleven lines.
    EXPECT_EQ(Title_block_frame_lines(page, 2).size(), 11u);
    // Nothing of page 1 below y = 2, and the members on page 3.
    for (const Page_item& item : page.items) {
        if (item.page != 1)
            continue;
        for (size_t k = 1; k < item.coords.size() && item.kind != "arc" && item.kind != "circle"; k += 2)
            EXPECT_GE(item.coords[k], 2 - tolerance) << item.kind << " " << item.text;
    }
    EXPECT_FALSE(Items_of_kind(page, "text", 3).empty());
}

TEST_F(LoadPlotsPage, ChapterThatFitsStaysOnPageOne)
{
    readback_span_count = 2;
    load_every_kind(load_state.g, 2);
    load_every_kind(load_state.q1, 3);
    load_every_kind(load_state.q2, 4);

    ASSERT_TRUE(Print_report(page).ok);

    EXPECT_EQ(page.page_number(), 2);
    const Page_item* heading = Text_item(page, "3.2  Plots of beam and loadings ");
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->page, 1);
    EXPECT_NEAR(heading->coords[1], 115, tolerance);
    EXPECT_EQ(lines(15, 10, 100, 10).size(), 1u);
}

TEST_F(LoadPlotsPage, PageThatCannotBeBegunForTheChapterEndsTheReport)
{
    load_fullest();
    page.failing_new_page = 2;
    page.failure_reason = "out of paper";

    const Print_result printed = Print_report(page);

    EXPECT_FALSE(printed.ok);
    EXPECT_EQ(printed.reason, "out of paper");
    EXPECT_TRUE(texts("3.2  Plots of beam and loadings ").empty());
    EXPECT_TRUE(texts("Permanent load  :").empty());
}
