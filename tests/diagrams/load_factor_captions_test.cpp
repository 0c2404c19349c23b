// The caption line of each load diagram, drawn by the diagrams' drivers on a recorded picture: the case name
// in the language, the SLS and ULS factors with their labels at their places, colours and sizes, under a
// national annex and under the user's own factors. Positions from the margin 2 and the lowest base lines
// (G 20, Q1 and Q2 10): name at 100, factors at 98.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diagrams/load_case_pictures.h"
#include "diagrams/load_case_state.h"
#include "diagrams/load_factor_captions.h"
#include "model/model.h"
#include "recorded_items.h"

namespace {
struct Caption_item {
    std::string text;
    double x, y;
    Bgr_color color;
    double size;
};

struct Caption_case {
    const char* label;
    Load_case load_case;
    const char *annex, *language, *situation;
    std::vector<Caption_item> expected;
};
void PrintTo(const Caption_case& c, std::ostream* os)
{
    *os << c.label;
}

void set_factors()
{
    // Distinct values per case, so that a factor of the wrong case or situation shows.
    load_factor_g_sls = 1.0f;
    load_factor_g_610a = 1.35f;
    load_factor_g_610b = 1.1475f;
    load_factor_q1_sls = 1.0f;
    load_factor_q1_610a = 1.05f;
    load_factor_q1_610b = 1.5f;
    load_factor_q2_sls = 0.7f;
    load_factor_q2_610a = 1.05f;
    load_factor_q2_610b = 0.9f;
    user_factor_g_sls_a = 1.1f;
    user_factor_g_sls_b = 1.2f;
    user_factor_g_uls_a = 1.35f;
    user_factor_g_uls_b = 1.15f;
    user_factor_q1_sls_a = 0.7f;
    user_factor_q1_sls_b = 0.8f;
    user_factor_q1_uls_a = 1.05f;
    user_factor_q1_uls_b = 1.5f;
    user_factor_q2_sls_a = 0.6f;
    user_factor_q2_sls_b = 0.5f;
    user_factor_q2_uls_a = 0.95f;
    user_factor_q2_uls_b = 0.85f;
}

class Caption : public testing::TestWithParam<Caption_case> {};
}

TEST_P(Caption, ItemsAtTheirPlaces)
{
    const Caption_case& c = GetParam();
    span_count = 2;
    n_nodes = 3;
    span_length[1] = span_length[2] = 5;
    sketch_margin = 2;
    set_factors();
    annex_code = c.annex;
    language_code = c.language;
    design_situation = c.situation;
    Recorded_picture picture;
    picture.set_pixel_size(500, 100);
    // A scale left from before does not move the caption.
    picture.set_scale(0, 0, 1, 1);
    float margin = 2, y_g = 20, y_q = 10;

    switch (c.load_case) {
    case Load_case::g: Draw_case_g(picture, margin, y_g); break;
    case Load_case::q1: Draw_case_q1(picture, margin, y_q); break;
    case Load_case::q2: Draw_case_q2(picture, margin, y_q); break;
    }

    const auto texts = Items_of(picture, "text");
    ASSERT_EQ(texts.size(), c.expected.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        const Caption_item& e = c.expected[i];
        EXPECT_EQ(texts[i].text, e.text) << i;
        EXPECT_NEAR(texts[i].coords[0], e.x, 1e-4) << e.text;
        EXPECT_NEAR(texts[i].coords[1], e.y, 1e-4) << e.text;
        EXPECT_EQ(texts[i].fore_color, e.color) << e.text;
        EXPECT_EQ(texts[i].font.size, e.size) << e.text;
        EXPECT_EQ(texts[i].font.name, "Arial") << e.text;
        EXPECT_FALSE(texts[i].font.bold) << e.text;
    }
    EXPECT_EQ(picture.fore_color(), color_black);
    EXPECT_EQ(y_g, 20.0f);
    EXPECT_EQ(y_q, 10.0f);
    EXPECT_FALSE(drawing_case_g || drawing_case_q1 || drawing_case_q2);
}

constexpr Bgr_color blue = color_blue;
constexpr Bgr_color black = color_black;

INSTANTIATE_TEST_SUITE_P(
    Table, Caption,
    testing::Values(
        // Norwegian names, the words the same in both languages; 6.10b: Q1's 1.5.
        Caption_case{"Q1_Nor_610b", Load_case::q1, "Nor", "Nor", "610b",
                     {{"Variabel last Q1:", 2, 100, black, 9},
                      {"SLS:", 40, 98, blue, 7},
                      {"1.00", 45, 98, black, 7},
                      {"ULS:", 50, 98, blue, 7},
                      {"Eq. 6.10b:", 55, 98, blue, 7},
                      {"1.50", 65, 98, black, 7}}},
        // G: its base line 20 lowered by 10 puts its caption where Q1's is.
        Caption_case{"G_Nor_610b", Load_case::g, "Nor", "Nor", "610b",
                     {{"Permanent last (G):", 2, 100, black, 9},
                      {"SLS:", 40, 98, blue, 7},
                      {"1.00", 45, 98, black, 7},
                      {"ULS:", 50, 98, blue, 7},
                      {"Eq. 6.10b:", 55, 98, blue, 7},
                      {"1.15", 65, 98, black, 7}}},
        Caption_case{"G_Euc_610a", Load_case::g, "Euc", "Eng", "610a",
                     {{"Permanent load (G):", 2, 100, black, 9},
                      {"SLS:", 40, 98, blue, 7},
                      {"1.00", 45, 98, black, 7},
                      {"ULS:", 50, 98, blue, 7},
                      {"Eq. 6.10a:", 55, 98, blue, 7},
                      {"1.35", 65, 98, black, 7}}},
        // The English Q2 name ends in a blank; 0.7 shows as 0.70.
        Caption_case{"Q2_Euc_610a", Load_case::q2, "Euc", "Eng", "610a",
                     {{"Variable load Q2: ", 2, 100, black, 9},
                      {"SLS:", 40, 98, blue, 7},
                      {"0.70", 45, 98, black, 7},
                      {"ULS:", 50, 98, blue, 7},
                      {"Eq. 6.10a:", 55, 98, blue, 7},
                      {"1.05", 65, 98, black, 7}}},
        Caption_case{"Q2_Nor_610b", Load_case::q2, "Nor", "Nor", "610b",
                     {{"Variabel last Q2:", 2, 100, black, 9},
                      {"SLS:", 40, 98, blue, 7},
                      {"0.70", 45, 98, black, 7},
                      {"ULS:", 50, 98, blue, 7},
                      {"Eq. 6.10b:", 55, 98, blue, 7},
                      {"0.90", 65, 98, black, 7}}},
        // The user's factors: situation a shows SLS a and ULS a.
        Caption_case{"G_Use_610a", Load_case::g, "Use", "Eng", "610a",
                     {{"Permanent load (G):", 2, 100, black, 9},
                      {"SLS:", 37, 98, blue, 7},
                      {"1.10", 42, 98, black, 7},
                      {"ULS:", 57, 98, blue, 7},
                      {"Design situation a:", 64, 98, blue, 7},
                      {"1.35", 82, 98, black, 7}}},
        Caption_case{"G_Use_610b", Load_case::g, "Use", "Eng", "610b",
                     {{"Permanent load (G):", 2, 100, black, 9},
                      {"SLS:", 37, 98, blue, 7},
                      {"1.20", 42, 98, black, 7},
                      {"ULS:", 57, 98, blue, 7},
                      {"Design situation b:", 64, 98, blue, 7},
                      {"1.15", 82, 98, black, 7}}},
        Caption_case{"Q1_Use_610b_Nor", Load_case::q1, "Use", "Nor", "610b",
                     {{"Variabel last Q1:", 2, 100, black, 9},
                      {"SLS:", 37, 98, blue, 7},
                      {"0.80", 42, 98, black, 7},
                      {"ULS:", 57, 98, blue, 7},
                      {"Design situation b:", 64, 98, blue, 7},
                      {"1.50", 82, 98, black, 7}}},
        Caption_case{"Q2_Use_610a", Load_case::q2, "Use", "Eng", "610a",
                     {{"Variable load Q2: ", 2, 100, black, 9},
                      {"SLS:", 37, 98, blue, 7},
                      {"0.60", 42, 98, black, 7},
                      {"ULS:", 57, 98, blue, 7},
                      {"Design situation a:", 64, 98, blue, 7},
                      {"0.95", 82, 98, black, 7}}}),
    [](const auto& info) { return std::string(info.param.label); });

// The factor texts in the system's decimal mark.
TEST(CaptionOnACommaSystem, FactorsWithADecimalComma)
{
    span_count = 1;
    n_nodes = 2;
    span_length[1] = 5;
    sketch_margin = 2;
    decimal_comma = -1;
    load_factor_q1_sls = 1;
    load_factor_q1_610a = 1.05f;
    Recorded_picture picture;
    picture.set_pixel_size(500, 100);
    float margin = 2, y_q = 10;

    Draw_case_q1(picture, margin, y_q);

    EXPECT_EQ(Texts_reading(picture, "1,00").size(), 1u);
    EXPECT_EQ(Texts_reading(picture, "1,05").size(), 1u);
}
