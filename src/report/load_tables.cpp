// Chapter 3.1, the loads as entered: per load case a bold heading and the case's four tables side by side,
// or a block of asterisk lines when the case has no load.
//
// Notation: page units, y upwards; y0 the chapter body's y, d the heading drop, t the top edge of a case's
// tables, L one text line of the body font.
#include "report/load_tables.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/beam.h"
#include "model/language_text.h"
#include "model/loads.h"
#include "model/report_state.h"
#include "platform/number_format.h"
#include "report/load_chapter.h"

namespace {
constexpr const char* body_font = "Times New Roman";

// The frame of a table, below its top edge t.
constexpr float title_drop = 0.5f;
constexpr float title_rule_drop = 4;
constexpr float column_heading_drop = 4.5f;
constexpr float heading_rule_drop = 8;
constexpr float first_row_drop = 9;
constexpr float below_last_row = 1;
constexpr float empty_table_depth = 13;  // a band of 5 under the heading rule

constexpr float table_gap = 5;
constexpr int uniform_rows = 5;

// The case blocks. G's tables stand 5 below its heading, those of Q1 and Q2 4 below theirs; a case without
// load takes 20 from the chapter's y (G) or from its heading (Q1) to the next heading, its asterisk lines
// beginning 3 below its heading.
constexpr float self_weight_note_dx = 25;
constexpr float g_tables_drop = 5;
constexpr float q_tables_drop = 4;
constexpr float no_load_lines_drop = 3;
constexpr float no_load_depth = 20;
// From the tables' top edge to the next heading: the depth of the uniform table with its five rows (10 + 5 L,
// about 25.6 in Times 8) and a little. A deeper table would reach over the next heading, so the next heading
// then stands 1 below its bottom rule instead.
constexpr float case_step = 26;
constexpr float below_deepest_table = 1;

struct Column {
    float start;              // from the table's left edge; an inner rule stands there (but at 0)
    const char* heading;      // the same in both languages unless heading_nor is given
    const char* heading_nor;
    float heading_dx;
    float value_dx;
};

struct Table_layout {
    const char* title_eng;
    const char* title_nor;
    float title_dx;
    float width;
    std::vector<Column> columns;
};

const Column span_column{0, "Span", "Felt", 1, 1};

const Table_layout uniform_table{"Uniform loads", "Jevnt fordelt last", 1, 27,
                                 {span_column, {9, "Q", nullptr, 12, 11}}};
const Table_layout trap_table{"Trapezoidal loads", "Trapes laster", 5, 47,
                              {span_column,
                               {9, "Q1", nullptr, 11, 10},
                               {18, "Q2 ", nullptr, 20, 19},
                               {27, "x1", nullptr, 29, 28},
                               {37, "x2", nullptr, 39, 38}}};
const Table_layout moment_table{"Moment loads", "Moment laster", 5, 36,
                                {span_column, {12, "M", nullptr, 14, 13}, {24, "x ", nullptr, 26, 25}}};
const Table_layout point_table{"Point loads", "Punkt laster", 5, 36,
                               {span_column, {12, "P", nullptr, 14, 13}, {24, "x ", nullptr, 26, 25}}};

using Row = std::vector<std::string>;

// The rows a list prints: its count, within the list's size.
int rows_of(int16_t count, int list_size)
{
    return std::clamp<int>(count, 0, list_size);
}

std::string span_text(int16_t span)
{
    return Format_printed_number(span);
}

std::string heading_text(const Column& column)
{
    return column.heading_nor ? In_language(column.heading, column.heading_nor) : column.heading;
}

// The frame, the title and headings and the rows; the y of the bottom rule.
float print_table(Printer_page& page, float x, float t, const Table_layout& layout, const std::vector<Row>& rows)
{
    const float right = x + layout.width;
    page.line(x, t, right, t);
    page.text(x + layout.title_dx, t - title_drop, In_language(layout.title_eng, layout.title_nor));
    page.line(x, t - title_rule_drop, right, t - title_rule_drop);
    for (const Column& column : layout.columns)
        page.text(x + column.heading_dx, t - column_heading_drop, heading_text(column));
    page.line(x, t - heading_rule_drop, right, t - heading_rule_drop);

    float bottom = t - empty_table_depth;
    if (!rows.empty()) {
        // Every cell is one printed line: the next row stands where the last cell's line break left.
        double row_y = t - first_row_drop;
        for (const Row& row : rows) {
            const double y = row_y;
            for (size_t c = 0; c < row.size() && c < layout.columns.size(); ++c) {
                page.text(x + layout.columns[c].value_dx, y, row[c]);
                row_y = page.current_y();
            }
        }
        bottom = static_cast<float>(row_y) - below_last_row;
    }

    page.line(x, bottom, right, bottom);
    page.line(x, bottom, x, t);
    for (const Column& column : layout.columns)
        if (column.start > 0)
            page.line(x + column.start, bottom, x + column.start, t - title_rule_drop);
    page.line(right, bottom, right, t);
    return bottom;
}

void set_table_font(Printer_page& page, int16_t size)
{
    page.set_font(body_font, size, false);
}

// "* ", "* ", the message, "*", "*", one line apart from y, each from x.
void print_no_load_lines(Printer_page& page, float x, float y, const std::string& message)
{
    double line_y = y;
    for (const std::string& text : {std::string("* "), std::string("* "), message, std::string("*"), std::string("*")}) {
        page.text(x, line_y, text);
        line_y = page.current_y();
    }
}

// The four tables of a case side by side from (x, t); the y of the next heading.
float print_case_tables(Printer_page& page, float x, float t, int16_t size, const Case_load_lists& loads)
{
    const float uniform_bottom = Print_uniform_load_table(page, x, t, size, loads.uniform);
    float lowest = uniform_bottom;
    lowest = std::min(lowest, Print_trap_load_table(page, x + load_table_width_uniform + table_gap, t, size,
                                                     loads.trapezoid));
    lowest = std::min(lowest, Print_moment_load_table(
                                  page, x + load_table_width_uniform + load_table_width_trap + 2 * table_gap, t,
                                  size, loads.moment));
    lowest = std::min(lowest, Print_point_load_table(page,
                                                     x + load_table_width_uniform + load_table_width_trap +
                                                         load_table_width_moment + 3 * table_gap,
                                                     t, size, loads.point));
    const int deepest_rows = std::max({rows_of(loads.trapezoid.count, max_trap_loads),
                                       rows_of(loads.moment.count, max_moment_loads),
                                       rows_of(loads.point.count, max_point_loads)});
    if (deepest_rows > uniform_rows)
        return lowest - below_deepest_table;
    return t - case_step;
}

void print_case_heading(Printer_page& page, float x, float y, const std::string& heading)
{
    page.set_font_bold(true);
    page.text(x, y, heading);
    page.set_font_bold(false);
}
}

float Print_uniform_load_table(Printer_page& page, float x, float t, int16_t size, const Uniform_loads& loads)
{
    set_table_font(page, size);
    load_table_width_uniform = uniform_table.width;
    const int count = rows_of(loads.count, max_uniform_loads);
    std::vector<Row> rows;
    for (int i = 1; i <= uniform_rows; ++i) {
        if (i <= count)
            rows.push_back({span_text(loads.span[i]), Format_number(loads.q[i], "0.00")});
        else
            rows.push_back({"", ""});
    }
    return print_table(page, x, t, uniform_table, rows);
}

float Print_trap_load_table(Printer_page& page, float x, float t, int16_t size, const Trapezoid_loads& loads)
{
    set_table_font(page, size);
    load_table_width_trap = trap_table.width;
    std::vector<Row> rows;
    for (int i = 1; i <= rows_of(loads.count, max_trap_loads); ++i)
        rows.push_back({span_text(loads.span[i]), Format_number(loads.q1[i], "0.00"),
                        Format_number(loads.q2[i], "0.00"), Format_number(loads.x1[i], "0.000"),
                        Format_number(loads.x2[i], "0.00")});
    return print_table(page, x, t, trap_table, rows);
}

float Print_moment_load_table(Printer_page& page, float x, float t, int16_t size, const Moment_loads& loads)
{
    set_table_font(page, size);
    load_table_width_moment = moment_table.width;
    std::vector<Row> rows;
    for (int i = 1; i <= rows_of(loads.count, max_moment_loads); ++i)
        rows.push_back({span_text(loads.span[i]), Format_number(loads.m[i], "#0.00"),
                        Format_number(loads.x[i], "0.00")});
    return print_table(page, x, t, moment_table, rows);
}

float Print_point_load_table(Printer_page& page, float x, float t, int16_t size, const Point_loads& loads)
{
    set_table_font(page, size);
    std::vector<Row> rows;
    for (int i = 1; i <= rows_of(loads.count, max_point_loads); ++i)
        rows.push_back({span_text(loads.span[i]), Format_number(loads.p[i], "0.00"),
                        Format_number(loads.x[i], "0.00")});
    return print_table(page, x, t, point_table, rows);
}

void Print_load_tables(Printer_page& page, float x, float y, int16_t size, float& end_y, float heading_drop)
{
    load_table_width_uniform = 0;
    load_table_width_trap = 0;
    load_table_width_moment = 0;
    page.set_font(body_font, size, true);

    const float g_heading_y = y - heading_drop;
    if (self_weight_on) {
        page.text(x, g_heading_y, In_language("Permanent loads G:", "Permanent last G:"));
        page.set_font_bold(false);
        page.text(x + self_weight_note_dx, g_heading_y,
                  In_language("(Selfweight of beam included as permanent load)",
                              "(Egenvekt av bjelke er inkludert som permanent last)"));
    } else {
        page.text(x, g_heading_y, In_language("Permanent loads G: ", "Permanent last G: "));
    }
    page.set_font_bold(false);
    float q1_heading_y = 0;
    if (no_load_g) {
        print_no_load_lines(page, x, g_heading_y - no_load_lines_drop,
                            In_language("No permanent load: ", "Ingen permanent last: "));
        q1_heading_y = y - no_load_depth;
    } else {
        q1_heading_y = print_case_tables(page, x, g_heading_y - g_tables_drop, size, load_state.g);
    }

    print_case_heading(page, x, q1_heading_y, In_language("Variable loads Q1: ", "Variabel last Q1: "));
    float q2_heading_y = 0;
    if (no_load_q1) {
        print_no_load_lines(page, x, q1_heading_y - no_load_lines_drop,
                            In_language("No variable load: ", "Ingen nyttelast: "));
        q2_heading_y = q1_heading_y - no_load_depth;
    } else {
        q2_heading_y = print_case_tables(page, x, q1_heading_y - q_tables_drop, size, load_state.q1);
    }

    // Q2 prints its tables, empty or not.
    print_case_heading(page, x, q2_heading_y, In_language("Variable loads Q2: ", "Variabel last Q2: "));
    end_y = print_case_tables(page, x, q2_heading_y - q_tables_drop, size, load_state.q2);
}
