// Lines across the labels of a recorded drawing, measured in the recording's pixels.
#include "support/label_clearance.h"

#include <algorithm>
#include <cmath>

namespace {
// A line may touch a text's box within this many pixels: a drop line stands on a label's left edge.
constexpr double touch_pixels = 0.05;
constexpr double pi = 3.14159265358979;
// The step along a segment at which it is tested against a text's box: a line that cuts a corner of the
// figures by less than a fiftieth of a pixel covers nothing of them.
constexpr double sample_pixels = 0.02;

struct Segment {
    double x1, y1, x2, y2;
};

// The straight pieces of a shape, in pixels; a circle or arc as chords of 5 degrees.
std::vector<Segment> segments_of(const Recorded_picture::Item& item)
{
    const std::vector<double>& p = item.pixels;
    std::vector<Segment> out;
    if (item.kind == "line" && p.size() == 4) {
        out.push_back({p[0], p[1], p[2], p[3]});
    } else if (item.kind == "box" && p.size() == 4) {
        out = {{p[0], p[1], p[2], p[1]}, {p[2], p[1], p[2], p[3]}, {p[2], p[3], p[0], p[3]}, {p[0], p[3], p[0], p[1]}};
    } else if (item.kind == "polygon" && p.size() >= 4) {
        const size_t n = p.size() / 2;
        for (size_t i = 0; i < n; ++i)
            out.push_back({p[2 * i], p[2 * i + 1], p[2 * ((i + 1) % n)], p[2 * ((i + 1) % n) + 1]});
    } else if ((item.kind == "circle" || item.kind == "arc") && p.size() == 3) {
        double start = 0, end = 2 * pi;
        if (item.kind == "arc") {
            start = item.coords[3];
            end = item.coords[4] < start ? item.coords[4] + 2 * pi : item.coords[4];
        }
        const int chords = std::max(1, static_cast<int>(std::ceil((end - start) / (pi / 36))));
        // Counter-clockwise as the surface shows it, pixel y downwards.
        const auto x = [&](double a) { return p[0] + p[2] * std::cos(a); };
        const auto y = [&](double a) { return p[1] - p[2] * std::sin(a); };
        for (int i = 0; i < chords; ++i) {
            const double a = start + (end - start) * i / chords, b = start + (end - start) * (i + 1) / chords;
            out.push_back({x(a), y(a), x(b), y(b)});
        }
    }
    return out;
}

// Whether the segment passes through the inside of the rectangle: some point of it, walked in steps of
// `sample_pixels`, lies strictly inside (a line along an edge, or ending on one, stays out). A segment whose
// own bounding box misses the rectangle is not walked.
bool crosses(const Segment& s, double left, double top, double right, double bottom)
{
    if (std::max(s.x1, s.x2) <= left || std::min(s.x1, s.x2) >= right || std::max(s.y1, s.y2) <= top ||
        std::min(s.y1, s.y2) >= bottom)
        return false;
    const double length = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
    const int steps = std::max(1, static_cast<int>(std::ceil(length / sample_pixels)));
    for (int i = 0; i <= steps; ++i) {
        const double x = s.x1 + (s.x2 - s.x1) * i / steps, y = s.y1 + (s.y2 - s.y1) * i / steps;
        if (x > left && x < right && y > top && y < bottom)
            return true;
    }
    return false;
}
}

std::vector<Crossed_text> Texts_crossed_by_lines(const std::vector<Recorded_picture::Item>& items,
                                                 const std::function<bool(const Recorded_picture::Item&)>& is_label)
{
    std::vector<Crossed_text> crossed;
    for (const Recorded_picture::Item& text : items) {
        if (text.kind != "text" || text.pixels.size() != 4 || (is_label && !is_label(text)))
            continue;
        const double left = text.pixels[0] + touch_pixels, right = text.pixels[0] + text.pixels[2] - touch_pixels;
        const double top = text.pixels[1] + figures_top_share * text.pixels[3];
        const double bottom = text.pixels[1] + figures_bottom_share * text.pixels[3];
        for (size_t i = 0; i < items.size(); ++i) {
            // A line wider than a pixel covers the pixels beside its middle too.
            const double beyond = std::max(0.0, (items[i].draw_width - 1) / 2.0);
            for (const Segment& s : segments_of(items[i]))
                if (items[i].page == text.page &&
                    crosses(s, left - beyond, top - beyond, right + beyond, bottom + beyond)) {
                    crossed.push_back({text.text, items[i].kind, static_cast<int>(i)});
                    break;
                }
        }
    }
    return crossed;
}

std::vector<std::string> Texts_outside(const std::vector<Recorded_picture::Item>& items, double left, double top,
                                       double right, double bottom)
{
    constexpr double touch = 0.5;
    std::vector<std::string> outside;
    for (const Recorded_picture::Item& t : items) {
        if (t.kind != "text" || t.pixels.size() != 4)
            continue;
        const double ink_top = t.pixels[1] + figures_top_share * t.pixels[3];
        const double ink_bottom = t.pixels[1] + figures_bottom_share * t.pixels[3];
        if (t.pixels[0] < left - touch || t.pixels[0] + t.pixels[2] > right + touch || ink_top < top - touch ||
            ink_bottom > bottom + touch)
            outside.push_back(t.text);
    }
    return outside;
}

std::vector<std::pair<std::string, std::string>> Overlapping_texts(const std::vector<Recorded_picture::Item>& items,
                                                                   double least_width)
{
    std::vector<const Recorded_picture::Item*> texts;
    for (const Recorded_picture::Item& t : items)
        if (t.kind == "text" && t.pixels.size() == 4 && !t.text.empty())
            texts.push_back(&t);
    std::vector<std::pair<std::string, std::string>> pairs;
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const std::vector<double>& a = texts[i]->pixels;
            const std::vector<double>& b = texts[j]->pixels;
            if (texts[i]->page != texts[j]->page)
                continue;
            const double width = std::min(a[0] + a[2], b[0] + b[2]) - std::max(a[0], b[0]);
            const double height = std::min(a[1] + a[3], b[1] + b[3]) - std::max(a[1], b[1]);
            if (width > least_width && height > std::min(a[3], b[3]) / 3)
                pairs.emplace_back(texts[i]->text, texts[j]->text);
        }
    return pairs;
}
