// The grid of a label layout's obstacles.
//
// Why a grid: the labels are tested at many places each (1 mm steps right and left, at two or three
// heights), every place against the lines and texts of a whole drawing, and most of those lie far away. The
// obstacles come in while the labels are placed (each label placed is one for the next), so the structure
// must take them in any order: a uniform grid does, where a sweep over obstacles sorted by x would have to
// be sorted again. Cells of 4 mm: a label of 7 to 8 pt is about 3 mm high and 5 to 15 mm wide, so a query
// meets two rows of two to five cells, and a cell holds a handful of the curves' short chords.
#include "platform/label_obstacles.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double cell_mm = 4;
// Cells along one side at most: a grid of 4 mm cells over an A4 page needs 73; a surface far larger than a
// page (which no drawing has) takes larger cells rather than more of them.
constexpr int most_cells_per_side = 256;
// Obstacles room is made for at once: the envelope diagrams of five spans draw about a thousand chords.
constexpr size_t usual_obstacles = 1024;

Label_obstacles_maker maker_in_use = nullptr;

bool meets(const Pixel_box& a, const Pixel_box& b)
{
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

int cell_count(double length, double cell_size)
{
    const double cells = std::ceil(length / cell_size);
    return cells >= 1 ? static_cast<int>(cells) : 1;
}
}

Label_obstacle_grid::Label_obstacle_grid(const Pixel_box& extent, double cell_size)
    : left_(extent.left), top_(extent.top)
{
    const double width = extent.right - extent.left, height = extent.bottom - extent.top;
    cell_size_ = std::max({cell_size, width / most_cells_per_side, height / most_cells_per_side});
    if (!(cell_size_ > 0) || !std::isfinite(cell_size_))
        cell_size_ = 1;
    columns_ = std::min(cell_count(width, cell_size_), most_cells_per_side);
    rows_ = std::min(cell_count(height, cell_size_), most_cells_per_side);
    last_listing_.assign(static_cast<size_t>(columns_) * static_cast<size_t>(rows_), -1);
    per_cell_ = 1 / cell_size_;
    obstacles_.reserve(usual_obstacles);
    bounds_.reserve(usual_obstacles);
    tested_by_.reserve(usual_obstacles);
    listings_.reserve(2 * usual_obstacles);
}

// The cells a box meets. The index of a coordinate is clamped to the grid, and it never decreases as the
// coordinate grows: two boxes that meet have ranges of cells that meet, even beyond the extent.
Label_obstacle_grid::Cell_range Label_obstacle_grid::cells_of(const Pixel_box& box) const
{
    const auto index = [this](double coordinate, double origin, int count) {
        const double cell = (coordinate - origin) * per_cell_;
        // A NaN coordinate (no drawing makes one) lands in the first cell rather than anywhere.
        if (!(cell >= 0))
            return 0;
        return cell >= count - 1 ? count - 1 : static_cast<int>(cell);
    };
    return {index(box.left, left_, columns_), index(box.right, left_, columns_), index(box.top, top_, rows_),
            index(box.bottom, top_, rows_)};
}

void Label_obstacle_grid::add(const Label_obstacle& obstacle)
{
    const int number = static_cast<int>(obstacles_.size());
    obstacles_.push_back(obstacle);
    bounds_.push_back(obstacle.bounds);
    tested_by_.push_back(0);
    if (obstacle.kind != Label_obstacle::Kind::line)
        not_lines_.push_back(number);
    const Cell_range r = cells_of(obstacle.bounds);
    for (int row = r.first_row; row <= r.last_row; ++row) {
        for (int column = r.first_column; column <= r.last_column; ++column) {
            const size_t cell = static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column);
            listings_.push_back({number, last_listing_[cell], cell});
            last_listing_[cell] = static_cast<int>(listings_.size()) - 1;
        }
    }
}

// The obstacles after the first `count` were listed last, in every cell after all others: taken off from
// the end, each listing's cell goes back to the listing before it.
void Label_obstacle_grid::truncate(size_t count)
{
    while (!listings_.empty() && static_cast<size_t>(listings_.back().obstacle) >= count) {
        last_listing_[listings_.back().cell] = listings_.back().next;
        listings_.pop_back();
    }
    while (!not_lines_.empty() && static_cast<size_t>(not_lines_.back()) >= count)
        not_lines_.pop_back();
    if (count < obstacles_.size()) {
        obstacles_.resize(count);
        bounds_.resize(count);
        tested_by_.resize(count);
    }
}

bool Label_obstacle_grid::any_blocks(const Pixel_box& near, const Obstacle_test& test) const
{
    if (!test.lines_can_block()) {
        for (const int number : not_lines_) {
            const Label_obstacle& o = obstacles_[static_cast<size_t>(number)];
            if (meets(o.bounds, near) && test.blocks(o))
                return true;
        }
        return false;
    }
    if (++query_ == 0) {
        // After 2^32 queries the marks start again.
        std::fill(tested_by_.begin(), tested_by_.end(), 0u);
        query_ = 1;
    }
    const Cell_range r = cells_of(near);
    for (int row = r.first_row; row <= r.last_row; ++row) {
        for (int column = r.first_column; column <= r.last_column; ++column) {
            int listing = last_listing_[static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column)];
            for (; listing >= 0; listing = listings_[static_cast<size_t>(listing)].next) {
                const auto number = static_cast<size_t>(listings_[static_cast<size_t>(listing)].obstacle);
                if (!meets(bounds_[number], near))
                    continue;
                unsigned& mark = tested_by_[number];
                if (mark == query_)
                    continue;
                mark = query_;
                if (test.blocks(obstacles_[number]))
                    return true;
            }
        }
    }
    return false;
}

std::unique_ptr<Label_obstacles> Make_label_obstacle_grid(const Pixel_box& extent, double pixels_per_mm)
{
    return std::make_unique<Label_obstacle_grid>(extent, cell_mm * pixels_per_mm);
}

Label_obstacles_maker Use_label_obstacles(Label_obstacles_maker maker)
{
    const Label_obstacles_maker before = maker_in_use;
    maker_in_use = maker;
    return before;
}

Label_obstacles_maker Label_obstacles_in_use()
{
    return maker_in_use ? maker_in_use : Make_label_obstacle_grid;
}
