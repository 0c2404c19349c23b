// Twips and pixels.
#include <gtest/gtest.h>

#include "platform/twips.h"

TEST(Twips, NinetySixDotsPerInchIs15TwipsPerPixel)
{
    // A twip is 1/1440 inch, so 1440 / 96 = 15 and 1440 / 120 = 12.
    EXPECT_DOUBLE_EQ(Twips_per_pixel(96), 15.0);
    EXPECT_DOUBLE_EQ(Twips_per_pixel(120), 12.0);
}

TEST(Twips, PixelsAreRoundedOnceHalfAwayFromZero)
{
    // 11116.8 twips / 15 = 741.12 px -> 741; 7065.6 / 15 = 471.04 -> 471; 7.5 / 15 = 0.5 -> 1.
    EXPECT_EQ(Twips_to_pixels(11116.8, 15), 741);
    EXPECT_EQ(Twips_to_pixels(15360, 15), 1024);
    EXPECT_EQ(Twips_to_pixels(7065.6, 15), 471);
    EXPECT_EQ(Twips_to_pixels(7.5, 15), 1);
    // 7.4 / 15 = 0.4933 px, just under the half, so it rounds down to 0.
    EXPECT_EQ(Twips_to_pixels(7.4, 15), 0);
    // The way back keeps the fraction: no rounding.
    EXPECT_DOUBLE_EQ(Pixels_to_twips(741.12, 15), 741.12 * 15);
}
