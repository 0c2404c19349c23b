// The stiffener table, the buckling-parameter table (with values and without) and the load-level symbol on
// the recorded page, at the places the report gives them: (15, 258), (69, 258) and (167, 258). Every position
// below is the layout by hand: a text line of Times New Roman 8 is L = 1.107 x 8 pt = 8.856 pt = 3.1242 mm
// on the recorded page, a character 0.5 x 8 pt = 1.4111 mm wide. Check results are set in the model, so the
// printed factors are exact; the factors of a real check follow at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "checks/whole_beam_fixture.h"
#include "diagrams/picture_symbols.h"
#include "dialogs/buckling/buckling_pictures.h"
#include "model/model.h"
#include "model/section_types.h"
#include "report/buckling_tables.h"
#include "report/built_in_cantilever.h"
#include "report/fixed_report_clock.h"
#include "report/recorded_page_items.h"
#include "report/report_driver.h"
#include "support/comma_locale.h"

namespace {
constexpr double placed = 1e-4;
constexpr double line_height = 1.107 * 8 * 25.4 / 72;  // 3.1242 mm
constexpr double char_width = 0.5 * 8 * 25.4 / 72;    // 1.4111 mm
constexpr float table_y = 258;
constexpr float stiffener_x = 15;
constexpr float ltb_x = 69;
constexpr float symbol_x = 167;
constexpr double first_row = 249;  // 8 to the header rule, 1 more to the first row's top

// The bottom rule of a table of n rows: one line per row below the first row's top, and 1 lower.
double bottom_rule(int rows)
{
    return first_row - rows * line_height - 1;
}

struct Line {
    double x1, y1, x2, y2;
};
void PrintTo(const Line& l, std::ostream* os)
{
    *os << "(" << l.x1 << ", " << l.y1 << ") - (" << l.x2 << ", " << l.y2 << ")";
}

// The lines drawn, in order and in the direction they were drawn, each at width 6.
void expect_lines(const Recorded_printer_page& page, const std::vector<Line>& expected)
{
    const std::vector<Page_item> lines = Items_of_kind(page, "line");
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const Line& e = expected[i];
        const std::vector<double>& c = lines[i].coords;
        EXPECT_TRUE(std::abs(c[0] - e.x1) < placed && std::abs(c[1] - e.y1) < placed &&
                    std::abs(c[2] - e.x2) < placed && std::abs(c[3] - e.y2) < placed)
            << "line " << i << ": drawn (" << c[0] << ", " << c[1] << ") - (" << c[2] << ", " << c[3]
            << "), expected " << testing::PrintToString(e);
        EXPECT_EQ(lines[i].draw_width, 6) << "line " << i;
    }
}

// The one text printed at (x, y); "" when there is none, a failure when there are several.
const Page_item* text_at(const Recorded_printer_page& page, double x, double y)
{
    const Page_item* found = nullptr;
    int count = 0;
    for (const Page_item& item : page.items)
        if (item.kind == "text" && std::abs(item.coords[0] - x) < placed && std::abs(item.coords[1] - y) < placed) {
            found = &item;
            ++count;
        }
    EXPECT_LE(count, 1) << "texts at (" << x << ", " << y << ")";
    return found;
}
std::string text_there(const Recorded_printer_page& page, double x, double y)
{
    const Page_item* item = text_at(page, x, y);
    return item ? item->text : "";
}

class BucklingTables : public testing::Test {
protected:
    void SetUp() override
    {
        model_reset();
        Set_report_scale(page);
        // The title block of page 2 leaves its frame's width.
        page.set_draw_width(6);
        language_code = "Eng";
        readback_span_count = 1;
        section_type = section_hea;
    }

    Recorded_printer_page page;
};
}

// ---- Stiffener table

// Five rows, one text line apart; the bottom rule at 249 - 5 L - 1 = 232.379; the vertical rules drawn from
// the bottom up, the last ending at (65, 258), where the table leaves the position.
TEST_F(BucklingTables, StiffenerTableOfFiveSpans)
{
    readback_span_count = 5;

    Print_stiffener_table(page, stiffener_x, table_y, 8);

    const double yb = bottom_rule(5);
    EXPECT_NEAR(yb, 232.379, 1e-3);
    expect_lines(page, {{15, 258, 65, 258},
                        {15, 250, 65, 250},
                        {15, yb, 65, yb},
                        {15, yb, 15, 258},
                        {23, yb, 23, 258},
                        {37, yb, 37, 258},
                        {65, yb, 65, 258}});
    for (int s = 1; s <= 5; ++s)
        EXPECT_EQ(text_there(page, 17, first_row - (s - 1) * line_height), " " + std::to_string(s) + " ") << s;
    EXPECT_NEAR(page.current_x(), 65, placed);
    EXPECT_NEAR(page.current_y(), 258, placed);
    for (const Page_item& t : Items_of_kind(page, "text")) {
        EXPECT_EQ(t.font.name, "Times New Roman");
        EXPECT_EQ(t.font.size, 8);
        EXPECT_FALSE(t.font.bold || t.font.italic || t.font.underline) << t.text;
    }
}

namespace {
struct Heading_case {
    const char* language;
    std::vector<std::string> upper;  // tops at 257
    std::vector<std::string> lower;  // tops at 253
};
void PrintTo(const Heading_case& c, std::ostream* os)
{
    *os << c.language;
}
class StiffenerHeadings : public BucklingTables, public testing::WithParamInterface<Heading_case> {};
}

// Both heading lines replaced, at the same places.
TEST_P(StiffenerHeadings, TwoLinesAboveTheHeaderRule)
{
    language_code = GetParam().language;
    Print_stiffener_table(page, stiffener_x, table_y, 8);
    EXPECT_EQ(Placed_texts(page, 257), GetParam().upper);
    EXPECT_EQ(Placed_texts(page, 253), GetParam().lower);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, StiffenerHeadings,
    testing::Values(Heading_case{"Eng",
                                 {"Span @16.0,257.0", "Support @24.0,257.0", "Distance between@39.0,257.0"},
                                 {"no. @16.0,253.0", "stiffeners @24.0,253.0", "web stiffeners (mm)@39.0,253.0"}},
                    Heading_case{"Nor",
                                 {"Felt@16.0,257.0", "Ende @24.0,257.0", "Avstand mellom@39.0,257.0"},
                                 {" nr.@16.0,253.0", "stivere@24.0,253.0", "steg stivere (mm)@39.0,253.0"}}),
    [](const testing::TestParamInfo<Heading_case>& info) { return std::string(info.param.language); });

namespace {
struct Stiffener_row_case {
    const char* label;
    const char* language;
    int16_t end_type;
    int16_t web_flag;
    float spacing;  // mm
    const char* support;
    const char* spacing_text;  // "": no text in the cell
};
void PrintTo(const Stiffener_row_case& c, std::ostream* os)
{
    *os << c.label;
}
class StiffenerRow : public BucklingTables, public testing::WithParamInterface<Stiffener_row_case> {};
}

// The support stiffener at 24 and the spacing in whole millimetres at 47; a row without web stiffeners still
// takes its line (the bottom rule at 249 - L - 1).
TEST_P(StiffenerRow, CellsOfOneSpan)
{
    const Stiffener_row_case& c = GetParam();
    language_code = c.language;
    end_stiffener_type[1] = c.end_type;
    web_stiffener_flag[1] = c.web_flag;
    web_stiffener_spacing[1] = c.spacing;

    Print_stiffener_table(page, stiffener_x, table_y, 8);

    EXPECT_EQ(text_there(page, 24, first_row), c.support);
    EXPECT_EQ(text_there(page, 47, first_row), c.spacing_text);
    EXPECT_NEAR(Items_of_kind(page, "line")[2].coords[1], bottom_rule(1), placed);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StiffenerRow,
    testing::Values(Stiffener_row_case{"weak_without_web_stiffeners", "Eng", 0, 0, 1500, "Weak", ""},
                    Stiffener_row_case{"stiff_spacing_rounded_up", "Eng", 1, 1, 2499.6f, "Stiff", "2500"},
                    Stiffener_row_case{"any_type_but_0_is_stiff", "Eng", 5, 1, 1250.4f, "Stiff", "1250"},
                    Stiffener_row_case{"norwegian_weak", "Nor", 0, 1, 800, "Myke", "800"},
                    Stiffener_row_case{"norwegian_stiff", "Nor", 2, 0, 800, "Stive", ""},
                    Stiffener_row_case{"flag_with_spacing_0", "Eng", 0, 1, 0, "Weak", "0"}),
    [](const testing::TestParamInfo<Stiffener_row_case>& info) { return std::string(info.param.label); });

// ---- Buckling-parameter table

namespace {
struct Ltb_heading_case {
    const char* language;
    std::vector<std::string> texts;  // in the order printed, with their places
};
void PrintTo(const Ltb_heading_case& c, std::ostream* os)
{
    *os << c.language;
}
class LtbHeadings : public BucklingTables, public testing::WithParamInterface<Ltb_heading_case> {};

// The C sub-headings are the same in both languages: at 69 + 42, + 51, + 60 and 69 + 69, + 78, + 87.
const std::vector<std::string> c_sub_headings = {"C1@111.0,253.5", "C2@120.0,253.5", "C3@129.0,253.5",
                                                 "C1@138.0,253.5", "C2@147.0,253.5", "C3@156.0,253.5"};
std::vector<std::string> with_c_sub_headings(std::vector<std::string> texts)
{
    texts.insert(texts.end(), c_sub_headings.begin(), c_sub_headings.end());
    return texts;
}
}

// The group headings from the top (y = 258), the sub-headings from yA = 254, both tables alike; in the table
// without values the rows add their span numbers only, and the banner.
TEST_P(LtbHeadings, GroupAndSubHeadings)
{
    language_code = GetParam().language;
    for (auto print : {Print_ltb_table, Print_ltb_table_none}) {
        page = Recorded_printer_page();
        Set_report_scale(page);
        print(page, ltb_x, table_y, 8);
        std::vector<std::string> texts = Placed_texts(page);
        ASSERT_GE(texts.size(), GetParam().texts.size());
        texts.resize(GetParam().texts.size());
        EXPECT_EQ(texts, GetParam().texts);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LtbHeadings,
    testing::Values(Ltb_heading_case{"Eng", with_c_sub_headings({"Span @70.0,257.0", "no. @70.0,253.0",
                                                                 " k @83.0,257.5", "Restraints@93.5,257.5",
                                                                 "C - values top@110.0,257.5",
                                                                 "C - values bot.@138.0,257.5", "Top @79.0,253.5",
                                                                 "Top @95.0,253.5", "Bot.@87.0,253.5",
                                                                 "Bot.@103.0,253.5"})},
                    Ltb_heading_case{"Nor", with_c_sub_headings({"Felt @70.0,257.0", "nr @70.0,253.0",
                                                                 " k @83.0,257.0", "Stagpunkter@94.0,257.0",
                                                                 " C - verdier top@110.0,257.5",
                                                                 " C - verdier bunn@138.0,257.5",
                                                                 "Top @79.0,253.0", "Top @95.0,253.0",
                                                                 "Bunn@86.0,253.0", "Bunn@102.0,253.0"})}),
    [](const testing::TestParamInfo<Ltb_heading_case>& info) { return std::string(info.param.language); });

// The frame of the full table: the group rule leaves the span-number column open; the rules between the two
// columns of a pair and between the C columns of a flange end at yA = 254, the others at the top.
TEST_F(BucklingTables, LtbTableRules)
{
    readback_span_count = 3;

    Print_ltb_table(page, ltb_x, table_y, 8);

    const double ye = bottom_rule(3);
    expect_lines(page, {{69, 258, 163, 258},  {77, 254, 163, 254},  {69, 250, 163, 250},  {69, ye, 163, ye},
                        {69, ye, 69, 258},    {77, ye, 77, 258},    {85, ye, 85, 254},    {93, ye, 93, 258},
                        {101, ye, 101, 254},  {109, ye, 109, 258},  {118, ye, 118, 254},  {127, ye, 127, 254},
                        {136, ye, 136, 258},  {145, ye, 145, 254},  {154, ye, 154, 254},  {163, ye, 163, 258}});
    EXPECT_NEAR(page.current_x(), 163, placed);
    EXPECT_NEAR(page.current_y(), 258, placed);
}

// k with one decimal at 79 and 87, restraint counts whole at 98 and 106 (a count above 6 as stored), the
// span number at 71; the rows one text line apart.
TEST_F(BucklingTables, LtbTableRowValues)
{
    readback_span_count = 2;
    ltb_k_top[1] = 2.0f;
    ltb_k_bot[1] = 0.7f;
    ltb_restraints_top[1] = 2;
    ltb_restraints_bot[1] = 0;
    ltb_k_top[2] = 0.96f;  // 1.0 to one decimal
    ltb_k_bot[2] = 1.25f;  // half away from zero: 1.3
    ltb_restraints_top[2] = 6;
    ltb_restraints_bot[2] = 7;

    Print_ltb_table(page, ltb_x, table_y, 8);

    const double row2 = first_row - line_height;
    EXPECT_EQ(Placed_texts(page, first_row).size(), 11u);
    EXPECT_EQ(text_there(page, 71, first_row), " 1 ");
    EXPECT_EQ(text_there(page, 79, first_row), "2.0");
    EXPECT_EQ(text_there(page, 87, first_row), "0.7");
    EXPECT_EQ(text_there(page, 98, first_row), "2");
    EXPECT_EQ(text_there(page, 106, first_row), "0");
    EXPECT_EQ(text_there(page, 71, row2), " 2 ");
    EXPECT_EQ(text_there(page, 79, row2), "1.0");
    EXPECT_EQ(text_there(page, 87, row2), "1.3");
    EXPECT_EQ(text_there(page, 98, row2), "6");
    EXPECT_EQ(text_there(page, 106, row2), "7");
}

// The process's C library locale has no say: the program's own decimal mark is used.
TEST_F(BucklingTables, LtbTableNumbersUnderACommaLocale)
{
    const Locale_for_test comma(norwegian_locale);
    ASSERT_TRUE(comma.active());
    ltb_k_top[1] = 2.0f;
    ltb_c1_top[1][0] = 1.132f;
    span_loaded[1] = true;

    Print_ltb_table(page, ltb_x, table_y, 8);
    EXPECT_EQ(text_there(page, 79, first_row), "2.0");
    EXPECT_EQ(text_there(page, 110, first_row), "1.132");

    page = Recorded_printer_page();
    Set_report_scale(page);
    decimal_comma = 1;
    Print_ltb_table(page, ltb_x, table_y, 8);
    EXPECT_EQ(text_there(page, 79, first_row), "2,0");
    EXPECT_EQ(text_there(page, 110, first_row), "1,132");
}

namespace {
// The six C cells of span 1 and whether each is underlined.
struct C_cells {
    std::vector<std::string> texts;
    std::vector<bool> underlined;
};

struct C_case {
    const char* label;
    void (*set)();  // the span's state on top of the fixture's
    std::vector<std::string> texts;  // top C1 C2 C3, bottom C1 C2 C3
    std::vector<bool> underlined;
};
void PrintTo(const C_case& c, std::ostream* os)
{
    *os << c.label;
}

// Governing combinations 3 (top) and 4 (bottom); factors of a flange without restraint points there, those of
// its governing segment beside them, and values in every other combination that must not be read.
void Factors_in_the_model()
{
    uf_ltb_max_top_comb[1] = 3;
    uf_ltb_max_bot_comb[1] = 4;
    for (int c = 0; c <= max_combinations; ++c) {
        ltb_c1_top[1][c] = ltb_c2_top[1][c] = ltb_c3_top[1][c] = 9.999f;
        ltb_c1_bot[1][c] = ltb_c2_bot[1][c] = ltb_c3_bot[1][c] = 9.999f;
        ltb_c1_seg_top[1][c] = ltb_c3_seg_top[1][c] = ltb_c1_seg_bot[1][c] = ltb_c3_seg_bot[1][c] = 9.999f;
    }
    ltb_c1_top[1][3] = 1.132f;
    ltb_c2_top[1][3] = 0.459f;
    ltb_c3_top[1][3] = 0.525f;
    ltb_c1_bot[1][4] = 1.2846f;  // 1.285 to three decimals
    ltb_c2_bot[1][4] = 0.0f;
    ltb_c3_bot[1][4] = 0.411f;
    ltb_c1_seg_top[1][3] = 1.046f;
    ltb_c3_seg_top[1][3] = 0.998f;
    ltb_c1_seg_bot[1][4] = 1.77f;
    ltb_c3_seg_bot[1][4] = 0.85f;
    span_loaded[1] = true;
}

class LtbCValues : public BucklingTables, public testing::WithParamInterface<C_case> {
protected:
    C_cells cells_of_row(double y) const
    {
        C_cells cells;
        for (double x : {110.0, 119.0, 128.0, 137.0, 146.0, 155.0}) {
            const Page_item* item = text_at(page, x, y);
            cells.texts.push_back(item ? item->text : "(none)");
            cells.underlined.push_back(item && item->font.underline);
        }
        return cells;
    }
};

const std::vector<bool> none_underlined(6, false);
const std::vector<bool> top_underlined = {true, true, true, false, false, false};
const std::vector<bool> bottom_underlined = {false, false, false, true, true, true};
}

// The six cells from x = 69 + 40: at 110, 119, 128 (top flange) and 137, 146, 155 (bottom flange).
TEST_P(LtbCValues, SixCellsOfTheRow)
{
    const C_case& c = GetParam();
    Factors_in_the_model();
    c.set();

    Print_ltb_table(page, ltb_x, table_y, 8);

    const C_cells cells = cells_of_row(first_row);
    EXPECT_EQ(cells.texts, c.texts);
    EXPECT_EQ(cells.underlined, c.underlined);
    EXPECT_FALSE(page.font().underline);
}

INSTANTIATE_TEST_SUITE_P(
    States, LtbCValues,
    testing::Values(
        C_case{"singly_symmetric_i_shows_c3", [] { section_type = section_mono_i; },
               {"1.132", "0.459", "0.525", "1.285", "0.000", "0.411"}, none_underlined},
        C_case{"other_sections_no_c3", [] {}, {"1.132", "0.459", "N/A", "1.285", "0.000", "N/A"}, none_underlined},
        C_case{"unloaded_span_no_c2", [] { span_loaded[1] = false; },
               {"1.132", "N/A", "N/A", "1.285", "N/A", "N/A"}, none_underlined},
        // The check takes a span under its self-weight alone as loaded, C2 included.
        C_case{"self_weight_alone_is_a_load",
               [] {
                   span_loaded[1] = false;
                   self_weight_on = true;
                   self_weight_span[1] = 0.42f;
               },
               {"1.132", "0.459", "N/A", "1.285", "0.000", "N/A"}, none_underlined},
        C_case{"restraint_points_on_the_top_flange",
               [] {
                   section_type = section_mono_i;
                   ltb_restraints_top[1] = 2;
                   c_manual_on[1] = c_typed_top[1] = true;
               },
               {"1.046", "N/A", "0.998", "1.285", "0.000", "0.411"}, none_underlined},
        C_case{"restraint_points_other_section",
               [] { ltb_restraints_bot[1] = 2; }, {"1.132", "0.459", "N/A", "1.770", "N/A", "N/A"}, none_underlined},
        // A segment that carries transverse load is checked with C2 = 0.45, which the check keeps.
        C_case{"loaded_segment_c2",
               [] {
                   ltb_restraints_top[1] = 2;
                   ltb_c2_seg_top[1][3] = 0.45f;
               },
               {"1.046", "0.450", "N/A", "1.285", "0.000", "N/A"}, none_underlined},
        C_case{"typed_top_flange_underlined",
               [] { c_manual_on[1] = c_typed_top[1] = true; },
               {"1.132", "0.459", "N/A", "1.285", "0.000", "N/A"}, top_underlined},
        C_case{"typed_bottom_flange_underlined",
               [] { c_manual_on[1] = c_typed_bot[1] = true; },
               {"1.132", "0.459", "N/A", "1.285", "0.000", "N/A"}, bottom_underlined},
        // Manual input switched off: the check formed the factors itself.
        C_case{"typed_factors_not_in_use",
               [] { c_typed_top[1] = c_typed_bot[1] = true; },
               {"1.132", "0.459", "N/A", "1.285", "0.000", "N/A"}, none_underlined},
        C_case{"typed_on_an_unloaded_span",
               [] {
                   span_loaded[1] = false;
                   c_manual_on[1] = c_typed_top[1] = true;
               },
               {"1.132", "N/A", "N/A", "1.285", "N/A", "N/A"}, none_underlined},
        C_case{"continuously_restrained_top_flange",
               [] {
                   top_flange_restrained[1] = -1;
                   c_manual_on[1] = c_typed_top[1] = true;
               },
               {"N/A", "N/A", "N/A", "1.285", "0.000", "N/A"}, none_underlined},
        C_case{"continuously_restrained_bottom_flange", [] { bot_flange_restrained[1] = -1; },
               {"1.132", "0.459", "N/A", "N/A", "N/A", "N/A"}, none_underlined},
        // No check run yet: the cells of combination 0.
        C_case{"governing_combination_0",
               [] {
                   uf_ltb_max_top_comb[1] = uf_ltb_max_bot_comb[1] = 0;
                   ltb_c1_top[1][0] = ltb_c2_top[1][0] = 0;
                   ltb_c1_bot[1][0] = ltb_c2_bot[1][0] = 0;
               },
               {"0.000", "0.000", "N/A", "0.000", "0.000", "N/A"}, none_underlined}),
    [](const testing::TestParamInfo<C_case>& info) { return std::string(info.param.label); });

// Called alone with widths of its own: the cells 1 right of each column start; the current y one text line
// below the row's top, underline off.
TEST_F(BucklingTables, CValuesAtTheWidthsGiven)
{
    Factors_in_the_model();
    section_type = section_mono_i;
    c_manual_on[1] = c_typed_bot[1] = true;
    page.set_font("Times New Roman", 8, false);

    Print_ltb_c_values(page, 20, 100, 10, 11, 12, 13, 14, 1);

    EXPECT_EQ(Placed_texts(page), (std::vector<std::string>{"1.132@21.0,100.0", "0.459@31.0,100.0",
                                                            "0.525@42.0,100.0", "1.285@54.0,100.0",
                                                            "0.000@67.0,100.0", "0.411@81.0,100.0"}));
    EXPECT_NEAR(page.current_y(), 100 - line_height, placed);
    EXPECT_FALSE(page.font().underline);
}

// ---- Table without values

namespace {
struct Banner_case {
    const char* language;
    const char* banner;
};
void PrintTo(const Banner_case& c, std::ostream* os)
{
    *os << c.language;
}
class LtbTableNone : public BucklingTables, public testing::WithParamInterface<Banner_case> {};
}

// Four spans: the rows hold their span numbers only; the banner at (89, (yE + 250) / 2 + 2); below the header
// only the span-number column and the outer frame, the rule at 163 drawn last.
TEST_P(LtbTableNone, FrameSpanNumbersAndBanner)
{
    language_code = GetParam().language;
    readback_span_count = 4;
    ltb_k_top[1] = 2.0f;

    Print_ltb_table_none(page, ltb_x, table_y, 8);

    const double ye = bottom_rule(4);
    expect_lines(page, {{69, 258, 163, 258},  {77, 254, 163, 254},  {69, 250, 163, 250},  {69, ye, 163, ye},
                        {69, ye, 69, 258},    {77, ye, 77, 258},    {85, 250, 85, 254},   {93, 250, 93, 258},
                        {101, 250, 101, 254}, {109, 250, 109, 258}, {118, 250, 118, 254}, {127, 250, 127, 254},
                        {136, 250, 136, 258}, {145, 250, 145, 254}, {154, 250, 154, 254}, {163, ye, 163, 258}});
    for (int s = 1; s <= 4; ++s) {
        const double yr = first_row - (s - 1) * line_height;
        EXPECT_EQ(Placed_texts(page, yr).size(), 1u) << s;
        EXPECT_EQ(text_there(page, 71, yr), " " + std::to_string(s) + " ") << s;
    }
    const double ym = (ye + 250) / 2 + 2;
    EXPECT_EQ(text_there(page, 89, ym), GetParam().banner);
    // 16 heading texts, 4 span numbers, the banner.
    EXPECT_EQ(Items_of_kind(page, "text").size(), 16u + 4u + 1u);
    EXPECT_NEAR(page.current_x(), 163, placed);
    EXPECT_NEAR(page.current_y(), 258, placed);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LtbTableNone,
    testing::Values(Banner_case{"Eng", "************  No torsional buckling *********"},
                    Banner_case{"Nor", "**************  Ingen Vipping **************"}),
    [](const testing::TestParamInfo<Banner_case>& info) { return std::string(info.param.language); });

// ---- Load level

namespace {
// The load-level drawings stand on a 700 wide scale, 560 high for the top flange and 550 for the others; the
// red load arrow comes down from y = 5 at x = 350 (270 for the typed level, whose dimension stands right).
struct Level_case {
    int16_t option;
    double arrow_x;    // page units: 167 + width x arrow / 700
    double arrow_top;  // 258 - height x 5 / scale height
};
void PrintTo(const Level_case& c, std::ostream* os)
{
    *os << "option " << c.option;
}

class LoadLevelPage : public BucklingTables {
protected:
    void SetUp() override
    {
        BucklingTables::SetUp();
        Register_buckling_pictures();
        page.set_font("Times New Roman", 8, false);
        page.set_current_x(163);
        page.set_current_y(258);
    }

    // Every drawn item inside the rectangle from (167, 258), `width` to the right and `height` down.
    void expect_inside(double width, double height) const
    {
        for (const Page_item& item : page.items) {
            if (item.kind == "text" && item.font.name == "Times New Roman")
                continue;
            const size_t points = item.kind == "circle" || item.kind == "arc" ? 2 : item.coords.size();
            for (size_t i = 0; i + 1 < points; i += 2) {
                EXPECT_GE(item.coords[i], symbol_x - placed) << item.kind;
                EXPECT_LE(item.coords[i], symbol_x + width + placed) << item.kind;
                EXPECT_LE(item.coords[i + 1], table_y + placed) << item.kind;
                EXPECT_GE(item.coords[i + 1], table_y - height - placed) << item.kind;
            }
        }
    }

    // The red shaft of the load arrow: a vertical line.
    std::vector<Page_item> red_shafts() const
    {
        std::vector<Page_item> found;
        for (const Page_item& item : Items_of_kind(page, "line"))
            if (item.color == color_red && std::abs(item.coords[0] - item.coords[2]) < placed)
                found.push_back(item);
        return found;
    }
};
class LoadLevel : public LoadLevelPage, public testing::WithParamInterface<Level_case> {};
}

TEST_P(LoadLevel, PictureInItsRectangle)
{
    const Level_case& c = GetParam();
    load_level_option = c.option;
    load_level_z = 37.6f;

    Print_load_level(page, symbol_x, table_y);

    const std::vector<Page_item> shafts = red_shafts();
    ASSERT_EQ(shafts.size(), 1u);
    EXPECT_NEAR(shafts[0].coords[0], c.arrow_x, 1e-3);
    EXPECT_NEAR(std::max(shafts[0].coords[1], shafts[0].coords[3]), c.arrow_top, 1e-3);
    if (c.option == 4) {
        expect_inside(16, 12);
    } else {
        expect_inside(20, 15);
        // The picture does not move the position, and prints no text of the table's font.
        EXPECT_NEAR(page.current_x(), 163, placed);
        EXPECT_NEAR(page.current_y(), 258, placed);
        for (const Page_item& t : Items_of_kind(page, "text"))
            EXPECT_NE(t.font.name, "Times New Roman") << t.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Options, LoadLevel,
                         testing::Values(Level_case{1, 177, 258 - 15 * 5 / 560.0},
                                         Level_case{2, 177, 258 - 15 * 5 / 550.0},
                                         Level_case{3, 177, 258 - 15 * 5 / 550.0},
                                         Level_case{4, 167 + 16 * 270 / 700.0, 258 - 12 * 5 / 550.0}),
                         [](const testing::TestParamInfo<Level_case>& info) {
                             return "option_" + std::to_string(info.param.option);
                         });

// The typed level: its distance below the picture, "mm" touching the number (w("38") = 2 x 1.4111), the same
// texts in Norwegian; the position one text line below 258 - 15.
TEST_F(LoadLevelPage, TypedDistanceBelowThePicture)
{
    load_level_option = 4;
    load_level_z = 37.6f;
    for (const char* language : {"Eng", "Nor"}) {
        SCOPED_TRACE(language);
        language_code = language;
        page = Recorded_printer_page();
        Set_report_scale(page);
        page.set_font("Times New Roman", 8, false);

        Print_load_level(page, symbol_x, table_y);

        std::vector<std::string> texts;
        for (const Page_item& t : Items_of_kind(page, "text"))
            if (t.font.name == "Times New Roman") {
                char where[48];
                std::snprintf(where, sizeof where, "@%.3f,%.3f", t.coords[0], t.coords[1]);
                texts.push_back(t.text + where);
            }
        EXPECT_EQ(texts, (std::vector<std::string>{"Z-distance from Cog@167.000,246.000", "Za=@167.000,243.000",
                                                   "38@173.000,243.000", "mm@175.822,243.000"}));
        EXPECT_NEAR(173 + 2 * char_width, 175.822, 1e-3);
        EXPECT_NEAR(page.current_y(), 243 - line_height, placed);
    }
}

// Outside 1 to 4: nothing, and the position stays.
TEST_F(LoadLevelPage, OtherOptionsPrintNothing)
{
    for (int16_t option : {0, 5, -1}) {
        load_level_option = option;
        Print_load_level(page, symbol_x, table_y);
        EXPECT_TRUE(page.items.empty()) << option;
        EXPECT_NEAR(page.current_x(), 163, placed);
        EXPECT_NEAR(page.current_y(), 258, placed);
    }
}

// ---- On page 2 of the report

namespace {
class BucklingTablesInReport : public testing::Test {
protected:
    void SetUp() override
    {
        model_reset();
        Register_buckling_pictures();
    }
    void print() { ASSERT_TRUE(Print_report(page).ok); }

    // Start_whole_beam's welded I, 2 spans of 5 m under G 4 kN/m, checked.
    void checked_beam()
    {
        Start_whole_beam({5, 5}, "R", "R");
        Type_uniform_load(Load_case::g, 0, 1, "4");
        Type_uniform_load(Load_case::g, 1, 2, "4");
        Recalculate_whole_beam();
    }

    bool printed_on_page_2(const std::string& text) const
    {
        for (const Page_item& t : Items_of_kind(page, "text", 2))
            if (t.text == text)
                return true;
        return false;
    }

    Recorded_printer_page page;
    Fixed_report_clock clock{{2024, 3, 7, 14, 5, 9}};
};
}

// With the typed level the symbol reaches down to 243 - L; the restraint plot keeps its place: its lower
// flange band from y = 222, 36 under the tables' top, so that the statements under the fullest table end above
// the top flange's restraint points. Both tables stand under the title block of page 2 and take its line width.
TEST_F(BucklingTablesInReport, TypedLevelLeavesThePlotInItsPlace)
{
    checked_beam();
    load_level_option = 4;
    load_level_z = 37.6f;

    print();

    EXPECT_TRUE(printed_on_page_2("Za="));
    const std::vector<Page_item> boxes = Items_of_kind(page, "box", 2);
    EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [](const Page_item& b) {
        return std::abs(b.coords[0] - 15) < placed && std::abs(b.coords[1] - 222) < placed;
    }));
    EXPECT_TRUE(printed_on_page_2("C - values top"));
    EXPECT_FALSE(printed_on_page_2("************  No torsional buckling *********"));
    // The tables' top rules at the width the title block leaves.
    int top_rules = 0;
    for (const Page_item& l : Items_of_kind(page, "line", 2)) {
        const auto& c = l.coords;
        if (std::abs(c[1] - 258) < placed && std::abs(c[3] - 258) < placed &&
            ((std::abs(c[0] - 15) < placed && std::abs(c[2] - 65) < placed) ||
             (std::abs(c[0] - 69) < placed && std::abs(c[2] - 163) < placed))) {
            EXPECT_EQ(l.draw_width, 6);
            ++top_rules;
        }
    }
    EXPECT_EQ(top_rules, 2);
}

// No buckling check, or a closed section: the table without values and no load-level symbol.
TEST_F(BucklingTablesInReport, NoSymbolWithoutTheBucklingCheck)
{
    for (int closed = 0; closed <= 1; ++closed) {
        SCOPED_TRACE(closed ? "closed section" : "check off");
        checked_beam();
        ltb_check_off = closed == 0;
        section_closed = closed == 1;
        load_level_option = 4;
        page = Recorded_printer_page();

        print();

        EXPECT_TRUE(printed_on_page_2("************  No torsional buckling *********"));
        EXPECT_FALSE(printed_on_page_2("Za="));
        // Nothing right of the table beside it (the heading of chapter 5.0 stands above it, at 262).
        for (const Page_item& item : page.items) {
            if (item.page == 2 && item.coords.size() >= 2) {
                EXPECT_FALSE(item.coords[0] > 164 && item.coords[1] < 259 && item.coords[1] > 240)
                    << item.kind << " " << item.text << " at (" << item.coords[0] << ", " << item.coords[1] << ")";
            }
        }
    }
}

// ---- Factors of a real check

namespace {
class CheckedFactors : public BucklingTables {
protected:
    void print()
    {
        page = Recorded_printer_page();
        Set_report_scale(page);
        page.set_draw_width(6);
        Print_ltb_table(page, ltb_x, table_y, 8);
    }
    std::vector<const Page_item*> italic_texts() const
    {
        std::vector<const Page_item*> found;
        for (const Page_item& t : page.items)
            if (t.kind == "text" && t.font.italic)
                found.push_back(&t);
        return found;
    }
};
}

// A 6 m span under G 10 kN/m with two restraint points on the compressed top flange: every segment carries
// the load, so the governing one is checked with C2 = 0.45. Its C1 is at most the quarter-point value of the
// middle segment, 12 / (2 + 3 m1 + 4 m2 + 3 m3) with m1 = m3 = (5/12 x 7/12) / (1/2 x 1/2) = 0.97222, m2 = 1:
// 12 / 11.8333 = 1.0141.
TEST_F(CheckedFactors, LoadedSegmentPrintsItsC2)
{
    Start_whole_beam({6}, "R", "R");
    Type_uniform_load(Load_case::g, 0, 1, "10");
    ltb_restraints_top[1] = 2;
    Recalculate_whole_beam();

    print();

    EXPECT_EQ(text_there(page, 119, first_row), "0.450");
    const std::string c1 = text_there(page, 110, first_row);
    ASSERT_EQ(c1.size(), 5u) << c1;
    EXPECT_LE(std::stod(c1), 1.0141 + 5e-4) << c1;
    EXPECT_GE(std::stod(c1), 1.0) << c1;
    EXPECT_EQ(text_there(page, 128, first_row), "N/A");
}

namespace {
struct Root_case {
    const char* label;
    std::vector<float> lengths;
    const char* start;
    const char* end;
    const char* language;
    const char* note;  // nullptr: none
};
void PrintTo(const Root_case& c, std::ostream* os)
{
    *os << c.label;
}
class CantileverRoot : public CheckedFactors, public testing::WithParamInterface<Root_case> {};

// The case's beam under G 10 kN/m on the top flange of every span, recalculated, in the case's language.
void Recalculate_loaded_beam(const Root_case& c)
{
    Start_whole_beam(c.lengths, c.start, c.end);
    load_level_option = 1;
    for (int s = 1; s <= static_cast<int>(c.lengths.size()); ++s)
        Type_uniform_load(Load_case::g, s - 1, s, "10");
    Recalculate_whole_beam();
    language_code = c.language;
}
}

// A cantilever built in at a fixed support: the statement in italics under the table, within its 94; C2 of
// the equivalent C1 printed as stored (0). The spans between two supports beside an overhang are stated
// instead (below).
TEST_P(CantileverRoot, StatedUnderTheTable)
{
    const Root_case& c = GetParam();
    Recalculate_loaded_beam(c);

    print();

    const std::vector<const Page_item*> italic = italic_texts();
    if (!c.note) {
        EXPECT_TRUE(italic.empty());
        return;
    }
    // Too long for one line of the table's 94 even at 6 points (characters x 0.5 x size in points, in mm:
    // 128 characters in English, 103 in Norwegian, so 6 points would take 135.5 or 109.0 mm): two lines of
    // one size, at least 6 points, each within the width, the first at (69, yE - 0.5), the second one line
    // height (1.107 x the size) below it, together the whole note.
    ASSERT_EQ(italic.size(), 2u);
    EXPECT_EQ(italic[0]->text + " " + italic[1]->text, c.note);
    const double ye = bottom_rule(1);
    const double size = italic[0]->font.size;
    EXPECT_EQ(italic[1]->font.size, size);
    EXPECT_GE(size, 6);
    for (const Page_item* line : italic) {
        EXPECT_NEAR(line->coords[0], 69, placed);
        EXPECT_LE(line->text.size() * 0.5 * size * 25.4 / 72, 94) << line->text;
    }
    EXPECT_NEAR(italic[0]->coords[1], ye - 0.5, placed);
    EXPECT_NEAR(italic[1]->coords[1], ye - 0.5 - 1.107 * size * 25.4 / 72, placed);
    EXPECT_EQ(page.font().size, 8);
    EXPECT_FALSE(page.font().italic);
    // The compressed bottom flange of the cantilever: the equivalent C1, C2 0.
    EXPECT_EQ(text_there(page, 146, first_row), "0.000");
    EXPECT_NE(text_there(page, 137, first_row), "0.000");
    EXPECT_NEAR(page.current_x(), 163, placed);
    EXPECT_NEAR(page.current_y(), 258, placed);
}

INSTANTIATE_TEST_SUITE_P(
    Beams, CantileverRoot,
    testing::Values(Root_case{"fixed_left_free_right", {2}, "I", "F", "Eng", cantilever_note_english},
                    Root_case{"fixed_left_free_right_norwegian", {2}, "I", "F", "Nor", cantilever_note_norwegian},
                    Root_case{"free_left_fixed_right", {2}, "F", "I", "Eng", cantilever_note_english}),
    [](const testing::TestParamInfo<Root_case>& info) { return std::string(info.param.label); });

namespace {
class HeldCantileverFactors : public CheckedFactors, public testing::WithParamInterface<Held_cantilever_case> {};
}

// The held bottom flange of a cantilever takes the equivalent C1 of the cantilever's solution and C2 0, as a
// flange checked whole does, never the factors of a restraint segment; C3 enters only for the singly symmetric
// I. Under the table the root's statement, then the held flanges', in the language of the report.
TEST_P(HeldCantileverFactors, EquivalentFactorsOfTheWholeFlange)
{
    const Held_cantilever_case& c = GetParam();
    Held_built_in_cantilever(c);
    Recalculate_whole_beam();
    language_code = c.language;

    print();

    EXPECT_EQ(text_there(page, 71, first_row), " 1 ");
    EXPECT_EQ(text_there(page, 106, first_row), std::to_string(c.points));
    EXPECT_EQ(text_there(page, 137, first_row), c.c1);
    EXPECT_EQ(text_there(page, 146, first_row), "0.000");
    EXPECT_EQ(text_there(page, 155, first_row), "N/A");
    const bool norwegian = c.language == std::string("Nor");
    std::string statements;
    for (const Page_item* line : italic_texts())
        statements += (statements.empty() ? "" : " ") + line->text;
    EXPECT_EQ(statements, std::string(norwegian ? cantilever_note_norwegian : cantilever_note_english) + " " +
                              (norwegian ? held_note_norwegian : held_note_english));
}

INSTANTIATE_TEST_SUITE_P(Holds, HeldCantileverFactors, testing::ValuesIn(Held_cantilever_cases()),
                         Held_cantilever_case_name);

namespace {
class SpanSolution : public CheckedFactors, public testing::WithParamInterface<Root_case> {};
}

// The factors of a loaded span between two supports are the equivalents of its solution: one italic line at
// (69, yE - 0.5) says so, whatever the other spans (an overhang gets no statement of its own); C2 0.
TEST_P(SpanSolution, StatedUnderTheTable)
{
    const Root_case& c = GetParam();
    Recalculate_loaded_beam(c);

    print();

    const std::vector<const Page_item*> italic = italic_texts();
    ASSERT_EQ(italic.size(), 1u);
    EXPECT_EQ(italic[0]->text, c.note);
    EXPECT_NEAR(italic[0]->coords[0], 69, placed);
    EXPECT_NEAR(italic[0]->coords[1], bottom_rule(static_cast<int>(c.lengths.size())) - 0.5, placed);
    // Within the table's width: characters x 0.5 x size in points, in mm (72 characters in English, 61 in
    // Norwegian: 101.6 and 86.1 mm at 8 points, so the English line is made smaller).
    double characters = 0;
    for (unsigned char ch : std::string(c.note))
        characters += (ch & 0xC0) != 0x80 ? 1 : 0;
    const double size = italic[0]->font.size;
    EXPECT_LE(characters * 0.5 * size * 25.4 / 72, 94);
    EXPECT_LE(size, 8);
    EXPECT_GT(size, 7);
    EXPECT_EQ(text_there(page, 119, first_row), "0.000");
}

INSTANTIATE_TEST_SUITE_P(
    Beams, SpanSolution,
    testing::Values(Root_case{"overhang_of_two_spans", {6, 2}, "R", "F", "Eng", span_note_english},
                    Root_case{"overhang_beyond_a_fixed_start", {6, 2}, "I", "F", "Eng", span_note_english},
                    Root_case{"simple_span", {6}, "R", "R", "Eng", span_note_english},
                    Root_case{"simple_span_norwegian", {6}, "R", "R", "Nor", span_note_norwegian}),
    [](const testing::TestParamInfo<Root_case>& info) { return std::string(info.param.label); });
