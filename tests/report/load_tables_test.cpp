// The load tables of chapter 3.1 on the recorded page: the case blocks with their headings and no-load
// lines, the frames of the four tables, their rows and values, and tables of more than five rows, which
// push what follows down instead of being printed over.
//
// L is one text line of "Times New Roman" 8 in the recorded page's metric: 1.107 x 8 pt = 8.856 pt =
// 8.856 x 25.4 / 72 mm = 3.1242 mm.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "diagrams/load_lists.h"
#include "input/load_grids.h"
#include "model/model.h"
#include "report/load_chapter.h"
#include "report/load_tables.h"
#include "report/printed_beam_fixture.h"
#include "support/comma_locale.h"

namespace {
constexpr double line_height = 8 * 1.107 * 25.4 / 72;
constexpr double tolerance = 1e-4;
// The driver's chapter body and heading drop.
constexpr float body_y = 209;
constexpr float heading_drop = 3;

class LoadTables : public PrintedBeamPage {
protected:
    float print_tables()
    {
        float end_y = 0;
        Print_load_tables(page, 15, body_y, 8, end_y, heading_drop);
        return end_y;
    }

    // The one text, at (x, y).
    void expect_text(const std::string& text, double x, double y) const
    {
        const std::vector<Page_item> found = texts(text);
        ASSERT_EQ(found.size(), 1u) << '"' << text << '"';
        EXPECT_NEAR(found[0].coords[0], x, tolerance) << '"' << text << '"';
        EXPECT_NEAR(found[0].coords[1], y, tolerance) << '"' << text << '"';
    }
    // A horizontal rule of the table from x to x + width at y.
    void expect_rule(double x, double y, double width) const
    {
        EXPECT_EQ(lines(x, y, x + width, y).size(), 1u) << "rule at " << x << ", " << y;
    }

    // Every case loaded with one uniform load, so that each prints its tables.
    void load_every_case()
    {
        Add_uniform(load_state.g, 1, 2);
        Add_uniform(load_state.q1, 1, 4);
        Add_uniform(load_state.q2, 1, 1);
    }
};

// The lowest end of every line whose top lies in (below, above].
double lowest_line_end(const Recorded_printer_page& page, double above, double below)
{
    double lowest = above;
    for (const Page_item& line : Items_of_kind(page, "line")) {
        const double top = std::max(line.coords[1], line.coords[3]);
        if (top <= above + tolerance && top > below + tolerance)
            lowest = std::min({lowest, line.coords[1], line.coords[3]});
    }
    return lowest;
}
}

TEST_F(LoadTables, AllCasesLoadedStandTheirStepApart)
{
    load_every_case();

    const float end_y = print_tables();

    // G's heading 3 below the body, its tables 5 below that; each next heading 26 below the tables' top, its
    // tables 4 below it: 206, 201, 175, 171, 145, 141, and the chapter goes on at 141 - 26 = 115.
    expect_text("Permanent loads G: ", 15, 206);
    expect_text("Variable loads Q1: ", 15, 175);
    expect_text("Variable loads Q2: ", 15, 145);
    for (const char* heading : {"Permanent loads G: ", "Variable loads Q1: ", "Variable loads Q2: "})
        EXPECT_TRUE(texts(heading)[0].font.bold) << heading;
    for (double top : {201.0, 171.0, 141.0})
        expect_rule(15, top, 27);
    EXPECT_FLOAT_EQ(end_y, 115);
    EXPECT_EQ(page.font().name, "Times New Roman");
    EXPECT_FALSE(page.font().bold);
}

TEST_F(LoadTables, PermanentCaseWithoutLoadPrintsItsAsteriskLines)
{
    Add_uniform(load_state.q1, 1, 4);
    no_load_g = true;

    print_tables();

    EXPECT_EQ(Placed_texts(page)[0], "Permanent loads G: @15.0,206.0");
    const std::vector<std::string> lines = {"* ", "* ", "No permanent load: ", "*", "*"};
    const std::vector<Page_item> printed = Items_of_kind(page, "text");
    ASSERT_GE(printed.size(), 7u);
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(printed[i + 1].text, lines[i]);
        EXPECT_NEAR(printed[i + 1].coords[0], 15, tolerance);
        EXPECT_NEAR(printed[i + 1].coords[1], 203 - static_cast<double>(i) * line_height, tolerance) << lines[i];
        EXPECT_FALSE(printed[i + 1].font.bold);
    }
    // Q1 follows 20 below the body's y, with no G table drawn above it.
    expect_text("Variable loads Q1: ", 15, 189);
    for (const Page_item& line : Items_of_kind(page, "line"))
        EXPECT_LE(std::max(line.coords[1], line.coords[3]), 185 + tolerance);
}

TEST_F(LoadTables, SelfWeightNoteWithEmptyTables)
{
    self_weight_on = true;
    Add_uniform(load_state.q1, 1, 4);

    print_tables();

    expect_text("Permanent loads G:", 15, 206);
    EXPECT_TRUE(texts("Permanent loads G:")[0].font.bold);
    expect_text("(Selfweight of beam included as permanent load)", 40, 206);
    EXPECT_FALSE(texts("(Selfweight of beam included as permanent load)")[0].font.bold);
    EXPECT_TRUE(texts("Permanent loads G: ").empty());
    // G's tables are printed, empty: the uniform one five empty rows deep, the others with their band.
    expect_rule(15, 201 - 10 - 5 * line_height, 27);
    expect_rule(47, 201 - 13, 47);
    expect_rule(99, 201 - 13, 36);
    expect_rule(140, 201 - 13, 36);
    EXPECT_TRUE(texts("No permanent load: ").empty());
}

TEST_F(LoadTables, VariableCaseWithoutLoadAndEmptyQ2Tables)
{
    Add_uniform(load_state.g, 1, 2);
    no_load_q1 = true;

    const float end_y = print_tables();

    expect_text("Variable loads Q1: ", 15, 175);
    expect_text("No variable load: ", 15, 172 - 2 * line_height);
    // Q2 20 below Q1's heading, its tables whatever it holds: 4 below the heading, 26 to the end.
    expect_text("Variable loads Q2: ", 15, 155);
    expect_rule(15, 151 - 10 - 5 * line_height, 27);
    expect_rule(47, 151 - 13, 47);
    expect_rule(99, 151 - 13, 36);
    expect_rule(140, 151 - 13, 36);
    EXPECT_FLOAT_EQ(end_y, 125);
}

TEST_F(LoadTables, NorwegianTexts)
{
    language_code = "Nor";
    Add_uniform(load_state.g, 1, 2);
    no_load_q1 = true;

    print_tables();

    expect_text("Permanent last G: ", 15, 206);
    expect_text("Ingen nyttelast: ", 15, 172 - 2 * line_height);
    expect_text("Variabel last Q1: ", 15, 175);
    expect_text("Variabel last Q2: ", 15, 155);
    for (const char* title : {"Jevnt fordelt last", "Trapes laster", "Moment laster", "Punkt laster"})
        EXPECT_EQ(texts(title).size(), 2u) << title;
    EXPECT_EQ(texts("Felt").size(), 8u);
    EXPECT_TRUE(texts("Span").empty());
    // The column headings are the same in both languages.
    for (const char* heading : {"Q", "Q1", "Q2 ", "x1", "x2", "M", "P"})
        EXPECT_EQ(texts(heading).size(), 2u) << heading;
    EXPECT_EQ(texts("x ").size(), 4u);

    model_reset();
    language_code = "Nor";
    self_weight_on = true;
    no_load_q1 = true;
    page = Recorded_printer_page();
    Set_report_scale(page);
    print_tables();
    expect_text("Permanent last G:", 15, 206);
    expect_text("(Egenvekt av bjelke er inkludert som permanent last)", 40, 206);

    model_reset();
    language_code = "Nor";
    no_load_g = true;
    page = Recorded_printer_page();
    Set_report_scale(page);
    print_tables();
    expect_text("Ingen permanent last: ", 15, 203 - 2 * line_height);
}

// The four tables of one case side by side, 5 apart: 15 + 27 + 5 = 47, 47 + 47 + 5 = 99, 99 + 36 + 5 = 140,
// and the point table ends at 140 + 36 = 176. Each frame: rules at t, t - 4 and t - 8 across the table, the
// outer edges from the bottom up to t, the inner ones from the bottom up to t - 4.
TEST_F(LoadTables, FramesOfTheFourTables)
{
    Add_uniform(load_state.g, 1, 2);
    Add_trapezoid(load_state.g, 2, 1, 3, 0.5f, 2);
    Add_moment(load_state.g, 1, 10, 1);
    Add_point(load_state.g, 2, 5, 1);
    Add_point(load_state.g, 2, 6, 2);
    no_load_q1 = true;

    print_tables();

    const double t = 201;
    struct Frame {
        const char* title;
        double left, width, title_dx;
        std::vector<double> inner;
        int rows;
    };
    const Frame frames[] = {{"Uniform loads", 15, 27, 1, {9}, 5},
                            {"Trapezoidal loads", 47, 47, 5, {9, 18, 27, 37}, 1},
                            {"Moment loads", 99, 36, 5, {12, 24}, 1},
                            {"Point loads", 140, 36, 5, {12, 24}, 2}};
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.title);
        // The title at (left + 5, t - 0.5), the uniform table's at left + 1.
        const std::vector<Page_item> title = texts(f.title);
        ASSERT_EQ(title.size(), 2u);
        EXPECT_NEAR(title[0].coords[0], f.left + f.title_dx, tolerance);
        EXPECT_NEAR(title[0].coords[1], t - 0.5, tolerance);
        EXPECT_FALSE(title[0].font.bold);
        for (double rule : {t, t - 4, t - 8})
            expect_rule(f.left, rule, f.width);
        // The bottom rule 1 below the last row: 9 + rows lines + 1 below the top.
        const double bottom = t - 10 - f.rows * line_height;
        expect_rule(f.left, bottom, f.width);
        EXPECT_EQ(lines(f.left, bottom, f.left, t).size(), 1u);
        EXPECT_EQ(lines(f.left + f.width, bottom, f.left + f.width, t).size(), 1u);
        for (double dx : f.inner)
            EXPECT_EQ(lines(f.left + dx, bottom, f.left + dx, t - 4).size(), 1u) << "inner rule at " << dx;
    }
    // Column headings on t - 4.5, each at its place.
    const std::vector<std::string> headings = Placed_texts(page, t - 4.5);
    EXPECT_EQ(headings,
              (std::vector<std::string>{"Span@16.0,196.5", "Q@27.0,196.5", "Span@48.0,196.5", "Q1@58.0,196.5",
                                        "Q2 @67.0,196.5", "x1@76.0,196.5", "x2@86.0,196.5", "Span@100.0,196.5",
                                        "M@113.0,196.5", "x @125.0,196.5", "Span@141.0,196.5", "P@154.0,196.5",
                                        "x @166.0,196.5"}));
    // Rows from t - 9, one line apart: the point table's two rows.
    EXPECT_EQ(Placed_texts(page, t - 9 - line_height),
              (std::vector<std::string>{" 2 @141.0,188.9", "6.00@153.0,188.9", "2.00@165.0,188.9"}));
    // The rules are drawn at the width in force, which the tables leave alone.
    for (const Page_item& line : Items_of_kind(page, "line"))
        EXPECT_EQ(line.draw_width, 1);
}

// Each table's cells on its first row, t - 9, at the value columns: span, then values by their patterns.
TEST_F(LoadTables, ValuesByTheirColumnsPatterns)
{
    Uniform_loads uniform;
    uniform.count = 2;
    uniform.span[1] = 1;
    uniform.q[1] = 2;
    uniform.span[2] = 3;
    uniform.q[2] = -0.125f;
    Trapezoid_loads trap;
    trap.count = 1;
    trap.span[1] = 2;
    trap.q1[1] = 3;
    trap.q2[1] = -6.5f;
    trap.x1[1] = 1.5f;
    trap.x2[1] = 2.25f;
    Moment_loads moment;
    moment.count = 1;
    moment.span[1] = 4;
    moment.m[1] = -15.256f;
    moment.x[1] = 0.5f;
    Point_loads point;
    point.count = 1;
    point.span[1] = 5;
    point.p[1] = 0;
    point.x[1] = 12.345f;

    Print_uniform_load_table(page, 15, 200, 8, uniform);
    Print_trap_load_table(page, 47, 200, 8, trap);
    Print_moment_load_table(page, 99, 200, 8, moment);
    Print_point_load_table(page, 140, 200, 8, point);

    // "0.00" keeps the sign: -0.125 rounds half away from zero to -0.13; the trapezoid's start x1 prints three
    // decimals and its end two; the moment "#0.00"; a point load of 0 prints 0.00.
    EXPECT_EQ(Placed_texts(page, 191),
              (std::vector<std::string>{" 1 @16.0,191.0", "2.00@26.0,191.0", " 2 @48.0,191.0", "3.00@57.0,191.0",
                                        "-6.50@66.0,191.0", "1.500@75.0,191.0", "2.25@85.0,191.0",
                                        " 4 @100.0,191.0", "-15.26@112.0,191.0", "0.50@124.0,191.0",
                                        " 5 @141.0,191.0", "0.00@153.0,191.0", "12.35@165.0,191.0"}));
    // Two uniform loads print two rows; the three other rows are empty, and the table keeps its five.
    EXPECT_EQ(Placed_texts(page, 191 - line_height), (std::vector<std::string>{" 3 @16.0,187.9", "-0.13@26.0,187.9"}));
    EXPECT_EQ(lines(15, 200 - 10 - 5 * line_height, 42, 200 - 10 - 5 * line_height).size(), 1u);
    // The widths the tables recorded; the point table keeps none.
    EXPECT_EQ(load_table_width_uniform, 27);
    EXPECT_EQ(load_table_width_trap, 47);
    EXPECT_EQ(load_table_width_moment, 36);
}

// The system's decimal mark, whatever the process locale: a trapezoid from x1 1.5 to x2 2.25 m of 3 to 6.5
// kN/m prints 1,500 and 2,25 on a comma system, 1.500 and 2.25 on a point system under a comma locale.
TEST_F(LoadTables, DecimalMarkOfTheSystemUnderACommaLocale)
{
    Add_trapezoid(load_state.g, 1, 3, 6.5f, 1.5f, 2.25f);
    decimal_comma = 1;
    Print_trap_load_table(page, 47, 200, 8, load_state.g.trapezoid);
    EXPECT_EQ(Placed_texts(page, 191), (std::vector<std::string>{" 1 @48.0,191.0", "3,00@57.0,191.0",
                                                                 "6,50@66.0,191.0", "1,500@75.0,191.0",
                                                                 "2,25@85.0,191.0"}));

    const Locale_for_test comma(norwegian_locale);
    ASSERT_TRUE(comma.active()) << "run ./setup.sh, which installs Debian's locales";
    decimal_comma = 0;
    page = Recorded_printer_page();
    Set_report_scale(page);
    Print_trap_load_table(page, 47, 200, 8, load_state.g.trapezoid);
    EXPECT_EQ(Placed_texts(page, 191), (std::vector<std::string>{" 1 @48.0,191.0", "3.00@57.0,191.0",
                                                                 "6.50@66.0,191.0", "1.500@75.0,191.0",
                                                                 "2.25@85.0,191.0"}));
}

TEST_F(LoadTables, CountOutsideTheListPrintsWhatTheListHolds)
{
    Trapezoid_loads trap;
    trap.count = -3;
    Point_loads point;
    point.count = 40;
    for (int i = 1; i <= max_point_loads; ++i) {
        point.span[i] = 1;
        point.p[i] = static_cast<float>(i);
        point.x[i] = 0.1f * static_cast<float>(i);
    }

    const float trap_bottom = Print_trap_load_table(page, 47, 200, 8, trap);
    const float point_bottom = Print_point_load_table(page, 140, 200, 8, point);

    EXPECT_FLOAT_EQ(trap_bottom, 187);
    EXPECT_NEAR(point_bottom, 200 - 10 - 10 * line_height, tolerance);
    EXPECT_EQ(texts("10.00").size(), 1u);
}

TEST_F(LoadTables, SixTrapezoidRowsPushQ1Down)
{
    for (int i = 0; i < 6; ++i)
        Add_trapezoid(load_state.g, 1, 1, 2, 0.1f * static_cast<float>(i), 0.1f * static_cast<float>(i) + 0.05f);
    Add_uniform(load_state.q1, 1, 4);

    const float end_y = print_tables();

    // The bottom rule 1 below the sixth row: 201 - 10 - 6 L = 172.25; Q1's heading 1 below it, 171.25, and
    // its tables 4 lower.
    const double bottom = 201 - 10 - 6 * line_height;
    expect_rule(47, bottom, 47);
    expect_text("Variable loads Q1: ", 15, bottom - 1);
    expect_rule(15, bottom - 5, 27);
    EXPECT_NEAR(end_y, bottom - 5 - 26 - 30, 1e-3);
}

// Every table of every case from no row to its most: no heading and no table starts above the bottom rule
// of the case before it, and the chapter goes on below the last table.
struct Overflow_case {
    Load_case load_case;
    Load_kind kind;
    int rows;
};
void PrintTo(const Overflow_case& c, std::ostream* os)
{
    *os << static_cast<int>(c.load_case) << "/" << static_cast<int>(c.kind) << "/" << c.rows;
}

class LoadTablesOverflow : public LoadTables, public testing::WithParamInterface<Overflow_case> {};

TEST_P(LoadTablesOverflow, NothingPrintedOverTheCaseBefore)
{
    const Overflow_case c = GetParam();
    load_every_case();
    Case_load_lists& lists = Load_lists_of(c.load_case);
    lists = {};
    for (int i = 1; i <= c.rows; ++i) {
        const float x = 0.2f * static_cast<float>(i);
        switch (c.kind) {
        case Load_kind::uniform: Add_uniform(lists, i, 1); break;
        case Load_kind::trapezoid: Add_trapezoid(lists, 1, 1, 2, x, x + 0.1f); break;
        case Load_kind::point: Add_point(lists, 1, 1, x); break;
        case Load_kind::moment: Add_moment(lists, 1, 1, x); break;
        }
    }

    const float end_y = print_tables();

    const double headings[] = {texts("Permanent loads G: ")[0].coords[1], texts("Variable loads Q1: ")[0].coords[1],
                               texts("Variable loads Q2: ")[0].coords[1], end_y};
    for (int k = 0; k < 3; ++k) {
        const double bottom = lowest_line_end(page, headings[k], headings[k + 1]);
        EXPECT_LT(headings[k + 1], bottom) << "case " << k;
        // The texts of the case stay above its bottom rule.
        for (const Page_item& text : Items_of_kind(page, "text")) {
            if (text.coords[1] >= headings[k] || text.coords[1] <= headings[k + 1])
                continue;
            EXPECT_GE(text.coords[1] - line_height, bottom - tolerance) << text.text;
        }
    }
    // Three cases of ten rows still leave room on page 1 (about 66).
    EXPECT_GT(end_y, 60);
}

std::vector<Overflow_case> overflow_cases()
{
    std::vector<Overflow_case> cases;
    for (Load_case load_case : {Load_case::g, Load_case::q1, Load_case::q2})
        for (auto [kind, most] : {std::pair{Load_kind::uniform, max_uniform_loads},
                                  std::pair{Load_kind::trapezoid, max_trap_loads},
                                  std::pair{Load_kind::point, max_point_loads},
                                  std::pair{Load_kind::moment, max_moment_loads}})
            for (int rows = 0; rows <= most; ++rows)
                cases.push_back({load_case, kind, rows});
    return cases;
}

std::string overflow_case_name(const testing::TestParamInfo<Overflow_case>& info)
{
    const char* cases[] = {"g", "q1", "q2"};
    const char* kinds[] = {"uniform", "trapezoid", "point", "moment"};
    return std::string(cases[static_cast<int>(info.param.load_case)]) + "_" +
           kinds[static_cast<int>(info.param.kind)] + "_" + std::to_string(info.param.rows);
}

INSTANTIATE_TEST_SUITE_P(EveryTable, LoadTablesOverflow, testing::ValuesIn(overflow_cases()), overflow_case_name);

TEST_F(LoadTables, TenRowsInEveryCaseEndNear66)
{
    for (Load_case load_case : {Load_case::g, Load_case::q1, Load_case::q2})
        for (int i = 1; i <= 10; ++i)
            Add_point(Load_lists_of(load_case), 1, 1, 0.1f * static_cast<float>(i));

    const float end_y = print_tables();

    // Each case's step is 10 + 10 L + 1 = 42.24 below its tables' top: 201 - 42.24 - 4 - 42.24 - 4 - 42.24.
    EXPECT_NEAR(end_y, 201 - 3 * (11 + 10 * line_height) - 8, 1e-3);
    EXPECT_NEAR(end_y, 66.27, 0.01);
}
