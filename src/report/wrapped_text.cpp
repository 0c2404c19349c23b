// Word wrapping and fitting of printed texts by the surface's own text measure.
#include "report/wrapped_text.h"

#include <algorithm>
#include <optional>

namespace {
// Quarter points: fine enough that a text takes nearly the whole room, few enough tries to stay cheap.
constexpr double size_step = 0.25;
constexpr const char* ellipsis = "...";

bool Continuation_byte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::string Trimmed_right(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// The words of a text: where each begins and ends in it.
struct Word_span {
    size_t begin, end;
};
std::vector<Word_span> Words_of(const std::string& text)
{
    std::vector<Word_span> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ')
            ++i;
        const size_t begin = i;
        while (i < text.size() && text[i] != ' ')
            ++i;
        if (i > begin)
            words.push_back({begin, i});
    }
    return words;
}

// The longest start of `word` (whole characters, at least one) that fits `width`.
size_t Fitting_prefix(const Picture& surface, const std::string& word, double width)
{
    size_t fitted = 0;
    for (size_t end = 1; end <= word.size(); ++end) {
        if (end < word.size() && Continuation_byte(word[end]))
            continue;
        if (fitted > 0 && surface.text_width(word.substr(0, end)) > width)
            break;
        fitted = end;
    }
    return fitted;
}

// The line cut so that it and the ellipsis fit `width`.
std::string With_ellipsis(const Picture& surface, const std::string& line, double width)
{
    std::string cut = line;
    while (!cut.empty() && surface.text_width(Trimmed_right(cut) + ellipsis) > width) {
        cut.pop_back();
        while (!cut.empty() && Continuation_byte(cut.back()))
            cut.pop_back();
    }
    return Trimmed_right(cut) + ellipsis;
}
}

std::vector<std::string> Wrapped_lines(const Picture& surface, const std::string& text, double width)
{
    // A line runs from the start of its first word to the end of its last, its blanks as typed.
    std::vector<std::string> lines;
    std::optional<size_t> line_begin;
    size_t line_end = 0;
    for (const Word_span& w : Words_of(text)) {
        if (line_begin && surface.text_width(text.substr(*line_begin, w.end - *line_begin)) <= width) {
            line_end = w.end;
            continue;
        }
        if (line_begin)
            lines.push_back(text.substr(*line_begin, line_end - *line_begin));
        std::string word = text.substr(w.begin, w.end - w.begin);
        while (surface.text_width(word) > width) {
            const size_t cut = Fitting_prefix(surface, word, width);
            lines.push_back(word.substr(0, cut));
            word.erase(0, cut);
        }
        line_begin = w.end - word.size();
        line_end = w.end;
    }
    if (line_begin)
        lines.push_back(text.substr(*line_begin, line_end - *line_begin));
    return lines;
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
