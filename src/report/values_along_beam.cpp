// Chapter 4.2: the envelopes of shear, moment and deflection at the print points of every span, and the
// reactions of every support. A row never runs off the page: the table goes on on a new page under its
// titles and heading lines, and the reaction table moves to a new page whole.
#include "report/values_along_beam.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/language_text.h"
#include "model/model.h"
#include "platform/number_format.h"
#include "report/report_pages.h"

namespace {
constexpr const char* body_font = "Times New Roman";

// The lowest y a printed line may reach; a row whose text would end below it goes on a new page.
constexpr float page_bottom = 2;
// A table taken up on a new page stands where the optional page's first table stands, 4 below its heading.
constexpr float continued_table_y = 258;
// The first row of a span stands this far below the line before it.
constexpr float span_gap = 4;
// A calculation point is printed where a print point lies closer than this (m): both sets are built by the
// same repeated single-precision additions, which agree far closer, and no two points of a set are closer.
constexpr float same_point = 0.0001f;

// Every value is placed by the width of its measured text and printed as its printed text: the trailing
// blank of "##0.00 " ends the digits one blank's width left of the column's right edge.
constexpr const char* two_decimals_blank = "##0.00 ";
constexpr const char* two_decimals = "##0.00";
constexpr const char* one_decimal = "##0.0";

// What an interior row prints of a column; the first and the end row print every column.
enum class Interior_cell { always, above_zero, below_zero };

struct Value_column {
    float (*value)(int s, int m);
    float right;
    const char* measured;
    const char* printed;
    Interior_cell interior;
};

const Value_column forces_columns[] = {
    {[](int s, int m) { return calc_point_x[s][m]; }, 35, two_decimals_blank, two_decimals, Interior_cell::always},
    {[](int s, int m) { return env_shear_max[s][m]; }, 51, two_decimals_blank, two_decimals_blank,
     Interior_cell::above_zero},
    {[](int s, int m) { return env_shear_min[s][m]; }, 67, two_decimals_blank, two_decimals_blank,
     Interior_cell::below_zero},
    {[](int s, int m) { return env_moment_max[s][m]; }, 83, two_decimals_blank, two_decimals_blank,
     Interior_cell::above_zero},
    {[](int s, int m) { return env_moment_min[s][m]; }, 100, two_decimals_blank, two_decimals_blank,
     Interior_cell::below_zero},
    {[](int s, int m) { return env_deflection_max[s][m]; }, 122, one_decimal, one_decimal, Interior_cell::above_zero},
    {[](int s, int m) { return env_deflection_min[s][m]; }, 134, one_decimal, one_decimal, Interior_cell::below_zero},
};

// The reactions of support k (its ordinal among the supports from the left), all printed, zeros included.
const Value_column reaction_columns[] = {
    {[](int k, int) { return env_support_force_max[k]; }, 51, two_decimals_blank, two_decimals_blank,
     Interior_cell::always},
    {[](int k, int) { return env_support_force_min[k]; }, 67, two_decimals_blank, two_decimals_blank,
     Interior_cell::always},
    {[](int k, int) { return env_support_moment_max[k]; }, 83, two_decimals_blank, two_decimals_blank,
     Interior_cell::always},
    {[](int k, int) { return env_support_moment_min[k]; }, 99, two_decimals_blank, two_decimals_blank,
     Interior_cell::always},
};

// The span number and the node number stand at this x of the page.
constexpr float row_label_x = 20;

struct Placed_label {
    float x;
    const char* english;
    const char* norwegian;
};

// The three lines above the rows: the bold titles on y, then two lines of headings. "Span no." and
// "Support no." stand at the table's x, every other text at its place of the page.
struct Table_heading {
    std::vector<Placed_label> titles;
    std::vector<Placed_label> headings;
    std::vector<Placed_label> extremes;
};

const Table_heading forces_heading{
    {{49, "F o r c e s   a n d   M o m e n t s", "K r e f t e r   o g   M o m e n t e r"},
     {111, "D e f o r m a t i o n s", "D e f o r m a s j o n e r"}},
    {{0, "Span no.", "Felt nr."}, {27, "xl (m)", "xl (m)"}, {50, "Shear force", "Skjærkraft"},
     {82, "Moment", "Moment"}},
    {{45, "Max.", "Maks."}, {76, "Max.", "Maks."}, {117, "Max.", "Maks."},
     {61, "Min.", "Min."}, {93, "Min.", "Min."}, {130, "Min.", "Min."}},
};

const Table_heading reactions_heading{
    {{49, "S u p p o r t   R e a c t i o n s", "O p p l e g g s k r e f t e r"}},
    {{0, "Support no.", "Oppleggs nr."}, {52, "Force", "Kraft"}, {82, "Moment", "Moment"}},
    {{45, "Max.", "Maks."}, {76, "Max.", "Maks."}, {61, "Min.", "Min."}, {93, "Min.", "Min."}},
};
// The label at 0 of the heading lines stands at the table's x.
constexpr float at_table_x = 0;

float current_y(const Printer_page& page)
{
    return static_cast<float>(page.current_y());
}

// Height of one text line at the current font.
float line_height(const Printer_page& page)
{
    return static_cast<float>(page.text_height("0"));
}

void print_labels(Printer_page& page, float x, float y, const std::vector<Placed_label>& labels)
{
    for (const Placed_label& label : labels)
        page.text(label.x == at_table_x ? x : label.x, y, In_language(label.english, label.norwegian));
}

// Titles on y in bold, headings on the two lines below, each line where the one before left the position (an
// empty label moves it all the same); leaves the position at the start of the line below them and the
// font plain. Italic and underline left on by an earlier chapter are put off.
void print_heading(Printer_page& page, float x, float y, int16_t size, const Table_heading& heading)
{
    page.set_font(body_font, size, true);
    page.set_font_italic(false);
    page.set_font_underline(false);
    print_labels(page, x, y, heading.titles);
    page.set_font_bold(false);
    const float headings_y = current_y(page);
    print_labels(page, x, headings_y, heading.headings);
    const float extremes_y = current_y(page);
    print_labels(page, x, extremes_y, heading.extremes);
}

void print_right_aligned(Printer_page& page, const Value_column& column, float y, float value)
{
    const double width = page.text_width(Format_number(value, column.measured));
    page.text(column.right - width, y, Format_number(value, column.printed));
}

bool prints_in_interior_row(Interior_cell cell, float value)
{
    switch (cell) {
    case Interior_cell::always: return true;
    case Interior_cell::above_zero: return value > 0;
    case Interior_cell::below_zero: return value < 0;
    }
    return true;
}

// The rows of span s, by calculation point: the start (point 1), the interior points that lie on a print
// point, the end (point 2). Neither count is trusted past the tables' last point.
std::vector<int> row_points(int s)
{
    std::vector<int> points{1};
    const int last_calc = std::min<int>(n_calc_points[s], max_calc_points);
    const int last_print = std::min<int>(n_print_points[s], max_calc_points);
    for (int m = 3; m <= last_calc; ++m)
        for (int t = 3; t <= last_print; ++t)
            if (std::fabs(calc_point_x[s][m] - print_point_x[s][t]) < same_point) {
                points.push_back(m);
                break;
            }
    points.push_back(2);
    return points;
}

// One row on y; an interior row leaves the cells of maxima that are not positive and of minima that are not
// negative empty. The position column always prints, so the position is left on the line below.
void print_forces_row(Printer_page& page, int s, int m, bool interior, float y)
{
    if (m == 1)
        page.text(row_label_x, y, Format_number(s, "##"));
    for (const Value_column& column : forces_columns) {
        const float value = column.value(s, m);
        if (!interior || prints_in_interior_row(column.interior, value))
            print_right_aligned(page, column, y, value);
    }
}

// Whether the line of a text printed on y ends above the page's lowest line.
bool fits(const Printer_page& page, float y, int lines = 1)
{
    return y - static_cast<float>(lines) * line_height(page) >= page_bottom;
}
}

Print_result Print_forces_table(Printer_page& page, float x, float y, int16_t size, int16_t first_span,
                                int16_t last_span)
{
    print_heading(page, x, y, size, forces_heading);
    const int first = std::max<int>(first_span, 1);
    const int last = std::min<int>(last_span, max_spans);
    for (int s = first; s <= last; ++s) {
        const std::vector<int> points = row_points(s);
        for (size_t r = 0; r < points.size(); ++r) {
            const bool first_row = r == 0;
            float row_y = current_y(page) - (first_row ? span_gap : 0);
            if (!fits(page, row_y)) {
                if (Print_result begun = Begin_report_page(page); !begun.ok)
                    return begun;
                print_heading(page, x, continued_table_y, size, forces_heading);
                row_y = current_y(page) - (first_row ? span_gap : 0);
            }
            print_forces_row(page, s, points[r], !first_row && r + 1 < points.size(), row_y);
        }
    }
    return Print_result::done();
}

Print_result Print_reactions_table(Printer_page& page, float x, float y, int16_t size)
{
    const int last_node = std::min<int>(n_nodes, max_nodes);
    std::vector<int> supports;
    for (int i = 1; i <= last_node; ++i)
        if (node_support_code[i] == "R" || node_support_code[i] == "I")
            supports.push_back(i);

    page.set_font(body_font, size, false);
    const int heading_lines = 3;
    if (!fits(page, y, heading_lines + static_cast<int>(supports.size()))) {
        if (Print_result begun = Begin_report_page(page); !begun.ok)
            return begun;
        y = continued_table_y;
    }
    print_heading(page, x, y, size, reactions_heading);
    int k = 0;
    for (int node : supports) {
        ++k;
        const float row_y = current_y(page);
        page.text(row_label_x, row_y, Format_number(node, "0 "));
        for (const Value_column& column : reaction_columns)
            print_right_aligned(page, column, row_y, column.value(k, 0));
    }
    return Print_result::done();
}
