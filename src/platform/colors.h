// Colour numbers as the windows store them: Windows BGR values (red in the low byte), and the two system
// colours of a window, which stand for whatever the desktop's palette holds.
#pragma once
#include <cstdint>

using Bgr_color = int32_t;
constexpr Bgr_color color_dark_red = 192;
constexpr Bgr_color color_green = 32768;
constexpr Bgr_color color_bright_green = 65280;
constexpr Bgr_color color_white = 16777215;
constexpr Bgr_color color_black = 0;
constexpr Bgr_color color_blue = 0xFF0000;        // red 0, green 0, blue 255
constexpr Bgr_color color_light_grey = 0xC0C0C0;  // 192 of each
constexpr Bgr_color color_light_yellow = 255 | (255 << 8) | (192 << 16);  // red 255, green 255, blue 192

// &H80000005& and &H80000008&: the window's background and its text. The numbers have the high bit set, so
// they are negative as 32-bit values, as the windows store them.
constexpr Bgr_color color_system_window = static_cast<Bgr_color>(0x80000005u);
constexpr Bgr_color color_system_window_text = static_cast<Bgr_color>(0x80000008u);

constexpr int bgr_red(Bgr_color c) { return c & 0xFF; }
constexpr int bgr_green(Bgr_color c) { return (c >> 8) & 0xFF; }
constexpr int bgr_blue(Bgr_color c) { return (c >> 16) & 0xFF; }

// A colour a drawing may use: 0 to &H00FFFFFF&, or one of the two system colours.
constexpr bool Is_drawing_color(Bgr_color c)
{
    return (c >= 0 && c <= 0x00FFFFFF) || c == color_system_window || c == color_system_window_text;
}
