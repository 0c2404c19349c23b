// The profile group's pictures drawn on the recording surface: every name registered at its design size
// (also every icon the family button can ask for), each dialog drawing lettered exactly as its dimension
// column with the axes y and z, the box with unequal flanges dimensioned as its dialog defines c, and the
// icons as outlines with the red arrows of the flange load only where the flange loading counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "diagrams/picture_symbols.h"
#include "diagrams/recorded_items.h"
#include "dialogs/sections/profile_picture_table.h"
#include "dialogs/sections/profile_pictures.h"
#include "dialogs/sections/section_drawing_parts.h"
#include "model/model.h"
#include "model/section_types.h"
#include "sections/section_picture.h"

namespace {
// Coordinates that the drawing computes the same way agree to rounding.
constexpr double same_place = 1e-6;

class ProfilePictures : public testing::Test {
protected:
    void SetUp() override
    {
        model_reset();
        Register_profile_pictures();
    }
};

std::multiset<std::string> texts_of(const Recorded_picture& picture)
{
    std::multiset<std::string> texts;
    for (const Recorded_item& item : Items_of(picture, "text"))
        texts.insert(item.text);
    return texts;
}

struct Arrow_head {
    double tip_x, tip_y;
    double dx, dy;  // from the middle of the base to the tip
};

// The filled triangles of the arrows, with the way each points.
std::vector<Arrow_head> arrow_heads(const Recorded_picture& picture, Bgr_color color)
{
    std::vector<Arrow_head> heads;
    for (const Recorded_item& polygon : Polygons_filled(picture, color)) {
        const Corners c = Corners_of(polygon);
        if (c.size() != 3)
            continue;
        // Arrow draws the tip first, then the two corners of the base.
        const double bx = (c[1].first + c[2].first) / 2, by = (c[1].second + c[2].second) / 2;
        heads.push_back({c[0].first, c[0].second, c[0].first - bx, c[0].second - by});
    }
    return heads;
}

// The middle of a recorded text, from the recording surface's text metric.
std::pair<double, double> middle_of(const Recorded_item& text)
{
    const double per_point = Recorded_picture::screen_pixels_per_inch / 72;
    const double w = text.text.size() * Recorded_picture::char_width_per_point * text.font.size * per_point;
    const double h = Recorded_picture::line_height_per_point * text.font.size * per_point;
    return {text.coords[0] + w / 2, text.coords[1] + h / 2};
}

// An axis letter stands within this distance (pixels) of its arrow's tip.
constexpr double letter_near_tip = 15;

bool letter_beside_head(const Recorded_picture& picture, const std::string& letter, bool pointing_left)
{
    const std::vector<Recorded_item> texts = Texts_reading(picture, letter);
    if (texts.size() != 1)
        return false;
    const auto [x, y] = middle_of(texts[0]);
    for (const Arrow_head& head : arrow_heads(picture, section_line)) {
        // Straight along its axis, but for rounding.
        const bool points = pointing_left ? head.dx < 0 && std::abs(head.dy) < 1e-6 * std::abs(head.dx)
                                          : head.dy > 0 && std::abs(head.dx) < 1e-6 * head.dy;
        if (points && std::hypot(head.tip_x - x, head.tip_y - y) < letter_near_tip)
            return true;
    }
    return false;
}

class DrawingLetters : public ProfilePictures, public testing::WithParamInterface<Expected_drawing> {};
}

TEST_F(ProfilePictures, EveryNameIsRegisteredAtItsDesignSize)
{
    for (const Expected_drawing& drawing : expected_profile_drawings) {
        const Registered_picture* held = Find_registered_picture(drawing.name);
        ASSERT_NE(held, nullptr) << drawing.name;
        EXPECT_EQ(held->width_twips, profile_drawing_width) << drawing.name;
        EXPECT_EQ(held->height_twips, profile_drawing_height) << drawing.name;
    }
    for (const std::string& icon : expected_section_icons) {
        const Registered_picture* held = Find_registered_picture(icon);
        ASSERT_NE(held, nullptr) << icon;
        EXPECT_EQ(held->width_twips, section_icon_twips) << icon;
        EXPECT_EQ(held->height_twips, section_icon_twips) << icon;
    }
    // A name that nothing registered draws nothing.
    EXPECT_TRUE(Recorded_registered_picture("pic_none").items.empty());
}

TEST_F(ProfilePictures, EveryIconTheFamilyButtonAsksForIsRegistered)
{
    // Every family code, with each subtype and each choice between two icons.
    const int16_t types[] = {section_hea,       section_heb,           section_hem,           section_ipe,
                             section_upe,       section_shs_hot,       section_rhs_hot,       section_cfshs,
                             section_cfrhs,     section_inp,           section_unp,           section_welded_i,
                             section_mono_i,    section_welded_box,    section_hat_box_equal, section_hat_box_unequal,
                             section_box_unequal, section_tube,        section_general,       section_british_u,
                             section_british_j, section_british_c};
    std::set<std::string> asked;
    for (const int16_t type : types)
        for (int variant = 0; variant <= 2; ++variant) {
            section_type = type;
            rhs_upright = variant == 0 ? 1 : 0;
            mono_i_b1 = variant == 0 ? 300 : 200;
            mono_i_b2 = 250;
            box_a = variant == 0 ? 50 : 0;
            hsq_flange_load_option = variant == 0 ? 1 : 0;
            british_u_subtype = static_cast<int16_t>(british_ub + variant);
            british_c_subtype = static_cast<int16_t>(british_pfc + variant % 2);
            if (const auto icon = Section_icon_name())
                asked.insert(*icon);
        }
    EXPECT_EQ(asked.size(), expected_section_icons.size());
    for (const std::string& icon : asked)
        EXPECT_NE(Find_registered_picture(icon), nullptr) << icon;
}

TEST_P(DrawingLetters, CarriesExactlyTheLettersOfItsDimensionColumnAndTheAxes)
{
    const Expected_drawing& drawing = GetParam();
    const Recorded_picture picture = Recorded_registered_picture(drawing.name);
    std::multiset<std::string> expected(drawing.letters.begin(), drawing.letters.end());
    expected.insert("y");
    expected.insert("z");
    EXPECT_EQ(texts_of(picture), expected);
    EXPECT_TRUE(letter_beside_head(picture, "y", true)) << "y beside the head of an axis pointing left";
    EXPECT_TRUE(letter_beside_head(picture, "z", false)) << "z beside the head of an axis pointing down";
    // The section itself, filled.
    EXPECT_FALSE(Polygons_filled(picture, section_fill).empty());
}

INSTANTIATE_TEST_SUITE_P(Drawings, DrawingLetters, testing::ValuesIn(expected_profile_drawings),
                         [](const auto& info) { return info.param.name; });

TEST_F(ProfilePictures, UnequalBoxMeasuresCFromTheTopFlangesEdgeToTheWebsOuterFace)
{
    const Recorded_picture picture = Recorded_registered_picture("pic27");
    const std::vector<Recorded_item> sections = Polygons_filled(picture, section_fill);
    ASSERT_EQ(sections.size(), 1u);
    const Corners outline = Corners_of(sections[0]);

    // Pixels run down the picture: the top face has the smallest y, the bottom face the largest, and the
    // underside of the top flange the next after the top face.
    std::set<double> levels;
    for (const auto& [x, y] : outline)
        levels.insert(y);
    ASSERT_GE(levels.size(), 4u);
    const double top = *levels.begin(), underside = *std::next(levels.begin()), bottom = *levels.rbegin();
    std::vector<double> at_top, at_underside, at_bottom;
    for (const auto& [x, y] : outline) {
        if (y == top)
            at_top.push_back(x);
        if (y == underside)
            at_underside.push_back(x);
        if (y == bottom)
            at_bottom.push_back(x);
    }
    std::sort(at_underside.begin(), at_underside.end());
    ASSERT_EQ(at_underside.size(), 4u) << "the flange's edges and the webs' outer faces";
    const double flange_left = *std::min_element(at_top.begin(), at_top.end());
    const double flange_right = *std::max_element(at_top.begin(), at_top.end());
    const double web_outer_face = at_underside[1];
    EXPECT_NEAR(at_underside[0], flange_left, same_place);

    // The dimension c: the two halves of its line beside the letter.
    const std::vector<Recorded_item> c = Texts_reading(picture, "c");
    ASSERT_EQ(c.size(), 1u);
    const auto [cx, cy] = middle_of(c[0]);
    double from = 1e9, to = -1e9;
    for (const Recorded_item& line : Items_of(picture, "line")) {
        const auto& p = line.coords;
        if (std::abs(p[1] - cy) > same_place || std::abs(p[3] - cy) > same_place)
            continue;
        from = std::min({from, p[0], p[2]});
        to = std::max({to, p[0], p[2]});
    }
    EXPECT_NEAR(from, flange_left, same_place);
    EXPECT_NEAR(to, web_outer_face, same_place);
    EXPECT_GT(cx, from);
    EXPECT_LT(cx, to);

    // The bottom flange narrower than the top one and centred under it.
    const double bottom_left = *std::min_element(at_bottom.begin(), at_bottom.end());
    const double bottom_right = *std::max_element(at_bottom.begin(), at_bottom.end());
    EXPECT_LT(bottom_right - bottom_left, flange_right - flange_left);
    EXPECT_NEAR((bottom_left + bottom_right) / 2, (flange_left + flange_right) / 2, same_place);
}

TEST_F(ProfilePictures, IconsAreOutlinesWithoutLetters)
{
    for (const std::string& icon : expected_section_icons) {
        const Recorded_picture picture = Recorded_registered_picture(icon);
        EXPECT_FALSE(picture.items.empty()) << icon;
        EXPECT_TRUE(Items_of(picture, "text").empty()) << icon;
        // Nothing filled but the heads of the flange-load arrows.
        for (const Recorded_item& item : picture.items)
            if (item.fill) {
                EXPECT_EQ(*item.fill, color_red) << icon;
            }
    }
}

TEST_F(ProfilePictures, HatBoxIconsCarryTheRedArrowsOfTheFlangeLoadOnlyWhileItCounts)
{
    const std::map<std::string, std::size_t> arrows = {
        {"pic_hsq1L", 2}, {"pic_hsq2L", 1}, {"pic_hsq1", 0}, {"pic_hsq2", 0}};
    for (const auto& [icon, count] : arrows) {
        const Recorded_picture picture = Recorded_registered_picture(icon);
        const std::vector<Arrow_head> heads = arrow_heads(picture, color_red);
        EXPECT_EQ(heads.size(), count) << icon;
        for (const Arrow_head& head : heads)
            EXPECT_GT(head.dy, 0) << icon << ": the load points down onto the ledge";
        if (count == 0) {
            for (const Recorded_item& item : picture.items)
                EXPECT_NE(item.color, color_red) << icon;
        }
    }
}

TEST_F(ProfilePictures, TurnedRectangularTubeIsTheUprightOneLyingOnItsLongSide)
{
    // The extent of everything drawn, in pixels.
    const auto extent = [](const std::string& icon) {
        double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
        for (const Recorded_item& polygon : Items_of(Recorded_registered_picture(icon), "polygon"))
            for (const auto& [x, y] : Corners_of(polygon)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        return std::pair{right - left, bottom - top};
    };
    const auto [upright_width, upright_height] = extent("pic_rhs");
    const auto [turned_width, turned_height] = extent("pic_rhsw");
    EXPECT_GT(upright_height, upright_width);
    EXPECT_GT(turned_width, turned_height);
    EXPECT_NEAR(turned_width, upright_height, same_place);
    EXPECT_NEAR(turned_height, upright_width, same_place);
}
