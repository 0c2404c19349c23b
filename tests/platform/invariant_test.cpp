// The checks of the program's own invariants stay on in the build the tests run (which defines NDEBUG):
// a broken one ends the program with its text.
#include <gtest/gtest.h>

#include "platform/invariant.h"
#include "platform/twips.h"

TEST(InvariantDeathTest, BrokenCheckEndsTheProgramWithItsText)
{
    const int spans = 6;
    EXPECT_DEATH(Zolm_check(spans <= 5, "more spans than the beam has"), "more spans than the beam has");
}

TEST(InvariantDeathTest, PixelWithoutASizeIsRefused)
{
    EXPECT_DEATH(Set_screen_twips_per_pixel_x(0), "a pixel without a size");
    EXPECT_DEATH(static_cast<void>(Twips_to_pixels(150, 0)), "a pixel without a size");
}
