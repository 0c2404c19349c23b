// What a drawing's labels keep clear of (drawn lines, labels placed, texts), kept so that a label's candidate
// place is tested against the obstacles near it only: a uniform grid of cells over the drawing.
#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/picture.h"

// A rectangle in pixels of the surface, y downwards.
struct Pixel_box {
    double left, top, right, bottom;
};

// An obstacle of any kind: a straight piece of a drawn line (`line` its ends), a text's box (`figures` the
// part its figures take), rows kept for the labels that stand on lines of their own (the list of labels left
// out) across the whole surface, or a heading's row across the whole surface. `bounds` holds the whole of
// it; `symbol` the number of the symbol a line draws (0 for none).
struct Label_obstacle {
    enum class Kind { line, text, kept_rows, heading_row };
    Kind kind;
    Pixel_box bounds;
    Picture::Pixel_segment line;
    int symbol = 0;
    Pixel_box figures{};
};

// The exact test of one candidate place against one obstacle.
class Obstacle_test {
public:
    virtual bool blocks(const Label_obstacle& obstacle) const = 0;
    // False where no line ever blocks: then only the texts (and kept rows) need be looked at.
    virtual bool lines_can_block() const { return true; }

protected:
    ~Obstacle_test() = default;
};

class Label_obstacles {
public:
    virtual ~Label_obstacles() = default;
    virtual void add(const Label_obstacle& obstacle) = 0;
    // How many obstacles were added; the store as it was when it held the first `count` of them.
    virtual size_t size() const = 0;
    virtual void truncate(size_t count) = 0;
    // Whether the test finds an obstacle in the way. `near` holds every obstacle the test can find: those whose
    // bounds lie wholly outside it are never tested.
    virtual bool any_blocks(const Pixel_box& near, const Obstacle_test& test) const = 0;
};

// The obstacles in square cells over `extent` (pixels), each obstacle listed in every cell its bounds meet:
// a query visits the cells its box meets, and of their obstacles tests only those whose bounds meet the box.
// An obstacle or a query beyond the extent falls into the cells of its edge, so none is ever missed. Each
// cell's list is chained through one array, so that adding an obstacle allocates nothing per cell.
class Label_obstacle_grid final : public Label_obstacles {
public:
    Label_obstacle_grid(const Pixel_box& extent, double cell_size);
    void add(const Label_obstacle& obstacle) override;
    size_t size() const override { return obstacles_.size(); }
    void truncate(size_t count) override;
    bool any_blocks(const Pixel_box& near, const Obstacle_test& test) const override;

private:
    struct Cell_range {
        int first_column, last_column, first_row, last_row;
    };
    Cell_range cells_of(const Pixel_box& box) const;

    struct Listing {
        int obstacle;
        int next;  // the cell's listing before it, -1 after the last
        size_t cell;
    };

    double left_, top_, cell_size_, per_cell_;
    int columns_, rows_;
    std::vector<Label_obstacle> obstacles_;
    // Their bounds apart, packed: a query reads the bounds of every obstacle its cells list, and tests few.
    std::vector<Pixel_box> bounds_;
    std::vector<int> last_listing_;  // per cell, row by row: its latest listing, -1 for none
    std::vector<Listing> listings_;
    // The obstacles that are no lines, in the order added: a test across a whole row, which no line blocks,
    // looks at these few rather than at every chord of every cell along the row.
    std::vector<int> not_lines_;
    // An obstacle listed in several cells is tested once per query: the query that tested it last.
    mutable std::vector<unsigned> tested_by_;
    mutable unsigned query_ = 0;
};

// Makes the store of a label layout's obstacles, given the drawing's extent and its pixels in a millimetre.
using Label_obstacles_maker = std::unique_ptr<Label_obstacles> (*)(const Pixel_box& extent, double pixels_per_mm);
// The grid, with cells a few millimetres wide.
std::unique_ptr<Label_obstacles> Make_label_obstacle_grid(const Pixel_box& extent, double pixels_per_mm);
// The store the label layouts made from now on take (the grid when `maker` is null); returns the one before.
// Another store gives the same places whenever it finds the same obstacles in the way: an exhaustive one is
// the reference the grid is checked against.
Label_obstacles_maker Use_label_obstacles(Label_obstacles_maker maker);
Label_obstacles_maker Label_obstacles_in_use();
