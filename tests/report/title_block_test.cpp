// The title block on the recorded page: its frame, its texts by language and annex, the project name and
// identification wrapped within their cells, the date and time of a fixed clock, a long file path and a
// long date kept inside the frame, the page number, and the state it leaves for the chapters below it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "app/about_box_texts.h"
#include "model/model.h"
#include "platform/record_codec.h"
#include "report/fixed_report_clock.h"
#include "report/recorded_page_items.h"
#include "report/title_block.h"

namespace {
// The recorded metric: a character is 0.5 x the size in points wide, and a point is 25.4 / 72 mm. "Date:"
// and "Time:" at 7 pt: 5 x 3.5 pt = 17.5 pt = 6.1736 mm.
constexpr double label_width_at_7 = 5 * 0.5 * 7 * 25.4 / 72;
constexpr double tolerance = 1e-4;

class TitleBlock : public testing::Test {
protected:
    Recorded_printer_page& print(int16_t page_number = 1)
    {
        Set_report_scale(page);
        Print_title_block(page, 15, 285, page_number);
        return page;
    }

    Recorded_printer_page page;
    Fixed_report_clock clock{{2024, 3, 7, 14, 5, 9}};
};

void expect_at(const Page_item* item, double x, double y)
{
    ASSERT_NE(item, nullptr);
    EXPECT_NEAR(item->coords[0], x, tolerance) << item->text;
    EXPECT_NEAR(item->coords[1], y, tolerance) << item->text;
}

// The text printed at (x, y), or nullptr.
const Page_item* text_at(const Recorded_printer_page& page, double x, double y)
{
    for (const Page_item& item : page.items)
        if (item.kind == "text" && std::abs(item.coords[0] - x) < tolerance && std::abs(item.coords[1] - y) < tolerance)
            return &item;
    return nullptr;
}
}

TEST_F(TitleBlock, ElevenFrameLinesAtWidth6InsideTheBlock)
{
    print();

    const std::vector<Page_item> lines = Items_of_kind(page, "line");
    ASSERT_EQ(lines.size(), 11u);
    // The cells of the block with its corner at (15, 285): title 15..77 over 285..279.5, program down to
    // 270, project 77..173 and page 173..185 over 285..277, identification 77..162 and date/time 162..185
    // over 277..270 (split at 273.5), the file across 270..266.
    const std::vector<std::array<double, 4>> expected = {
        {15, 285, 185, 285},  {77, 277, 185, 277},  {15, 270, 185, 270},    {15, 266, 185, 266},
        {162, 273.5, 185, 273.5}, {15, 279.5, 77, 279.5}, {15, 266, 15, 285},  {77, 270, 77, 285},
        {162, 270, 162, 277}, {173, 285, 173, 277}, {185, 285, 185, 266}};
    for (size_t i = 0; i < lines.size(); ++i) {
        const Page_item& line = lines[i];
        EXPECT_EQ(line.draw_width, 6) << "line " << i;
        EXPECT_EQ(line.color, color_black) << "line " << i;
        for (size_t k = 0; k < 4; ++k)
            EXPECT_NEAR(line.coords[k], expected[i][k], tolerance) << "line " << i << " coordinate " << k;
        for (size_t k = 0; k < 4; k += 2) {
            EXPECT_GE(line.coords[k], 15 - tolerance);
            EXPECT_LE(line.coords[k], 185 + tolerance);
            EXPECT_GE(line.coords[k + 1], 266 - tolerance);
            EXPECT_LE(line.coords[k + 1], 285 + tolerance);
        }
    }
}

TEST_F(TitleBlock, ProgramTitleInArial14BoldAtTheTopLeft)
{
    print();

    const Page_item* title = Text_item(page, "Zolm EC3");
    expect_at(title, 16, 284.8);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->font.name, "arial");
    EXPECT_EQ(title->font.size, 14);
    EXPECT_TRUE(title->font.bold);
}

TEST_F(TitleBlock, LeavesArial7NotBoldAndWidth6)
{
    print();

    EXPECT_EQ(page.font().name, "arial");
    EXPECT_EQ(page.font().size, 7);
    EXPECT_FALSE(page.font().bold);
    EXPECT_EQ(page.draw_width(), 6);
}

namespace {
struct Annex_case {
    const char* annex;
    const char* language;
    const char* title;
    const char* suffix;  // "" for none
};
void PrintTo(const Annex_case& c, std::ostream* os)
{
    *os << '"' << c.annex << "\" " << c.language;
}

class TitleBlockAnnex : public TitleBlock, public testing::WithParamInterface<Annex_case> {};
}

TEST_P(TitleBlockAnnex, TitleAndSuffixByAnnexAndLanguage)
{
    const Annex_case c = GetParam();
    annex_code = c.annex;
    language_code = c.language;

    print();

    const Page_item* title = text_at(page, 16, 284.8);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, c.title);
    const Page_item* suffix = text_at(page, 40, 283.2);
    if (std::string(c.suffix).empty()) {
        EXPECT_EQ(suffix, nullptr) << suffix->text;
    } else {
        ASSERT_NE(suffix, nullptr);
        EXPECT_EQ(suffix->text, c.suffix);
        EXPECT_EQ(suffix->font.size, 8);
        EXPECT_TRUE(suffix->font.bold);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Annexes, TitleBlockAnnex,
    testing::Values(Annex_case{"Nor", "Eng", "Zolm EC3", "  + NA/Norway"},
                    Annex_case{"Nor", "Nor", "Zolm EC3 ", "  + NA(Norge)"},
                    Annex_case{"Use", "Nor", "Zolm EC3", ""}, Annex_case{"Euc", "Eng", "Zolm EC3", ""},
                    Annex_case{"Uk ", "Eng", "Zolm EC3", "  + NA/United Kingdom"},
                    Annex_case{"Swe", "Nor", "Zolm EC3 ", ""},
                    Annex_case{"Use", "Eng", "Zolm EC3", "   + User defined"},
                    Annex_case{"Den", "Eng", "Zolm EC3", "  + NA/Denmark"}),
    [](const testing::TestParamInfo<Annex_case>& info) {
        std::string annex = info.param.annex;
        annex.erase(std::remove(annex.begin(), annex.end(), ' '), annex.end());
        return annex + "_" + info.param.language;
    });

TEST_F(TitleBlock, LabelsAndProgramLinesByLanguage)
{
    struct Labels {
        const char* language;
        std::vector<std::string> texts;
    };
    for (const Labels& l :
         {Labels{"Eng", {"Version  1.1.0", "Beam program based upon EC3", "Project:", "Page:", "Identification:", "File:",
                         "Date:", "Time:"}},
          Labels{"Nor", {"Versjon  1.1.0", "Bjelkeprogram basert på EC3.", "Prosjekt:", "Side:", "Identifikation:",
                         "File:", "Dato:", "Tid:"}}}) {
        language_code = l.language;
        page = Recorded_printer_page();
        print();
        const std::vector<double> xs = {16, 16, 78, 174, 78, 16, 163, 163};
        const std::vector<double> ys = {279.2, 276.3, 284.2, 284.3, 276.3, 269.3, 276.3, 273};
        for (size_t i = 0; i < l.texts.size(); ++i) {
            SCOPED_TRACE(std::string(l.language) + " " + l.texts[i]);
            expect_at(Text_item(page, l.texts[i]), xs[i], ys[i]);
        }
        // The maker's notice is the About box's own first line, in both languages.
        expect_at(Text_item(page, program_first_line), 16, 273.2);
    }
}

TEST_F(TitleBlock, ShortProjectNameAndIdentificationStandOnOneLineWhereTheyAlwaysStood)
{
    project_name = Fixed_length_text("Refurbishment of the harbour storehouse roofs", 60);
    identification = Fixed_length_text("Roof beam between gridlines C and D", 60);

    print();

    // The blanks that pad the 60 characters are not printed.
    expect_at(Text_item(page, "Refurbishment of the harbour storehouse roofs"), 90, 284.2);
    expect_at(Text_item(page, "Roof beam between gridlines C and D"), 96, 276.3);
    for (const Page_item& item : page.items)
        EXPECT_NE(item.text, "Refurbishment of the harbour storehou");
}

// The recorded metric: a character 0.5 x the size wide, a line 1.107 x the size high.
TEST_F(TitleBlock, ProjectNameWrapsAtABlankWithinItsCell)
{
    // 60 characters at 8 pt: 60 x 4 pt = 84.7 mm, wider than the 82.6 mm from 90 to the rule at 173 (less
    // 0.4 clearance); the first 57 characters (80.4 mm) end at a blank.
    project_name = Fixed_length_text("Refurbishment of the harbour storehouse roofs, phase two, N1", 60);

    print();

    const Page_item* first = Text_item(page, "Refurbishment of the harbour storehouse roofs, phase two,");
    expect_at(first, 90, 284.2);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->font.size, 8);
    // One line lower: 1.107 x 8 pt = 3.1242 mm.
    expect_at(Text_item(page, "N1"), 90, 284.2 - 1.107 * 8 * 25.4 / 72);
}

TEST_F(TitleBlock, LongIdentificationTakesTwoSmallerLinesAboveTheRule)
{
    // 58 characters at 8 pt (81.8 mm) are wider than the 65.6 mm from 96 to the rule at 162; two lines of
    // 8 pt (2 x 3.124 mm) do not fit the 5.9 mm from 276.3 down to the rule at 270 (less 0.4), two of 7.5 pt
    // (2 x 2.929 mm) do. At 7.5 pt 49 characters fit a line: the break falls at the blank before "+12.40,".
    identification = Fixed_length_text("Roof beam between gridlines C and D, level +12.40, typical", 60);

    print();

    const double pitch = 1.107 * 7.5 * 25.4 / 72;
    const Page_item* first = Text_item(page, "Roof beam between gridlines C and D, level");
    expect_at(first, 96, 276.3);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->font.size, 7.5);
    const Page_item* second = Text_item(page, "+12.40, typical");
    expect_at(second, 96, 276.3 - pitch);
    ASSERT_NE(second, nullptr);
    EXPECT_GE(second->coords[1] - pitch, 270 + 0.127) << "the line's foot stays above the rule";
}

TEST_F(TitleBlock, NorwegianLettersAreNeverSplit)
{
    // A word wider than the cell breaks between characters: "æ", "ø" and "å" are two bytes each and
    // stay whole. 60 characters of one word at 8 pt: 58 fit a line of 82.6 mm.
    project_name = Fixed_length_text(std::string(56, 'a') + "æøåæ", 60);

    print();

    ASSERT_NE(Text_item(page, std::string(56, 'a') + "æø"), nullptr);
    ASSERT_NE(Text_item(page, "åæ"), nullptr);
}

TEST_F(TitleBlock, ShortProjectNamePrintsNoSecondLine)
{
    project_name = Fixed_length_text("Hall", 60);

    print();

    expect_at(Text_item(page, "Hall"), 90, 284.2);
    for (const Page_item& item : page.items)
        EXPECT_FALSE(item.kind == "text" && std::abs(item.coords[0] - 90) < tolerance &&
                     std::abs(item.coords[1] - 281) < 0.2)
            << item.text;
}

TEST_F(TitleBlock, TimeOfAFixedClockAfterTheEnglishLabelsWidth)
{
    for (const char* language : {"Eng", "Nor"}) {
        SCOPED_TRACE(language);
        language_code = language;
        page = Recorded_printer_page();
        print();
        // 165 + w("Time:"), also after "Tid:".
        const Page_item* time = Text_item(page, "14:05:09");
        expect_at(time, 165 + label_width_at_7, 273);
        ASSERT_NE(time, nullptr);
        EXPECT_EQ(time->font.size, 7);
        // Without the system's date form the core writes the date year first.
        expect_at(Text_item(page, "2024-03-07"), 165 + label_width_at_7, 276.3);
    }
}

TEST_F(TitleBlock, TimeHasTwoDigitsInEachPart)
{
    Fixed_report_clock midnight({1999, 12, 31, 0, 0, 0});

    print();

    EXPECT_NE(Text_item(page, "00:00:00"), nullptr);
    EXPECT_NE(Text_item(page, "1999-12-31"), nullptr);
}

TEST_F(TitleBlock, LongFilePathStaysInsideTheFrameWithItsEndsShown)
{
    file_name = "/home/engineer/" + std::string(131, 'p') + "/a.zec3";
    ASSERT_EQ(file_name.size(), 153u);

    print();

    // 153 characters of 6.75 pt (the last quarter point from 8 down to the smallest printed size, 6.7): 516.4
    // pt = 182.2 mm, wider than the 161.6 mm from 23 to the frame at 185 (less 0.4): the smallest size, with
    // the middle of the path left out.
    const auto path = std::find_if(page.items.begin(), page.items.end(), [](const Page_item& item) {
        return item.kind == "text" && item.text.rfind("/home/engineer/ppp", 0) == 0;
    });
    ASSERT_NE(path, page.items.end());
    expect_at(&*path, 23, 269.3);
    EXPECT_EQ(path->font.size, 6.75);
    EXPECT_NE(path->text.find("..."), std::string::npos) << path->text;
    EXPECT_EQ(path->text.substr(path->text.size() - 9), "pp/a.zec3");
    EXPECT_LE(path->coords[0] + path->text.size() * 0.5 * 6.75 * 25.4 / 72, 185 - 0.127);
}

TEST_F(TitleBlock, MiddleLongFilePathPrintsWholeAtASmallerSize)
{
    // 130 characters: 183.4 mm at 8 pt, at 7 pt 160.5 mm fits.
    file_name = "/home/engineer/" + std::string(108, 'p') + "/a.zec3";

    print();

    const Page_item* path = Text_item(page, file_name);
    expect_at(path, 23, 269.3);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->font.size, 7);
}

TEST_F(TitleBlock, LongDateMovesLeftOfTheFrame)
{
    // "13 Dec 2026" at 7 pt: 11 x 3.5 pt = 13.58 mm; from 165 + w("Date:") = 171.17 it would end at 184.75,
    // on the frame's rule at 185. It ends 0.4 left of it instead, right of its label (163 + 6.17).
    Set_short_date_form([](int, int, int) { return std::string("13 Dec 2026"); });

    print();

    const Page_item* date = Text_item(page, "13 Dec 2026");
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->font.size, 7);
    const double width = 11 * 3.5 * 25.4 / 72;
    EXPECT_NEAR(date->coords[0] + width, 185 - 0.4, tolerance);
    EXPECT_GE(date->coords[0], 163 + label_width_at_7);
    Set_short_date_form(nullptr);
}

TEST_F(TitleBlock, PageNumberPrintedAsANumber)
{
    // A whole number: the same on a system that writes 1,1.
    for (int16_t comma : {0, 1}) {
        decimal_comma = comma;
        page = Recorded_printer_page();
        print(2);
        expect_at(Text_item(page, " 2 "), 174, 281);
        EXPECT_NE(Text_item(page, "14:05:09"), nullptr);
    }
}
