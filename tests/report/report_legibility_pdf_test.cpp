// The whole report printed as a user prints it, read back from the PDF: no text under 6.7 pt as drawn (a
// scaled picture's letters included), none past the printed area's edge or under a rule of the title block,
// every number value with the system's decimal mark (chapter and clause numbers, "6.10a", the date and the
// version keep their points), and a failing utilisation in dark red. Each project in English and Norwegian,
// on a point system and on a comma system. The PDFs and their page images stay in the build folder's
// printed-pages folder for a person to look at.
#include <gtest/gtest.h>

#include <QImage>
#include <QLocale>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "checks/whole_beam_fixture.h"
#include "dialogs/buckling/buckling_pictures.h"
#include "dialogs/sections/profile_pictures.h"
#include "dialogs/sections/table_pick_drawings.h"
#include "model/model.h"
#include "platform/number_format.h"
#include "platform/record_codec.h"
#include "report/built_in_cantilever.h"
#include "report/fixed_report_clock.h"
#include "report/pdf_harness.h"
#include "report/recalculated_default_project.h"
#include "report/report_driver.h"
#include "report/report_section_drawings.h"
#include "support/comma_system.h"

namespace {
// A word's box from pdftotext is its font's ascent plus descent high: 1.107 em in Liberation Serif, 1.117 in
// Liberation Sans, so a word of the smallest printed size, 6.7 pt, is at least 7.417 pt high; 0.05 pt less
// leaves room for the rounding of the tool's output (a word of 6.65 pt is 7.36 pt high).
constexpr double smallest_word_height = 6.7 * 1.107 - 0.05;
// How far a word may stand past an edge: pdftotext adds up the embedded advances, the page measured with
// the printer's metric.
constexpr double edge_tolerance_points = 0.3;

// The chapter numbers of the report's headings, which keep their points on every system.
const std::vector<std::string> chapter_numbers = {"1.0", "2.0", "3.0", "3.1", "3.2", "4.0",
                                                  "4.2", "5.0", "6.0", "6.1", "7.0"};

// Every project of the table starts from the program-start model and sets its own beam, section, loads
// and texts; the recalculation comes after.
struct Legibility_case {
    const char* name;
    void (*set)();
};
void PrintTo(const Legibility_case& c, std::ostream* os)
{
    *os << c.name;
}

// A long project name and identification of long words, which must wrap within their cells.
void Long_title_texts()
{
    project_name = Fixed_length_text("Refurbishment of the harbour storehouse roofs, phase two, north", 60);
    identification = Fixed_length_text("Roof beam between gridlines C and D, level twelve, typical", 60);
}

void Default_project()
{
    Recalculate_default_project(2);
}

// A 2 m cantilever built in at its start: the root statement under the buckling table, too long for one
// line of the table's width at 6 pt.
void Cantilever_project()
{
    Built_in_cantilever();
    Long_title_texts();
    Recalculate_whole_beam();
}

// The hat-shaped box whose flange-loading note would run past the printed area.
void Hat_box_project()
{
    Start_hat_box_project("12.5");
    Recalculate_all();
}

// Three spans of the welded I 300 x 150 overloaded: G 80 kN/m on 6 m spans, My,Ed = 0.1 q L^2 = 288 kNm at
// the interior supports against My,Rd 213.7 kNm; VEd = 0.6 q L = 288 kN against Vpl,Rd = 1.2 x 278.6 x 7.1 x
// 355 / sqrt 3 = 486 kN.
void Failing_project()
{
    Start_whole_beam({6, 6, 6}, "R", "R");
    for (int s = 1; s <= 3; ++s)
        Type_uniform_load(Load_case::g, s - 1, s, "80");
    Long_title_texts();
    Recalculate_whole_beam();
}

const Legibility_case legibility_cases[] = {
    {"default", Default_project},
    {"cantilever", Cantilever_project},
    {"hat_box", Hat_box_project},
    {"failing", Failing_project},
};

class ReportLegibilityPdf : public testing::TestWithParam<Legibility_case> {
protected:
    void SetUp() override
    {
        model_reset();
        Register_buckling_pictures();
        Register_table_pick_drawings();
        Register_profile_pictures();
        Register_report_section_drawings();
    }

    // The project printed with the values along the beam in the language given.
    QString print(const char* language, const char* system)
    {
        GetParam().set();
        language_code = language;
        print_option = "max2";
        const QString name = QString("legibility-%1-%2-%3").arg(GetParam().name, language, system);
        return Print_to_pdf(name, [](Printer_page& page) { EXPECT_TRUE(Print_report(page).ok); });
    }

    Fixed_report_clock clock{{2026, 12, 13, 9, 41, 7}};
};

// A heading's number: followed on its line by the heading's first word, a capital ("5.0  Lateral buckling").
bool Is_chapter_number(const Pdf_word& w, const std::vector<Pdf_word>& words)
{
    if (std::find(chapter_numbers.begin(), chapter_numbers.end(), w.text) == chapter_numbers.end())
        return false;
    const Pdf_word* next = nullptr;
    for (const Pdf_word& other : words)
        if (other.page == w.page && std::abs(other.y_min - w.y_min) < 1 && other.x_min > w.x_max &&
            (!next || other.x_min < next->x_min))
            next = &other;
    return next && std::isupper(static_cast<unsigned char>(next->text[0]));
}

// Number values whose decimal mark is `mark`: a word that is a number (a sign, digits, one mark, digits, an
// exponent), with a separator or bracket after it taken off. Clause and chapter numbers have two points
// ("6.2.5", "6.3.2.1") or are the heading's first word; "6.10a" is no number; a date has two marks.
std::vector<std::string> Numbers_with_mark(const std::vector<Pdf_word>& words, char mark)
{
    const std::string m = mark == '.' ? "\\." : ",";
    const std::regex number("^[-+]?[0-9]+" + m + "[0-9]+(E[-+][0-9]+)?[,;:)]?$");
    std::vector<std::string> found;
    for (const Pdf_word& w : words)
        if (std::regex_match(w.text, number) && !Is_chapter_number(w, words))
            found.push_back(w.text + " (page " + std::to_string(w.page) + ")");
    return found;
}
}

TEST_P(ReportLegibilityPdf, NoWordUnderTheSmallestPrintedSizeOrPastTheEdge)
{
    for (const char* language : {"Eng", "Nor"}) {
        SCOPED_TRACE(language);
        model_reset();
        const QString pdf = print(language, "point");
        ASSERT_FALSE(pdf.isEmpty());
        const std::vector<Pdf_word> words = Read_pdf_words(pdf);
        ASSERT_FALSE(words.empty());
        for (const Pdf_word& w : words) {
            EXPECT_GE(w.y_max - w.y_min, smallest_word_height) << "\"" << w.text << "\" on page " << w.page;
            EXPECT_LE(w.x_max, A4_sheet_x(printed_area_width_mm) + edge_tolerance_points)
                << "\"" << w.text << "\" on page " << w.page;
            EXPECT_GE(w.x_min, A4_sheet_x(0) - edge_tolerance_points) << "\"" << w.text << "\" on page " << w.page;
        }
    }
}

// The title block's cells on every page: the project name above the rule at 277 and left of the page cell
// at 173, the identification above the rule at 270 and left of the date cell at 162, the date and time
// left of the frame at 185, the file name above the frame's foot at 266.
TEST_P(ReportLegibilityPdf, TitleBlockTextsStayInsideTheirCells)
{
    model_reset();
    const QString pdf = print("Eng", "point");
    ASSERT_FALSE(pdf.isEmpty());
    const std::vector<Pdf_word> words = Read_pdf_words(pdf);
    struct Cell {
        double left, right, top, bottom;
    };
    const Cell project{77, 173, 285, 277}, identification{77, 162, 277, 270}, clock_cell{162, 185, 277, 270},
        file{15, 185, 270, 266};
    int in_cells = 0;
    for (const Pdf_word& w : words) {
        for (const Cell& c : {project, identification, clock_cell, file}) {
            const bool starts_inside = w.x_min > A4_sheet_x(c.left) && w.x_min < A4_sheet_x(c.right) &&
                                       w.y_min > A4_sheet_y(c.top) && w.y_min < A4_sheet_y(c.bottom);
            if (!starts_inside)
                continue;
            ++in_cells;
            EXPECT_LE(w.x_max, A4_sheet_x(c.right)) << w.text << " on page " << w.page;
            EXPECT_LE(w.y_max, A4_sheet_y(c.bottom)) << w.text << " on page " << w.page;
        }
    }
    EXPECT_GT(in_cells, 0);
}

// Under Norwegian Bokmål every number value takes the comma; on a point system none does.
TEST_P(ReportLegibilityPdf, NumberValuesTakeTheSystemsDecimalMark)
{
    for (const char* language : {"Eng", "Nor"}) {
        SCOPED_TRACE(language);
        {
            Number_system_for_test comma(QLocale::NorwegianBokmal, QLocale::Norway);
            ASSERT_TRUE(comma.active());
            model_reset();
            decimal_comma = 1;
            const QString pdf = print(language, "comma");
            ASSERT_FALSE(pdf.isEmpty());
            const std::vector<Pdf_word> words = Read_pdf_words(pdf);
            EXPECT_EQ(Numbers_with_mark(words, '.'), std::vector<std::string>{});
            EXPECT_FALSE(Numbers_with_mark(words, ',').empty());
            // The chapter numbers, a clause and the version keep their points.
            EXPECT_FALSE(Words_with_text(words, "7.0").empty());
            EXPECT_FALSE(Words_with_text(words, "Ch.6.2.5)").empty());
            EXPECT_FALSE(Words_with_text(words, version).empty());
            for (const Pdf_word& w : words)
                EXPECT_EQ(w.text.find("6,10"), std::string::npos) << w.text;
        }
        model_reset();
        const QString pdf = print(language, "point");
        ASSERT_FALSE(pdf.isEmpty());
        const std::vector<Pdf_word> words = Read_pdf_words(pdf);
        EXPECT_EQ(Numbers_with_mark(words, ','), std::vector<std::string>{});
        EXPECT_FALSE(Numbers_with_mark(words, '.').empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Projects, ReportLegibilityPdf, testing::ValuesIn(legibility_cases),
                         [](const testing::TestParamInfo<Legibility_case>& info) { return info.param.name; });

// A failing span's utilisation prints in the screen's dark red, bold; a passing one stays black.
TEST(ReportFailingUtilisation, PrintsDarkRed)
{
    model_reset();
    Register_buckling_pictures();
    Register_table_pick_drawings();
    Register_profile_pictures();
    Register_report_section_drawings();
    Fixed_report_clock clock{{2026, 12, 13, 9, 41, 7}};
    Failing_project();
    ASSERT_GE(uf_mneg_max[1], 1.0f);
    ASSERT_LT(uf_v_max[1], 1.0f);
    const QString pdf = Print_to_pdf("legibility-failing-colour", [](Printer_page& page) {
        EXPECT_TRUE(Print_report(page).ok);
    });
    ASSERT_FALSE(pdf.isEmpty());
    const std::vector<Pdf_word> words = Read_pdf_words(pdf);
    const QImage sheet = Render_pdf_page(pdf, 2, 300);
    ASSERT_FALSE(sheet.isNull());
    const double pixels_per_point = 300.0 / 72;

    // The darkest pixels inside a word's box: the colour its letters are printed in.
    const auto ink_of = [&](const Pdf_word& w) {
        QColor darkest(255, 255, 255);
        for (int row = static_cast<int>(w.y_min * pixels_per_point); row < w.y_max * pixels_per_point; ++row)
            for (int column = static_cast<int>(w.x_min * pixels_per_point); column < w.x_max * pixels_per_point;
                 ++column) {
                const QColor c = sheet.pixelColor(column, row);
                if (c.lightness() < darkest.lightness())
                    darkest = c;
            }
        return darkest;
    };
    const std::string failing = Format_number(uf_mneg_max[1], "0.00");
    const std::string passing = Format_number(uf_v_max[1], "0.00");
    // The utilisation column of the member checks on page 2: 85 right of the block's left edge at 15.
    const auto on_page_2 = [&](const std::string& text) {
        std::vector<Pdf_word> found;
        for (const Pdf_word& w : Words_with_text(words, text))
            if (w.page == 2 && std::abs(w.x_min - A4_sheet_x(100)) < Points(0.5))
                found.push_back(w);
        return found;
    };
    ASSERT_FALSE(on_page_2(failing).empty()) << failing;
    for (const Pdf_word& w : on_page_2(failing)) {
        const QColor ink = ink_of(w);
        EXPECT_EQ(ink.red(), 192) << failing;
        EXPECT_EQ(ink.green(), 0) << failing;
        EXPECT_EQ(ink.blue(), 0) << failing;
    }
    ASSERT_FALSE(on_page_2(passing).empty()) << passing;
    EXPECT_EQ(ink_of(on_page_2(passing).front()).red(), 0) << passing;
}
