// The tables of chapter 4.2 read back, for the tests on the recorded page and in PDF files: the printed
// words with where they stand, grouped into the rows of the forces table and of the reaction table by the
// column their left edge falls in; and the beams those tests print, recalculated.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/recalculation.h"
#include "model/model.h"
#include "report/recalculated_default_project.h"
#include "report/report_driver.h"
#include "support/default_project.h"

// A printed word or text: its page, left and right edge and top (page units), and whether it is bold.
struct Placed_word {
    int page;
    double x, x_end, y;
    std::string text;
    bool bold = false;
};

// Columns of a forces row by left edge: the span number at 20, the position ending before 35, the six values
// each after the right edge of the one before (51, 67, 83, 100, 122, 134).
constexpr int forces_cells = 8;
constexpr std::array<double, forces_cells + 1> forces_column_starts{19.5, 20.5, 35, 51, 67, 83, 100, 122, 134};
// Reaction rows: the node number at 20, then the four values (51, 67, 83, 99).
constexpr int reaction_cells = 5;
constexpr std::array<double, reaction_cells + 1> reaction_column_starts{19.5, 35, 51, 67, 83, 99};

// Everything above this y is the title block of a page (285 to 266), whatever its texts.
constexpr double title_block_bottom = 266;

struct Forces_row {
    int page;
    double y;
    std::array<std::string, forces_cells> cells;  // span number, xl, V max, V min, M max, M min, d max, d min

    const std::string& position() const { return cells[1]; }
};

struct Reaction_row {
    int page;
    double y;
    std::array<std::string, reaction_cells> cells;  // node, force max, force min, moment max, moment min
};

inline bool Starts_a_number(const std::string& text)
{
    return !text.empty() && (std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-');
}

// The words on the line of `row` (same page, tops within `tolerance`), into the cells their left edges fall in.
template <size_t N>
std::array<std::string, N - 1> Cells_of_line(const std::vector<Placed_word>& words, const Placed_word& row,
                                             const std::array<double, N>& starts, double tolerance)
{
    std::array<std::string, N - 1> cells;
    for (const Placed_word& w : words) {
        if (w.page != row.page || std::abs(w.y - row.y) > tolerance)
            continue;
        for (size_t c = 0; c + 1 < N; ++c)
            if (w.x >= starts[c] && w.x < starts[c + 1])
                cells[c] += w.text;
    }
    return cells;
}

// The rows of the forces table in the order of the words: every line below the title block with a number in
// the position column.
inline std::vector<Forces_row> Forces_rows(const std::vector<Placed_word>& words, double tolerance)
{
    std::vector<Forces_row> rows;
    for (const Placed_word& w : words)
        if (w.y < title_block_bottom && w.x > forces_column_starts[1] && w.x < forces_column_starts[2] &&
            Starts_a_number(w.text))
            rows.push_back({w.page, w.y, Cells_of_line(words, w, forces_column_starts, tolerance)});
    return rows;
}

// The rows of the reaction table: every line with a node number at 20 and nothing in a position column.
inline std::vector<Reaction_row> Reaction_rows(const std::vector<Placed_word>& words, double tolerance)
{
    std::vector<Reaction_row> rows;
    for (const Placed_word& w : words) {
        if (w.y >= title_block_bottom || w.x < reaction_column_starts[0] || w.x >= reaction_column_starts[1] ||
            !Starts_a_number(w.text))
            continue;
        bool forces_row = false;
        for (const Placed_word& other : words)
            forces_row |= other.page == w.page && std::abs(other.y - w.y) <= tolerance &&
                          other.x > forces_column_starts[1] && other.x < forces_column_starts[2];
        if (!forces_row)
            rows.push_back({w.page, w.y, Cells_of_line(words, w, reaction_column_starts, tolerance)});
    }
    return rows;
}

// The positions printed for span `span`: the rows from its number to the next span's.
inline std::vector<std::string> Positions_of_span(const std::vector<Forces_row>& rows, int span)
{
    std::vector<std::string> positions;
    int current = 0;
    for (const Forces_row& row : rows) {
        if (!row.cells[0].empty())
            current = std::stoi(row.cells[0]);
        if (current == span)
            positions.push_back(row.position());
    }
    return positions;
}

// The tenths of a 5 m span with the positions a load adds, as printed.
inline std::vector<std::string> Tenths_with(std::vector<std::string> extra)
{
    std::vector<std::string> positions{"0.00", "0.50", "1.00", "1.50", "2.00", "2.50",
                                       "3.00", "3.50", "4.00", "4.50", "5.00"};
    positions.insert(positions.end() - 1, extra.begin(), extra.end());
    std::stable_sort(positions.begin(), positions.end());
    return positions;
}

// The first row of span 1 at that position.
inline const Forces_row* Row_at(const std::vector<Forces_row>& rows, const std::string& position)
{
    for (const Forces_row& row : rows)
        if (row.position() == position)
            return &row;
    return nullptr;
}

// The default project (two 5 m spans on simple supports, G 2 and Q1 4 kN/m on both, HEA 200 in S355, "Euc",
// one combination) under expression 6.10b, recalculated, with the report's print point set.
inline void Recalculate_default_project_610b()
{
    Start_default_project();
    design_situation = "610b";
    Recalculate_all();
    ASSERT_TRUE(results_current);
    Make_print_points();
}

// Its figures by hand. ULS: w = 1.1475 x 2 + 1.5 x 4 = 8.295 kN/m; SLS: q = 6 kN/m; EI = 210000 N/mm2 x
// 3.692e7 mm4 = 7753.2 kNm2 (HEA 200). Two equal spans under the same load: the interior support acts as a
// fixed end of each span by symmetry, so span 1 is a propped cantilever: V(x) = 3wL/8 - w x,
// M(x) = 3wL/8 x - w x^2 / 2 (sagging, printed negative) with wL^2 / 8 hogging (positive) at the interior
// support, d(x) = q x (L^3 - 3 L x^2 + 2 x^3) / (48 EI) downwards (printed negative); reactions 3wL/8 at the
// ends and 10wL/8 at the interior support.
namespace default_project_610b {
constexpr double w = 1.1475 * 2 + 1.5 * 4;
constexpr double q = 6;
constexpr double ei = 210000.0 * 3.692e7 / 1e9;  // kNm2
constexpr double span = 5;

constexpr double Shear(double x)
{
    return 3 * w * span / 8 - w * x;
}
constexpr double Sagging_moment(double x)
{
    return 3 * w * span / 8 * x - w * x * x / 2;
}
constexpr double Deflection_mm(double x)
{
    return q * x * (span * span * span - 3 * span * x * x + 2 * x * x * x) / (48 * ei) * 1000;
}
constexpr double support_moment = w * span * span / 8;
constexpr double end_reaction = 3 * w * span / 8;
constexpr double interior_reaction = 10 * w * span / 8;
}

// Five 5 m spans of the default project, G point loads of 10 kN at 1.2 and 3.7 m on every span: fifteen rows
// a span (the eleven tenths and two for each load), 75 in all; recalculated.
inline void Recalculate_five_spans_with_point_loads()
{
    Recalculate_default_project(5);
    for (int s = 1; s <= 5; ++s) {
        Type_row(Load_case::g, Load_kind::point, 2 * s - 2, {std::to_string(s), "10", "1.2"});
        Type_row(Load_case::g, Load_kind::point, 2 * s - 1, {std::to_string(s), "10", "3.7"});
    }
    Recalculate_all();
    ASSERT_TRUE(results_current);
}

// Its 75 rows read back from pages 4 and 5: every span's tenths with the two positions of each load, the
// table beginning on page 4 and ending on page 5.
inline void Expect_rows_of_five_loaded_spans(const std::vector<Forces_row>& rows)
{
    ASSERT_EQ(rows.size(), 75u);
    for (int s = 1; s <= 5; ++s)
        EXPECT_EQ(Positions_of_span(rows, s), Tenths_with({"1.20", "1.20", "3.70", "3.70"})) << "span " << s;
    EXPECT_EQ(rows.front().page, 4);
    EXPECT_EQ(rows.back().page, 5);
}
