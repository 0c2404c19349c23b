// The Setup dialog's pictures on the recording surface: registered at their sizes, the glasses with two
// red lenses on grey, and the example table with the factors of DNV-OS-C101 in the columns of their load
// categories.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "annex/annex_pictures.h"
#include "diagrams/picture_symbols.h"
#include "platform/picture_registry.h"
#include "platform/recorded_picture.h"
#include "platform/twips.h"

namespace {
class AnnexPictures : public testing::Test {
protected:
    void SetUp() override { Register_annex_pictures(); }

    // The registered picture drawn at its size on a recording surface, in pixels of 15 twips.
    static Recorded_picture recorded(const std::string& name)
    {
        Recorded_picture picture;
        const Registered_picture* held = Find_registered_picture(name);
        if (!held)
            return picture;
        const double w = held->width_twips / standard_twips_per_pixel;
        const double h = held->height_twips / standard_twips_per_pixel;
        picture.set_pixel_size(w, h);
        picture.set_pixel_scale();
        Paint_picture(picture, name, 0, 0, w, h);
        return picture;
    }
};

using Item = Recorded_picture::Item;

// The middle of a text along x: the picture is painted at its design size, so the surface measures the text
// at the routine's font size.
double centre_of(const Recorded_picture& picture, const Item& text)
{
    return text.coords[0] + picture.text_width(text.text) / 2;
}

const Item* text_item(const Recorded_picture& picture, const std::string& text)
{
    for (const Item& item : picture.items)
        if (item.kind == "text" && item.text == text)
            return &item;
    return nullptr;
}
}

TEST_F(AnnexPictures, RegisteredAtTheSizesTheirControlsShowThem)
{
    const Registered_picture* glasses = Find_registered_picture(glasses_picture_name);
    ASSERT_NE(glasses, nullptr);
    // 30 x 30 pixels.
    EXPECT_EQ(glasses->width_twips, 450);
    EXPECT_EQ(glasses->height_twips, 450);
    const Registered_picture* example = Find_registered_picture(user_factor_example_picture_name);
    ASSERT_NE(example, nullptr);
    // 342 x 165 pixels.
    EXPECT_EQ(example->width_twips, 5130);
    EXPECT_EQ(example->height_twips, 2475);
}

TEST_F(AnnexPictures, GlassesHaveTwoRedLensesSideBySideOnGrey)
{
    const Recorded_picture picture = recorded(glasses_picture_name);
    ASSERT_FALSE(picture.items.empty());
    // The ground: the whole picture in grey, drawn first.
    const Item& ground = picture.items.front();
    EXPECT_EQ(ground.kind, "box");
    ASSERT_TRUE(ground.fill);
    EXPECT_EQ(*ground.fill, color_light_grey);
    EXPECT_NEAR(std::abs(ground.coords[2] - ground.coords[0]), 30, 1e-6);
    EXPECT_NEAR(std::abs(ground.coords[3] - ground.coords[1]), 30, 1e-6);

    std::vector<Item> lenses;
    for (const Item& item : picture.items)
        if (item.kind == "circle" && item.fill && *item.fill == color_red)
            lenses.push_back(item);
    ASSERT_EQ(lenses.size(), 2u);
    // Mirror images about the middle, at one height, of one size, each inside the picture.
    EXPECT_NEAR(lenses[0].coords[0] + lenses[1].coords[0], 30, 1e-6);
    EXPECT_NEAR(lenses[0].coords[1], lenses[1].coords[1], 1e-6);
    EXPECT_NEAR(lenses[0].coords[2], lenses[1].coords[2], 1e-6);
    for (const Item& lens : lenses) {
        EXPECT_GE(lens.coords[0] - lens.coords[2], 0);
        EXPECT_LE(lens.coords[0] + lens.coords[2], 30);
    }
}

// The ultimate-limit-state factors of DNV-OS-C101 Table D1: a) G 1.3, Q 1.3, E 0.7, D 1.0; b) G 1.0, Q 1.0,
// E 1.3, D 1.0. Each factor stands on its row's line, under the heading of its load category.
TEST_F(AnnexPictures, ExampleTableHoldsEachFactorUnderItsCategory)
{
    const Recorded_picture picture = recorded(user_factor_example_picture_name);
    const std::map<std::string, std::vector<std::string>> rows = {
        {"a)", {"1.3", "1.3", "0.7", "1.0"}},
        {"b)", {"1.0", "1.0", "1.3", "1.0"}},
    };
    const char* const categories[] = {"G", "Q", "E", "D"};
    std::vector<double> category_centres;
    for (const char* category : categories) {
        const Item* heading = text_item(picture, category);
        ASSERT_NE(heading, nullptr) << category;
        category_centres.push_back(centre_of(picture, *heading));
    }
    EXPECT_TRUE(std::is_sorted(category_centres.begin(), category_centres.end()));

    for (const auto& [label, factors] : rows) {
        const Item* row = text_item(picture, label);
        ASSERT_NE(row, nullptr) << label;
        // The texts on the row's line, from left to right, after its label.
        std::vector<const Item*> on_row;
        for (const Item& item : picture.items)
            if (item.kind == "text" && std::abs(item.coords[1] - row->coords[1]) < 1e-6 && &item != row)
                on_row.push_back(&item);
        std::sort(on_row.begin(), on_row.end(), [](const Item* a, const Item* b) { return a->coords[0] < b->coords[0]; });
        ASSERT_EQ(on_row.size(), 4u) << label;
        for (size_t c = 0; c < 4; ++c) {
            EXPECT_EQ(on_row[c]->text, factors[c]) << label << " " << categories[c];
            const double centre = centre_of(picture, *on_row[c]);
            EXPECT_NEAR(centre, category_centres[c], 1.0) << label << " " << categories[c];
        }
    }
    for (const char* legend :
         {"G = permanent load", "Q = variable functional load", "E = environmental load", "D = deformation load"})
        EXPECT_NE(text_item(picture, legend), nullptr) << legend;
    // Everything within the picture's 342 x 165 pixels.
    for (const Item& item : picture.items)
        for (size_t i = 0; i + 1 < item.coords.size() && item.kind != "circle"; i += 2) {
            EXPECT_GE(item.coords[i], 0);
            EXPECT_LE(item.coords[i], 342);
            EXPECT_GE(item.coords[i + 1], 0);
            EXPECT_LE(item.coords[i + 1], 165);
        }
}
