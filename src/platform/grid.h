// A grid control as the core sees it: rows and columns counted from 0, the first rows fixed (always in
// view above the rows that scroll), per-cell text, background colour and font, header cells merged over
// adjacent columns, row heights and column widths in twips, the top row and a notification when the rows
// in view change. Recorded_grid keeps it for the headless tests, Qt_grid shows it on screen.
#pragma once
#include <functional>
#include <string>
#include <utility>

#include "platform/colors.h"

enum class Grid_scroll_bars { none, horizontal, vertical, both };
// Flat: plain lines between the cells; inset: each cell sunk into the grid, dark at its top and left.
enum class Grid_lines { none, flat, inset };

class Grid {
public:
    virtual ~Grid() = default;

    // The width of the control in twips, as the window's layout placed it.
    virtual double control_width() const = 0;

    // A new size keeps the cells both sizes have; new cells are empty and plain.
    virtual void set_rows(int rows) = 0;
    virtual int rows() const = 0;
    virtual void set_cols(int cols) = 0;
    virtual int cols() const = 0;
    virtual void set_fixed_rows(int rows) = 0;
    virtual int fixed_rows() const = 0;
    virtual void set_fixed_cols(int cols) = 0;
    virtual int fixed_cols() const = 0;

    // A cell outside the grid's rows and columns is ignored when written and reads as an empty, plain cell.
    virtual void set_text(int row, int col, const std::string& text) = 0;
    virtual std::string text(int row, int col) const = 0;
    virtual void set_cell_back_color(int row, int col, Bgr_color color) = 0;
    // The colour given to the cell, or color_system_window, the grid's own background, for one never given
    // a colour.
    virtual Bgr_color cell_back_color(int row, int col) const = 0;
    // The font name as the program writes it ("Times_new roman"; the screen maps it to the font it stands
    // for) and its size in points.
    virtual void set_cell_font(int row, int col, const std::string& name, float points) = 0;
    // Empty and 0 for a cell in the grid's own font.
    virtual std::string cell_font_name(int row, int col) const = 0;
    virtual float cell_font_size(int row, int col) const = 0;

    // One cell over columns first to last of the row, showing the text of its first cell.
    virtual void merge_cells(int row, int first_col, int last_col) = 0;
    // The first and last column of the merged cell that holds (row, col); (col, col) for a plain cell.
    virtual std::pair<int, int> merged_columns(int row, int col) const = 0;

    // Twips; 0 reads for a row or column the grid sizes itself.
    virtual void set_row_height(int row, double twips) = 0;
    virtual double row_height(int row) const = 0;
    virtual void set_col_width(int col, double twips) = 0;
    virtual double col_width(int col) const = 0;

    virtual void set_word_wrap(bool wrap) = 0;
    virtual bool word_wrap() const = 0;
    virtual void set_scroll_bars(Grid_scroll_bars bars) = 0;
    virtual Grid_scroll_bars scroll_bars() const = 0;
    virtual void set_grid_lines(Grid_lines lines) = 0;
    virtual Grid_lines grid_lines() const = 0;

    // The first scrolling row in view, just under the fixed rows.
    virtual void set_top_row(int row) = 0;
    virtual int top_row() const = 0;
    // Runs after the rows in view changed, whether the user scrolled or the program set the top row.
    virtual void set_scroll_handler(std::function<void()> handler) = 0;
};
