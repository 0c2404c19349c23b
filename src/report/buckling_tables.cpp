// The stiffener table of chapter 4.0, the buckling-parameter table of chapter 5.0 (with its frame alone when no
// buckling check applies) and the load-level symbol beside it. Page units (mm), y upward; every cell is
// printed at its (x, row top) and ends its line, so that the rows are one text line of the font apart.
// Moment factors are those the check used at each flange's governing combination.
#include "report/buckling_tables.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "checks/ltb_check.h"
#include "checks/solved_buckling_notes.h"
#include "model/language_text.h"
#include "model/model.h"
#include "model/section_types.h"
#include "platform/invariant.h"
#include "platform/number_format.h"
#include "platform/picture_registry.h"
#include "report/wrapped_text.h"

namespace {
constexpr const char* table_font = "Times New Roman";
constexpr const char* not_available = "N/A";

// A heading text at (x + dx, y - dy) of the table's corner.
struct Placed_text {
    const char* text;
    float dx;
    float dy;
};

// ---- Stiffener table: columns at x, x + 8, x + 22 and x + 50.
constexpr float stiffener_width = 50;
constexpr float stiffener_rules[] = {0, 8, 22, stiffener_width};
constexpr float span_number_dx = 2;
constexpr float end_stiffener_dx = 9;
constexpr float spacing_dx = 32;
constexpr float header_depth = 8;  // the header rule lies 8 below the top, the first row 1 below it

// Two heading lines whose tops lie 1 and 5 below the top.
constexpr Placed_text stiffener_headings_english[] = {
    {"Span ", 1, 1}, {"no. ", 1, 5},
    {"Support ", 9, 1}, {"stiffeners ", 9, 5},
    {"Distance between", 24, 1}, {"web stiffeners (mm)", 24, 5},
};
constexpr Placed_text stiffener_headings_norwegian[] = {
    {"Felt", 1, 1}, {" nr.", 1, 5},
    {"Ende ", 9, 1}, {"stivere", 9, 5},
    {"Avstand mellom", 24, 1}, {"steg stivere (mm)", 24, 5},
};

// ---- Buckling-parameter table: 94 wide; the group headings above yA = y - 4, the sub-headings above
// yB = y - 8, then the rows.
constexpr float ltb_width = 94;
constexpr float group_depth = 4;
constexpr float span_number_column = 8;  // the group rule leaves the span-number column open
constexpr float k_top_dx = 10;
constexpr float k_bot_dx = 18;
constexpr float restraints_top_dx = 29;
constexpr float restraints_bot_dx = 37;
constexpr float c_columns_dx = 40;
constexpr float c_column_width = 9;

constexpr Placed_text group_headings_english[] = {
    {"Span ", 1, 1}, {"no. ", 1, 5}, {" k ", 14, 0.5f}, {"Restraints", 24.5f, 0.5f},
    {"C - values top", 41, 0.5f}, {"C - values bot.", 69, 0.5f},
};
constexpr Placed_text group_headings_norwegian[] = {
    {"Felt ", 1, 1}, {"nr ", 1, 5}, {" k ", 14, 1}, {"Stagpunkter", 25, 1},
    {" C - verdier top", 41, 0.5f}, {" C - verdier bunn", 69, 0.5f},
};
// Below yA.
constexpr Placed_text sub_headings_english[] = {
    {"Top ", 10, 0.5f}, {"Top ", 26, 0.5f}, {"Bot.", 18, 0.5f}, {"Bot.", 34, 0.5f},
};
constexpr Placed_text sub_headings_norwegian[] = {
    {"Top ", 10, 1}, {"Top ", 26, 1}, {"Bunn", 17, 1}, {"Bunn", 33, 1},
};
constexpr Placed_text c_headings[] = {
    {"C1", 42, 0.5f}, {"C2", 51, 0.5f}, {"C3", 60, 0.5f}, {"C1", 69, 0.5f}, {"C2", 78, 0.5f}, {"C3", 87, 0.5f},
};

// The vertical rules, each drawn upward. In the full table those between the two columns of a pair or the C
// columns of one flange end at yA, the others at the top. In the table without values only the span-number
// column and the outer frame run through the rows; the rest start at yB.
struct Vertical_rule {
    float dx;
    bool to_top;
    bool through_rows;
};
constexpr Vertical_rule ltb_rules[] = {
    {0, true, true},    {8, true, true},    {16, false, false}, {24, true, false},
    {32, false, false}, {40, true, false},  {49, false, false}, {58, false, false},
    {67, true, false},  {76, false, false}, {85, false, false}, {ltb_width, true, true},
};

// The banner of the table without values, 20 right of its corner.
constexpr float banner_dx = 20;
constexpr float banner_rise = 2;
// The root statement stands just under the bottom rule.
constexpr float note_drop = 0.5f;

// ---- Load-level symbol.
constexpr int load_level_top = 1;
constexpr int load_level_typed = 4;
constexpr float level_picture_width = 20;
constexpr float level_picture_height = 15;
constexpr float typed_picture_width = 16;
constexpr float typed_picture_height = 12;
constexpr float z_caption_drop = 12;
constexpr float z_value_drop = 15;
constexpr float z_value_dx = 6;

void Table_font(Printer_page& page, int16_t size)
{
    page.set_font(table_font, size, false);
    page.set_font_italic(false);
    page.set_font_underline(false);
}

template <size_t N>
void Print_headings(Printer_page& page, float x, float y, const Placed_text (&headings)[N])
{
    for (const Placed_text& h : headings)
        page.text(x + h.dx, y - h.dy, h.text);
}

// The headings of the report's language; none for another code, as every text of the report.
template <size_t N, size_t M>
void Print_headings_in_language(Printer_page& page, float x, float y, const Placed_text (&english)[N],
                                const Placed_text (&norwegian)[M])
{
    if (language_code == "Eng")
        Print_headings(page, x, y, english);
    else if (language_code == "Nor")
        Print_headings(page, x, y, norwegian);
}

// The rows of the last code check; the tables hold five spans at most.
int Table_rows()
{
    return std::clamp<int>(readback_span_count, 0, max_spans);
}

float Current_y(const Printer_page& page)
{
    return static_cast<float>(page.current_y());
}

std::string Span_number(int span)
{
    return Format_printed_number(static_cast<float>(span));
}

// The frame and headings of the buckling table, both forms; returns with the current y at the first row's top.
void Print_ltb_header(Printer_page& page, float x, float y, int16_t size)
{
    Table_font(page, size);
    page.line(x, y, x + ltb_width, y);
    const float ya = y - group_depth;
    const float yb = y - header_depth;
    Print_headings_in_language(page, x, y, group_headings_english, group_headings_norwegian);
    page.line(x + span_number_column, ya, x + ltb_width, ya);
    Print_headings_in_language(page, x, ya, sub_headings_english, sub_headings_norwegian);
    Print_headings(page, x, ya, c_headings);
    page.line(x, yb, x + ltb_width, yb);
    page.set_current_y(yb - 1);
}

void Print_ltb_rules(Printer_page& page, float x, float y, float ye, bool with_values)
{
    const float ya = y - group_depth;
    const float yb = y - header_depth;
    for (const Vertical_rule& r : ltb_rules) {
        const float from = with_values || r.through_rows ? ye : yb;
        page.line(x + r.dx, from, x + r.dx, r.to_top ? y : ya);
    }
}

// One flange's three C cells.
struct Flange_cells {
    std::string c1, c2, c3;
    bool typed = false;
};

std::string Factor(float value)
{
    // A factor that overflowed is no figure to print (never "inf" or "nan" in the report).
    return std::isfinite(value) ? Format_number(value, "0.000") : not_available;
}

// C2 multiplies the load height: a span checked without transverse load has none, and a restraint segment
// has one only when it carries load (then the check stores the 0.45 it used). C3 enters only through the
// mono-symmetry of the singly symmetric I.
Flange_cells Flange_factors(int span, bool bottom)
{
    const int c = (bottom ? uf_ltb_max_bot_comb : uf_ltb_max_top_comb)[span];
    Zolm_check(c >= 0 && c <= max_combinations, "a governing combination of the check's tables");
    // A continuously restrained flange has no buckling check, so no factors belong to it; nor has a span or a
    // flange that could not be verified (its lines say "not verifiable"; its factors would print as 0, or as
    // the table's factors of a check that was never made).
    if (Flange_held_unchecked(span, bottom) || span_not_verifiable[span] ||
        (bottom ? ltb_bot_not_verifiable : ltb_top_not_verifiable)[span])
        return {not_available, not_available, not_available, false};
    const bool c3_applies = section_type == section_mono_i;
    if (Flange_checked_in_segments(span, bottom)) {
        const float c2 = (bottom ? ltb_c2_seg_bot : ltb_c2_seg_top)[span][c];
        return {Factor((bottom ? ltb_c1_seg_bot : ltb_c1_seg_top)[span][c]), c2 > 0 ? Factor(c2) : not_available,
                c3_applies ? Factor((bottom ? ltb_c3_seg_bot : ltb_c3_seg_top)[span][c]) : not_available, false};
    }
    return {Factor((bottom ? ltb_c1_bot : ltb_c1_top)[span][c]),
            Span_carries_transverse_load(span) ? Factor((bottom ? ltb_c2_bot : ltb_c2_top)[span][c])
                                               : not_available,
            c3_applies ? Factor((bottom ? ltb_c3_bot : ltb_c3_top)[span][c]) : not_available,
            Flange_factors_typed(span, bottom)};
}

void Print_flange_cells(Printer_page& page, const float (&cell_x)[3], float y, const Flange_cells& cells)
{
    page.set_font_underline(cells.typed);
    page.text(cell_x[0], y, cells.c1);
    page.text(cell_x[1], y, cells.c2);
    page.text(cell_x[2], y, cells.c3);
    page.set_font_underline(false);
}

// Whether any span of the table is due the statement.
bool Statement_due(bool (*due)(int))
{
    for (int s = 1; s <= Table_rows(); ++s)
        if (due(s))
            return true;
    return false;
}

// An italic note under the table at (x, y), within `width` (beside the table stands the load-level symbol):
// one line, smaller where it is long, or two where even the smallest legible size is too wide.
void Print_fitted_note(Printer_page& page, float x, float y, float width, const std::string& note)
{
    page.set_font_italic(true);
    Print_fitted_lines(page, x, y, Fit_note(page, note, width, page.text_height("0")));
    page.set_font_italic(false);
}

// The same within the height from y down to `floor`, in up to three lines: a full table leaves the last
// statement two lines of the smallest printed size.
void Print_note_above(Printer_page& page, float x, float y, float width, float floor, const std::string& note)
{
    page.set_font_italic(true);
    Print_fitted_lines(page, x, y, Fit_lines(page, note, width, y - floor, page.font().size, 3));
    page.set_font_italic(false);
}
}

void Print_stiffener_table(Printer_page& page, float x, float y, int16_t size)
{
    Table_font(page, size);
    page.line(x, y, x + stiffener_width, y);
    Print_headings_in_language(page, x, y, stiffener_headings_english, stiffener_headings_norwegian);
    page.line(x, y - header_depth, x + stiffener_width, y - header_depth);
    page.set_current_y(y - header_depth - 1);
    for (int s = 1; s <= Table_rows(); ++s) {
        const float yr = Current_y(page);
        page.text(x + span_number_dx, yr, Span_number(s));
        page.text(x + end_stiffener_dx, yr,
                  end_stiffener_type[s] == 0 ? In_language("Weak", "Myke")
                                             : In_language("Stiff", "Stive"));
        page.text(x + spacing_dx, yr, web_stiffener_flag[s] == 0 ? "" : Format_number(web_stiffener_spacing[s], "0"));
    }
    const float yb = Current_y(page) - 1;
    page.line(x, yb, x + stiffener_width, yb);
    for (float dx : stiffener_rules)
        page.line(x + dx, yb, x + dx, y);
}

void Print_ltb_table(Printer_page& page, float x, float y, int16_t size)
{
    Print_ltb_header(page, x, y, size);
    for (int s = 1; s <= Table_rows(); ++s) {
        const float yr = Current_y(page);
        page.text(x + span_number_dx, yr, Span_number(s));
        page.text(x + k_top_dx, yr, Format_number(ltb_k_top[s], "0.0"));
        page.text(x + k_bot_dx, yr, Format_number(ltb_k_bot[s], "0.0"));
        page.text(x + restraints_top_dx, yr, Format_number(ltb_restraints_top[s], "0"));
        page.text(x + restraints_bot_dx, yr, Format_number(ltb_restraints_bot[s], "0"));
        Print_ltb_c_values(page, x + c_columns_dx, yr, c_column_width, c_column_width, c_column_width,
                           c_column_width, c_column_width, static_cast<int16_t>(s));
    }
    const float ye = Current_y(page) - 1;
    page.line(x, ye, x + ltb_width, ye);
    // The factors of the spans with figures from the eigenvalue solution are its equivalents: the table
    // says so under its bottom rule, the root's statement first, the spans' one line under it. Where a
    // moment load entered a solution, or a cantilever's model held a flange, how follows, with the spans'
    // statement where it is due too, in the room left above the restraint plot.
    float note_y = ye - note_drop;
    if (Statement_due(Cantilever_root_note_due)) {
        Print_fitted_note(page, x, note_y, ltb_width, Cantilever_root_note());
        note_y = Current_y(page);
    }
    const bool span_solution = Statement_due(Span_solution_note_due);
    std::string last;
    for (const auto& [due, note] : {std::pair{Statement_due(Couple_note_due), &Couple_note},
                                    std::pair{Statement_due(Held_flange_note_due), &Held_flange_note}})
        if (due)
            last += (last.empty() ? "" : ". ") + note();
    if (last.empty()) {
        if (span_solution)
            Print_fitted_note(page, x, note_y, ltb_width, Span_solution_note());
    } else {
        Print_note_above(page, x, note_y, ltb_width, y - ltb_statements_depth,
                         span_solution ? Span_solution_note() + ". " + last : last);
    }
    Print_ltb_rules(page, x, y, ye, true);
}

void Print_ltb_table_none(Printer_page& page, float x, float y, int16_t size)
{
    Print_ltb_header(page, x, y, size);
    for (int s = 1; s <= Table_rows(); ++s)
        page.text(x + span_number_dx, Current_y(page), Span_number(s));
    const float ye = Current_y(page) - 1;
    page.line(x, ye, x + ltb_width, ye);
    const float ym = (ye + y - header_depth) / 2 + banner_rise;
    page.text(x + banner_dx, ym,
              In_language("************  No torsional buckling *********",
                          "**************  Ingen Vipping **************"));
    Print_ltb_rules(page, x, y, ye, false);
}

void Print_ltb_c_values(Printer_page& page, float x, float y, float w1, float w2, float w3, float w4, float w5,
                        int16_t span)
{
    Zolm_check(span >= 1 && span <= max_spans, "a row of a span of the beam");
    const float top[3] = {x + 1, x + w1 + 1, x + w1 + w2 + 1};
    const float first_bottom = x + w1 + w2 + w3 + 1;
    const float bottom[3] = {first_bottom, first_bottom + w4, first_bottom + w4 + w5};
    Print_flange_cells(page, top, y, Flange_factors(span, false));
    Print_flange_cells(page, bottom, y, Flange_factors(span, true));
}

void Print_load_level(Printer_page& page, float x, float y)
{
    const int level = load_level_option;
    if (level < load_level_top || level > load_level_typed)
        return;
    const std::string picture = "Pic_loadlevel" + std::to_string(level);
    if (level != load_level_typed) {
        Paint_picture(page, picture, x, y, level_picture_width, level_picture_height);
        return;
    }
    Paint_picture(page, picture, x, y, typed_picture_width, typed_picture_height);
    page.text(x, y - z_caption_drop, "Z-distance from Cog");
    page.text(x, y - z_value_drop, "Za=");
    const std::string z = Format_number(load_level_z, "0");
    page.text(x + z_value_dx, y - z_value_drop, z);
    page.text(x + z_value_dx + static_cast<float>(page.text_width(z)), y - z_value_drop, "mm");
}
