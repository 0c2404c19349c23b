// Weld allowance, plate table sums and the stepping search of the plastic neutral axis: the grid, its drift and the plate
// faces that fall on a grid value.
#include <gtest/gtest.h>

#include <initializer_list>

#include "sections/plate_table.h"

namespace {
struct Rect { float w, t, y, z; };
Plate_table Table_of(std::initializer_list<Rect> rects)
{
    Plate_table table;
    for (const Rect& r : rects)
        table.add(r.w, r.t, r.y, r.z);
    return table;
}
}

TEST(WeldAllowance, IsFourTenthsOfTheWebButAtLeastFour)
{
    EXPECT_FLOAT_EQ(Weld_allowance(12), 4.8f);
    EXPECT_FLOAT_EQ(Weld_allowance(10), 4.0f);
    EXPECT_FLOAT_EQ(Weld_allowance(8), 4.0f);  // 3.2 raised to 4
}

TEST(PlateTable, SumsOfAnIOfThreePlates)
{
    // Flanges 200 x 20 and 400 x 20, web 12 x 560 (the singly symmetric I defaults), by hand.
    const Plate_table table = Table_of({{200, 20, 100, 580}, {12, 560, 194, 20}, {400, 20, 0, 0}});
    const Plate& sum = table.sum();
    EXPECT_FLOAT_EQ(sum.area, 18720.0f);
    EXPECT_FLOAT_EQ(sum.a_zc, 4000.0f * 590 + 6720.0f * 300 + 8000.0f * 10);
    EXPECT_FLOAT_EQ(sum.a_yc, 4000.0f * 200 + 6720.0f * 200 + 8000.0f * 200);
    EXPECT_NEAR(sum.a_zc2, 4000.0 * 590 * 590 + 6720.0 * 300 * 300 + 8000.0 * 10 * 10, 1e3);
    EXPECT_NEAR(sum.own_iy, 200.0 * 8000 / 12 + 12.0 * 560 * 560 * 560 / 12 + 400.0 * 8000 / 12, 10);
    EXPECT_NEAR(sum.own_iz, 20.0 * 200 * 200 * 200 / 12 + 560.0 * 1728 / 12 + 20.0 * 400 * 400 * 400 / 12, 10);
    ASSERT_EQ(table.plates().size(), 3u);
    EXPECT_FLOAT_EQ(table.plates()[1].zc, 300.0f);
}

TEST(PlasticAxisSearch, GridDriftsFromExactTenths)
{
    // One plate 10 wide and 40 high: half its area lies below 20. After 180 steps of 0.1, each rounded to
    // single precision, the grid stands at 20.00004, just past the exact axis.
    const Plate_table plates = Table_of({{10, 40, 0, 0}});
    const float z = Plastic_axis_by_stepping(plates, 400, 40);
    EXPECT_NEAR(z, 20.00004, 1e-5);
    EXPECT_GT(z, 20.0f);
}

TEST(PlasticAxisSearch, AxisBelowTheFirstStepIsReportedAsTwoPointOne)
{
    const Plate_table plates = Table_of({{1000, 1, 0, 0}, {1, 10, 0, 1}});
    EXPECT_NEAR(Plastic_axis_by_stepping(plates, 1010, 11), 2.1, 1e-6);
}

TEST(PlasticAxisSearch, NoAreaGivesTwoAndTheSearchNeverPassesTheTop)
{
    const Plate_table none = Table_of({{0, 10, 0, 0}});
    EXPECT_EQ(Plastic_axis_by_stepping(none, 0, 10), 2.0f);
    // An area larger than the plates can hold (input that cannot form a section): stops at the top.
    const Plate_table plates = Table_of({{10, 10, 0, 0}});
    EXPECT_LT(Plastic_axis_by_stepping(plates, 1000, 10), 10.1f);
}

TEST(PlasticAxisSearch, PlateTopOnAGridValueCountsWhollyBelow)
{
    // 9.5 is reached exactly at the 75th step (2 + 7.5); a bottom plate 9.5 high is then wholly below it.
    float grid = 2.0f;
    for (int step = 0; step < 75; ++step)
        grid = static_cast<float>(grid + 0.1);
    ASSERT_EQ(grid, 9.5f);
    // Bottom plate 100 x 9.5 = 950 and upper plate 10 x 95 = 950: half the area is first reached at 9.5.
    const Plate_table plates = Table_of({{100, 9.5, 0, 0}, {10, 95, 0, 9.5}});
    const float z = Plastic_axis_by_stepping(plates, 1900, 104.5f);
    EXPECT_EQ(z, 9.5f);
    // The upper plate's bottom face lies on the axis: it counts as wholly above, lever arm 95 / 2.
    const double expected = 950 * 4.75 + 950 * 47.5;
    EXPECT_NEAR(Plastic_modulus_about(plates, z), expected, 1e-3);
}
