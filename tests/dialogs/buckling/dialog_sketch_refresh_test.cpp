// The main window's buckling sketch as the handlers of the buckling dialog (restraints) and of the stiffener
// dialog (support stiffener) draw it again, on the recorded main window and dialogs: the recalculated
// default project (two 5 m spans, HEA 200) with the buckling check on.
//
// Where things lie (user units of the sketch, x 0 to 100, y 0 at the bottom): the band starts at x0 = 1.5
// and is 100 - 1.8 x 1.5 = 97.3 wide, so each 5 m span is 48.65 wide, span 1 from 1.5 to 50.15; the
// bottom flange is the band's lower edge, y0 = 30, the top flange y0 + 25 = 55.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/recalculation.h"
#include "dialogs/buckling/buckling_dialog_controls.h"
#include "dialogs/buckling/buckling_input_handlers.h"
#include "dialogs/buckling/buckling_span_selector.h"
#include "dialogs/buckling/recorded_buckling_dialog_fixture.h"
#include "dialogs/buckling/sketch_items.h"
#include "dialogs/buckling/stiffener_dialog_form.h"
#include "model/model.h"
#include "platform/colors.h"
#include "platform/recorded_picture.h"
#include "platform/scratch_folder.h"
#include "platform/windows.h"
#include "report/recalculated_default_project.h"

namespace {
using Item = Recorded_picture::Item;

constexpr double x0 = 1.5;
constexpr double span_width = 48.65;
constexpr double bottom_flange_y = 30;
constexpr double top_flange_y = 55;
// The sketch's widths are singles: 97.3f / 10 x 5 is 48.65 within a few 1e-6.
constexpr double place_tolerance = 1e-4;

class DialogSketchRefresh : public Recorded_buckling_dialog_fixture {
protected:
    void SetUp() override
    {
        Recorded_buckling_dialog_fixture::SetUp();
        ltb_check_off = false;
        // Neither flange of either span held at all, each k 1.0.
        for (int s = 1; s <= 2; ++s) {
            ltb_restraints_top[s] = ltb_restraints_bot[s] = 0;
            top_flange_restrained[s] = bot_flange_restrained[s] = 0;
            ltb_k_option_top[s] = ltb_k_option_bot[s] = 2;
            ltb_k_top[s] = ltb_k_bot[s] = 1.0f;
        }
        Recalculate_all();
    }
    // The dots drawn, whatever their size, left to right.
    static std::vector<Item> dots()
    {
        std::vector<Item> found = Sketch_items_of("circle");
        std::sort(found.begin(), found.end(), [](const Item& a, const Item& b) { return a.coords[0] < b.coords[0]; });
        return found;
    }
    // The vertical lines two units wide across the whole band, from the bottom flange to the top one, left
    // to right: the end posts (web stiffeners start 2 units above the bottom flange).
    static std::vector<Item> end_posts()
    {
        std::vector<Item> found;
        for (const Item& line : Sketch_items_of("line"))
            if (line.draw_width == 2 && line.coords[0] == line.coords[2] &&
                std::abs(line.coords[1] - bottom_flange_y) < place_tolerance &&
                std::abs(line.coords[3] - top_flange_y) < place_tolerance)
                found.push_back(line);
        std::sort(found.begin(), found.end(), [](const Item& a, const Item& b) { return a.coords[0] < b.coords[0]; });
        return found;
    }
};
}

// The continuous restraint of the bottom flange of span 1 is 30 small dots at k L / 31; three restraint
// points chosen then in the list are three dots of radius 0.5 at L/4, L/2 and 3L/4 on the bottom flange,
// x = 1.5 + 48.65 x (0.25, 0.5, 0.75) = 13.6625, 25.825 and 37.9875, filled black, and nothing else.
TEST_F(DialogSketchRefresh, ThreeRestraintPointsAfterTheContinuousRestraintAreThreeDotsOnTheBottomFlange)
{
    Recorded_form& dialog = buckling_dialog();
    Optspanbuck_Click(0);
    ASSERT_EQ(buck_input_span, 1);

    Cmd_bot_novipp_Click();
    std::vector<Item> drawn = dots();
    ASSERT_EQ(drawn.size(), 30u);
    for (int k = 1; k <= 30; ++k) {
        const Item& dot = drawn[static_cast<size_t>(k - 1)];
        EXPECT_NEAR(dot.coords[0], x0 + span_width * k / 31, place_tolerance) << k;
        EXPECT_NEAR(dot.coords[1], bottom_flange_y, place_tolerance) << k;
        EXPECT_NEAR(dot.coords[2], 0.3, place_tolerance) << k;
    }

    const int clears = Buckling_sketch_picture().clear_count;
    dialog.set_list_index("Cbo_bot", 3);
    Cbo_bot_Click();

    EXPECT_EQ(Buckling_sketch_picture().clear_count, clears + 1) << "drawn afresh";
    drawn = dots();
    ASSERT_EQ(drawn.size(), 3u);
    const double quarters[] = {0.25, 0.5, 0.75};
    for (size_t k = 0; k < 3; ++k) {
        const Item& dot = drawn[k];
        EXPECT_NEAR(dot.coords[0], x0 + span_width * quarters[k], place_tolerance) << k;
        EXPECT_NEAR(dot.coords[1], bottom_flange_y, place_tolerance) << k;
        EXPECT_NEAR(dot.coords[2], 0.5, place_tolerance) << k;
        EXPECT_EQ(dot.color, color_black) << k;
        ASSERT_TRUE(dot.fill.has_value()) << k;
        EXPECT_EQ(*dot.fill, color_black) << k;
    }
}

// The stiff support stiffener chosen for span 2 draws its end posts: two black lines one unit apart at each
// end, x = 50.15 and 51.15 at the start (span 2 begins where span 1 ends, 1.5 + 48.65) and 97.8 and 98.8 at
// the end (50.15 + 48.65), across the band; span 1 gets none. The weak one takes them away again.
TEST_F(DialogSketchRefresh, StiffSupportStiffenerDrawsTheEndPostsOfItsSpan)
{
    Stiffener_form();
    Stiffener_dialog_form_activate();
    Optspanweb_Click(1);
    ASSERT_EQ(buck_input_span, 2);
    ASSERT_TRUE(end_posts().empty());
    const int passes = recalculation_pass_count;

    oendstiff1_Click();

    EXPECT_EQ(end_stiffener_type[2], 1);
    EXPECT_EQ(end_stiffener_type[1], 0);
    EXPECT_EQ(recalculation_pass_count, passes + 1);
    const std::vector<Item> posts = end_posts();
    ASSERT_EQ(posts.size(), 4u);
    const double at[] = {x0 + span_width, x0 + span_width + 1, x0 + 2 * span_width - 1, x0 + 2 * span_width};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(posts[k].coords[0], at[k], place_tolerance) << k;
        EXPECT_EQ(posts[k].color, color_black) << k;
    }

    oendstiff0_Click();

    EXPECT_EQ(end_stiffener_type[2], 0);
    EXPECT_TRUE(end_posts().empty());
}
