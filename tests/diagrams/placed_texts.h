// Test helper for drawings on the recording surface: texts compared with their contents and the places of
// their top-left corners, in order.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recorded_items.h"

struct Placed_text {
    std::string text;
    double x, y;
};

// Positions within 1e-3 units: the drawings compute in singles.
inline void Expect_placed_texts(const std::vector<Recorded_item>& texts, const std::vector<Placed_text>& expected)
{
    constexpr double tolerance = 1e-3;
    ASSERT_EQ(texts.size(), expected.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].text, expected[i].text) << "text " << i;
        EXPECT_NEAR(texts[i].coords[0], expected[i].x, tolerance) << expected[i].text;
        EXPECT_NEAR(texts[i].coords[1], expected[i].y, tolerance) << expected[i].text;
    }
}
