// The report in PDF files read back with the poppler tools: the pages of the plan and their numbers for one
// to five members, and the title block on A4 (frame, program title, wrapped texts, time, Norwegian letters,
// a long file path, the system's short date). The PDFs and their PNGs stay in the build folder's
// printed-pages folder for a person to look at.
#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>
#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "checks/whole_beam_fixture.h"
#include "model/model.h"
#include "platform/picture_scale.h"
#include "platform/record_codec.h"
#include "report/fixed_report_clock.h"
#include "report/pdf_harness.h"
#include "report/print_options_dialog.h"
#include "report/report_driver.h"
#include "report/title_block.h"

namespace {
// pdftotext places a word's left edge where it was drawn and its top within the ascent tables' difference.
constexpr double placed_tolerance_mm = 0.1;

// The page-number word of each page: in the page cell (x 173 to 185), on the line at y = 281.
std::vector<std::string> printed_page_numbers(const std::vector<Pdf_word>& words)
{
    std::vector<std::string> numbers;
    for (const Pdf_word& w : words)
        if (w.x_min > A4_sheet_x(173) && w.x_max < A4_sheet_x(185) && std::abs(w.y_min - A4_sheet_y(281)) < Points(1))
            numbers.push_back(w.text + "@" + std::to_string(w.page));
    return numbers;
}

int count_of(const std::vector<Pdf_word>& words, const std::string& text)
{
    return static_cast<int>(Words_with_text(words, text).size());
}

struct Plan_case {
    int spans;
    const char* option;
    const char* language;
    int pages;
};
void PrintTo(const Plan_case& c, std::ostream* os)
{
    *os << c.spans << " spans, option \"" << c.option << "\", " << c.language;
}

class ReportPdfPlan : public testing::TestWithParam<Plan_case> {
protected:
    Fixed_report_clock clock{{2024, 3, 7, 14, 5, 9}};
};
}

// 5 m spans with uniform loads only, recalculated: the pages and the number on each.
TEST_P(ReportPdfPlan, PagesAndPageNumbers)
{
    const Plan_case c = GetParam();
    Start_whole_beam(std::vector<float>(static_cast<size_t>(c.spans), 5.0f), "R", "R");
    for (int s = 1; s <= c.spans; ++s) {
        Type_uniform_load(Load_case::g, s - 1, s, "2");
        Type_uniform_load(Load_case::q1, s - 1, s, "4");
    }
    Recalculate_whole_beam();
    ASSERT_EQ(readback_span_count, c.spans);
    language_code = c.language;
    print_option = c.option;

    const QString pdf = Print_to_pdf(QString("report-plan-%1-spans%2-%3").arg(c.spans).arg(c.option).arg(c.language),
                                     [](Printer_page& page) { EXPECT_TRUE(Print_report(page).ok); });
    ASSERT_FALSE(pdf.isEmpty());

    EXPECT_EQ(Read_pdf_info(pdf).pages, c.pages);
    const std::vector<Pdf_word> words = Read_pdf_words(pdf);
    const std::string label = std::string(c.language) == "Nor" ? "Side:" : "Page:";
    EXPECT_EQ(count_of(words, label), c.pages);
    std::vector<std::string> expected;
    for (int p = 1; p <= c.pages; ++p)
        expected.push_back(std::to_string(p) + "@" + std::to_string(p));
    EXPECT_EQ(printed_page_numbers(words), expected);
}

INSTANTIATE_TEST_SUITE_P(Members, ReportPdfPlan,
                         testing::Values(Plan_case{1, "", "Eng", 2}, Plan_case{3, "", "Eng", 2},
                                         Plan_case{2, "max2", "Eng", 3}, Plan_case{4, "", "Eng", 3},
                                         Plan_case{5, "max2", "Eng", 4}, Plan_case{4, "max2", "Nor", 4}),
                         [](const testing::TestParamInfo<Plan_case>& info) {
                             return std::to_string(info.param.spans) + "_spans_" +
                                    (std::string(info.param.option).empty() ? "" : "max2_") + info.param.language;
                         });

namespace {
class TitleBlockPdf : public testing::Test {
protected:
    void TearDown() override { Set_short_date_form(nullptr); }

    // Prints the block of page 2 at (15, 285); `time_x` receives where the time starts: 165 + w("Time:") in
    // the printed font, measured by the page.
    QString print(const QString& name, double* time_x = nullptr)
    {
        return Print_to_pdf(name, [time_x](Printer_page& page) {
            Set_picture_scale(page, 0, 290, 200, 0);
            Print_title_block(page, 15, 285, 2);
            // The block leaves arial 7, the font of the time.
            if (time_x)
                *time_x = 165 + page.text_width("Time:");
        });
    }

    void expect_at(const std::optional<Pdf_word>& w, double x, double y)
    {
        ASSERT_TRUE(w);
        EXPECT_NEAR(w->x_min, A4_sheet_x(x), Points(placed_tolerance_mm)) << w->text;
        EXPECT_NEAR(w->y_min, A4_sheet_y(y), Points(placed_tolerance_mm)) << w->text;
    }

    Fixed_report_clock clock{{2024, 3, 7, 14, 5, 9}};
};
}

TEST_F(TitleBlockPdf, ProgramTitleAndFrameOnA4)
{
    const QString pdf = print("title-block-frame");
    ASSERT_FALSE(pdf.isEmpty());

    const std::vector<Pdf_word> words = Read_pdf_words(pdf);
    // (16, 284.8) on A4: 21 mm = 59.53 pt from the left, 8.7 mm = 24.66 pt from the top. The maker's notice
    // lower down begins with the same word.
    std::vector<Pdf_word> zolms = Words_with_text(words, "Zolm");
    ASSERT_EQ(zolms.size(), 2u);
    const Pdf_word* zolm = zolms[0].y_min < zolms[1].y_min ? &zolms[0] : &zolms[1];
    EXPECT_NEAR(zolm->x_min, 59.5, 1.4);
    EXPECT_NEAR(zolm->y_min, 24.7, 1.4);
    const std::vector<Pdf_font> fonts = Read_pdf_fonts(pdf);
    EXPECT_TRUE(std::any_of(fonts.begin(), fonts.end(),
                            [](const Pdf_font& f) { return f.name == "LiberationSans-Bold" && f.embedded; }));

    // At 254 dots per inch a pixel is 0.1 mm; the area starts 5 mm from the left and 3.5 mm from the top.
    // A line of width 6 (0.254 mm) darkens the two pixel rows or columns on either side of its centre.
    const QImage sheet = Render_pdf_page(pdf, 1, 254);
    ASSERT_FALSE(sheet.isNull());
    const auto row_of = [](double y) { return static_cast<int>(std::lround((290 - y + 3.5) * 10)); };
    const auto column_of = [](double x) { return static_cast<int>(std::lround((x + 5) * 10)); };
    for (double y : {285.0, 277.0, 270.0, 266.0})
        EXPECT_LT(Grey(sheet, column_of(120), row_of(y)), 100) << "the rule at y = " << y;
    for (double x : {15.0, 77.0, 185.0})
        EXPECT_LT(Grey(sheet, column_of(x), row_of(272)), 100) << "the rule at x = " << x;
    // Nothing of the block above its top or below its foot, across the whole width.
    for (int column = column_of(0); column < column_of(200); ++column) {
        ASSERT_GT(Grey(sheet, column, row_of(285) - 5), 250) << column;
        ASSERT_GT(Grey(sheet, column, row_of(266) + 5), 250) << column;
    }
}

TEST_F(TitleBlockPdf, ProjectAndIdentificationWrapAboveTheRulesTheTimeAfterTheEnglishLabel)
{
    project_name = Fixed_length_text("Refurbishment of the harbour storehouse roofs", 60);
    identification = Fixed_length_text("Roof beam between gridlines C and D, level +12.40, typical", 60);
    for (const char* language : {"Eng", "Nor"}) {
        SCOPED_TRACE(language);
        language_code = language;
        double time_x = 0;
        const QString pdf = print(QString("title-block-texts-%1").arg(language), &time_x);
        ASSERT_FALSE(pdf.isEmpty());

        const std::vector<Pdf_word> words = Read_pdf_words(pdf);
        expect_at(Single_word(words, "Refurbishment"), 90, 284.2);
        expect_at(Single_word(words, "Roof"), 96, 276.3);
        // The identification takes two lines; the last word stands on the second, left of the date cell at
        // 162 and above the rule at 270.
        const std::optional<Pdf_word> roof = Single_word(words, "Roof");
        const std::optional<Pdf_word> last = Single_word(words, "typical");
        ASSERT_TRUE(roof && last);
        EXPECT_GT(last->y_min, roof->y_max - 0.5);
        EXPECT_LT(last->y_max, A4_sheet_y(270));
        EXPECT_LT(last->x_max, A4_sheet_x(162));
        expect_at(Single_word(words, "14:05:09"), time_x, 273);
    }
}

TEST_F(TitleBlockPdf, NorwegianLettersAndALongPathStayInsideTheFrame)
{
    language_code = "Nor";
    annex_code = "Nor";
    project_name = Fixed_length_text("Bru over Ørsta-elva, ståldragere", 60);
    file_name = "/home/ingeniør/" + std::string(128, 'p') + "/bjelke.zec3";
    ASSERT_EQ(file_name.size(), 156u);  // 155 characters, "ø" two bytes

    const QString pdf = print("title-block-norwegian");
    ASSERT_FALSE(pdf.isEmpty());

    const std::vector<Pdf_word> words = Read_pdf_words(pdf);
    EXPECT_TRUE(Single_word(words, "Ørsta-elva,"));
    EXPECT_TRUE(Single_word(words, "ståldragere"));
    EXPECT_TRUE(Single_word(words, "på"));
    EXPECT_TRUE(Single_word(words, "NA(Norge)"));
    // The path is too long for the frame at 6 pt: its beginning and its file name are printed, its middle
    // left out, on one line from (23, 269.3) to the frame's right edge at 185 at the most.
    const auto path = std::find_if(words.begin(), words.end(),
                                   [](const Pdf_word& w) { return w.text.rfind("/home/ingeniør/ppp", 0) == 0; });
    ASSERT_NE(path, words.end());
    EXPECT_NE(path->text.find("..."), std::string::npos) << path->text;
    EXPECT_EQ(path->text.substr(path->text.size() - 14), "pp/bjelke.zec3") << path->text;
    EXPECT_NEAR(path->x_min, A4_sheet_x(23), Points(placed_tolerance_mm));
    EXPECT_NEAR(path->y_min, A4_sheet_y(269.3), Points(placed_tolerance_mm));
    EXPECT_LT(path->x_max, A4_sheet_x(185));
}

TEST_F(TitleBlockPdf, DateInTheSystemsShortForm)
{
    Use_system_short_date_in_report();

    const QString pdf = print("title-block-date");
    ASSERT_FALSE(pdf.isEmpty());

    const std::string date = QLocale().toString(QDate(2024, 3, 7), QLocale::ShortFormat).toStdString();
    EXPECT_NE(Read_pdf_text(pdf).find(date), std::string::npos) << date;
}
