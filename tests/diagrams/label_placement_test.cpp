// The placement of a drawing's labels: a label keeps its place where nothing is in its way, else it is
// mirrored across its curve, else moved in 1 mm steps right and left within its span and frame, else left
// out and returned; and on the recorded drawings of crowded projects (the printed envelope diagrams and load
// plots, the main window's envelope and load diagrams after a whole pass), no line crosses a label's figures
// and no label leaves its picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/recalculation.h"
#include "diagrams/printed_result_diagrams.h"
#include "model/model.h"
#include "platform/label_layout.h"
#include "platform/picture_scale.h"
#include "platform/recorded_printer_page.h"
#include "platform/windows.h"
#include "report/load_chapter.h"
#include "report/printed_beam.h"
#include "report/report_driver.h"
#include "support/label_clearance.h"
#include "support/legibility_projects.h"

namespace {
using Page_text = Recorded_picture::Item;

// A page in millimetres with the report's scale (y upwards): one unit is 1 mm, and in size 8 a recorded
// text is 0.5 x 8 pt = 1.411 mm a character wide and 1.107 x 8 pt = 3.124 mm high.
class LabelLayout : public testing::Test {
protected:
    void SetUp() override
    {
        Set_picture_scale(page, 0, 290, 200, 0);
        page.set_font("Times New Roman", 8, false);
    }
    const Page_text* text(const std::string& t) const
    {
        for (const auto& item : page.items)
            if (item.kind == "text" && item.text == t)
                return &item;
        return nullptr;
    }
    Recorded_printer_page page;
};

constexpr double character_mm = 0.5 * 8 * 25.4 / 72;
constexpr double line_mm = 1.107 * 8 * 25.4 / 72;
}

TEST_F(LabelLayout, FreeLabelsKeepTheirPlaces)
{
    Label_layout labels(page);
    labels.set_frame(0, 290, 200, 0);
    Draw_label(page, {100, 10, 90}, 20, 110, "12.5");
    Draw_label(page, {100, 10, 90}, 60, 110, "-3.0");
    EXPECT_TRUE(labels.Place().empty());
    ASSERT_NE(text("12.5"), nullptr);
    EXPECT_DOUBLE_EQ(text("12.5")->coords[0], 20);
    EXPECT_DOUBLE_EQ(text("12.5")->coords[1], 110);
    EXPECT_DOUBLE_EQ(text("-3.0")->coords[0], 60);
}

// The second label would lie on the first: mirrored across its curve at y 100 it is free. Its box, 110 to
// 110 - 3.124, mirrored puts its top at 2 x 100 - 106.876 = 93.124.
TEST_F(LabelLayout, ATakenPlaceIsMirroredAcrossTheCurve)
{
    Label_layout labels(page);
    Draw_label(page, {100, 10, 90}, 20, 110, "12.5");
    Draw_label(page, {100, 10, 90}, 21, 110, "13.0");
    EXPECT_TRUE(labels.Place().empty());
    ASSERT_NE(text("13.0"), nullptr);
    EXPECT_NEAR(text("13.0")->coords[0], 21, 1e-9);
    EXPECT_NEAR(text("13.0")->coords[1], 200 - (110 - line_mm), 1e-9);
}

// Side by side two labels keep a blank's width apart: "3.0" written 0.06 mm after "12.5" ends (20 + 5.64)
// would read "12.53.0"; it is mirrored across its curve instead.
TEST_F(LabelLayout, NeighboursKeepABlankApart)
{
    Label_layout labels(page);
    Draw_label(page, {100, 10, 90}, 20, 110, "12.5");
    Draw_label(page, {100, 10, 90}, 20 + 4 * character_mm + 0.06, 110, "3.0");
    EXPECT_TRUE(labels.Place().empty());
    ASSERT_NE(text("3.0"), nullptr);
    EXPECT_NEAR(text("3.0")->coords[1], 200 - (110 - line_mm), 1e-9);
}

// A line through the figures of both places sends the label 1 mm steps right and left: the drop line at
// x = 22.5 crosses "13.0" (4 characters, 5.64 mm) from 21 to 26.6 at either height, and one step right (22)
// or left (20); two steps right, at 23 (the right step first), it is clear.
TEST_F(LabelLayout, ACrossedLabelStepsRightThenLeft)
{
    Label_layout labels(page);
    page.line(22.5, 80, 22.5, 120);
    Draw_label(page, {100, 10, 90}, 21, 110, "13.0");
    EXPECT_TRUE(labels.Place().empty());
    ASSERT_NE(text("13.0"), nullptr);
    EXPECT_NEAR(text("13.0")->coords[0], 23, 1e-9);
    EXPECT_NEAR(text("13.0")->coords[1], 110, 1e-9);
}

// A line along the label's edge or above its figures does not move it: the drop line at its left edge,
// and a line through the top 15 % of its box.
TEST_F(LabelLayout, LinesBesideTheFiguresLeaveTheLabel)
{
    Label_layout labels(page);
    page.line(21, 80, 21, 120);
    page.line(0, 110 - 0.1 * line_mm, 200, 110 - 0.1 * line_mm);
    Draw_label(page, {100, 10, 90}, 21, 110, "13.0");
    EXPECT_TRUE(labels.Place().empty());
    EXPECT_NEAR(text("13.0")->coords[0], 21, 1e-9);
}

// Within its span: "13.0" needs 5.64 mm of the span from 10 to 18; crossed at 12 and mirrored by the line
// at 17, it cannot step right (13 + 5.64 is past 18), so it steps left to 11.
TEST_F(LabelLayout, ALabelStaysOverItsSpan)
{
    Label_layout labels(page);
    page.line(17, 80, 17, 120);
    Draw_label(page, {100, 10, 18}, 12, 110, "13.0");
    EXPECT_TRUE(labels.Place().empty());
    ASSERT_NE(text("13.0"), nullptr);
    EXPECT_NEAR(text("13.0")->coords[0], 11, 1e-9);
    EXPECT_LE(text("13.0")->coords[0] + 4 * character_mm, 18);
}

// No free place within its span and frame: the label is not printed and comes back with its group; the
// first label keeps its place. A label of several pieces is listed with its pieces joined.
TEST_F(LabelLayout, ALabelWithoutAPlaceIsLeftOutAndListed)
{
    Label_layout labels(page);
    labels.set_frame(10, 115, 30, 105);
    labels.set_group("w");
    Draw_label(page, {110, 10, 30}, 10, 113, "-0.4");
    Begin_label(page, {110, 10, 30});
    Label_text(page, 11, 113, "-0.1");
    Label_text(page, 19, 113, "= L /");
    Label_text(page, 26, 113, "22543");
    const std::vector<Left_out_label> left_out = labels.Place();
    ASSERT_EQ(left_out.size(), 1u);
    EXPECT_EQ(left_out[0].group, "w");
    EXPECT_EQ(left_out[0].text, "-0.1 = L / 22543");
    EXPECT_NE(text("-0.4"), nullptr);
    EXPECT_EQ(text("22543"), nullptr);
}

// Without a layout a label is printed at once where it was written, as before.
TEST_F(LabelLayout, WithoutALayoutLabelsPrintWhereWritten)
{
    Draw_label(page, {100, 10, 90}, 20, 110, "12.5");
    Draw_label(page, {100, 10, 90}, 21, 110, "13.0");
    ASSERT_NE(text("13.0"), nullptr);
    EXPECT_DOUBLE_EQ(text("13.0")->coords[0], 21);
    EXPECT_DOUBLE_EQ(text("13.0")->coords[1], 110);
}

namespace {
enum class Crowded { short_three_spans, five_spans_free_end };

const char* name_of(Crowded c)
{
    return c == Crowded::short_three_spans ? "three short spans" : "five spans with a free end";
}

void enter(Crowded c)
{
    if (c == Crowded::short_three_spans)
        Enter_short_three_spans();
    else
        Enter_five_spans_free_end();
    Recalculate_all();
    ASSERT_TRUE(results_current);
}

void expect_clear(const std::vector<Recorded_picture::Item>& items, const std::string& where,
                  const std::function<bool(const Recorded_picture::Item&)>& is_label = {})
{
    for (const Crossed_text& c : Texts_crossed_by_lines(items, is_label))
        ADD_FAILURE() << where << ": \"" << c.text << "\" is crossed by the " << c.line_kind << " of item "
                      << c.line_index;
}

class CrowdedDrawings : public testing::TestWithParam<Crowded> {};
}

TEST_P(CrowdedDrawings, PrintedDiagramsKeepLinesOffTheirLabels)
{
    enter(GetParam());
    Recorded_printer_page page;
    Set_picture_scale(page, 0, 290, 200, 0);
    Set_load_drawing_layout();
    Set_print_span_widths();
    float x = 15, y = 201.8f;
    int16_t size = 8;
    Print_result_diagrams(page, x, y, size);
    expect_clear(page.items, std::string("envelopes of ") + name_of(GetParam()));
    // Every text on the page.
    const double per_mm = page.pixels_per_millimetre();
    for (const std::string& t : Texts_outside(page.items, 0, 0, 200 * per_mm, 290 * per_mm))
        ADD_FAILURE() << "\"" << t << "\" leaves the page";

    Recorded_printer_page plots;
    Set_picture_scale(plots, 0, 290, 200, 0);
    Print_load_plots(plots, 15, 180, 8);
    // The load labels, the numbers with a decimal mark; the beam drawing's node and span numbers stand in
    // their circles on purpose.
    expect_clear(plots.items, std::string("load plots of ") + name_of(GetParam()),
                 [](const Recorded_picture::Item& t) { return t.text.find('.') != std::string::npos; });
}

TEST_P(CrowdedDrawings, MainWindowDiagramsKeepLinesOffTheirLabels)
{
    enter(GetParam());
    for (const char* picture : {"Picresult", "Picdisp", "Picegenlast", "Picnyttelast", "Picnyttelast_2"}) {
        const Recorded_picture& drawn = Recorded_window(main_window_name).recorded_picture(picture);
        expect_clear(drawn.items, std::string(picture) + " of " + name_of(GetParam()));
        // Inside the picture: the diagram units (0, 100, 100, 0) that every drawing leaves behind.
        const Pixel_point corner = drawn.to_pixels(100, 0);
        for (const std::string& t : Texts_outside(drawn.items, 0, 0, corner.x, corner.y))
            ADD_FAILURE() << picture << ": \"" << t << "\" leaves the picture";
    }
}

INSTANTIATE_TEST_SUITE_P(TwoProjects, CrowdedDrawings,
                         testing::Values(Crowded::short_three_spans, Crowded::five_spans_free_end));
