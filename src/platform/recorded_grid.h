// The grid of the headless windows: every property reads back what was last written, so a test looks at the
// table as the program left it. It has no view: the top row is what was last set, and setting another one
// runs the scroll handler as a user's scrolling would.
#pragma once
#include <vector>

#include "platform/grid.h"

class Recorded_grid : public Grid {
public:
    // The recorded form keeps it the control's width.
    void set_control_width(double twips) { control_width_ = twips; }
    double control_width() const override { return control_width_; }

    void set_rows(int rows) override;
    int rows() const override { return rows_; }
    void set_cols(int cols) override;
    int cols() const override { return cols_; }
    void set_fixed_rows(int rows) override { fixed_rows_ = rows; }
    int fixed_rows() const override { return fixed_rows_; }
    void set_fixed_cols(int cols) override { fixed_cols_ = cols; }
    int fixed_cols() const override { return fixed_cols_; }

    void set_text(int row, int col, const std::string& text) override;
    std::string text(int row, int col) const override { return cell(row, col).text; }
    void set_cell_back_color(int row, int col, Bgr_color color) override;
    Bgr_color cell_back_color(int row, int col) const override { return cell(row, col).back; }
    void set_cell_font(int row, int col, const std::string& name, float points) override;
    std::string cell_font_name(int row, int col) const override { return cell(row, col).font_name; }
    float cell_font_size(int row, int col) const override { return cell(row, col).font_size; }

    void merge_cells(int row, int first_col, int last_col) override;
    std::pair<int, int> merged_columns(int row, int col) const override;

    void set_row_height(int row, double twips) override;
    double row_height(int row) const override;
    void set_col_width(int col, double twips) override;
    double col_width(int col) const override;

    void set_word_wrap(bool wrap) override { word_wrap_ = wrap; }
    bool word_wrap() const override { return word_wrap_; }
    void set_scroll_bars(Grid_scroll_bars bars) override { scroll_bars_ = bars; }
    Grid_scroll_bars scroll_bars() const override { return scroll_bars_; }
    void set_grid_lines(Grid_lines lines) override { grid_lines_ = lines; }
    Grid_lines grid_lines() const override { return grid_lines_; }

    // Kept within the scrolling rows (none below the fixed ones, none past the last).
    void set_top_row(int row) override;
    int top_row() const override;
    void set_scroll_handler(std::function<void()> handler) override { scroll_handler_ = std::move(handler); }

private:
    struct Cell {
        std::string text;
        Bgr_color back = color_system_window;
        std::string font_name;
        float font_size = 0;
        int merged_first = -1;  // -1: not merged
        int merged_last = -1;
    };
    bool inside(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < cols_; }
    Cell* at(int row, int col);
    const Cell& cell(int row, int col) const;
    void resize(int rows, int cols);

    double control_width_ = 0;
    int rows_ = 0, cols_ = 0;
    int fixed_rows_ = 0, fixed_cols_ = 0;
    std::vector<std::vector<Cell>> cells_;  // [row][col]
    std::vector<double> row_heights_;
    std::vector<double> col_widths_;
    bool word_wrap_ = false;
    Grid_scroll_bars scroll_bars_ = Grid_scroll_bars::both;
    Grid_lines grid_lines_ = Grid_lines::flat;
    int top_row_ = 0;
    std::function<void()> scroll_handler_;
};
