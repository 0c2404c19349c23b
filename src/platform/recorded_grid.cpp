// The recorded grid.
#include "platform/recorded_grid.h"

#include <algorithm>

// Negative sizes count as zero; cells, row heights and column widths already present keep their
// values, and added heights and widths start at 0.0.
void Recorded_grid::resize(int rows, int cols)
{
    rows_ = std::max(rows, 0);
    cols_ = std::max(cols, 0);
    cells_.resize(static_cast<size_t>(rows_));
    for (auto& row : cells_)
        row.resize(static_cast<size_t>(cols_));
    row_heights_.resize(static_cast<size_t>(rows_), 0.0);
    col_widths_.resize(static_cast<size_t>(cols_), 0.0);
    // A merged cell cut by the new width ends at the last column left.
    for (auto& row : cells_)
        for (Cell& c : row)
            if (c.merged_last >= cols_)
                c.merged_last = cols_ - 1;
}

void Recorded_grid::set_rows(int rows)
{
    resize(rows, cols_);
}

void Recorded_grid::set_cols(int cols)
{
    resize(rows_, cols);
}

// Null for a position outside the grid, so each setter below silently ignores such a position.
Recorded_grid::Cell* Recorded_grid::at(int row, int col)
{
    return inside(row, col) ? &cells_[static_cast<size_t>(row)][static_cast<size_t>(col)] : nullptr;
}

// A position outside the grid reads as one shared default cell, so a read never fails.
const Recorded_grid::Cell& Recorded_grid::cell(int row, int col) const
{
    static const Cell outside;
    return inside(row, col) ? cells_[static_cast<size_t>(row)][static_cast<size_t>(col)] : outside;
}

void Recorded_grid::set_text(int row, int col, const std::string& text)
{
    if (Cell* c = at(row, col))
        c->text = text;
}

void Recorded_grid::set_cell_back_color(int row, int col, Bgr_color color)
{
    if (Cell* c = at(row, col))
        c->back = color;
}

void Recorded_grid::set_cell_font(int row, int col, const std::string& name, float points)
{
    if (Cell* c = at(row, col)) {
        c->font_name = name;
        c->font_size = points;
    }
}

// The column range is first clipped to the grid: in a grid of 5 columns, merging row 2 from -3 to
// 10 marks columns 0 to 4. An outside row or an empty range changes nothing.
void Recorded_grid::merge_cells(int row, int first_col, int last_col)
{
    first_col = std::max(first_col, 0);
    last_col = std::min(last_col, cols_ - 1);
    if (!inside(row, first_col) || last_col < first_col)
        return;
    for (int col = first_col; col <= last_col; ++col) {
        Cell& c = *at(row, col);
        c.merged_first = first_col;
        c.merged_last = last_col;
    }
}

// A cell with a negative merged_first is unmerged and spans only its own column.
std::pair<int, int> Recorded_grid::merged_columns(int row, int col) const
{
    const Cell& c = cell(row, col);
    if (c.merged_first < 0)
        return {col, col};
    return {c.merged_first, c.merged_last};
}

void Recorded_grid::set_row_height(int row, double twips)
{
    if (row >= 0 && row < rows_)
        row_heights_[static_cast<size_t>(row)] = twips;
}

double Recorded_grid::row_height(int row) const
{
    return row >= 0 && row < rows_ ? row_heights_[static_cast<size_t>(row)] : 0.0;
}

void Recorded_grid::set_col_width(int col, double twips)
{
    if (col >= 0 && col < cols_)
        col_widths_[static_cast<size_t>(col)] = twips;
}

double Recorded_grid::col_width(int col) const
{
    return col >= 0 && col < cols_ ? col_widths_[static_cast<size_t>(col)] : 0.0;
}

// The raw row is stored, but the handler runs only when the clamped top row differs. With 10 rows
// and 1 fixed row, going from 9 to 50 still yields 9, so no call is made.
void Recorded_grid::set_top_row(int row)
{
    const int before = top_row();
    top_row_ = row;
    if (top_row() != before && scroll_handler_)
        scroll_handler_();
}

// When every row is fixed, the top row is fixed_rows_.
int Recorded_grid::top_row() const
{
    if (rows_ <= fixed_rows_)
        return fixed_rows_;
    return std::clamp(top_row_, fixed_rows_, rows_ - 1);
}
