// Twips, the unit of window coordinates (1440 to the inch), and their conversion to whole pixels. Every
// conversion of the program goes through here, so a length is rounded to pixels once, in one place.
#pragma once

constexpr double twips_per_inch = 1440.0;
// A screen of 96 dots per inch has 15 twips per pixel.
constexpr double standard_twips_per_pixel = 15.0;

// Twips per pixel of a screen with `dots_per_inch` logical dots per inch.
double Twips_per_pixel(double dots_per_inch);
double Pixels_to_twips(double pixels, double twips_per_pixel);
// Whole pixels of a length in twips, rounded half away from zero.
int Twips_to_pixels(double twips, double twips_per_pixel);

// The screen's horizontal twips-per-pixel factor (15 until the windowing side sets it from the screen).
double Screen_twips_per_pixel_x();
void Set_screen_twips_per_pixel_x(double twips_per_pixel);
