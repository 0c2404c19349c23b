// The result lines of the detailed results built from result tables set by the tests: the fixed texts of
// each kind of line, the figures and their colour, lines without a point of their kind, spans that could
// not be verified, and tables that hold nothing sensible; and the line of a cantilever's held flange, checked
// whole.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "checks/detailed_result_text.h"
#include "checks/detailed_results_fixture.h"
#include "model/model.h"
#include "report/built_in_cantilever.h"
#include "support/comma_locale.h"

namespace {

constexpr int32_t green = 32768;
constexpr int32_t dark_red = 192;

const char* const point_label = "  at   xl   =   ";    // 16 characters
// One blank between its words, so that a flange line with its segment keeps left of the table beside it.
const char* const segment_label = "at segment ";  // 11 characters

void Build_all(int s)
{
    Build_section_result_text(s);
    Build_ltb_result_text(s);
}

struct Literal_case {
    const char* label;
    std::function<void()> set;
    Result_line_record* line;
    std::string heading;
    size_t heading_length;
    std::string figures;
    std::string tail;
    size_t tail_length;
    std::string utilisation;
    int32_t colour;
    std::string clause;
    size_t clause_length;
    std::string position_label;
    std::string position;
};
void PrintTo(const Literal_case& c, std::ostream* os)
{
    *os << c.label;
}

class Result_line_literals : public testing::TestWithParam<Literal_case> {};

// Span 1 of 5 m; calculation point 21 lies at 19 x 0.1 = 1.9 m, point 2 at the span end.
TEST_P(Result_line_literals, EachKindOfLineHasItsFixedTextsAndFigures)
{
    const Literal_case& c = GetParam();
    Set_span_points(1, 5);
    c.set();
    Build_all(1);
    const Result_line_record& line = *c.line;
    EXPECT_EQ(line.heading, c.heading);
    EXPECT_EQ(line.heading.size(), c.heading_length);
    EXPECT_EQ(line.values, c.figures + c.tail);
    EXPECT_EQ(c.tail.size(), c.tail_length);
    EXPECT_EQ(line.utilisation, c.utilisation);
    EXPECT_EQ(line.colour, c.colour);
    EXPECT_EQ(line.clause, c.clause);
    EXPECT_EQ(line.clause.size(), c.clause_length);
    EXPECT_EQ(line.position_label, c.position_label);
    EXPECT_EQ(line.position, c.position);
}

// Figures: 12.127 / 152.47 ("12.1 / 152.5"), 140 / 136.01 ("140.0 / 136.0"), 21.5625 ("21.6"),
// Vpl,Rd 370.56 ("370.6"), 60 / 93.01 ("60.0 / 93.0"); the utilisations are given, as the check stores them.
// A failing check states its criterion as ">= 1.0" in the width of the passing text: "<  1.0  (" becomes
// ">= 1.0  (", "< 1.0  (" becomes ">= 1.0 (".
INSTANTIATE_TEST_SUITE_P(
    Lines, Result_line_literals,
    testing::Values(
        Literal_case{"positive_moment",
                     [] { Set_positive_moment(1, 1, {12.127f, 152.47f, 0.0795f, 21, false}); },
                     &detres_mpos_line, "IR  =  My,Ed / My,Rd      =     ", 32, "12.1 / 152.5", "      =   ", 10, "0.08",
                     green, "        <  1.0  ( Ch. 6.2.5)    ", 32, point_label, "1.90"},
        Literal_case{"positive_moment_reduced_for_shear",
                     [] { Set_positive_moment(1, 1, {140, 136.01f, 1.0294f, 2, true}); }, &detres_mpos_line,
                     "IR  =  My / MV,y,Rd    =     ", 29, "140.0 / 136.0", "      =   ", 10, "1.03", dark_red,
                     "        >= 1.0  ( Ch. 6.2.8 )    ", 33, point_label, "5.00"},
        Literal_case{"negative_moment",
                     [] { Set_negative_moment(1, 1, {21.5625f, 152.47f, 0.1414f, 2, false}); },
                     &detres_mneg_line, "IR  =  My,Ed / My,Rd      =     ", 32, "21.6 / 152.5", "      =   ", 10, "0.14",
                     green, "        <  1.0  ( Ch. 6.2.5)    ", 32, point_label, "5.00"},
        Literal_case{"negative_moment_reduced_for_shear",
                     [] { Set_negative_moment(1, 1, {140, 136.01f, 1.0294f, 1, true}); }, &detres_mneg_line,
                     "IR  =  My / MV,y,Rd    =     ", 29, "140.0 / 136.0", "      =   ", 10, "1.03", dark_red,
                     "        >= 1.0  ( Ch. 6.2.8 )    ", 33, point_label, "0.00"},
        Literal_case{"shear", [] { Set_shear(1, 1, {21.5625f, 370.56f, 0.0582f, 2, false}); }, &detres_shear_line,
                     "IR  =  Vz,Ed / Vz,Rd       =      ", 34, "21.6 / 370.6", "     =   ", 9, "0.06", green,
                     "        <  1.0  ( Ch. 6.2.6 )   ", 32, point_label, "5.00"},
        Literal_case{"top_flange", [] { Set_top_flange(1, 1, {-60, 93.01f, 0.6451f, 0}); }, &detres_ltb_top_line,
                     "IR  = My,Ed / Mb,Rd     =      ", 31, "60.0 / 93.0", "       =    ", 12, "0.65", green,
                     "        <  1.0  ( Ch 6.3.2.1 / 6.3.2.3 )", 40, "", ""},
        Literal_case{"top_flange_with_restraint_points",
                     [] {
                         ltb_restraints_top[1] = 2;
                         Set_top_flange(1, 1, {-60, 93.01f, 0.6451f, 2});
                     },
                     &detres_ltb_top_line, "IR  = My,Ed / Mb,Rd    =      ", 30, "60.0 / 93.0", "       =    ", 12, "0.65",
                     green, "        < 1.0  ( Ch 6.3.2.1 / 6.3.2.3 ) ", 40, segment_label, "2"},
        Literal_case{"bottom_flange", [] { Set_bottom_flange(1, 1, {60, 93.01f, 0.6451f, 0}); },
                     &detres_ltb_bot_line, "IR  = My,Ed / Mb,Rd     =      ", 31, "60.0 / 93.0", "      =    ", 11, "0.65",
                     green, "        <  1.0  ( Ch 6.3.2.1 / 6.3.2.3 )", 40, "", ""},
        Literal_case{"bottom_flange_with_restraint_points",
                     [] {
                         ltb_restraints_bot[1] = 6;
                         Set_bottom_flange(1, 1, {60, 93.01f, -1.2f, 7});
                     },
                     &detres_ltb_bot_line, "IR  = My,Ed / Mb,Rd    =      ", 30, "60.0 / 93.0", "      =    ", 11, "1.20",
                     dark_red, "        >= 1.0 ( Ch 6.3.2.1 / 6.3.2.3 ) ", 40, segment_label, "7"}),
    [](const testing::TestParamInfo<Literal_case>& info) { return std::string(info.param.label); });

TEST(ResultLines, PositionLabelsHaveTheirLengths)
{
    EXPECT_EQ(std::string(point_label).size(), 16u);
    EXPECT_EQ(std::string(segment_label).size(), 11u);
}

TEST(ResultLines, UtilisationColumnIsThirtyTwo)
{
    Build_section_result_text(1);
    EXPECT_EQ(detres_uf_column, 32);
}

struct Colour_case {
    float uf;
    const char* text;
    int32_t colour;
    const char* criterion;  // of the moment line; the flange line's alike
};

class Result_line_colour : public testing::TestWithParam<Colour_case> {};

// The colour follows the unrounded utilisation, and it judges as the criterion does, with the main window's
// and the report's rule: from 1.0 up the check fails, in dark red, and the line says ">= 1.0" (a statement
// "1.00 < 1.0" would be false, and a green line saying ">= 1.0" would contradict itself).
TEST_P(Result_line_colour, FollowsTheUnroundedUtilisation)
{
    const Colour_case& c = GetParam();
    Set_span_points(1, 5);
    Set_negative_moment(1, 3, {10, 10, c.uf, 2, false});
    Set_top_flange(1, 3, {10, 10, c.uf, 0});
    Build_all(1);
    EXPECT_EQ(detres_mneg_line.utilisation, c.text);
    EXPECT_EQ(detres_mneg_line.colour, c.colour);
    EXPECT_EQ(detres_ltb_top_line.utilisation, c.text);
    EXPECT_EQ(detres_ltb_top_line.colour, c.colour);
    EXPECT_EQ(detres_mneg_line.clause, std::string("        ") + c.criterion + "  ( Ch. 6.2.5)    ");
    EXPECT_EQ(detres_ltb_top_line.clause, std::string("        ") + c.criterion + "  ( Ch 6.3.2.1 / 6.3.2.3 )");
}

INSTANTIATE_TEST_SUITE_P(Utilisations, Result_line_colour,
                         testing::Values(Colour_case{1.0f, "1.00", dark_red, ">= 1.0"},
                                         Colour_case{0.99f, "0.99", green, "<  1.0"},
                                         Colour_case{1.004f, "1.00", dark_red, ">= 1.0"},
                                         Colour_case{0.996f, "1.00", green, "<  1.0"},
                                         Colour_case{0, "0.00", green, "<  1.0"},
                                         Colour_case{2.5f, "2.50", dark_red, ">= 1.0"}));

TEST(ResultLines, SpanWithoutPositiveMomentShowsZeroWithTheUnreducedFormulaAndNoPosition)
{
    // Given a governing combination without a positive moment, whose record kept a point and the reduced
    // flag of another combination beside a zero resistance
    Set_span_points(1, 5);
    Set_positive_moment(1, 2, {7.5f, 0, 0, 27, true});
    Set_shear(1, 2, {0, 0, 0, 27, false});
    // When the lines are built
    Build_section_result_text(1);
    // Then the lines read zero, in green, with the plain formula and no position
    EXPECT_EQ(detres_mpos_line.heading, "IR  =  My,Ed / My,Rd      =     ");
    EXPECT_EQ(detres_mpos_line.values, "0.0 / 0.0      =   ");
    EXPECT_EQ(detres_mpos_line.utilisation, "0.00");
    EXPECT_EQ(detres_mpos_line.colour, green);
    EXPECT_EQ(detres_mpos_line.clause, "        <  1.0  ( Ch. 6.2.5)    ");
    EXPECT_EQ(detres_mpos_line.position_label, "");
    EXPECT_EQ(detres_mpos_line.position, "");
    EXPECT_EQ(detres_shear_line.values, "0.0 / 0.0     =   ");
    EXPECT_EQ(detres_shear_line.position, "");
}

TEST(ResultLines, ShearShowsTheStoredDesignValue)
{
    // The check stores |VEd|; the line takes the value as it is, sign included.
    Set_span_points(1, 5);
    Set_shear(1, 1, {-3, 300, 0.01f, 1, false});
    Build_section_result_text(1);
    EXPECT_EQ(detres_shear_line.values, "-3.0 / 300.0     =   ");
}

TEST(ResultLines, PositionIsTheGoverningPointOfTheGoverningCombination)
{
    // Combination 4 governs at point 13, x = 11 x 0.12 = 1.32 m of a 6 m span; combination 1 holds another.
    Set_span_points(2, 6);
    Set_positive_moment(2, 1, {1, 100, 0.01f, 30, false});
    Set_positive_moment(2, 4, {50, 100, 0.5f, 13, false});
    Build_section_result_text(2);
    EXPECT_EQ(detres_mpos_line.values, "50.0 / 100.0      =   ");
    EXPECT_EQ(detres_mpos_line.position, "1.32");
}

struct Point_case {
    const char* label;
    int16_t n_points;
    float point;
};
void PrintTo(const Point_case& c, std::ostream* os)
{
    *os << c.label;
}

class Result_line_point : public testing::TestWithParam<Point_case> {};

// A point number that is not one of the span's points never picks a position; the figures stay.
TEST_P(Result_line_point, OutsideTheSpanGivesNoPosition)
{
    const Point_case& c = GetParam();
    Set_span_points(1, 5);
    n_calc_points[1] = c.n_points;
    Set_negative_moment(1, 1, {20, 100, 0.2f, c.point, false});
    Build_section_result_text(1);
    EXPECT_EQ(detres_mneg_line.values, "20.0 / 100.0      =   ");
    EXPECT_EQ(detres_mneg_line.position_label, "");
    EXPECT_EQ(detres_mneg_line.position, "");
}

INSTANTIATE_TEST_SUITE_P(Points, Result_line_point,
                         testing::Values(Point_case{"zero", 51, 0}, Point_case{"negative", 51, -3},
                                         Point_case{"past_the_span_points", 51, 52},
                                         Point_case{"past_the_table", 211, 212},
                                         Point_case{"span_without_points", 0, 1},
                                         Point_case{"not_a_number", 51, std::numeric_limits<float>::quiet_NaN()}),
                         [](const testing::TestParamInfo<Point_case>& info) { return std::string(info.param.label); });

TEST(ResultLines, ContinuouslyRestrainedFlangeKeepsItsLine)
{
    // Given a top-flange line built while the flange was free
    Set_span_points(1, 5);
    Set_top_flange(1, 1, {-60, 93.01f, 0.6451f, 0});
    Build_ltb_result_text(1);
    const Result_line_record before = detres_ltb_top_line;
    // When the flange is continuously restrained and the tables change
    top_flange_restrained[1] = -1;
    Set_top_flange(1, 1, {-10, 50, 0.2f, 0});
    Build_ltb_result_text(1);
    // Then the line is the one built before, and the free bottom flange's line was built
    EXPECT_EQ(detres_ltb_top_line.values, before.values);
    EXPECT_EQ(detres_ltb_top_line.utilisation, "0.65");
    EXPECT_EQ(detres_ltb_bot_line.values, "0.0 / 0.0      =    ");
}

struct Not_verifiable_case {
    const char* label;
    const char* language;
    bool span;
    bool top;
    bool bottom;
    const char* words;
};
void PrintTo(const Not_verifiable_case& c, std::ostream* os)
{
    *os << c.label;
}

class Result_line_not_verifiable : public testing::TestWithParam<Not_verifiable_case> {};

TEST_P(Result_line_not_verifiable, SaysSoInPlaceOfTheUtilisation)
{
    const Not_verifiable_case& c = GetParam();
    language_code = c.language;
    Set_span_points(1, 5);
    Set_positive_moment(1, 1, {12.127f, 152.47f, 0.0795f, 21, true});
    Set_negative_moment(1, 1, {21.5625f, 152.47f, 0.1414f, 2, false});
    Set_shear(1, 1, {21.5625f, 370.56f, 0.0582f, 2, false});
    ltb_restraints_top[1] = 1;
    Set_top_flange(1, 1, {-20, 80, 0.25f, 2});
    Set_bottom_flange(1, 1, {12, 80, 0.15f, 0});
    span_not_verifiable[1] = c.span;
    ltb_top_not_verifiable[1] = c.top;
    ltb_bot_not_verifiable[1] = c.bottom;

    Build_all(1);

    const struct {
        const Result_line_record* line;
        bool not_verifiable;
        const char* heading;
    } lines[] = {
        // Reduced for shear, but a span that could not be verified shows the plain formula.
        {&detres_mpos_line, c.span, c.span ? "IR  =  My,Ed / My,Rd      =     " : "IR  =  My / MV,y,Rd    =     "},
        {&detres_mneg_line, c.span, "IR  =  My,Ed / My,Rd      =     "},
        {&detres_shear_line, c.span, "IR  =  Vz,Ed / Vz,Rd       =      "},
        {&detres_ltb_top_line, c.span || c.top, "IR  = My,Ed / Mb,Rd    =      "},
        {&detres_ltb_bot_line, c.span || c.bottom, "IR  = My,Ed / Mb,Rd     =      "},
    };
    for (const auto& l : lines) {
        SCOPED_TRACE(l.heading);
        EXPECT_EQ(l.line->heading, l.heading);
        if (l.not_verifiable) {
            EXPECT_EQ(l.line->utilisation, c.words);
            EXPECT_EQ(l.line->colour, dark_red);
            EXPECT_EQ(l.line->values, "");
            EXPECT_EQ(l.line->clause, "");
            EXPECT_EQ(l.line->position_label, "");
            EXPECT_EQ(l.line->position, "");
        } else {
            EXPECT_NE(l.line->utilisation, c.words);
            EXPECT_EQ(l.line->colour, green);
            EXPECT_NE(l.line->clause, "");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Spans, Result_line_not_verifiable,
    testing::Values(Not_verifiable_case{"span", "Eng", true, false, false, "not verifiable"},
                    Not_verifiable_case{"span_norwegian", "Nor", true, false, false, "kan ikke verifiseres"},
                    Not_verifiable_case{"top_flange", "Eng", false, true, false, "not verifiable"},
                    Not_verifiable_case{"bottom_flange_norwegian", "Nor", false, false, true, "kan ikke verifiseres"}),
    [](const testing::TestParamInfo<Not_verifiable_case>& info) { return std::string(info.param.label); });

struct Bad_case {
    const char* label;
    int s;
    std::function<void()> set;
};
void PrintTo(const Bad_case& c, std::ostream* os)
{
    *os << c.label;
}

class Result_line_bad_tables : public testing::TestWithParam<Bad_case> {};

// Whatever the tables hold, every piece is a figure, words or empty: never an infinity or NaN.
TEST_P(Result_line_bad_tables, ShowNoInfinityOrNan)
{
    const Bad_case& c = GetParam();
    span_count = 2;
    Set_span_points(1, 5);
    Set_span_points(2, 5);
    ltb_restraints_top[1] = 3;
    c.set();
    Build_all(c.s);
    for (const Result_line_record* line :
         {&detres_mpos_line, &detres_mneg_line, &detres_shear_line, &detres_ltb_top_line, &detres_ltb_bot_line}) {
        const std::string all = line->heading + line->values + line->utilisation + line->clause +
                                line->position_label + line->position;
        EXPECT_EQ(all.find("inf"), std::string::npos) << all;
        EXPECT_EQ(all.find("nan"), std::string::npos) << all;
        EXPECT_EQ(all.find("n/v"), std::string::npos) << all;
        EXPECT_EQ(all.find("e+"), std::string::npos) << all;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, Result_line_bad_tables,
    testing::Values(Bad_case{"all_zero", 1, [] {}},
                    Bad_case{"point_zero", 1, [] { Set_positive_moment(1, 1, {10, 100, 0.1f, 0, false}); }},
                    Bad_case{"flange_never_compressed", 1, [] { Set_top_flange(1, 1, {0, 0, 0, 0}); }},
                    Bad_case{"span_above_span_count", 3, [] {}},
                    Bad_case{"combination_out_of_range", 1,
                             [] {
                                 uf_mpos_max_comb[1] = 99;
                                 uf_mneg_max_comb[1] = -1;
                                 uf_v_max_comb[1] = 51;
                                 uf_ltb_max_top_comb[1] = 999;
                                 uf_ltb_max_bot_comb[1] = -7;
                             }},
                    Bad_case{"infinite_figures", 1,
                             [] {
                                 const float inf = std::numeric_limits<float>::infinity();
                                 Set_positive_moment(1, 1, {inf, 100, inf, 21, false});
                                 Set_shear(1, 1, {10, inf, 0, 21, false});
                                 Set_top_flange(1, 1, {10, 0, inf, 2});
                             }},
                    Bad_case{"nan_figures", 1, [] {
                                 const float nan = std::numeric_limits<float>::quiet_NaN();
                                 Set_negative_moment(1, 1, {nan, 100, nan, 2, false});
                                 Set_bottom_flange(1, 1, {nan, 50, nan, 0});
                                 Set_top_flange(1, 1, {10, 50, 0.2f, nan});
                             }}),
    [](const testing::TestParamInfo<Bad_case>& info) { return std::string(info.param.label); });

TEST(ResultLines, InfiniteUtilisationIsNotVerifiable)
{
    Set_span_points(1, 5);
    Set_positive_moment(1, 1, {10, 100, std::numeric_limits<float>::infinity(), 21, false});
    Build_section_result_text(1);
    EXPECT_EQ(detres_mpos_line.utilisation, "not verifiable");
    EXPECT_EQ(detres_mpos_line.colour, dark_red);
}

TEST(ResultLines, FlangeNeverCompressedWithRestraintPointsShowsZeroAndNoSegment)
{
    Set_span_points(1, 5);
    ltb_restraints_bot[1] = 3;
    Set_bottom_flange(1, 1, {0, 0, 0, 0});
    Build_ltb_result_text(1);
    EXPECT_EQ(detres_ltb_bot_line.values, "0.0 / 0.0      =    ");
    EXPECT_EQ(detres_ltb_bot_line.utilisation, "0.00");
    EXPECT_EQ(detres_ltb_bot_line.colour, green);
    EXPECT_EQ(detres_ltb_bot_line.position_label, "");
    EXPECT_EQ(detres_ltb_bot_line.position, "");
}

TEST(ResultLines, SegmentBeyondTheFlangesSegmentsGivesNoPosition)
{
    // Two restraint points make three segments; a stored segment 4 is none of them.
    Set_span_points(1, 5);
    ltb_restraints_top[1] = 2;
    Set_top_flange(1, 1, {-30, 90, 0.33f, 4});
    Build_ltb_result_text(1);
    EXPECT_EQ(detres_ltb_top_line.utilisation, "0.33");
    EXPECT_EQ(detres_ltb_top_line.position, "");
}

TEST(ResultLines, ProgramStartHasEmptyLines)
{
    Set_span_points(1, 5);
    Set_shear(1, 1, {21.5625f, 370.56f, 0.0582f, 2, false});
    Build_all(1);
    model_reset();
    EXPECT_EQ(detres_shear_line.values, "");
    EXPECT_EQ(detres_ltb_bot_line.heading, "");
    EXPECT_EQ(detres_uf_column, 0);
}

TEST(ResultLines, SpanOutsideOneToFiveChangesNoLine)
{
    Set_span_points(1, 5);
    Set_positive_moment(1, 1, {12.127f, 152.47f, 0.0795f, 21, false});
    Build_all(1);
    const std::string built = detres_mpos_line.values;
    for (int s : {0, 6, -1, 32767}) {
        Build_all(s);
        EXPECT_EQ(detres_mpos_line.values, built) << s;
    }
}

}

// On a comma system the criterion's limit is written like every other number; the clause keeps its points.
TEST(ResultLines, LimitTakesTheSystemsDecimalMark)
{
    decimal_comma = 1;
    Set_span_points(1, 5);
    Set_positive_moment(1, 2, {120.44f, 146.8f, 0.8204f, 7, false});
    Build_section_result_text(1);
    EXPECT_EQ(detres_mpos_line.clause, "        <  1,0  ( Ch. 6.2.5)    ");
    EXPECT_EQ(detres_mpos_line.utilisation, "0,82");
}

namespace {
class Held_cantilever_line : public testing::TestWithParam<Held_cantilever_case> {};
}

// A held flange of a cantilever is checked whole: its line is that of a flange without restraint points, with
// the figures of the cantilever's solution and no segment, in either language.
TEST_P(Held_cantilever_line, BottomFlangeCheckedWhole)
{
    const Held_cantilever_case& c = GetParam();
    Held_built_in_cantilever(c);
    Recalculate_whole_beam();
    language_code = c.language;

    Build_ltb_result_text(1);

    const Result_line_record& line = detres_ltb_bot_line;
    EXPECT_EQ(line.heading, "IR  = My,Ed / Mb,Rd     =      ");
    EXPECT_EQ(line.values, std::string(c.values) + "      =    ");
    EXPECT_EQ(line.utilisation, "0.95");
    EXPECT_EQ(line.colour, green);
    EXPECT_EQ(line.clause, "        <  1.0  ( Ch 6.3.2.1 / 6.3.2.3 )");
    EXPECT_EQ(line.position_label, "");
    EXPECT_EQ(line.position, "");
}

INSTANTIATE_TEST_SUITE_P(Holds, Held_cantilever_line, testing::ValuesIn(Held_cantilever_cases()),
                         Held_cantilever_case_name);

// Checked under a process locale with a decimal comma, the figures are the same and written with the
// program's own mark: a point, or the comma of a comma system.
TEST(HeldCantileverLine, FiguresUnderACommaLocale)
{
    const Locale_for_test comma(norwegian_locale);
    ASSERT_TRUE(comma.active());
    const Held_cantilever_case c = Held_cantilever_cases().front();
    Held_built_in_cantilever(c);
    Recalculate_whole_beam();

    Build_ltb_result_text(1);
    EXPECT_EQ(detres_ltb_bot_line.values, "81.0 / 85.2      =    ");
    EXPECT_EQ(detres_ltb_bot_line.utilisation, "0.95");

    decimal_comma = 1;
    Build_ltb_result_text(1);
    EXPECT_EQ(detres_ltb_bot_line.values, "81,0 / 85,2      =    ");
    EXPECT_EQ(detres_ltb_bot_line.utilisation, "0,95");
    EXPECT_EQ(detres_ltb_bot_line.clause, "        <  1,0  ( Ch 6.3.2.1 / 6.3.2.3 )");
}
