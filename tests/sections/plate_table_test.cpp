// Weld allowance, plate table sums and the stepping search of the plastic neutral axis: the grid, its drift and the plate
// faces that fall on a grid value.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <ostream>
#include <string>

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

namespace {
// The welded singly symmetric I with a top flange 200 x 12, a web 8 thick and a bottom flange 150 x 10, laid out
// as the section builds it, at depth h. Its axis stands 55.25 mm above mid-depth (the flanges' areas differ by
// 900 mm2, an 8 mm web makes that up over 900 / 16 = 56.25 mm above the web's middle, 1 mm below mid-depth
// of the whole).
Plate_table Deep_unequal_i(float h)
{
    return Table_of({{200, 12, -25, h - 12}, {8, h - 22, 71, 10}, {150, 10, 0, 0}});
}

struct Deep_axis_case {
    const char* name;
    float h;
    float axis;  // by hand from the stored (single-precision) area; 0: any height from 2 to h
};

void PrintTo(const Deep_axis_case& c, std::ostream* os)
{
    *os << c.name;
}

class Deep_section_axis : public testing::TestWithParam<Deep_axis_case> {};
}

// Half the stored area: 1500 + 8 (z - 10) of the web and the bottom flange lie below z. By hand, with the area
// summed in single precision as the table sums it:
// - h 4 000 000: A = 32 003 724 exactly, z = 2 000 055.25, a float of the 0.125 grid that steps reach there;
// - h 5 000 000: A = 40 003 724 exactly, z = 2 500 055.25, above 2^21 where a step of 0.1 no longer moves z;
// - h 10 000 000: 80 003 724 rounds to 80 003 728 (floats 8 apart), half 40 001 864, z = 5 000 055.5 (the exact
//   axis 5 000 055.25 is no float there: floats are 0.5 apart);
// - h 3.4e38: the web's area overflows, no height holds half of an infinite area: a height of the section.
TEST_P(Deep_section_axis, EndsAtTheLowestHeightHoldingHalfTheArea)
{
    const Deep_axis_case& c = GetParam();
    const Plate_table plates = Deep_unequal_i(c.h);
    const float z = Plastic_axis_by_stepping(plates, plates.sum().area, c.h);
    if (c.axis > 0) {
        EXPECT_EQ(z, c.axis);
    } else {
        EXPECT_GE(z, 2.0f);
        EXPECT_LE(z, c.h);
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, Deep_section_axis,
                         testing::Values(Deep_axis_case{"h_4000000", 4e6f, 2000055.25f},
                                         Deep_axis_case{"h_5000000", 5e6f, 2500055.25f},
                                         Deep_axis_case{"h_10000000", 1e7f, 5000055.5f},
                                         Deep_axis_case{"h_3_4e38", 3.4e38f, 0},
                                         Deep_axis_case{"h_largest_float", std::numeric_limits<float>::max(), 0}),
                         [](const testing::TestParamInfo<Deep_axis_case>& info) { return std::string(info.param.name); });

// Past 2^21 mm every height is a float 0.25 or more from the next: the result is the first of them whose area
// below reaches half, never one below it and never a float above that.
TEST(PlasticAxisSearch, AboveTheSteppingRangeNoLowerFloatHoldsHalf)
{
    for (const float h : {4.3e6f, 6.1e6f, 3.3e7f, 1.7e9f}) {
        SCOPED_TRACE(h);
        const Plate_table plates = Deep_unequal_i(h);
        const double half = plates.sum().area / 2.0f;
        const float z = Plastic_axis_by_stepping(plates, plates.sum().area, h);
        const auto area_below = [](float at) { return 1500.0 + 8.0 * (static_cast<double>(at) - 10.0); };
        EXPECT_GE(area_below(z), half);
        EXPECT_LT(area_below(std::nextafter(z, 0.0f)), half);
    }
}
