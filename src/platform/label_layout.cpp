// The placement of a drawing's labels.
//
// Notation: everything is measured in pixels of the surface, y downwards, so that the screen's pictures
// (whose scales change between user units and pixels in the middle of a drawing) and the page are alike. A
// label's place is its usual position moved by (dx, dy).
#include "platform/label_layout.h"

#include <algorithm>
#include <cmath>

namespace {
// Placement steps along x, and how far a label may reach past its frame or span edge before it leaves it: a
// twentieth of a millimetre. A line may run
// along a text's edge (a drop line stands on a label's left edge); a thousandth of a millimetre covers the
// rounding of the way from the scale to pixels and back.
constexpr double step_mm = 1;
constexpr double touch_mm = 0.05;
constexpr double edge_mm = 0.001;
// Two texts overlap when they share more than this share of the lower one's height: a line's descent over
// the next line's ascent does not hide a figure, a quarter of the height does. Side by side they keep a
// blank's width apart (0.25 em of 7 pt), or "1.00" and "3.0" read as "1.003.0".
constexpr double overlap_height_share = 0.25;
constexpr double side_gap_mm = 0.6;

struct Rect {
    double left, top, right, bottom;
};

// Whether the segment passes through the inside of the rectangle (Liang-Barsky clipping); one that only
// touches an edge does not.
bool crosses(const Picture::Pixel_segment& s, const Rect& r)
{
    if (r.right <= r.left || r.bottom <= r.top)
        return false;
    const double dx = s.to.x - s.from.x, dy = s.to.y - s.from.y;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.from.x - r.left, r.right - s.from.x, s.from.y - r.top, r.bottom - s.from.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] <= 0)
                return false;  // parallel to this edge and outside it, or on it
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 >= t1)
            return false;
    }
    return true;
}
}

Label_layout::Label_layout(Picture& surface) : surface_(surface)
{
    surface_.set_line_sink(&lines_);
    surface_.set_label_layout(this);
    const Pixel_point a = surface_.to_pixels(surface_.scale_left(), surface_.scale_top());
    const Pixel_point b = surface_.to_pixels(surface_.scale_left() + surface_.scale_width(),
                                             surface_.scale_top() + surface_.scale_height());
    frame_ = {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

Label_layout::~Label_layout()
{
    surface_.set_line_sink(nullptr);
    surface_.set_label_layout(nullptr);
}

void Label_layout::set_frame(double x1, double y1, double x2, double y2)
{
    const Pixel_point a = surface_.to_pixels(x1, y1), b = surface_.to_pixels(x2, y2);
    frame_ = {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

void Label_layout::keep_clear_of_text(double x, double y, const std::string& text)
{
    const Pixel_point corner = surface_.to_pixels(x, y);
    const double w = std::fabs(surface_.to_pixels(x + surface_.text_width(text), y).x - corner.x);
    const double h = std::fabs(surface_.to_pixels(x, y + surface_.text_height(text)).y - corner.y);
    taken_.push_back({corner.x, corner.y, corner.x + w, corner.y + h});
}

void Label_layout::begin(const Label_spot& spot)
{
    const Pixel_point m = surface_.to_pixels(spot.left, spot.mirror_y);
    const Pixel_point r = surface_.to_pixels(spot.right, spot.mirror_y);
    waiting_.push_back({{}, m.y, std::min(m.x, r.x), std::max(m.x, r.x), frame_, group_});
}

void Label_layout::piece(double x, double y, const std::string& text)
{
    if (text.empty())
        return;
    // A text written outside a label is printed where it was written.
    if (waiting_.empty()) {
        surface_.text(x, y, text);
        return;
    }
    const Pixel_point corner = surface_.to_pixels(x, y);
    const double w = std::fabs(surface_.to_pixels(x + surface_.text_width(text), y).x - corner.x);
    const double h = std::fabs(surface_.to_pixels(x, y + surface_.text_height(text)).y - corner.y);
    waiting_.back().pieces.push_back(
        {{corner.x, corner.y, corner.x + w, corner.y + h}, text, surface_.font(), surface_.fore_color(), written_scale()});
}

Label_layout::Written_scale Label_layout::written_scale() const
{
    return {surface_.scale_mode(), surface_.scale_left(), surface_.scale_top(), surface_.scale_width(),
            surface_.scale_height()};
}

void Label_layout::set_scale(const Written_scale& scale)
{
    switch (scale.mode) {
    case Scale_mode::user:
        surface_.set_scale(scale.left, scale.top, scale.width, scale.height);
        return;
    case Scale_mode::pixels:
        surface_.set_pixel_scale();
        return;
    case Scale_mode::twips:
        // No drawing writes labels before it has set a scale; the twips stay as they are.
        return;
    }
}

bool Label_layout::free_at(const Waiting& label, double dx, double dy) const
{
    const double touch = touch_mm * surface_.pixels_per_millimetre();
    const double edge = edge_mm * surface_.pixels_per_millimetre();
    const double gap = side_gap_mm * surface_.pixels_per_millimetre();
    double left = label.pieces.front().box.left + dx, right = label.pieces.front().box.right + dx;
    for (const Piece& p : label.pieces) {
        const Rect b{p.box.left + dx, p.box.top + dy, p.box.right + dx, p.box.bottom + dy};
        left = std::min(left, b.left);
        right = std::max(right, b.right);
        // Inside the frame.
        if (b.left < label.frame.left - touch || b.right > label.frame.right + touch ||
            b.top < label.frame.top - touch || b.bottom > label.frame.bottom + touch)
            return false;
        // Over no label placed before it.
        const double height = b.bottom - b.top;
        for (const Box& t : taken_) {
            const double across = std::min(b.right, t.right) - std::max(b.left, t.left);
            const double down = std::min(b.bottom, t.bottom) - std::max(b.top, t.top);
            const double lower_height = b.bottom > t.bottom ? height : t.bottom - t.top;
            if (across > -gap && down > overlap_height_share * lower_height)
                return false;
        }
        // Crossed by no line where its figures are.
        const Rect ink{b.left + edge, b.top + ink_top * height, b.right - edge, b.top + ink_bottom * height};
        for (const Picture::Pixel_segment& s : lines_)
            if (crosses(s, ink))
                return false;
    }
    // Within its span or load: wholly when it fits, else over the whole of it.
    const double span = label.right - label.left;
    if (right - left <= span + touch)
        return left >= label.left - touch && right <= label.right + touch;
    return left <= label.left + touch && right >= label.right - touch;
}

void Label_layout::print(const Waiting& label, double dx, double dy)
{
    for (const Piece& p : label.pieces) {
        set_scale(p.scale);
        const Picture::Point at = surface_.from_surface_pixels({p.box.left + dx, p.box.top + dy});
        surface_.set_font(p.font.name, p.font.size, p.font.bold);
        surface_.set_font_italic(p.font.italic);
        surface_.set_font_underline(p.font.underline);
        surface_.set_fore_color(p.color);
        surface_.text(at.first, at.second, p.text);
        taken_.push_back({p.box.left + dx, p.box.top + dy, p.box.right + dx, p.box.bottom + dy});
    }
}

std::vector<Left_out_label> Label_layout::Place()
{
    const Picture_font font = surface_.font();
    const Bgr_color fore = surface_.fore_color();
    const Written_scale scale = written_scale();
    const double x = surface_.current_x(), y = surface_.current_y();
    const double step = step_mm * surface_.pixels_per_millimetre();
    std::vector<Left_out_label> left_out;
    for (const Waiting& label : waiting_) {
        if (label.pieces.empty())
            continue;
        double top = label.pieces.front().box.top, bottom = label.pieces.front().box.bottom;
        for (const Piece& p : label.pieces) {
            top = std::min(top, p.box.top);
            bottom = std::max(bottom, p.box.bottom);
        }
        // The heights it is tried at: its own, then mirrored across its curve or axis (the box as far on the
        // other side). A box its curve runs through (the Part's offset smaller than the text) is first lifted
        // clear of the curve on its own side, and mirrored wholly onto the other side.
        const double m = label.mirror_y;
        std::vector<double> heights{0.0};
        if (top < m && bottom > m) {
            const bool above = (top + bottom) / 2 <= m;  // pixel y runs down
            heights.push_back(above ? m - bottom : m - top);
            heights.push_back(above ? m - top : m - bottom);
        } else {
            heights.push_back(2 * m - bottom - top);
        }
        // Steps as far as the frame is wide: beyond that no place is inside it.
        const int most_steps = step > 0 ? static_cast<int>((label.frame.right - label.frame.left) / step) + 1 : 0;
        bool placed = false;
        for (int k = 0; k <= most_steps && !placed; ++k) {
            for (const double dx : {k * step, -k * step}) {
                for (const double dy : heights) {
                    if (free_at(label, dx, dy)) {
                        print(label, dx, dy);
                        placed = true;
                        break;
                    }
                }
                if (placed || k == 0)
                    break;
            }
        }
        if (!placed) {
            std::string text;
            for (const Piece& p : label.pieces)
                text += (text.empty() ? "" : " ") + p.text;
            left_out.push_back({label.group, text});
        }
    }
    waiting_.clear();
    set_scale(scale);
    surface_.set_current_x(x);
    surface_.set_current_y(y);
    surface_.set_font(font.name, font.size, font.bold);
    surface_.set_font_italic(font.italic);
    surface_.set_font_underline(font.underline);
    surface_.set_fore_color(fore);
    return left_out;
}

void Begin_label(Picture& surface, const Label_spot& spot)
{
    if (Label_layout* layout = surface.label_layout())
        layout->begin(spot);
}

void Label_text(Picture& surface, double x, double y, const std::string& text)
{
    if (Label_layout* layout = surface.label_layout())
        layout->piece(x, y, text);
    else
        surface.text(x, y, text);
}

void Draw_label(Picture& surface, const Label_spot& spot, double x, double y, const std::string& text)
{
    Begin_label(surface, spot);
    Label_text(surface, x, y, text);
}

void Fixed_text(Picture& surface, double x, double y, const std::string& text)
{
    if (Label_layout* layout = surface.label_layout())
        layout->keep_clear_of_text(x, y, text);
    surface.text(x, y, text);
}
