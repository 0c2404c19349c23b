// The report driver on the recorded page: the pages of the plan by the number of members and the kind of
// report, each under its title block with its number; the member continuation in the body font; the values
// the report prepares (load-drawing layout, print point set) and the ones it leaves alone; a page that
// cannot be begun.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "checks/whole_beam_fixture.h"
#include "model/model.h"
#include "report/fixed_report_clock.h"
#include "report/recorded_page_items.h"
#include "report/report_driver.h"

namespace {
class ReportDriver : public testing::Test {
protected:
    // A beam of `members` 5 m spans, all of them read back by the last check.
    void members(int count)
    {
        Make_beam(count, 5.0f);
        readback_span_count = static_cast<int16_t>(count);
    }

    Print_result print()
    {
        return Print_report(page);
    }

    Recorded_printer_page page;
    Fixed_report_clock clock{{2024, 3, 7, 14, 5, 9}};
};

// The page-number texts under the "Page:" labels, page by page.
std::vector<std::string> page_numbers(const Recorded_printer_page& page)
{
    std::vector<std::string> numbers;
    for (const Page_item& item : page.items)
        if (item.kind == "text" && std::abs(item.coords[0] - 174) < 1e-4 && std::abs(item.coords[1] - 281) < 1e-4)
            numbers.push_back(item.text + "@" + std::to_string(item.page));
    return numbers;
}

struct Plan_case {
    int members;
    const char* option;
    std::vector<std::string> numbers;  // the printed number and the page it stands on
};
void PrintTo(const Plan_case& c, std::ostream* os)
{
    *os << c.members << " members, option \"" << c.option << "\"";
}

class ReportPagePlan : public ReportDriver, public testing::WithParamInterface<Plan_case> {};
}

TEST_P(ReportPagePlan, PagesAndTheirNumbers)
{
    const Plan_case c = GetParam();
    members(c.members);
    print_option = c.option;

    ASSERT_TRUE(print().ok);

    EXPECT_EQ(page.page_number(), static_cast<int>(c.numbers.size()));
    EXPECT_EQ(page_numbers(page), c.numbers);
    // Every page under its title block: the frame's eleven lines at width 6.
    for (int p = 1; p <= page.page_number(); ++p)
        EXPECT_EQ(Title_block_frame_lines(page, p).size(), 11u) << "page " << p;
    // The document stays open for the print command to end.
    EXPECT_TRUE(page.is_open());
}

INSTANTIATE_TEST_SUITE_P(
    Members, ReportPagePlan,
    testing::Values(Plan_case{1, "", {" 1 @1", " 2 @2"}}, Plan_case{3, "", {" 1 @1", " 2 @2"}},
                    Plan_case{2, "max2", {" 1 @1", " 2 @2", " 3 @3"}}, Plan_case{4, "", {" 1 @1", " 2 @2", " 3 @3"}},
                    Plan_case{5, "max2", {" 1 @1", " 2 @2", " 3 @3", " 4 @4"}},
                    // Only "max2" exactly asks for the optional page.
                    Plan_case{2, "MAX2", {" 1 @1", " 2 @2"}}, Plan_case{2, "max2 ", {" 1 @1", " 2 @2"}}),
    [](const testing::TestParamInfo<Plan_case>& info) {
        std::string option = info.param.option;
        std::replace(option.begin(), option.end(), ' ', '_');
        return std::to_string(info.param.members) + "_members" + (option.empty() ? "" : "_" + option);
    });

TEST_F(ReportDriver, MembersFourAndFiveGoOnInTheBodyFontBelowTheTitleBlock)
{
    members(5);

    ASSERT_TRUE(print().ok);

    ASSERT_EQ(page.page_number(), 3);
    // Page 3 holds its title block and the members, no heading: nothing else above y = 264.
    for (const Page_item& item : page.items) {
        if (item.page != 3 || item.kind != "text")
            continue;
        EXPECT_EQ(item.text.find("7.0"), std::string::npos) << item.text;
        if (item.font.name != "arial") {
            EXPECT_LE(item.coords[1], 264 + 1e-4) << item.text;
        }
    }
    // The members are the last thing printed: the font they print in is the body font, bold and italic off,
    // not the title block's arial 7; they begin at 264 and end at least a line lower.
    EXPECT_EQ(page.font().name, "Times New Roman");
    EXPECT_EQ(page.font().size, 8);
    EXPECT_FALSE(page.font().bold);
    EXPECT_FALSE(page.font().italic);
    EXPECT_LE(page.current_y(), 264 - page.text_height("Member") + 1e-9);
}

TEST_F(ReportDriver, SetsTheLayoutOfThePrintedLoadDrawings)
{
    members(2);

    ASSERT_TRUE(print().ok);

    EXPECT_EQ(print_point_row_step, 4);
    EXPECT_EQ(print_trap_row_step, 10);
    EXPECT_EQ(print_uniform_row_step, 7);
    EXPECT_EQ(print_load_height, 3);
    EXPECT_EQ(print_point_arrow_length, 4);
    EXPECT_EQ(print_moment_radius, 4);
    EXPECT_EQ(print_line_load_head, 1);
    EXPECT_EQ(print_point_head, 2);
    EXPECT_EQ(print_moment_head, 2);
}

TEST_F(ReportDriver, PageThatCannotBeBegunEndsTheReportWithItsReason)
{
    members(4);
    for (int failing : {2, 3}) {
        SCOPED_TRACE(failing);
        page = Recorded_printer_page();
        page.failing_new_page = failing;
        page.failure_reason = "out of paper";

        const Print_result printed = print();

        EXPECT_FALSE(printed.ok);
        EXPECT_EQ(printed.reason, "out of paper");
        EXPECT_EQ(page.page_number(), failing - 1);
        EXPECT_TRUE(Items_of_kind(page, "text", failing).empty());
    }
}

namespace {
struct Point_case {
    const char* name;
    Load_case load_case;
    Load_kind kind;
    std::vector<std::string> row;
    std::vector<float> extra;  // the points the load adds to span 1
};
void PrintTo(const Point_case& c, std::ostream* os)
{
    *os << c.name;
}

class ReportPrintPoints : public testing::TestWithParam<Point_case> {};
}

// Ten divisions of each 5 m span, and the two points of a concentrated load (1 mm before it and at it) in the
// span it stands on; the analysis and table sets are not touched.
TEST_P(ReportPrintPoints, TenDivisionsAndTheConcentratedLoads)
{
    const Point_case c = GetParam();
    Start_whole_beam({5.0f, 5.0f}, "R", "R");
    Type_uniform_load(Load_case::g, 0, 1, "2");
    Type_row(c.load_case, c.kind, 0, c.row);
    Recalculate_whole_beam();
    const Calc_point_state before = calc_point_state;
    Recorded_printer_page page;

    ASSERT_TRUE(Print_report(page).ok);

    std::vector<float> expected = {0.0f, 5.0f};
    for (int k = 1; k <= 9; ++k)
        expected.push_back(0.5f * static_cast<float>(k));
    expected.insert(expected.end(), c.extra.begin(), c.extra.end());
    std::sort(expected.begin() + 2, expected.end());
    ASSERT_EQ(n_print_points[1], static_cast<int16_t>(expected.size()));
    for (size_t j = 0; j < expected.size(); ++j)
        EXPECT_NEAR(print_point_x[1][j + 1], expected[j], 1e-5) << "point " << j + 1;
    ASSERT_EQ(n_print_points[2], 11);
    EXPECT_NEAR(print_point_x[2][2], 5.0, 1e-6);
    EXPECT_EQ(std::equal(std::begin(before.n_calc_points), std::end(before.n_calc_points), n_calc_points), true);
    for (int s = 1; s <= 2; ++s)
        for (int j = 1; j <= n_calc_points[s]; ++j)
            ASSERT_EQ(calc_point_x[s][j], before.calc_point_x[s][j]) << "span " << s << " point " << j;
    EXPECT_EQ(std::equal(std::begin(before.n_table_points), std::end(before.n_table_points), n_table_points), true);
}

INSTANTIATE_TEST_SUITE_P(
    Loads, ReportPrintPoints,
    testing::Values(Point_case{"g_point_load", Load_case::g, Load_kind::point, {"1", "10", "2.2"}, {2.199f, 2.2f}},
                    Point_case{"q2_moment_load", Load_case::q2, Load_kind::moment, {"1", "5", "3.3"}, {3.299f, 3.3f}},
                    // At a tenth point the load's own point merges with the division's.
                    Point_case{"g_point_load_at_a_tenth", Load_case::g, Load_kind::point, {"1", "10", "2.5"},
                               {2.499f}}),
    [](const testing::TestParamInfo<Point_case>& info) { return std::string(info.param.name); });
