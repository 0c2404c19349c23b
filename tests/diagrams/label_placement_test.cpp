// The placement of a drawing's labels: a label keeps its place where nothing is in its way, else it is
// mirrored across its curve, else moved in 1 mm steps right and left within its span and frame, else left
// out and returned; and on the recorded drawings of crowded projects (the printed envelope diagrams and load
// plots, the main window's envelope and load diagrams after a whole pass), no line crosses a label's figures,
// no label leaves its picture, and every label stands where an exhaustive search of every obstacle puts it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "analysis/recalculation.h"
#include "diagrams/left_out_labels.h"
#include "diagrams/printed_result_diagrams.h"
#include "model/model.h"
#include "platform/label_layout.h"
#include "platform/label_obstacles.h"
#include "platform/picture_scale.h"
#include "platform/test_support.h"
#include "platform/recorded_printer_page.h"
#include "platform/windows.h"
#include "report/load_chapter.h"
#include "report/printed_beam.h"
#include "report/report_driver.h"
#include "support/label_clearance.h"
#include "support/governing_labels.h"
#include "support/legibility_projects.h"
#include "support/worst_case_project.h"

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

// A load's value whose places under its low box and inside it are crossed (by the beam's line under the row,
// by the box's top) stands on the box's top: "8.00" under the row at 100, the box 2 mm high, the beam line
// at 98; over the box its bottom stands at 102.
TEST_F(LabelLayout, ALoadValueStandsOverItsBox)
{
    Label_layout labels(page);
    labels.set_frame(0, 290, 200, 0);
    page.line(0, 98, 200, 98);
    Begin_symbol(page);
    page.box(10, 100, 40, 102);
    Label_spot spot{100, 10, 40, 1, 10.0};
    spot.beyond_y = 102;
    Draw_label(page, spot, 20, 100, "8.00");
    End_symbol(page);
    EXPECT_TRUE(labels.Place().empty());
    ASSERT_NE(text("8.00"), nullptr);
    EXPECT_NEAR(text("8.00")->coords[0], 20, 1e-9);
    EXPECT_NEAR(text("8.00")->coords[1], 102 + line_mm, 1e-9);
}

// A value stands no farther from its own symbol than from another's: "5.0" over the tail of its arrow (x 20,
// up to 100), its figures from 21 to 25.23 and 107.44 to 109.53, lies 7.5 mm from the tail and 5.4 mm from
// the other symbol's line at 112 from 30 to 40; mirrored across the tail it stands 1 mm beside its shaft.
// Without symbols nothing is in its way and it keeps its place.
TEST_F(LabelLayout, AValueStandsNearestItsOwnSymbol)
{
    for (const bool symbols : {false, true}) {
        SCOPED_TRACE(symbols ? "symbols" : "no symbols");
        page.items.clear();
        Label_layout labels(page);
        labels.set_frame(0, 290, 200, 0);
        if (symbols)
            Begin_symbol(page);
        page.line(20, 80, 20, 100);
        Draw_label(page, {100, 10, 90, 1, 20.0}, 21, 110, "5.0");
        if (symbols)
            Begin_symbol(page);
        page.line(30, 112, 40, 112);
        End_symbol(page);
        EXPECT_TRUE(labels.Place().empty());
        ASSERT_NE(text("5.0"), nullptr);
        EXPECT_NEAR(text("5.0")->coords[0], 21, 1e-9);
        EXPECT_NEAR(text("5.0")->coords[1], symbols ? 200 - (110 - line_mm) : 110, 1e-9);
    }
}

// A neighbour left out still bounds its row: "7.0" (anchor 21) has no place clear of the line at 22 over its
// short span, and "8.0" (anchor 22) none right of 21 clear of the lines at 22 and 25 within its span; its
// free place at 17.5 lies past the anchor of "7.0", whose arrow would carry it, so it is left out too.
TEST_F(LabelLayout, ANeighbourLeftOutBoundsItsRow)
{
    Label_layout labels(page);
    labels.set_frame(0, 290, 200, 0);
    page.line(22, 60, 22, 140);
    page.line(25, 60, 25, 140);
    Draw_label(page, {100, 10, 90, 1, 15.0}, 15, 150, "6.0");
    Draw_label(page, {100, 21, 21.5, 1, 21.0}, 21, 110, "7.0");
    Draw_label(page, {100, 14, 26, 1, 22.0}, 21.5, 110, "8.0");
    const std::vector<Left_out_label> left_out = labels.Place();
    ASSERT_EQ(left_out.size(), 2u);
    EXPECT_EQ(left_out[0].text, "7.0");
    EXPECT_EQ(left_out[1].text, "8.0");
    EXPECT_NE(text("6.0"), nullptr);
}

// A label on lines of its own (the list of labels left out) shares its height with no text anywhere across
// the surface: the heading at 10 mm on its line sends it, 90 mm away, to its mirrored place below the row.
TEST_F(LabelLayout, ALabelOnLinesOfItsOwnLeavesAnotherTextsRow)
{
    Label_layout labels(page);
    labels.set_frame(0, 290, 200, 0);
    Fixed_text(page, 10, 150, "Heading");
    Begin_label(page, {.mirror_y = 150, .left = 60, .right = 190, .own_lines = true});
    Label_text(page, 100, 150, "Not shown: M span 1: 2.0");
    EXPECT_TRUE(labels.Place().empty());
    ASSERT_NE(text("Not shown: M span 1: 2.0"), nullptr);
    EXPECT_NEAR(text("Not shown: M span 1: 2.0")->coords[0], 100, 1e-9);
    EXPECT_NEAR(text("Not shown: M span 1: 2.0")->coords[1], 150 + line_mm, 1e-9);
}

// A printed list stands 0.3 mm clear of every line: "5.0", crossed wherever it may stand by the lines at 61 and
// 63, is listed from x 15 under the height 200, where the list's 22 characters of 1.411 mm would end 0.2 mm
// left of a line across its row; it stands beside the line 0.3 mm clear of it, or above or below it.
TEST_F(LabelLayout, APrintedListKeepsClearOfTheLines)
{
    Label_layout labels(page);
    labels.set_frame(0, 290, 200, 0);
    page.line(61, 60, 61, 150);
    page.line(63, 60, 63, 150);
    Draw_label(page, {100, 60, 66, 1}, 60, 110, "5.0");
    const std::string line = "Not shown: span 1: 5.0";
    const double across = 15 + 22 * 1.411 + 0.2;
    page.line(across, 190, across, 205);
    EXPECT_EQ(Place_labels_and_list_left_out_on_paper(page, labels, 15, 200, 185), 0u);
    ASSERT_NE(text(line), nullptr);
    const double left = text(line)->coords[0], right = left + 22 * 1.411;
    const double top = text(line)->coords[1], bottom = top - line_mm;
    constexpr double clear = 0.3 - 1e-9;
    EXPECT_TRUE(right <= across - clear || left >= across + clear || bottom >= 205 + clear || top <= 190 - clear)
        << "the list from " << left << " to " << right << ", " << top << " to " << bottom;
}

namespace {
// The list of labels left out, on a width of characters.
struct Left_out_case {
    const char* name;
    const char* language;
    std::vector<Left_out_label> labels;
    double width;
    size_t most_lines;
    std::vector<std::string> lines;
};

const Left_out_case left_out_cases[] = {
    {"one_group_on_one_line_in_the_order_of_its_spans", "Eng", {{"M", "x = 0.180", 3}, {"M", "x = 0.120", 1}}, 80,
     SIZE_MAX, {"Not shown: M span 1: x = 0.120; span 3: x = 0.180"}},
    {"each_group_starts_a_line", "Eng", {{"M", "x = 0.120", 1}, {"V", "12.5", 2}}, 80, SIZE_MAX,
     {"Not shown: M span 1: x = 0.120", "V span 2: 12.5"}},
    // A value that must be shown (a span's extreme) is named before a larger one that need not be.
    {"a_value_that_must_be_shown_is_named_first",
     "Eng",
     {{"M", "-20.0", 1, -20.0}, {"M", "-18.5", 2, -18.5, true}, {"M", "x = 0.130", 3}},
     50,
     1,
     {"Not shown: M span 2: -18.5; +2 M not shown"}},
    // 30 + 2 + 17 characters are more than 40: the group goes on in the next line, which names it again.
    {"a_full_line_goes_on_in_the_next",
     "Eng",
     {{"M", "x = 0.110", 1}, {"M", "x = 0.120", 2}, {"M", "x = 0.130", 3}},
     40,
     SIZE_MAX,
     {"Not shown: M span 1: x = 0.110", "M span 2: x = 0.120; span 3: x = 0.130"}},
    {"a_load_kind_goes_on_under_its_name",
     "Nor",
     {{"Punkt laster", "17,0", 1}, {"Punkt laster", "18,0", 1}},
     40,
     SIZE_MAX,
     {"Ikke vist: Punkt laster felt 1: 17,0", "Punkt laster felt 1: 18,0"}},
    {"norwegian_names_the_span_felt", "Nor", {{"Moment", "x = 0,120", 4}}, 80, SIZE_MAX,
     {"Ikke vist: Moment felt 4: x = 0,120"}},
    {"a_label_of_no_span", "Eng", {{"G", "5.0", 0}}, 80, SIZE_MAX, {"Not shown: G 5.0"}},
    {"blanks_of_the_pieces_fall_away", "Eng", {{"w", " -0.1 = L /   22543 ", 5}}, 80, SIZE_MAX,
     {"Not shown: w span 5: -0.1 = L / 22543"}},
    // Two lines kept of three: the second holds what fits before the count of the rest.
    {"too_many_lines_end_with_the_count",
     "Eng",
     {{"M", "x = 0.110", 1}, {"M", "x = 0.120", 2}, {"M", "x = 0.130", 3}, {"M", "x = 0.140", 4}},
     40,
     2,
     {"Not shown: M span 1: x = 0.110", "M span 2: x = 0.120; +2 M not shown"}},
    {"one_line_with_the_count",
     "Nor",
     {{"M", "x = 0,110", 1}, {"M", "x = 0,120", 2}, {"M", "x = 0,130", 3}},
     50,
     1,
     {"Ikke vist: M felt 1: x = 0,110; +2 M ikke vist"}},
    {"one_line_of_the_count_alone", "Eng", {{"M", "x = 0.110", 1}, {"M", "x = 0.120", 2}}, 20, 1,
     {"+2 M not shown"}},
    // A list too short for all names the largest value of each kind first, whatever its sign, and its count
    // names the kinds of the rest, one of a kind in the singular.
    {"a_short_list_names_the_extremes_first",
     "Eng",
     {{"Point loads", "10.0", 1, 10}, {"Point loads", "-19.0", 1, -19}, {"Point loads", "11.0", 1, 11},
      {"Moment loads", "2.00", 2, 2}},
     90,
     1,
     {"Not shown: Point loads span 1: -19.0; Moment loads span 2: 2.00; +2 point loads not shown"}},
    {"the_count_names_every_kind_it_stands_for",
     "Eng",
     {{"Point loads", "10.0", 1, 10}, {"Point loads", "11.0", 1, 11}, {"Trapezoidal loads", "1.00", 3, 1},
      {"Moment loads", "-3.00", 3, -3}},
     30,
     1,
     {"+2 point loads, 1 trapezoidal load, 1 moment load not shown"}},
    {"a_norwegian_count_names_its_kinds",
     "Nor",
     {{"Punkt laster", "10,0", 1, 10}, {"Moment laster", "3,00", 3, 3}, {"Moment laster", "-3,00", 3, -3}},
     30,
     1,
     {"+1 punkt last, 2 moment laster ikke vist"}},
    // Wider than a line of 12: word by word.
    {"an_item_wider_than_a_line_breaks_at_its_blanks", "Eng", {{"w", "-0.1 = L / 22543", 2}}, 12, SIZE_MAX,
     {"Not shown: w", "span 2: -0.1", "= L / 22543"}},
    {"nothing_left_out", "Eng", {}, 80, SIZE_MAX, {}},
};

class LeftOutList : public testing::TestWithParam<Left_out_case> {};
}

TEST_P(LeftOutList, WrapsItsItemsWithTheirSpans)
{
    const Left_out_case& c = GetParam();
    language_code = c.language;
    const auto characters = [](const std::string& text) { return static_cast<double>(text.size()); };
    EXPECT_EQ(Left_out_lines(c.labels, c.width, characters, c.most_lines), c.lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, LeftOutList, testing::ValuesIn(left_out_cases),
                         [](const testing::TestParamInfo<Left_out_case>& info) { return std::string(info.param.name); });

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
enum class Crowded { short_three_spans, five_spans_free_end, five_short_spans, worst_case };

const char* name_of(Crowded c)
{
    switch (c) {
    case Crowded::short_three_spans: return "three short spans";
    case Crowded::five_spans_free_end: return "five spans with a free end";
    case Crowded::five_short_spans: return "five short spans";
    case Crowded::worst_case: return "the largest input";
    }
    return "";
}

void enter(Crowded c)
{
    switch (c) {
    case Crowded::short_three_spans: Enter_short_three_spans(); break;
    case Crowded::five_spans_free_end: Enter_five_spans_free_end(); break;
    case Crowded::five_short_spans: Enter_five_short_spans(); break;
    case Crowded::worst_case: ASSERT_TRUE(Enter_worst_case_project()); break;
    }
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

// The envelope diagrams as the report prints them, their heading at 201.8 mm.
void print_envelopes(Recorded_printer_page& page)
{
    Set_picture_scale(page, 0, 290, 200, 0);
    Set_load_drawing_layout();
    Set_print_span_widths();
    float x = 15, y = 201.8f;
    int16_t size = 8;
    Print_result_diagrams(page, x, y, size);
}

class CrowdedDrawings : public testing::TestWithParam<Crowded> {};
}

TEST_P(CrowdedDrawings, PrintedDiagramsKeepLinesOffTheirLabels)
{
    enter(GetParam());
    Recorded_printer_page page;
    print_envelopes(page);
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

namespace {
// The reference the grid is checked against: every obstacle tested at every place, the search the layout made
// before it kept its obstacles in cells.
class Every_obstacle final : public Label_obstacles {
public:
    void add(const Label_obstacle& obstacle) override { all_.push_back(obstacle); }
    size_t size() const override { return all_.size(); }
    void truncate(size_t count) override { all_.resize(std::min(count, all_.size())); }
    bool any_blocks(const Pixel_box&, const Obstacle_test& test) const override
    {
        return std::any_of(all_.begin(), all_.end(), [&](const Label_obstacle& o) { return test.blocks(o); });
    }

private:
    std::vector<Label_obstacle> all_;
};

std::unique_ptr<Label_obstacles> Make_every_obstacle(const Pixel_box&, double)
{
    return std::make_unique<Every_obstacle>();
}

// The layouts made while it lives keep their obstacles in the store given.
class Using_obstacles {
public:
    explicit Using_obstacles(Label_obstacles_maker maker) : before_(Use_label_obstacles(maker)) {}
    ~Using_obstacles() { Use_label_obstacles(before_); }
    Using_obstacles(const Using_obstacles&) = delete;
    Using_obstacles& operator=(const Using_obstacles&) = delete;

private:
    Label_obstacles_maker before_;
};

struct Drawn_text {
    std::string where, text;
    double x_mm, y_mm;  // its top-left corner on the surface
};

void add_texts(std::vector<Drawn_text>& texts, const std::string& where, const Recorded_picture& drawn)
{
    const double per_mm = drawn.pixels_per_millimetre();
    for (const Recorded_picture::Item& item : drawn.items)
        if (item.kind == "text")
            texts.push_back({where, item.text, item.pixels[0] / per_mm, item.pixels[1] / per_mm});
}

// Every text of the project's drawings: the main window's pictures after a pass, the printed envelopes and
// the printed load plots.
std::vector<Drawn_text> Texts_of_drawings(Crowded c, Label_obstacles_maker maker)
{
    const Using_obstacles using_obstacles(maker);
    std::vector<Drawn_text> texts;
    enter(c);
    for (const char* picture : {"Picresult", "Picdisp", "Picegenlast", "Picnyttelast", "Picnyttelast_2"})
        add_texts(texts, picture, Recorded_window(main_window_name).recorded_picture(picture));
    Recorded_printer_page page;
    print_envelopes(page);
    add_texts(texts, "printed envelopes", page);
    Recorded_printer_page plots;
    Set_picture_scale(plots, 0, 290, 200, 0);
    Print_load_plots(plots, 15, 180, 8);
    add_texts(texts, "printed load plots", plots);
    return texts;
}
}

TEST_P(CrowdedDrawings, EveryLabelStandsWhereTheExhaustiveSearchPutsIt)
{
    const std::vector<Drawn_text> reference = Texts_of_drawings(GetParam(), Make_every_obstacle);
    const std::vector<Drawn_text> grid = Texts_of_drawings(GetParam(), nullptr);
    ASSERT_EQ(grid.size(), reference.size());
    constexpr double tolerance_mm = 0.01;
    for (size_t i = 0; i < grid.size(); ++i) {
        const Drawn_text &g = grid[i], &r = reference[i];
        EXPECT_EQ(g.where + ": " + g.text, r.where + ": " + r.text);
        EXPECT_NEAR(g.x_mm, r.x_mm, tolerance_mm) << r.where << ": \"" << r.text << "\"";
        EXPECT_NEAR(g.y_mm, r.y_mm, tolerance_mm) << r.where << ": \"" << r.text << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(FourProjects, CrowdedDrawings,
                         testing::Values(Crowded::short_three_spans, Crowded::five_spans_free_end,
                                         Crowded::five_short_spans, Crowded::worst_case));

// A row keeps the order of its anchors: the end of a short load, written at its usual place 3 mm left of its
// anchor, would stand left of the start's label; it steps right until its left edge is right of the start's
// (two steps, to 20), where it meets the start's label and is mirrored across its line.
TEST_F(LabelLayout, ARowKeepsTheOrderOfItsAnchors)
{
    Label_layout labels(page);
    labels.set_frame(0, 290, 200, 0);
    Draw_label(page, {100, 10, 90, 1, 20.0}, 19.5, 110, "0.00");
    Draw_label(page, {100, 10, 90, 1, 21.0}, 18, 110, "5.00");
    EXPECT_TRUE(labels.Place().empty());
    ASSERT_NE(text("0.00"), nullptr);
    ASSERT_NE(text("5.00"), nullptr);
    EXPECT_NEAR(text("0.00")->coords[0], 19.5, 1e-9);
    EXPECT_NEAR(text("5.00")->coords[0], 20, 1e-9);
    EXPECT_NEAR(text("5.00")->coords[1], 200 - (110 - line_mm), 1e-9);
}

// A label never stands past its neighbours: "7.0" (anchor 21) is crossed by the line at 21.5 at its usual
// place, mirrored too; its free places left of 20.5 or right of 21.9 lie past the anchors of "6.0" and "8.0",
// so it is left out, and they keep their usual places. In another row the same label is free to step right.
TEST_F(LabelLayout, ALabelNoPlaceInOrderFitsIsLeftOut)
{
    Label_layout labels(page);
    labels.set_frame(0, 290, 200, 0);
    page.line(21.5, 60, 21.5, 140);
    labels.set_row(1);
    Draw_label(page, {100, 10, 90, 1, 20.5}, 20.5, 150, "6.0");
    Draw_label(page, {100, 10, 90, 1, 21.0}, 21, 110, "7.0");
    Draw_label(page, {100, 10, 90, 1, 21.9}, 22, 130, "8.0");
    labels.set_row(2);
    Draw_label(page, {100, 10, 90, 1, 21.0}, 21, 80, "9.0");
    const std::vector<Left_out_label> left_out = labels.Place();
    ASSERT_EQ(left_out.size(), 1u);
    EXPECT_EQ(left_out[0].text, "7.0");
    ASSERT_NE(text("6.0"), nullptr);
    EXPECT_NEAR(text("6.0")->coords[0], 20.5, 1e-9);
    ASSERT_NE(text("8.0"), nullptr);
    EXPECT_NEAR(text("8.0")->coords[0], 22, 1e-9);
    ASSERT_NE(text("9.0"), nullptr);
    EXPECT_NEAR(text("9.0")->coords[0], 22, 1e-9);
}

// The extremes of a group are placed before the labels written before them: "-9.5" (the smallest value below
// 0) takes its usual place and "-2.0", written first over the same place, makes way: it may not stand right
// of "-9.5", whose anchor lies right of its own, so it steps 1 mm left and is mirrored. "3.5" (the largest
// value above 0, 4.23 mm wide) finds no place clear of the line at 61.5 within its span from 60 to 66, and
// reaches 0.23 mm into the next span at 62; "1.0", no extreme (its span's largest is "4.0", written after it),
// in the same place of its span, is left out: right of the line it would pass where "4.0" begins.
TEST_F(LabelLayout, ExtremesArePlacedFirstAndMayReachPastTheirSpan)
{
    Label_layout labels(page);
    labels.set_frame(0, 290, 200, 0);
    labels.set_group("M");
    page.line(61.5, 60, 61.5, 240);
    page.line(71.5, 60, 71.5, 240);
    Draw_label(page, {100, 10, 40, 1, 20.0, -2.0}, 20, 110, "-2.0");
    Draw_label(page, {100, 10, 40, 1, 20.5, -9.5}, 20, 110, "-9.5");
    Draw_label(page, {150, 60, 66, 2, 61.0, 3.5}, 60, 160, "3.5");
    Draw_label(page, {150, 70, 76, 3, 71.0, 1.0}, 70, 160, "1.0");
    Draw_label(page, {150, 70, 76, 3, 74.0, 4.0}, 71.7, 160, "4.0");
    const std::vector<Left_out_label> left_out = labels.Place();
    ASSERT_EQ(left_out.size(), 1u);
    EXPECT_EQ(left_out[0].text, "1.0");
    ASSERT_NE(text("-9.5"), nullptr);
    EXPECT_NEAR(text("-9.5")->coords[0], 20, 1e-9);
    EXPECT_NEAR(text("-9.5")->coords[1], 110, 1e-9);
    ASSERT_NE(text("-2.0"), nullptr);
    EXPECT_NEAR(text("-2.0")->coords[0], 19, 1e-9);
    EXPECT_NEAR(text("-2.0")->coords[1], 200 - (110 - line_mm), 1e-9);
    ASSERT_NE(text("3.5"), nullptr);
    EXPECT_NEAR(text("3.5")->coords[0], 62, 1e-9);
    ASSERT_NE(text("4.0"), nullptr);
    EXPECT_NEAR(text("4.0")->coords[0], 71.7, 1e-9);
}

// A value that must be shown and finds no place over its span reaches past it with half of it still over the
// span: "13.5" (5.64 mm) has no room within its span from 60 to 66 between the lines at 61.5 and 62.8 (or 64)
// from 60 to 240; 3 mm right, from 63 to 68.64, 3 mm of it stand over the span, and it is shown there. With the
// second line at 64 it would stand over the next span by more than half wherever it is free at its height: it
// takes the free place nearest its point (150), over its span where its figures (0.15 to 0.82 of its line
// under its top) clear the lines' ends, just above 240 or just below 60, 90 mm away either way, on the
// quarter-millimetre grid. With lines across the whole frame no place is left at all: it is left out, as a
// value that must be shown.
TEST_F(LabelLayout, AnExtremeReachesPastItsSpanByLessThanHalf)
{
    for (const double second_line : {62.8, 64.0, 0.0}) {
        SCOPED_TRACE(second_line);
        page.items.clear();
        Label_layout labels(page);
        labels.set_frame(0, 290, 200, 0);
        labels.set_group("M");
        const bool across = second_line == 0;
        page.line(61.5, across ? 0 : 60, 61.5, across ? 290 : 240);
        page.line(across ? 64 : second_line, across ? 0 : 60, across ? 64 : second_line, across ? 290 : 240);
        Draw_label(page, {150, 60, 66, 2, 61.0, 13.5}, 60, 160, "13.5");
        const std::vector<Left_out_label> left_out = labels.Place();
        if (second_line == 62.8) {
            EXPECT_TRUE(left_out.empty());
            ASSERT_NE(text("13.5"), nullptr);
            EXPECT_NEAR(text("13.5")->coords[0], 63, 1e-9);
        } else if (second_line == 64) {
            EXPECT_TRUE(left_out.empty());
            ASSERT_NE(text("13.5"), nullptr);
            constexpr double touch = 0.05, eps = 1e-9;
            EXPECT_GE(text("13.5")->coords[0], 60 - touch - eps);
            EXPECT_LE(text("13.5")->coords[0] + 4 * 1.411, 66 + touch + eps);
            const double upper = text("13.5")->coords[1] - 0.15 * line_mm;
            const double lower = text("13.5")->coords[1] - 0.82 * line_mm;
            EXPECT_TRUE((lower >= 240 - eps && lower <= 240.25 + eps) || (upper <= 60 + eps && upper >= 59.75 - eps))
                << "figures from " << lower << " to " << upper;
        } else {
            ASSERT_EQ(left_out.size(), 1u);
            EXPECT_TRUE(left_out[0].must_show);
            EXPECT_EQ(text("13.5"), nullptr);
        }
    }
}

// Rows kept for the list of labels left out, where "9.5" (the largest value above 0) and "2.0" stand: the
// extreme keeps its place, the other is mirrored across its curve at 100, out of the rows.
TEST_F(LabelLayout, AnExtremeKeepsItsPlaceInRowsKeptForTheList)
{
    Label_layout labels(page);
    labels.set_frame(0, 290, 200, 0);
    labels.set_group("M");
    Draw_label(page, {100, 10, 90, 1, 20.0, 9.5}, 20, 110, "9.5");
    Draw_label(page, {100, 10, 90, 1, 60.0, 2.0}, 60, 110, "2.0");
    EXPECT_TRUE(labels.Place_and_hold().empty());
    EXPECT_TRUE(labels.Rows_hold_must_show(110, 110 - line_mm));
    EXPECT_FALSE(labels.Rows_hold_must_show(90, 90 - line_mm));
    EXPECT_TRUE(labels.Place_held_again(std::pair{110.0, 110 - line_mm}).empty());
    labels.Print_held();
    ASSERT_NE(text("9.5"), nullptr);
    EXPECT_NEAR(text("9.5")->coords[1], 110, 1e-9);
    ASSERT_NE(text("2.0"), nullptr);
    EXPECT_NEAR(text("2.0")->coords[1], 200 - (110 - line_mm), 1e-9);
}

// A zero mark's label "x = 0.653" (its tick at 50, "x =" from 46, the figures from 50 to 57.06) among lines every
// half millimetre from 35 to 66, through both its heights: its first place clear of them lies 20 mm right of
// its usual one (the last line along its left edge), 16 mm from its tick. Standing at its tick, its nearer edge within 1.5 mm of it, the label is
// left out; a label that need not stand there takes that place.
TEST_F(LabelLayout, AZeroMarksLabelStandsAtItsTick)
{
    for (const bool at_tick : {true, false}) {
        SCOPED_TRACE(at_tick ? "at its tick" : "anywhere in its span");
        page.items.clear();
        Label_layout labels(page);
        labels.set_frame(0, 290, 200, 0);
        for (double x = 35; x <= 66; x += 0.5)
            page.line(x, 60, x, 140);
        Label_spot spot{100, 10, 90, 1, 50.0};
        spot.at_anchor = at_tick;
        Begin_label(page, spot);
        Label_text(page, 46, 110, "x =");
        Label_text(page, 50, 110, "0.653");
        const std::vector<Left_out_label> left_out = labels.Place();
        if (at_tick) {
            ASSERT_EQ(left_out.size(), 1u);
            EXPECT_EQ(left_out[0].text, "x = 0.653");
        } else {
            EXPECT_TRUE(left_out.empty());
            ASSERT_NE(text("x ="), nullptr);
            EXPECT_NEAR(text("x =")->coords[0], 46 + 20, 1e-9);
        }
    }
}

// A line between the pieces of a label crosses it: "x =" (20 to 24.23) and "0.653" (from 26) with a line at 25
// between them, clear of either piece, step right until the line runs along the label's left edge, 5 mm on.
TEST_F(LabelLayout, ALineBetweenTheWordsOfALabelCrossesIt)
{
    Label_layout labels(page);
    labels.set_frame(0, 290, 200, 0);
    page.line(25, 60, 25, 140);
    Begin_label(page, {100, 10, 90});
    Label_text(page, 20, 110, "x =");
    Label_text(page, 26, 110, "0.653");
    EXPECT_TRUE(labels.Place().empty());
    ASSERT_NE(text("x ="), nullptr);
    EXPECT_NEAR(text("x =")->coords[0], 25, 1e-9);
    ASSERT_NE(text("0.653"), nullptr);
    EXPECT_NEAR(text("0.653")->coords[0], 31, 1e-9);
}

// No label stands on a heading's row, however far from the heading's words, and no line of a list of labels
// left out either (beside "Moment and Shear" it read as one line with it): "12.5" at 100 on the line of the
// heading at 10 is mirrored across its axis at 100, the list's line at 140 across its own top.
TEST_F(LabelLayout, NoLabelStandsOnAHeadingsRow)
{
    Label_layout labels(page);
    labels.set_frame(0, 290, 200, 0);
    Heading_text(page, 10, 150, "Heading");
    Draw_label(page, {100, 10, 190}, 100, 150, "12.5");
    Begin_label(page, {.mirror_y = 150, .left = 60, .right = 190});
    Label_text(page, 140, 150, "Not shown: M span 1: 2.0");
    EXPECT_TRUE(labels.Place().empty());
    ASSERT_NE(text("12.5"), nullptr);
    EXPECT_NEAR(text("12.5")->coords[0], 100, 1e-9);
    EXPECT_NEAR(text("12.5")->coords[1], 200 - (150 - line_mm), 1e-9);
    ASSERT_NE(text("Not shown: M span 1: 2.0"), nullptr);
    EXPECT_NEAR(text("Not shown: M span 1: 2.0")->coords[0], 140, 1e-9);
    EXPECT_NEAR(text("Not shown: M span 1: 2.0")->coords[1], 150 + line_mm, 1e-9);
}

namespace {
std::string trimmed(const std::string& s)
{
    const size_t first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The texts of a recorded picture, blanks trimmed, each with its left edge in pixels, and the lines of its list
// of labels left out.
Shown_labels shown_labels(const Recorded_picture& drawn)
{
    Shown_labels shown;
    for (const Recorded_picture::Item& item : drawn.items) {
        if (item.kind != "text")
            continue;
        const std::string t = trimmed(item.text);
        if (t.find(": ") != std::string::npos || t.find(" not shown") != std::string::npos)
            shown.list += t + "\n";
        else
            shown.texts.emplace(t, item.pixels[0]);
    }
    return shown;
}
}

// Ten point loads of 10 to 19 kN 0.1 m apart and a trapezoid from 0 to 5 kN/m over 0.1 m in G: on screen the
// point loads' values read 10.0, 11.0, ..., 19.0 from left to right and the trapezoid's 0.00 before 5.00,
// those that find no place in that order listed.
TEST(LabelOrderOnScreen, CrowdedLoadsReadInTheOrderOfTheirLoads)
{
    Enter_crowded_rows();
    Recalculate_all();
    ASSERT_TRUE(results_current);
    const Shown_labels shown = shown_labels(Recorded_window(main_window_name).recorded_picture("Picegenlast"));
    Expect_in_order_or_listed(shown, Crowded_row_point_values(".0"));
    Expect_in_order_or_listed(shown, {"0.00", "5.00"});
    EXPECT_GE(shown.texts.count("10.0"), 1u) << "the first load keeps its label";
}

// Five spans with a long cantilever whose tip deflection governs, and four spans of short and long spans
// whose support shears crowd the short spans: on screen the governing values are shown.
TEST(GoverningValuesOnScreen, AreShownWhateverElseIsLeftOut)
{
    for (void (*enter_project)() : {Enter_five_spans_long_tip, Enter_four_spans_short_and_long}) {
        model_reset();
        platform_reset_recorded();
        enter_project();
        Recalculate_all();
        ASSERT_TRUE(results_current);
        const Governing_texts g = Governing_texts_of_envelopes();
        Recorded_form& main = Recorded_window(main_window_name);
        Expect_shown(shown_labels(main.recorded_picture("Picresult")), g.moment_and_shear);
        Expect_shown(shown_labels(main.recorded_picture("Picdisp")), g.deflection);
    }
}
