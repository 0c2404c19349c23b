// A grid control on screen: a table widget that holds every row under its own number, with the fixed rows
// kept in view by a second view over the same model laid over the table's top edge, above the rows that
// scroll. The table scrolls by whole rows, so the top row is always the row shown first under the fixed
// ones. Merged cells, column widths and row heights are kept the same in both views; nothing is editable.
#pragma once
#include <QTableWidget>
#include <map>
#include <vector>

#include "platform/grid.h"

class QTableView;

class Qt_grid : public QTableWidget, public Grid {
    Q_OBJECT
public:
    explicit Qt_grid(QWidget* parent = nullptr);

    double control_width() const override;

    void set_rows(int rows) override;
    int rows() const override { return rowCount(); }
    void set_cols(int cols) override;
    int cols() const override { return columnCount(); }
    void set_fixed_rows(int rows) override;
    int fixed_rows() const override { return fixed_rows_; }
    void set_fixed_cols(int cols) override { fixed_cols_ = cols; }
    int fixed_cols() const override { return fixed_cols_; }

    void set_text(int row, int col, const std::string& text) override;
    std::string text(int row, int col) const override;
    void set_cell_back_color(int row, int col, Bgr_color color) override;
    Bgr_color cell_back_color(int row, int col) const override;
    void set_cell_font(int row, int col, const std::string& name, float points) override;
    std::string cell_font_name(int row, int col) const override;
    float cell_font_size(int row, int col) const override;

    void merge_cells(int row, int first_col, int last_col) override;
    std::pair<int, int> merged_columns(int row, int col) const override;

    void set_row_height(int row, double twips) override;
    double row_height(int row) const override;
    void set_col_width(int col, double twips) override;
    double col_width(int col) const override;

    void set_word_wrap(bool wrap) override;
    bool word_wrap() const override { return wordWrap(); }
    void set_scroll_bars(Grid_scroll_bars bars) override;
    Grid_scroll_bars scroll_bars() const override { return scroll_bars_; }
    void set_grid_lines(Grid_lines lines) override;
    Grid_lines grid_lines() const override { return grid_lines_; }

    void set_top_row(int row) override;
    int top_row() const override;
    void set_scroll_handler(std::function<void()> handler) override { scroll_handler_ = std::move(handler); }

    // The view of the fixed rows, over the top edge of the table.
    QTableView& fixed_view() const { return *fixed_view_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;

private:
    QTableWidgetItem* item_at(int row, int col);
    bool inside(int row, int col) const { return row >= 0 && row < rowCount() && col >= 0 && col < columnCount(); }
    // Which rows each view shows, and where the view of the fixed rows lies.
    void show_rows();
    void place_fixed_view();
    // At the end of its range the table would align its last row with the bottom edge, half hiding the
    // top row under the fixed ones: the top row is put at the top instead, as at every other place.
    void keep_top_row_whole();

    QTableView* fixed_view_;
    int fixed_rows_ = 0;
    int fixed_cols_ = 0;
    std::vector<double> row_twips_;  // as written; 0 for a row the grid sizes itself
    std::vector<double> col_twips_;
    std::map<int, std::vector<std::pair<int, int>>> merges_;  // per row, the merged cells' columns
    Grid_scroll_bars scroll_bars_ = Grid_scroll_bars::both;
    Grid_lines grid_lines_ = Grid_lines::flat;
    std::function<void()> scroll_handler_;
};
