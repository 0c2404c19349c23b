// The recorded grid: a new size keeps the cells both sizes share, cells outside are ignored, merged cells
// are cut to the width, and the top row stays among the scrolling rows and runs the scroll handler only
// when it changes.
#include <gtest/gtest.h>

#include "platform/recorded_grid.h"

TEST(RecordedGrid, NewSizeKeepsTheSharedCells)
{
    Recorded_grid grid;
    grid.set_rows(5);
    grid.set_cols(4);
    grid.set_text(2, 3, "kept");
    grid.set_cell_back_color(2, 3, 0x00C0C0C0);
    grid.set_text(4, 0, "dropped");
    grid.merge_cells(0, 1, 3);

    grid.set_rows(3);
    grid.set_cols(3);
    grid.set_rows(5);
    grid.set_cols(4);

    EXPECT_EQ(grid.text(2, 2), "");
    EXPECT_EQ(grid.text(2, 3), "");  // cut off by the narrower grid, new since
    EXPECT_EQ(grid.cell_back_color(2, 3), color_system_window);
    EXPECT_EQ(grid.text(4, 0), "");
    EXPECT_EQ(grid.merged_columns(0, 2), std::make_pair(1, 2));
    EXPECT_EQ(grid.merged_columns(0, 3), std::make_pair(3, 3));

    grid.set_text(5, 0, "outside");
    grid.set_text(-1, 0, "outside");
    EXPECT_EQ(grid.text(5, 0), "");
    EXPECT_EQ(grid.rows(), 5);
}

TEST(RecordedGrid, TopRowStaysAmongTheScrollingRowsAndNotifiesChanges)
{
    Recorded_grid grid;
    grid.set_rows(20);
    grid.set_cols(2);
    grid.set_fixed_rows(4);
    int scrolls = 0;
    grid.set_scroll_handler([&] { ++scrolls; });

    EXPECT_EQ(grid.top_row(), 4);
    grid.set_top_row(2);  // a fixed row: the top row stays the first scrolling one
    EXPECT_EQ(grid.top_row(), 4);
    EXPECT_EQ(scrolls, 0);
    grid.set_top_row(12);
    EXPECT_EQ(grid.top_row(), 12);
    EXPECT_EQ(scrolls, 1);
    grid.set_top_row(12);
    EXPECT_EQ(scrolls, 1);
    grid.set_top_row(30);
    EXPECT_EQ(grid.top_row(), 19);
    EXPECT_EQ(scrolls, 2);
}
