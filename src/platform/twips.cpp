// Twips and pixels.
#include "platform/twips.h"

#include <cassert>
#include <cmath>

namespace {
double screen_factor_x = standard_twips_per_pixel;
}

double Twips_per_pixel(double dots_per_inch)
{
    assert(dots_per_inch > 0);
    return twips_per_inch / dots_per_inch;
}

double Pixels_to_twips(double pixels, double twips_per_pixel)
{
    return pixels * twips_per_pixel;
}

int Twips_to_pixels(double twips, double twips_per_pixel)
{
    assert(twips_per_pixel > 0);
    return static_cast<int>(std::lround(twips / twips_per_pixel));
}

double Screen_twips_per_pixel_x()
{
    return screen_factor_x;
}

void Set_screen_twips_per_pixel_x(double twips_per_pixel)
{
    assert(twips_per_pixel > 0);
    screen_factor_x = twips_per_pixel;
}
