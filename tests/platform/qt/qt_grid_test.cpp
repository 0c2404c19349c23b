// The grid on screen: its fixed rows stay in view above the rows that scroll, the top row is the row shown
// first under them and the scroll handler runs when the scroll bar moves; merged cells and column widths are
// the same in both views; cell colours and fonts read back, the windows' font names drawn with the Liberation
// fonts; nothing can be edited.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QFontInfo>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include "platform/qt/qt_grid.h"
#include "platform/qt/qt_platform.h"
#include "platform/twips.h"

namespace {
// 40 rows of which 4 fixed: three of 300 twips (20 pixels) and one of 30.5 twips (2 pixels); row r shows r.
class QtGrid : public testing::Test {
protected:
    void SetUp() override
    {
        Set_up_qt_appearance();
        grid.resize(400, 200);
        grid.set_rows(40);
        grid.set_cols(4);
        grid.set_fixed_rows(4);
        for (int r = 0; r < 3; ++r)
            grid.set_row_height(r, 300);
        grid.set_row_height(3, 30.5);
        grid.set_scroll_bars(Grid_scroll_bars::vertical);
        for (int r = 0; r < 40; ++r)
            grid.set_text(r, 0, std::to_string(r));
        grid.set_scroll_handler([this] { tops_seen.push_back(grid.top_row()); });
        grid.show();
        QApplication::processEvents();
    }

    // Where a row shows within the grid, in the grid's own coordinates; an empty rectangle when the view
    // that holds it does not show it.
    QRect on_grid(const QTableView& view, int row) const
    {
        if (view.isRowHidden(row) || !view.isVisible())
            return {};
        const QRect cell(0, view.rowViewportPosition(row), view.viewport()->width(), view.rowHeight(row));
        const QRect shown = cell.intersected(view.viewport()->rect());
        return QRect(view.viewport()->mapTo(&grid, shown.topLeft()), shown.size());
    }

    Qt_grid grid;
    std::vector<int> tops_seen;
};
}

TEST_F(QtGrid, FixedRowsStayInViewAboveTheScrollingRows)
{
    const int fixed_height = 20 + 20 + 20 + Twips_to_pixels(30.5, Screen_twips_per_pixel_x());
    EXPECT_EQ(fixed_height, 62);
    EXPECT_EQ(grid.top_row(), 4);
    QScrollBar& bar = *grid.verticalScrollBar();
    ASSERT_GT(bar.maximum(), 10);

    for (int value : {0, 7, bar.maximum()}) {
        SCOPED_TRACE(value);
        bar.setValue(value);
        QApplication::processEvents();
        // The fixed rows over the top edge, one under the other, in their heights.
        int top = on_grid(grid.fixed_view(), 0).top();
        for (int row = 0; row < 4; ++row) {
            const QRect shown = on_grid(grid.fixed_view(), row);
            EXPECT_EQ(shown.top(), top) << row;
            top += shown.height();
        }
        EXPECT_EQ(top - on_grid(grid.fixed_view(), 0).top(), fixed_height);
        // The top row right under them, whole.
        const int t = grid.top_row();
        EXPECT_EQ(on_grid(grid, t).top(), top) << t;
        EXPECT_EQ(on_grid(grid, t).height(), grid.rowHeight(t));
        EXPECT_TRUE(on_grid(grid, t - 1).isEmpty() || t == 4);
        // The fixed rows do not show a second time in the table, nor the scrolling rows above the fixed ones.
        for (int row = 0; row < 4; ++row)
            EXPECT_TRUE(on_grid(grid, row).isEmpty()) << row;
        for (int row = 4; row < 40; ++row)
            EXPECT_TRUE(on_grid(grid.fixed_view(), row).isEmpty()) << row;
    }
    EXPECT_EQ(grid.top_row(), bar.maximum() + 4);
}

TEST_F(QtGrid, MovingTheScrollBarRunsTheHandlerWithTheTopRow)
{
    QScrollBar& bar = *grid.verticalScrollBar();
    // A click in the scroll bar's trough below the handle pages down, as the user does.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(bar.width() / 2, bar.height() * 3 / 4));
    QApplication::processEvents();

    ASSERT_EQ(tops_seen.size(), 1u);
    EXPECT_GT(tops_seen[0], 4);
    EXPECT_EQ(tops_seen[0], grid.top_row());
    EXPECT_EQ(grid.text(tops_seen[0], 0), std::to_string(tops_seen[0]));
}

TEST_F(QtGrid, TopRowSetFromCodeScrollsAndNotifies)
{
    grid.set_top_row(12);
    EXPECT_EQ(grid.top_row(), 12);
    EXPECT_EQ(tops_seen, std::vector<int>{12});
    // A fixed row cannot be the top row: nothing moves.
    grid.set_top_row(2);
    EXPECT_EQ(grid.top_row(), 12);
}

TEST_F(QtGrid, MergedCellsAndWidthsAreTheSameInBothViews)
{
    grid.merge_cells(0, 0, 2);
    grid.set_col_width(1, 624);
    EXPECT_EQ(grid.merged_columns(0, 1), std::make_pair(0, 2));
    EXPECT_EQ(grid.merged_columns(0, 3), std::make_pair(3, 3));
    EXPECT_EQ(grid.merged_columns(1, 1), std::make_pair(1, 1));
    EXPECT_EQ(grid.fixed_view().columnSpan(0, 0), 3);
    EXPECT_EQ(grid.col_width(1), 624);
    const int pixels = Twips_to_pixels(624, Screen_twips_per_pixel_x());
    EXPECT_EQ(grid.columnWidth(1), pixels);
    EXPECT_EQ(grid.fixed_view().columnWidth(1), pixels);
}

TEST_F(QtGrid, CellsKeepColoursAndTheirFontsNames)
{
    grid.set_cell_back_color(5, 1, 0x00C0C0C0);
    EXPECT_EQ(grid.cell_back_color(5, 1), 0x00C0C0C0);
    EXPECT_EQ(grid.item(5, 1)->background().color(), QColor(192, 192, 192));
    EXPECT_EQ(grid.cell_back_color(5, 2), color_system_window);

    grid.set_cell_font(5, 1, "Times_new roman", 8);
    grid.set_cell_font(0, 0, "Ms Sans serif", 6);
    EXPECT_EQ(grid.cell_font_name(5, 1), "Times_new roman");
    EXPECT_EQ(grid.cell_font_size(5, 1), 8.0f);
    EXPECT_EQ(QFontInfo(grid.item(5, 1)->font()).family(), "Liberation Serif");
    EXPECT_EQ(grid.item(5, 1)->font().pointSizeF(), 8.0);
    EXPECT_EQ(QFontInfo(grid.item(0, 0)->font()).family(), "Liberation Sans");
    EXPECT_EQ(grid.item(0, 0)->font().pointSizeF(), 6.0);
    EXPECT_EQ(grid.cell_font_name(5, 2), "");

    // Cells outside the grid keep nothing.
    grid.set_text(40, 0, "x");
    EXPECT_EQ(grid.text(40, 0), "");
    EXPECT_EQ(grid.rowCount(), 40);
}

TEST_F(QtGrid, NothingIsEditableAndOnlyTheVerticalBarShows)
{
    EXPECT_EQ(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(grid.fixed_view().editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(grid.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_TRUE(grid.verticalScrollBar()->isVisible());
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(6, 0)).center());
    QTest::keyClicks(&grid, "abc");
    EXPECT_EQ(grid.text(6, 0), "6");

    grid.set_grid_lines(Grid_lines::inset);
    EXPECT_FALSE(grid.showGrid());
    grid.set_word_wrap(true);
    EXPECT_TRUE(grid.wordWrap());
    EXPECT_TRUE(grid.fixed_view().wordWrap());
}

TEST_F(QtGrid, FixedRowsSpanTheViewAsTheScrollBarComesAndGoes)
{
    for (int rows : {6, 40, 6}) {
        SCOPED_TRACE(rows);
        grid.set_rows(rows);
        // The table lays its rows out later, and the scroll bar comes or goes after that.
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(grid.verticalScrollBar()->isVisible(), rows == 40);
        EXPECT_EQ(grid.fixed_view().width(), grid.viewport()->width());
        EXPECT_EQ(grid.fixed_view().geometry().left(), grid.viewport()->geometry().left());
    }
}
