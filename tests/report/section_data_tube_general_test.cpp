// The section-data blocks of the circular tube and of the general section on the recorded page, at the
// report's place (x = 70, y = 254, pitch 3.5): after a whole pass against hand values, in both languages,
// with the shear resistance as stored, on a comma system and under a comma locale.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "analysis/recalculation.h"
#include "model/model.h"
#include "report/recorded_page_items.h"
#include "report/section_data_examples.h"
#include "report/section_data_page.h"
#include "support/comma_locale.h"
#include "support/default_project.h"

namespace {
class TubeAndGeneralBlocks : public SectionDataPage {
protected:
    // The default project's beam with `type` as its section, through a whole pass.
    static void Recalculate_with(int16_t type)
    {
        Start_default_project();
        section_type = type;
        Recalculate_all();
        ASSERT_TRUE(results_current);
    }
};
}

// Tube 300 x 10 in S355 (gamma_M0 1.0), by hand with di = 280, dm = 290:
// A = pi / 4 (300^2 - 280^2) = 9110.6 mm2; g = 7850 x 9110.6e-6 = 71.52 kg/m; S = pi x 0.300 = 0.942 m2/m;
// Ix = pi dm t ((dm / 2)^2 + t^2 / 4) = pi x 2900 x 21050 = 1.9178E+8 mm4;
// Iy = pi / 64 (300^4 - 280^4) = 9.5889E+7 mm4; Wel = Iy / 150 = 6.3926E+5 mm3;
// Wpl = (300^3 - 280^3) / 6 = 8.4133E+5 mm3; d / t = 30 <= 50 eps^2 = 33.1: class 1;
// My,Rd = 841 333 x 355 / 1e6 = 298.67 kNm; Vc,z,Rd = (2 A / pi) fy / sqrt 3 = 5800 x 355 / 1.7321 / 1000
// = 1188.76 kN, which the tube's resistance routine sets and the code check leaves.
TEST_F(TubeAndGeneralBlocks, Tube300x10AfterThePass)
{
    tube_d = 300;
    tube_t = 10;
    Recalculate_with(section_tube);
    print_block();

    expect_at("Dimensions and weight:", 70, 254);
    expect_at("Section property:", 110, 254);
    expect_at("Capacity:", 155, 254);
    // No gap under any heading: the k-th line at 254 - k x 3.5.
    EXPECT_EQ(labels_at(70), (std::vector<std::string>{"d", "t", "g", "S"}));
    expect_end("300.0", 90, 250.5, " mm");
    expect_end("10.0", 90, 247, " mm");
    expect_end("71.5", 90, 243.5, " kg/m");
    expect_end("0.942", 90, 240, " m2/m");
    EXPECT_EQ(Placed_texts(page, 250.5)[1], "=@78.0,250.5");

    EXPECT_EQ(labels_at(110), (std::vector<std::string>{"A", "Ix", "Iy", "Wel,y", "Wply"}));
    expect_end("9111", 137, 250.5, " mm2");
    expect_end("1.918E+8", 137, 247, " mm4");
    expect_end("9.589E+7", 137, 243.5, " mm4");
    expect_end("6.393E+5", 137, 240, " mm3");
    expect_at("Wply", 110, 236.5);
    expect_end("8.413E+5", 137, 236.5, " mm3");

    expect_at("Section class:", 155, 250.5);
    expect_end("1", 177, 250.5);
    expect_end("298.7", 177, 247, " kNm");
    expect_end("1188.8", 177, 243.5, " kN");
    EXPECT_EQ(line(155, 243.5), (std::vector<std::string>{
                                             "Vc,z,Rd@155.0,243.5", " = @165.0,243.5",
                                             "1188.8@" + One_decimal(177 - 6 * char_mm) + ",243.5", " kN@177.0,243.5"}));
    EXPECT_FALSE(page.font().bold);
}

// The tube's class is tube_class, not sec_class, and ends in Norwegian at 179, two right of the value edge
// at x + 107 = 177, clear of the longer label; the shear resistance prints as stored.
TEST_F(TubeAndGeneralBlocks, TubeClassEndsAt179InNorwegianAndTheShearPrintsAsStored)
{
    section_type = section_tube;
    tube_class = 2;
    sec_class = 4;
    sec_vz_rd_shown = 400;
    language_code = "Nor";
    print_block();
    expect_norwegian_headings_and_class_label();
    expect_end("2", 179, 250.5);
    EXPECT_EQ(line(155, 250.5).back(), "2@" + One_decimal(179 - char_mm) + ",250.5");
    expect_end("400.0", 177, 243.5, " kN");
    EXPECT_EQ(line(155, 243.5).at(1), " = @165.0,243.5");
}

// The general section at its start-up values, class option "3", through a whole pass (S355, gamma_M0 1.0):
// My,Rd = Wel,y fy = 1.3E+6 x 355 / 1e6 = 461.5 kNm; Vc,z,Rd = Az fy / sqrt 3 = 3000 x 355 / 1.7321 / 1000
// = 614.88 kN (Az as typed, without eta).
TEST_F(TubeAndGeneralBlocks, GeneralSectionAtItsStartUpValues)
{
    Use_general_start_up_values();
    general_class_option = 3;
    Recalculate_with(section_general);
    print_block();

    // Group 1: the property heading, an empty line, then the areas from 254 - 2 x 3.5 = 247.
    expect_at("Section property:", 70, 254);
    EXPECT_TRUE(Text_item(page, "Section property:")->font.bold);
    EXPECT_EQ(labels_at(70), (std::vector<std::string>{"Ax", "Az", "Ay"}));
    expect_at("Ax", 70, 247);
    expect_end("11000", 90, 247, " mm2");
    expect_end("3000", 90, 243.5, " mm2");
    expect_end("8000", 90, 240, " mm2");
    EXPECT_EQ(Placed_texts(page, 247)[1], "=@78.0,247.0");

    // Group 2 without a heading, from 250.5, Ix after Iz.
    EXPECT_EQ(Placed_texts(page, 254), (std::vector<std::string>{"Section property:@70.0,254.0",
                                                                 "Capacity:@155.0,254.0"}));
    EXPECT_EQ(labels_at(110), (std::vector<std::string>{"Iy", "Iz", "Ix", "Iw", "Wel,y", "Wpl,y"}));
    const char* values[] = {"1.826E+8", "6.300E+7", "8.000E+6", "1.200E+12", "1.300E+6", "1.650E+6"};
    const char* units[] = {" mm4", " mm4", " mm4", " mm6", " mm3", " mm3"};
    for (int k = 0; k < 6; ++k)
        expect_end(values[k], 137, 250.5 - k * 3.5, units[k]);
    EXPECT_EQ(line(110, 250.5).at(1), "=@120.0,250.5");

    expect_at("Section class:", 155, 250.5);
    expect_end("3", 177, 250.5);
    expect_end("461.5", 177, 247, " kNm");
    expect_end("614.9", 177, 243.5, " kN");
    EXPECT_EQ(line(155, 243.5).at(1), " = @165.0,243.5");
    EXPECT_FALSE(page.font().bold);
}

// "1-2" stores class 1, "3" class 3; the Norwegian class ends two units further right, at 179.
TEST_F(TubeAndGeneralBlocks, GeneralClassOptionInBothLanguages)
{
    struct Row {
        const char* language;
        int16_t option;
        const char* class_label;
        const char* class_text;
        double edge;
    };
    const Row rows[] = {
        {"Eng", 1, "Section class:", "1", 177},
        {"Eng", 3, "Section class:", "3", 177},
        {"Nor", 3, "Tverrsnitts klasse:", "3", 179},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.language) + " option " + std::to_string(row.option));
        Use_general_start_up_values();
        general_class_option = row.option;
        Recalculate_with(section_general);
        language_code = row.language;
        print_block();
        expect_at(row.class_label, 155, 250.5);
        expect_end(row.class_text, row.edge, 250.5);
    }
    expect_at("Tverrsnittsdata:", 70, 254);
    expect_at("Kapasiteter:", 155, 254);
    expect_end("8000", 90, 240, " mm2");
}

// Ay has no field and no pass writes it: the block prints what is stored, here a value a project file left.
TEST_F(TubeAndGeneralBlocks, GeneralAyPrintsAsStored)
{
    Use_general_start_up_values();
    Recalculate_with(section_general);
    general_ay = 5432.6f;
    print_block();
    expect_end("5433", 90, 240, " mm2");
}

// The numbers take the system's decimal mark, and the C library's locale does not change them.
TEST_F(TubeAndGeneralBlocks, NumbersOnACommaSystemAndUnderACommaLocale)
{
    struct Row {
        const char* mark;
        int16_t comma;
        bool comma_locale;
        const char* d;
        const char* iy;
        const char* my_rd;
    };
    const Row rows[] = {
        {"comma system", 1, false, "300,0", "9,589E+7", "298,7"},
        {"point system under a comma locale", 0, true, "300.0", "9.589E+7", "298.7"},
    };
    tube_d = 300;
    tube_t = 10;
    Recalculate_with(section_tube);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mark);
        std::optional<Locale_for_test> locale;
        if (row.comma_locale) {
            locale.emplace(norwegian_locale);
            ASSERT_TRUE(locale->active()) << "run ./setup.sh, which installs Debian's locales";
        }
        decimal_comma = row.comma;
        print_block();
        expect_end(row.d, 90, 250.5, " mm");
        expect_end(row.iy, 137, 243.5, " mm4");
        expect_end(row.my_rd, 177, 247, " kNm");
    }

    Use_general_start_up_values();
    general_class_option = 3;
    Recalculate_with(section_general);
    decimal_comma = 1;
    print_block();
    expect_end("1,826E+8", 137, 250.5);
    expect_end("461,5", 177, 247);
}
