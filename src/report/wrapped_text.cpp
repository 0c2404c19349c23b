// Word wrapping and fitting of printed texts by the surface's own text measure.
#include "report/wrapped_text.h"

#include <algorithm>

namespace {
// Quarter points: fine enough that a text takes nearly the whole room, few enough tries to stay cheap.
constexpr double size_step = 0.25;
constexpr const char* ellipsis = "...";

std::string Trimmed_right(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// The line cut so that it and the ellipsis fit `width`.
std::string With_ellipsis(const Picture& surface, const std::string& line, double width)
{
    std::string cut = line;
    while (!cut.empty() && surface.text_width(Trimmed_right(cut) + ellipsis) > width) {
        cut.pop_back();
        while (!cut.empty() && Utf8_continuation_byte(cut.back()))
            cut.pop_back();
    }
    return Trimmed_right(cut) + ellipsis;
}
}

Fitted_lines Fit_lines(Picture& surface, const std::string& text, double width, double height, double size,
                       int max_lines)
{
    const double own_size = surface.font().size;
    Fitted_lines fitted;
    for (double s = std::max(size, smallest_printed_size); s >= smallest_printed_size - 1e-9; s -= size_step) {
        surface.set_font_size(s);
        fitted.size = s;
        fitted.pitch = surface.text_height("0");
        fitted.lines = Wrapped_lines(surface, text, width);
        const int room = std::min<int>(max_lines, static_cast<int>((height + 1e-9) / fitted.pitch));
        if (static_cast<int>(fitted.lines.size()) <= room)
            break;
        if (s - size_step < smallest_printed_size - 1e-9) {
            // Nothing smaller is legible: keep what fits and say that the text goes on.
            const size_t kept = static_cast<size_t>(std::max(room, 1));
            if (fitted.lines.size() > kept) {
                fitted.lines.resize(kept);
                fitted.lines.back() = With_ellipsis(surface, fitted.lines.back(), width);
                fitted.cut = true;
            }
        }
    }
    surface.set_font_size(own_size);
    return fitted;
}

Fitted_lines Fit_note(Picture& surface, const std::string& text, double width, double pitch)
{
    const double size = surface.font().size;
    const Fitted_lines one_line = Fit_lines(surface, text, width, pitch, size, 1);
    return one_line.cut ? Fit_lines(surface, text, width, 2 * pitch, size, 2) : one_line;
}

void Print_fitted_lines(Picture& surface, double x, double y, const Fitted_lines& fitted)
{
    const double own_size = surface.font().size;
    surface.set_font_size(fitted.size);
    // The lines go down the surface whichever way the scale's y runs.
    const double down = surface.scale_height() < 0 ? -fitted.pitch : fitted.pitch;
    for (size_t i = 0; i < fitted.lines.size(); ++i)
        surface.text(x, y + static_cast<double>(i) * down, fitted.lines[i]);
    surface.set_font_size(own_size);
}
