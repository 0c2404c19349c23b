// Sums of the plate table.
#include <gtest/gtest.h>

#include <array>

#include "sections/plate_table.h"

namespace {
TEST(Plate_table, SumsATwoPlateTee)
{
    // flange 100 x 10 on top of a web 10 x 90 centred below it (hand calculation)
    std::array<Plate, 2> plates{Plate{100, 10, 0, 90}, Plate{10, 90, 45, 0}};
    Plate_sums s = Sum_plates(plates);
    EXPECT_DOUBLE_EQ(s.area, 1000 + 900);
    EXPECT_DOUBLE_EQ(s.first_y, 50 * 1000 + 50 * 900);
    EXPECT_DOUBLE_EQ(s.first_z, 95 * 1000 + 45 * 900);
    EXPECT_DOUBLE_EQ(s.transfer_y, 2500.0 * 1900);
    EXPECT_DOUBLE_EQ(s.transfer_z, 9025.0 * 1000 + 2025.0 * 900);
    EXPECT_DOUBLE_EQ(s.own_horizontal, 100 * 1000 / 12.0 + 10 * 729000 / 12.0);
    EXPECT_DOUBLE_EQ(s.own_vertical, 10 * 1e6 / 12.0 + 90 * 1000 / 12.0);
    // 100 x 10^3 / 3 + 90 x 10^3 / 3: the longer side of the web is its height
    EXPECT_DOUBLE_EQ(s.torsion, 100 * 1000 / 3.0 + 90 * 1000 / 3.0);
}

TEST(Plate_table, SquarePlateCountsOnce)
{
    std::array<Plate, 1> plates{Plate{20, 20, 0, 0}};
    EXPECT_DOUBLE_EQ(Sum_plates(plates).torsion, 20 * 8000 / 3.0);
}

TEST(Plate_table, NoPlatesGiveZeroSums)
{
    Plate_sums s = Sum_plates({});
    EXPECT_EQ(s.area, 0);
    EXPECT_EQ(s.torsion, 0);
}
}
