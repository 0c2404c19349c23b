// The chapter headings on the recorded page: every heading's text in both languages, its font and style and
// the state it leaves; the factor line of 3.0 by annex and language (also on a comma system and under a
// comma locale); the 5.0 note; the 6.0 heading by language, annex and design situation; the 6.1 note of
// the load basis and where the result diagrams start below it in the report.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "checks/whole_beam_fixture.h"
#include "model/model.h"
#include "report/chapter_headings.h"
#include "report/fixed_report_clock.h"
#include "report/recorded_page_items.h"
#include "report/report_driver.h"
#include "support/comma_locale.h"

namespace {
constexpr double tolerance = 1e-4;
// The recorded metric: a line is 1.107 x 8 pt = 8.856 pt = 3.1242 mm high at the body size 8.
constexpr double body_line_mm = 1.107 * 8 * 25.4 / 72;

using Heading_routine = void (*)(Printer_page&, float, float, int16_t);

class ChapterHeadings : public testing::Test {
protected:
    void SetUp() override { Set_report_scale(page); }

    // A page of its own for the next print.
    void fresh_page()
    {
        page = Recorded_printer_page();
        Set_report_scale(page);
    }

    void expect_position(double x, double y) const
    {
        EXPECT_NEAR(page.current_x(), x, tolerance);
        EXPECT_NEAR(page.current_y(), y, tolerance);
    }

    void expect_plain_times_8_after() const
    {
        EXPECT_EQ(page.font().name, "Times New Roman");
        EXPECT_EQ(page.font().size, 8);
        EXPECT_FALSE(page.font().bold);
        EXPECT_FALSE(page.font().italic);
    }

    Recorded_printer_page page;
};

void expect_style(const Page_item* item, bool bold, bool italic)
{
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->font.name, "Times New Roman") << item->text;
    EXPECT_EQ(item->font.size, 8) << item->text;
    EXPECT_EQ(item->font.bold, bold) << item->text;
    EXPECT_EQ(item->font.italic, italic) << item->text;
}

struct Heading_case {
    const char* name;
    Heading_routine routine;
    const char* english;
    const char* norwegian;
    bool italic;  // bold and italic, or bold alone
};
void PrintTo(const Heading_case& c, std::ostream* os)
{
    *os << c.name;
}

class PlainHeading : public ChapterHeadings, public testing::WithParamInterface<Heading_case> {};
}

// Each heading at (x, y) in Times New Roman 8, bold or bold italic, its text as the report has always
// printed it; afterwards bold and italic are off and the position is one line down at the left edge, whatever
// style the page had before (here bold, italic and another font).
TEST_P(PlainHeading, TextAndStyleInBothLanguages)
{
    const Heading_case c = GetParam();
    for (const char* language : {"Eng", "Nor"}) {
        SCOPED_TRACE(language);
        language_code = language;
        fresh_page();
        page.set_font("arial", 14, true);
        page.set_font_italic(true);

        c.routine(page, 15, 212, 8);

        const std::string text = std::string(language) == "Eng" ? c.english : c.norwegian;
        ASSERT_EQ(Texts_on(page), std::vector<std::string>{text});
        const Page_item* heading = Text_item(page, text);
        expect_style(heading, true, c.italic);
        EXPECT_NEAR(heading->coords[0], 15, tolerance);
        EXPECT_NEAR(heading->coords[1], 212, tolerance);
        expect_plain_times_8_after();
        expect_position(0, 212 - body_line_mm);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Headings, PlainHeading,
    testing::Values(
        Heading_case{"general_1_0", Print_heading_general, "1.0  General data  ", "1.0  Generelle data ", true},
        Heading_case{"profile_2_0", Print_heading_profile, "2.0  Profile ", "2.0  Profil     ", true},
        Heading_case{"load_input_3_1", Print_heading_load_input, "3.1 Load input ", "3.1  Last input", false},
        Heading_case{"load_plots_3_2", Print_heading_load_plots, "3.2  Plots of beam and loadings ",
                     "3.2  Plot av bjelke og laster", false},
        Heading_case{"stiffeners_4_0", Print_heading_stiffeners, "4.0  Support and web stiffeners",
                     "4.0  Stivere i steget ", true},
        Heading_case{"max_forces_4_2", Print_heading_max_forces, "4.2 Max. forces deformation (kN, kNm, mm) ",
                     "4.2 Maks. krefter og deformasjoner (kN, kNm, mm)", true},
        Heading_case{"checks_7_0", Print_heading_checks, "7.0  Section and Stability control ",
                     "7.0  Tverrsnitt- og Vippe kontroll", true}),
    [](const testing::TestParamInfo<Heading_case>& info) { return std::string(info.param.name); });

TEST_F(ChapterHeadings, EveryHeadingLeavesBoldAndItalicOff)
{
    // 6.0 and 6.1 with what they print in the report: a design situation, a G and a Q1 load.
    design_situation = "610b";
    load_combination_type = 1;
    for (const char* language : {"Eng", "Nor"})
        for (Heading_routine routine :
             {Print_heading_general, Print_heading_profile, Print_heading_loads, Print_heading_load_input,
              Print_heading_load_plots, Print_heading_stiffeners, Print_heading_max_forces, Print_heading_ltb,
              Print_heading_results, Print_heading_diagrams, Print_heading_checks}) {
            language_code = language;
            page.set_font_bold(true);
            page.set_font_italic(true);
            const size_t before = page.items.size();
            routine(page, 15, 200, 8);
            ASSERT_GT(page.items.size(), before) << language;
            expect_plain_times_8_after();
        }
}

TEST_F(ChapterHeadings, FontSizeIsTheOneGiven)
{
    Print_heading_general(page, 15, 264, 10);

    const Page_item* heading = Text_item(page, "1.0  General data  ");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->font.size, 10);
    EXPECT_NEAR(page.current_y(), 264 - 1.107 * 10 * 25.4 / 72, tolerance);
}

namespace {
struct Factor_case {
    const char* name;
    const char* annex;
    const char* language;
    int16_t reliability_class;  // of the Norwegian annex; the other annexes' classes are set apart
    std::vector<std::string> line;  // beside the heading, "text@x,y"
};
void PrintTo(const Factor_case& c, std::ostream* os)
{
    *os << c.name;
}

class FactorLine : public ChapterHeadings, public testing::WithParamInterface<Factor_case> {
protected:
    void SetUp() override
    {
        ChapterHeadings::SetUp();
        psi0_q1 = 0.7f;
        psi0_q2 = 0.7f;
        safety_class_swe = 2;
        safety_class_fin = 3;
        safety_class_den = 1;
    }
};
}

// The 3.0 heading at (15, 212): the factor line on the heading's own line, psi0 of Q1 at 80, of Q2 at 100
// and the class at 123, plain.
TEST_P(FactorLine, ByAnnexAndLanguage)
{
    const Factor_case c = GetParam();
    annex_code = c.annex;
    language_code = c.language;
    reliability_class_nor = c.reliability_class;

    Print_heading_loads(page, 15, 212, 8);

    const std::string heading = std::string(c.language) == "Eng" ? "3.0  Beam geometry and loadings (m,kN,kN/m,kNm) "
                                                                  : "3.0  Bjelke geometri og laster (m,kN,kN/m,kNm)";
    std::vector<std::string> expected{heading + "@15.0,212.0"};
    expected.insert(expected.end(), c.line.begin(), c.line.end());
    EXPECT_EQ(Placed_texts(page), expected);
    expect_style(Text_item(page, heading), true, true);
    for (const Page_item& item : Items_of_kind(page, "text"))
        if (item.text != heading)
            expect_style(&item, false, false);
    expect_plain_times_8_after();
    expect_position(0, 212 - body_line_mm);
}

INSTANTIATE_TEST_SUITE_P(
    Annexes, FactorLine,
    testing::Values(
        Factor_case{"euc_eng", "Euc", "Eng", 1, {"Psi0 (Q1) =   0.7@80.0,212.0", "  Psi0 (Q2) =   0.7@100.0,212.0"}},
        Factor_case{"uk_eng", "Uk ", "Eng", 1, {"Psi0 (Q1) =   0.7,@80.0,212.0", "  Psi0 (Q2) =   0.7@100.0,212.0"}},
        Factor_case{"swe_eng", "Swe", "Eng", 1, {"Psi0 (Q1) =   0.7@80.0,212.0", "  Psi0 (Q2) =   0.7@100.0,212.0",
                                                 "  Safety class  =   2@123.0,212.0"}},
        Factor_case{"fin_eng", "Fin", "Eng", 1, {"Psi0 (Q1) =   0.7@80.0,212.0", "  Psi0 (Q2) =   0.7@100.0,212.0",
                                                 "  Safety class  =   3@123.0,212.0"}},
        Factor_case{"den_eng", "Den", "Eng", 1, {"Psi0 (Q1) =   0.7@80.0,212.0", "  Psi0 (Q2) =   0.7@100.0,212.0",
                                                 "  Safety class  =   1@123.0,212.0"}},
        Factor_case{"nor_eng", "Nor", "Eng", 1, {"Psi0 (Q1) =   0.7@80.0,212.0", "  Psi0 (Q2) =   0.7@100.0,212.0",
                                                 "Reliability class   =   1@123.0,212.0"}},
        Factor_case{"nor_nor", "Nor", "Nor", 2, {"Psi0 (Q1) =   0.7,@80.0,212.0", "  Psi0 (Q2) =   0.7@100.0,212.0",
                                                 "  Pålitighets klasse   =   2@123.0,212.0"}},
        Factor_case{"use_eng", "Use", "Eng", 1, {}}, Factor_case{"use_nor", "Use", "Nor", 2, {}}),
    [](const testing::TestParamInfo<Factor_case>& info) { return std::string(info.param.name); });

TEST_F(ChapterHeadings, FactorLineShowsEachPsi0WhereItBelongsRoundedToOneDecimal)
{
    // 0.95 and 0.25 as singles lie a little below and above: the seven digits they stand for round half away
    // from zero, to 1.0 and 0.3.
    annex_code = "Euc";
    psi0_q1 = 0.95f;
    psi0_q2 = 0.25f;

    Print_heading_loads(page, 15, 212, 8);

    EXPECT_NE(Text_item(page, "Psi0 (Q1) =   1.0"), nullptr);
    EXPECT_NE(Text_item(page, "  Psi0 (Q2) =   0.3"), nullptr);
}

TEST_F(ChapterHeadings, FactorLineOnACommaSystemAndUnderACommaLocale)
{
    annex_code = "Uk ";
    psi0_q1 = 0.7f;
    psi0_q2 = 0.5f;

    // After a value written with a comma the separator is a semicolon, so that it does not read as part of it.
    decimal_comma = 1;
    Print_heading_loads(page, 15, 212, 8);
    EXPECT_NE(Text_item(page, "Psi0 (Q1) =   0,7;"), nullptr);
    EXPECT_NE(Text_item(page, "  Psi0 (Q2) =   0,5"), nullptr);

    // The process's locale does not decide the mark; the system's separator does.
    const Locale_for_test locale(norwegian_locale);
    ASSERT_TRUE(locale.active()) << "run ./setup.sh, which installs Debian's locales";
    decimal_comma = 0;
    fresh_page();
    Print_heading_loads(page, 15, 212, 8);
    EXPECT_NE(Text_item(page, "Psi0 (Q1) =   0.7,"), nullptr);
    EXPECT_NE(Text_item(page, "  Psi0 (Q2) =   0.5"), nullptr);
}

TEST_F(ChapterHeadings, LtbNoteInItalicNotBoldBesideTheHeading)
{
    struct Note {
        const char* language;
        const char* heading;
        const char* note;
        double x;  // 69 + 65, Norwegian 69 + 60
    };
    for (const Note& n : {Note{"Eng", "5.0  Lateral buckling parameters and load level",
                               "  (underlined C-values are manual input)", 134},
                          Note{"Nor", "5.0  Vippe parametre og last angrepspunkt",
                               "   (understreket C-verdier er manuell input)", 129}}) {
        SCOPED_TRACE(n.language);
        language_code = n.language;
        fresh_page();

        Print_heading_ltb(page, 69, 262, 8);

        ASSERT_EQ(Texts_on(page), (std::vector<std::string>{n.heading, n.note}));
        const Page_item* heading = Text_item(page, n.heading);
        expect_style(heading, true, true);
        EXPECT_NEAR(heading->coords[0], 69, tolerance);
        const Page_item* note = Text_item(page, n.note);
        expect_style(note, false, true);
        EXPECT_NEAR(note->coords[0], n.x, tolerance);
        EXPECT_NEAR(note->coords[1], 262, tolerance);
        expect_plain_times_8_after();
        expect_position(0, 262 - body_line_mm);
    }
}

namespace {
struct Results_case {
    const char* language;
    const char* annex;
    const char* situation;
    const char* heading;  // "" for none
};
void PrintTo(const Results_case& c, std::ostream* os)
{
    *os << c.language << " \"" << c.annex << "\" " << c.situation;
}

class ResultsHeading : public ChapterHeadings, public testing::WithParamInterface<Results_case> {};
}

TEST_P(ResultsHeading, ByLanguageAnnexAndDesignSituation)
{
    const Results_case c = GetParam();
    language_code = c.language;
    annex_code = c.annex;
    design_situation = c.situation;

    Print_heading_results(page, 15, 212, 8);

    if (std::string(c.heading).empty()) {
        EXPECT_TRUE(Texts_on(page).empty());
    } else {
        ASSERT_EQ(Texts_on(page), std::vector<std::string>{c.heading});
        const Page_item* heading = Text_item(page, c.heading);
        expect_style(heading, true, true);
        EXPECT_NEAR(heading->coords[0], 15, tolerance);
        EXPECT_NEAR(heading->coords[1], 212, tolerance);
    }
    // With or without a heading the 6.1 heading that follows keeps its place.
    expect_position(0, 212 - body_line_mm);
    expect_plain_times_8_after();
}

INSTANTIATE_TEST_SUITE_P(
    Situations, ResultsHeading,
    testing::Values(Results_case{"Eng", "Euc", "610a", "6.0 Results: Design situation (6.10a)"},
                    Results_case{"Eng", "Swe", "610b", "6.0 Results: Design situation (6.10b)"},
                    Results_case{"Eng", "Use", "610a", "6.0 Results: Design situation (a)"},
                    Results_case{"Eng", "Use", "610b", "6.0 Results: Design situation (b)"},
                    Results_case{"Nor", "Nor", "610a", "6.0 Resultater: Design situasjon (6.10a)"},
                    Results_case{"Nor", "Nor", "610b", "6.0 Results: Design situasjon (6.10b)"},
                    Results_case{"Nor", "Use", "610a", "6.0 Resultater: Design situasjon (a)"},
                    Results_case{"Nor", "Use", "610b", "6.0 Resultater: Design situasjon (b)"},
                    Results_case{"Eng", "Euc", "610c", ""}, Results_case{"Nor", "Use", "610c", ""},
                    Results_case{"Eng", "Euc", "", ""}, Results_case{"Eng", "Euc", "610A", ""}),
    [](const testing::TestParamInfo<Results_case>& info) {
        const std::string annex = info.param.annex;
        const std::string situation = info.param.situation;
        return std::string(info.param.language) + "_" + annex + "_" +
               (situation.empty() ? "empty" : situation == "610A" ? "upper_610A" : situation);
    });

namespace {
struct Basis_case {
    const char* name;
    const char* language;
    int16_t combination_type;
    bool no_g;
    bool no_q1;
    const char* note;  // "" for none
};
void PrintTo(const Basis_case& c, std::ostream* os)
{
    *os << c.name;
}

class DiagramsNote : public ChapterHeadings, public testing::WithParamInterface<Basis_case> {};
}

// The 6.1 heading at (15, 207.9) and the basis note at (60, 207.9), plain; without the note the position stays
// at (60, 207.9).
TEST_P(DiagramsNote, ByCombinationTypeAndLoads)
{
    const Basis_case c = GetParam();
    language_code = c.language;
    load_combination_type = c.combination_type;
    no_load_g = c.no_g;
    no_load_q1 = c.no_q1;

    Print_heading_diagrams(page, 15, 207.9f, 8);

    const std::string heading =
        std::string(c.language) == "Eng" ? "6.1  Diagrams (kN, kNm, mm)" : "6.1  Diagrammer (kN, kNm, mm) ";
    const Page_item* printed = Text_item(page, heading);
    expect_style(printed, true, false);
    EXPECT_NEAR(printed->coords[0], 15, tolerance);
    EXPECT_NEAR(printed->coords[1], 207.9f, tolerance);
    if (std::string(c.note).empty()) {
        EXPECT_EQ(Texts_on(page), std::vector<std::string>{heading});
        expect_position(60, 207.9f);
    } else {
        ASSERT_EQ(Texts_on(page), (std::vector<std::string>{heading, c.note}));
        const Page_item* note = Text_item(page, c.note);
        expect_style(note, false, false);
        EXPECT_NEAR(note->coords[0], 60, tolerance);
        EXPECT_NEAR(note->coords[1], 207.9f, tolerance);
        expect_position(0, 207.9f - body_line_mm);
    }
    expect_plain_times_8_after();
}

INSTANTIATE_TEST_SUITE_P(
    Loads, DiagramsNote,
    testing::Values(
        Basis_case{"all_spans_eng", "Eng", 1, false, false,
                   "(Based upon Permanet load and total Variable load in all span)"},
        Basis_case{"all_spans_nor", "Nor", 1, false, false,
                   "(Basert på Permanent last og total Variabel last i alle felt)"},
        Basis_case{"patterns_eng", "Eng", 2, false, false,
                   "(Based upon Permanet load and different Variable load cases)"},
        Basis_case{"patterns_nor", "Nor", 2, false, false, "(Basert på Permanent last og ulike Variabel lasttilfelle)"},
        Basis_case{"no_q1_load", "Eng", 1, false, true, ""}, Basis_case{"no_g_load", "Nor", 2, true, false, ""},
        Basis_case{"no_loads", "Eng", 1, true, true, ""}, Basis_case{"type_0", "Eng", 0, false, false, ""},
        Basis_case{"type_3", "Nor", 3, false, false, ""}),
    [](const testing::TestParamInfo<Basis_case>& info) { return std::string(info.param.name); });

namespace {
// The report of two 5 m spans with G on both and Q1 as given: where the 6.1 heading stands on page 2, and
// where the result diagrams begin (their heading "Moment and Shear").
struct Diagrams_start {
    double heading_y;
    double diagrams_y;
};

Diagrams_start report_with_q1(bool q1)
{
    Start_whole_beam({5.0f, 5.0f}, "R", "R");
    Type_uniform_load(Load_case::g, 0, 1, "2");
    Type_uniform_load(Load_case::g, 1, 2, "2");
    if (q1)
        Type_uniform_load(Load_case::q1, 0, 1, "4");
    Recalculate_whole_beam();
    EXPECT_EQ(no_load_q1, !q1);
    Fixed_report_clock clock{{2024, 3, 7, 14, 5, 9}};
    Recorded_printer_page page;
    EXPECT_TRUE(Print_report(page).ok);
    const Page_item* heading = Text_item(page, "6.1  Diagrams (kN, kNm, mm)", 2);
    const Page_item* diagrams = Text_item(page, "Moment and Shear", 2);
    if (!heading || !diagrams)
        return {0, 0};
    return {heading->coords[1], diagrams->coords[1]};
}
}

// The 6.0 heading at 212, the 6.1 heading one line and 1 below it; the diagrams 3 below the note's line,
// or without the note 3 below the 6.1 heading's own line.
TEST(ChapterHeadingsInTheReport, ResultDiagramsStartThreeBelowTheBasisNote)
{
    const Diagrams_start start = report_with_q1(true);
    EXPECT_NEAR(start.heading_y, 212 - body_line_mm - 1, tolerance);
    EXPECT_NEAR(start.diagrams_y, start.heading_y - body_line_mm - 3, tolerance);
}

TEST(ChapterHeadingsInTheReport, WithoutQ1LoadResultDiagramsStartThreeBelowTheHeadingsLine)
{
    const Diagrams_start start = report_with_q1(false);
    EXPECT_NEAR(start.heading_y, 212 - body_line_mm - 1, tolerance);
    EXPECT_NEAR(start.diagrams_y, start.heading_y - 3, tolerance);
}
