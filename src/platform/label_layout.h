// Labels of a drawing placed so that none is printed over another label, a drawn line or the drawing's
// frame, on screen and on paper alike.
//
// While a Label_layout collects a surface, every line, box, circle, arc and polygon drawn on it is kept as
// an obstacle, and every label the drawing writes through Begin_label / Label_text / End_label waits. Place()
// then takes first the labels that must be shown (the extreme values of each diagram and span, see
// Label_spot), then the others, each kind in the order they were written, each at the first free place of: its usual
// position, that position mirrored across its curve or axis, standing beyond the symbol it labels (over a
// load's box, arrow or arc), then 1 mm steps alternately right and left of them (a label whose own curve
// runs through its box is also tried lifted clear of it on its own side, before the mirror); a place is
// free when the label stays inside its frame and over its span or load (a label wider than its span covers
// it, reaching into the neighbours only by the part that does not fit; one that must be shown and finds no
// place there may reach past it, half of it still over its span, and one that finds none that way either takes
// the free place inside its frame nearest the point it labels; one whose usual place leaves its frame across
// the top or bottom edge, its curve on the picture's edge, is tried mirrored onto the curve's inner side no
// farther along than its own width, then at that nearest place), its text crosses no label placed
// before it, no heading's row and no line (a line between the pieces of a label crosses it too), a label of
// a symbol (begun with Begin_symbol) stands no farther from its own symbol than from any other symbol, and
// it keeps the order of its row: where its figures begin stays right of where its left neighbour's begin
// and left of its right neighbour's (their anchors while they wait or once left out, where their figures
// begin once placed), so that the values read left to right in the order of what they label. A label with
// no free place is not printed and is returned, so that the drawing can list it (unless a label placed shows
// the same group, span and text). Where nothing is in the way
// every label keeps its usual position. The obstacles are kept by place (label_obstacles.h), so that a place
// is tested against those near it only.
//
// On a surface whose text lands on whole pixels (the screen) a place is tested with the pixels its text and
// the lines will cover, and a line beside a label's figures keeps a column of background from them, a line
// of its own symbol over or under them a row, another text's figures over or under them a row too; each
// height is then also tried one and two pixels further from the curve before the next.
//
// Without a layout the same calls print each piece at once, where the drawing wrote it.
#pragma once
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/label_obstacles.h"
#include "platform/picture.h"

// Where a label may go: `mirror_y` the height of the curve point or axis it is mirrored across; `left` and
// `right` its span or load along x, both in the current scale. A label no wider than its span stays within
// it; a wider one covers it. `span`: the number of the beam's span it belongs to, 0 for none. `anchor`: where
// along x the thing it labels stands (a load, a point of a curve), in the current scale: the labels of a row
// with an anchor keep the order of their anchors (those of one anchor, such as the end of a load and the
// start of the next, in any order among themselves); a label without one keeps no order. `value`: the value a
// diagram's label shows: of each group and span the labels of the largest value above 0 and of the smallest
// below 0 are placed first; so is a label `first` (a cantilever's tip). `beyond_y`: the far edge from `mirror_y` of
// the symbol it labels (the top of a load's box, arrow or arc), where the label is also tried standing clear
// of it on its far side. `own_lines`: the label stands on lines of its own, no other text at its height
// anywhere across the surface (the list of labels left out). `at_anchor`: the label stands at its anchor,
// its nearer edge no farther from it than Label_layout::at_anchor_mm (a zero mark's label beside its tick).
// `listed`: how a list of labels left out names it where its pieces do not (a load's value, drawn without
// its sign beside its arrow). `within_span`: the label stands wholly between `left` and `right`, and one wider
// than that is left out (a factor of a span, which beside a short span would read as its neighbour's).
// `clearance_mm`: the label's whole box, not only its figures, keeps this far from every line (a list of
// labels left out on paper, which read as a curve's value where it touched the curve).
struct Listed_as {
    std::string text;
    double value;
};
struct Label_spot {
    double mirror_y;
    double left, right;
    int span = 0;
    std::optional<double> anchor = std::nullopt;
    std::optional<double> value = std::nullopt;
    bool first = false;
    std::optional<double> beyond_y = std::nullopt;
    bool own_lines = false;
    bool at_anchor = false;
    std::optional<Listed_as> listed = std::nullopt;
    bool within_span = false;
    double clearance_mm = 0;
};

// A label that found no free place: its pieces' texts joined by blanks (or its listed text), the group the
// drawing gave it (which diagram or row it belongs to), its span (0 for none), the value it shows where
// the drawing gave one (by which a list too short for every item names the largest of each group first), and
// whether it was one that must be shown (which a list names before every other, never only counting it).
struct Left_out_label {
    std::string group;
    std::string text;
    int span = 0;
    std::optional<double> value = std::nullopt;
    bool must_show = false;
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
    // clear of; of a heading (or a caption) its whole row across the surface, a line of the list too.
    void keep_clear_of_text(double x, double y, const std::string& text);
    void keep_clear_of_heading(double x, double y, const std::string& text);
    // Whether a text placed or kept clear of shares the rows from y1 to y2 (heights of the current scale) as
    // a label on lines of its own would find them taken.
    bool Row_taken(double y1, double y2);
    // The lines drawn from now on, until the next symbol begins or this one ends, draw a symbol of their own
    // (a load's arrow, arc or box), and the labels begun meanwhile label it.
    void begin_symbol();
    void end_symbol();

    // Places and prints the waiting labels; the surface's font and fore colour are as before afterwards.
    // The labels that found no place, in their order, but those whose group, span and text a label placed
    // shows.
    std::vector<Left_out_label> Place();
    // Places the waiting labels but prints none; the labels placed later (the list of those left out) keep
    // clear of them as of printed ones. Print_held prints them. Or they are all taken back and placed afresh,
    // held again: clear of the rows between the heights `kept_rows` (the current scale's), which only a label
    // on lines of its own may take (room made for the list where no row was free), or where they stood before
    // when no rows are kept; the labels that must be shown stand where they stood before either way, since
    // they never give way to the list. A layout that ends holding labels prints them.
    std::vector<Left_out_label> Place_and_hold();
    void Print_held();
    std::vector<Left_out_label> Place_held_again(std::optional<std::pair<double, double>> kept_rows);
    // While the layout holds its labels, Place() too places them but prints none. Drop_held takes back unprinted
    // those placed after the first `keep` placements held, their places free again.
    void Hold_labels(bool hold) { holding_ = hold; }
    size_t Held_count() const { return held_.size(); }
    void Drop_held(size_t keep);
    // Whether a label held that must be shown shares the rows from y1 to y2 (heights of the current scale):
    // rows kept for the list there would not be free for it.
    bool Rows_hold_must_show(double y1, double y2) const;
    // The widest stretch along x inside the frame, in units of the current scale, that no line drawn crosses
    // where a text in the rows from y1 to y2 would have its figures (an axis across the picture leaves none).
    double Room_between_lines(double y1, double y2);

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
    // How far a label that stands at its anchor may stand from it: its nearer edge within 1.5 mm, which a
    // reader still takes for the tick's (half a millimetre short of the 2 mm where it starts to read as a
    // label of its own).
    static constexpr double at_anchor_mm = 1.5;

private:
    using Box = Pixel_box;
    // The scale a piece was written in, which it is printed in: its recorded place reads as written.
    struct Written_scale {
        Scale_mode mode;
        float left, top, width, height;
    };
    struct Piece {
        Box box;      // at the usual position
        Box figures;  // the part of the box its figures take: without its blanks, the band of their ink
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
        std::optional<double> beyond_y;  // pixels
        bool own_lines;
        bool at_anchor;
        std::optional<Listed_as> listed;
        bool within_span;
        double clearance;  // pixels
        bool must_show;  // placed first (set as the placement begins)
        bool one_row;    // of several pieces side by side, tested as one text (set as the placement begins)
        int symbol;    // 0 for none
        Box whole;     // the pieces' boxes together, at the usual position
        Box figures;   // the pieces' figures together
    };
    // Where a label's left edge may stand to keep the order of its row: right of `low` and left of `high`
    // (pixels), at them too where they are a waiting neighbour's anchor.
    struct Order_bounds {
        double low, high;
        bool low_inclusive, high_inclusive;
    };

    // How far a place moves a label from its usual position.
    struct Shift {
        double dx, dy;
    };
    // The labels of one placement, where those placed stand (by their number) and those left out.
    struct Placement {
        std::vector<Waiting> labels;
        std::vector<std::pair<size_t, Shift>> placed;
        std::vector<Left_out_label> left_out;
        size_t obstacles_before;  // the count of obstacles before the labels took their places
    };

    // The distances free_at measures with, in pixels of the surface.
    struct Margins {
        double touch, edge, gap, near_anchor;
        bool whole_pixels;  // the surface's text starts on whole pixels
    };
    // `reaching`: a label that must be shown, which found no place over its span, tried reaching past it.
    bool free_at(const Waiting& label, double dx, double dy, const Margins& m, const Order_bounds& order,
                 bool reaching) const;
    // Whether another text (or the rows kept for the list) shares the height of a label on lines of its own,
    // moved down by dy: then every place along that row is taken.
    bool row_taken(const Waiting& label, double dy, const Margins& m) const;
    // Whether no other symbol's line lies nearer the label's figures, moved by (dx, dy), than its own
    // symbol's nearest line does.
    bool nearest_own_symbol(const Waiting& label, double dx, double dy, const Margins& m) const;
    // The first free place of the search, no farther along x than `farthest` (pixels); none where there was no
    // free place.
    std::optional<Shift> place(const Waiting& label, const Margins& m, double step, const Order_bounds& order,
                               bool reaching,
                               double farthest = std::numeric_limits<double>::infinity()) const;
    // The free place inside the frame whose figures stand nearest the point the label labels (its anchor on
    // its curve), over its span or reaching past it; none where the frame holds none.
    std::optional<Shift> place_nearest(const Waiting& label, const Margins& m, double step,
                                       const Order_bounds& order) const;
    // The shifts along x (lowest, highest) that keep a label in its frame, its span, at its anchor where it
    // stands there, and in the order of its row.
    std::pair<double, double> shift_range(const Waiting& label, const Margins& m, const Order_bounds& order,
                                          bool reaching) const;
    // The waiting labels placed, each taking its place as an obstacle, none printed.
    Placement place_waiting();
    // Marks the labels that must be shown, which are placed first: the first of their own, and of each group and
    // span the largest value above 0 and the smallest below 0.
    void mark_must_show();
    // The label's texts at its place become obstacles.
    void occupy(const Waiting& label, const Shift& at);
    // Prints the labels placed; the surface's font, fore colour, scale and current position stay as they were.
    void print(const Placement& placement);
    // The lines drawn since the last call become obstacles.
    void take_lines();
    // The box of a text in the current font with its top-left corner at (x, y), in pixels.
    Box text_box(double x, double y, const std::string& text) const;
    Written_scale written_scale() const;
    void set_scale(const Written_scale& scale);

    Picture& surface_;
    std::vector<Picture::Pixel_segment> lines_;  // the surface's line sink
    size_t lines_taken_ = 0;
    // Where the symbols begin and end among the lines: from the line numbered `first` on, the lines draw
    // symbol `symbol` (0: none); and each symbol's lines, by its number.
    struct Symbol_start {
        size_t first;
        int symbol;
    };
    std::vector<Symbol_start> symbol_starts_;
    size_t symbol_starts_taken_ = 0;
    int line_symbol_ = 0;  // of the line taken last
    int symbol_ = 0;       // the symbol being drawn
    std::vector<std::vector<Picture::Pixel_segment>> symbol_lines_{1};
    // The lines, the labels placed and the texts to keep clear of.
    std::unique_ptr<Label_obstacles> obstacles_;
    std::vector<Waiting> waiting_;
    bool holding_ = false;
    std::vector<Placement> held_;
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
// The lines drawn from now on draw a symbol of their own, labelled by the labels begun meanwhile, until the
// next symbol begins or End_symbol; without a layout nothing changes.
void Begin_symbol(Picture& surface);
void End_symbol(Picture& surface);
// A text that keeps its place (a caption, a number of the beam drawing): printed at once; the labels of a
// layout that collects the surface keep clear of it. A heading keeps them off its whole row.
void Fixed_text(Picture& surface, double x, double y, const std::string& text);
void Heading_text(Picture& surface, double x, double y, const std::string& text);
