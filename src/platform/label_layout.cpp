// The placement of a drawing's labels.
//
// Notation: everything is measured in pixels of the surface, y downwards, so that the screen's pictures
// (whose scales change between user units and pixels in the middle of a drawing) and the page are alike. A
// label's place is its usual position moved by (dx, dy). A place is tested first against its frame and its
// span, which cost a few comparisons, then against the obstacles near it (label_obstacles.h).
//
// The order of a row: its labels sorted by anchor form a chain of runs, the labels of one anchor each (the
// end of one load and the start of the next: their values stand at one place and may be read in either
// order). A label's neighbours are the labels of the nearest runs before and after its own. Along the
// chain, run by run, the anchors of the labels waiting or left out and the places where the placed labels'
// figures begin rise: a label is placed with its figures beginning between its neighbours', so it never
// stands past a neighbour that waits, nor past one left out, whose value the reader finds in the list and
// whose arrow would otherwise carry another's value. A label's own anchor therefore always lies between its
// neighbours.
#include "platform/label_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <numeric>
#include <tuple>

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
// Anchors this close are one: the end of a span and the start of the next, computed along two ways, differ
// by the rounding of single precision.
constexpr double same_anchor_mm = 0.01;
// The pieces of a label stand on one row when together they are no taller than this share of the tallest:
// a smaller piece beside a larger one, or one a little lower.
constexpr double one_row_share = 1.25;

// Whether the segment passes through the inside of the rectangle (Liang-Barsky clipping); one that only
// touches an edge does not.
bool crosses(const Picture::Pixel_segment& s, const Pixel_box& r)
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

// How far a line reaches past the line of a pixel through its middle, across (x) and down (y), as a place
// is tested. A line drawn without smoothing on a surface of pixels covers whole pixels, the first of them up
// to a pixel left of (or above) its edge: one of a pixel at x = 10.9 fills the column from 10 to 11. A text
// there starts on the whole pixel nearest its place, its first and last glyph with ink in their outermost
// columns. Beside a value's figures a line also keeps a column of background from them, or "0.9" beside a
// support line reads "10.9"; a line over or under them reads as no figure.
struct Reach {
    double x, y;
};
// A line of the label's own symbol (the box a load's value hangs under) also keeps a row of background
// from the figures over or under it: the figures' first row against the box's bottom line reads as
// underlined, or as a figure of the box.
constexpr double text_rounding_px = 0.5;
constexpr double blank_column_px = 1;
constexpr double blank_row_px = 1;
// The figures of two texts one over the other keep a row of background between them: each text starts on
// the whole pixel nearest its place, so the two may come half a pixel nearer each.
constexpr double figures_apart_px = blank_row_px + 2 * text_rounding_px;
Reach line_reach(const Picture::Pixel_segment& s, bool whole_pixels, bool own_symbol)
{
    const double beside_middle = std::max(0.0, (s.width - 1) / 2);
    if (!whole_pixels)
        return {beside_middle, beside_middle};
    const double whole = (s.width + 1) / 2 + text_rounding_px;
    return {whole + blank_column_px, whole + (own_symbol ? blank_row_px : 0)};
}

// The distance from a point to a box, and from a segment to a box: 0 where the segment meets it.
double distance(double x, double y, const Pixel_box& b)
{
    const double dx = std::max({b.left - x, 0.0, x - b.right});
    const double dy = std::max({b.top - y, 0.0, y - b.bottom});
    return std::hypot(dx, dy);
}

double distance(double x, double y, const Picture::Pixel_segment& s)
{
    const double sx = s.to.x - s.from.x, sy = s.to.y - s.from.y;
    const double length2 = sx * sx + sy * sy;
    const double t = length2 > 0 ? std::clamp(((x - s.from.x) * sx + (y - s.from.y) * sy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(x - (s.from.x + t * sx), y - (s.from.y + t * sy));
}

double distance(const Picture::Pixel_segment& s, const Pixel_box& b)
{
    if (distance(s.from.x, s.from.y, b) == 0 || crosses(s, b))
        return 0;
    return std::min({distance(s.from.x, s.from.y, b), distance(s.to.x, s.to.y, b), distance(b.left, b.top, s),
                     distance(b.right, b.top, s), distance(b.left, b.bottom, s), distance(b.right, b.bottom, s)});
}

// A text's box at a candidate place against an obstacle: over a text placed before it when the two share
// more than a quarter of the lower one's height and stand less than a blank apart, or on a surface of
// pixels when their figures, one over the other, keep no row of background between them ("1.50" standing on
// "3.0" reads as one figure); on a heading's row; crossed by a line where its figures are. A label on lines of
// its own is tested in two parts: once for its row, against the texts anywhere across it (the rows kept for
// it are its own), then at each place along the row against the lines. A label that must be shown does not
// give way to the rows kept for the list.
class Place_test final : public Obstacle_test {
public:
    enum class Against { everything, texts_across, lines };
    struct Rules {
        Against against = Against::everything;
        bool kept_rows_block = true;
        double clearance = 0;  // pixels around the whole box that no line may enter; 0: lines only kept off the figures
    };
    Place_test(const Pixel_box& box, const Pixel_box& figures, double gap, double edge, bool whole_pixels, int symbol,
               Rules rules)
        : box_(box), figures_(figures), gap_(gap), whole_pixels_(whole_pixels), symbol_(symbol), rules_(rules)
    {
        const double height = box.bottom - box.top;
        ink_ = {box.left + edge, box.top + Label_layout::ink_top * height, box.right - edge,
                box.top + Label_layout::ink_bottom * height};
        // Every obstacle the test can find meets this box: a text must share some height (or on a surface of
        // pixels come within the row of background over or under the figures) and come within a gap across, a
        // line must pass through the figures' band, or the clearance around the box. A thousandth of a pixel
        // around it covers the rounding of the differences the test takes.
        constexpr double rounding = 1e-3;
        if (rules.against == Against::texts_across) {
            constexpr double across = std::numeric_limits<double>::infinity();
            near_ = {-across, box.top - rounding, across, box.bottom + rounding};
            return;
        }
        const double apart = whole_pixels ? figures_apart_px : 0;
        near_ = {box.left - gap - rounding, std::min(box.top, figures.top - apart) - rounding,
                 box.right + gap + rounding, std::max(box.bottom, figures.bottom + apart) + rounding};
        if (rules.clearance > 0) {
            ink_ = {box.left - rules.clearance, box.top - rules.clearance, box.right + rules.clearance,
                    box.bottom + rules.clearance};
            near_ = {std::min(near_.left, ink_.left), std::min(near_.top, ink_.top), std::max(near_.right, ink_.right),
                     std::max(near_.bottom, ink_.bottom)};
        }
    }
    const Pixel_box& near() const { return near_; }

    bool lines_can_block() const override { return rules_.against != Against::texts_across; }

    bool blocks(const Label_obstacle& o) const override
    {
        switch (o.kind) {
        case Label_obstacle::Kind::line: {
            if (rules_.against == Against::texts_across)
                return false;
            const Reach beyond = line_reach(o.line, whole_pixels_, symbol_ != 0 && o.symbol == symbol_);
            return crosses(o.line,
                           {ink_.left - beyond.x, ink_.top - beyond.y, ink_.right + beyond.x, ink_.bottom + beyond.y});
        }
        case Label_obstacle::Kind::kept_rows:
            return rules_.against == Against::everything && rules_.kept_rows_block && shares_row(o.bounds);
        case Label_obstacle::Kind::heading_row:
            return rules_.against == Against::everything && shares_row(o.bounds);
        case Label_obstacle::Kind::text: {
            if (rules_.against == Against::lines)
                return false;
            const Pixel_box& t = o.bounds;
            if (rules_.against == Against::texts_across)
                return shares_row(t, true);
            const double across = std::min(box_.right, t.right) - std::max(box_.left, t.left);
            if (across > -gap_ && shares_row(t))
                return true;
            if (!whole_pixels_)
                return false;
            const Pixel_box& f = o.figures;
            const double beside = std::min(figures_.right, f.right) - std::max(figures_.left, f.left);
            const double apart = std::max(f.top - figures_.bottom, figures_.top - f.bottom);
            return beside > -blank_column_px && apart < figures_apart_px;
        }
        }
        return true;
    }

private:
    // Rows shared by more than a quarter of the lower one's height, or for a line of its own (a line of the list
    // in a smaller font than the values) of the smaller one's, where a reader takes the two for one line.
    bool shares_row(const Pixel_box& t, bool own_line = false) const
    {
        const double down = std::min(box_.bottom, t.bottom) - std::max(box_.top, t.top);
        const double lower_height = box_.bottom > t.bottom ? box_.bottom - box_.top : t.bottom - t.top;
        const double height = own_line ? std::min(box_.bottom - box_.top, t.bottom - t.top) : lower_height;
        return down > overlap_height_share * height;
    }

    Pixel_box box_, figures_, ink_, near_;
    double gap_;
    bool whole_pixels_;
    int symbol_;
    Rules rules_;
};

// A label's figures against the lines of the other symbols: one nearer than `limit` is in the way.
class Nearer_symbol_test final : public Obstacle_test {
public:
    Nearer_symbol_test(const Pixel_box& figures, int symbol, double limit)
        : figures_(figures), symbol_(symbol), limit_(limit)
    {
    }
    Pixel_box near() const
    {
        return {figures_.left - limit_, figures_.top - limit_, figures_.right + limit_, figures_.bottom + limit_};
    }
    bool blocks(const Label_obstacle& o) const override
    {
        return o.kind == Label_obstacle::Kind::line && o.symbol != 0 && o.symbol != symbol_ &&
               distance(o.line, figures_) < limit_;
    }

private:
    Pixel_box figures_;
    int symbol_;
    double limit_;
};
}

Label_layout::Label_layout(Picture& surface) : surface_(surface)
{
    surface_.set_line_sink(&lines_);
    surface_.set_label_layout(this);
    const Pixel_point a = surface_.to_pixels(surface_.scale_left(), surface_.scale_top());
    const Pixel_point b = surface_.to_pixels(surface_.scale_left() + surface_.scale_width(),
                                             surface_.scale_top() + surface_.scale_height());
    frame_ = {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    obstacles_ = Label_obstacles_in_use()(frame_, surface_.pixels_per_millimetre());
}

Label_layout::~Label_layout()
{
    Print_held();
    surface_.set_line_sink(nullptr);
    surface_.set_label_layout(nullptr);
}

void Label_layout::set_frame(double x1, double y1, double x2, double y2)
{
    const Pixel_point a = surface_.to_pixels(x1, y1), b = surface_.to_pixels(x2, y2);
    frame_ = {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

Label_layout::Box Label_layout::text_box(double x, double y, const std::string& text) const
{
    const Pixel_point corner = surface_.to_pixels(x, y);
    const double w = std::fabs(surface_.to_pixels(x + surface_.text_width(text), y).x - corner.x);
    const double h = std::fabs(surface_.to_pixels(x, y + surface_.text_height(text)).y - corner.y);
    return {corner.x, corner.y, corner.x + w, corner.y + h};
}

void Label_layout::keep_clear_of_text(double x, double y, const std::string& text)
{
    const Box box = text_box(x, y, text);
    const double h = box.bottom - box.top;
    obstacles_->add({Label_obstacle::Kind::text, box, {}, 0,
                     {box.left, box.top + ink_top * h, box.right, box.top + ink_bottom * h}});
}

void Label_layout::keep_clear_of_heading(double x, double y, const std::string& text)
{
    keep_clear_of_text(x, y, text);
    const Box box = text_box(x, y, text);
    constexpr double across = std::numeric_limits<double>::infinity();
    obstacles_->add({Label_obstacle::Kind::heading_row, {-across, box.top, across, box.bottom}, {}});
}

bool Label_layout::Row_taken(double y1, double y2)
{
    take_lines();
    const double top = surface_.to_pixels(surface_.scale_left(), y1).y;
    const double bottom = surface_.to_pixels(surface_.scale_left(), y2).y;
    const double per_mm = surface_.pixels_per_millimetre();
    const Box row{0, std::min(top, bottom), 0, std::max(top, bottom)};
    const Place_test test(row, row, side_gap_mm * per_mm, edge_mm * per_mm, surface_.text_on_pixels(), 0,
                          {.against = Place_test::Against::texts_across});
    return obstacles_->any_blocks(test.near(), test);
}

bool Label_layout::Rows_hold_must_show(double y1, double y2) const
{
    const double a = surface_.to_pixels(surface_.scale_left(), y1).y;
    const double b = surface_.to_pixels(surface_.scale_left(), y2).y;
    const double top = std::min(a, b), bottom = std::max(a, b);
    for (const Placement& placement : held_)
        for (const auto& [index, at] : placement.placed) {
            const Waiting& label = placement.labels[index];
            if (!label.must_show)
                continue;
            for (const Piece& p : label.pieces) {
                const double down = std::min(bottom, p.box.bottom + at.dy) - std::max(top, p.box.top + at.dy);
                if (down > overlap_height_share * (p.box.bottom - p.box.top))
                    return true;
            }
        }
    return false;
}

double Label_layout::Room_between_lines(double y1, double y2)
{
    take_lines();
    const double a = surface_.to_pixels(surface_.scale_left(), y1).y;
    const double b = surface_.to_pixels(surface_.scale_left(), y2).y;
    const double height = std::fabs(b - a);
    const double band_top = std::min(a, b) + ink_top * height, band_bottom = std::min(a, b) + ink_bottom * height;
    // The stretches along x the lines take in the band, each widened by how far a line keeps from figures.
    std::vector<std::pair<double, double>> taken;
    for (const Picture::Pixel_segment& s : lines_) {
        const Reach beyond = line_reach(s, surface_.text_on_pixels(), false);
        const double top = band_top - beyond.y, bottom = band_bottom + beyond.y;
        const double low_y = std::min(s.from.y, s.to.y), high_y = std::max(s.from.y, s.to.y);
        if (high_y <= top || low_y >= bottom)
            continue;
        const auto x_at = [&](double y) {
            return s.to.y == s.from.y ? s.from.x : s.from.x + (s.to.x - s.from.x) * (y - s.from.y) / (s.to.y - s.from.y);
        };
        const double xa = x_at(std::clamp(s.from.y, top, bottom)), xb = x_at(std::clamp(s.to.y, top, bottom));
        const double from = s.to.y == s.from.y ? std::min(s.from.x, s.to.x) : std::min(xa, xb);
        const double to = s.to.y == s.from.y ? std::max(s.from.x, s.to.x) : std::max(xa, xb);
        taken.emplace_back(from - beyond.x, to + beyond.x);
    }
    std::sort(taken.begin(), taken.end());
    double widest = 0, free_from = frame_.left;
    for (const auto& [from, to] : taken) {
        widest = std::max(widest, std::min(from, frame_.right) - free_from);
        free_from = std::max(free_from, to);
    }
    widest = std::max(widest, frame_.right - free_from);
    const double per_unit = std::fabs(surface_.to_pixels(surface_.scale_left() + 1, y1).x -
                                      surface_.to_pixels(surface_.scale_left(), y1).x);
    return per_unit > 0 ? widest / per_unit : 0;
}

void Label_layout::begin_symbol()
{
    symbol_ = static_cast<int>(symbol_lines_.size());
    symbol_lines_.emplace_back();
    symbol_starts_.push_back({lines_.size(), symbol_});
}

void Label_layout::end_symbol()
{
    symbol_ = 0;
    symbol_starts_.push_back({lines_.size(), 0});
}

void Label_layout::take_lines()
{
    for (; lines_taken_ < lines_.size(); ++lines_taken_) {
        for (; symbol_starts_taken_ < symbol_starts_.size() &&
               symbol_starts_[symbol_starts_taken_].first <= lines_taken_;
             ++symbol_starts_taken_)
            line_symbol_ = symbol_starts_[symbol_starts_taken_].symbol;
        const Picture::Pixel_segment& s = lines_[lines_taken_];
        // The bounds hold the farthest any label can find the line in its way: its own symbol's reach.
        const Reach beyond = line_reach(s, surface_.text_on_pixels(), line_symbol_ != 0);
        const Box bounds{std::min(s.from.x, s.to.x) - beyond.x, std::min(s.from.y, s.to.y) - beyond.y,
                         std::max(s.from.x, s.to.x) + beyond.x, std::max(s.from.y, s.to.y) + beyond.y};
        obstacles_->add({Label_obstacle::Kind::line, bounds, s, line_symbol_});
        if (line_symbol_ != 0)
            symbol_lines_[static_cast<size_t>(line_symbol_)].push_back(s);
    }
}

void Label_layout::begin(const Label_spot& spot)
{
    const Pixel_point m = surface_.to_pixels(spot.left, spot.mirror_y);
    const Pixel_point r = surface_.to_pixels(spot.right, spot.mirror_y);
    std::optional<double> anchor, beyond_y;
    if (spot.anchor)
        anchor = surface_.to_pixels(*spot.anchor, spot.mirror_y).x;
    if (spot.beyond_y)
        beyond_y = surface_.to_pixels(spot.left, *spot.beyond_y).y;
    waiting_.push_back({{}, m.y, std::min(m.x, r.x), std::max(m.x, r.x), frame_, group_, spot.span, row_, anchor,
                        spot.value, spot.first, beyond_y, spot.own_lines, spot.at_anchor && anchor.has_value(),
                        spot.listed, spot.within_span, spot.clearance_mm * surface_.pixels_per_millimetre(), false,
                        false, symbol_, {}, {}});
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
    const auto width = [&](const std::string& t) {
        return std::fabs(surface_.to_pixels(x + surface_.text_width(t), y).x - corner.x);
    };
    const double w = width(text);
    const double h = std::fabs(surface_.to_pixels(x, y + surface_.text_height(text)).y - corner.y);
    // The figures begin after the blanks that keep a value apart from its neighbours (" 5.0") and end before
    // those after them.
    const size_t first = std::min(text.find_first_not_of(' '), text.size());
    const size_t end = text.find_last_not_of(' ') + 1;
    const double lead = first > 0 ? width(text.substr(0, first)) : 0.0;
    const double trail = end < text.size() ? width(text.substr(end)) : 0.0;
    const Box figures{corner.x + lead, corner.y + ink_top * h, corner.x + std::max(lead, w - trail),
                      corner.y + ink_bottom * h};
    waiting_.back().pieces.push_back({{corner.x, corner.y, corner.x + w, corner.y + h}, figures, text, surface_.font(),
                                      surface_.fore_color(), written_scale()});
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

bool Label_layout::free_at(const Waiting& label, double dx, double dy, const Margins& m, const Order_bounds& order,
                           bool reaching) const
{
    const double touch = m.touch, edge = m.edge, gap = m.gap;
    const double left = label.whole.left + dx, right = label.whole.right + dx;
    // In the order of its row.
    const double begins = label.figures.left + dx;
    if (order.low_inclusive ? begins < order.low : begins <= order.low)
        return false;
    if (order.high_inclusive ? begins > order.high : begins >= order.high)
        return false;
    // Within its span or load, its figures (the blanks around them only part it from its neighbours): wholly
    // when they fit, else over the whole of it, reaching into the neighbours by no more than the part that
    // does not fit. Reaching past it (a value that must be shown where its span holds no place for it, beside
    // a support whose tick leaves a short span no room), still half of them over it or the whole span under
    // them, never in the neighbour's alone.
    const double span = label.right - label.left;
    const double ends = label.figures.right + dx;
    if (reaching) {
        const double over = std::min((ends - begins) / 2, span);
        if (std::min(ends, label.right) - std::max(begins, label.left) < over - touch)
            return false;
    } else if (ends - begins <= span + touch) {
        if (!(begins >= label.left - touch && ends <= label.right + touch))
            return false;
    } else if (label.within_span || !(begins <= label.left + touch && ends >= label.right - touch)) {
        return false;
    }
    // At its anchor.
    if (label.at_anchor && (begins > *label.anchor + m.near_anchor || ends < *label.anchor - m.near_anchor))
        return false;
    const Box whole{left, label.whole.top + dy, right, label.whole.bottom + dy};
    if (whole.left < label.frame.left - touch || whole.right > label.frame.right + touch ||
        whole.top < label.frame.top - touch || whole.bottom > label.frame.bottom + touch)
        return false;
    // Over no label placed before it, and crossed by no line where its figures are. A label on lines of its own
    // was tried here only where its row is free of other texts. The pieces of a label on one row ("x =" and its
    // figures, a deflection and its ratio) are tested as one text: a line or a text between them parts them.
    const Place_test::Rules rules{label.own_lines ? Place_test::Against::lines : Place_test::Against::everything,
                                  !label.must_show, label.clearance};
    if (label.one_row) {
        const Place_test test(whole,
                              {label.figures.left + dx, label.figures.top + dy, label.figures.right + dx,
                               label.figures.bottom + dy},
                              gap, edge, m.whole_pixels, label.symbol, rules);
        if (obstacles_->any_blocks(test.near(), test))
            return false;
    } else {
        for (const Piece& p : label.pieces) {
            const Place_test test({p.box.left + dx, p.box.top + dy, p.box.right + dx, p.box.bottom + dy},
                                  {p.figures.left + dx, p.figures.top + dy, p.figures.right + dx,
                                   p.figures.bottom + dy},
                                  gap, edge, m.whole_pixels, label.symbol, rules);
            if (obstacles_->any_blocks(test.near(), test))
                return false;
        }
    }
    return label.symbol == 0 || nearest_own_symbol(label, dx, dy, m);
}

bool Label_layout::row_taken(const Waiting& label, double dy, const Margins& m) const
{
    for (const Piece& p : label.pieces) {
        const Box box{p.box.left, p.box.top + dy, p.box.right, p.box.bottom + dy};
        const Place_test test(box, box, m.gap, m.edge, m.whole_pixels, label.symbol,
                              {.against = Place_test::Against::texts_across});
        if (obstacles_->any_blocks(test.near(), test))
            return true;
    }
    return false;
}

bool Label_layout::nearest_own_symbol(const Waiting& label, double dx, double dy, const Margins& m) const
{
    const std::vector<Picture::Pixel_segment>& own = symbol_lines_[static_cast<size_t>(label.symbol)];
    const Box figures{label.figures.left + dx, label.figures.top + dy, label.figures.right + dx,
                      label.figures.bottom + dy};
    double nearest = std::numeric_limits<double>::infinity();
    for (const Picture::Pixel_segment& s : own) {
        // A line's box lies no farther than the line: a line whose box lies farther than the nearest found
        // cannot be nearer (most of a load's arrows).
        const double across = std::max({0.0, std::min(s.from.x, s.to.x) - figures.right,
                                        figures.left - std::max(s.from.x, s.to.x)});
        const double down = std::max({0.0, std::min(s.from.y, s.to.y) - figures.bottom,
                                      figures.top - std::max(s.from.y, s.to.y)});
        if (across >= nearest || down >= nearest)
            continue;
        nearest = std::min(nearest, distance(s, figures));
    }
    // Another symbol as near is no nearer: the values over a row of arrows stand as far from each. On a
    // surface of pixels the text lands on the whole pixel nearest its place, and half a pixel either way is
    // no nearer.
    const double limit = nearest - m.touch - (m.whole_pixels ? text_rounding_px : 0.0);
    if (!(limit > 0) || !std::isfinite(limit))
        return true;
    const Nearer_symbol_test test(figures, label.symbol, limit);
    return !obstacles_->any_blocks(test.near(), test);
}

void Label_layout::occupy(const Waiting& label, const Shift& at)
{
    for (const Piece& p : label.pieces) {
        const Box placed{p.box.left + at.dx, p.box.top + at.dy, p.box.right + at.dx, p.box.bottom + at.dy};
        const Box figures{p.figures.left + at.dx, p.figures.top + at.dy, p.figures.right + at.dx,
                          p.figures.bottom + at.dy};
        obstacles_->add({Label_obstacle::Kind::text, placed, {}, 0, figures});
    }
}

void Label_layout::print(const Placement& placement)
{
    const Picture_font font = surface_.font();
    const Bgr_color fore = surface_.fore_color();
    const Written_scale scale = written_scale();
    const double x = surface_.current_x(), y = surface_.current_y();
    for (const auto& [index, at] : placement.placed) {
        for (const Piece& p : placement.labels[index].pieces) {
            set_scale(p.scale);
            const Picture::Point corner = surface_.from_surface_pixels({p.box.left + at.dx, p.box.top + at.dy});
            surface_.set_font(p.font.name, p.font.size, p.font.bold);
            surface_.set_font_italic(p.font.italic);
            surface_.set_font_underline(p.font.underline);
            surface_.set_fore_color(p.color);
            surface_.text(corner.first, corner.second, p.text);
        }
    }
    set_scale(scale);
    surface_.set_current_x(x);
    surface_.set_current_y(y);
    surface_.set_font(font.name, font.size, font.bold);
    surface_.set_font_italic(font.italic);
    surface_.set_font_underline(font.underline);
    surface_.set_fore_color(fore);
}

std::optional<Label_layout::Shift> Label_layout::place(const Waiting& label, const Margins& margins, double step,
                                                      const Order_bounds& order, bool reaching, double farthest) const
{
    const double top = label.whole.top, bottom = label.whole.bottom;
    // The heights it is tried at: its own, then mirrored across its curve or axis (the box as far on the
    // other side). A box its curve runs through (its usual offset smaller than the text) is first lifted
    // clear of the curve on its own side, and mirrored wholly onto the other side. Then standing on the far
    // edge of its symbol, beyond it, where the room over a load is.
    const double m = label.mirror_y;
    double heights[4] = {0.0, 0.0, 0.0, 0.0};
    int height_count = 2;
    if (top < m && bottom > m) {
        const bool above = (top + bottom) / 2 <= m;  // pixel y runs down
        heights[1] = above ? m - bottom : m - top;
        heights[2] = above ? m - top : m - bottom;
        height_count = 3;
    } else {
        heights[1] = 2 * m - bottom - top;
    }
    if (label.beyond_y && *label.beyond_y != m)
        heights[height_count++] = *label.beyond_y < m ? *label.beyond_y - bottom : *label.beyond_y - top;
    // On a surface of pixels a line covers whole pixels, and a label standing on its curve's peak or beside
    // the axis's ticks may want a pixel or two more away from them: each height is tried as it is, then one
    // and two pixels further from the curve, before the next. After them all a value that must be shown and
    // reaches past its span, and a label that stands at its anchor, are also tried a step and two further from
    // the curve, clear of the end of a support's tick or of another mark's label.
    double tried[5 * std::size(heights)];
    int tried_count = 0;
    const auto away = [&](double height) { return top + bottom + 2 * height <= 2 * m ? -1.0 : 1.0; };
    for (int h = 0; h < height_count; ++h) {
        tried[tried_count++] = heights[h];
        if (margins.whole_pixels)
            for (const double pixels : {1.0, 2.0})
                tried[tried_count++] = heights[h] + away(heights[h]) * pixels;
    }
    if (reaching || label.at_anchor)
        for (int h = 0; h < height_count; ++h)
            for (const double steps : {1.0, 2.0})
                tried[tried_count++] = heights[h] + away(heights[h]) * steps * step;
    // A label on lines of its own finds a row another text shares taken at every step along it.
    if (label.own_lines) {
        int usable = 0;
        for (int h = 0; h < tried_count; ++h)
            if (!row_taken(label, tried[h], margins))
                tried[usable++] = tried[h];
        tried_count = usable;
        if (tried_count == 0)
            return std::nullopt;
    }
    // The steps along x that may be free: those that keep the label in its frame, its span and the order of
    // its row (free_at tests each again; a pixel's thousandth more either way covers its rounding). Steps as
    // far as the frame is wide: beyond that no place is inside it.
    const auto [range_low, range_high] = shift_range(label, margins, order, reaching);
    const double lowest = std::max(range_low, -farthest), highest = std::min(range_high, farthest);
    constexpr double rounding = 1e-3;
    const auto free_at_height = [&](double dx) -> std::optional<Shift> {
        for (int h = 0; h < tried_count; ++h) {
            if (free_at(label, dx, tried[h], margins, order, reaching))
                return Shift{dx, tried[h]};
        }
        return std::nullopt;
    };
    const int most_steps = step > 0 ? static_cast<int>((label.frame.right - label.frame.left) / step) + 1 : 0;
    for (int k = 0; k <= most_steps; ++k) {
        if (k * step > highest + rounding && -k * step < lowest - rounding)
            break;
        for (const double dx : {k * step, -k * step}) {
            if (dx >= lowest - rounding && dx <= highest + rounding)
                if (const std::optional<Shift> at = free_at_height(dx))
                    return at;
            if (k == 0)
                break;
        }
    }
    // A range narrower than a step that holds none of them (a label a little wider than its span, which must
    // cover it): its ends, the nearer first.
    if (step > 0 && lowest <= highest && std::floor(highest / step) < std::ceil(lowest / step))
        for (const double dx : std::fabs(lowest) <= std::fabs(highest) ? std::array{lowest, highest}
                                                                       : std::array{highest, lowest})
            if (const std::optional<Shift> at = free_at_height(dx))
                return at;
    return std::nullopt;
}

std::optional<Label_layout::Shift> Label_layout::place_nearest(const Waiting& label, const Margins& m, double step,
                                                              const Order_bounds& order) const
{
    // The point it labels: its anchor on its curve, else the middle of its usual place, at the curve's height.
    const double px = label.anchor ? *label.anchor : (label.whole.left + label.whole.right) / 2;
    const double py = label.mirror_y;
    // Every place in the frame a pixel apart on a surface of pixels, a quarter step apart on paper: the places
    // left where a curve comes near the frame's edge (beside a peak, under a curve at the picture's top edge)
    // are narrower than the steps above. On a surface of pixels each place is a whole pixel's row, where its
    // text lands.
    const double fine = m.whole_pixels ? 1.0 : step / 4;
    double dy_low = label.frame.top - m.touch - label.whole.top;
    double dy_high = label.frame.bottom + m.touch - label.whole.bottom;
    if (m.whole_pixels) {
        dy_low = std::ceil(label.frame.top) - label.whole.top;
        dy_high = std::floor(label.frame.bottom - (label.whole.bottom - label.whole.top)) - label.whole.top;
    }
    if (!(fine > 0) || !(dy_low <= dy_high))
        return std::nullopt;
    const double farthest = std::hypot(label.frame.right - label.frame.left, label.frame.bottom - label.frame.top);
    struct Candidate {
        double distance;  // of the figures from the point
        double dx, dy;
    };
    std::vector<Candidate> candidates;
    for (const bool reaching : {false, true}) {
        const auto [lowest, highest] = shift_range(label, m, order, reaching);
        if (!(lowest <= highest))
            continue;
        // The places in rings of growing distance, each ring's tried nearest first: most labels find one
        // within a few millimetres, and the frame holds thousands of places.
        double tried_within = -1;
        for (double within = 2 * step;; within *= 2) {
            candidates.clear();
            const auto index_range = [&](double from, double to, double low, double high) {
                const double first = std::max(std::ceil((std::max(from, low) - low) / fine), 0.0);
                const double last = std::floor((std::min(to, high) - low) / fine);
                return std::pair{static_cast<int>(first), static_cast<int>(last)};
            };
            const auto [j_first, j_last] = index_range(py - label.figures.bottom - within,
                                                       py - label.figures.top + within, dy_low, dy_high);
            const auto [i_first, i_last] = index_range(px - label.figures.right - within,
                                                       px - label.figures.left + within, lowest, highest);
            for (int j = j_first; j <= j_last; ++j) {
                const double dy = dy_low + j * fine;
                const double down = std::max({label.figures.top + dy - py, 0.0, py - label.figures.bottom - dy});
                for (int i = i_first; i <= i_last; ++i) {
                    const double dx = lowest + i * fine;
                    const double across = std::max({label.figures.left + dx - px, 0.0, px - label.figures.right - dx});
                    const double distance = std::hypot(across, down);
                    if (distance > tried_within && distance <= within)
                        candidates.push_back({distance, dx, dy});
                }
            }
            std::stable_sort(candidates.begin(), candidates.end(),
                             [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
            for (const Candidate& c : candidates)
                if (free_at(label, c.dx, c.dy, m, order, reaching))
                    return Shift{c.dx, c.dy};
            if (within > farthest)
                break;
            tried_within = within;
        }
    }
    return std::nullopt;
}

std::pair<double, double> Label_layout::shift_range(const Waiting& label, const Margins& m, const Order_bounds& order,
                                                    bool reaching) const
{
    const double touch = m.touch;
    const double begins = label.figures.left, ends = label.figures.right;
    double lowest = std::max(order.low - begins, label.frame.left - touch - label.whole.left);
    double highest = std::min(order.high - begins, label.frame.right + touch - label.whole.right);
    if (label.at_anchor) {
        lowest = std::max(lowest, *label.anchor - m.near_anchor - ends);
        highest = std::min(highest, *label.anchor + m.near_anchor - begins);
    }
    if (reaching) {
        const double over = std::min((ends - begins) / 2, label.right - label.left);
        lowest = std::max(lowest, label.left + over - touch - ends);
        highest = std::min(highest, label.right - over + touch - begins);
    } else if (ends - begins <= label.right - label.left + touch || label.within_span) {
        lowest = std::max(lowest, label.left - touch - begins);
        highest = std::min(highest, label.right + touch - ends);
    } else {
        lowest = std::max(lowest, label.right - touch - ends);
        highest = std::min(highest, label.left + touch - begins);
    }
    return {lowest, highest};
}

void Label_layout::mark_must_show()
{
    // Per group and span: the largest and the smallest value.
    std::map<std::pair<std::string, int>, std::pair<double, double>> extremes;
    for (const Waiting& label : waiting_) {
        if (!label.value)
            continue;
        auto [at, added] = extremes.try_emplace({label.group, label.span}, *label.value, *label.value);
        at->second.first = std::max(at->second.first, *label.value);
        at->second.second = std::min(at->second.second, *label.value);
    }
    for (Waiting& label : waiting_) {
        label.must_show = label.first;
        if (label.value) {
            const auto& [largest, smallest] = extremes.at({label.group, label.span});
            label.must_show = label.must_show || (*label.value > 0 && *label.value == largest) ||
                              (*label.value < 0 && *label.value == smallest);
        }
    }
}

std::vector<Left_out_label> Label_layout::Place()
{
    Placement placement = place_waiting();
    std::vector<Left_out_label> left_out = placement.left_out;
    if (holding_)
        held_.push_back(std::move(placement));
    else
        print(placement);
    return left_out;
}

std::vector<Left_out_label> Label_layout::Place_and_hold()
{
    holding_ = true;
    std::vector<Left_out_label> left_out = Place();
    holding_ = false;
    return left_out;
}

void Label_layout::Print_held()
{
    for (const Placement& placement : held_)
        print(placement);
    held_.clear();
}

void Label_layout::Drop_held(size_t keep)
{
    if (keep < held_.size()) {
        obstacles_->truncate(held_[keep].obstacles_before);
        held_.resize(keep);
    }
}

std::vector<Left_out_label> Label_layout::Place_held_again(std::optional<std::pair<double, double>> kept_rows)
{
    if (held_.empty())
        return {};
    const size_t obstacles_before = held_.front().obstacles_before;
    obstacles_->truncate(obstacles_before);
    if (kept_rows) {
        const double top = surface_.to_pixels(surface_.scale_left(), kept_rows->first).y;
        const double bottom = surface_.to_pixels(surface_.scale_left(), kept_rows->second).y;
        constexpr double across = std::numeric_limits<double>::infinity();
        obstacles_->add(
            {Label_obstacle::Kind::kept_rows, {-across, std::min(top, bottom), across, std::max(top, bottom)}, {}});
    }
    for (Placement& placement : held_)
        for (Waiting& label : placement.labels)
            waiting_.push_back(std::move(label));
    held_.clear();
    const std::vector<Left_out_label> left_out = Place_and_hold();
    // Taken back, the labels give up the kept rows too.
    held_.front().obstacles_before = obstacles_before;
    return left_out;
}

Label_layout::Placement Label_layout::place_waiting()
{
    const double per_mm = surface_.pixels_per_millimetre();
    const double step = step_mm * per_mm;
    const Margins margins{touch_mm * per_mm, edge_mm * per_mm, side_gap_mm * per_mm, at_anchor_mm * per_mm,
                          surface_.text_on_pixels()};
    take_lines();
    Placement placement;
    placement.obstacles_before = obstacles_->size();
    const size_t n = waiting_.size();
    const auto cover = [](Box& whole, const Box& part) {
        whole.left = std::min(whole.left, part.left);
        whole.top = std::min(whole.top, part.top);
        whole.right = std::max(whole.right, part.right);
        whole.bottom = std::max(whole.bottom, part.bottom);
    };
    for (Waiting& label : waiting_) {
        if (label.pieces.empty())
            continue;
        label.whole = label.pieces.front().box;
        label.figures = label.pieces.front().figures;
        double tallest = 0;
        for (const Piece& p : label.pieces) {
            cover(label.whole, p.box);
            cover(label.figures, p.figures);
            tallest = std::max(tallest, p.box.bottom - p.box.top);
        }
        label.one_row = label.pieces.size() > 1 && !label.own_lines &&
                        label.whole.bottom - label.whole.top <= one_row_share * tallest;
    }

    // The chains of the rows: the labels with an anchor by group, row and anchor, in runs of one anchor
    // (anchors closer than same_anchor_mm to the first of a run count as the first's).
    std::vector<size_t> chain;
    for (size_t i = 0; i < n; ++i)
        if (waiting_[i].anchor && !waiting_[i].pieces.empty())
            chain.push_back(i);
    const auto same_row = [&](size_t a, size_t b) {
        return waiting_[a].row == waiting_[b].row && waiting_[a].group == waiting_[b].group;
    };
    std::sort(chain.begin(), chain.end(), [&](size_t a, size_t b) {
        const Waiting &p = waiting_[a], &q = waiting_[b];
        return std::tie(p.group, p.row, *p.anchor, a) < std::tie(q.group, q.row, *q.anchor, b);
    });
    struct Run {
        size_t first, end;  // of the chain
        bool row_goes_on;   // the next run is of the same row
    };
    std::vector<Run> runs;
    constexpr size_t none = std::numeric_limits<size_t>::max();
    std::vector<size_t> run_of(n, none);
    for (size_t c = 0; c < chain.size();) {
        size_t end = c + 1;
        const double first_anchor = *waiting_[chain[c]].anchor;
        while (end < chain.size() && same_row(chain[c], chain[end]) &&
               *waiting_[chain[end]].anchor - first_anchor < same_anchor_mm * per_mm)
            ++end;
        for (size_t e = c; e < end; ++e)
            run_of[chain[e]] = runs.size();
        runs.push_back({c, end, end < chain.size() && same_row(chain[c], chain[end])});
        c = end;
    }
    // Where each label of a chain stands along it: its anchor while it waits or once left out, where its
    // figures begin once placed.
    std::vector<double> along(n);
    for (size_t i : chain)
        along[i] = *waiting_[i].anchor;
    std::vector<bool> placed(n, false), left_out_at(n, false);
    // The bound the nearest run before (`step` -1) or after (+1) run r puts on a label of r: the rightmost
    // (leftmost) of its labels; none where the row has no such run.
    const auto bound_of = [&](size_t r, int step, double& at, bool& inclusive) {
        if (step < 0 ? r == 0 || !runs[r - 1].row_goes_on : !runs[r].row_goes_on)
            return;
        const size_t q = step < 0 ? r - 1 : r + 1;
        for (size_t c = runs[q].first; c < runs[q].end; ++c) {
            const size_t j = chain[c];
            if (c == runs[q].first || (step < 0 ? along[j] > at : along[j] < at))
                at = along[j], inclusive = !placed[j];
        }
    };

    // The labels that must be shown first, then the others, each in the order they were written.
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    mark_must_show();
    std::vector<bool> first(n);
    for (size_t i = 0; i < n; ++i)
        first[i] = waiting_[i].must_show;
    std::stable_partition(order.begin(), order.end(), [&](size_t i) { return first[i]; });
    for (const size_t i : order) {
        Waiting& label = waiting_[i];
        if (label.pieces.empty())
            continue;
        constexpr double unbounded = std::numeric_limits<double>::infinity();
        Order_bounds bounds{-unbounded, unbounded, true, true};
        if (run_of[i] != none) {
            bound_of(run_of[i], -1, bounds.low, bounds.low_inclusive);
            bound_of(run_of[i], 1, bounds.high, bounds.high_inclusive);
        }
        // A value that must be shown: where its usual place leaves its frame across the top or bottom edge (its
        // curve on the picture's edge), it stands mirrored across its curve, on the inner side, no farther along
        // than its own width, or else at the free place nearest its point (farther steps along a sloping curve
        // carry it to where the curve shows another value); else it is tried as any label, then reaching past
        // its span, then at that nearest place.
        std::optional<Shift> at;
        const bool past_edge = label.whole.top < label.frame.top - margins.touch ||
                               label.whole.bottom > label.frame.bottom + margins.touch;
        if (first[i] && past_edge) {
            at = place(label, margins, step, bounds, false, label.figures.right - label.figures.left);
            if (!at)
                at = place_nearest(label, margins, step, bounds);
        } else {
            at = place(label, margins, step, bounds, false);
            if (!at && first[i])
                at = place(label, margins, step, bounds, true);
            if (!at && first[i])
                at = place_nearest(label, margins, step, bounds);
        }
        if (at) {
            occupy(label, *at);
            placement.placed.emplace_back(i, *at);
            placed[i] = true;
            along[i] = label.figures.left + at->dx;
        } else {
            left_out_at[i] = true;
        }
    }
    // A label left out as a list would name it; none is named whose group, span and text a label placed shows
    // (a free end's moment labelled by the end's rule and again at the point a load at the end adds a
    // millimetre before it, where the last digit of a single makes it an extreme): the reader finds it drawn.
    const auto as_left_out = [&](const Waiting& label) -> Left_out_label {
        if (label.listed)
            return {label.group, label.listed->text, label.span, label.listed->value, label.must_show};
        std::string text;
        for (const Piece& p : label.pieces)
            text += (text.empty() ? "" : " ") + p.text;
        return {label.group, text, label.span, label.value, label.must_show};
    };
    std::vector<Left_out_label> shown;
    for (size_t i = 0; i < n; ++i) {
        if (!left_out_at[i])
            continue;
        if (shown.empty())
            for (const auto& [j, at] : placement.placed)
                shown.push_back(as_left_out(waiting_[j]));
        Left_out_label label = as_left_out(waiting_[i]);
        if (std::none_of(shown.begin(), shown.end(), [&](const Left_out_label& s) {
                return s.group == label.group && s.span == label.span && s.text == label.text;
            }))
            placement.left_out.push_back(std::move(label));
    }
    placement.labels = std::move(waiting_);
    waiting_.clear();
    return placement;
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

void Begin_symbol(Picture& surface)
{
    if (Label_layout* layout = surface.label_layout())
        layout->begin_symbol();
}

void End_symbol(Picture& surface)
{
    if (Label_layout* layout = surface.label_layout())
        layout->end_symbol();
}

void Fixed_text(Picture& surface, double x, double y, const std::string& text)
{
    if (Label_layout* layout = surface.label_layout())
        layout->keep_clear_of_text(x, y, text);
    surface.text(x, y, text);
}

void Heading_text(Picture& surface, double x, double y, const std::string& text)
{
    if (Label_layout* layout = surface.label_layout())
        layout->keep_clear_of_heading(x, y, text);
    surface.text(x, y, text);
}
