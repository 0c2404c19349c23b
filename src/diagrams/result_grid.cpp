// The results table: shape, column widths, headers, span blocks, support rows and the scroll label.
#include "diagrams/result_grid.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/beam.h"
#include "model/program_state.h"
#include "platform/number_format.h"

Result_grid_state result_grid_state;

namespace {
// Rows 0 to 2 are the headers and row 3 a thin line under them; row 3 has 30.5 twips, 2 pixels on screen.
constexpr double header_row_height = 300;
constexpr double separator_row_height = 30.5;
constexpr int last_data_col = 11;
constexpr int filler_col = 12;
constexpr double filler_col_width = 100;
// The data cells' font, its name as the windows have always written it; the smaller size is taken when a
// shear or moment shown reaches four digits before the decimal mark.
constexpr const char* data_font = "Times_new roman";
constexpr float data_font_size = 8;
constexpr float large_value_font_size = 7;
constexpr float large_value = 1000;
// The small font of the two longest header titles.
constexpr const char* small_header_font = "Ms Sans serif";
constexpr float small_header_font_size = 6;
// A calculation point lies at a tenth point when their positions differ by less than this (m); the points
// of a span are never closer to each other.
constexpr float same_point = 0.0001f;

constexpr const char* span_pattern = "##";
constexpr const char* x_pattern = "##0.000";
constexpr const char* value_pattern = "##0.0";

// A header cell over columns first to last; one text in both languages where the Norwegian one is null.
struct Header_cell {
    int row, first_col, last_col;
    const char* english;
    const char* norwegian;
    bool small_font;
};

const Header_cell header_cells[] = {
    {0, 0, 5, "               Forces and Moments", "               Krefter og  Momenter", true},
    {0, 6, 9, "      Support Reactions", "      Oppleggskrefter", false},
    {0, 10, 11, "Deformation", "Nedbøyning", false},
    {1, 0, 0, "Span", "Felt", false},
    {1, 1, 1, "   xl", nullptr, false},
    {1, 2, 3, "Shear (kN)", "Skjærkraft (kN)", true},
    {1, 4, 5, "Moment (kNm)", nullptr, false},
    {1, 6, 7, "  Force (kN)", "  Kraft (kN)", false},
    {1, 8, 9, "Moment (kNm)", nullptr, false},
    {1, 10, 11, "        (mm)  ", nullptr, false},
    {2, 0, 0, " no.", " nr.", false},
    {2, 1, 1, "  m", nullptr, false},
    {2, 2, 2, "  max.", "  maks.", false},
    {2, 3, 3, "  min.", nullptr, false},
    {2, 4, 4, "  max.", "  maks.", false},
    {2, 5, 5, "  min.", nullptr, false},
    {2, 6, 6, "  max.", "  maks.", false},
    {2, 7, 7, "  min.", nullptr, false},
    {2, 8, 8, "  max.", "  maks.", false},
    {2, 9, 9, "  min.", nullptr, false},
    {2, 10, 10, "  max.", "  maks.", false},
    {2, 11, 11, "  min.", nullptr, false},
};

// The six envelopes of a span and the columns that show them.
struct Envelope_column {
    const Point_table& table;
    int col;
    bool maximum;  // a maximum shows where it is above 0, a minimum where it is below
};

int span_total()
{
    return std::clamp<int>(span_count, 0, max_spans);
}

int table_points(int span)
{
    return std::clamp<int>(n_table_points[span], 0, max_calc_points);
}

int calc_points(int span)
{
    return std::clamp<int>(n_calc_points[span], 0, max_calc_points);
}

// The interior calculation points of a span that lie at one of its interior tenth points, in order. Each
// tenth takes one point at most, so a block never runs into the rows after it.
std::vector<int> points_at_tenths(int span)
{
    std::vector<bool> taken(static_cast<size_t>(table_points(span)) + 1, false);
    std::vector<int> points;
    for (int l = 3; l <= calc_points(span); ++l)
        for (int m = 3; m <= table_points(span); ++m)
            if (!taken[static_cast<size_t>(m)] && std::fabs(calc_point_x[span][l] - table_point_x[span][m]) < same_point) {
                taken[static_cast<size_t>(m)] = true;
                points.push_back(l);
                break;
            }
    return points;
}

// The points whose values the block of a span shows: its start, the matched tenths, its end.
std::vector<int> shown_points(int span)
{
    std::vector<int> points = {1};
    for (int l : points_at_tenths(span))
        points.push_back(l);
    points.push_back(2);
    return points;
}

float data_font_size_for(const Point_table& shear_max, const Point_table& shear_min, const Point_table& moment_max,
                         const Point_table& moment_min)
{
    for (int k = 1; k <= span_total(); ++k)
        for (int l : shown_points(k))
            for (const Point_table* table : {&shear_max, &shear_min, &moment_max, &moment_min})
                if (std::fabs((*table)[k][l]) >= large_value)
                    return large_value_font_size;
    return data_font_size;
}

void set_column_widths(Grid& grid)
{
    // w = grid width / 13 + 40, to a whole twip, a half to the even neighbour (nearbyint in the default
    // rounding mode).
    const double w = std::nearbyint(grid.control_width() / 13 + 40);
    for (int col = 0; col < result_grid_cols; ++col)
        grid.set_col_width(col, w - 10);
    grid.set_col_width(0, w - 150);
    grid.set_col_width(1, w - 45);
    grid.set_col_width(3, w + 100);
    grid.set_col_width(5, w + 100);
    grid.set_col_width(7, w + 40);
    grid.set_col_width(9, w + 40);
    // Both from column 9's width, not from their own.
    grid.set_col_width(10, grid.col_width(9) - 140);
    grid.set_col_width(11, grid.col_width(9) - 160);
}

void write_headers(Grid& grid)
{
    const bool norwegian = language_code == "Nor";
    for (const Header_cell& h : header_cells) {
        if (h.last_col > h.first_col)
            grid.merge_cells(h.row, h.first_col, h.last_col);
        grid.set_text(h.row, h.first_col, norwegian && h.norwegian ? h.norwegian : h.english);
        if (h.small_font)
            grid.set_cell_font(h.row, h.first_col, small_header_font, small_header_font_size);
    }
}

void put(Grid& grid, int row, int col, float value, const char* pattern)
{
    grid.set_text(row, col, Format_number(value, pattern));
}

void grey(Grid& grid, int row, std::initializer_list<int> cols)
{
    for (int col : cols)
        grid.set_cell_back_color(row, col, result_grid_grey);
}

// The block of span k from its first row: the span start, the matched tenths and the span end.
void write_block(Grid& grid, int k, const std::vector<Envelope_column>& envelopes)
{
    int row = grid_block_first_row[k];
    put(grid, row, 0, static_cast<float>(k), span_pattern);
    put(grid, row, 1, calc_point_x[k][1], x_pattern);
    for (const Envelope_column& e : envelopes)
        put(grid, row, e.col, e.table[k][1], value_pattern);
    if (k == 1)
        grey(grid, row, {0, 1, 2, 3, 4, 5, 10, 11});

    // Inside the span a zero means that no combination gives a value of that sign: the cell stays empty.
    for (int l : points_at_tenths(k)) {
        ++row;
        put(grid, row, 1, calc_point_x[k][l], x_pattern);
        for (const Envelope_column& e : envelopes) {
            const float v = e.table[k][l];
            if (e.maximum ? v > 0 : v < 0)
                put(grid, row, e.col, v, value_pattern);
        }
    }

    ++row;
    put(grid, row, 1, calc_point_x[k][2], x_pattern);
    for (const Envelope_column& e : envelopes)
        put(grid, row, e.col, e.table[k][2], value_pattern);
    if (k == span_total())
        grey(grid, row, {1, 2, 3, 4, 5, 10, 11});
}

bool is_supported(const std::string& code)
{
    return code == "R" || code == "I";
}
}

void Fill_result_grid(Grid& grid, const Point_table& shear_max, const Point_table& shear_min,
                      const Point_table& moment_max, const Point_table& moment_min, const Point_table& deflection_max,
                      const Point_table& deflection_min, const Node_table& support_force_max,
                      const Node_table& support_force_min, const Node_table& support_moment_max,
                      const Node_table& support_moment_min)
{
    const int spans = span_total();

    // Shape: the header rows, the separator, one row per table point and a support row between the blocks.
    int rows = result_grid_fixed_rows - 1;
    for (int k = 1; k <= spans; ++k)
        rows += table_points(k) + 1;
    const float font_size = data_font_size_for(shear_max, shear_min, moment_max, moment_min);
    grid.set_rows(rows);
    grid.set_cols(result_grid_cols);
    for (int row = result_grid_fixed_rows; row < rows; ++row)
        for (int col = 0; col <= last_data_col; ++col) {
            grid.set_text(row, col, "");
            grid.set_cell_font(row, col, data_font, font_size);
        }
    grid.set_fixed_cols(0);
    grid.set_fixed_rows(result_grid_fixed_rows);
    grid.set_word_wrap(true);
    grid.set_scroll_bars(Grid_scroll_bars::vertical);
    grid.set_grid_lines(Grid_lines::inset);

    set_column_widths(grid);
    for (int row = 0; row < result_grid_fixed_rows - 1; ++row)
        grid.set_row_height(row, header_row_height);
    grid.set_row_height(result_grid_fixed_rows - 1, separator_row_height);
    write_headers(grid);
    grid.set_col_width(filler_col, filler_col_width);

    // Blocks: each starts after the support row that ends the block before it.
    int first = result_grid_fixed_rows;
    for (int k = 1; k <= spans; ++k) {
        grid_block_first_row[k] = static_cast<int16_t>(first);
        grid_block_last_row[k] = static_cast<int16_t>(first + table_points(k) - 1);
        first += table_points(k) + 1;
    }
    const std::vector<Envelope_column> envelopes = {{shear_max, 2, true},      {shear_min, 3, false},
                                                    {moment_max, 4, true},     {moment_min, 5, false},
                                                    {deflection_max, 10, true}, {deflection_min, 11, false}};
    for (int k = 1; k <= spans; ++k)
        write_block(grid, k, envelopes);

    // Supports: node 1 in the first row of span 1, the last node in the last row of the last span, every
    // other node in the row after the block of the span before it. A free end takes no number.
    const int nodes = spans == 0 ? 0 : std::min<int>({n_nodes, max_nodes, spans + 1});
    int supported = 0;
    for (int i = 1; i <= nodes; ++i) {
        if (!is_supported(node_support_code[i]))
            continue;
        const int j = ++supported;
        const int row = i == 1 ? grid_block_first_row[1] : i == nodes ? grid_block_last_row[spans]
                                                                      : grid_block_last_row[i - 1] + 1;
        put(grid, row, 6, support_force_max[j], value_pattern);
        put(grid, row, 7, support_force_min[j], value_pattern);
        put(grid, row, 8, support_moment_max[j], value_pattern);
        put(grid, row, 9, support_moment_min[j], value_pattern);
        grey(grid, row, {6, 7, 8, 9});
    }
}

void Label_top_span(Grid& grid)
{
    const int t = grid.top_row();
    const int spans = span_total();
    for (int k = 1; k <= spans; ++k) {
        if (t < grid_block_first_row[k] || t > grid_block_last_row[k])
            continue;
        for (int row = t + 1; row <= grid_block_last_row[k]; ++row)
            grid.set_text(row, 0, "");
        put(grid, t, 0, static_cast<float>(k), span_pattern);
    }
    for (int k = 1; k <= spans; ++k)
        put(grid, grid_block_first_row[k], 0, static_cast<float>(k), span_pattern);
}
