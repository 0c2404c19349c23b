// Loaders of the British sections, alone and through the shipped tables.
#include <gtest/gtest.h>

#include <string>

#include "model/model.h"
#include "platform/windows.h"
#include "sections/british_sections.h"
#include "sections/channel_effective_modulus.h"
#include "sections/effective_modulus_i.h"
#include "sections/open_section_resistance.h"
#include "sections/profile_table_readers.h"

namespace {
template <std::size_t Rows, std::size_t Columns, std::size_t N>
void put_row(float (&table)[Rows][Columns], int row, const float (&values)[N])
{
    for (std::size_t c = 1; c < N; ++c)
        table[row][c] = values[c];
}

// UC 305x305x97 (Blue Book: mass 96.9, h 307.9, b 305.3, tw 9.9, tf 15.4, r 15.2, A 123 cm2, 1.79 m2/m,
// Iy 22200, Wel 1450, Wpl 1590, Iz 7310, It 91.2 cm4, Iw 1.56 dm6 = 1560 x 10^9 mm6) in the column order of uc.dat.
const float uc305x305x97[] = {0, 305, 305, 97, 96.9f, 307.9f, 305.3f, 9.9f, 15.4f, 15.2f, 123, 1.79f,
                              22200, 1450, 1590, 7310, 479, 726, 91.2f, 1560};

TEST(British_sections, UcSubtypeTakesTheUcTableAndRow)
{
    put_row(profile_table_uc, 4, uc305x305x97);
    british_u_subtype = 2;
    row_uc = 4;
    row_ub = 0;
    Load_UB_UC_UBP_row();
    ASSERT_TRUE(sec_valid);
    EXPECT_EQ(sec_caption, "UC 305x305x97");
    EXPECT_EQ(Recorded_window(main_window_name).text("obeam"), "UC 305x305x97");
    EXPECT_EQ(sec_mass, 96.9f);
    EXPECT_EQ(sec_h, 307.9f);
    EXPECT_EQ(sec_b, 305.3f);
    EXPECT_EQ(sec_tw, 9.9f);
    EXPECT_EQ(sec_tf, 15.4f);
    EXPECT_EQ(sec_r, 15.2f);
    EXPECT_NEAR(sec_area, 12300, 1e-3);
    EXPECT_EQ(sec_surface, 1.79f);
    EXPECT_NEAR(sec_iy, 22200e4, 1e2);
    EXPECT_NEAR(sec_wel_y, 1450e3, 0.1);
    EXPECT_NEAR(sec_wpl_y, 1590e3, 0.1);
    EXPECT_NEAR(sec_iz, 7310e4, 10);
    EXPECT_NEAR(sec_it, 91.2e4, 0.1);
    EXPECT_NEAR(sec_iw, 1.56e12, 1e6);
    // hw = h - 2 tf, d = h - 2 (tf + r), c = b / 2
    EXPECT_FLOAT_EQ(sec_hw, 307.9f - 30.8f);
    EXPECT_FLOAT_EQ(sec_d, 307.9f - 2 * (15.4f + 15.2f));
    EXPECT_FLOAT_EQ(sec_c, 305.3f / 2);
    EXPECT_EQ(sec_t_max, 15.4f);
}

TEST(British_sections, FractionalDesignationShowsTheSystemsDecimalMark)
{
    float row[std::size(uc305x305x97)];
    std::copy(std::begin(uc305x305x97), std::end(uc305x305x97), row);
    row[3] = 82.5f;
    put_row(profile_table_ub, 2, row);
    british_u_subtype = 1;
    row_ub = 2;
    Load_UB_UC_UBP_row();
    EXPECT_EQ(sec_caption, "UB 305x305x82.5");
    decimal_comma = 1;
    Load_UB_UC_UBP_row();
    EXPECT_EQ(sec_caption, "UB 305x305x82,5");
}

TEST(British_sections, LoaderSetsTheSteelStrengthForItsThickness)
{
    // A grade with fy 355 up to 40 mm and 335 above (two table rows and the user-defined grade);
    // UC 356x406x634 has tf 77 mm.
    steel_grade_last = 2;
    steel_grade_index = 0;
    steel_fy_table[0][1] = 355;
    steel_fy_table[0][2] = 335;
    gamma_m0 = 1.0f;
    const float heavy[] = {0, 356, 406, 634, 633.9f, 474.6f, 424, 47.6f, 77, 15.2f, 808, 2.52f,
                           275000, 11600, 14200, 98100, 4630, 7110, 13700, 38800};
    put_row(profile_table_uc, 0, heavy);
    british_u_subtype = 2;
    row_uc = 0;
    Load_UB_UC_UBP_row();
    EXPECT_EQ(sec_t_max, 77);
    EXPECT_EQ(steel_fy, 335);
}

TEST(British_sections, JoistIsClassifiedLikeAnI)
{
    // J 203x152x52 dimensions (EN 10365: h 203.2, b 152.4, tw 8.9, tf 16.5, r 15.5)
    const float j[] = {0, 203, 152, 52, 52.3f, 203.2f, 152.4f, 8.9f, 16.5f, 15.5f, 66.6f, 0.9f,
                       4800, 472, 541, 818, 107, 0, 64.8f, 71.6f};
    put_row(profile_table_j, 1, j);
    row_j = 1;
    Load_J_row();
    ASSERT_TRUE(sec_valid);
    EXPECT_FLOAT_EQ(sec_c, 152.4f / 2);
    EXPECT_FLOAT_EQ(sec_d, 203.2f - 2 * (16.5f + 15.5f));
    EXPECT_EQ(sec_caption, "J 203x152x52");
}

TEST(British_sections, ParallelFlangeChannelDistancesComeFromCentimetres)
{
    // PFC 300x100x46 (Blue Book: mass 45.5, h 300, b 100, tw 9, tf 16.5, r 15, A 58 cm2, 0.969 m2/m,
    // Iy 8230, Wel 549, Wpl 641, Iz 568, It 36.8 cm4, Iw 0.0813 dm6 = 81.3 x 10^9 mm6); columns 20 and 21 hold 3.05 and 6.72 cm.
    const float pfc[] = {0, 300, 100, 46, 45.5f, 300, 100, 9, 16.5f, 15, 58, 0.969f,
                         8230, 549, 641, 568, 81.7f, 148, 36.8f, 81.3f, 3.05f, 6.72f};
    put_row(profile_table_pfc, 3, pfc);
    british_c_subtype = 1;
    row_pfc = 3;
    Load_PFC_CH_row();
    ASSERT_TRUE(sec_valid);
    EXPECT_FLOAT_EQ(sec_et, 30.5f);
    EXPECT_NEAR(sec_es, 67.2 - 30.5, 1e-4);  // 10 x column 21 minus et
    EXPECT_EQ(sec_c, 100 - 9 - 15);          // b - tw - r
    EXPECT_EQ(sec_d, 300 - 2 * (15 + 16.5f));
    EXPECT_EQ(sec_caption, "PFC 300x100x46");
}

TEST(British_sections, TaperChannelHasItsToeRadiusInColumnTen)
{
    // CH 432x102x65 (h 431.8, b 101.6, tw 12.2, tf 16.8, r1 15.2, r2 4.8, A 83.4 cm2, 1.246 m2/m, Iy 21373,
    // Wel 990, Wpl 1205, Iz 599, It 74.4 cm4, Iw 0.222 dm6 = 222 x 10^9 mm6, et 2.31 cm) in the column order
    // of ch.dat.
    const float ch[] = {0, 432, 102, 65, 65.5f, 431.8f, 101.6f, 12.2f, 16.8f, 15.2f, 4.8f, 83.4f, 1.246f,
                        21373, 990, 1205, 599, 80, 152, 74.4f, 222, 2.31f, 5.0f};
    put_row(profile_table_ch, 0, ch);
    british_c_subtype = 2;
    row_ch = 0;
    Load_PFC_CH_row();
    ASSERT_TRUE(sec_valid);
    EXPECT_EQ(sec_r, 15.2f);
    EXPECT_EQ(sec_r2, 4.8f);
    EXPECT_NEAR(sec_area, 8340, 1e-3);
    EXPECT_EQ(sec_surface, 1.246f);
    EXPECT_NEAR(sec_iy, 21373e4, 10);
    EXPECT_NEAR(sec_wpl_y, 1205e3, 0.1);
    EXPECT_NEAR(sec_iz, 599e4, 1);
    EXPECT_NEAR(sec_it, 74.4e4, 0.1);
    EXPECT_NEAR(sec_iw, 0.222e12, 1e6);
    EXPECT_FLOAT_EQ(sec_et, 23.1f);
    EXPECT_NEAR(sec_es, 50 - 23.1, 1e-4);
    EXPECT_FLOAT_EQ(sec_c, 101.6f - 12.2f - 15.2f);
    EXPECT_EQ(sec_caption, "CH 432x102x65");
}

struct Bad_case {
    std::string name;
    void (*loader)();
    int16_t u_subtype;
    int16_t* selector;
    int16_t value;
};

class British_bad_choice : public testing::TestWithParam<Bad_case> {};

TEST_P(British_bad_choice, LoadsNothingAndSetsNoDesignation)
{
    put_row(profile_table_uc, 4, uc305x305x97);
    put_row(profile_table_ub, 4, uc305x305x97);
    row_uc = 4;
    row_ub = 4;
    british_u_subtype = GetParam().u_subtype;
    *GetParam().selector = GetParam().value;
    sec_h = 321;
    sec_caption = "before";
    GetParam().loader();
    EXPECT_FALSE(sec_valid);
    EXPECT_EQ(sec_h, 321);
    EXPECT_EQ(sec_caption, "before");
}

INSTANTIATE_TEST_SUITE_P(Sections, British_bad_choice,
                         testing::Values(Bad_case{"USubtypeZero", &Load_UB_UC_UBP_row, 1, &british_u_subtype, 0},
                                         Bad_case{"USubtypeFour", &Load_UB_UC_UBP_row, 1, &british_u_subtype, 4},
                                         Bad_case{"CSubtypeThree", &Load_PFC_CH_row, 1, &british_c_subtype, 3},
                                         Bad_case{"UcRowPastTheTable", &Load_UB_UC_UBP_row, 2, &row_uc, 31},
                                         Bad_case{"UbRowOfZeros", &Load_UB_UC_UBP_row, 1, &row_ub, 85},
                                         Bad_case{"JNegativeRow", &Load_J_row, 1, &row_j, -3}),
                         [](const auto& info) { return info.param.name; });

template <std::size_t Rows, std::size_t Columns>
int16_t row_of(const float (&table)[Rows][Columns], float a, float b, float c)
{
    for (std::size_t r = 0; r < Rows; ++r)
        if (table[r][1] == a && table[r][2] == b && table[r][3] == c)
            return static_cast<int16_t>(r);
    return -1;
}

struct Shipped_case {
    std::string name;
    int16_t type;
    float serial_h, serial_b, nominal_mass;
    // data/profiles/ub.csv, pfc.csv (Blue Book): Wpl,y cm3, Iy cm4, It cm4
    double wpl_cm3, iy_cm4, it_cm4;
};

class Shipped_british : public testing::TestWithParam<Shipped_case> {};

// Read through the generated tables and the loaders: a wrong column or unit factor shows here.
TEST_P(Shipped_british, PropertiesEqualTheCatalogueAndClassTwoUsesThePlasticModulus)
{
    const Shipped_case& p = GetParam();
    program_folder = ZOLM_BUILD_DATA_DIR;
    ASSERT_TRUE(Read_profile_tables().empty());
    steel_fy = 275;
    steel_grade_last = 0;
    gamma_m0 = 1.0f;
    gamma_m1 = 1.0f;
    eta = 1.0f;
    section_type = p.type;
    if (p.type == 101) {
        british_u_subtype = 1;
        row_ub = row_of(profile_table_ub, p.serial_h, p.serial_b, p.nominal_mass);
        Load_UB_UC_UBP_row();
        Effective_modulus_I();
    } else {
        british_c_subtype = 1;
        row_pfc = row_of(profile_table_pfc, p.serial_h, p.serial_b, p.nominal_mass);
        Load_PFC_CH_row();
        Effective_modulus_channel_UPE();
    }
    Rolled_class_and_resistance();
    ASSERT_TRUE(sec_valid);
    EXPECT_NEAR(sec_wpl_y, p.wpl_cm3 * 1e3, 1e-3 * p.wpl_cm3 * 1e3);
    EXPECT_NEAR(sec_iy, p.iy_cm4 * 1e4, 1e-3 * p.iy_cm4 * 1e4);
    EXPECT_NEAR(sec_it, p.it_cm4 * 1e4, 1e-3 * p.it_cm4 * 1e4);
    EXPECT_LE(sec_class, 2);
    EXPECT_NEAR(sec_my_rd, p.wpl_cm3 * 1e3 * 275 / 1e6, 1e-3 * sec_my_rd);
}

INSTANTIATE_TEST_SUITE_P(Sections, Shipped_british,
                         testing::Values(Shipped_case{"Ub457x191x67", 101, 457, 191, 67, 1470, 29400, 37.1},
                                         Shipped_case{"Pfc300x100x46", 103, 300, 100, 46, 641, 8230, 36.8}),
                         [](const auto& info) { return info.param.name; });
}
