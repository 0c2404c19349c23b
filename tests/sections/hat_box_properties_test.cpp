// Hat-shaped boxes (types 24 and 25): plate properties and the plastic axis, against hand calculations of
// the three rectangles (top flange, both webs, bottom flange) and the worked figures of the family.
#include <gtest/gtest.h>

#include <cmath>

#include "model/model.h"
#include "sections/hat_box_properties.h"

namespace {
// Fills the type 24 plate inputs (hsq_*), and Set_hsq2 below fills the type 25 inputs (hsq2_*);
// the density 7850 is what turns sec_area into sec_mass.
void Set_hsq(float h, float b1, float b2, float c, float tw, float tf1, float tf2)
{
    hsq_h = h, hsq_b1 = b1, hsq_b2 = b2, hsq_c = c, hsq_tw = tw, hsq_tf1 = tf1, hsq_tf2 = tf2;
    steel_density = 7850;
}
void Set_hsq2(float h, float b1, float b2, float c, float tw, float tf1, float tf2)
{
    hsq2_h = h, hsq2_b1 = b1, hsq2_b2 = b2, hsq2_c = c, hsq2_tw = tw, hsq2_tf1 = tf1, hsq2_tf2 = tf2;
    steel_density = 7850;
}

// One rectangle of the section: width b, thickness t, and zb, the height of its lower face above
// the bottom face of the section.
struct Rect { double b, t, zb; };
// Elastic axis and Iy of three rectangles, by hand.
void Hand_elastic(const Rect (&r)[3], double& area, double& z_el, double& iy)
{
    // The first moment, summed as area times the height of each rectangle's own centroid, gives
    // z_el above the bottom face; Iy then adds each rectangle's own b t^3 / 12 to its
    // parallel-axis term about z_el.
    area = 0;
    double first = 0;
    for (const Rect& x : r) {
        area += x.b * x.t;
        first += x.b * x.t * (x.zb + x.t / 2);
    }
    z_el = first / area;
    iy = 0;
    for (const Rect& x : r)
        iy += x.b * x.t * x.t * x.t / 12 + x.b * x.t * std::pow(x.zb + x.t / 2 - z_el, 2);
}
}

TEST(HatBoxProperties, EqualFlangeDefaultsMatchHandCalculation)
{
    Set_hsq(300, 300, 540, 5, 6, 25, 15);
    Plate_properties_HSQ_symmetric();
    ASSERT_TRUE(sec_valid);

    // Bottom up: the top flange 300 x 25 sits at 300 - 25 = 275; both webs are taken as one
    // rectangle 2 x 6 = 12 wide and 300 - 25 - 15 = 260 tall from 15; the bottom flange 540 x 15
    // sits at 0; the area is 7500 + 3120 + 8100 = 18720.
    const Rect r[3] = {{300, 25, 275}, {12, 260, 15}, {540, 15, 0}};
    double area, z_el, iy;
    Hand_elastic(r, area, z_el, iy);
    EXPECT_FLOAT_EQ(sec_area, 18720.0f);
    EXPECT_NEAR(sec_z_elastic, z_el, 1e-4);
    EXPECT_NEAR(sec_z_elastic, 142.596, 1e-3);
    EXPECT_NEAR(sec_iy, iy, iy * 1e-6);
    EXPECT_NEAR(sec_iy, 3.23448e8, 0.00001e8);
    EXPECT_NEAR(sec_wel_top, iy / (300 - z_el), 1.0);
    EXPECT_NEAR(sec_wel_top, 2.05489e6, 10);
    EXPECT_NEAR(sec_wel_bot, 2.26828e6, 10);
    EXPECT_EQ(sec_wel_y, sec_wel_top);
    // Exact axis: 8100 + 12 (z - 15) = 9360 gives z = 120; the grid value just below it (119.9987) leaves the
    // area 9359.98 short of 9360, so the search stops one step later.
    EXPECT_NEAR(sec_z_plastic, 120.0987, 1e-4);
    // Plastic modulus as the sum of the areas' first moments about the plastic axis, with that
    // axis inside the webs: bottom flange 8100 with its centroid at 7.5, web parts below (z - 15)
    // and above (275 - z), and top flange 7500 with its centroid at 287.5.
    const double z = sec_z_plastic;
    const double wpl = 8100 * (z - 7.5) + 12 * std::pow(z - 15, 2) / 2 + 12 * std::pow(275 - z, 2) / 2 + 7500 * (287.5 - z);
    EXPECT_NEAR(sec_wpl_y, wpl, wpl * 1e-6);
    EXPECT_NEAR(sec_wpl_y, 2.3778e6, 100);
    EXPECT_FLOAT_EQ(sec_r, 4.0f);
    EXPECT_FLOAT_EQ(sec_c_top, 278.0f);  // 300 - 2 (5 + 6)
    EXPECT_FLOAT_EQ(sec_c_bot, 121.0f);  // (540 - 300) / 2 + 5 - 4
    EXPECT_FLOAT_EQ(sec_hw, 260.0f);
    // d is the web depth hw 260 less two weld allowances of 4.
    EXPECT_FLOAT_EQ(sec_d, 252.0f);
    EXPECT_NEAR(sec_mass, 146.952, 1e-3);
    EXPECT_NEAR(sec_surface, 1.69, 1e-6);
    EXPECT_FLOAT_EQ(sec_t_max, 25.0f);
    EXPECT_EQ(sec_caption, "HSQ 300x300/540x6x25/15  (Symm fl)");
}

TEST(HatBoxProperties, UnequalFlangeDefaultsMatchHandCalculation)
{
    Set_hsq2(285, 300, 430, 5, 6, 25, 15);
    Plate_properties_HSQ_nonsymmetric();
    ASSERT_TRUE(sec_valid);

    const Rect r[3] = {{300, 25, 260}, {12, 245, 15}, {430, 15, 0}};
    double area, z_el, iy;
    Hand_elastic(r, area, z_el, iy);
    EXPECT_FLOAT_EQ(sec_area, 16890.0f);
    EXPECT_NEAR(sec_z_elastic, z_el, 1e-4);
    EXPECT_NEAR(sec_z_elastic, 147.802, 1e-3);
    EXPECT_NEAR(sec_iy, iy, iy * 1e-6);
    EXPECT_NEAR(sec_iy, 2.59118e8, 0.00001e8);
    // Exact axis 6450 + 12 (z - 15) = 8445 at 181.25; the grid value below it is short, the next one stops.
    EXPECT_NEAR(sec_z_plastic, 181.3019, 1e-4);
    EXPECT_NEAR(sec_wpl_y, 2.0081e6, 100);
    EXPECT_FLOAT_EQ(sec_r, 4.0f);
    EXPECT_FLOAT_EQ(sec_d, 237.0f);       // hw 245 - 8
    EXPECT_FLOAT_EQ(sec_c_bot, 131.0f);   // (430 - 300) + 5 - 4
    EXPECT_EQ(sec_caption, "HSQ 285x300/430x6x25/15  (Non symm fl)");
}

// With tw 12 the type 24 allowance grows to 4.8 while type 25 keeps 4, so its d stays 245 - 8 =
// 237 as with tw 6.
TEST(HatBoxProperties, WeldAllowanceOfTheUnequalFlangeBoxStaysFour)
{
    Set_hsq(300, 300, 540, 5, 12, 25, 15);
    Plate_properties_HSQ_symmetric();
    EXPECT_FLOAT_EQ(sec_r, 4.8f);
    Set_hsq2(285, 300, 430, 5, 12, 25, 15);
    Plate_properties_HSQ_nonsymmetric();
    EXPECT_FLOAT_EQ(sec_r, 4.0f);
    EXPECT_FLOAT_EQ(sec_d, 237.0f);
}

TEST(HatBoxProperties, PlatesThatCannotFormTheSectionAreNotComputed)
{
    struct Case { const char* why; float h, b1, b2, c, tw, tf1, tf2; };
    // Depth 60 minus flanges 30 + 30 leaves no web; with 26 + 26 the web of 8 loses two allowances
    // of 4 and d is 0; b1 20 is less than 2 (c + tw) = 22, so the top flange cannot hold both
    // webs; tw 0 gives no web at all.
    const Case cases[] = {
        {"flanges fill the depth", 60, 300, 540, 5, 6, 30, 30},
        {"no web depth", 60, 300, 540, 5, 6, 26, 26},
        {"webs do not fit the top flange", 300, 20, 540, 5, 6, 25, 15},
        {"zero web", 300, 300, 540, 5, 0, 25, 15},
    };
    for (const Case& c : cases) {
        // Each type starts from a reset model, so nothing from the previous case or type carries
        // over into the one checked.
        model_reset();
        Set_hsq(c.h, c.b1, c.b2, c.c, c.tw, c.tf1, c.tf2);
        Plate_properties_HSQ_symmetric();
        EXPECT_FALSE(sec_valid) << "type 24: " << c.why;
        model_reset();
        Set_hsq2(c.h, c.b1, c.b2, c.c, c.tw, c.tf1, c.tf2);
        Plate_properties_HSQ_nonsymmetric();
        EXPECT_FALSE(sec_valid) << "type 25: " << c.why;
    }
}
