// The printed page without a printer: where its area lies on a sheet, the recorded page in millimetres with
// the page number on every item, the state that carries over a new page, the page operations and their
// failures, and the recording print-job service.
#include <gtest/gtest.h>

#include "platform/number_format.h"
#include "platform/picture_registry.h"
#include "platform/picture_scale.h"
#include "platform/print_jobs.h"
#include "platform/recorded_printer_page.h"
#include "support/test_pictures.h"

namespace {
// The report's page: x from 0 to 200 mm, y from 290 at the top to 0 at the bottom.
class RecordedPrinterPage : public testing::Test {
protected:
    void SetUp() override { Set_picture_scale(page, 0, 290, 200, 0); }
    Recorded_printer_page page;
};

struct Sheet_case {
    const char* label;
    double width_mm, height_mm;
    double left_mm, top_mm, factor;
};

class PrintedAreaOnSheet : public testing::TestWithParam<Sheet_case> {};
}

// factor = min((w - 10) / 200, (h - 7) / 290); the area factor x 200 by factor x 290 mm, centred.
INSTANTIATE_TEST_SUITE_P(
    Sheets, PrintedAreaOnSheet,
    testing::Values(
        // 210 x 297: factor 1; (210 - 200) / 2 = 5, (297 - 290) / 2 = 3.5.
        Sheet_case{"A4", 210, 297, 5, 3.5, 1},
        // Letter 215.9 x 279.4: min(205.9 / 200 = 1.0295, 272.4 / 290 = 0.939310); 187.862 wide, so
        // (215.9 - 187.862) / 2 = 14.019 from the left; 272.4 high, 3.5 from the top.
        Sheet_case{"Letter", 215.9, 279.4, 14.019, 3.5, 0.939310},
        // A3 297 x 420: min(1.435, 413 / 290 = 1.424138); 284.828 wide: 6.086 from the left.
        Sheet_case{"A3", 297, 420, 6.086, 3.5, 1.424138},
        // A4 landscape 297 x 210: min(1.435, 203 / 290 = 0.7); 140 wide: 78.5 from the left.
        Sheet_case{"A4 landscape", 297, 210, 78.5, 3.5, 0.7},
        // A5 148 x 210: min(138 / 200 = 0.69, 0.7); 200.1 high: 4.95 from the top, 5 from the left.
        Sheet_case{"A5", 148, 210, 5, 4.95, 0.69}),
    [](const testing::TestParamInfo<Sheet_case>& info) {
        std::string name = info.param.label;
        for (char& c : name)
            if (c == ' ')
                c = '_';
        return name;
    });

TEST_P(PrintedAreaOnSheet, AreaIsScaledAlikeBothWaysAndCentred)
{
    const Sheet_case& c = GetParam();
    const std::optional<Printed_area> area = Printed_area_on_sheet(c.width_mm, c.height_mm);
    ASSERT_TRUE(area.has_value());
    EXPECT_NEAR(area->factor, c.factor, 1e-6);
    EXPECT_NEAR(area->left_mm, c.left_mm, 1e-3);
    EXPECT_NEAR(area->top_mm, c.top_mm, 1e-3);
}

TEST(PrintedArea, SheetWithoutRoomHasNoArea)
{
    EXPECT_FALSE(Printed_area_on_sheet(10, 297).has_value());
    EXPECT_FALSE(Printed_area_on_sheet(210, 7).has_value());
    EXPECT_FALSE(Printed_area_on_sheet(0, 0).has_value());
}

TEST_F(RecordedPrinterPage, TextsArePlacedInMillimetresAndALineBreakGoesOneLineDownToTheLeftEdge)
{
    page.set_font("Times New Roman", 8, false);
    page.text(15, 285, "Test");
    page.print("Next");

    ASSERT_EQ(page.items.size(), 2u);
    EXPECT_EQ(page.items[0].coords, (std::vector<double>{15, 285}));
    // One line of Times New Roman 8: 1.107 x 8 pt = 8.856 pt = 3.1242 mm; the second text starts at x = 0.
    EXPECT_DOUBLE_EQ(page.items[1].coords[0], 0);
    EXPECT_NEAR(page.items[1].coords[1], 285 - 3.1242, 1e-4);
    // "Test" is four characters of 4 pt: 16 pt = 5.644 mm, what a right-aligned text subtracts.
    EXPECT_NEAR(page.text_width("Test"), 16 * 25.4 / 72, 1e-9);
}

TEST_F(RecordedPrinterPage, EveryItemCarriesItsPageAndTheStateCarriesOverANewPage)
{
    page.set_font("arial", 7, true);
    page.set_draw_width(6);
    page.set_fill_style(Fill_style::solid);
    page.set_fill_color(color_dark_red);
    page.text(15, 285, "Page 1");
    page.line(15, 280, 185, 280);

    ASSERT_TRUE(page.new_page().ok);
    EXPECT_EQ(page.page_number(), 2);
    // The printer starts the new page at the top-left corner of the scale.
    EXPECT_DOUBLE_EQ(page.current_x(), 0);
    EXPECT_DOUBLE_EQ(page.current_y(), 290);
    page.print("Page 2");
    page.line(15, 100, 185, 100);

    ASSERT_EQ(page.items.size(), 4u);
    EXPECT_EQ(page.items[0].page, 1);
    EXPECT_EQ(page.items[1].page, 1);
    const Recorded_picture::Item& text = page.items[2];
    const Recorded_picture::Item& line = page.items[3];
    EXPECT_EQ(text.page, 2);
    EXPECT_EQ(text.font.name, "arial");
    EXPECT_EQ(text.font.size, 7);
    EXPECT_TRUE(text.font.bold);
    EXPECT_EQ(text.coords, (std::vector<double>{0, 290}));
    EXPECT_EQ(line.page, 2);
    EXPECT_EQ(line.draw_width, 6);
    EXPECT_EQ(line.coords, (std::vector<double>{15, 100, 185, 100}));
    EXPECT_EQ(line.fill_style, Fill_style::solid);
    EXPECT_EQ(line.fill_color, color_dark_red);
    EXPECT_EQ(page.scale_top(), 290.0f);
    EXPECT_EQ(page.scale_height(), -290.0f);
}

TEST_F(RecordedPrinterPage, WholeNumberIsPrintedWithTheBlankOfItsSignAndOneAfter)
{
    page.set_font("Times New Roman", 8, false);
    page.set_current_x(50);
    page.set_current_y(200);
    page.print(Format_printed_number(1), Print_end::same_line);
    page.print(Format_printed_number(-3), Print_end::same_line);

    ASSERT_EQ(page.items.size(), 2u);
    EXPECT_EQ(page.items[0].text, " 1 ");
    EXPECT_EQ(page.items[1].text, "-3 ");
    // Three characters of 4 pt each behind the first: 12 pt = 4.2333 mm.
    EXPECT_NEAR(page.items[1].coords[0], 50 + 12 * 25.4 / 72, 1e-9);
}

TEST_F(RecordedPrinterPage, EmptyTextPrintsNothingAndMovesThePosition)
{
    page.set_font("Times New Roman", 8, false);
    page.set_current_x(40);
    page.set_current_y(200);
    page.print("", Print_end::same_line);
    EXPECT_DOUBLE_EQ(page.current_x(), 40);
    page.print("");
    EXPECT_TRUE(page.items.empty());
    EXPECT_DOUBLE_EQ(page.current_x(), 0);
    EXPECT_NEAR(page.current_y(), 200 - 3.1242, 1e-4);
}

TEST_F(RecordedPrinterPage, NorwegianLettersAreKeptAndCountAsOneCharacterEach)
{
    page.set_font("Times New Roman", 8, false);
    page.text(15, 200, "Skjærkraft");
    ASSERT_EQ(page.items.size(), 1u);
    EXPECT_EQ(page.items[0].text, "Skjærkraft");
    // Ten characters (twelve bytes) of 4 pt: 40 pt.
    EXPECT_NEAR(page.text_width("Skjærkraft"), 40 * 25.4 / 72, 1e-9);
}

TEST_F(RecordedPrinterPage, CircleAndBoxOfZeroSizeDrawNothingButMoveThePosition)
{
    page.set_draw_width(6);
    page.circle(50, 60, 0, color_black);
    EXPECT_DOUBLE_EQ(page.current_x(), 50);
    page.circle(50, 60, 0, color_black, 0, 1);
    page.box(70, 80, 70, 80);
    EXPECT_DOUBLE_EQ(page.current_x(), 70);
    EXPECT_DOUBLE_EQ(page.current_y(), 80);
    EXPECT_TRUE(page.items.empty());

    // A box of zero width is still a stroke.
    page.box(70, 80, 70, 90);
    EXPECT_EQ(page.items.size(), 1u);
}

TEST_F(RecordedPrinterPage, PaintedPictureLandsInItsRectangleOnTheCurrentPageAndLeavesThePosition)
{
    Register_test_pictures();
    ASSERT_TRUE(page.new_page().ok);
    page.set_current_x(31);
    page.set_current_y(254);
    Paint_picture(page, "pic_test", 15, 247, 31, 31);
    Paint_picture(page, "pic_nothing", 15, 247, 31, 31);

    ASSERT_EQ(page.items.size(), 1u);
    const Recorded_picture::Item& box = page.items[0];
    EXPECT_EQ(box.page, 2);
    // The routine's (0, 0) to (100, 100): the rectangle's corners (15, 247) and (15 + 31, 247 - 31).
    ASSERT_EQ(box.coords.size(), 4u);
    EXPECT_NEAR(box.coords[0], 15, 1e-9);
    EXPECT_NEAR(box.coords[1], 247, 1e-9);
    EXPECT_NEAR(box.coords[2], 46, 1e-9);
    EXPECT_NEAR(box.coords[3], 216, 1e-9);
    EXPECT_DOUBLE_EQ(page.current_x(), 31);
    EXPECT_DOUBLE_EQ(page.current_y(), 254);
}

TEST_F(RecordedPrinterPage, EndedDocumentRefusesFurtherPagesAndAnEndAgain)
{
    ASSERT_TRUE(page.end_doc().ok);
    EXPECT_TRUE(page.ended);
    EXPECT_FALSE(page.is_open());

    const Print_result again = page.new_page();
    EXPECT_FALSE(again.ok);
    EXPECT_FALSE(again.reason.empty());
    EXPECT_EQ(page.page_number(), 1);
    EXPECT_FALSE(page.end_doc().ok);
    // An abort after the end gives up nothing.
    page.abort();
    EXPECT_FALSE(page.aborted);
}

TEST_F(RecordedPrinterPage, FailingNewPageKeepsThePageAndGivesTheReason)
{
    page.failing_new_page = 3;
    page.failure_reason = "out of paper";
    ASSERT_TRUE(page.new_page().ok);
    page.set_current_x(20);
    const Print_result third = page.new_page();
    EXPECT_FALSE(third.ok);
    EXPECT_EQ(third.reason, "out of paper");
    EXPECT_EQ(page.page_number(), 2);
    EXPECT_DOUBLE_EQ(page.current_x(), 20);
    EXPECT_TRUE(page.is_open());

    page.abort();
    EXPECT_TRUE(page.aborted);
    EXPECT_FALSE(page.is_open());
    EXPECT_FALSE(page.ended);
}

TEST_F(RecordedPrinterPage, FailingEndOfDocumentGivesTheReason)
{
    page.failing_end_doc = true;
    const Print_result end = page.end_doc();
    EXPECT_FALSE(end.ok);
    EXPECT_EQ(end.reason, "the printer stopped");
    EXPECT_FALSE(page.ended);
}

TEST(RecordedPrintJobs, OpenJobGivesARecordedPageOnItsFirstPage)
{
    Print_job job = Print_jobs().begin("Zolm EC3");
    ASSERT_EQ(job.status, Print_job_status::open);
    ASSERT_NE(job.page, nullptr);
    EXPECT_EQ(job.page->page_number(), 1);
    job.page->text(15, 285, "Test");
    ASSERT_TRUE(job.page->end_doc().ok);

    const Recorded_print_jobs& log = Recorded_print_job_log();
    EXPECT_EQ(log.document_names, (std::vector<std::string>{"Zolm EC3"}));
    ASSERT_EQ(log.pages.size(), 1u);
    EXPECT_EQ(log.pages[0]->items.size(), 1u);
    EXPECT_TRUE(log.pages[0]->ended);
}

TEST(RecordedPrintJobs, CancelledAndFailedJobsGiveNoPage)
{
    Recorded_print_job_log().next_status = Print_job_status::cancelled;
    Print_job cancelled = Print_jobs().begin("Zolm EC3");
    EXPECT_EQ(cancelled.status, Print_job_status::cancelled);
    EXPECT_EQ(cancelled.page, nullptr);

    Recorded_print_job_log().next_status = Print_job_status::failed;
    Recorded_print_job_log().failure_reason = "no printer";
    Print_job failed = Print_jobs().begin("Zolm EC3");
    EXPECT_EQ(failed.status, Print_job_status::failed);
    EXPECT_EQ(failed.page, nullptr);
    EXPECT_EQ(failed.reason, "no printer");

    EXPECT_TRUE(Recorded_print_job_log().pages.empty());
    EXPECT_EQ(Recorded_print_job_log().document_names.size(), 2u);
}

TEST(RecordedPrintJobs, PagesOfOpenJobsFailAsTold)
{
    Recorded_print_job_log().failing_new_page = 2;
    Recorded_print_job_log().failure_reason = "out of paper";
    Print_job job = Print_jobs().begin("Zolm EC3");
    ASSERT_EQ(job.status, Print_job_status::open);
    const Print_result second = job.page->new_page();
    EXPECT_FALSE(second.ok);
    EXPECT_EQ(second.reason, "out of paper");

    Recorded_print_job_log().failing_new_page = 0;
    Recorded_print_job_log().failing_end_doc = true;
    Print_job next = Print_jobs().begin("Zolm EC3");
    ASSERT_EQ(next.status, Print_job_status::open);
    EXPECT_TRUE(next.page->new_page().ok);
    EXPECT_FALSE(next.page->end_doc().ok);
}
