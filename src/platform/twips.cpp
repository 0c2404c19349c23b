// Twips and pixels.
#include "platform/twips.h"

#include <cmath>

#include "platform/invariant.h"

namespace {
// Shared by every caller of Screen_twips_per_pixel_x; it keeps the 96-dpi value until
// Set_screen_twips_per_pixel_x changes it.
double screen_factor_x = standard_twips_per_pixel;
}

double Twips_per_pixel(double dots_per_inch)
{
    Zolm_check(dots_per_inch > 0, "a screen without a resolution");
    // Example: 96 dpi gives 1440 / 96 = 15 twips per pixel, 120 dpi gives 12.
    return twips_per_inch / dots_per_inch;
}

double Pixels_to_twips(double pixels, double twips_per_pixel)
{
    return pixels * twips_per_pixel;
}

int Twips_to_pixels(double twips, double twips_per_pixel)
{
    Zolm_check(twips_per_pixel > 0, "a pixel without a size");
    // lround takes halves away from zero: 22.5 twips at 15 per pixel is 1.5, giving 2 pixels;
    // -22.5 gives -2.
    return static_cast<int>(std::lround(twips / twips_per_pixel));
}

double Screen_twips_per_pixel_x()
{
    return screen_factor_x;
}

void Set_screen_twips_per_pixel_x(double twips_per_pixel)
{
    Zolm_check(twips_per_pixel > 0, "a pixel without a size");
    screen_factor_x = twips_per_pixel;
}
