// The general data of chapter 1.0 on the recorded page at (15, 261): the grade from the shipped material
// table or "General", fy placed by its plain form, E and the partial factors right-aligned, the number
// texts on a comma system and under a comma locale, and the notes on elastic design and plate buckling by
// family, class, flags and language.
#include <gtest/gtest.h>

#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "model/model.h"
#include "report/chapter_headings.h"
#include "report/general_data_example.h"
#include "report/recorded_page_items.h"
#include "sections/section_dispatcher.h"
#include "support/comma_locale.h"
#include "support/section_helpers.h"

namespace {
constexpr double tolerance = 1e-4;
// The recorded metric: every character is 0.5 x 8 pt = 4 pt = 1.4111 mm wide at the body size 8.
constexpr double char_mm = 4 * 25.4 / 72;

class GeneralData : public testing::Test {
protected:
    void SetUp() override
    {
        Set_report_scale(page);
        Use_general_data_example();
    }

    // On a page of its own.
    void print()
    {
        page = Recorded_printer_page();
        Set_report_scale(page);
        Print_general_data(page, 15, 261, 8);
    }

    // Where the text starts and ends (by the recorded metric) and its y; fails when it is not printed once.
    void expect_span(const std::string& text, double start, double y) const
    {
        const Page_item* item = Text_item(page, text);
        ASSERT_NE(item, nullptr);
        EXPECT_NEAR(item->coords[0], start, tolerance) << text;
        EXPECT_NEAR(item->coords[1], y, tolerance) << text;
        EXPECT_EQ(item->font.name, "Times New Roman") << text;
        EXPECT_EQ(item->font.size, 8) << text;
        EXPECT_FALSE(item->font.bold) << text;
        EXPECT_FALSE(item->font.italic) << text;
    }
    void expect_end(const std::string& text, double end, double y) const
    {
        expect_span(text, end - static_cast<double>(text.size()) * char_mm, y);
    }

    Recorded_printer_page page;
};
}

TEST_F(GeneralData, GradeOfTheMaterialTableWithFyAndE)
{
    // Bold and italic left on by whatever printed before.
    Set_report_scale(page);
    page.set_font("arial", 14, true);
    page.set_font_italic(true);

    Print_general_data(page, 15, 261, 8);

    ASSERT_EQ(steel_grade_name[2], "S355");
    // "S355" ends at 15 + 31, "355" at 15 + 65, "2.10E+5" at 15 + 107.
    expect_span("Material :", 15, 261);
    expect_end("S355", 46, 261);
    expect_span("fy =", 63, 261);
    expect_end("355", 80, 261);
    expect_span("E =", 105, 261);
    expect_end("2.10E+5", 122, 261);
    const std::vector<Page_item> texts = Items_of_kind(page, "text");
    std::vector<double> units;
    for (const Page_item& item : texts)
        if (item.text == "MPa")
            units.push_back(item.coords[0]);
    ASSERT_EQ(units.size(), 2u);
    EXPECT_NEAR(units[0], 82, tolerance);
    EXPECT_NEAR(units[1], 124, tolerance);
    EXPECT_FALSE(page.font().bold);
    EXPECT_FALSE(page.font().italic);
}

TEST_F(GeneralData, UsersGradeIsGeneralAndFyIsPlacedByItsPlainForm)
{
    // The last row of the table is the user's own grade with a typed fy.
    steel_grade_index = steel_grade_last;
    steel_fy = 235.5f;

    print();

    // "General" ends at 15 + 30. The whole number 236 is placed as if "235.5" were printed: it starts at
    // 80 - 5 characters and ends 2 characters short of 80.
    expect_end("General", 45, 261);
    expect_span("236", 80 - 5 * char_mm, 261);
    // The two lines and no note: 8 texts on the material line, 3 on the factor line.
    EXPECT_EQ(Texts_on(page).size(), 11u);
}

TEST_F(GeneralData, GradeIndexOutsideTheTableIsGeneral)
{
    for (int16_t index : {int16_t{-1}, int16_t{29}, int16_t{31}, int16_t{-32768}}) {
        SCOPED_TRACE(index);
        ASSERT_EQ(steel_grade_last, 29);
        steel_grade_index = index;
        print();
        expect_end("General", 45, 261);
    }
    // A table that claims more rows than the 31 names the model keeps: index 31 is still "General".
    steel_grade_last = 40;
    steel_grade_index = 31;
    print();
    expect_end("General", 45, 261);
}

TEST_F(GeneralData, FirstGradeOfTheTableAndALongNameThatWouldReachOverTheLabel)
{
    steel_grade_index = 0;
    print();
    expect_end("S235", 46, 261);

    // 22 characters (31.04) would start at 14.96, before the label; they start one blank behind it instead,
    // at 15 + w("Material : ") = 15 + 11 characters = 30.52.
    steel_grade_index = 28;
    print();
    expect_span("S460 MH/MLH (EN 10219)", 15 + 11 * char_mm, 261);
}

TEST_F(GeneralData, PartialFactorsInTheirOrderEndAt47)
{
    print();
    expect_span("gm0 / gm1", 15, 258);
    expect_span("=", 30, 258);
    expect_end("1.05 / 1.05", 47, 258);

    // gamma_M0 first: 1.0 and 1.1 print "1.00 / 1.10".
    gamma_m0 = 1.0f;
    gamma_m1 = 1.1f;
    print();
    expect_end("1.00 / 1.10", 47, 258);
}

TEST_F(GeneralData, NumbersOnACommaSystemAndUnderACommaLocale)
{
    steel_grade_index = steel_grade_last;
    steel_fy = 235.5f;
    decimal_comma = 1;
    print();
    expect_end("2,10E+5", 122, 261);
    expect_end("1,05 / 1,05", 47, 258);
    // "235,5" is as wide as "235.5" in the recorded metric.
    expect_span("236", 80 - 5 * char_mm, 261);

    const Locale_for_test locale(norwegian_locale);
    ASSERT_TRUE(locale.active()) << "run ./setup.sh, which installs Debian's locales";
    decimal_comma = 0;
    print();
    expect_end("2.10E+5", 122, 261);
    expect_end("1.05 / 1.05", 47, 258);
}

TEST_F(GeneralData, EAndFyRoundToTheirPatterns)
{
    // 205000 to three digits: 2.05E+5; 199999 rounds up to 2.00E+5; fy 354.5 to 355 (half away from zero).
    steel_e_modulus = 205000;
    steel_fy = 354.5f;
    print();
    expect_end("2.05E+5", 122, 261);
    expect_span("355", 80 - 5 * char_mm, 261);

    steel_e_modulus = 199999;
    print();
    expect_end("2.00E+5", 122, 261);
}

namespace {
struct Note_case {
    const char* name;
    int16_t type;
    float sec_class;
    float class_topc, class_botc;  // the families with unequal flanges
    int16_t tube_class;
    int16_t elastic, no_web, no_flange;
    const char* language;
    std::vector<std::string> notes;  // on y = 257, in the order printed, "text@x"
};
void PrintTo(const Note_case& c, std::ostream* os)
{
    *os << c.name;
}

class GeneralDataNotes : public GeneralData, public testing::WithParamInterface<Note_case> {};
}

TEST_P(GeneralDataNotes, ByFamilyClassFlagsAndLanguage)
{
    const Note_case c = GetParam();
    section_type = c.type;
    sec_class = c.sec_class;
    sec_class_topc = c.class_topc;
    sec_class_botc = c.class_botc;
    tube_class = c.tube_class;
    option_elastic_design = c.elastic;
    option_no_web_buckling = c.no_web;
    option_no_flange_buckling = c.no_flange;
    language_code = c.language;

    print();

    std::vector<std::string> expected;
    for (const std::string& note : c.notes)
        expected.push_back(note + ",257.0");
    EXPECT_EQ(Placed_texts(page, 257), expected);
    for (const Page_item& item : Items_of_kind(page, "text"))
        EXPECT_FALSE(item.font.bold || item.font.italic) << item.text;
}

INSTANTIATE_TEST_SUITE_P(
    Notes, GeneralDataNotes,
    testing::Values(
        Note_case{"class_2_elastic_eng", section_hea, 2, 4, 4, 4, -1, 0, 0, "Eng",
                  {"Cross section Class 1-2:@63.0", "Elastic design@93.0"}},
        Note_case{"class_1_elastic_nor", section_hea, 1, 4, 4, 4, -1, 0, 0, "Nor",
                  {"Tverrsnittsklasse 1-2:@63.0", "Elastisk design@93.0"}},
        Note_case{"class_3_elastic", section_hea, 3, 1, 1, 1, -1, 0, 0, "Eng", {}},
        Note_case{"class_4_elastic", section_welded_i, 4, 1, 1, 1, -1, 0, 0, "Eng", {}},
        Note_case{"class_2_plastic", section_hea, 2, 1, 1, 1, 0, 0, 0, "Eng", {}},
        // Elastic design counts whenever its flag is set, as the section library reads it.
        Note_case{"class_2_elastic_flag_1", section_ipe, 2, 4, 4, 4, 1, 0, 0, "Eng",
                  {"Cross section Class 1-2:@63.0", "Elastic design@93.0"}},
        Note_case{"general_class_1_elastic", section_general, 1, 4, 4, 4, -1, -1, -1, "Eng",
                  {"Cross section Class 1-2:@63.0", "Elastic design@93.0"}},
        // The tube by its own class; sec_class is the previous family's.
        Note_case{"tube_class_2_elastic", section_tube, 4, 4, 4, 2, -1, 0, 0, "Eng",
                  {"Cross section Class 1-2:@63.0", "Elastic design@93.0"}},
        Note_case{"tube_class_3_elastic", section_tube, 2, 1, 1, 3, -1, 0, 0, "Eng", {}},
        // Unequal flanges by the class of each compressed flange; sec_class is the previous family's.
        Note_case{"mono_i_bottom_flange_class_2", section_mono_i, 4, 3, 2, 4, -1, 0, 0, "Eng",
                  {"Cross section Class 1-2:@63.0", "Elastic design@93.0"}},
        Note_case{"mono_i_both_class_3", section_mono_i, 1, 3, 3, 1, -1, 0, 0, "Eng", {}},
        Note_case{"hat_box_equal_top_class_1", section_hat_box_equal, 4, 1, 4, 4, -1, 0, 0, "Eng",
                  {"Cross section Class 1-2:@63.0", "Elastic design@93.0"}},
        Note_case{"hat_box_unequal_both_class_4", section_hat_box_unequal, 1, 4, 4, 1, -1, 0, 0, "Eng", {}},
        Note_case{"box_unequal_both_class_3", section_box_unequal, 2, 3, 3, 2, -1, 0, 0, "Eng", {}},
        Note_case{"welded_i_both_flags_eng", section_welded_i, 3, 1, 1, 1, 0, -1, -1, "Eng",
                  {"Flange/web buckling not taken into account.@120.0"}},
        Note_case{"welded_i_both_flags_nor", section_welded_i, 3, 1, 1, 1, 0, -1, -1, "Nor",
                  {"Ingen flens eller steg buling.@120.0"}},
        Note_case{"web_flag_eng", section_hea, 3, 1, 1, 1, 0, -1, 0, "Eng",
                  {"Web buckling not taken into account.@120.0"}},
        Note_case{"web_flag_nor", section_hea, 3, 1, 1, 1, 0, -1, 0, "Nor", {"Ingen steg buling.@120.0"}},
        Note_case{"flange_flag_eng", section_british_c, 3, 1, 1, 1, 0, 0, -1, "Eng",
                  {"Flange buckling not taken into account.@120.0"}},
        Note_case{"flange_flag_nor", section_cfrhs, 3, 1, 1, 1, 0, 0, -1, "Nor", {"Ingen flens buling.@120.0"}},
        // A flag counts only when it is -1, as the plate-buckling rules read it.
        Note_case{"flags_1_are_not_set", section_hea, 3, 1, 1, 1, 0, 1, 1, "Eng", {}},
        Note_case{"tube_both_flags", section_tube, 3, 1, 1, 3, 0, -1, -1, "Eng", {}},
        Note_case{"general_both_flags", section_general, 3, 1, 1, 1, 0, -1, -1, "Nor", {}},
        Note_case{"class_and_buckling_notes", section_box_unequal, 4, 4, 2, 4, -1, -1, 0, "Eng",
                  {"Cross section Class 1-2:@63.0", "Elastic design@93.0",
                   "Web buckling not taken into account.@120.0"}},
        // A code that is no family (a damaged project file) gets no buckling note.
        Note_case{"no_family_code_99", 99, 3, 1, 1, 1, 0, -1, -1, "Eng", {}}),
    [](const testing::TestParamInfo<Note_case>& info) { return std::string(info.param.name); });

// A class-2 HEA 200 in S355 computed first, then a class-3 tube with elastic design: the tube keeps its class
// apart, and keeps none of the HEA's in sec_class either; the report must not state elastic design of a
// class 1-2 section for it.
TEST_F(GeneralData, TubeAfterAClassTwoHeaPrintsNoClassNote)
{
    Start_with_tables(ZOLM_BUILD_DATA_DIR);
    // HEA 200 (h 190, b 200, tw 6.5, tf 10, r 18) in S355, eps = 0.8136: flange c / tf = (200 - 6.5 - 36) / 2
    // / 10 = 7.875, above 9 eps = 7.32 and below 10 eps = 8.14: class 2; web 134 / 6.5 = 20.6: class 1.
    section_type = section_hea;
    row_hea = -1;
    for (int16_t r = 0; r < static_cast<int16_t>(std::size(profile_table_hea)); ++r)
        if (profile_table_hea[r][1] == 200)
            row_hea = r;
    ASSERT_GE(row_hea, 0);
    Calc_section(1);
    ASSERT_TRUE(sec_valid);
    ASSERT_EQ(sec_class, 2);
    // Tube 273 x 5: d / t = 54.6, above 70 eps^2 = 46.3 and up to 90 eps^2 = 59.6: class 3.
    section_type = section_tube;
    tube_d = 273;
    tube_t = 5;
    Calc_section(1);
    ASSERT_TRUE(sec_valid);
    ASSERT_EQ(tube_class, 3);
    EXPECT_EQ(sec_class, 0);
    option_elastic_design = -1;

    print();

    EXPECT_EQ(Placed_texts(page, 257), std::vector<std::string>{});
}
