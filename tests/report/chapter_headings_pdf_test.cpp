// The chapter headings and the general data in PDF files read back with the poppler tools: the words of the
// 3.0 factor line by annex and language, the 6.0 heading by language, annex and design situation, the
// general data placed and right-aligned in the printed fonts, and page 1 of the report in English under the
// Eurocode and in Norwegian under the Norwegian annex (PNGs in the build folder's printed-pages folder, for a
// person to look at): the 3.0 heading ends before its factor line begins.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "checks/whole_beam_fixture.h"
#include "model/model.h"
#include "platform/picture_scale.h"
#include "report/chapter_headings.h"
#include "report/fixed_report_clock.h"
#include "report/general_data_example.h"
#include "report/pdf_harness.h"
#include "report/report_driver.h"

namespace {
// Right-aligned texts end within this of their edge in the PDF: the page measures with the printer's metric
// (rounded to 1/64 of its pixel), pdftotext adds up the embedded font's advances.
constexpr double aligned_tolerance_mm = 0.3;
// A word's left edge and top land where the text was drawn.
constexpr double placed_tolerance_mm = 0.1;

void report_scale(Printer_page& page)
{
    Set_picture_scale(page, 0, 290, 200, 0);
}

// The rightmost edge of the words that begin left of x.
double end_before(const std::vector<Pdf_word>& line, double x)
{
    double end = 0;
    for (const Pdf_word& w : line)
        if (w.x_min < A4_sheet_x(x) - Points(placed_tolerance_mm))
            end = std::max(end, w.x_max);
    return end;
}

// The one word with that text on the line at y.
std::optional<Pdf_word> word_on_line(const std::vector<Pdf_word>& words, double y, const std::string& text)
{
    return Single_word(Words_on_line(words, y), text);
}

void expect_starts_at(const std::optional<Pdf_word>& w, double x, double y)
{
    ASSERT_TRUE(w);
    EXPECT_NEAR(w->x_min, A4_sheet_x(x), Points(placed_tolerance_mm)) << w->text;
    EXPECT_NEAR(w->y_min, A4_sheet_y(y), Points(placed_tolerance_mm)) << w->text;
}

void expect_ends_at(const std::optional<Pdf_word>& w, double x)
{
    ASSERT_TRUE(w);
    EXPECT_NEAR(w->x_max, A4_sheet_x(x), Points(aligned_tolerance_mm)) << w->text;
}

struct Factor_row {
    const char* annex;
    const char* language;
    int16_t comma;
    const char* line;  // the words from x = 80 on
};
}

// One 3.0 heading per case on one page, 10 apart from y = 280 down.
TEST(ChapterHeadingsPdf, FactorLineByAnnexAndLanguage)
{
    psi0_q1 = 0.7f;
    psi0_q2 = 0.7f;
    safety_class_swe = 2;
    const std::vector<Factor_row> rows = {
        {"Euc", "Eng", 0, "Psi0 (Q1) = 0.7 Psi0 (Q2) = 0.7"},
        {"Uk ", "Eng", 0, "Psi0 (Q1) = 0.7, Psi0 (Q2) = 0.7"},
        {"Swe", "Eng", 0, "Psi0 (Q1) = 0.7 Psi0 (Q2) = 0.7 Safety class = 2"},
        {"Nor", "Eng", 0, "Psi0 (Q1) = 0.7 Psi0 (Q2) = 0.7 Reliability class = 1"},
        {"Nor", "Nor", 0, "Psi0 (Q1) = 0.7, Psi0 (Q2) = 0.7 Pålitighets klasse = 2"},
        {"Use", "Eng", 0, ""},
        {"Euc", "Eng", 1, "Psi0 (Q1) = 0,7 Psi0 (Q2) = 0,7"},
    };
    const QString pdf = Print_to_pdf("heading-3-0-factor-lines", [&rows](Printer_page& page) {
        report_scale(page);
        for (size_t i = 0; i < rows.size(); ++i) {
            annex_code = rows[i].annex;
            language_code = rows[i].language;
            decimal_comma = rows[i].comma;
            reliability_class_nor = std::string(rows[i].language) == "Nor" ? 2 : 1;
            Print_heading_loads(page, 15, 280 - 10 * static_cast<float>(i), 8);
        }
    });
    ASSERT_FALSE(pdf.isEmpty());

    const std::vector<Pdf_word> words = Read_pdf_words(pdf);
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(std::string(rows[i].annex) + " " + rows[i].language);
        const double y = 280 - 10 * static_cast<double>(i);
        const std::vector<Pdf_word> line = Words_on_line(words, y);
        EXPECT_EQ(Joined_from(line, 80), rows[i].line);
        // The heading itself ends before x = 80, and the factor line, where there is one, begins there.
        EXPECT_LT(end_before(line, 80), A4_sheet_x(80));
        if (std::string(rows[i].line).empty())
            continue;
        const std::vector<Pdf_word> psi0 = Words_with_text(line, "Psi0");
        ASSERT_EQ(psi0.size(), 2u);
        EXPECT_NEAR(psi0[0].x_min, A4_sheet_x(80), Points(placed_tolerance_mm));
        // Q2's entry begins with two blanks at 100, a class entry at 123 (with two blanks but for "Reliability").
        EXPECT_GT(psi0[1].x_min, A4_sheet_x(100) + Points(0.5));
        EXPECT_LT(psi0[1].x_min, A4_sheet_x(100) + Points(2));
        for (const char* first : {"Safety", "Reliability", "Pålitighets"})
            for (const Pdf_word& w : Words_with_text(line, first)) {
                EXPECT_GE(w.x_min, A4_sheet_x(123) - Points(placed_tolerance_mm));
                EXPECT_LT(w.x_min, A4_sheet_x(123) + Points(2));
            }
    }
}

TEST(ChapterHeadingsPdf, ResultsHeadingByLanguageAnnexAndSituation)
{
    struct Row {
        const char* language;
        const char* annex;
        const char* situation;
        const char* heading;
    };
    const std::vector<Row> rows = {
        {"Eng", "Euc", "610a", "6.0 Results: Design situation (6.10a)"},
        {"Eng", "Use", "610b", "6.0 Results: Design situation (b)"},
        {"Nor", "Nor", "610a", "6.0 Resultater: Design situasjon (6.10a)"},
        {"Nor", "Nor", "610b", "6.0 Results: Design situasjon (6.10b)"},
        {"Nor", "Use", "610a", "6.0 Resultater: Design situasjon (a)"},
        {"Eng", "Euc", "610c", ""},
        {"Nor", "Nor", "610c", ""},
    };
    const QString pdf = Print_to_pdf("heading-6-0-situations", [&rows](Printer_page& page) {
        report_scale(page);
        for (size_t i = 0; i < rows.size(); ++i) {
            language_code = rows[i].language;
            annex_code = rows[i].annex;
            design_situation = rows[i].situation;
            Print_heading_results(page, 15, 280 - 10 * static_cast<float>(i), 8);
        }
    });
    ASSERT_FALSE(pdf.isEmpty());

    const std::vector<Pdf_word> words = Read_pdf_words(pdf);
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(std::string(rows[i].language) + " " + rows[i].annex + " " + rows[i].situation);
        const std::vector<Pdf_word> line = Words_on_line(words, 280 - 10 * static_cast<double>(i));
        EXPECT_EQ(Joined_from(line, 0), rows[i].heading);
        if (!line.empty()) {
            EXPECT_NEAR(line.front().x_min, A4_sheet_x(15), Points(placed_tolerance_mm));
        }
    }
}

namespace {
class GeneralDataPdf : public testing::Test {
protected:
    void SetUp() override { Use_general_data_example(); }

    // Prints the chapter at (15, 261); `fy_plain_width` receives the printed width of fy's plain form.
    std::vector<Pdf_word> print(const QString& name, double* fy_plain_width = nullptr)
    {
        const QString pdf = Print_to_pdf(name, [fy_plain_width](Printer_page& page) {
            report_scale(page);
            Print_general_data(page, 15, 261, 8);
            // The chapter leaves the font it printed fy in.
            if (fy_plain_width)
                *fy_plain_width = page.text_width("235.5");
        });
        EXPECT_FALSE(pdf.isEmpty());
        return pdf.isEmpty() ? std::vector<Pdf_word>{} : Read_pdf_words(pdf);
    }
};
}

TEST_F(GeneralDataPdf, GradeFyEAndFactorsRightAligned)
{
    const std::vector<Pdf_word> words = print("general-data-s355");

    expect_starts_at(word_on_line(words, 261, "Material"), 15, 261);
    expect_ends_at(word_on_line(words, 261, "S355"), 46);
    expect_starts_at(word_on_line(words, 261, "fy"), 63, 261);
    expect_ends_at(word_on_line(words, 261, "355"), 80);
    const std::vector<Pdf_word> units = Words_with_text(Words_on_line(words, 261), "MPa");
    ASSERT_EQ(units.size(), 2u);
    expect_starts_at(units[0], 82, 261);
    expect_starts_at(units[1], 124, 261);
    expect_starts_at(word_on_line(words, 261, "E"), 105, 261);
    expect_ends_at(word_on_line(words, 261, "2.10E+5"), 122);

    const std::vector<Pdf_word> factors = Words_on_line(words, 258);
    EXPECT_EQ(Joined_from(factors, 0), "gm0 / gm1 = 1.05 / 1.05");
    expect_starts_at(Single_word(factors, "gm0"), 15, 258);
    expect_starts_at(Single_word(factors, "="), 30, 258);
    const std::vector<Pdf_word> values = Words_with_text(factors, "1.05");
    ASSERT_EQ(values.size(), 2u);
    expect_ends_at(values[1], 47);
}

TEST_F(GeneralDataPdf, UsersGradeAndFyPlacedByItsPlainForm)
{
    steel_grade_index = steel_grade_last;
    steel_fy = 235.5f;
    double plain_width = 0;

    const std::vector<Pdf_word> words = print("general-data-user-grade", &plain_width);

    expect_ends_at(word_on_line(words, 261, "General"), 45);
    ASSERT_GT(plain_width, 0);
    expect_starts_at(word_on_line(words, 261, "236"), 80 - plain_width, 261);
    // It ends short of 80 by about the width of ".5".
    const std::optional<Pdf_word> fy = word_on_line(words, 261, "236");
    ASSERT_TRUE(fy);
    EXPECT_LT(fy->x_max, A4_sheet_x(80) - Points(1));
}

// Every grade of the shipped material table, one per line 8 apart from y = 285: a name that fits ends at 46;
// a longer one starts one blank behind the label and stays clear of it and of "fy =" at 63.
TEST_F(GeneralDataPdf, EveryGradeOfTheTableClearOfTheLabel)
{
    struct Placed {
        std::string name;
        double y;
        double label_end;  // 15 + w("Material : ")
        bool fits;         // ends at 46 without reaching the label
    };
    std::vector<Placed> grades;
    const QString pdf = Print_to_pdf("general-data-every-grade", [&grades](Printer_page& page) {
        report_scale(page);
        for (int16_t row = 0; row < steel_grade_last; ++row) {
            steel_grade_index = row;
            const float y = 285 - 8 * static_cast<float>(row);
            Print_general_data(page, 15, y, 8);
            const double label_end = 15 + page.text_width("Material : ");
            grades.push_back({steel_grade_name[row], y, label_end,
                              46 - page.text_width(steel_grade_name[row]) >= label_end});
        }
    });
    ASSERT_FALSE(pdf.isEmpty());
    ASSERT_EQ(grades.size(), 29u);

    const std::vector<Pdf_word> words = Read_pdf_words(pdf);
    int long_names = 0;
    for (const Placed& g : grades) {
        SCOPED_TRACE(g.name);
        const std::vector<Pdf_word> line = Words_on_line(words, g.y);
        const std::optional<Pdf_word> colon = Single_word(line, ":");
        const std::optional<Pdf_word> fy = Single_word(line, "fy");
        ASSERT_TRUE(colon && fy);
        // The grade's words lie between the label and "fy =".
        std::vector<Pdf_word> name;
        for (const Pdf_word& w : line)
            if (w.x_min > colon->x_max && w.x_max < fy->x_min)
                name.push_back(w);
        ASSERT_FALSE(name.empty());
        std::string text;
        for (const Pdf_word& w : name)
            text += (text.empty() ? "" : " ") + w.text;
        EXPECT_EQ(text, g.name);
        EXPECT_GT(name.front().x_min, colon->x_max + Points(0.5));
        if (g.fits) {
            expect_ends_at(name.back(), 46);
        } else {
            ++long_names;
            EXPECT_NEAR(name.front().x_min, A4_sheet_x(g.label_end), Points(placed_tolerance_mm));
        }
    }
    // The names with a standard in brackets are the long ones.
    EXPECT_GT(long_names, 0);
}

TEST_F(GeneralDataPdf, NotesOnTheirLineInBothLanguages)
{
    option_elastic_design = -1;
    option_no_web_buckling = -1;
    option_no_flange_buckling = -1;
    for (const char* language : {"Eng", "Nor"}) {
        SCOPED_TRACE(language);
        language_code = language;
        const std::vector<Pdf_word> words = print(QString("general-data-notes-%1").arg(language));
        const std::vector<Pdf_word> notes = Words_on_line(words, 257);
        if (std::string(language) == "Eng") {
            EXPECT_EQ(Joined_from(notes, 0),
                      "Cross section Class 1-2: Elastic design Flange/web buckling not taken into account.");
            expect_starts_at(Single_word(notes, "Cross"), 63, 257);
            expect_starts_at(Single_word(notes, "Elastic"), 93, 257);
            expect_starts_at(Single_word(notes, "Flange/web"), 120, 257);
        } else {
            EXPECT_EQ(Joined_from(notes, 0), "Tverrsnittsklasse 1-2: Elastisk design Ingen flens eller steg buling.");
            expect_starts_at(Single_word(notes, "Tverrsnittsklasse"), 63, 257);
            expect_starts_at(Single_word(notes, "Elastisk"), 93, 257);
            expect_starts_at(Single_word(notes, "Ingen"), 120, 257);
        }
    }
}

// Elastic design on, two 6 m spans under G 10 kN/m: the welded I 300 x 150 x 7.1 x 10.7 is class 1 and
// prints the class note; the welded I 1000 x 400 x 6 x 90 chosen next has a 90 mm plate, for which the
// material table gives S355 no yield strength, so its class is never computed (its web would be class 4)
// and no note may print the class of the section before it.
TEST(GeneralDataOfASectionThatCannotBeVerified, NoClassNoteInEitherLanguage)
{
    Start_whole_beam({6.0f, 6.0f}, "R", "R");
    for (int s = 1; s <= 2; ++s)
        Type_uniform_load(Load_case::g, s - 1, s, "10");
    option_elastic_design = -1;
    Recalculate_whole_beam();
    ASSERT_EQ(sec_class, 1);
    const auto notes = [](const QString& name) {
        const QString pdf = Print_to_pdf(name, [](Printer_page& page) {
            report_scale(page);
            Print_general_data(page, 15, 261, 8);
        });
        EXPECT_FALSE(pdf.isEmpty());
        return Joined_from(Words_on_line(pdf.isEmpty() ? std::vector<Pdf_word>{} : Read_pdf_words(pdf), 257), 0);
    };
    EXPECT_EQ(notes("class-1"), "Cross section Class 1-2: Elastic design");

    welded_i_h = 1000;
    welded_i_b = 400;
    welded_i_tw = 6;
    welded_i_tf = 90;
    busy = true;
    Recalculate_all();
    ASSERT_FALSE(sec_valid);
    ASSERT_TRUE(sec_stiffness_known);
    for (const char* language : {"Eng", "Nor"}) {
        SCOPED_TRACE(language);
        language_code = language;
        EXPECT_EQ(notes(QString("thick-plate-%1").arg(language)), "");
    }
}

namespace {
struct Report_case {
    const char* annex;
    const char* language;
};
void PrintTo(const Report_case& c, std::ostream* os)
{
    *os << '"' << c.annex << "\" " << c.language;
}

class ReportPageOnePdf : public testing::TestWithParam<Report_case> {
protected:
    Fixed_report_clock clock{{2024, 3, 7, 14, 5, 9}};
};
}

// The whole report of two 5 m spans with G and Q1 loads in S355, psi0 0.7: on page 1 the 1.0 heading, the
// general data below it and the 3.0 heading with its factor line, which the heading does not run into.
TEST_P(ReportPageOnePdf, HeadingsAndGeneralDataOnPageOne)
{
    const Report_case c = GetParam();
    Start_whole_beam({5.0f, 5.0f}, "R", "R");
    for (int s = 1; s <= 2; ++s) {
        Type_uniform_load(Load_case::g, s - 1, s, "2");
        Type_uniform_load(Load_case::q1, s - 1, s, "4");
    }
    annex_code = c.annex;
    language_code = c.language;
    psi0_index_q1 = 5;
    psi0_index_q2 = 5;
    reliability_class_nor = 2;
    Recalculate_whole_beam();
    ASSERT_EQ(psi0_q1, 0.7f);

    const QString pdf = Print_to_pdf(QString("report-page-1-%1-%2").arg(c.annex, c.language),
                                     [](Printer_page& page) { EXPECT_TRUE(Print_report(page).ok); });
    ASSERT_FALSE(pdf.isEmpty());
    const std::vector<Pdf_word> words = Read_pdf_words(pdf);

    const bool english = std::string(c.language) == "Eng";
    EXPECT_EQ(Joined_from(Words_on_line(words, 264), 0), english ? "1.0 General data" : "1.0 Generelle data");
    EXPECT_EQ(Joined_from(Words_on_line(words, 261), 0).rfind("Material : S355 fy = 355 MPa E = 2.10E+5 MPa", 0), 0u);
    const std::vector<Pdf_word> loads = Words_on_line(words, 212);
    EXPECT_EQ(Joined_from(loads, 80), english ? "Psi0 (Q1) = 0.7 Psi0 (Q2) = 0.7"
                                              : "Psi0 (Q1) = 0.7, Psi0 (Q2) = 0.7 Pålitighets klasse = 2");
    const double heading_end = end_before(loads, 80);
    EXPECT_GT(heading_end, A4_sheet_x(60));
    EXPECT_LT(heading_end, A4_sheet_x(80) - Points(1)) << "the 3.0 heading runs into its factor line";
    // The 3.1 heading 3 lower, on a line of its own.
    expect_starts_at(Single_word(Words_on_line(words, 209), "3.1"), 15, 209);

    // A closer look for a person: page 1 at 200 dots per inch beside the 100 dpi preview.
    EXPECT_FALSE(Render_pdf_page(pdf, 1, 200).isNull());
}

INSTANTIATE_TEST_SUITE_P(Annexes, ReportPageOnePdf,
                         testing::Values(Report_case{"Euc", "Eng"}, Report_case{"Nor", "Nor"}),
                         [](const testing::TestParamInfo<Report_case>& info) {
                             return std::string(info.param.annex) + "_" + info.param.language;
                         });
