// The section outlines against hand calculations: fillets tangent to both edges, sloped flanges as thick as
// the tables say at the middle of the outstand, the box's webs c in from the top flange's edges, and a
// section fitted into a rectangle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "dialogs/sections/section_outlines.h"

namespace {
constexpr double exact = 1e-9;

bool has_point(const Section_outline& outline, double x, double z)
{
    return std::any_of(outline.begin(), outline.end(), [&](const Section_point& p) {
        return std::abs(p.x - x) < exact && std::abs(p.z - z) < exact;
    });
}

// The depth of the straight face from (x1, z1) to (x2, z2) at x.
double face_at(double x, double x1, double z1, double x2, double z2)
{
    return z1 + (z2 - z1) * (x - x1) / (x2 - x1);
}
}

TEST(SectionOutlines, FilletOfARightAngleLiesOnTheCircleTangentToBothEdges)
{
    // Edges along x and z from the corner (0, 0); radius 2: the centre at (2, 2), the arc's point nearest
    // the corner at 2 - 2 / sqrt 2 = 0.585786 on each axis.
    const auto middle = Fillet_middle({10, 0}, {0, 0}, {0, 10}, 2);
    ASSERT_TRUE(middle.has_value());
    EXPECT_NEAR(middle->x, 2 - std::sqrt(2.0), exact);
    EXPECT_NEAR(middle->z, 2 - std::sqrt(2.0), exact);
    EXPECT_FALSE(Fillet_middle({10, 0}, {0, 0}, {-10, 0}, 2).has_value()) << "a straight line has no corner";

    const Section_outline rounded = Rounded_rectangle(0, 0, 100, 50, 10);
    for (const Section_point& p : rounded) {
        // Inside the rectangle, and near each corner on the circle of radius 10 about (10, 10) and the like.
        EXPECT_GE(p.x, -exact);
        EXPECT_LE(p.x, 100 + exact);
        EXPECT_GE(p.z, -exact);
        EXPECT_LE(p.z, 50 + exact);
        if (p.x <= 10 && p.z <= 10) {
            EXPECT_NEAR(std::hypot(p.x - 10, p.z - 10), 10, exact);
        }
    }
}

TEST(SectionOutlines, RadiusTooLargeForItsEdgesShrinksToHalfTheShorterEdge)
{
    // A 10 x 10 square asked for radius 20: each fillet takes half of each edge, radius 5, a circle.
    for (const Section_point& p : Rounded_rectangle(0, 0, 10, 10, 20))
        EXPECT_NEAR(std::hypot(p.x - 5, p.z - 5), 5, exact);
}

TEST(SectionOutlines, SlopedFlangeIsAsThickAsTabledAtTheMiddleOfItsOutstand)
{
    // INP 200 without its radii: outstand (90 - 7.5) / 2 = 41.25; at 14 % the face falls 0.14 x 20.625 =
    // 2.8875 from the middle to the tip: 11.3 - 2.8875 = 8.4125 at the tip, 14.1875 at the web.
    const I_shape inp{200, 90, 90, 7.5, 11.3, 11.3, 0, 0, 0.14};
    const Section_outline i = I_outline(inp);
    EXPECT_TRUE(has_point(i, 45, 8.4125));
    EXPECT_TRUE(has_point(i, 3.75, 14.1875));
    EXPECT_TRUE(has_point(i, -45, 200 - 8.4125));
    EXPECT_NEAR(face_at((3.75 + 45) / 2, 45, 8.4125, 3.75, 14.1875), 11.3, exact);

    // UNP 200: outstand 75 - 8.5 = 66.5; at 8 %, 0.08 x 33.25 = 2.66: 8.84 at the tip, 14.16 at the web.
    const Channel_shape unp{200, 75, 8.5, 11.5, 0, 0, 0.08};
    const Section_outline u = Channel_outline(unp);
    EXPECT_TRUE(has_point(u, 75, 8.84));
    EXPECT_TRUE(has_point(u, 8.5, 14.16));
    EXPECT_TRUE(has_point(u, 8.5, 200 - 14.16));
    EXPECT_TRUE(has_point(u, 0, 200));
}

TEST(SectionOutlines, RootRadiusRoundsTheCornerBetweenWebAndFlange)
{
    // Parallel flanges, r = 18 (HEA 200): the root corner (3.25, 10) gives way to an arc whose point nearest
    // it lies 18 - 18 / sqrt 2 = 5.272 from it along each edge.
    const I_shape hea{190, 200, 200, 6.5, 10, 10, 18};
    const Section_outline i = I_outline(hea);
    EXPECT_FALSE(has_point(i, 3.25, 10));
    const Section_point root = I_root_point(hea);
    const double off = 18 - 18 / std::sqrt(2.0);
    EXPECT_NEAR(root.x, 3.25 + off, exact);
    EXPECT_NEAR(root.z, 190 - 10 - off, exact);
}

TEST(SectionOutlines, BoxWebsStandCInFromTheTopFlangesEdgesAndTheHollowBetweenThem)
{
    // b1 400, c 80, tw 15: outer faces of the webs at -200 + 80 = -120 and 120, inner faces at -105 and
    // 105; the hollow from the top flange's underside (30) to the bottom flange's top (500 - 25 = 475).
    const Box_shape box{500, 400, 340, 80, 15, 30, 25, -170};
    const Section_outline outside = Box_outside(box);
    EXPECT_TRUE(has_point(outside, -120, 30));
    EXPECT_TRUE(has_point(outside, 120, 475));
    EXPECT_TRUE(has_point(outside, -170, 500));
    EXPECT_TRUE(has_point(outside, 170, 475));
    const Section_bounds hollow = Bounds_of(Box_hollow(box));
    EXPECT_NEAR(hollow.left, -105, exact);
    EXPECT_NEAR(hollow.right, 105, exact);
    EXPECT_NEAR(hollow.top, 30, exact);
    EXPECT_NEAR(hollow.bottom, 475, exact);

    // Webs flush with the flanges' edges (c = 0): no point twice.
    const Section_outline flush = Box_outside({500, 300, 300, 0, 12, 20, 20, -150});
    EXPECT_EQ(flush.size(), 8u);
}

TEST(SectionOutlines, FittedSectionFillsTheRectangleCentred)
{
    // 100 x 200 mm into 100 x 100 units: half a unit a millimetre, centred across.
    const Section_view v = Fit_section({-50, 0, 50, 200}, 0, 0, 100, 100);
    EXPECT_NEAR(v.scale, 0.5, exact);
    EXPECT_NEAR(v.x(-50), 25, exact);
    EXPECT_NEAR(v.x(50), 75, exact);
    EXPECT_NEAR(v.y(0), 0, exact);
    EXPECT_NEAR(v.y(200), 100, exact);
}
