// The member check chapter on the recorded page: the section lines of a member (labels, values, utilisation,
// criterion and position, columns by section type), the rows and fonts of a block, the flange lines, a
// failing check marked ">=", moment lines without a point of their sign, unverifiable members, the built-in
// cantilever's root, the line of a cantilever's held flange, a number format under a comma locale, and the
// default project recalculated.
// Check results are set in the model, so every figure below is exact; blocks start at x = 15, Y0 = 100.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "checks/detailed_result_text.h"
#include "checks/detailed_results_fixture.h"
#include "checks/not_verifiable_reason.h"
#include "checks/whole_beam_fixture.h"
#include "model/model.h"
#include "model/section_types.h"
#include "report/built_in_cantilever.h"
#include "report/member_checks.h"
#include "report/recalculated_default_project.h"
#include "report/recorded_page_items.h"
#include "report/report_driver.h"
#include "support/comma_locale.h"

namespace {
constexpr float block_x = 15;
constexpr float block_y0 = 100;
// Page units are exact on the recorded page; the tolerance only absorbs the float of y.
constexpr double placed = 1e-4;

// One text of a line: where it starts and whether it is bold.
struct Placed_text {
    double x;
    std::string text;
    bool bold;
    bool operator==(const Placed_text& o) const
    {
        return std::abs(x - o.x) < placed && text == o.text && bold == o.bold;
    }
};
void PrintTo(const Placed_text& t, std::ostream* os)
{
    *os << "(" << t.x << ", \"" << t.text << "\"" << (t.bold ? ", bold" : "") << ")";
}

// The texts printed on the line y of a page, in the order printed.
std::vector<Placed_text> Line_at(const Recorded_printer_page& page, double y, int page_number = 1)
{
    std::vector<Placed_text> line;
    for (const Page_item& item : Items_of_kind(page, "text", page_number))
        if (std::abs(item.coords[1] - y) < placed)
            line.push_back({item.coords[0], item.text, item.font.bold});
    return line;
}

bool Printed_anywhere(const Recorded_printer_page& page, const std::string& part)
{
    for (const Page_item& item : Items_of_kind(page, "text"))
        if (item.text.find(part) != std::string::npos)
            return true;
    return false;
}

// Rows of member 1's block (Y0 = 100).
constexpr double mpos_y = 86;
constexpr double mneg_y = 78;
constexpr double shear_y = 74;
constexpr double ltb_heading_y = 70;
constexpr double top_flange_y = 66;
constexpr double bottom_flange_y = 62;

class MemberChecks : public testing::Test {
protected:
    void SetUp() override
    {
        Set_report_scale(page);
        page.set_font("Times New Roman", 8, false);
        span_count = 1;
        readback_span_count = 1;
        section_type = section_hea;
        // A 5 m span on 50 divisions: point 7 at 0.5 m, point 2 at 5 m.
        Set_span_points(1, 5);
    }

    void print(int16_t first = 1, int16_t last = 1) { Print_member_checks(page, block_x, block_y0, first, last); }

    double line_height() const { return page.text_height("Member"); }

    Recorded_printer_page page;
};

// The six items of a section line in the general columns ("=" at 50, values at 55, "=" at 95, utilisation
// at 100, note at 110) or those of the hat-shaped boxes (80, 85, 95).
std::vector<Placed_text> Section_line(bool hat_box, const std::string& label, const std::string& values,
                                      const std::string& uf, const std::string& note)
{
    const double shift = hat_box ? 15 : 0;
    return {{15, label, false},
            {50, "=", false},
            {55, values, false},
            {95 - shift, "=", false},
            {100 - shift, uf, true},
            {110 - shift, note, false}};
}

struct Section_case {
    const char* name;
    int16_t type;
    void (*set)();  // the check results of the line under test
    double y;
    std::vector<Placed_text> expected;
};
void PrintTo(const Section_case& c, std::ostream* os)
{
    *os << c.name;
}

class MemberSectionLine : public MemberChecks, public testing::WithParamInterface<Section_case> {};
}

// Each line shows |MEd| (VEd as stored) / resistance at its governing combination, the span's utilisation
// to two decimals, the criterion ("( Ch.6.2.8)" and "MV,y,Rd" where the resistance was reduced for shear,
// ">=" from 1.0 up) and the x of the governing point.
TEST_P(MemberSectionLine, LabelValuesUtilisationNoteAndPosition)
{
    const Section_case& c = GetParam();
    section_type = c.type;
    c.set();

    print();

    EXPECT_EQ(Line_at(page, c.y), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, MemberSectionLine,
    testing::Values(
        // 120.44 / 146.8 = 0.8204; point 7 at (7 - 2) x 5 / 50 = 0.50 m.
        Section_case{"positive_moment", section_hea,
                     [] { Set_positive_moment(1, 3, {120.44f, 146.8f, 0.8204f, 7, false}); }, mpos_y,
                     Section_line(false, "IR  =  My,Ed / My,Rd", "120.4 / 146.8", "0.82",
                                  "      <  1.0  ( Ch.6.2.5)     at   xl   =   0.50")},
        // 180.0 / 146.8 = 1.2262 fails; point 2 is the span end at 5 m.
        Section_case{"negative_moment_reduced_failing", section_hea,
                     [] { Set_negative_moment(1, 4, {-180.0f, 146.8f, 1.2262f, 2, true}); }, mneg_y,
                     Section_line(false, "IR  =  My,Ed / MV,y,Rd", "180.0 / 146.8", "1.23",
                                  "      >= 1.0  ( Ch.6.2.8)     at   xl   =   5.00")},
        // 95.24 / 369.9 = 0.2575 at point 1, the span start.
        Section_case{"shear_with_its_sign", section_hea, [] { Set_shear(1, 5, {-95.24f, 369.9f, 0.2575f, 1, false}); },
                     shear_y,
                     Section_line(false, "IR  =  Vz,Ed / Vz,Rd", "-95.2 / 369.9", "0.26",
                                  "      <  1.0  ( Ch. 6.2.6)    at   xl   =   0.00")},
        // The requirement is "below 1.0": exactly 1.0 fails.
        Section_case{"utilisation_exactly_one_fails", section_hea,
                     [] { Set_positive_moment(1, 1, {146.8f, 146.8f, 1.0f, 7, false}); }, mpos_y,
                     Section_line(false, "IR  =  My,Ed / My,Rd", "146.8 / 146.8", "1.00",
                                  "      >= 1.0  ( Ch.6.2.5)     at   xl   =   0.50")},
        // 146.2 / 146.8 = 0.996 passes, shown "1.00" as the main window shows it in green.
        Section_case{"utilisation_0_996_passes", section_hea,
                     [] { Set_positive_moment(1, 1, {146.2f, 146.8f, 0.996f, 7, false}); }, mpos_y,
                     Section_line(false, "IR  =  My,Ed / My,Rd", "146.2 / 146.8", "1.00",
                                  "      <  1.0  ( Ch.6.2.5)     at   xl   =   0.50")},
        Section_case{"hat_box_positive_moment", section_hat_box_equal,
                     [] { Set_positive_moment(1, 3, {120.44f, 146.8f, 0.8204f, 7, false}); }, mpos_y,
                     Section_line(true, "IR  =  My,Ed / My,Rd", "120.4 / 146.8", "0.82",
                                  "      <  1.0  ( Ch.6.2.5)     at   xl   =   0.50")},
        // The hat-shaped boxes' shear note has fewer blanks before and more after.
        Section_case{"hat_box_shear", section_hat_box_equal,
                     [] { Set_shear(1, 5, {-95.24f, 369.9f, 0.2575f, 1, false}); }, shear_y,
                     Section_line(true, "IR  =  Vz,Ed / Vz,Rd", "-95.2 / 369.9", "0.26",
                                  "  <  1.0  ( Ch. 6.2.6)      at   xl   =   0.00")},
        // 400 / 369.9 = 1.0814.
        Section_case{"hat_box_unequal_shear_failing", section_hat_box_unequal,
                     [] { Set_shear(1, 5, {400.0f, 369.9f, 1.0814f, 2, false}); }, shear_y,
                     Section_line(true, "IR  =  Vz,Ed / Vz,Rd", "400.0 / 369.9", "1.08",
                                  "  >= 1.0  ( Ch. 6.2.6)      at   xl   =   5.00")},
        // The other moment line keeps its own choice of label and note.
        Section_case{"positive_moment_unreduced_beside_a_reduced_negative", section_hea,
                     [] {
                         Set_positive_moment(1, 2, {50.0f, 146.8f, 0.3406f, 7, false});
                         Set_negative_moment(1, 2, {-100.0f, 120.0f, 0.8333f, 2, true});
                     },
                     mpos_y,
                     Section_line(false, "IR  =  My,Ed / My,Rd", "50.0 / 146.8", "0.34",
                                  "      <  1.0  ( Ch.6.2.5)     at   xl   =   0.50")}),
    [](const testing::TestParamInfo<Section_case>& info) { return std::string(info.param.name); });

namespace {
struct Language_case {
    const char* language;
    const char* member;
    const char* section;
    const char* mpos;
    const char* mneg;
    const char* ltb;
    const char* no_ltb;
};
void PrintTo(const Language_case& c, std::ostream* os)
{
    *os << c.language;
}

class MemberBlockRows : public MemberChecks, public testing::WithParamInterface<Language_case> {};
}

// Buckling check off: the rows of the block from Y0 = 100 down, their fonts, and the next member one line
// below the last row, 2 below its top.
TEST_P(MemberBlockRows, HeadingsAndLinesWithoutBuckling)
{
    const Language_case& c = GetParam();
    language_code = c.language;
    ltb_check_off = true;
    span_count = readback_span_count = 2;
    Set_span_points(2, 5);

    print(1, 2);

    EXPECT_EQ(Line_at(page, 98), (std::vector<Placed_text>{{15, c.member, true}, {40, " 1 ", true}}));
    EXPECT_EQ(Line_at(page, 94), (std::vector<Placed_text>{{15, c.section, true}}));
    EXPECT_EQ(Line_at(page, 90), (std::vector<Placed_text>{{15, c.mpos, false}}));
    EXPECT_EQ(Line_at(page, mpos_y).size(), 6u);
    EXPECT_EQ(Line_at(page, 82), (std::vector<Placed_text>{{15, c.mneg, false}}));
    EXPECT_EQ(Line_at(page, mneg_y).size(), 6u);
    EXPECT_EQ(Line_at(page, shear_y).size(), 6u);
    EXPECT_EQ(Line_at(page, ltb_heading_y), (std::vector<Placed_text>{{15, c.ltb, true}}));
    EXPECT_EQ(Line_at(page, 66), (std::vector<Placed_text>{{15, c.no_ltb, false}}));
    // Underlined: the two headings only.
    for (const Page_item& item : Items_of_kind(page, "text"))
        EXPECT_EQ(item.font.underline, item.text == c.section || item.text == c.ltb) << item.text;

    // Member 2 from the line below " No lateral buckling ".
    const double next_y0 = 66 - line_height();
    const std::vector<Placed_text> member_2 = Line_at(page, next_y0 - 2);
    EXPECT_EQ(member_2, (std::vector<Placed_text>{{15, c.member, true}, {40, " 2 ", true}}));
    EXPECT_EQ(Line_at(page, next_y0 - 34), (std::vector<Placed_text>{{15, c.no_ltb, false}}));
    EXPECT_NEAR(page.current_y(), next_y0 - 34 - line_height(), placed);
    EXPECT_FALSE(page.font().bold);
    EXPECT_FALSE(page.font().underline);
    // The font in force stays: the chapter sets neither name nor size.
    EXPECT_EQ(page.font().name, "Times New Roman");
    EXPECT_EQ(page.font().size, 8);
}

INSTANTIATE_TEST_SUITE_P(Languages, MemberBlockRows,
                         testing::Values(Language_case{"Eng", "Member no. ", "Section Control: ",
                                                       "Max. posetive moment: ", "Max. negative moment: ",
                                                       "Lateral buckling ", " No lateral buckling "},
                                         Language_case{"Nor", "Bjelke nr. ", "Tverrsnitts kontroll: ",
                                                       "Maks. posetivt moment: ", "Maks. negativt moment: ",
                                                       "Vipping ", " Ingen vipping "}),
                         [](const testing::TestParamInfo<Language_case>& info) {
                             return std::string(info.param.language);
                         });

// A closed section has no buckling lines, whatever the check box says.
TEST_F(MemberChecks, ClosedSectionPrintsNoLateralBuckling)
{
    ltb_check_off = false;
    section_closed = true;
    section_type = section_shs_hot;

    print();

    EXPECT_EQ(Line_at(page, 66), (std::vector<Placed_text>{{15, " No lateral buckling ", false}}));
    EXPECT_TRUE(Line_at(page, bottom_flange_y).empty());
}

namespace {
struct Flange_case {
    const char* name;
    bool bottom;
    int16_t restraint_points;
    Flange_figures figures;
    std::vector<Placed_text> expected;
};
void PrintTo(const Flange_case& c, std::ostream* os)
{
    *os << c.name;
}

class MemberFlangeLine : public MemberChecks, public testing::WithParamInterface<Flange_case> {};

std::vector<Placed_text> Flange_line(const std::string& text, const std::string& uf, const std::string& note)
{
    return {{15, text, false}, {95, "=", false}, {100, uf, true}, {110, note, false}};
}
}

// A flange line shows |MEd| / Mb,Rd and |utilisation| of its governing combination, the segment where the
// flange has restraint points; the columns are the same for every section type.
TEST_P(MemberFlangeLine, ValuesUtilisationNoteAndSegment)
{
    const Flange_case& c = GetParam();
    ltb_check_off = false;
    section_type = section_hat_box_equal;  // does not move the flange lines
    (c.bottom ? ltb_restraints_bot : ltb_restraints_top)[1] = c.restraint_points;
    Set_flange(c.bottom, 1, 6, c.figures);

    print();

    EXPECT_EQ(Line_at(page, c.bottom ? bottom_flange_y : top_flange_y), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Flanges, MemberFlangeLine,
    testing::Values(
        // 45.0 / 70.3 = 0.64, the stored utilisation negative.
        Flange_case{"top_with_restraint_points", false, 2, {-45.0f, 70.3f, -0.64f, 2.0f},
                    Flange_line("Top flange      :    IR     =   My,Ed/ Md,Rd    = 45.0/70.3", "0.64",
                                "        < 1.0  (  Ch 6.3.2.1 )  at   segment    2")},
        Flange_case{"top_without_restraint_points", false, 0, {-45.0f, 70.3f, -0.64f, 0},
                    Flange_line("Top flange       :    IR     =   My,Ed/ Md,Rd    = 45.0 / 70.3", "0.64",
                                "       <  1.0   ( Ch 6.3.2.1 )")},
        Flange_case{"bottom_without_restraint_points", true, 0, {30.0f, 60.0f, 0.5f, 0},
                    Flange_line("Bottom flange :    IR     =   My,Ed/ Md,Rd    = 30.0 / 60.0", "0.50",
                                "       <  1.0   ( Ch 6.3.2.1 )")},
        // 77.0 / 70.0 = 1.1 fails; a segment number a hair off a whole one prints the whole one. The criterion
        // keeps its width, so the segment keeps its place.
        Flange_case{"bottom_with_restraint_points_failing", true, 3, {77.0f, 70.0f, -1.1f, 2.9999f},
                    Flange_line("Bottom flange :    IR     =   My,Ed/ Md,Rd    = 77.0/70.0", "1.10",
                                "       >= 1.0 (  Ch 6.3.2.1 )  at   segment    3")},
        Flange_case{"top_without_restraint_points_failing", false, 0, {-70.3f, 70.3f, -1.0f, 0},
                    Flange_line("Top flange       :    IR     =   My,Ed/ Md,Rd    = 70.3 / 70.3", "1.00",
                                "       >= 1.0   ( Ch 6.3.2.1 )")},
        // Nothing compresses the flange: its check found no segment, and a span has no segment 0.
        Flange_case{"top_never_compressed_with_restraint_points", false, 2, {0, 0, 0, 0},
                    Flange_line("Top flange      :    IR     =   My,Ed/ Md,Rd    = 0.0/0.0", "0.00",
                                "        < 1.0  (  Ch 6.3.2.1 ) ")},
        Flange_case{"bottom_never_compressed_with_restraint_points", true, 1, {0, 0, 0, 0},
                    Flange_line("Bottom flange :    IR     =   My,Ed/ Md,Rd    = 0.0/0.0", "0.00",
                                "       < 1.0  (  Ch 6.3.2.1 ) ")},
        // Two restraint points make three segments: a stored 4 is none of them, a stored 3 the last.
        Flange_case{"top_segment_past_the_last", false, 2, {-30.0f, 90.0f, -0.33f, 4.0f},
                    Flange_line("Top flange      :    IR     =   My,Ed/ Md,Rd    = 30.0/90.0", "0.33",
                                "        < 1.0  (  Ch 6.3.2.1 ) ")},
        Flange_case{"top_last_segment", false, 2, {-30.0f, 90.0f, -0.33f, 3.0f},
                    Flange_line("Top flange      :    IR     =   My,Ed/ Md,Rd    = 30.0/90.0", "0.33",
                                "        < 1.0  (  Ch 6.3.2.1 )  at   segment    3")}),
    [](const testing::TestParamInfo<Flange_case>& info) { return std::string(info.param.name); });

namespace {
struct Segment_case {
    const char* name;
    const char* language;
    const char* q;  // kN/m: downward compresses the top flange (a sagging moment is negative), upward the bottom
    bool bottom_checked;
};
void PrintTo(const Segment_case& c, std::ostream* os)
{
    *os << c.name;
}

class MemberSegmentOfARecalculatedSpan : public MemberChecks, public testing::WithParamInterface<Segment_case> {};
}

// A simply supported 6 m span with both flanges held at 2 points and a uniform load: the middle third, where
// the moment is largest and nearly uniform, governs the compressed flange, "at segment 2"; nothing compresses
// the other flange, whose line names no segment, as the detailed results on screen show it.
TEST_P(MemberSegmentOfARecalculatedSpan, OnlyTheCheckedFlangeNamesItsSegment)
{
    const Segment_case& c = GetParam();
    Start_whole_beam({6}, "R", "R");
    ltb_restraints_top[1] = 2;
    ltb_restraints_bot[1] = 2;
    Type_uniform_load(Load_case::g, 0, 1, c.q);
    Recalculate_whole_beam();
    language_code = c.language;
    Build_ltb_result_text(1);

    print();

    const auto note_of = [this](double y) {
        const std::vector<Placed_text> line = Line_at(page, y);
        return line.empty() ? std::string() : line.back().text;
    };
    const std::string checked = note_of(c.bottom_checked ? bottom_flange_y : top_flange_y);
    const std::string unchecked = note_of(c.bottom_checked ? top_flange_y : bottom_flange_y);
    const std::string segment_2 = ")  at   segment    2";
    EXPECT_EQ(checked.substr(checked.size() - std::min(checked.size(), segment_2.size())), segment_2) << checked;
    EXPECT_EQ(unchecked.find("segment"), std::string::npos) << unchecked;
    EXPECT_FALSE(unchecked.empty());
    const Result_line_record& on_screen = c.bottom_checked ? detres_ltb_top_line : detres_ltb_bot_line;
    EXPECT_EQ(on_screen.utilisation, "0.00");
    EXPECT_EQ(on_screen.position, "");
    EXPECT_EQ((c.bottom_checked ? detres_ltb_bot_line : detres_ltb_top_line).position, "2");
}

INSTANTIATE_TEST_SUITE_P(Loads, MemberSegmentOfARecalculatedSpan,
                         testing::Values(Segment_case{"downward", "Eng", "10", false},
                                         Segment_case{"downward_norwegian", "Nor", "10", false},
                                         Segment_case{"upward", "Eng", "-10", true},
                                         Segment_case{"upward_norwegian", "Nor", "-10", true}),
                         [](const testing::TestParamInfo<Segment_case>& info) { return std::string(info.param.name); });

// Buckling on: the top flange at Y0 - 34, the bottom flange at Y0 - 38, the next member one line below.
TEST_F(MemberChecks, BucklingLinesEndTheBlock)
{
    ltb_check_off = false;
    span_count = readback_span_count = 2;
    Set_span_points(2, 5);
    Set_top_flange(1, 1, {-45.0f, 70.3f, -0.64f, 0});
    bot_flange_restrained[1] = true;

    print(1, 2);

    EXPECT_EQ(Line_at(page, top_flange_y).size(), 4u);
    EXPECT_EQ(Line_at(page, bottom_flange_y),
              (std::vector<Placed_text>{
                  {15, " No lateral buckling of bottom flange, flange continuously supported", false}}));
    EXPECT_EQ(Line_at(page, bottom_flange_y - line_height() - 2),
              (std::vector<Placed_text>{{15, "Member no. ", true}, {40, " 2 ", true}}));
}

TEST_F(MemberChecks, ContinuouslyRestrainedFlangesInNorwegian)
{
    language_code = "Nor";
    ltb_check_off = false;
    top_flange_restrained[1] = true;
    bot_flange_restrained[1] = true;

    print();

    EXPECT_EQ(Line_at(page, top_flange_y),
              (std::vector<Placed_text>{{15, " Ingen vipping av top flens, flens er kontinuerlig staget", false}}));
    EXPECT_EQ(Line_at(page, bottom_flange_y),
              (std::vector<Placed_text>{{15, " Ingen vipping av bunn flens, flens er kontinuerlig staget", false}}));
}

TEST_F(MemberChecks, MaxAbsMomentNoteBesideTheBucklingHeading)
{
    ltb_check_off = false;
    ltb_max_abs_moment = true;
    print();
    EXPECT_EQ(Line_at(page, ltb_heading_y),
              (std::vector<Placed_text>{{15, "Lateral buckling ", true},
                                        {40, "(Based upon max. abs. moment for unrestrained flanges) ", false}}));

    page = Recorded_printer_page();
    Set_report_scale(page);
    language_code = "Nor";
    print();
    EXPECT_EQ(Line_at(page, ltb_heading_y),
              (std::vector<Placed_text>{{15, "Vipping ", true},
                                        {35, "(Basert på maks. abs. moment for ustagede flenser)", false}}));
}

namespace {
struct No_point_case {
    const char* name;
    Section_figures figures;
};
void PrintTo(const No_point_case& c, std::ostream* os)
{
    *os << c.name;
}

class MemberMomentWithoutPoint : public MemberChecks, public testing::WithParamInterface<No_point_case> {};
}

// No point of the span had a positive moment: resistance 0. The line shows the plain label and note and no
// position, whatever point number and flag the record kept.
TEST_P(MemberMomentWithoutPoint, PrintsNoPositionAndNoReduction)
{
    Set_positive_moment(1, 2, GetParam().figures);

    print();

    EXPECT_EQ(Line_at(page, mpos_y),
              Section_line(false, "IR  =  My,Ed / My,Rd", "0.0 / 0.0", "0.00", "      <  1.0  ( Ch.6.2.5)    "));
    EXPECT_FALSE(Printed_anywhere(page, "xl"));
}

INSTANTIATE_TEST_SUITE_P(Guards, MemberMomentWithoutPoint,
                         testing::Values(No_point_case{"stale_point_and_flag", {0, 0, 0, 250, true}},
                                         // What the check stores for such a line.
                                         No_point_case{"as_the_check_leaves_it", {0, 0, 0, 1, false}}),
                         [](const testing::TestParamInfo<No_point_case>& info) {
                             return std::string(info.param.name);
                         });

// A point number outside the span's calculation points never indexes them.
TEST_F(MemberChecks, PointOutsideTheSpanPrintsNoPosition)
{
    for (float point : {0.0f, 52.0f, 250.0f, -3.0f}) {
        SCOPED_TRACE(point);
        page = Recorded_printer_page();
        Set_report_scale(page);
        Set_negative_moment(1, 2, {-50.0f, 146.8f, 0.3406f, point, false});
        print();
        EXPECT_EQ(Line_at(page, mneg_y), Section_line(false, "IR  =  My,Ed / My,Rd", "50.0 / 146.8", "0.34",
                                                      "      <  1.0  ( Ch.6.2.5)    "));
    }
}

namespace {
struct Not_verifiable_case {
    const char* language;
    const char* text;
};
void PrintTo(const Not_verifiable_case& c, std::ostream* os)
{
    *os << c.language;
}

class MemberNotVerifiable : public MemberChecks, public testing::WithParamInterface<Not_verifiable_case> {};
}

// The three section lines and both flange lines: the label, then the words in the utilisation column, bold
// like a utilisation, and nothing else.
TEST_P(MemberNotVerifiable, EverySectionAndFlangeLineSaysSo)
{
    const Not_verifiable_case& c = GetParam();
    language_code = c.language;
    ltb_check_off = false;
    ltb_restraints_top[1] = 2;
    Set_positive_moment(1, 1, {120.44f, 146.8f, 0.8204f, 7, false});
    Set_shear(1, 1, {-95.24f, 369.9f, 0.2575f, 1, false});
    Set_top_flange(1, 1, {-45.0f, 70.3f, -0.64f, 2.0f});
    span_not_verifiable[1] = true;

    print();

    const auto marked = [&c](const char* label) {
        return std::vector<Placed_text>{{15, label, false}, {100, c.text, true}};
    };
    EXPECT_EQ(Line_at(page, mpos_y), marked("IR  =  My,Ed / My,Rd"));
    EXPECT_EQ(Line_at(page, mneg_y), marked("IR  =  My,Ed / My,Rd"));
    EXPECT_EQ(Line_at(page, shear_y), marked("IR  =  Vz,Ed / Vz,Rd"));
    EXPECT_EQ(Line_at(page, top_flange_y), marked("Top flange      :    IR     =   My,Ed/ Md,Rd    = "));
    EXPECT_EQ(Line_at(page, bottom_flange_y), marked("Bottom flange :    IR     =   My,Ed/ Md,Rd    = "));
    EXPECT_FALSE(Printed_anywhere(page, "120.4"));
    EXPECT_FALSE(Printed_anywhere(page, "1.0"));
    EXPECT_FALSE(page.font().bold);
}

INSTANTIATE_TEST_SUITE_P(Languages, MemberNotVerifiable,
                         testing::Values(Not_verifiable_case{"Eng", "not verifiable"},
                                         Not_verifiable_case{"Nor", "kan ikke verifiseres"}),
                         [](const testing::TestParamInfo<Not_verifiable_case>& info) {
                             return std::string(info.param.language);
                         });

// A section that cannot be verified: the heading's row says why, at the values' column, in either language;
// every reason ends inside the page (A4, 210 wide, less the report's left margin on the right too).
TEST_P(MemberNotVerifiable, TheSectionsReasonStandsBesideTheHeading)
{
    const Not_verifiable_case& c = GetParam();
    language_code = c.language;
    sec_valid = false;
    sec_unverified_reason = Unverified_reason::class_4_tube;
    span_not_verifiable[1] = true;

    print();

    const std::string reason =
        language_code == "Eng"
            ? "Not verifiable: a class 4 tube, whose effective section the program does not compute"
            : "Kan ikke verifiseres: rør i klasse 4, der programmet ikke beregner effektivt tverrsnitt";
    const std::vector<Placed_text> heading = Line_at(page, block_y0 - 6);
    ASSERT_EQ(heading.size(), 2u);
    EXPECT_EQ(heading[1], (Placed_text{55, reason, false}));

    page.set_font_bold(false);
    const auto fits = [&](const char* why) {
        const std::string text = Not_verifiable_reason();
        EXPECT_FALSE(text.empty()) << why;
        EXPECT_LT(55 + page.text_width(text), 210 - 15) << why;
    };
    for (const Unverified_reason r : {Unverified_reason::thick_plate, Unverified_reason::class_4_tube,
                                      Unverified_reason::no_strength, Unverified_reason::no_resistance}) {
        sec_unverified_reason = r;
        fits("a section of known stiffness");
    }
    sec_stiffness_known = false;
    fits("no section");
    sec_valid = true;
    hsq_flange_overloaded = true;
    fits("an overloaded flange");
}

// A flange marked alone: only its own line; the section lines and the other flange keep their figures.
TEST_F(MemberChecks, FlangeNotVerifiableMarksOnlyItsLine)
{
    ltb_check_off = false;
    Set_positive_moment(1, 1, {120.44f, 146.8f, 0.8204f, 7, false});
    Set_top_flange(1, 1, {-45.0f, 70.3f, -0.64f, 0});
    Set_bottom_flange(1, 1, {30.0f, 60.0f, 0.5f, 0});
    ltb_top_not_verifiable[1] = true;

    print();

    EXPECT_EQ(Line_at(page, top_flange_y),
              (std::vector<Placed_text>{{15, "Top flange       :    IR     =   My,Ed/ Md,Rd    = ", false},
                                        {100, "not verifiable", true}}));
    EXPECT_EQ(Line_at(page, bottom_flange_y).size(), 4u);
    EXPECT_EQ(Line_at(page, mpos_y).at(4).text, "0.82");
}

// A span not verifiable keeps the continuously restrained flange's message; hat-shaped box columns.
TEST_F(MemberChecks, NotVerifiableSpanOfAHatBoxWithARestrainedFlange)
{
    ltb_check_off = false;
    section_type = section_hat_box_unequal;
    top_flange_restrained[1] = true;
    span_not_verifiable[1] = true;

    print();

    EXPECT_EQ(Line_at(page, shear_y), (std::vector<Placed_text>{{15, "IR  =  Vz,Ed / Vz,Rd", false},
                                                                {85, "not verifiable", true}}));
    EXPECT_EQ(Line_at(page, top_flange_y),
              (std::vector<Placed_text>{
                  {15, " No lateral buckling of top flange, flange continuously supported", false}}));
    EXPECT_EQ(Line_at(page, bottom_flange_y).back(), (Placed_text{100, "not verifiable", true}));
}

// No inf or NaN on paper: a figure that is not finite makes its line not verifiable.
TEST_F(MemberChecks, FigureThatIsNotFiniteIsNotPrinted)
{
    ltb_check_off = false;
    Set_positive_moment(1, 1, {std::nanf(""), 146.8f, 0.5f, 7, false});
    Set_shear(1, 1, {10.0f, 100.0f, INFINITY, 1, false});
    Set_top_flange(1, 1, {-45.0f, 70.3f, -0.64f, std::nanf("")});
    ltb_restraints_top[1] = 1;

    print();

    EXPECT_EQ(Line_at(page, mpos_y).back(), (Placed_text{100, "not verifiable", true}));
    EXPECT_EQ(Line_at(page, shear_y).back(), (Placed_text{100, "not verifiable", true}));
    EXPECT_EQ(Line_at(page, top_flange_y).back(), (Placed_text{100, "not verifiable", true}));
    for (const std::string& text : Texts_on(page))
        for (const char* bad : {"nan", "inf", "NaN", "INF"})
            EXPECT_EQ(text.find(bad), std::string::npos) << text;
}

TEST_F(MemberChecks, FirstMemberPastTheLastPrintsNothing)
{
    page.set_current_x(12);
    page.set_current_y(34);

    print(3, 2);

    EXPECT_TRUE(page.items.empty());
    EXPECT_EQ(page.current_x(), 12);
    EXPECT_EQ(page.current_y(), 34);
}

// Members outside 1..5 have no results: they are skipped, the others follow one another.
TEST_F(MemberChecks, MembersOutsideTheBeamAreSkipped)
{
    span_count = readback_span_count = 5;
    print(4, 7);

    std::vector<std::string> numbers;
    for (const Page_item& item : Items_of_kind(page, "text"))
        if (std::abs(item.coords[0] - 40) < placed)
            numbers.push_back(item.text);
    EXPECT_EQ(numbers, (std::vector<std::string>{" 4 ", " 5 "}));
    EXPECT_EQ(Line_at(page, 98).front().text, "Member no. ");
}

// The program's decimal mark, not the process locale's; the criterion's limit is a number like the others,
// its clause keeps its points.
TEST_F(MemberChecks, NumbersFollowTheProgramsDecimalMarkOnly)
{
    const Locale_for_test comma(norwegian_locale);
    ASSERT_TRUE(comma.active());
    Set_positive_moment(1, 3, {120.44f, 146.8f, 0.8204f, 7, false});

    print();
    EXPECT_EQ(Line_at(page, mpos_y).at(2).text, "120.4 / 146.8");
    EXPECT_EQ(Line_at(page, mpos_y).at(4).text, "0.82");

    page = Recorded_printer_page();
    Set_report_scale(page);
    decimal_comma = 1;
    print();
    EXPECT_EQ(Line_at(page, mpos_y),
              Section_line(false, "IR  =  My,Ed / My,Rd", "120,4 / 146,8", "0,82",
                           "      <  1,0  ( Ch.6.2.5)     at   xl   =   0,50"));
}

namespace {
class MemberCantileverNote : public MemberChecks, public testing::WithParamInterface<Cantilever_case> {};

}

// The buckling figures of a built-in cantilever rest on its root being held; the block of the last member
// says so below the flange lines wherever a flange's figures rest on it. The solution of a span between two
// supports is stated under the table of buckling factors, not in the members' blocks.
TEST_P(MemberCantileverNote, BelowTheFlangeLines)
{
    const Cantilever_case& c = GetParam();
    c.set();
    Recalculate_whole_beam();
    language_code = c.language;

    print(span_count, span_count);

    const std::vector<Placed_text> note = Line_at(page, bottom_flange_y - 4);
    if (c.note) {
        EXPECT_EQ(note, (std::vector<Placed_text>{{15, c.note, false}}));
        EXPECT_NEAR(page.current_y(), bottom_flange_y - 4 - line_height(), placed);
    } else {
        EXPECT_TRUE(note.empty());
        EXPECT_FALSE(Printed_anywhere(page, "Mcr"));
    }
}

std::vector<Cantilever_case> Member_note_cases()
{
    std::vector<Cantilever_case> cases = Cantilever_note_cases();
    for (Cantilever_case& c : cases)
        // By the words: the same literal need not have one address in every file.
        if (c.note && (std::string(c.note) == span_note_english || std::string(c.note) == span_note_norwegian))
            c.note = nullptr;
    // The held flanges are stated under the table of buckling factors, the root in the block.
    cases.push_back({"built_in_with_restraint_points", Built_in_cantilever_with_restraint_points, "Eng",
                     cantilever_note_english});
    return cases;
}
INSTANTIATE_TEST_SUITE_P(Beams, MemberCantileverNote, testing::ValuesIn(Member_note_cases()), Cantilever_case_name);

// The built-in cantilever's compressed flange line carries the root moment q L^2 / 2 = 10 x 2^2 / 2 = 20 kNm.
TEST_F(MemberChecks, BuiltInCantileverFlangeLineShowsTheRootMoment)
{
    Built_in_cantilever();
    Recalculate_whole_beam();

    print();

    const std::vector<Placed_text> line = Line_at(page, bottom_flange_y);
    ASSERT_EQ(line.size(), 4u);
    EXPECT_EQ(line[0].text.rfind("Bottom flange :    IR     =   My,Ed/ Md,Rd    = 20.0 / ", 0), 0u) << line[0].text;
}

namespace {
class MemberHeldCantilever : public MemberChecks, public testing::WithParamInterface<Held_cantilever_case> {};
}

// A held flange of a cantilever is checked whole: its line is the bottom flange's line of a flange without
// restraint points (" / " between the figures, no segment), never the sentence of a flange left unchecked, and
// the root's statement follows it in the language of the report.
TEST_P(MemberHeldCantilever, BottomFlangeLineWithoutSegment)
{
    const Held_cantilever_case& c = GetParam();
    Held_built_in_cantilever(c);
    Recalculate_whole_beam();
    language_code = c.language;

    print();

    EXPECT_EQ(Line_at(page, bottom_flange_y),
              Flange_line(std::string("Bottom flange :    IR     =   My,Ed/ Md,Rd    = ") + c.values, "0.95",
                          "       <  1.0   ( Ch 6.3.2.1 )"));
    const char* root = c.language == std::string("Nor") ? cantilever_note_norwegian : cantilever_note_english;
    EXPECT_EQ(Line_at(page, bottom_flange_y - 4), (std::vector<Placed_text>{{15, root, false}}));
    for (const char* absent : {"segment", "N/A", "continuously", "kontinuerlig"})
        EXPECT_FALSE(Printed_anywhere(page, absent)) << absent;
}

INSTANTIATE_TEST_SUITE_P(Holds, MemberHeldCantilever, testing::ValuesIn(Held_cantilever_cases()),
                         Held_cantilever_case_name);

namespace {
// The y of member `member`'s "Member no. " row: the member number stands beside it at x = 40.
double Member_row_y(const Recorded_printer_page& page, int member, int page_number)
{
    const std::string number = " " + std::to_string(member) + " ";
    for (const Page_item& item : Items_of_kind(page, "text", page_number))
        if (item.text == number && std::abs(item.coords[0] - 40) < placed)
            return item.coords[1];
    ADD_FAILURE() << "member " << member << " is not on page " << page_number;
    return 0;
}
}

// Member 1 of the default project in the report. Hogging is the positive moment of the check: wL^2 / 8 =
// 6.9 x 25 / 8 = 21.5625 kNm at the interior support (0.14). Sagging: R = 3wL / 8 = 12.9375 kN, the largest
// at a point of the 0.1 m grid is at 1.9 m: 12.9375 x 1.9 - 6.9 x 1.9^2 / 2 = 12.127 kNm (0.08). Shear: 5wL / 8
// = 21.5625 kN at the interior support, stored as |VEd| (0.06).
TEST(MemberChecksReport, DefaultProjectMemberOneOnPageTwo)
{
    Recalculate_default_project(2);
    Recorded_printer_page page;

    ASSERT_TRUE(Print_report(page).ok);

    const double y0 = Member_row_y(page, 1, 2) + 2;
    EXPECT_EQ(Line_at(page, y0 - 14, 2), Section_line(false, "IR  =  My,Ed / My,Rd", "21.6 / 152.5", "0.14",
                                                      "      <  1.0  ( Ch.6.2.5)     at   xl   =   5.00"));
    EXPECT_EQ(Line_at(page, y0 - 22, 2), Section_line(false, "IR  =  My,Ed / My,Rd", "12.1 / 152.5", "0.08",
                                                      "      <  1.0  ( Ch.6.2.5)     at   xl   =   1.90"));
    EXPECT_EQ(Line_at(page, y0 - 26, 2), Section_line(false, "IR  =  Vz,Ed / Vz,Rd", "21.6 / 370.0", "0.06",
                                                      "      <  1.0  ( Ch. 6.2.6)    at   xl   =   5.00"));
    EXPECT_EQ(Line_at(page, y0 - 34, 2), (std::vector<Placed_text>{{15, " No lateral buckling ", false}}));
    // Member 2 follows; the chapter ends the page.
    EXPECT_NEAR(Member_row_y(page, 2, 2), y0 - 34 - page.text_height("Member") - 2, placed);
    EXPECT_EQ(page.page_number(), 2);
}

// Five members: 1 to 3 on page 2, 4 and 5 on page 3 from y = 264.
TEST(MemberChecksReport, MembersFourAndFiveOnPageThree)
{
    Recalculate_default_project(5);
    Recorded_printer_page page;

    ASSERT_TRUE(Print_report(page).ok);

    ASSERT_EQ(page.page_number(), 3);
    EXPECT_NEAR(Member_row_y(page, 4, 3), 264 - 2, placed);
    EXPECT_NEAR(Member_row_y(page, 5, 3), 264 - 34 - page.text_height("Member") - 2, placed);
    Member_row_y(page, 3, 2);
    for (int member : {4, 5})
        for (const Page_item& item : Items_of_kind(page, "text", 2))
            EXPECT_FALSE(item.text == " " + std::to_string(member) + " " && std::abs(item.coords[0] - 40) < placed);
}

// Welded I 1000 x 400 x 20 x 90 in S355 on two 6 m spans (G 10 kN/m, factors 1.0): the 90 mm flanges leave
// every member not verifiable, and the report still prints. Its members say why; its section data print no
// class or resistance, which would be another section's.
TEST(MemberChecksReport, ThickPlateSectionSaysWhyNoMemberIsVerified)
{
    Start_whole_beam({6, 6}, "R", "R");
    Type_uniform_load(Load_case::g, 0, 1, "10");
    Type_uniform_load(Load_case::g, 1, 2, "10");
    welded_i_h = 1000;
    welded_i_b = 400;
    welded_i_tw = 20;
    welded_i_tf = 90;
    language_code = "Eng";
    busy = true;
    Recalculate_all();
    ASSERT_TRUE(results_current);
    ASSERT_FALSE(sec_valid);
    Recorded_printer_page page;

    ASSERT_TRUE(Print_report(page).ok);

    const std::string reason =
        "Not verifiable: a plate is over 80 mm thick, where the material table gives no yield strength";
    for (int member : {1, 2}) {
        const double y0 = Member_row_y(page, member, 2) + 2;
        const std::vector<Placed_text> heading = Line_at(page, y0 - 6, 2);
        ASSERT_EQ(heading.size(), 2u) << member;
        EXPECT_EQ(heading[1].text, reason) << member;
    }
    for (const char* label : {"My,Rd", "Vc,z,Rd", "Weff,y"}) {
        bool found = false;
        for (const Page_item& item : Items_of_kind(page, "text", 1)) {
            if (item.text != label)
                continue;
            found = true;
            bool marked = false;
            for (const Placed_text& text : Line_at(page, item.coords[1], 1))
                marked = marked || text.text == "not verifiable";
            EXPECT_TRUE(marked) << label;
        }
        EXPECT_TRUE(found) << label;
    }
    // Nor do the buckling parameters of members that were not checked print as factors of 0.
    for (const Page_item& item : Items_of_kind(page, "text", 2))
        EXPECT_NE(item.text, "0.000");
}

// The threshold is the screen's: a flange line at exactly 1.0 fails, dark red with ">= 1.0"; at 0.99 it passes,
// black with "<  1.0".
TEST_F(MemberChecks, FlangeLineAtTheThresholdJudgesAsTheScreen)
{
    ltb_check_off = false;
    bot_flange_restrained[1] = true;
    const struct {
        float med, uf;
        const char *text, *criterion;
        int32_t colour;
    } cases[] = {{-70.3f, -1.0f, "1.00", "       >= 1.0   ( Ch 6.3.2.1 )", color_dark_red},
                 {-69.6f, -0.99f, "0.99", "       <  1.0   ( Ch 6.3.2.1 )", color_black}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        page = Recorded_printer_page();
        Set_report_scale(page);
        page.set_font("Times New Roman", 8, false);
        page.set_fore_color(color_black);
        Set_top_flange(1, 1, {c.med, 70.3f, c.uf, 0});
        print();
        const Page_item* utilisation = Text_item(page, c.text);
        ASSERT_NE(utilisation, nullptr);
        EXPECT_EQ(utilisation->color, c.colour);
        const Page_item* criterion = Text_item(page, c.criterion);
        ASSERT_NE(criterion, nullptr);
    }
}

// A failing utilisation stands out as on the screen: dark red (192) and bold; a passing one and the texts
// around it stay black. "not verifiable" is no pass either and prints dark red too.
TEST_F(MemberChecks, FailingUtilisationPrintsDarkRedAndBold)
{
    ltb_check_off = false;
    // 180.0 / 146.8 = 1.226 fails; 95.24 / 369.9 = 0.257 passes.
    Set_positive_moment(1, 3, {180.0f, 146.8f, 1.2262f, 7, false});
    Set_shear(1, 1, {-95.24f, 369.9f, 0.2575f, 1, false});
    Set_top_flange(1, 1, {-45.0f, 70.3f, -0.64f, 2.0f});
    bot_flange_restrained[1] = true;
    page.set_fore_color(color_black);

    print();

    const Page_item* failing = Text_item(page, "1.23");
    ASSERT_NE(failing, nullptr);
    EXPECT_EQ(failing->color, color_dark_red);
    EXPECT_TRUE(failing->font.bold);
    for (const char* passing : {"0.26", "0.64", "180.0 / 146.8"}) {
        const Page_item* item = Text_item(page, passing);
        ASSERT_NE(item, nullptr) << passing;
        EXPECT_EQ(item->color, color_black) << passing;
    }

    page = Recorded_printer_page();
    Set_report_scale(page);
    page.set_font("Times New Roman", 8, false);
    page.set_fore_color(color_black);
    span_not_verifiable[1] = true;
    print();
    int marked = 0;
    for (const Page_item& item : Items_of_kind(page, "text"))
        if (item.text == "not verifiable") {
            ++marked;
            EXPECT_EQ(item.color, color_dark_red);
        }
    EXPECT_GT(marked, 0);
}
