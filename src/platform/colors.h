// Colour numbers as the windows store them: Windows BGR values (red in the low byte).
#pragma once
#include <cstdint>

using Bgr_color = int32_t;
constexpr Bgr_color color_dark_red = 192;
constexpr Bgr_color color_green = 32768;
constexpr Bgr_color color_bright_green = 65280;
constexpr Bgr_color color_white = 16777215;
constexpr Bgr_color color_black = 0;
constexpr Bgr_color color_light_yellow = 255 | (255 << 8) | (192 << 16);  // red 255, green 255, blue 192

constexpr int bgr_red(Bgr_color c) { return c & 0xFF; }
constexpr int bgr_green(Bgr_color c) { return (c >> 8) & 0xFF; }
constexpr int bgr_blue(Bgr_color c) { return (c >> 16) & 0xFF; }
