// Class limits of EN 1993-1-1 Table 5.2 for webs in bending with unequal flanges, outstands and internal parts.
#include <gtest/gtest.h>

#include <cmath>

#include "sections/class_limits.h"

TEST(Web_class_in_bending, ClassThreeLimitByStressRatio)
{
    // alpha 0.6 puts classes 1 and 2 at 396 / 6.8 = 58.2 and 456 / 6.8 = 67.1 (eps 1), alpha 1 at 33 and 38;
    // beyond them the class-3 limit for psi > -1 is the program's 126 eps / (2 + psi).
    struct Case { double psi; float eps; float d_tw; int expected; float alpha = 0.6f; };
    const float eps355 = static_cast<float>(std::sqrt(235.0 / 355));
    const Case cases[] = {
        // psi -0.5: 126 / 1.5 = 84.0
        {-0.5, 1.0f, 83.9f, 3},
        {-0.5, 1.0f, 84.1f, 4},
        // psi -0.9: 126 / 1.1 = 114.55
        {-0.9, 1.0f, 114.5f, 3},
        {-0.9, 1.0f, 114.6f, 4},
        // psi 0: 126 / 2 = 63; psi 1 (uniform compression): 42
        {0.0, 1.0f, 62.9f, 3, 1.0f},
        {0.0, 1.0f, 63.1f, 4, 1.0f},
        {1.0, 1.0f, 41.9f, 3, 1.0f},
        {1.0, 1.0f, 42.1f, 4, 1.0f},
        // S355, psi -0.6: 126 x 0.81362 / 1.4 = 73.23
        {-0.6, eps355, 73.2f, 3},
        {-0.6, eps355, 73.3f, 4},
        // psi -1 and below: 62 eps (1 - psi) sqrt(-psi); psi -1 gives 124, psi -2 gives 263.0
        {-1.0, 1.0f, 124.0f, 3},
        {-1.0, 1.0f, 124.1f, 4},
        {-2.0, 1.0f, 263.0f, 3},
        {-2.0, 1.0f, 263.1f, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Web_class_in_bending(c.d_tw, c.alpha, c.psi, true, c.eps), c.expected) << c.psi << " " << c.d_tw;
}

TEST(Web_class_in_bending, PlasticLimitsByCompressedFraction)
{
    // eps 1. alpha 0.75: 396 / 8.75 = 45.26, 456 / 8.75 = 52.11; alpha 0.4: 36 / 0.4 = 90, 41.5 / 0.4 = 103.75.
    EXPECT_EQ(Web_class_in_bending(45.2f, 0.75f, -0.5, true, 1.0f), 1);
    EXPECT_EQ(Web_class_in_bending(45.3f, 0.75f, -0.5, true, 1.0f), 2);
    EXPECT_EQ(Web_class_in_bending(52.2f, 0.75f, -0.5, true, 1.0f), 3);
    EXPECT_EQ(Web_class_in_bending(90.0f, 0.4f, -1.5, true, 1.0f), 1);
    EXPECT_EQ(Web_class_in_bending(103.7f, 0.4f, -1.5, true, 1.0f), 2);
    EXPECT_EQ(Web_class_in_bending(103.8f, 0.4f, -1.5, true, 1.0f), 3);
    // No compressed part: class 1 whatever the ratio.
    EXPECT_EQ(Web_class_in_bending(500.0f, 0.0f, -3.0, true, 1.0f), 1);
}

TEST(Web_class_unequal_flanges, StressRatioAndCompressedFractionAreTakenOverD)
{
    // h 1000, tf1 = tf2 = 20, hw 960, d 952 (4 mm weld at each end), eps 1. The ends of d lie 976 and 24 above
    // the bottom face. Elastic axis 400, plastic axis 300, top flange compressed: psi = -(400 - 24) / (976 - 400)
    // = -0.6528, alpha = (976 - 300) / 952 = 0.7101; classes 1 and 2 up to 396 / 8.2313 = 48.11 and 55.40,
    // class 3 up to 126 / (2 - 0.6528) = 93.53.
    EXPECT_EQ(Web_class_unequal_flanges(true, 1000, 20, 20, 960, 952, 952 / 48.0, 400, 300, 1.0f), 1);
    EXPECT_EQ(Web_class_unequal_flanges(true, 1000, 20, 20, 960, 952, 952 / 55.3, 400, 300, 1.0f), 2);
    EXPECT_EQ(Web_class_unequal_flanges(true, 1000, 20, 20, 960, 952, 952 / 93.4, 400, 300, 1.0f), 3);
    EXPECT_EQ(Web_class_unequal_flanges(true, 1000, 20, 20, 960, 952, 952 / 93.6, 400, 300, 1.0f), 4);
    // Bottom flange compressed: alpha = (300 - 24) / 952 = 0.2899, class 1 up to 36 / 0.2899 = 124.2.
    EXPECT_EQ(Web_class_unequal_flanges(false, 1000, 20, 20, 960, 952, 952 / 124.0, 400, 300, 1.0f), 1);
    // The plastic axis inside the lower weld zone leaves no compressed part of d with the top flange
    // in tension: class 1.
    EXPECT_EQ(Web_class_unequal_flanges(false, 1000, 20, 20, 960, 952, 952 / 400.0, 400, 23, 1.0f), 1);
}
