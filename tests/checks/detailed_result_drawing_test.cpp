// The detailed results drawn on the recording surface: every text at its place in character units, in its
// weight and colour, for the buckling check on and off, restrained flanges and both languages; the table
// of utilisations along the span; and the default project's span 1 against a hand calculation.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "app/start_up.h"
#include "checks/detailed_result_drawing.h"
#include "checks/detailed_results_fixture.h"
#include "model/model.h"
#include "platform/recorded_picture.h"
#include "report/built_in_cantilever.h"
#include "support/temp_config_folder.h"

namespace {

constexpr int32_t black = 0;
constexpr int32_t green = 32768;
constexpr int32_t dark_red = 192;
// Positions are singles stepped by tenths: a few millionths of a unit apart from the decimal value.
constexpr double position_tolerance = 1e-5;

// 760 x 360 pixels of 15 twips: 95 x 22.5 character units of 120 x 240 twips.
void Size_picture(Recorded_picture& picture)
{
    picture.set_pixel_size(760, 360);
}

struct Drawn {
    double x;
    double y;
    std::string text;
    bool bold;
    bool underline;
    int32_t colour;
};

std::ostream& operator<<(std::ostream& os, const Drawn& d)
{
    return os << "(" << d.x << ", " << d.y << ") \"" << d.text << "\"" << (d.bold ? " bold" : "")
              << (d.underline ? " underlined" : "") << " colour " << d.colour;
}

bool operator==(const Drawn& a, const Drawn& b)
{
    return std::abs(a.x - b.x) < position_tolerance && std::abs(a.y - b.y) < position_tolerance &&
           a.text == b.text && a.bold == b.bold && a.underline == b.underline && a.colour == b.colour;
}

std::vector<Drawn> Texts(const Recorded_picture& picture)
{
    std::vector<Drawn> texts;
    for (const Recorded_picture::Item& item : picture.items) {
        EXPECT_EQ(item.kind, "text");
        texts.push_back({item.coords[0], item.coords[1], item.text, item.font.bold, item.font.underline,
                         item.fore_color});
    }
    return texts;
}

std::vector<Drawn> Drawn_detail(int span_index)
{
    Recorded_picture picture;
    Size_picture(picture);
    Show_detailed_result(picture, span_index);
    for (const Recorded_picture::Item& item : picture.items)
        EXPECT_EQ(item.font.size, 7.5) << item.text;
    return Texts(picture);
}

const Drawn* Find(const std::vector<Drawn>& texts, const std::string& text)
{
    for (const Drawn& d : texts)
        if (d.text == text)
            return &d;
    return nullptr;
}

const std::string moment_heading = "IR  =  My,Ed / My,Rd      =     ";
const std::string moment_clause = "        <  1.0  ( Ch. 6.2.5)    ";
const std::string flange_heading = "IR  = My,Ed / Mb,Rd     =      ";
const std::string flange_clause = "        <  1.0  ( Ch 6.3.2.1 / 6.3.2.3 )";
// The bottom flange of span 1 fails (1.07): its criterion reads ">= 1.0".
const std::string failing_flange_clause = "        >= 1.0  ( Ch 6.3.2.1 / 6.3.2.3 )";
const std::string top_restrained = " No lateral buckling of top flange, flange continuously supported";
const std::string bottom_restrained = " No lateral buckling of bottom flange, flange continuously supported";

// Span 1 of 5 m with every line's figures, and the buckling check on for an open section.
void Set_span_1_results()
{
    span_count = 2;
    Set_span_points(1, 5);
    Set_positive_moment(1, 1, {21.5625f, 152.47f, 0.1414f, 2, false});
    Set_negative_moment(1, 1, {12.127f, 152.47f, 0.0795f, 21, false});
    Set_shear(1, 1, {21.5625f, 369.95f, 0.0583f, 2, false});
    Set_top_flange(1, 1, {-60, 93.01f, 0.6451f, 0});
    Set_bottom_flange(1, 1, {75, 70, 1.0714f, 0});
    ltb_check_off = false;
    section_closed = false;
}

}

TEST(DetailedResultDrawing, BothFlangesFreeDrawEveryRowAtItsPlace)
{
    Set_span_1_results();
    const std::vector<Drawn> expected = {
        {2, 1.0, "Span no.   ", true, false, black},
        {10, 1.0, " 1 ", true, false, black},
        {2, 2.3, "Section Control: ", true, true, black},
        {2, 3.5, "Max. positive moment: ", true, false, black},
        {2, 4.7, moment_heading + "21.6 / 152.5      =   ", false, false, black},
        {34, 4.7, "0.14", true, false, green},
        {36, 4.7, moment_clause + "  at   xl   =   5.00", false, false, black},
        {2, 5.8, "Max. negative moment: ", true, false, black},
        {2, 7.0, moment_heading + "12.1 / 152.5      =   ", false, false, black},
        {34, 7.0, "0.08", true, false, green},
        {36, 7.0, moment_clause + "  at   xl   =   1.90", false, false, black},
        {2, 8.1, "Max. shear force: ", true, false, black},
        {2, 9.3, "IR  =  Vz,Ed / Vz,Rd       =      21.6 / 370.0     =   ", false, false, black},
        {34, 9.3, "0.06", true, false, green},
        {36, 9.3, "        <  1.0  ( Ch. 6.2.6 )     at   xl   =   5.00", false, false, black},
        {2, 10.7, "Lateral buckling: ", true, true, black},
        {2, 12.1, "Top flange: ", true, false, black},
        {2, 13.3, flange_heading + "60.0 / 93.0       =    ", false, false, black},
        {34, 13.3, "0.65", true, false, green},
        {36, 13.3, flange_clause, false, false, black},
        {2, 14.7, "Bottom flange: ", true, false, black},
        {2, 15.9, flange_heading + "75.0 / 70.0      =    ", false, false, black},
        {34, 15.9, "1.07", true, false, dark_red},
        {36, 15.9, failing_flange_clause, false, false, black},
    };
    EXPECT_EQ(Drawn_detail(0), expected);
}

TEST(DetailedResultDrawing, FlangeWithRestraintPointsEndsWithItsSegment)
{
    Set_span_1_results();
    ltb_restraints_bot[1] = 3;
    Set_bottom_flange(1, 1, {75, 70, 1.0714f, 2});
    const std::vector<Drawn> texts = Drawn_detail(0);
    const Drawn* line = Find(texts, "        >= 1.0 ( Ch 6.3.2.1 / 6.3.2.3 ) at segment 2");
    ASSERT_NE(line, nullptr);
    EXPECT_NEAR(line->x, 36, position_tolerance);
    EXPECT_NEAR(line->y, 15.9, position_tolerance);
    // The free top flange ends with its clause.
    EXPECT_NE(Find(texts, flange_clause), nullptr);
}

struct Flange_case {
    const char* label;
    int16_t top_restrained;
    int16_t bottom_restrained;
    std::vector<Drawn> after_heading;  // the texts after "Lateral buckling: "
};
void PrintTo(const Flange_case& c, std::ostream* os)
{
    *os << c.label;
}

class Detailed_result_flanges : public testing::TestWithParam<Flange_case> {};

TEST_P(Detailed_result_flanges, RestrainedFlangeIsOneSentence)
{
    const Flange_case& c = GetParam();
    Set_span_1_results();
    top_flange_restrained[1] = c.top_restrained;
    bot_flange_restrained[1] = c.bottom_restrained;
    const std::vector<Drawn> texts = Drawn_detail(0);
    ASSERT_GE(texts.size(), 17u);
    ASSERT_EQ(texts[15].text, "Lateral buckling: ");
    EXPECT_EQ(std::vector<Drawn>(texts.begin() + 16, texts.end()), c.after_heading);
}

INSTANTIATE_TEST_SUITE_P(
    Restraints, Detailed_result_flanges,
    testing::Values(Flange_case{"both_restrained", -1, -1,
                                {{2, 11.9, top_restrained, false, false, black},
                                 {2, 13.1, bottom_restrained, false, false, black}}},
                    Flange_case{"top_restrained", -1, 0,
                                {{2, 11.9, top_restrained, false, false, black},
                                 {2, 13.3, "Bottom flange: ", true, false, black},
                                 {2, 14.5, flange_heading + "75.0 / 70.0      =    ", false, false, black},
                                 {34, 14.5, "1.07", true, false, dark_red},
                                 {36, 14.5, failing_flange_clause, false, false, black}}},
                    Flange_case{"bottom_restrained", 0, -1,
                                {{2, 12.1, "Top flange: ", true, false, black},
                                 {2, 13.3, flange_heading + "60.0 / 93.0       =    ", false, false, black},
                                 {34, 13.3, "0.65", true, false, green},
                                 {36, 13.3, flange_clause, false, false, black},
                                 {2, 14.5, bottom_restrained, false, false, black}}}),
    [](const testing::TestParamInfo<Flange_case>& info) { return std::string(info.param.label); });

struct Unchecked_case {
    const char* label;
    bool ltb_off;
    bool closed;
};

class Detailed_result_unchecked : public testing::TestWithParam<Unchecked_case> {};

TEST_P(Detailed_result_unchecked, NoLateralBucklingIsOneSentenceAndTheFlangeLinesStayUnbuilt)
{
    Set_span_1_results();
    ltb_check_off = GetParam().ltb_off;
    section_closed = GetParam().closed;
    const std::vector<Drawn> texts = Drawn_detail(0);
    ASSERT_EQ(texts.size(), 17u);
    EXPECT_EQ(texts[16], (Drawn{2, 11.9, " No lateral buckling: ", false, false, black}));
    EXPECT_EQ(detres_ltb_top_line.values, "");
    EXPECT_EQ(detres_ltb_bot_line.values, "");
}

INSTANTIATE_TEST_SUITE_P(Checks, Detailed_result_unchecked,
                         testing::Values(Unchecked_case{"check_off", true, false},
                                         Unchecked_case{"closed_section", false, true}),
                         [](const testing::TestParamInfo<Unchecked_case>& info) { return info.param.label; });

TEST(DetailedResultDrawing, NorwegianLabels)
{
    Set_span_1_results();
    language_code = "Nor";
    top_flange_restrained[1] = -1;
    const std::vector<Drawn> texts = Drawn_detail(1 - 1);
    const std::vector<Drawn> labels = {
        {2, 1.0, "Felt nr.   ", true, false, black},
        {2, 2.3, "Tverrsnitts kontroll: ", true, true, black},
        {2, 3.5, "Maks. positivt moment: ", true, false, black},
        {2, 5.8, "Maks. negativt moment: ", true, false, black},
        {2, 8.1, "Maks. skjærkraft: ", true, false, black},
        {2, 10.7, "Vipping: ", true, true, black},
        {2, 11.9, " Ingen vipping av top flens, flens er kontinuerlig staget", false, false, black},
        {2, 13.3, "Bunn flens: ", true, false, black},
    };
    for (const Drawn& label : labels) {
        const Drawn* found = Find(texts, label.text);
        ASSERT_NE(found, nullptr) << label;
        EXPECT_EQ(*found, label);
    }

    top_flange_restrained[1] = 0;
    bot_flange_restrained[1] = -1;
    EXPECT_NE(Find(Drawn_detail(0), "Top flens: "), nullptr);
    EXPECT_NE(Find(Drawn_detail(0), " Ingen vipping av bunn flens, flens er kontinuerlig staget"), nullptr);
    ltb_check_off = true;
    EXPECT_NE(Find(Drawn_detail(0), "Ingen vipping: "), nullptr);
}

TEST(DetailedResultDrawing, OtherLanguageDrawsNoFixedTextButEveryFigure)
{
    // Given the same span drawn in English and under a language code of neither language
    Set_span_1_results();
    Recorded_picture english;
    Size_picture(english);
    Show_usage_factor_table(english, 1);
    Show_detailed_result(english, 0);
    language_code = "Swe";
    Recorded_picture other;
    Size_picture(other);
    Show_usage_factor_table(other, 1);
    Show_detailed_result(other, 0);

    // Then the other language draws what English draws, less every fixed text
    const std::set<std::string> fixed = {
        "Usage factors along the beam", std::string(48, '-'), std::string(49, '-'), "xl", "UF=My/Mdy(Mvdy)",
        "UF=Vz/Vdz", "Span no.   ", "Section Control: ", "Max. positive moment: ", "Max. negative moment: ",
        "Max. shear force: ", "Lateral buckling: ", "Top flange: ", "Bottom flange: "};
    std::vector<Drawn> expected;
    for (const Drawn& d : Texts(english))
        if (!fixed.count(d.text))
            expected.push_back(d);
    EXPECT_EQ(Texts(english).size(), expected.size() + fixed.size());
    EXPECT_EQ(Texts(other), expected);
}

TEST(DetailedResultDrawing, SameSpanTwiceWritesTheSameTextsAtTheSamePlaces)
{
    Set_span_1_results();
    ltb_restraints_top[1] = 2;
    Set_top_flange(1, 1, {-60, 93.01f, 0.6451f, 3});
    Recorded_picture picture;
    Size_picture(picture);
    Show_usage_factor_table(picture, 1);
    Show_detailed_result(picture, 0);
    const std::vector<Drawn> once = Texts(picture);
    Show_usage_factor_table(picture, 1);
    Show_detailed_result(picture, 0);
    const std::vector<Drawn> twice = Texts(picture);
    ASSERT_EQ(twice.size(), 2 * once.size());
    EXPECT_EQ(std::vector<Drawn>(twice.begin() + static_cast<long>(once.size()), twice.end()), once);
}

TEST(DetailedResultDrawing, NotVerifiableSpanSaysSoInEachLine)
{
    Set_span_1_results();
    span_not_verifiable[1] = true;
    const std::vector<Drawn> texts = Drawn_detail(0);
    std::vector<double> rows;
    for (const Drawn& d : texts) {
        if (d.text != "not verifiable")
            continue;
        EXPECT_NEAR(d.x, 34, position_tolerance);
        EXPECT_TRUE(d.bold);
        EXPECT_EQ(d.colour, dark_red);
        rows.push_back(d.y);
    }
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_NEAR(rows[0], 4.7, position_tolerance);
    EXPECT_NEAR(rows[4], 15.9, position_tolerance);
    // No clause, no position, no figures: the formula alone precedes the words.
    for (const Drawn& d : texts)
        EXPECT_FALSE(std::abs(d.x - 36) < position_tolerance) << d;
    EXPECT_NE(Find(texts, moment_heading), nullptr);
}

TEST(DetailedResultDrawing, SpanOutsideOneToFiveDrawsNothing)
{
    Set_span_1_results();
    Recorded_picture picture;
    Size_picture(picture);
    for (int s : {0, 6, -1}) {
        Show_usage_factor_table(picture, s);
        Show_detailed_result(picture, s - 1);
    }
    EXPECT_TRUE(picture.items.empty());
}

TEST(DetailedResultDrawing, PictureInTwipsTakesCharacterUnits)
{
    // 760 pixels of 15 twips are 11400 twips, 95 units of 120 twips; 360 pixels 22.5 units of 240 twips.
    Recorded_picture picture;
    Size_picture(picture);
    Show_usage_factor_table(picture, 1);
    EXPECT_EQ(picture.scale_mode(), Scale_mode::user);
    EXPECT_FLOAT_EQ(picture.scale_width(), 95);
    EXPECT_FLOAT_EQ(picture.scale_height(), 22.5f);
    EXPECT_FLOAT_EQ(picture.scale_left(), 0);
    EXPECT_FLOAT_EQ(picture.scale_top(), 0);
}

namespace {

std::string Fixed(double value, int decimals)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Rows of the table: position, bending and shear utilisation of each listed point at its y.
std::vector<Drawn> Expected_rows(const std::vector<int>& points, const std::vector<double>& x_of_point,
                                 double line_height)
{
    std::vector<Drawn> rows;
    for (int p : points) {
        const double y = p == 1 ? 2.6 : p == 2 ? 19.3 + line_height : p / 3.0 + 2.3;
        rows.push_back({67, y, Fixed(x_of_point[p], 3), false, false, black});
        rows.push_back({76, y, Fixed(p / 100.0, 2), false, false, black});
        rows.push_back({85, y, Fixed(p / 50.0, 2), false, false, black});
    }
    return rows;
}

std::vector<Drawn> Table_head()
{
    return {
        {67, 0.5, "Usage factors along the beam", true, false, black},
        {66, 1.0, std::string(48, '-'), true, false, black},
        {68.2, 1.6, "xl", false, false, black},
        {71, 1.6, "UF=My/Mdy(Mvdy)", false, false, black},
        {83, 1.6, "UF=Vz/Vdz", false, false, black},
        {66, 2.1, std::string(49, '-'), true, false, black},
    };
}

std::vector<int> Listed_points()
{
    std::vector<int> points = {1};
    for (int p = 3; p <= 51; p += 2)
        points.push_back(p);
    points.push_back(2);
    return points;
}

// The recording surface's line is 1.107 x 7.5 points = 8.3025 points = 166.05 twips high: 0.691875 of a
// unit of 240 twips.
constexpr double recorded_line_height = 1.107 * 7.5 * 20 / 240;

}

TEST(UsageFactorTable, TwentySevenRowsOfPointsOneThreeToFiftyOneAndTwo)
{
    // Given span 2 of 8 m (points 0.16 m apart) with utilisations p / 100 and p / 50 at point p
    Set_span_points(2, 8);
    std::vector<double> x_of_point(212);
    x_of_point[2] = 8;
    for (int p = 1; p <= 51; ++p) {
        if (p >= 3)
            x_of_point[p] = (p - 2) * 0.16;
        uf_m_along[2][p] = static_cast<float>(p / 100.0);
        uf_v_along[2][p] = static_cast<float>(p / 50.0);
    }
    Recorded_picture picture;
    Size_picture(picture);
    // When the table is drawn
    Show_usage_factor_table(picture, 2);
    // Then the head, then 27 rows in black, the span end one line below the row of point 51
    std::vector<Drawn> expected = Table_head();
    const std::vector<Drawn> rows = Expected_rows(Listed_points(), x_of_point, recorded_line_height);
    ASSERT_EQ(rows.size(), 27u * 3);
    expected.insert(expected.end(), rows.begin(), rows.end());
    EXPECT_EQ(Texts(picture), expected);
    EXPECT_NEAR(expected.back().y, 19.991875, 1e-9);
}

TEST(UsageFactorTable, SpanWithPointLoadsListsTheSamePoints)
{
    // Given span 1 of 5 m with the four extra points of two point loads after the 51 of the grid
    Set_span_points(1, 5);
    n_calc_points[1] = 55;
    std::vector<double> x_of_point(212);
    x_of_point[2] = 5;
    for (int p = 1; p <= 55; ++p) {
        if (p >= 3 && p <= 51)
            x_of_point[p] = (p - 2) * 0.1;
        uf_m_along[1][p] = static_cast<float>(p / 100.0);
        uf_v_along[1][p] = static_cast<float>(p / 50.0);
    }
    for (int p = 52; p <= 55; ++p)
        calc_point_x[1][p] = 2.499f + 0.0001f * static_cast<float>(p);
    Recorded_picture picture;
    Size_picture(picture);
    Show_usage_factor_table(picture, 1);
    const std::vector<Drawn> texts = Texts(picture);
    ASSERT_EQ(texts.size(), 6u + 27 * 3);
    EXPECT_EQ(std::vector<Drawn>(texts.begin() + 6, texts.end()),
              Expected_rows(Listed_points(), x_of_point, recorded_line_height));
}

TEST(UsageFactorTable, SpanNotVerifiableShowsNoUtilisations)
{
    // Given a span that could not be verified, whose tables kept figures of the points checked before
    Set_span_points(1, 5);
    span_not_verifiable[1] = true;
    for (int p = 1; p <= 51; ++p)
        uf_m_along[1][p] = 0.5f;
    Recorded_picture picture;
    Size_picture(picture);
    Show_usage_factor_table(picture, 1);
    // Then every row shows its position and "n/v" in dark red for both utilisations
    const std::vector<Drawn> texts = Texts(picture);
    ASSERT_EQ(texts.size(), 6u + 27 * 3);
    EXPECT_EQ(texts[6], (Drawn{67, 2.6, "0.000", false, false, black}));
    for (size_t i = 6; i < texts.size(); i += 3) {
        EXPECT_EQ(texts[i + 1], (Drawn{76, texts[i].y, "n/v", false, false, dark_red}));
        EXPECT_EQ(texts[i + 2], (Drawn{85, texts[i].y, "n/v", false, false, dark_red}));
    }
}

TEST(UsageFactorTable, NorwegianHeading)
{
    language_code = "Nor";
    Set_span_points(1, 5);
    Recorded_picture picture;
    Size_picture(picture);
    Show_usage_factor_table(picture, 1);
    const std::vector<Drawn> texts = Texts(picture);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0], (Drawn{67, 0.5, "Utnyttelses faktorer langs bjelken", true, false, black}));
}

namespace {
class DetailedCantileverNote : public testing::TestWithParam<Cantilever_case> {};

// The texts at the left margin below the bottom flange's line (y 15.9 with both flanges free).
std::vector<Drawn> Below_the_flange_lines(const std::vector<Drawn>& texts)
{
    std::vector<Drawn> below;
    for (const Drawn& d : texts)
        if (d.y > 15.9 + position_tolerance && d.x < 66)
            below.push_back(d);
    return below;
}

// The texts below the flange lines of the detailed results of the last span (the cantilever, or the overhang
// beyond a simple span) of the beam `set` makes, recalculated, in `language`; `picture` keeps the drawing.
std::vector<Drawn> Statements_of_the_last_span(void (*set)(), const char* language, Recorded_picture& picture)
{
    set();
    Recalculate_whole_beam();
    language_code = language;
    Size_picture(picture);
    Show_usage_factor_table(picture, span_count);
    Show_detailed_result(picture, span_count - 1);
    return Below_the_flange_lines(Texts(picture));
}
}

// The buckling figures of a built-in cantilever rest on its root being held, and those of a span between two
// supports are the equivalents of its solution: the detailed results say so in the report's words below the
// flange lines, broken at blanks into lines one text line apart that keep clear of the table on the right
// (its rules start at x 66); the root's statement takes two lines or more.
TEST_P(DetailedCantileverNote, BelowTheFlangeLines)
{
    const Cantilever_case& c = GetParam();
    Recorded_picture picture;
    const std::vector<Drawn> note = Statements_of_the_last_span(c.set, c.language, picture);
    if (!c.note) {
        EXPECT_TRUE(note.empty()) << note.front();
        return;
    }
    ASSERT_FALSE(note.empty());
    const std::string expected = c.note;
    if (expected != span_note_english && expected != span_note_norwegian) {
        EXPECT_GE(note.size(), 2u) << "the root's statement is wider than the room left of the table";
    }
    std::string joined;
    for (size_t i = 0; i < note.size(); ++i) {
        EXPECT_EQ(note[i], (Drawn{2, 17.1 + static_cast<double>(i), note[i].text, false, false, black}));
        picture.set_font_bold(false);
        EXPECT_LE(2 + picture.text_width(note[i].text), 64) << note[i];
        joined += (i == 0 ? "" : " ") + note[i].text;
    }
    EXPECT_EQ(joined, c.note);
}

INSTANTIATE_TEST_SUITE_P(Beams, DetailedCantileverNote, testing::ValuesIn(Cantilever_note_cases()),
                         Cantilever_case_name);

namespace {
struct Couple_note_case {
    const char* name;
    void (*set)();  // the beam, before the recalculation
    const char* language;
    std::vector<std::string> notes;  // the statements below the flange lines, in order
};
void PrintTo(const Couple_note_case& c, std::ostream* os)
{
    *os << c.name;
}

class DetailedStatements : public testing::TestWithParam<Couple_note_case> {};

void Type_couple(int span, const char* m, const char* x)
{
    Type_row(Load_case::g, Load_kind::moment, 0, {std::to_string(span), m, x});
}

// One span of 6 m, 10 kN/m, a trapezoid from 0 to 10000 kN/m over 2.998 - 3.0 m and 10 kN at 2.999 m.
void Trapezoid_over_a_point_load()
{
    Start_whole_beam({6}, "R", "R");
    Type_uniform_load(Load_case::g, 0, 1, "10");
    Type_row(Load_case::g, Load_kind::trapezoid, 0, {"1", "0", "10000", "2.998", "3"});
    Type_point_load(Load_case::g, 0, 1, "10", "2.999");
}
}

// A flange whose Mcr came from a model with a couple away from its held points took the lower of the couple's
// two forms: the detailed results say so under the statement of the solution (an overhang, which has none of
// its own, under its flange lines), in the language of the window. A couple at a fork changes nothing and
// adds nothing.
TEST_P(DetailedStatements, BelowTheSolutionsStatement)
{
    const Couple_note_case& c = GetParam();
    Recorded_picture picture;
    std::string joined, expected;
    for (const Drawn& d : Statements_of_the_last_span(c.set, c.language, picture))
        joined += (joined.empty() ? "" : " ") + d.text;
    for (const std::string& note : c.notes)
        expected += (expected.empty() ? "" : " ") + note;
    EXPECT_EQ(joined, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Beams, DetailedStatements,
    testing::Values(
        Couple_note_case{"built_in_with_a_tip_couple",
                         [] {
                             Built_in_cantilever();
                             Type_couple(1, "20", "2");
                         },
                         "Eng", {cantilever_note_english, couple_note_english}},
        Couple_note_case{"built_in_with_a_tip_couple_norwegian",
                         [] {
                             Built_in_cantilever();
                             Type_couple(1, "20", "2");
                         },
                         "Nor", {cantilever_note_norwegian, couple_note_norwegian}},
        Couple_note_case{"span_with_a_couple_norwegian",
                         [] {
                             Start_whole_beam({6}, "R", "R");
                             Type_uniform_load(Load_case::g, 0, 1, "10");
                             Type_couple(1, "-50", "0.6");
                         },
                         "Nor", {span_note_norwegian, couple_note_norwegian}},
        Couple_note_case{"overhang_with_a_tip_couple",
                         [] {
                             Start_whole_beam({6, 2}, "R", "F");
                             Type_uniform_load(Load_case::g, 0, 1, "10");
                             Type_couple(2, "-20", "2");
                         },
                         "Eng", {couple_note_english}},
        // A steep trapezoid over a point load makes the moment turn sharply within 2 mm, as a couple does not:
        // no moment load, no statement of the couple's forms.
        Couple_note_case{"trapezoid_over_a_point_load", Trapezoid_over_a_point_load, "Eng", {span_note_english}},
        Couple_note_case{"trapezoid_over_a_point_load_norwegian", Trapezoid_over_a_point_load, "Nor",
                         {span_note_norwegian}},
        Couple_note_case{"span_with_a_couple_at_its_fork",
                         [] {
                             Start_whole_beam({6}, "R", "R");
                             Type_uniform_load(Load_case::g, 0, 1, "10");
                             Type_couple(1, "-50", "0");
                         },
                         "Eng", {span_note_english}}),
    [](const testing::TestParamInfo<Couple_note_case>& info) { return std::string(info.param.name); });

// A cantilever or an overhang whose flange the input holds says so after the other statements: its flanges
// are checked whole all the same, even one held all along, and a reader must not take that for an error. A
// span between supports checks its held flanges in segments, or not at all, and says nothing of it.
INSTANTIATE_TEST_SUITE_P(
    HeldFlanges, DetailedStatements,
    testing::Values(Couple_note_case{"built_in_with_restraint_points", Built_in_cantilever_with_restraint_points, "Eng",
                                     {cantilever_note_english, held_note_english}},
                    Couple_note_case{"built_in_held_all_along_norwegian",
                                     [] {
                                         Built_in_cantilever();
                                         bot_flange_restrained[1] = -1;
                                     },
                                     "Nor", {cantilever_note_norwegian, held_note_norwegian}},
                    Couple_note_case{"held_overhang",
                                     [] {
                                         Start_whole_beam({6, 2}, "R", "F");
                                         Type_uniform_load(Load_case::g, 0, 1, "10");
                                         Type_uniform_load(Load_case::g, 1, 2, "10");
                                         ltb_restraints_bot[2] = 2;
                                     },
                                     "Eng", {held_note_english}},
                    // The neighbour's held flange is checked in its segments, and the overhang's own flanges
                    // are not held: nothing to say.
                    Couple_note_case{"overhang_with_a_held_neighbour",
                                     [] {
                                         Start_whole_beam({6, 2}, "R", "F");
                                         Type_uniform_load(Load_case::g, 0, 1, "10");
                                         Type_uniform_load(Load_case::g, 1, 2, "10");
                                         ltb_restraints_bot[1] = 2;
                                     },
                                     "Eng", {}},
                    Couple_note_case{"span_with_restraint_points",
                                     [] {
                                         Start_whole_beam({6}, "R", "R");
                                         Type_uniform_load(Load_case::g, 0, 1, "10");
                                         ltb_restraints_top[1] = ltb_restraints_bot[1] = 2;
                                     },
                                     "Eng", {}}),
    [](const testing::TestParamInfo<Couple_note_case>& info) { return std::string(info.param.name); });

namespace {
class DetailedHeldCantilever : public testing::TestWithParam<Held_cantilever_case> {};
}

// A held flange of a cantilever is checked whole: under its label, its line with the cantilever's figures and
// its criterion alone, never the sentence of a flange left unchecked nor a segment; under the flange lines the
// root's statement, then the held flanges'. Drawn after a span whose bottom flange was checked in segments,
// whose line kept its segment for the next drawing.
TEST_P(DetailedHeldCantilever, BottomFlangeLineWithoutSegment)
{
    const Held_cantilever_case& c = GetParam();
    Set_span_1_results();
    ltb_restraints_bot[1] = 3;
    Set_bottom_flange(1, 1, {75, 70, 0.5f, 2});
    Drawn_detail(0);
    ASSERT_EQ(detres_ltb_bot_line.position_label + detres_ltb_bot_line.position, "at segment 2");

    Held_built_in_cantilever(c);
    Recalculate_whole_beam();
    language_code = c.language;
    Recorded_picture picture;
    Size_picture(picture);
    Show_usage_factor_table(picture, 1);
    Show_detailed_result(picture, 0);
    const std::vector<Drawn> texts = Texts(picture);

    const bool norwegian = c.language == std::string("Nor");
    const Drawn* label = Find(texts, norwegian ? "Bunn flens: " : "Bottom flange: ");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(*label, (Drawn{2, 14.7, label->text, true, false, black}));
    const auto after_label = texts.begin() + (label - texts.data()) + 1;
    ASSERT_GE(texts.end() - after_label, 3);
    const std::vector<Drawn> line(after_label, after_label + 3);
    EXPECT_EQ(line, (std::vector<Drawn>{{2, 15.9, flange_heading + c.values + "      =    ", false, false, black},
                                        {34, 15.9, "0.95", true, false, green},
                                        {36, 15.9, flange_clause, false, false, black}}));
    for (const Drawn& d : texts)
        for (const char* absent : {"segment", "N/A", "continuously", "kontinuerlig"})
            EXPECT_EQ(d.text.find(absent), std::string::npos) << d;
    std::string statements;
    for (const Drawn& d : Below_the_flange_lines(texts))
        statements += (statements.empty() ? "" : " ") + d.text;
    EXPECT_EQ(statements, std::string(norwegian ? cantilever_note_norwegian : cantilever_note_english) + " " +
                              (norwegian ? held_note_norwegian : held_note_english));
}

INSTANTIATE_TEST_SUITE_P(Holds, DetailedHeldCantilever, testing::ValuesIn(Held_cantilever_cases()),
                         Held_cantilever_case_name);

namespace {
class DefaultProject : public testing::Test {
protected:
    Temp_config_folder config;
};
}

// The project the program starts with: two spans of 5 m on simple supports, G 2 kN/m and Q1 4 kN/m on both,
// combination type 1 with the "Euc" factors of 6.10a: w = 1.35 x 2 + 1.05 x 4 = 6.9 kN/m, no self-weight.
// HEA 200 in S355 from the shipped table (A = 53.8 cm2): Wpl,y = 429.5e3 mm3, My,Rd = 429.5e3 x 355 / 1.0
// = 152.47 kNm; Av = A - 2 b tf + (tw + 2 r) tf = 5380 - 4000 + 42.5 x 10 = 1805 mm2 (> eta hw tw = 1326),
// Vpl,Rd = 1805 x 355 / sqrt(3) = 369.95 kN.
// Span 1: end reaction 3 w L / 8 = 12.9375 kN; sagging M(x) = 12.9375 x - 3.45 x^2, which compresses the top
// flange and so is a negative moment here; on the points 0.1 m apart the largest is M(1.9) = 12.127 kNm
// (M(1.8) = 12.110, M(2.0) = 12.075), 12.127 / 152.47 = 0.080. At the middle support the hogging moment
// w L^2 / 8 = 21.5625 kNm is the positive one, 0.141, and V = 5 w L / 8 = 21.5625 kN, 21.5625 / 369.95 = 0.058.
TEST_F(DefaultProject, SpanOneAgainstTheHandCalculation)
{
    Main_form_load();
    ASSERT_EQ(span_count, 2);
    Recorded_picture picture;
    Size_picture(picture);
    Show_usage_factor_table(picture, 1);
    Show_detailed_result(picture, 0);

    EXPECT_EQ(detres_mpos_line.values, "21.6 / 152.5      =   ");
    EXPECT_EQ(detres_mpos_line.utilisation, "0.14");
    EXPECT_EQ(detres_mpos_line.position, "5.00");
    EXPECT_EQ(detres_mpos_line.clause, "        <  1.0  ( Ch. 6.2.5)    ");
    EXPECT_EQ(detres_mneg_line.values, "12.1 / 152.5      =   ");
    EXPECT_EQ(detres_mneg_line.utilisation, "0.08");
    EXPECT_EQ(detres_mneg_line.position, "1.90");
    EXPECT_EQ(detres_mneg_line.clause, "        <  1.0  ( Ch. 6.2.5)    ");
    EXPECT_EQ(detres_shear_line.values, "21.6 / 370.0     =   ");
    EXPECT_EQ(detres_shear_line.utilisation, "0.06");
    EXPECT_EQ(detres_shear_line.position, "5.00");

    const std::vector<Drawn> texts = Texts(picture);
    EXPECT_NE(Find(texts, moment_heading + "12.1 / 152.5      =   "), nullptr);
    const Drawn* sentence = Find(texts, " No lateral buckling: ");
    ASSERT_NE(sentence, nullptr);
    EXPECT_NEAR(sentence->y, 11.9, position_tolerance);
    // The table: span start, x 0 and shear 12.9375 / 369.95 = 0.035; point 21 at 1.9 m, bending 0.08;
    // span end, bending 0.14 and shear 0.06.
    ASSERT_GE(texts.size(), 6u + 27 * 3);
    EXPECT_EQ(texts[6].text, "0.000");
    EXPECT_EQ(texts[8].text, "0.03");
    EXPECT_EQ(texts[6 + 10 * 3].text, "1.900");
    EXPECT_EQ(texts[6 + 10 * 3 + 1].text, "0.08");
    EXPECT_EQ(texts[6 + 26 * 3].text, "5.000");
    EXPECT_EQ(texts[6 + 26 * 3 + 1].text, "0.14");
    EXPECT_EQ(texts[6 + 26 * 3 + 2].text, "0.06");
}
