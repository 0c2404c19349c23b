// The section-data block of the channels UPE, UNP, PFC and CH on the recorded page, at the report's place
// (x = 70, y = 254, pitch 3.5): the radius lines of each series, the seventh property line, the class with
// " My" behind it, both languages, and UNP 200 after a whole pass against the published table.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "analysis/recalculation.h"
#include "model/model.h"
#include "report/recorded_page_items.h"
#include "report/section_data_page.h"
#include "support/comma_locale.h"
#include "support/default_project.h"

namespace {
// Distinct round values, so that every line shows which variable it prints.
void Use_channel_values(int16_t type, int16_t subtype)
{
    section_type = type;
    british_c_subtype = subtype;
    sec_h = 200;
    sec_b = 80;
    sec_tw = 6.5f;
    sec_tf = 10.5f;
    sec_r = 13;
    sec_r1 = 12.5f;
    sec_r2 = 6.2f;
    sec_et = 28.6f;
    sec_es = 22.4f;
    sec_mass = 22.8f;
    sec_surface = 0.708f;
    sec_area = 2900;
    sec_wel_y = 2.0e5f;
    sec_weff_y = 2.0e5f;
    sec_wpl_y = 2.3e5f;
    sec_class = 1;
    sec_my_rd = 81.65f;
    sec_vz_rd_shown = 250;
}

class ChannelBlock : public SectionDataPage {
protected:
    // The texts of line y in group 1 (from x = 70) and whether its value ends at 90 followed by `unit`.
    void expect_dimension(double y, const std::string& label, const std::string& equals, const std::string& value,
                          const std::string& unit) const
    {
        const std::string at_y = "," + One_decimal(y);
        const std::vector<std::string> expected = {
            label + "@70.0" + at_y, equals + "@78.0" + at_y,
            value + "@" + One_decimal(90 - value.size() * char_mm) + at_y, unit + "@90.0" + at_y};
        EXPECT_EQ(line(70, y), expected) << label;
    }
};
}

// Group 1 from y - p down without a gap: only the radius lines print " = ". UPE and PFC have one radius r
// (sec_r); UNP and CH have r1 and r2, where r1 is UNP's sec_r1 and CH's sec_r (the CH table's r1 is read
// there); a British channel of another subtype than PFC is printed as CH.
TEST_F(ChannelBlock, EachSeriesPrintsItsRadiusLines)
{
    struct Row {
        const char* what;
        int16_t type, subtype;
        std::vector<std::string> labels;
        std::vector<std::pair<std::string, std::string>> radii;  // label, value
        double s_line;
    };
    const std::vector<std::string> one_radius = {"h", "b", "tw", "tf", "r", "et", "es", "g", "S"};
    const std::vector<std::string> two_radii = {"h", "b", "tw", "tf", "r1", "r2", "et", "es", "g", "S"};
    const Row rows[] = {
        {"UPE", section_upe, british_pfc, one_radius, {{"r", "13.0"}}, 254 - 9 * 3.5},
        {"UNP", section_unp, british_pfc, two_radii, {{"r1", "12.5"}, {"r2", "6.2"}}, 254 - 10 * 3.5},
        {"PFC", section_british_c, british_pfc, one_radius, {{"r", "13.0"}}, 254 - 9 * 3.5},
        {"CH", section_british_c, british_ch, two_radii, {{"r1", "13.0"}, {"r2", "6.2"}}, 254 - 10 * 3.5},
        {"British channel subtype 3", section_british_c, 3, two_radii, {{"r1", "13.0"}, {"r2", "6.2"}}, 219},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Use_channel_values(row.type, row.subtype);
        print_block();
        EXPECT_EQ(labels_at(70), row.labels);
        EXPECT_NEAR(y_of("S"), row.s_line, block_tolerance);
        expect_dimension(250.5, "h", "=", "200", " mm");
        expect_dimension(240, "tf", "=", "10.5", " mm");
        double y = 236.5;
        for (const auto& [label, value] : row.radii) {
            expect_dimension(y, label, " = ", value, " mm");
            y -= pitch;
        }
        expect_dimension(y, "et", "=", "28.6", " mm");
        expect_dimension(y - pitch, "es", "=", "22.4", " mm");
        expect_dimension(y - 2 * pitch, "g", "=", "22.8", " kg/m");
        expect_dimension(y - 3 * pitch, "S", "=", "0.708", " m2/m");
    }
}

// Group 2 with the one-unit gap (first line at 254 - 1 - 3.5 = 249.5), values ending at x + 70 = 140; its
// seventh line (254 - 1 - 7 x 3.5 = 228.5) is Weff,y only when the effective modulus is below the elastic
// one, else Wpl,y; never both.
TEST_F(ChannelBlock, SeventhPropertyLineIsTheEffectiveOrThePlasticModulus)
{
    struct Row {
        const char* what;
        float weff, wel;
        const char* label;
        const char* value;
    };
    const Row rows[] = {
        {"reduced", 1.5e5f, 2.0e5f, "Weff,y", "1.500E+5"},
        {"equal", 2.0e5f, 2.0e5f, "Wpl,y", "2.300E+5"},
        {"larger", 2.1e5f, 2.0e5f, "Wpl,y", "2.300E+5"},
        {"both 0", 0, 0, "Wpl,y", "2.300E+5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Use_channel_values(section_upe, british_pfc);
        sec_weff_y = row.weff;
        sec_wel_y = row.wel;
        print_block();
        EXPECT_EQ(labels_at(110), (std::vector<std::string>{"A", "Ix", "Iy", "Iz", "Iw", "Wel,y", row.label}));
        const std::vector<std::string> expected = {std::string(row.label) + "@110.0,228.5", " = @120.0,228.5",
                                                   std::string(row.value) + "@" +
                                                       One_decimal(140 - 8 * char_mm) + ",228.5",
                                                   " mm3@140.0,228.5"};
        EXPECT_EQ(line(110, 228.5), expected);
    }
    expect_end("2900", 140, 249.5, " mm2");
    EXPECT_EQ(line(110, 249.5).at(1), "=@120.0,249.5");
}

// The class is right-aligned to x + 109 = 179, two right of the value edge at x + 107 = 177, in both
// languages (unlike the I block, which moves it in Norwegian only), " My" follows at 179 and ends within the
// frame at 185; My,Rd prints " = " and Vc,z,Rd "=" at x + 95 = 165. A class outside 1 to 4 prints as stored.
TEST_F(ChannelBlock, ClassEndsBesideTheValueEdgeInBothLanguagesFollowedByMy)
{
    struct Row {
        const char* language;
        const char* headings[3];
        const char* class_label;
        float section_class;
        const char* class_text;
    };
    const Row rows[] = {
        {"Eng", {"Dimensions and weight:", "Section property:", "Capacity:"}, "Section class:", 3, "3"},
        {"Nor", {"Dimensjoner og vekt:", "Tverrsnittsdata:", "Kapasiteter:"}, "Tverrsnitts klasse:", 3, "3"},
        {"Eng", {"Dimensions and weight:", "Section property:", "Capacity:"}, "Section class:", 5, "5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.language);
        Use_channel_values(section_unp, british_pfc);
        language_code = row.language;
        sec_class = row.section_class;
        print_block();
        expect_at(row.headings[0], 70, 254);
        expect_at(row.headings[1], 110, 254);
        expect_at(row.headings[2], 155, 254);
        for (const char* heading : row.headings)
            EXPECT_TRUE(Text_item(page, heading)->font.bold) << heading;
        EXPECT_FALSE(page.font().bold);
        expect_at(row.class_label, 155, 250.5);
        expect_end(row.class_text, 179, 250.5, " My");
        EXPECT_EQ(line(155, 247), (std::vector<std::string>{"My,Rd@155.0,247.0", " = @165.0,247.0",
                                                            "81.7@" + One_decimal(177 - 4 * char_mm) + ",247.0",
                                                            " kNm@177.0,247.0"}));
        EXPECT_EQ(line(155, 243.5), (std::vector<std::string>{"Vc,z,Rd@155.0,243.5", "=@165.0,243.5",
                                                              "250.0@" + One_decimal(177 - 5 * char_mm) + ",243.5",
                                                              " kN@177.0,243.5"}));
    }
}

// The system's decimal mark in every pattern; the C library's locale changes nothing.
TEST_F(ChannelBlock, NumbersOnACommaSystemAndUnderACommaLocale)
{
    Use_channel_values(section_unp, british_pfc);
    sec_weff_y = 1.5e5f;
    decimal_comma = 1;
    print_block();
    expect_end("12,5", 90, 236.5, " mm");
    expect_end("0,708", 90, 219, " m2/m");
    expect_end("1,500E+5", 140, 228.5, " mm3");
    expect_end("81,7", 177, 247, " kNm");

    const Locale_for_test locale(norwegian_locale);
    ASSERT_TRUE(locale.active()) << "run ./setup.sh, which installs Debian's locales";
    decimal_comma = 0;
    print_block();
    expect_end("12.5", 90, 236.5, " mm");
    expect_end("1.500E+5", 140, 228.5, " mm3");
    expect_end("81.7", 177, 247, " kNm");
}

TEST_F(ChannelBlock, AnotherLanguageCodePrintsNoHeadingAndNoClassLabel)
{
    Use_channel_values(section_upe, british_pfc);
    language_code = "Deu";
    print_block();
    for (const Page_item& item : Items_of_kind(page, "text"))
        EXPECT_FALSE(item.font.bold) << item.text;
    EXPECT_TRUE(Placed_texts(page, 254).empty());
    expect_end("1", 179, 250.5, " My");
    expect_end("0.708", 90, 222.5, " m2/m");
}

// UNP 200 of the default project after a whole pass (S355, gamma_M0 1.0), against EN 10365: h 200, b 75,
// tw 8.5, tf 11.5, r1 11.5, r2 6.0 mm; A 32.2 cm2; Iy 1910 cm4; Wel,y 191 cm3; Wpl,y 228 cm3. Class 1
// (flange c / tf = (75 - 8.5 - 11.5) / 11.5 = 4.8 < 9 eps = 7.3), so My,Rd = 228 000 x 355 / 1e6 = 80.9 kNm.
TEST_F(ChannelBlock, Unp200AfterThePass)
{
    Start_default_project();
    section_type = section_unp;
    row_unp = Row_of(profile_table_unp, {200});
    ASSERT_GE(row_unp, 0);
    Recalculate_all();
    ASSERT_TRUE(results_current);
    print_block();

    EXPECT_EQ(labels_at(70), (std::vector<std::string>{"h", "b", "tw", "tf", "r1", "r2", "et", "es", "g", "S"}));
    expect_dimension(250.5, "h", "=", "200", " mm");
    expect_dimension(247, "b", "=", "75", " mm");
    expect_dimension(243.5, "tw", "=", "8.5", " mm");
    expect_dimension(240, "tf", "=", "11.5", " mm");
    expect_dimension(236.5, "r1", " = ", "11.5", " mm");
    expect_dimension(233, "r2", " = ", "6.0", " mm");
    expect_end("3220", 140, 249.5, " mm2");
    expect_end("1.910E+7", 140, 242.5, " mm4");
    expect_end("1.910E+5", 140, 232, " mm3");
    EXPECT_EQ(line(110, 228.5).front(), "Wpl,y@110.0,228.5");
    expect_end("2.280E+5", 140, 228.5, " mm3");
    expect_end("1", 179, 250.5, " My");
    expect_end("80.9", 177, 247, " kNm");
}
