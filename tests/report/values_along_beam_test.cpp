// Chapter 4.2 on the recorded page: the rows of a span by its loads, the envelope values of the default
// project against the propped cantilever by hand, the cells an interior row leaves empty, the columns and
// headings in both languages, the reaction table by support, counts that the tables must not be read past,
// and a table too long for its page going on on the next one.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "checks/whole_beam_fixture.h"
#include "model/model.h"
#include "report/fixed_report_clock.h"
#include "report/recorded_page_items.h"
#include "report/report_driver.h"
#include "report/values_along_beam.h"
#include "report/values_along_beam_tables.h"
#include "support/comma_locale.h"

namespace {
// Page units are exact on the recorded page; the tolerance only absorbs the float of y.
constexpr double placed = 1e-4;
// The recorded metric at the body size 8: a character is 0.5 x 8 pt = 4 pt = 1.4111 mm wide, a line
// 1.107 x 8 pt = 3.1242 mm high.
constexpr double char_mm = 4 * 25.4 / 72;
constexpr double line_mm = 1.107 * 8 * 25.4 / 72;
constexpr double table_x = 15;
constexpr double table_y = 258;

// The printed texts cut into words at their blanks, as a PDF reader reads them back: every character is
// char_mm wide at the body size.
std::vector<Placed_word> Words_of(const Recorded_printer_page& page)
{
    std::vector<Placed_word> words;
    for (const Page_item& item : Items_of_kind(page, "text")) {
        const double width = 0.5 * item.font.size * 25.4 / 72;
        size_t start = 0;
        while ((start = item.text.find_first_not_of(' ', start)) != std::string::npos) {
            const size_t end = std::min(item.text.find(' ', start), item.text.size());
            words.push_back({item.page, item.coords[0] + static_cast<double>(start) * width,
                             item.coords[0] + static_cast<double>(end) * width, item.coords[1],
                             item.text.substr(start, end - start), item.font.bold});
            start = end;
        }
    }
    return words;
}

class ValuesAlongBeam : public testing::Test {
protected:
    void SetUp() override { Set_report_scale(page); }

    void print_forces(int16_t first_span = 1, int16_t last_span = 2)
    {
        page = Recorded_printer_page();
        Set_report_scale(page);
        ASSERT_TRUE(Print_forces_table(page, table_x, table_y, 8, first_span, last_span).ok);
    }
    void print_reactions(float y = 100)
    {
        page = Recorded_printer_page();
        Set_report_scale(page);
        ASSERT_TRUE(Print_reactions_table(page, table_x, y, 8).ok);
    }
    std::vector<Forces_row> forces_rows() const { return Forces_rows(Words_of(page), placed); }
    std::vector<Reaction_row> reaction_rows() const { return Reaction_rows(Words_of(page), placed); }

    Recorded_printer_page page;
};

struct Loaded_span_case {
    const char* name;
    Load_case load_case;
    Load_kind kind;
    std::vector<std::string> row;        // typed into row 1 of the grid, span 1
    std::vector<std::string> positions;  // the rows of span 1
};
void PrintTo(const Loaded_span_case& c, std::ostream* os)
{
    *os << c.name;
}

// A load gives two points, 1 mm before it and at it: 2.199 and 2.2 both print "2.20"; at a tenth the load's
// own point merges with the tenth, and only 2.499 adds a row.
const std::vector<Loaded_span_case> loaded_span_cases{
    {"no_concentrated_load", Load_case::g, Load_kind::uniform, {"1", "2"}, Tenths_with({})},
    {"g_point_load_at_2_2", Load_case::g, Load_kind::point, {"1", "10", "2.2"}, Tenths_with({"2.20", "2.20"})},
    {"g_point_load_at_a_tenth", Load_case::g, Load_kind::point, {"1", "10", "2.5"}, Tenths_with({"2.50"})},
    {"q2_moment_load_at_3_3", Load_case::q2, Load_kind::moment, {"1", "5", "3.3"}, Tenths_with({"3.30", "3.30"})},
};

class ValuesAlongBeamRows : public ValuesAlongBeam, public testing::WithParamInterface<Loaded_span_case> {};
}

// Two 5 m spans on the default project's loads, one more load on span 1: its rows, and span 2's eleven.
TEST_P(ValuesAlongBeamRows, RowsOfTheLoadedSpan)
{
    const Loaded_span_case& c = GetParam();
    Start_default_project();
    Type_row(c.load_case, c.kind, 0, c.row);
    Recalculate_all();
    ASSERT_TRUE(results_current);
    Make_print_points();

    print_forces();

    const std::vector<Forces_row> rows = forces_rows();
    EXPECT_EQ(Positions_of_span(rows, 1), c.positions);
    EXPECT_EQ(Positions_of_span(rows, 2), Tenths_with({}));
}

INSTANTIATE_TEST_SUITE_P(Loads, ValuesAlongBeamRows, testing::ValuesIn(loaded_span_cases),
                         [](const testing::TestParamInfo<Loaded_span_case>& info) { return info.param.name; });

namespace {
// The hand values of span 1 rounded as printed; each is first checked against its formula.
struct Expected_row {
    const char* position;
    std::array<std::string, 6> values;  // V max, V min, M max, M min, d max, d min; "" for an empty cell
};
}

// The first row prints every column, zeros included; an interior row prints a maximum only above 0 and a
// minimum only below 0 (one combination: the other extreme is exactly 0); the end row prints every column.
TEST_F(ValuesAlongBeam, DefaultProjectUnder610bAgainstTheProppedCantilever)
{
    namespace hand = default_project_610b;
    Recalculate_default_project_610b();
    EXPECT_NEAR(hand::Shear(0), 15.55, 0.005);
    EXPECT_NEAR(hand::Shear(1.5), 3.11, 0.005);
    EXPECT_NEAR(hand::Sagging_moment(1.5), 14.00, 0.005);
    EXPECT_NEAR(hand::Deflection_mm(1.5), 2.4, 0.05);
    EXPECT_NEAR(hand::Shear(2.5), -5.18, 0.005);
    EXPECT_NEAR(hand::Sagging_moment(2.5), 12.96, 0.005);
    EXPECT_NEAR(hand::Deflection_mm(2.5), 2.5, 0.05);
    EXPECT_NEAR(hand::Shear(5), -25.92, 0.005);
    EXPECT_NEAR(hand::support_moment, 25.92, 0.005);

    print_forces();

    const std::vector<Forces_row> rows = forces_rows();
    for (const Expected_row& expected : {
             Expected_row{"0.00", {"15.55", "0.00", "0.00", "0.00", "0.0", "0.0"}},
             Expected_row{"1.50", {"3.11", "", "", "-14.00", "", "-2.4"}},
             Expected_row{"2.50", {"", "-5.18", "", "-12.96", "", "-2.5"}},
             Expected_row{"5.00", {"0.00", "-25.92", "25.92", "0.00", "0.0", "0.0"}},
         }) {
        SCOPED_TRACE(expected.position);
        const Forces_row* row = Row_at(rows, expected.position);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->cells[0], std::string(expected.position) == "0.00" ? "1" : "");
        for (size_t c = 0; c < 6; ++c)
            EXPECT_EQ(row->cells[c + 2], expected.values[c]) << "column " << c + 2;
    }
}

// Titles bold at 49 and 111 on y, headings on the two lines below; values end at their right edges (minus the
// blank of "##0.00 " but for the deflections); the span number at 20; the first row 4 below the headings.
TEST_F(ValuesAlongBeam, HeadingsAndColumnsInEnglish)
{
    Recalculate_default_project_610b();
    // Bold and italic left on by whatever printed before.
    page.set_font("arial", 14, true);
    page.set_font_italic(true);
    ASSERT_TRUE(Print_forces_table(page, table_x, table_y, 8, 1, 2).ok);

    EXPECT_EQ(Placed_texts(page, table_y),
              (std::vector<std::string>{"F o r c e s   a n d   M o m e n t s@49.0,258.0",
                                        "D e f o r m a t i o n s@111.0,258.0"}));
    EXPECT_TRUE(Text_item(page, "D e f o r m a t i o n s")->font.bold);
    EXPECT_EQ(Placed_texts(page, table_y - line_mm),
              (std::vector<std::string>{"Span no.@15.0,254.9", "xl (m)@27.0,254.9", "Shear force@50.0,254.9",
                                        "Moment@82.0,254.9"}));
    EXPECT_EQ(Placed_texts(page, table_y - 2 * line_mm),
              (std::vector<std::string>{"Max.@45.0,251.8", "Max.@76.0,251.8", "Max.@117.0,251.8",
                                        "Min.@61.0,251.8", "Min.@93.0,251.8", "Min.@130.0,251.8"}));
    for (const Page_item& item : Items_of_kind(page, "text")) {
        EXPECT_EQ(item.font.name, "Times New Roman") << item.text;
        EXPECT_EQ(item.font.size, 8) << item.text;
        EXPECT_FALSE(item.font.italic) << item.text;
        EXPECT_EQ(item.font.bold, item.coords[1] > table_y - placed) << item.text;
    }

    // The first row: "1" at 20, 4 below the start of the line after the headings.
    const double first_row_y = table_y - 3 * line_mm - 4;
    ASSERT_EQ(Placed_texts(page, first_row_y).size(), 8u);
    const std::vector<Page_item> texts = Items_of_kind(page, "text");
    auto ends_at = [&](const std::string& text, double y, double right) {
        return std::any_of(texts.begin(), texts.end(), [&](const Page_item& item) {
            return item.text == text && std::abs(item.coords[1] - y) < placed &&
                   std::abs(item.coords[0] + static_cast<double>(text.size()) * char_mm - right) < placed;
        });
    };
    EXPECT_NEAR(Text_item(page, "1")->coords[0], 20, placed);
    EXPECT_NEAR(Text_item(page, "1")->coords[1], first_row_y, placed);
    // "0.00" measured as "0.00 ": it ends one blank (1.4111 mm) left of 35; the values print their blank.
    EXPECT_TRUE(ends_at("0.00", first_row_y, 35 - char_mm));
    EXPECT_TRUE(ends_at("15.55 ", first_row_y, 51));
    EXPECT_TRUE(ends_at("0.00 ", first_row_y, 67));
    EXPECT_TRUE(ends_at("0.0", first_row_y, 122));
    EXPECT_TRUE(ends_at("0.0", first_row_y, 134));
    const double end_row_y = first_row_y - 10 * line_mm;
    EXPECT_TRUE(ends_at("5.00", end_row_y, 35 - char_mm));
    EXPECT_TRUE(ends_at("-25.92 ", end_row_y, 67));
    EXPECT_TRUE(ends_at("25.92 ", end_row_y, 83));
    EXPECT_TRUE(ends_at("0.00 ", end_row_y, 100));
    // Span 2 begins 4 below span 1's end row.
    EXPECT_EQ(Placed_texts(page, end_row_y - line_mm - 4).front().substr(0, 6), "2@20.0");

    // Left one line below the last row, in the body font with bold off (y summed over 25 lines in single
    // precision).
    EXPECT_NEAR(page.current_y(), end_row_y - line_mm - 4 - 11 * line_mm, 1e-3);
    EXPECT_EQ(page.font().name, "Times New Roman");
    EXPECT_FALSE(page.font().bold);
}

TEST_F(ValuesAlongBeam, NorwegianTitlesAndHeadings)
{
    language_code = "Nor";
    Make_beam(1, 5.0f);

    print_forces(1, 1);

    EXPECT_EQ(Placed_texts(page, table_y),
              (std::vector<std::string>{"K r e f t e r   o g   M o m e n t e r@49.0,258.0",
                                        "D e f o r m a s j o n e r@111.0,258.0"}));
    EXPECT_EQ(Placed_texts(page, table_y - line_mm),
              (std::vector<std::string>{"Felt nr.@15.0,254.9", "xl (m)@27.0,254.9", "Skjærkraft@50.0,254.9",
                                        "Moment@82.0,254.9"}));
    EXPECT_EQ(Placed_texts(page, table_y - 2 * line_mm),
              (std::vector<std::string>{"Maks.@45.0,251.8", "Maks.@76.0,251.8", "Maks.@117.0,251.8",
                                        "Min.@61.0,251.8", "Min.@93.0,251.8", "Min.@130.0,251.8"}));
}

// Points set straight into the tables: span 1 of 5 m with its tenths as print points.
namespace {
void Set_print_tenths(int s, float length)
{
    n_print_points[s] = 11;
    print_point_x[s][1] = 0;
    print_point_x[s][2] = length;
    for (int t = 3; t <= 11; ++t)
        print_point_x[s][t] = static_cast<float>(t - 2) * length / 10;
}
}

TEST_F(ValuesAlongBeam, SpanWithoutInteriorPointsPrintsItsFirstAndEndRows)
{
    Make_beam(1, 5.0f);
    Set_print_tenths(1, 5);
    n_calc_points[1] = 2;
    calc_point_x[1][2] = 5;

    print_forces(1, 1);

    EXPECT_EQ(Positions_of_span(forces_rows(), 1), (std::vector<std::string>{"0.00", "5.00"}));
}

// Counts beyond the 211 points of the tables: the points past them belong to the next span, whose every
// point (1.0 m) would match span 1's print point at 1.0 m and add rows of its own.
TEST_F(ValuesAlongBeam, CountsAreNotReadPastTheLastPoint)
{
    Make_beam(2, 5.0f);
    n_calc_points[1] = n_print_points[1] = 32767;
    calc_point_x[1][1] = print_point_x[1][1] = 0;
    calc_point_x[1][2] = print_point_x[1][2] = 5;
    // Interior points 3 to 211 at steps of 5 / 210 m, the same in both sets: 209 interior rows.
    for (int m = 3; m <= max_calc_points; ++m)
        calc_point_x[1][m] = print_point_x[1][m] = static_cast<float>(m - 2) * 5.0f / 210;
    for (int m = 0; m <= max_calc_points; ++m)
        calc_point_x[2][m] = print_point_x[2][m] = 1.0f;

    print_forces(1, 1);

    EXPECT_EQ(Positions_of_span(forces_rows(), 1).size(), 211u);
}

// Spans outside 1 to 5 have no tables: a range beyond them prints the spans within.
TEST_F(ValuesAlongBeam, SpanRangeIsKeptWithinTheTables)
{
    Make_beam(5, 5.0f);
    for (int s = 1; s <= max_spans; ++s)
        Set_print_tenths(s, 5);

    print_forces(0, 7);

    std::vector<std::string> labels;
    for (const Forces_row& row : forces_rows())
        if (!row.cells[0].empty())
            labels.push_back(row.cells[0]);
    EXPECT_EQ(labels, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
}

// The program's decimal mark, not the process locale's.
TEST_F(ValuesAlongBeam, NumbersFollowTheProgramsDecimalMarkOnly)
{
    Recalculate_default_project_610b();
    const Locale_for_test comma(norwegian_locale);
    ASSERT_TRUE(comma.active());

    print_forces();
    const std::vector<Forces_row> rows = forces_rows();
    const Forces_row* row = Row_at(rows, "1.50");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->cells[2], "3.11");
    EXPECT_EQ(row->cells[5], "-14.00");

    decimal_comma = 1;
    print_forces();
    std::vector<std::string> texts = Texts_on(page);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "1,50"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "-14,00 "), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "-2,4"), texts.end());
}

// Supports 1 to 3 of the default project: 3wL/8 at the ends, 10wL/8 at the interior support, no moments.
TEST_F(ValuesAlongBeam, ReactionsOfTheDefaultProject)
{
    namespace hand = default_project_610b;
    Recalculate_default_project_610b();
    EXPECT_NEAR(hand::end_reaction, 15.55, 0.005);
    EXPECT_NEAR(hand::interior_reaction, 51.84, 0.005);
    // Bold and italic left on by whatever printed before.
    page.set_font("arial", 14, true);
    page.set_font_italic(true);
    ASSERT_TRUE(Print_reactions_table(page, table_x, 100, 8).ok);

    EXPECT_EQ(Placed_texts(page, 100), (std::vector<std::string>{"S u p p o r t   R e a c t i o n s@49.0,100.0"}));
    EXPECT_TRUE(Text_item(page, "S u p p o r t   R e a c t i o n s")->font.bold);
    EXPECT_EQ(Placed_texts(page, 100 - line_mm),
              (std::vector<std::string>{"Support no.@15.0,96.9", "Force@52.0,96.9", "Moment@82.0,96.9"}));
    EXPECT_EQ(Placed_texts(page, 100 - 2 * line_mm),
              (std::vector<std::string>{"Max.@45.0,93.8", "Max.@76.0,93.8", "Min.@61.0,93.8", "Min.@93.0,93.8"}));

    const std::vector<Reaction_row> rows = reaction_rows();
    using Cells = std::array<std::string, reaction_cells>;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].cells, (Cells{"1", "15.55", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(rows[1].cells, (Cells{"2", "51.84", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(rows[2].cells, (Cells{"3", "15.55", "0.00", "0.00", "0.00"}));
    EXPECT_NEAR(rows[0].y, 100 - 3 * line_mm, placed);
    // Each value printed with its blank and ending at its right edge; the node number at 20.
    const std::vector<Page_item> row_texts = Items_of_kind(page, "text");
    std::vector<double> ends;
    for (const Page_item& item : row_texts)
        if (std::abs(item.coords[1] - rows[1].y) < placed)
            ends.push_back(item.coords[0] + static_cast<double>(item.text.size()) * char_mm);
    ASSERT_EQ(ends.size(), 5u);
    EXPECT_NEAR(ends[0], 20 + 2 * char_mm, placed);
    EXPECT_NEAR(ends[1], 51, placed);
    EXPECT_NEAR(ends[2], 67, placed);
    EXPECT_NEAR(ends[3], 83, placed);
    EXPECT_NEAR(ends[4], 99, placed);
    for (const Page_item& item : row_texts) {
        EXPECT_EQ(item.font.name, "Times New Roman") << item.text;
        EXPECT_FALSE(item.font.italic) << item.text;
    }
    EXPECT_NEAR(page.current_y(), rows[2].y - line_mm, placed);
    EXPECT_FALSE(page.font().bold);
}

namespace {
struct Support_case {
    const char* name;
    std::vector<std::string> codes;   // node 1 to n_nodes
    std::vector<std::string> labels;  // the rows, in order
};
void PrintTo(const Support_case& c, std::ostream* os)
{
    *os << c.name;
}

class ValuesAlongBeamSupports : public ValuesAlongBeam, public testing::WithParamInterface<Support_case> {};
}

// Row k shows support k, the k-th support from the left; free nodes get no row. The envelopes of support k
// hold 10 k (force max), -k (force min), 100 k (moment max) and -100 k (moment min).
TEST_P(ValuesAlongBeamSupports, RowsBySupportOrdinal)
{
    const Support_case& c = GetParam();
    Make_beam(static_cast<int>(c.codes.size()) - 1, 5.0f);
    for (size_t i = 0; i < c.codes.size(); ++i)
        node_support_code[i + 1] = c.codes[i];
    for (int k = 1; k <= max_nodes; ++k) {
        env_support_force_max[k] = 10.0f * static_cast<float>(k);
        env_support_force_min[k] = -1.0f * static_cast<float>(k);
        env_support_moment_max[k] = 100.0f * static_cast<float>(k);
        env_support_moment_min[k] = -100.0f * static_cast<float>(k);
    }

    print_reactions();

    const std::vector<Reaction_row> rows = reaction_rows();
    ASSERT_EQ(rows.size(), c.labels.size());
    for (size_t k = 1; k <= rows.size(); ++k) {
        const std::string n = std::to_string(k);
        EXPECT_EQ(rows[k - 1].cells, (std::array<std::string, reaction_cells>{
                                         c.labels[k - 1], n + "0.00", "-" + n + ".00", n + "00.00", "-" + n + "00.00"}))
            << "support " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EndSupports, ValuesAlongBeamSupports,
    testing::Values(Support_case{"simple_ends", {"R", "R", "R"}, {"1", "2", "3"}},
                    Support_case{"free_left_end", {"F", "R", "R"}, {"2", "3"}},
                    Support_case{"free_right_end", {"I", "R", "R", "F"}, {"1", "2", "3"}},
                    Support_case{"both_ends_free", {"F", "R", "R", "F"}, {"2", "3"}},
                    Support_case{"five_spans_fixed", {"I", "R", "R", "R", "R", "I"}, {"1", "2", "3", "4", "5", "6"}}),
    [](const testing::TestParamInfo<Support_case>& info) { return info.param.name; });

// A 4 m span built in at its start and simply supported at its end, q = 10 kN/m (every factor 1.0): the
// fixed end takes 5qL/8 = 25 kN and the moment qL^2/8 = 20 kNm, counterclockwise on the beam (positive);
// the simple support 3qL/8 = 15 kN and no moment.
TEST_F(ValuesAlongBeam, FixedEndShowsItsMomentEnvelope)
{
    Start_whole_beam({4}, "I", "R");
    Type_uniform_load(Load_case::g, 0, 1, "10");
    Recalculate_whole_beam();

    print_reactions();

    const std::vector<Reaction_row> rows = reaction_rows();
    using Cells = std::array<std::string, reaction_cells>;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].cells, (Cells{"1", "25.00", "0.00", "20.00", "0.00"}));
    EXPECT_EQ(rows[1].cells, (Cells{"2", "15.00", "0.00", "0.00", "0.00"}));
}

TEST_F(ValuesAlongBeam, NorwegianReactionTable)
{
    language_code = "Nor";
    Make_beam(1, 5.0f);

    print_reactions();

    EXPECT_EQ(Placed_texts(page, 100), (std::vector<std::string>{"O p p l e g g s k r e f t e r@49.0,100.0"}));
    EXPECT_EQ(Placed_texts(page, 100 - line_mm),
              (std::vector<std::string>{"Oppleggs nr.@15.0,96.9", "Kraft@52.0,96.9", "Moment@82.0,96.9"}));
    EXPECT_EQ(Placed_texts(page, 100 - 2 * line_mm),
              (std::vector<std::string>{"Maks.@45.0,93.8", "Maks.@76.0,93.8", "Min.@61.0,93.8", "Min.@93.0,93.8"}));
}

// Title, headings and three rows take six lines: the table stays where its last row ends at 2 or above,
// and otherwise starts whole on a new page under its title block, its title at 258.
TEST_F(ValuesAlongBeam, ReactionTableThatDoesNotFitStartsOnANewPage)
{
    Fixed_report_clock clock{{2024, 3, 7, 14, 5, 9}};
    Make_beam(2, 5.0f);
    const double fitting_y = 2 + 6 * line_mm + 0.01;

    print_reactions(static_cast<float>(fitting_y));
    EXPECT_EQ(page.page_number(), 1);
    EXPECT_EQ(reaction_rows().size(), 3u);

    print_reactions(static_cast<float>(fitting_y - 0.02));
    ASSERT_EQ(page.page_number(), 2);
    EXPECT_TRUE(Texts_on(page, 1).empty());
    // The title block of page 2 with its number, then the table from 258.
    EXPECT_EQ(Text_item(page, "S u p p o r t   R e a c t i o n s")->page, 2);
    EXPECT_NEAR(Text_item(page, "S u p p o r t   R e a c t i o n s")->coords[1], 258, placed);
    EXPECT_EQ(Text_item(page, " 2 ")->page, 2);
    EXPECT_EQ(reaction_rows().size(), 3u);
}

// The plan's four pages (members 4 and 5 on page 3) and one more: the table goes on on page 5 under its
// title block, titles and heading lines at 258; every row once, none below y = 2.
TEST_F(ValuesAlongBeam, LongTableGoesOnOnANewPage)
{
    Fixed_report_clock clock{{2024, 3, 7, 14, 5, 9}};
    Recalculate_five_spans_with_point_loads();
    print_option = "max2";

    ASSERT_TRUE(Print_report(page).ok);

    ASSERT_EQ(page.page_number(), 5);
    std::vector<Placed_word> words = Words_of(page);
    words.erase(std::remove_if(words.begin(), words.end(), [](const Placed_word& w) { return w.page < 4; }),
                words.end());
    const std::vector<Forces_row> rows = Forces_rows(words, placed);
    Expect_rows_of_five_loaded_spans(rows);
    for (const Page_item& item : Items_of_kind(page, "text"))
        EXPECT_GE(item.coords[1] - line_mm, 2 - placed) << item.text << " on page " << item.page;

    // Page 5: its title block, then the table's titles and heading lines at 258, and the next row directly
    // below them (it is no span's first row).
    EXPECT_NE(Text_item(page, " 5 ", 5), nullptr);
    std::vector<std::string> heading_lines_on_page_5;
    for (const Page_item& item : Items_of_kind(page, "text", 5))
        if (item.coords[1] > table_y - 3 * line_mm + placed && item.coords[1] < table_y + placed)
            heading_lines_on_page_5.push_back(item.text);
    EXPECT_EQ(heading_lines_on_page_5,
              (std::vector<std::string>{"F o r c e s   a n d   M o m e n t s", "D e f o r m a t i o n s", "Span no.",
                                        "xl (m)", "Shear force", "Moment", "Max.", "Max.", "Max.", "Min.", "Min.",
                                        "Min."}));
    auto first_on_page_5 = std::find_if(rows.begin(), rows.end(), [](const Forces_row& r) { return r.page == 5; });
    ASSERT_NE(first_on_page_5, rows.end());
    EXPECT_NEAR(first_on_page_5->y, table_y - 3 * line_mm, placed);
    EXPECT_TRUE(first_on_page_5->cells[0].empty());
    // The reaction table follows on page 5.
    const std::vector<Reaction_row> reactions = Reaction_rows(words, placed);
    ASSERT_EQ(reactions.size(), 6u);
    EXPECT_EQ(reactions.front().page, 5);
}

// A new page that cannot be begun ends the table with the page's failure; nothing more is printed.
TEST_F(ValuesAlongBeam, PageThatCannotBeBegunEndsTheTable)
{
    Fixed_report_clock clock{{2024, 3, 7, 14, 5, 9}};
    Make_beam(5, 5.0f);
    for (int s = 1; s <= max_spans; ++s)
        Set_print_tenths(s, 5);
    page.failing_new_page = 2;
    page.failure_reason = "out of paper";

    const Print_result printed = Print_forces_table(page, table_x, 40, 8, 1, 5);

    EXPECT_FALSE(printed.ok);
    EXPECT_EQ(printed.reason, "out of paper");
    EXPECT_EQ(page.page_number(), 1);
    for (const Page_item& item : Items_of_kind(page, "text"))
        EXPECT_GE(item.coords[1] - line_mm, 2 - placed) << item.text;
}

// Spans of two rows each (no interior points): span 1 ends 1 above y = 2, span 2's first row (4 lower) does
// not fit. It opens page 2, still 4 below the repeated heading lines, with its span number.
TEST_F(ValuesAlongBeam, SpansFirstRowOnANewPageKeepsItsGap)
{
    Fixed_report_clock clock{{2024, 3, 7, 14, 5, 9}};
    Make_beam(2, 5.0f);
    const float y = static_cast<float>(2 + 5 * line_mm + 4 + 1);

    ASSERT_TRUE(Print_forces_table(page, table_x, y, 8, 1, 2).ok);

    ASSERT_EQ(page.page_number(), 2);
    const std::vector<Forces_row> rows = forces_rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1].page, 1);
    EXPECT_NEAR(rows[1].y - line_mm, 3, 1e-3);
    EXPECT_EQ(rows[2].page, 2);
    EXPECT_EQ(rows[2].cells[0], "2");
    EXPECT_NEAR(rows[2].y, table_y - 3 * line_mm - 4, 1e-3);
    EXPECT_NEAR(Text_item(page, "F o r c e s   a n d   M o m e n t s", 2)->coords[1], table_y, placed);
}
