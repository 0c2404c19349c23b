// The valid moment diagrams headless, on the window's recorded form beside a main window of the program's
// size (15360 x 11116.8 twips): the layout, and the page on the recorded picture, its places worked out by
// hand from the diagrams' rules; both languages.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/main_window_steel_commands.h"
#include "diagrams/picture_symbols.h"
#include "dialogs/buckling/valid_diagrams.h"
#include "model/model.h"
#include "platform/recorded_picture.h"
#include "platform/windows.h"
#include "diagrams/recorded_items.h"

namespace {
class ValidDiagrams : public testing::Test {
protected:
    void SetUp() override
    {
        model_reset();
        Unload_all_windows();
        Main_form().set_width(main_window_name, 15360);
        Main_form().set_height(main_window_name, 11116.8);
    }
    void TearDown() override { Unload_all_windows(); }

    static Recorded_form& window()
    {
        Window(valid_diagrams_window_name);
        return Recorded_window(valid_diagrams_window_name);
    }
    static Recorded_picture& page() { return window().recorded_picture("Pic_mom_acc"); }

    // The y after the fifth line of the first text: the first line starts at 98.
    static double text_end()
    {
        const auto texts = Items_of(page(), "text");
        EXPECT_GE(texts.size(), 5u);
        return texts.size() >= 5 ? texts[4].y_after : 0;
    }
    static std::vector<Recorded_item> lines_of(Bgr_color color)
    {
        std::vector<Recorded_item> found;
        for (const Recorded_item& item : Items_of(page(), "line"))
            if (item.color == color)
                found.push_back(item);
        return found;
    }
};

constexpr double tolerance = 1e-4;
}

// Width 15360 / 2, height 0.8 x 11116.8; the frame 0.95 x 0.92 of it; the picture 0.96 x 0.9 of the frame;
// OK centred at half the frame's width plus its left, 200 below the picture.
TEST_F(ValidDiagrams, LayoutFromTheMainWindow)
{
    Recorded_form& w = window();
    EXPECT_NEAR(w.width(valid_diagrams_window_name), 7680, 0.01);
    EXPECT_NEAR(w.height(valid_diagrams_window_name), 8893.44, 0.01);
    EXPECT_NEAR(w.width("Fra_mom_acc"), 7296, 0.01);
    EXPECT_NEAR(w.height("Fra_mom_acc"), 8181.965, 0.01);
    EXPECT_NEAR(w.left("Fra_mom_acc"), 153.6, 0.01);
    EXPECT_NEAR(w.top("Fra_mom_acc"), 133.402, 0.01);
    EXPECT_NEAR(w.top("Pic_mom_acc"), 163.639, 0.01);
    EXPECT_NEAR(w.left("Pic_mom_acc"), 145.92, 0.01);
    EXPECT_NEAR(w.width("Pic_mom_acc"), 7004.16, 0.01);
    EXPECT_NEAR(w.height("Pic_mom_acc"), 7363.768, 0.01);
    // 3648 + 153.6 - 547.5; 163.639 + 7363.768 + 200.
    EXPECT_NEAR(w.left("Cmdok"), 3254.1, 0.01);
    EXPECT_NEAR(w.top("Cmdok"), 7727.408, 0.01);
    EXPECT_EQ(w.caption(), "Valid diagrams for lateral torsional buckling");
}

// Diagram 1.1 at (6, y1), y1 = Yt - 5: a = 1, d = 2 / 25 = 0.08, u from y1 + 3. Segment i drops by
// a_i = 1 - 0.08 (i - 1) and starts where the one before ended plus 0.08: the 13th starts at
// 3 - sum(a_2..a_13) = 3 - (12 - 0.08 x 78) = -2.76, the 24th ends at 3 - sum(a_2..a_24) - a_24 =
// 3 - 0.92 + 0.84 = 2.92.
TEST_F(ValidDiagrams, ParabolicDiagramOnePointOne)
{
    Valid_diagrams_form_activate();
    const double y1 = text_end() - 5;
    EXPECT_NE(Find_line(page(), 6, y1, 26, y1, tolerance), nullptr);
    EXPECT_NE(Find_line(page(), 6, y1 - 3, 6, y1 + 3, tolerance), nullptr);
    EXPECT_NE(Find_line(page(), 26, y1 - 3, 26, y1 + 3, tolerance), nullptr);

    const std::vector<Recorded_item> blue = lines_of(color_blue);
    ASSERT_GE(blue.size(), 24u);
    const auto& first = blue[0].coords;
    EXPECT_NEAR(first[0], 6, tolerance);
    EXPECT_NEAR(first[1], y1 + 3, tolerance);
    EXPECT_NEAR(first[2], 6.8333, tolerance);
    EXPECT_NEAR(first[3], y1 + 2, tolerance);
    EXPECT_NEAR(blue[12].coords[0], 16, tolerance);
    EXPECT_NEAR(blue[12].coords[1], y1 - 2.76, tolerance);
    EXPECT_NEAR(blue[23].coords[2], 26, tolerance);
    EXPECT_NEAR(blue[23].coords[3], y1 + 2.92, tolerance);
    for (int i = 1; i < 24; ++i) {
        EXPECT_NEAR(blue[i].coords[0], blue[i - 1].coords[2], tolerance) << i;
        EXPECT_NEAR(blue[i].coords[1], blue[i - 1].coords[3] + 0.08, tolerance) << i;
    }
    // The label below, in Arial 7.
    const auto labels = Texts_reading(page(), "Diagram 1.1");
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_NEAR(labels[0].coords[0], 8, tolerance);
    EXPECT_NEAR(labels[0].coords[1], y1 - 5, tolerance);
    EXPECT_EQ(labels[0].font.size, 7);
}

// Rows y2 = y1 - 12, y3 = y2 - 15, y4 = y3 - 14, y5 = y4 - 16: the right tick of 1.5 (at x = 40) one unit
// higher than its left; 3.1 at (6, y5) hatched by 24 lines from x = 6 to 6 + 23 x 20 / 24 = 25.1667,
// rising from 4 by -8 / 24 each, with "0", "or" and "+" at x = 1; the red lines below rows 2 and 4.
TEST_F(ValidDiagrams, RowsTicksHatchingMarksAndRedLines)
{
    Valid_diagrams_form_activate();
    const double y1 = text_end() - 5, y2 = y1 - 12, y4 = y2 - 15 - 14, y5 = y4 - 16;
    EXPECT_NE(Find_line(page(), 60, y2 + 4, 60, y2 - 2, tolerance), nullptr);
    EXPECT_NE(Find_line(page(), 40, y2 + 3, 40, y2 - 3, tolerance), nullptr);

    std::vector<Recorded_item> hatch;
    for (const Recorded_item& item : lines_of(color_black)) {
        const auto& c = item.coords;
        if (std::abs(c[1] - y5) < tolerance && std::abs(c[0] - c[2]) < tolerance && c[0] > 5.9 && c[0] < 26.1)
            hatch.push_back(item);
    }
    ASSERT_EQ(hatch.size(), 24u);
    EXPECT_NEAR(hatch.front().coords[0], 6, tolerance);
    EXPECT_NEAR(hatch.front().coords[3], y5 + 4, tolerance);
    EXPECT_NEAR(hatch.back().coords[0], 25.1667, tolerance);
    EXPECT_NEAR(hatch.back().coords[3], y5 + 4 - 23 * 8.0 / 24, tolerance);
    for (const Recorded_item& line : hatch)
        EXPECT_GT(std::abs(line.coords[0] - 26), 0.5);
    const struct {
        const char* mark;
        double dy;
    } marks[] = {{"0", 2}, {"or", 0}, {"+", -2}};
    for (const auto& m : marks) {
        bool found = false;
        for (const Recorded_item& t : Texts_reading(page(), m.mark))
            found = found || (std::abs(t.coords[0] - 1) < tolerance && std::abs(t.coords[1] - (y5 + m.dy)) < tolerance);
        EXPECT_TRUE(found) << m.mark;
    }

    const Recorded_item* red2 = Find_line(page(), 6, y2 - 8.5, 90, y2 - 8.5, tolerance);
    const Recorded_item* red4 = Find_line(page(), 6, y4 - 10, 90, y4 - 10, tolerance);
    ASSERT_NE(red2, nullptr);
    ASSERT_NE(red4, nullptr);
    EXPECT_EQ(red2->color, color_red);
    EXPECT_EQ(red4->color, color_red);
    EXPECT_EQ(lines_of(color_red).size(), 2u);
    // Sixteen diagrams: ten chains of 24 segments and six moment lines.
    EXPECT_EQ(lines_of(color_blue).size(), 10u * 24 + 6);
    // The second text from y = 20 down at x = 68.
    const auto second = Texts_reading(page(), "The diagrams 3.1- 3.4");
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NEAR(second[0].coords[0], 68, tolerance);
    EXPECT_NEAR(second[0].coords[1], 20, tolerance);
}

TEST_F(ValidDiagrams, NorwegianTextsAndUnchangedLabels)
{
    language_code = "Nor";
    Valid_diagrams_form_activate();
    EXPECT_EQ(window().caption(), "Gyldige diagrammer vippe beregninger");
    EXPECT_EQ(Texts_reading(page(), "Diagrammene 1.1-1.4 og 2.1-2.4 representerer typiske gyldige moment ").size(), 1u);
    EXPECT_EQ(Texts_reading(page(), "ifølge Tabell B.3 i NS3472").size(), 1u);
    EXPECT_EQ(Texts_reading(page(), "eller").size(), 4u);
    EXPECT_TRUE(Texts_reading(page(), "or").empty());
    for (const char* label : {"Diagram 1.1", "Diagram 1.6", "Diagram 2.6", "Diagram 3.4"})
        EXPECT_EQ(Texts_reading(page(), label).size(), 1u) << label;
}

// A language of neither kind: no caption change, no texts, no "or"; the rows start 5 below y = 98. Drawn
// again, the page lies on the same places.
TEST_F(ValidDiagrams, OtherLanguageAndDrawnAgain)
{
    language_code = "Xyz";
    Valid_diagrams_form_activate();
    EXPECT_NE(Find_line(page(), 6, 93, 26, 93, tolerance), nullptr);
    EXPECT_TRUE(Texts_reading(page(), "0").size() == 4u);
    EXPECT_TRUE(Texts_reading(page(), "or").empty());
    const std::vector<Recorded_item> once = page().items;
    Valid_diagrams_form_activate();
    ASSERT_EQ(page().items.size(), 2 * once.size());
    for (size_t i = 0; i < once.size(); ++i)
        EXPECT_EQ(page().items[once.size() + i].coords, once[i].coords) << i;
}
