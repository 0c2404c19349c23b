// The member check chapter in PDF files read back with the poppler tools: the columns of the section and
// flange lines on A4, a failing check, the unverifiable member in both languages, the built-in cantilever's
// note within the frame, the line of a cantilever's held flange, and the default project's report (page 2 as a
// PNG in the build folder's printed-pages folder, for a person to look at; five members reach page 3).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "checks/detailed_results_fixture.h"
#include "checks/whole_beam_fixture.h"
#include "model/model.h"
#include "platform/picture_scale.h"
#include "report/built_in_cantilever.h"
#include "report/fixed_report_clock.h"
#include "report/member_checks.h"
#include "report/pdf_harness.h"
#include "report/recalculated_default_project.h"
#include "report/report_driver.h"

namespace {
// pdftotext places a word's left edge where it was drawn and its top within the ascent tables' difference.
constexpr double placed_tolerance_mm = 0.1;
// The frame of the title block spans x = 15 to 185; the chapter's lines stay inside it.
constexpr double frame_right = 185;

// The words of page `page` whose top lies on the text line printed at y, as closely as a left edge.
std::vector<Pdf_word> Line_words(const std::vector<Pdf_word>& words, double y, int page = 1)
{
    return Words_on_line(words, y, page, placed_tolerance_mm);
}

std::vector<std::string> Texts(const std::vector<Pdf_word>& line)
{
    std::vector<std::string> texts;
    for (const Pdf_word& w : line)
        texts.push_back(w.text);
    return texts;
}

// The one word of the line with that text starts at x.
void Expect_word_at(const std::vector<Pdf_word>& line, const std::string& text, double x)
{
    const std::optional<Pdf_word> w = Single_word(line, text);
    ASSERT_TRUE(w) << text;
    EXPECT_NEAR(w->x_min, A4_sheet_x(x), Points(placed_tolerance_mm)) << text;
}

// Member 1 of a 5 m span printed at (15, 100) in the report's body font.
QString Print_member_one(const QString& name)
{
    return Print_to_pdf(name, [](Printer_page& page) {
        Set_picture_scale(page, 0, 290, 200, 0);
        page.set_font("Times New Roman", 8, false);
        Print_member_checks(page, 15, 100, 1, 1);
    });
}

class MemberChecksPdf : public testing::Test {
protected:
    void SetUp() override
    {
        span_count = readback_span_count = 1;
        Set_span_points(1, 5);
    }
};
}

// The figures of the recorded-page tests on A4: values at 55, utilisation at 100, the criterion from 110
// (after its blanks), and the failing line's ">=".
TEST_F(MemberChecksPdf, SectionAndFlangeColumnsOnA4)
{
    ltb_check_off = false;
    // 120.44 / 146.8 = 0.8204 at point 7 (0.50 m); 180 / 146.8 = 1.2262 at the span end, reduced for shear;
    // 95.24 / 369.9 = 0.2575; top flange 45.0 / 70.3 = 0.64 in segment 2.
    Set_positive_moment(1, 3, {120.44f, 146.8f, 0.8204f, 7, false});
    Set_negative_moment(1, 4, {-180.0f, 146.8f, 1.2262f, 2, true});
    Set_shear(1, 5, {-95.24f, 369.9f, 0.2575f, 1, false});
    ltb_restraints_top[1] = 2;
    Set_top_flange(1, 1, {-45.0f, 70.3f, -0.64f, 2.0f});
    Set_bottom_flange(1, 1, {30.0f, 60.0f, 0.5f, 0});

    const QString pdf = Print_member_one("member-checks-lines");
    ASSERT_FALSE(pdf.isEmpty());
    const std::vector<Pdf_word> words = Read_pdf_words(pdf);

    const std::vector<Pdf_word> mpos = Line_words(words, 86);
    EXPECT_EQ(Texts(mpos), (std::vector<std::string>{"IR", "=", "My,Ed", "/", "My,Rd", "=", "120.4", "/", "146.8",
                                                     "=", "0.82", "<", "1.0", "(", "Ch.6.2.5)", "at", "xl", "=",
                                                     "0.50"}));
    Expect_word_at(mpos, "IR", 15);
    Expect_word_at(mpos, "120.4", 55);
    Expect_word_at(mpos, "0.82", 100);
    const std::vector<Pdf_word> mneg = Line_words(words, 78);
    EXPECT_EQ(Texts(mneg), (std::vector<std::string>{"IR", "=", "My,Ed", "/", "MV,y,Rd", "=", "180.0", "/", "146.8",
                                                     "=", "1.23", ">=", "1.0", "(", "Ch.6.2.8)", "at", "xl", "=",
                                                     "5.00"}));
    Expect_word_at(mneg, "1.23", 100);
    const std::vector<Pdf_word> shear = Line_words(words, 74);
    Expect_word_at(shear, "-95.2", 55);
    Expect_word_at(shear, "0.26", 100);
    const std::vector<Pdf_word> top = Line_words(words, 66);
    EXPECT_EQ(Texts(top), (std::vector<std::string>{"Top", "flange", ":", "IR", "=", "My,Ed/", "Md,Rd", "=",
                                                    "45.0/70.3", "=", "0.64", "<", "1.0", "(", "Ch", "6.3.2.1",
                                                    ")", "at", "segment", "2"}));
    Expect_word_at(top, "Top", 15);
    Expect_word_at(top, "0.64", 100);
    const std::vector<Pdf_word> bottom = Line_words(words, 62);
    Expect_word_at(bottom, "0.50", 100);
    // Every word within the frame.
    for (const Pdf_word& w : words)
        EXPECT_LT(w.x_max, A4_sheet_x(frame_right)) << w.text;
    // The utilisations in bold.
    const std::vector<Pdf_font> fonts = Read_pdf_fonts(pdf);
    EXPECT_TRUE(std::any_of(fonts.begin(), fonts.end(),
                            [](const Pdf_font& f) { return f.name == "LiberationSerif-Bold"; }));
}

TEST_F(MemberChecksPdf, UnverifiableMemberInBothLanguages)
{
    ltb_check_off = false;
    span_not_verifiable[1] = true;
    for (const char* language : {"Eng", "Nor"}) {
        SCOPED_TRACE(language);
        language_code = language;
        const QString pdf = Print_member_one(QString("member-checks-not-verifiable-%1").arg(language));
        ASSERT_FALSE(pdf.isEmpty());
        const std::vector<Pdf_word> words = Read_pdf_words(pdf);

        const std::string first = language_code == "Nor" ? "kan" : "not";
        for (double y : {86.0, 78.0, 74.0, 66.0, 62.0}) {
            const std::vector<Pdf_word> line = Line_words(words, y);
            Expect_word_at(line, first, 100);
            EXPECT_EQ(Texts(line).back(), language_code == "Nor" ? "verifiseres" : "verifiable") << y;
        }
    }
}

// The note of the built-in cantilever fits within the frame in both languages, on the line below the flanges.
TEST(MemberChecksCantileverPdf, NoteWithinTheFrame)
{
    Built_in_cantilever();
    Recalculate_whole_beam();
    for (const char* language : {"Eng", "Nor"}) {
        SCOPED_TRACE(language);
        language_code = language;
        const QString pdf = Print_member_one(QString("member-checks-cantilever-%1").arg(language));
        ASSERT_FALSE(pdf.isEmpty());

        const std::vector<Pdf_word> note = Line_words(Read_pdf_words(pdf), 58);
        ASSERT_FALSE(note.empty());
        Expect_word_at(note, language_code == "Nor" ? "Utkrager:" : "Cantilever:", 15);
        EXPECT_EQ(Texts(note).back(), language_code == "Nor" ? "holdt)" : "held)");
        EXPECT_LT(note.back().x_max, A4_sheet_x(frame_right));
    }
}

namespace {
class MemberChecksHeldCantileverPdf : public testing::TestWithParam<Held_cantilever_case> {};
}

// The held bottom flange of the cantilever on paper: its line with the figures of the cantilever's solution,
// the utilisation in its column and the criterion alone, no segment; the root's statement below it.
TEST_P(MemberChecksHeldCantileverPdf, BottomFlangeLineWithoutSegment)
{
    const Held_cantilever_case& c = GetParam();
    Held_built_in_cantilever(c);
    Recalculate_whole_beam();
    language_code = c.language;
    const QString pdf = Print_member_one(QString("member-checks-held-cantilever-%1").arg(c.name));
    ASSERT_FALSE(pdf.isEmpty());
    const std::vector<Pdf_word> words = Read_pdf_words(pdf);

    const std::string values(c.values);
    const std::vector<Pdf_word> bottom = Line_words(words, 62);
    EXPECT_EQ(Texts(bottom), (std::vector<std::string>{"Bottom", "flange", ":", "IR", "=", "My,Ed/", "Md,Rd", "=",
                                                       values.substr(0, 4), "/", values.substr(7), "=", "0.95", "<",
                                                       "1.0", "(", "Ch", "6.3.2.1", ")"}));
    Expect_word_at(bottom, "Bottom", 15);
    Expect_word_at(bottom, "0.95", 100);
    const std::vector<Pdf_word> note = Line_words(words, 58);
    ASSERT_FALSE(note.empty());
    Expect_word_at(note, c.language == std::string("Nor") ? "Utkrager:" : "Cantilever:", 15);
    for (const char* absent : {"segment", "N/A"})
        EXPECT_TRUE(Words_with_text(words, absent).empty()) << absent;
}

INSTANTIATE_TEST_SUITE_P(Holds, MemberChecksHeldCantileverPdf, testing::ValuesIn(Held_cantilever_cases()),
                         Held_cantilever_case_name);

namespace {
class MemberChecksReportPdf : public testing::Test {
protected:
    Fixed_report_clock clock{{2024, 3, 7, 14, 5, 9}};
};

// The y of the text line on which the word stands on its page.
double Line_y(const Pdf_word& w)
{
    return 290 - (w.y_min / points_per_mm - a4_area_top_mm);
}
}

// Member 1 of the default project (w = 1.35 x 2 + 1.05 x 4 = 6.9 kN/m on two 5 m spans, HEA 200 S355):
// hogging wL^2 / 8 = 21.56 kNm over My,Rd = 429485 x 355 / 1e6 = 152.47 kNm at the interior support;
// sagging 12.9375 x 1.9 - 6.9 x 1.9^2 / 2 = 12.13 kNm at 1.9 m; shear 5wL / 8 = 21.56 kN over
// Vpl,Rd = 1805 x 355 / sqrt 3 / 1000 = 369.95 kN.
TEST_F(MemberChecksReportPdf, DefaultProjectPageTwo)
{
    Recalculate_default_project(2);

    const QString pdf = Print_to_pdf("member-checks-default-project",
                                     [](Printer_page& page) { EXPECT_TRUE(Print_report(page).ok); });
    ASSERT_FALSE(pdf.isEmpty());
    const std::vector<Pdf_word> words = Read_pdf_words(pdf);

    std::vector<Pdf_word> heading;
    for (const Pdf_word& w : Words_with_text(words, "posetive"))
        if (w.page == 2)
            heading.push_back(w);
    ASSERT_EQ(heading.size(), 2u);  // members 1 and 2
    const double y = Line_y(heading.front());
    const std::vector<Pdf_word> mpos = Line_words(words, y - 4, 2);
    EXPECT_EQ(Texts(mpos), (std::vector<std::string>{"IR", "=", "My,Ed", "/", "My,Rd", "=", "21.6", "/", "152.5",
                                                     "=", "0.14", "<", "1.0", "(", "Ch.6.2.5)", "at", "xl", "=",
                                                     "5.00"}));
    Expect_word_at(mpos, "0.14", 100);
    const std::vector<Pdf_word> mneg = Line_words(words, y - 12, 2);
    EXPECT_EQ(Texts(mneg), (std::vector<std::string>{"IR", "=", "My,Ed", "/", "My,Rd", "=", "12.1", "/", "152.5",
                                                     "=", "0.08", "<", "1.0", "(", "Ch.6.2.5)", "at", "xl", "=",
                                                     "1.90"}));
    const std::vector<Pdf_word> shear = Line_words(words, y - 16, 2);
    EXPECT_EQ(Texts(shear), (std::vector<std::string>{"IR", "=", "Vz,Ed", "/", "Vz,Rd", "=", "21.6", "/", "370.0",
                                                      "=", "0.06", "<", "1.0", "(", "Ch.", "6.2.6)", "at", "xl",
                                                      "=", "5.00"}));
    EXPECT_EQ(Texts(Line_words(words, y - 24, 2)), (std::vector<std::string>{"No", "lateral", "buckling"}));
    // Page 2 for a person to look at.
    EXPECT_FALSE(Render_pdf_page(pdf, 2, 150).isNull());
}

TEST_F(MemberChecksReportPdf, FiveMembersReachPageThree)
{
    Recalculate_default_project(5);

    const QString pdf = Print_to_pdf("member-checks-five-members",
                                     [](Printer_page& page) { EXPECT_TRUE(Print_report(page).ok); });
    ASSERT_FALSE(pdf.isEmpty());
    const std::vector<Pdf_word> words = Read_pdf_words(pdf);

    std::vector<std::string> members_on_3;
    for (const Pdf_word& w : Words_with_text(words, "Member"))
        if (w.page == 3)
            members_on_3.push_back(Texts(Line_words(words, Line_y(w), 3)).back());
    EXPECT_EQ(members_on_3, (std::vector<std::string>{"4", "5"}));
    const std::vector<Pdf_word> member_4 = Line_words(words, 262, 3);
    Expect_word_at(member_4, "Member", 15);
    // " 4 " from x = 40: the blank is 512 / 2048 of 8 pt in Liberation Serif Bold, 2 pt.
    const std::optional<Pdf_word> four = Single_word(member_4, "4");
    ASSERT_TRUE(four);
    EXPECT_NEAR(four->x_min, A4_sheet_x(40) + 2, Points(placed_tolerance_mm));
}
