// The pictures of the box and hat-section dialogs drawn on the recording surface: each family drawing
// lettered exactly as its own dimension column (the box's a measured from the flange's edge to the web's
// outer face), the hat sections with the marks of their top and bottom fibres, and the flange-loading rule
// written with the partial factor the computation divides by.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "diagrams/recorded_items.h"
#include "dialogs/sections/closed_section_dialogs.h"
#include "dialogs/sections/closed_section_pictures.h"
#include "dialogs/sections/section_drawing_parts.h"
#include "model/model.h"

namespace {
constexpr double same_place = 1e-6;

class ClosedSectionPictures : public testing::Test {
protected:
    void SetUp() override
    {
        model_reset();
        Register_closed_section_pictures();
    }
};

std::multiset<std::string> texts_of(const Recorded_picture& picture)
{
    std::multiset<std::string> texts;
    for (const Recorded_item& item : Items_of(picture, "text"))
        texts.insert(item.text);
    return texts;
}

// The middle of a recorded text, from the recording surface's text metric.
std::pair<double, double> middle_of(const Recorded_item& text)
{
    const double per_point = Recorded_picture::screen_pixels_per_inch / 72;
    const double w = text.text.size() * Recorded_picture::char_width_per_point * text.font.size * per_point;
    const double h = Recorded_picture::line_height_per_point * text.font.size * per_point;
    return {text.coords[0] + w / 2, text.coords[1] + h / 2};
}

struct Drawing_case {
    const char* name;
    std::multiset<std::string> letters;  // the dimension column's letters, the axes and any fibre marks
};
void PrintTo(const Drawing_case& c, std::ostream* os)
{
    *os << c.name;
}

class ClosedSectionDrawingLetters : public ClosedSectionPictures, public testing::WithParamInterface<Drawing_case> {};
}

// The letters are those the dialogs' captions use: the box h, b, a, tw, tf; the hat sections h, b1, b2, c,
// tw, tf1, tf2 with ez and the fibre marks t and b. A drawing of another family's letters would show b1, tf2
// or c beside a dialog that has no such field.
TEST_P(ClosedSectionDrawingLetters, CarriesExactlyTheLettersOfItsDialog)
{
    const Drawing_case& c = GetParam();
    const Registered_picture* held = Find_registered_picture(c.name);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->width_twips, section_drawing_width);
    EXPECT_EQ(held->height_twips, section_drawing_height);
    EXPECT_EQ(texts_of(Recorded_registered_picture(c.name)), c.letters);
}

INSTANTIATE_TEST_SUITE_P(
    Drawings, ClosedSectionDrawingLetters,
    testing::Values(Drawing_case{"pic23", {"h", "b", "a", "tw", "tf", "y", "z"}},
                    Drawing_case{"pic24", {"h", "b1", "b2", "c", "tw", "tf1", "tf2", "ez", "y", "z", "t", "b"}},
                    Drawing_case{"pic25", {"h", "b1", "b2", "c", "tw", "tf1", "tf2", "ez", "y", "z", "t", "b"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The hollow's outline has the webs' inner faces; the outside has the flange edges. a runs from the left
// flange edge to the left web's outer face, which is the hollow's left side less tw.
TEST_F(ClosedSectionPictures, BoxMeasuresAFromTheFlangesEdgeToTheWebsOuterFace)
{
    const Recorded_picture picture = Recorded_registered_picture("pic23");
    std::vector<Recorded_item> outlines = Items_of(picture, "polygon");
    ASSERT_GE(outlines.size(), 2u) << "the box's outside and its hollow";
    double flange_left = 1e9, flange_right = -1e9, hollow_left = 1e9, hollow_right = -1e9;
    for (const auto& [x, y] : Corners_of(outlines[0])) {
        flange_left = std::min(flange_left, x);
        flange_right = std::max(flange_right, x);
    }
    for (const auto& [x, y] : Corners_of(outlines[1])) {
        hollow_left = std::min(hollow_left, x);
        hollow_right = std::max(hollow_right, x);
    }
    ASSERT_LT(flange_left, hollow_left);
    // Drawn for b 420 and tw 16 with a 60: the hollow 420 - 2 (60 + 16) = 268 wide, so one millimetre of the
    // drawing is (hollow width) / 268 and the web's outer face lies 16 mm left of the hollow.
    const double per_mm = (flange_right - flange_left) / 420;
    EXPECT_NEAR((hollow_right - hollow_left) / per_mm, 268, 1e-6);
    const double web_outer_face = hollow_left - 16 * per_mm;

    // The dimension a: its two end ticks, short vertical lines across the level of its letter.
    const std::vector<Recorded_item> a = Texts_reading(picture, "a");
    ASSERT_EQ(a.size(), 1u);
    const auto [ax, ay] = middle_of(a[0]);
    std::vector<double> ticks;
    for (const Recorded_item& line : Items_of(picture, "line")) {
        const auto& p = line.coords;
        const bool vertical = std::abs(p[0] - p[2]) < same_place;
        const bool short_across = std::min(p[1], p[3]) < ay && std::max(p[1], p[3]) > ay && std::abs(p[1] - p[3]) < 10;
        if (vertical && short_across)
            ticks.push_back(p[0]);
    }
    std::sort(ticks.begin(), ticks.end());
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_NEAR(ticks[0], flange_left, 1e-6);
    EXPECT_NEAR(ticks[1], web_outer_face, 1e-6);
    // Too short to hold its letter, the dimension has it beside its left end.
    EXPECT_LT(ax, ticks[0]);
}

// The marks name the fibres of the capacities' two columns: t at the top flange, b at the bottom flange.
TEST_F(ClosedSectionPictures, HatSectionsMarkTheTopFibreAboveTheBottomFibre)
{
    for (const char* name : {"pic24", "pic25"}) {
        const Recorded_picture picture = Recorded_registered_picture(name);
        const std::vector<Recorded_item> t = Texts_reading(picture, "t"), b = Texts_reading(picture, "b");
        ASSERT_EQ(t.size(), 1u) << name;
        ASSERT_EQ(b.size(), 1u) << name;
        EXPECT_LT(middle_of(t[0]).second, middle_of(b[0]).second) << name;
        const std::vector<Recorded_item> b1 = Texts_reading(picture, "b1"), b2 = Texts_reading(picture, "b2");
        ASSERT_EQ(b1.size(), 1u) << name;
        ASSERT_EQ(b2.size(), 1u) << name;
        // Between the dimension above the top flange and the one below the bottom flange.
        EXPECT_GT(middle_of(t[0]).second, middle_of(b1[0]).second) << name;
        EXPECT_LT(middle_of(b[0]).second, middle_of(b2[0]).second) << name;
    }
}

// The rule in words and formulas, mzd divided by gamma_M0: the factor the flange-overload check and the
// reduction use, so the picture and the figures the program shows agree.
TEST_F(ClosedSectionPictures, FlangeLoadingRuleWritesTheFactorTheComputationUses)
{
    const Recorded_picture picture = Recorded_registered_picture(hat_flange_loading_picture);
    for (const char* row : {"My,Rd is reduced if mz > 0.2·mzd", "mz = q·e (ULS)", "mzd = 1.75·fy/γM0·tf2·tf2/6",
                            "My,Rd is reduced by the factor", "0.5·(√(1 − mz/mzd) + 1.1)", "e is taken as 60 mm",
                            "q includes any load factor"})
        EXPECT_EQ(Texts_reading(picture, row).size(), 1u) << row;
    for (const Recorded_item& text : Items_of(picture, "text"))
        EXPECT_EQ(text.text.find("γM1"), std::string::npos) << text.text;
}
