// Annex layouts of the main window's combination frame: captions, visible controls and option positions.
#include <gtest/gtest.h>

#include <utility>

#include "analysis/annex_layout.h"
#include "model/model.h"
#include "platform/windows.h"

namespace {

// One annex layout and what it must produce: the captions of both 6.10 options, their common left
// edge, and the expected visibility of each frame and button in the check list.
struct Layout_case {
    const char* label;
    void (*layout)();
    const char* caption_a;
    const char* caption_b;
    double left;  // with a frame width of 2175 twips: 0.05 x 2175 = 108.75, 0.3 x 2175 = 652.5
    bool psi0, class_nor, class_shared, expressions, language;
};

// GoogleTest calls this to print a parameter in failure messages, so a failing case shows its
// label rather than raw bytes.
void PrintTo(const Layout_case& c, std::ostream* os)
{
    *os << c.label;
}

// The six annexes that use 6.10a/6.10b place the options at 0.05 of the frame width and show the
// psi0 frame and the expression button. They differ only in the two class frames and the language
// controls. "Use" renames the options "a"/"b", moves them to 0.3 of the width and hides all seven
// controls.
const Layout_case layout_cases[] = {
    {"Nor", Layout_annex_nor, "6.10a", "6.10b", 108.75, true, true, false, true, true},
    {"Euc", Layout_annex_euc, "6.10a", "6.10b", 108.75, true, false, false, true, false},
    {"Uk", Layout_annex_uk, "6.10a", "6.10b", 108.75, true, false, false, true, false},
    {"Swe", Layout_annex_swe, "6.10a", "6.10b", 108.75, true, false, true, true, false},
    {"Fin", Layout_annex_fin, "6.10a", "6.10b", 108.75, true, false, true, true, false},
    {"Den", Layout_annex_den, "6.10a", "6.10b", 108.75, true, false, true, true, false},
    {"Use", Layout_annex_use, "a", "b", 652.5, false, false, false, false, false},
};

class Annex_layout_table : public testing::TestWithParam<Layout_case> {};

TEST_P(Annex_layout_table, SetsCaptionsVisibilityAndOptionPositions)
{
    const Layout_case& c = GetParam();
    Recorded_form& form = Recorded_window(main_window_name);
    // The width is set before the layout runs because the layout reads the frame width to compute
    // the options' left edge.
    form.set_width("Fra_loadcomb_a_b", 2175);
    const std::pair<const char*, bool> expected_visible[] = {
        {"Fra_psi0", c.psi0},         {"Fra_class_nor", c.class_nor}, {"Fra_sik_class", c.class_shared},
        {"Cmd_610a_b", c.expressions}, {"Fra_language", c.language},  {"Cmd_eng", c.language},
        {"Cmd_nor", c.language}};
    // Start from the opposite of what the layout should give, so every property is seen to be written.
    for (const auto& [control, shown] : expected_visible)
        form.set_visible(control, !shown);
    // The tops are preset, then checked unchanged afterwards: a layout may move the options only
    // sideways.
    form.set_top("Opt_610a", 240);
    form.set_top("Opt_610b", 480);

    c.layout();

    EXPECT_EQ(form.text("Opt_610a"), c.caption_a);
    EXPECT_EQ(form.text("Opt_610b"), c.caption_b);
    EXPECT_DOUBLE_EQ(form.left("Opt_610a"), c.left);
    EXPECT_DOUBLE_EQ(form.left("Opt_610b"), c.left);
    EXPECT_EQ(form.top("Opt_610a"), 240);
    EXPECT_EQ(form.top("Opt_610b"), 480);
    for (const auto& [control, shown] : expected_visible)
        EXPECT_EQ(form.visible(control), shown) << control;
}

// The generator takes the case's label as the test name, so each annex appears as its own named
// test.
INSTANTIATE_TEST_SUITE_P(EveryAnnex, Annex_layout_table, testing::ValuesIn(layout_cases),
                         [](const testing::TestParamInfo<Layout_case>& info) { return info.param.label; });

// The left edge is recomputed from whatever width the frame has now: 0.05 x 3000 = 150 for Swe and
// 0.3 x 1000 = 300 for Use.
TEST(AnnexLayout, OptionsFollowTheCurrentFrameWidth)
{
    Recorded_form& form = Recorded_window(main_window_name);
    form.set_width("Fra_loadcomb_a_b", 3000);
    Layout_annex_swe();
    EXPECT_DOUBLE_EQ(form.left("Opt_610a"), 150);
    form.set_width("Fra_loadcomb_a_b", 1000);
    Layout_annex_use();
    EXPECT_DOUBLE_EQ(form.left("Opt_610b"), 300);
}

}
