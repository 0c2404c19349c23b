// The buckling group's pictures drawn on the recording surface: every name registered at its control's
// size, the drawings that are shared and those that are not, and what the pictures must show: the k values
// in the order of the buttons, the marked flange, the distance z, the dimensions of the web stiffeners and
// the restraint points at the quarter points; and no words in any of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "diagrams/picture_symbols.h"
#include "diagrams/recorded_items.h"
#include "dialogs/buckling/buckling_picture_table.h"
#include "dialogs/buckling/buckling_pictures.h"
#include "platform/picture_registry.h"
#include "platform/recorded_picture.h"

namespace {
std::vector<std::string> texts_of(const Recorded_picture& picture)
{
    std::vector<std::string> texts;
    for (const Recorded_picture::Item& item : picture.items)
        if (item.kind == "text")
            texts.push_back(item.text);
    return texts;
}

bool carries(const Recorded_picture& picture, const std::string& text)
{
    const std::vector<std::string> texts = texts_of(picture);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The top of the red flange mark, in pixels down the picture; -1 without one.
double red_mark_top(const Recorded_picture& picture)
{
    for (const Recorded_picture::Item& item : picture.items)
        if (item.kind == "box" && item.fill == color_red)
            return std::min(item.coords[1], item.coords[3]);
    return -1;
}

class BucklingPictures : public testing::Test {
protected:
    void SetUp() override { Register_buckling_pictures(); }
};
}

TEST_F(BucklingPictures, EveryNameIsRegisteredAtItsControlsSize)
{
    for (const Expected_picture& expected : expected_buckling_pictures) {
        const Registered_picture* held = Find_registered_picture(std::string(expected.name));
        ASSERT_NE(held, nullptr) << expected.name;
        EXPECT_EQ(held->width_twips, expected.width) << expected.name;
        EXPECT_EQ(held->height_twips, expected.height) << expected.name;
    }
}

TEST_F(BucklingPictures, SharedDrawingsAreOneRoutineAndTheOthersEachTheirOwn)
{
    const auto drawing = [](std::string_view name) { return Find_registered_picture(std::string(name))->drawing; };
    for (const auto& pair : same_drawing_pairs)
        EXPECT_EQ(drawing(pair[0]), drawing(pair[1])) << pair[0] << " and " << pair[1];

    // One routine per name, except the shared ones: a name registered with another name's routine by
    // mistake is found here.
    std::vector<Picture_drawing> routines;
    for (const Expected_picture& expected : expected_buckling_pictures)
        routines.push_back(drawing(expected.name));
    std::sort(routines.begin(), routines.end());
    const auto distinct = std::unique(routines.begin(), routines.end()) - routines.begin();
    // 36 names; the four main-window load levels and two of the three information buttons share.
    EXPECT_EQ(distinct, 30);
}

TEST_F(BucklingPictures, BucklingLengthButtonsCarryTheirFactorInTheOrderOfTheIndex)
{
    const char* const values[4] = {"2.0", "1.0", "0.7", "0.5"};
    for (const char* flange : {"latbuckl_bot_", "latbuckl_top_"})
        for (int i = 0; i <= 3; ++i) {
            const std::string name = flange + std::to_string(i);
            EXPECT_TRUE(carries(Recorded_registered_picture(name), values[i])) << name;
        }
    EXPECT_TRUE(carries(Recorded_registered_picture("latbuckl5_bot"), "k = ?"));
    EXPECT_TRUE(carries(Recorded_registered_picture("latbuckl5_top"), "k = ?"));
}

TEST_F(BucklingPictures, TopPicturesMarkTheTopFlangeAndBottomPicturesTheBottomOne)
{
    struct Twins {
        std::string bottom, top;
    };
    const std::vector<Twins> twins = {{"latbuckl_bot_0", "latbuckl_top_0"}, {"latbuckl_bot_1", "latbuckl_top_1"},
                                      {"latbuckl_bot_2", "latbuckl_top_2"}, {"latbuckl_bot_3", "latbuckl_top_3"},
                                      {"latbuckl5_bot", "latbuckl5_top"},   {"Cmd_bot_novipp", "Cmd_top_novipp"}};
    for (const Twins& t : twins) {
        const double bottom = red_mark_top(Recorded_registered_picture(t.bottom));
        const double top = red_mark_top(Recorded_registered_picture(t.top));
        ASSERT_GE(bottom, 0) << t.bottom;
        ASSERT_GE(top, 0) << t.top;
        // Pixels run down the picture: the top flange's mark lies higher.
        EXPECT_LT(top, bottom) << t.top;
    }
}

TEST_F(BucklingPictures, OnlyTheFourthLoadLevelIsMarkedWithZ)
{
    for (const char* name : {"loadl4", "Pic_loadlevel4"})
        EXPECT_TRUE(carries(Recorded_registered_picture(name), "z")) << name;
    for (const char* name : {"load1_level", "loadl2", "loadl3", "Pic_loadlevel1", "Pic_loadlevel2", "Pic_loadlevel3"})
        EXPECT_FALSE(carries(Recorded_registered_picture(name), "z")) << name;
}

TEST_F(BucklingPictures, WebStiffenersAreDimensionedWithSpacingSpanAndDepth)
{
    const Recorded_picture with = Recorded_registered_picture("cmd_webstiff1");
    for (const char* letter : {"a", "L", "h"})
        EXPECT_TRUE(carries(with, letter)) << letter;
    EXPECT_TRUE(texts_of(Recorded_registered_picture("cmd_webstiff0")).empty());
}

TEST_F(BucklingPictures, ThreeRestraintPointsAtTheQuarterPointsOfTheBeam)
{
    const Recorded_picture picture = Recorded_registered_picture("piclateralrestraint");
    // The beam: the widest box; the restraint points: the filled circles.
    double left = 0, right = 0, top = 0, bottom = 0;
    for (const Recorded_picture::Item& item : picture.items) {
        if (item.kind != "box" || item.fill)
            continue;
        const double l = std::min(item.coords[0], item.coords[2]), r = std::max(item.coords[0], item.coords[2]);
        // The picture's own border is not the beam.
        if (r - l > right - left && l > 0) {
            left = l, right = r;
            top = std::min(item.coords[1], item.coords[3]), bottom = std::max(item.coords[1], item.coords[3]);
        }
    }
    ASSERT_GT(right - left, 0);
    std::vector<double> dots;
    for (const Recorded_picture::Item& item : picture.items)
        if (item.kind == "circle" && item.fill) {
            dots.push_back(item.coords[0]);
            EXPECT_GE(item.coords[1], top);
            EXPECT_LE(item.coords[1], bottom);
        }
    std::sort(dots.begin(), dots.end());
    ASSERT_EQ(dots.size(), 3u);
    const double span = right - left;
    EXPECT_NEAR(dots[0], left + span / 4, 1e-9 * span);
    EXPECT_NEAR(dots[1], left + span / 2, 1e-9 * span);
    EXPECT_NEAR(dots[2], left + 3 * span / 4, 1e-9 * span);
    EXPECT_TRUE(carries(picture, "n = 3"));
    EXPECT_TRUE(carries(picture, "L/(n+1)"));
}

// Both languages show the same pictures: a text holds at most two letters in a row, the letters of a
// dimension or a formula ("kL", "cr", "dA"), never a word.
TEST_F(BucklingPictures, PicturesCarryNoWords)
{
    for (const Expected_picture& expected : expected_buckling_pictures)
        for (const std::string& text : texts_of(Recorded_registered_picture(std::string(expected.name)))) {
            int run = 0, longest = 0;
            for (const char c : text) {
                run = std::isalpha(static_cast<unsigned char>(c)) ? run + 1 : 0;
                longest = std::max(longest, run);
            }
            EXPECT_LE(longest, 2) << expected.name << ": " << text;
        }
}
