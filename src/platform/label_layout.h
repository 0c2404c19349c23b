// Labels of a drawing placed so that none is printed over another label, a drawn line or the drawing's
// frame, on screen and on paper alike.
//
// While a Label_layout collects a surface, every line, box, circle, arc and polygon drawn on it is kept as
// an obstacle, and every label the drawing writes through Begin_label / Label_text / End_label waits. Place()
// then takes first the labels that must be shown (the extreme values of each diagram, see Label_spot), then
// the others, each kind in the order they were written, each at the first free place of: its usual
// position, that position mirrored across its curve or axis, then 1 mm steps alternately right and left of
// both (a label whose own curve runs through its box is also tried lifted clear of it on its own side,
// before the mirror); a place is free when the label stays inside its frame and within its span or load
// (a label that must be shown may reach past its span, by its own width at most, where the span holds no
// place for it), its text crosses no label placed before it and no line, and it keeps the order of its
// row: its left edge stays right of its left neighbour's and left of its right neighbour's (their anchors
// while they wait, their left edges once placed), so that the values read left to right in the order of
// what they label. A label with no free place is not printed and is returned, so that the drawing can list
// it. Where nothing is in the way every label keeps its usual position. The obstacles are kept by place
// (label_obstacles.h), so that a place is tested against those near it only.
//
// On a surface whose text lands on whole pixels (the screen) a place is tested with the pixels its text and
// the lines will cover, and a line beside a label's figures keeps a column of background from them; each
// height is then also tried one and two pixels further from the curve before the next.
//
// Without a layout the same calls print each piece at once, where the drawing wrote it.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/label_obstacles.h"
#include "platform/picture.h"

// Where a label may go: `mirror_y` the height of the curve point or axis it is mirrored across; `left` and
// `right` its span or load along x, both in the current scale. A label no wider than its span stays within
// it; a wider one covers it. `span`: the number of the beam's span it belongs to, 0 for none. `anchor`: where
// along x the thing it labels stands (a load, a point of a curve), in the current scale: the labels of a row
// with an anchor keep the order of their anchors (those of one anchor, such as the end of a load and the
// start of the next, in any order among themselves); a label without one keeps no order. `value`: the value a
// diagram's label shows: of each group the labels of the largest value above 0 and of the smallest below 0
// are placed first; so is a label `first` (a cantilever's tip).
struct Label_spot {
    double mirror_y;
    double left, right;
    int span = 0;
    std::optional<double> anchor = std::nullopt;
    std::optional<double> value = std::nullopt;
    bool first = false;
};

// A label that found no free place: its pieces' texts joined by blanks, the group the drawing gave it (which
// diagram or row it belongs to) and its span (0 for none).
struct Left_out_label {
    std::string group;
    std::string text;
    int span = 0;
};

class Label_layout {
public:
    // Collects the surface's shapes and labels from now until Place() or the end of the layout.
    explicit Label_layout(Picture& surface);
    ~Label_layout();
    Label_layout(const Label_layout&) = delete;
    Label_layout& operator=(const Label_layout&) = delete;

    // The frame of the labels begun from now on (a rectangle of the current scale, its corners in any
    // order), and the group they are listed under when left out.
    void set_frame(double x1, double y1, double x2, double y2);
    void set_group(std::string group) { group_ = std::move(group); }
    // The row of the group the labels begun from now on belong to (a curve of a diagram, a kind of load):
    // the labels of one group and row keep the order of their anchors.
    void set_row(int row) { row_ = row; }
    // A text already on the surface (in the current font, its top-left corner at (x, y)) that labels keep
    // clear of.
    void keep_clear_of_text(double x, double y, const std::string& text);

    // Places and prints the waiting labels; the surface's font and fore colour are as before afterwards.
    // The labels that found no place, in their order.
    std::vector<Left_out_label> Place();

    // Used through Begin_label and Label_text.
    void begin(const Label_spot& spot);
    void piece(double x, double y, const std::string& text);

    // The share of a text line's height, from its top, where the ink of digits, capitals and signs begins
    // and ends: Liberation Sans and Serif have an ascent of 0.905 and 0.891 em, capitals 0.688 and 0.655 em
    // high (digits up to 0.665 in Serif, round figures 0.01 em past both edges), a line of 1.117 and 1.107 em,
    // so their ink lies between 0.18 and 0.82 of the line. A line may pass through the rest of the line's box
    // (above the figures, and the descent below them).
    static constexpr double ink_top = 0.15;
    static constexpr double ink_bottom = 0.82;

private:
    using Box = Pixel_box;
    // The scale a piece was written in, which it is printed in: its recorded place reads as written.
    struct Written_scale {
        Scale_mode mode;
        float left, top, width, height;
    };
    struct Piece {
        Box box;  // at the usual position
        std::string text;
        Picture_font font;
        Bgr_color color;
        Written_scale scale;
    };
    struct Waiting {
        std::vector<Piece> pieces;
        double mirror_y;  // pixels
        double left, right;
        Box frame;
        std::string group;
        int span;
        int row;
        std::optional<double> anchor;  // pixels
        std::optional<double> value;
        bool first;
        Box whole;  // the pieces' boxes together, at the usual position
    };
    // Where a label's left edge may stand to keep the order of its row: right of `low` and left of `high`
    // (pixels), at them too where they are a waiting neighbour's anchor.
    struct Order_bounds {
        double low, high;
        bool low_inclusive, high_inclusive;
    };

    // The distances free_at measures with, in pixels of the surface.
    struct Margins {
        double touch, edge, gap;
        bool whole_pixels;  // the surface's text starts on whole pixels
    };
    bool free_at(const Waiting& label, double dx, double dy, const Margins& m, const Order_bounds& order,
                 bool past_span) const;
    // The first free place of the search, printed: how far it moved the label along x; none where there was
    // no free place.
    std::optional<double> place(const Waiting& label, const Margins& m, double step, const Order_bounds& order,
                                bool past_span);
    // Which labels are placed first: the first of their own, and of each group the largest value above 0 and
    // the smallest below 0.
    std::vector<bool> placed_first() const;
    void print(const Waiting& label, double dx, double dy);
    // The lines drawn since the last call become obstacles.
    void take_lines();
    Written_scale written_scale() const;
    void set_scale(const Written_scale& scale);

    Picture& surface_;
    std::vector<Picture::Pixel_segment> lines_;  // the surface's line sink
    size_t lines_taken_ = 0;
    // The lines, the labels placed and the texts to keep clear of.
    std::unique_ptr<Label_obstacles> obstacles_;
    std::vector<Waiting> waiting_;
    Box frame_;
    std::string group_;
    int row_ = 0;
};

// A label of a drawing, of one or more pieces: queued in the surface's layout, or printed piece by piece at
// once when no layout collects the surface. Each piece takes the current font and fore colour; a label ends
// where the next one begins.
void Begin_label(Picture& surface, const Label_spot& spot);
void Label_text(Picture& surface, double x, double y, const std::string& text);
// A label of one piece.
void Draw_label(Picture& surface, const Label_spot& spot, double x, double y, const std::string& text);
// A text that keeps its place (a heading, a caption, a number of the beam drawing): printed at once; the
// labels of a layout that collects the surface keep clear of it.
void Fixed_text(Picture& surface, double x, double y, const std::string& text);
