// Word wrapping by the surface's own text measure.
#include "platform/wrapped_lines.h"

#include <optional>

namespace {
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
        if (end < word.size() && Utf8_continuation_byte(word[end]))
            continue;
        if (fitted > 0 && surface.text_width(word.substr(0, end)) > width)
            break;
        fitted = end;
    }
    return fitted;
}
}

bool Utf8_continuation_byte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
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
