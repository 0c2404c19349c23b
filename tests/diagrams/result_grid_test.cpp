// The results window on its recorded form: the grid's shape, blocks and support rows for one, two and five
// spans, the values and their empty cells, the font of the data cells, the layout from the main window, the
// headers and captions in both languages, and the span label that follows scrolling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diagrams/envelope_tables.h"
#include "diagrams/result_grid.h"
#include "diagrams/results_grid_window.h"
#include "model/model.h"
#include "support/comma_locale.h"
#include "platform/windows.h"

namespace {
// A main window of 1024 x 741.12 pixels at 15 twips per pixel, 80 pixels from the screen's left edge.
constexpr double main_width = 15360;
constexpr double main_height = 11116.8;
constexpr double main_left = 1200;

class ResultGrid : public testing::Test {
protected:
    void SetUp() override
    {
        Main_form().set_width(main_window_name, main_width);
        Main_form().set_height(main_window_name, main_height);
        Main_form().set_left(main_window_name, main_left);
    }

    // Spans of 5 m, 50 divisions each (calculation point l at x = (l - 2) / 10 m), with the given support
    // codes from the first node to the last.
    static void make_beam(const std::string& codes)
    {
        for (size_t i = 1; i < codes.size(); ++i)
            Make_result_span(static_cast<int>(i), 5.0f, 50);
        for (size_t i = 0; i < codes.size(); ++i)
            node_support_code[i + 1] = std::string(1, codes[i]);
        start_support_code = node_support_code[1];
        end_support_code = node_support_code[n_nodes];
    }

    // The window as the main window's button opens it: loaded, then activated.
    static Recorded_grid& opened()
    {
        Window(results_grid_window_name);
        Results_grid_form_activate();
        return grid();
    }
    static Recorded_grid& grid() { return Recorded_window(results_grid_window_name).recorded_grid("Grid"); }
    static Recorded_form& form() { return Recorded_window(results_grid_window_name); }
};

std::vector<int> blocks_first_rows()
{
    std::vector<int> rows;
    for (int k = 1; k <= span_count; ++k)
        rows.push_back(grid_block_first_row[k]);
    return rows;
}

// Supported node j carries force 10 j + 0.5 up and -(j + 0.25) down, so each row shows which node it holds.
void number_the_supports()
{
    for (int j = 1; j <= max_nodes; ++j) {
        env_support_force_max[j] = 10.0f * static_cast<float>(j) + 0.5f;
        env_support_force_min[j] = -(static_cast<float>(j) + 0.25f);
    }
}

std::string force_of(int j)
{
    return std::to_string(10 * j) + ".5";
}
}

struct Grid_shape {
    const char* label;
    const char* supports;  // codes of nodes 1, 2, ...
    int rows;
    std::vector<int> first_rows;
    std::vector<std::pair<int, int>> support_rows;  // (row, supported-node number) of every supported node
};

void PrintTo(const Grid_shape& s, std::ostream* os)
{
    *os << s.label;
}

class ResultGridShape : public ResultGrid, public testing::WithParamInterface<Grid_shape> {};

// Rows: 11 table points and a support row per span, 3 header rows and the separator, less the support row
// after the last span: 12 n + 3.
TEST_P(ResultGridShape, RowsBlocksAndSupportRows)
{
    const Grid_shape& s = GetParam();
    make_beam(s.supports);
    number_the_supports();

    Recorded_grid& g = opened();

    EXPECT_EQ(g.rows(), s.rows);
    EXPECT_EQ(g.cols(), 13);
    EXPECT_EQ(g.fixed_rows(), 4);
    EXPECT_EQ(g.fixed_cols(), 0);
    EXPECT_EQ(blocks_first_rows(), s.first_rows);
    for (int k = 1; k <= span_count; ++k)
        EXPECT_EQ(grid_block_last_row[k], grid_block_first_row[k] + 10) << "span " << k;
    for (const auto& [row, j] : s.support_rows) {
        EXPECT_EQ(g.text(row, 6), force_of(j)) << "row " << row;
        EXPECT_EQ(g.text(row, 7), "-" + std::to_string(j) + ".3") << "row " << row;  // -(j + 0.25), half up
        for (int col = 6; col <= 9; ++col)
            EXPECT_EQ(g.cell_back_color(row, col), result_grid_grey) << "row " << row << " col " << col;
    }
    // The support rows between the blocks show their four reactions only.
    for (int k = 1; k < span_count; ++k) {
        const int row = grid_block_last_row[k] + 1;
        for (int col : {0, 1, 2, 3, 4, 5, 10, 11}) {
            EXPECT_EQ(g.text(row, col), "") << "row " << row << " col " << col;
            EXPECT_NE(g.cell_back_color(row, col), result_grid_grey) << "row " << row << " col " << col;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Beams, ResultGridShape,
    testing::Values(Grid_shape{"one span R R", "RR", 15, {4}, {{4, 1}, {14, 2}}},
                    Grid_shape{"five spans", "RRRRRR", 63, {4, 16, 28, 40, 52},
                               {{4, 1}, {15, 2}, {27, 3}, {39, 4}, {51, 5}, {62, 6}}},
                    Grid_shape{"two spans, free start", "FRR", 27, {4, 16}, {{15, 1}, {26, 2}}},
                    Grid_shape{"two spans, fixed ends", "IRI", 27, {4, 16}, {{4, 1}, {15, 2}, {26, 3}}}),
    [](const testing::TestParamInfo<Grid_shape>& info) {
        std::string name = info.param.label;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST_F(ResultGrid, FreeStartLeavesTheFirstRowsReactionsEmptyAndPlain)
{
    make_beam("FRR");
    number_the_supports();

    Recorded_grid& g = opened();

    for (int col = 6; col <= 9; ++col) {
        EXPECT_EQ(g.text(4, col), "") << col;
        EXPECT_EQ(g.cell_back_color(4, col), color_system_window) << col;
    }
    // The span's own values at its start are there, grey as span 1's first row is.
    EXPECT_EQ(g.text(4, 0), "1");
    EXPECT_EQ(g.cell_back_color(4, 0), result_grid_grey);
}

// One span of 5 m: the block is rows 4 to 14, the span start and end at 0 and 5 m, the tenths between.
TEST_F(ResultGrid, OneSpanBlockShowsTheTenthsAndGreyEnds)
{
    make_beam("RR");

    Recorded_grid& g = opened();

    EXPECT_EQ(g.text(4, 0), "1");
    EXPECT_EQ(g.text(4, 1), "0.000");
    EXPECT_EQ(g.text(14, 1), "5.000");
    const char* tenths[] = {"0.500", "1.000", "1.500", "2.000", "2.500", "3.000", "3.500", "4.000", "4.500"};
    for (int m = 0; m < 9; ++m)
        EXPECT_EQ(g.text(5 + m, 1), tenths[m]) << "row " << 5 + m;
    for (int col = 0; col <= 11; ++col) {
        EXPECT_EQ(g.cell_back_color(4, col), result_grid_grey) << col;
        EXPECT_EQ(g.cell_back_color(14, col), col == 0 ? color_system_window : result_grid_grey) << col;
        EXPECT_EQ(g.cell_back_color(9, col), color_system_window) << col;
    }
    // Only the first row of the block names its span.
    for (int row = 5; row <= 14; ++row)
        EXPECT_EQ(g.text(row, 0), "") << row;
    EXPECT_EQ(g.cell_back_color(4, 12), color_system_window);
}

// One span of 5 m under 7 kN/m (envelope_tables.h): V = 7 (2.5 - x), M = -3.5 x (5 - x), mid-span deflection
// -12.5 mm. At x = 1 m: V 10.5 kN, M -14 kNm, w = -12.5 x 3.2 x 0.2 (1 - 0.08 + 0.008) = -7.424 mm.
TEST_F(ResultGrid, ValuesShowWhereTheyAreNotZeroInsideTheSpan)
{
    make_beam("RR");
    Fill_uniform_load_tables(1);

    Recorded_grid& g = opened();

    // Row 6 is x = 1.0 m.
    EXPECT_EQ(g.text(6, 2), "10.5");
    EXPECT_EQ(g.text(6, 3), "");  // the shear never turns negative left of mid-span
    EXPECT_EQ(g.text(6, 4), "");  // no sagging-positive maximum anywhere
    EXPECT_EQ(g.text(6, 5), "-14.0");
    EXPECT_EQ(g.text(6, 10), "");
    EXPECT_EQ(g.text(6, 11), "-7.4");
    // Row 9 is mid-span: 7 x 2.5 x 2.5 / 2 = 21.875 kNm, V = 0 in both tables.
    EXPECT_EQ(g.text(9, 5), "-21.9");
    EXPECT_EQ(g.text(9, 11), "-12.5");
    EXPECT_EQ(g.text(9, 2), "");
    EXPECT_EQ(g.text(9, 3), "");
    // Row 10 is x = 3 m: V = -3.5 kN, none up.
    EXPECT_EQ(g.text(10, 2), "");
    EXPECT_EQ(g.text(10, 3), "-3.5");
    // At the span ends every value shows, zeros as 0.0: V 17.5 at the start, -17.5 at the end.
    const std::vector<std::pair<int, std::vector<std::string>>> ends = {
        {4, {"17.5", "0.0", "0.0", "0.0", "0.0", "0.0"}}, {14, {"0.0", "-17.5", "0.0", "0.0", "0.0", "0.0"}}};
    const int cols[] = {2, 3, 4, 5, 10, 11};
    for (const auto& [row, texts] : ends)
        for (size_t c = 0; c < texts.size(); ++c)
            EXPECT_EQ(g.text(row, cols[c]), texts[c]) << "row " << row << " col " << cols[c];
}

// A propped cantilever, fixed at node 1, of 5 m under 8 kN/m: the fixed end takes 5 q L / 8 = 25 kN and
// q L^2 / 8 = 25 kNm (hogging), the prop 3 q L / 8 = 15 kN and no moment.
TEST_F(ResultGrid, FixedEndShowsItsSupportMomentAndASimpleSupportZero)
{
    make_beam("IR");
    env_support_force_max[1] = 25;
    env_support_moment_min[1] = -25;
    env_support_force_max[2] = 15;

    Recorded_grid& g = opened();

    const std::vector<std::string> fixed = {"25.0", "0.0", "0.0", "-25.0"};
    const std::vector<std::string> prop = {"15.0", "0.0", "0.0", "0.0"};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(g.text(4, 6 + c), fixed[static_cast<size_t>(c)]) << 6 + c;
        EXPECT_EQ(g.text(14, 6 + c), prop[static_cast<size_t>(c)]) << 6 + c;
    }
}

struct Font_case {
    const char* label;
    const Point_table* table;  // in the analysis' own tables
    int point;
    float value;
    float expected_size;
};

void PrintTo(const Font_case& c, std::ostream* os)
{
    *os << c.label;
}

class ResultGridFont : public ResultGrid, public testing::WithParamInterface<Font_case> {};

// Calculation point 42 of a 5 m span of 50 divisions lies at 4.0 m, a tenth shown in row 12; point 43 lies at
// 4.1 m, which the grid does not show.
TEST_P(ResultGridFont, DataCellsTakeSevenPointsWhenAShownValueReachesAThousand)
{
    const Font_case& c = GetParam();
    make_beam("RRR");
    const_cast<Point_table&>(*c.table)[2][c.point] = c.value;

    Recorded_grid& g = opened();

    for (int row = 4; row < g.rows(); ++row)
        for (int col = 0; col <= 11; ++col) {
            ASSERT_EQ(g.cell_font_name(row, col), "Times_new roman") << row << " " << col;
            ASSERT_EQ(g.cell_font_size(row, col), c.expected_size) << row << " " << col;
        }
}

INSTANTIATE_TEST_SUITE_P(
    Values, ResultGridFont,
    testing::Values(Font_case{"NoLargeValue", &env_moment_max, 42, 0, 8},
                    Font_case{"MomentOf1000AtATenth", &env_moment_max, 42, 1000, 7},
                    Font_case{"MomentJustBelow1000AtATenth", &env_moment_max, 42, 999.9f, 8},
                    Font_case{"NegativeShearAtTheSpanEnd", &env_shear_min, 2, -1000, 7},
                    Font_case{"MomentOf1000BetweenTheTenths", &env_moment_min, 43, -1000, 8},
                    Font_case{"DeflectionOf1000", &env_deflection_min, 42, -1000, 8}),
    [](const testing::TestParamInfo<Font_case>& info) { return std::string(info.param.label); });

// W = 0.56 x 15360 = 8601.6; H = 11116.8 / 2.2 = 5053.0909; top 0.07 x 11116.8 = 778.176; left 1200 + 7680
// - 4300.8 = 4579.2. Frame 0.97 W = 8343.552 by 0.85 H = 4295.1273 at 0.01 W = 86.016, 0.02 H = 101.0618;
// grid 0.98 FW = 8176.68096 by 0.901 FH = 3869.9097 at 0.01 FW = 83.43552, 0.07 FH = 300.6589.
// w = round(8176.68096 / 13 + 40) = round(668.98) = 669.
TEST_F(ResultGrid, LayoutFollowsTheMainWindow)
{
    make_beam("RR");
    Recorded_grid& g = opened();
    const Recorded_form& f = form();

    EXPECT_DOUBLE_EQ(f.width(results_grid_window_name), 8601.6);
    EXPECT_NEAR(f.height(results_grid_window_name), 5053.0909, 1e-4);
    EXPECT_NEAR(f.top(results_grid_window_name), 778.176, 1e-9);
    EXPECT_NEAR(f.left(results_grid_window_name), 4579.2, 1e-9);
    EXPECT_NEAR(f.left("FraMaxMin"), 86.016, 1e-9);
    EXPECT_NEAR(f.top("FraMaxMin"), 101.0618, 1e-4);
    EXPECT_NEAR(f.width("FraMaxMin"), 8343.552, 1e-9);
    EXPECT_NEAR(f.height("FraMaxMin"), 4295.1273, 1e-4);
    EXPECT_NEAR(f.left("Grid"), 83.43552, 1e-9);
    EXPECT_NEAR(f.top("Grid"), 300.6589, 1e-4);
    EXPECT_NEAR(f.width("Grid"), 8176.68096, 1e-6);
    EXPECT_NEAR(f.height("Grid"), 3869.9097, 1e-4);

    const double widths[] = {519, 624, 659, 769, 659, 769, 659, 709, 659, 709, 569, 549, 100};
    for (int col = 0; col < 13; ++col)
        EXPECT_EQ(g.col_width(col), widths[col]) << col;
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(g.row_height(row), 300) << row;
    EXPECT_EQ(g.row_height(3), 30.5);
    EXPECT_TRUE(g.word_wrap());
    EXPECT_EQ(g.scroll_bars(), Grid_scroll_bars::vertical);
    EXPECT_EQ(g.grid_lines(), Grid_lines::inset);
}

struct Header {
    int row, first_col, last_col;
    const char* english;
    const char* norwegian;
    bool small_font;
};

// Every header cell as the window shows it: the merged cells of rows 0 and 1, row 2 one per column.
const Header headers[] = {
    {0, 0, 5, "               Forces and Moments", "               Krefter og  Momenter", true},
    {0, 6, 9, "      Support Reactions", "      Oppleggskrefter", false},
    {0, 10, 11, "Deformation", "Nedbøyning", false},
    {1, 0, 0, "Span", "Felt", false},
    {1, 1, 1, "   xl", "   xl", false},
    {1, 2, 3, "Shear (kN)", "Skjærkraft (kN)", true},
    {1, 4, 5, "Moment (kNm)", "Moment (kNm)", false},
    {1, 6, 7, "  Force (kN)", "  Kraft (kN)", false},
    {1, 8, 9, "Moment (kNm)", "Moment (kNm)", false},
    {1, 10, 11, "        (mm)  ", "        (mm)  ", false},
    {2, 0, 0, " no.", " nr.", false},
    {2, 1, 1, "  m", "  m", false},
    {2, 2, 2, "  max.", "  maks.", false},
    {2, 3, 3, "  min.", "  min.", false},
    {2, 4, 4, "  max.", "  maks.", false},
    {2, 5, 5, "  min.", "  min.", false},
    {2, 6, 6, "  max.", "  maks.", false},
    {2, 7, 7, "  min.", "  min.", false},
    {2, 8, 8, "  max.", "  maks.", false},
    {2, 9, 9, "  min.", "  min.", false},
    {2, 10, 10, "  max.", "  maks.", false},
    {2, 11, 11, "  min.", "  min.", false},
};

TEST_F(ResultGrid, HeadersAndCaptionsInBothLanguages)
{
    make_beam("RR");
    for (const char* language : {"Eng", "Nor"}) {
        SCOPED_TRACE(language);
        language_code = language;
        const bool norwegian = language_code == "Nor";
        Recorded_grid& g = opened();

        EXPECT_EQ(form().caption(), norwegian ? "Resultater langs bjelken" : "Results along the beam");
        EXPECT_EQ(form().text("FraMaxMin"),
                  norwegian ? "Maks. og Min. krefter og deformasjoner" : "Max. and Min. forces and deformations");
        for (const Header& h : headers) {
            EXPECT_EQ(g.text(h.row, h.first_col), norwegian ? h.norwegian : h.english) << h.row << " " << h.first_col;
            for (int col = h.first_col; col <= h.last_col; ++col)
                EXPECT_EQ(g.merged_columns(h.row, col), std::make_pair(h.first_col, h.last_col)) << h.row << " " << col;
            EXPECT_EQ(g.cell_font_name(h.row, h.first_col), h.small_font ? "Ms Sans serif" : "");
            EXPECT_EQ(g.cell_font_size(h.row, h.first_col), h.small_font ? 6.0f : 0.0f);
        }
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(g.text(row, 12), "") << row;
        Unload_window(results_grid_window_name);
    }
}

// The numbers take the system's decimal mark, never the process locale's.
TEST_F(ResultGrid, NumbersTakeTheSystemsDecimalMark)
{
    const Locale_for_test locale(norwegian_locale);
    ASSERT_TRUE(locale.active()) << "run ./setup.sh, which installs Debian's locales";
    make_beam("RR");
    Fill_uniform_load_tables(1);

    EXPECT_EQ(opened().text(6, 2), "10.5");
    decimal_comma = -1;
    Results_grid_form_activate();
    EXPECT_EQ(grid().text(6, 2), "10,5");
    EXPECT_EQ(grid().text(14, 1), "5,000");
}

// Five spans: blocks from rows 4, 16, 28, 40, 52 to 14, 26, 38, 50, 62.
TEST_F(ResultGrid, ScrollingNamesTheSpanAtTheTop)
{
    make_beam("RRRRRR");
    Recorded_grid& g = opened();

    g.set_top_row(55);

    EXPECT_EQ(g.text(55, 0), "5");
    for (int row = 56; row <= 62; ++row)
        EXPECT_EQ(g.text(row, 0), "") << row;
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(g.text(grid_block_first_row[k], 0), std::to_string(k)) << k;

    // Scrolled up into span 3 (rows 28 to 38): row 30 is named, the label at 55 stays from before.
    g.set_top_row(30);
    EXPECT_EQ(g.text(30, 0), "3");
    for (int row = 31; row <= 38; ++row)
        EXPECT_EQ(g.text(row, 0), "") << row;
    EXPECT_EQ(g.text(55, 0), "5");
}

TEST_F(ResultGrid, TopRowOnASupportRowNamesNoSpan)
{
    make_beam("RRRRRR");
    Recorded_grid& g = opened();

    g.set_top_row(51);
    Grid_Scroll();

    EXPECT_EQ(g.text(51, 0), "");
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(g.text(grid_block_first_row[k], 0), std::to_string(k)) << k;
    for (int row = 4; row < g.rows(); ++row) {
        if (row != 4 && row != 16 && row != 28 && row != 40 && row != 52) {
            EXPECT_EQ(g.text(row, 0), "") << row;
        }
    }
}

// A tenth that two calculation points both lie within 0.0001 m of takes one row, so the block keeps its 11
// rows and the span end stays in its last row, clear of the support row after it.
TEST_F(ResultGrid, TenthMatchedTwiceTakesOneRow)
{
    make_beam("RRR");
    // Point 13 of span 1 lies at 1.1 m; a load point 0.00008 m past 1.0 m (point 12) now matches 1.0 m too.
    calc_point_x[1][13] = 1.00008f;

    Recorded_grid& g = opened();

    EXPECT_EQ(g.text(14, 1), "5.000");
    EXPECT_EQ(g.text(15, 1), "");
    EXPECT_EQ(g.text(6, 1), "1.000");
    EXPECT_EQ(g.text(7, 1), "1.500");
}

TEST_F(ResultGrid, FewerMatchedPointsLeaveTheBlocksLastRowsEmpty)
{
    make_beam("RR");
    // The calculation point at 2.5 m moved off its tenth.
    calc_point_x[1][27] = 2.55f;

    Recorded_grid& g = opened();

    EXPECT_EQ(g.text(12, 1), "4.500");
    EXPECT_EQ(g.text(13, 1), "5.000");
    EXPECT_EQ(g.text(14, 1), "");
}
