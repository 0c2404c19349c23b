// Loaders of the UPE and UNP channels and the INP I-beams, alone and through the shipped tables.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/model.h"
#include "platform/windows.h"
#include "sections/channel_effective_modulus.h"
#include "sections/channels_and_inp.h"
#include "sections/effective_modulus_i.h"
#include "sections/open_section_resistance.h"
#include "sections/profile_table_readers.h"
#include "sections/steel_strength.h"

namespace {
template <std::size_t Rows, std::size_t Columns, std::size_t N>
void put_row(float (&table)[Rows][Columns], int row, const float (&values)[N])
{
    for (std::size_t c = 1; c < N; ++c)
        table[row][c] = values[c];
}

const double pi_single = 3.1415927f;

TEST(Channels_and_INP, UpeTakesTheWebFromColumnThreeAndTheFlangeFromColumnFour)
{
    // UPE 200 (catalogue: h 200, b 80, tw 6, tf 11, r 13, A 29.0 cm2, Iy 1910, Iz 187, Wpl 220, It 8.89 cm4,
    // Iw 11000 cm6) in the column order of upe.dat; et 25.6, es 30.5 stand for the two shown dimensions.
    const float upe[] = {0, 200, 80, 6, 11, 13, 25.6f, 30.5f, 2900, 1910, 187, 220, 0, 88.9f, 11};
    put_row(profile_table_upe, 3, upe);
    row_upe = 3;
    steel_density = 7850;
    Load_UPE_row();
    ASSERT_TRUE(sec_valid);
    EXPECT_EQ(sec_tw, 6);
    EXPECT_EQ(sec_tf, 11);
    EXPECT_EQ(sec_r, 13);
    EXPECT_EQ(sec_et, 25.6f);
    EXPECT_EQ(sec_es, 30.5f);
    EXPECT_EQ(sec_area, 2900);
    EXPECT_NEAR(sec_iy, 1910e4, 1);
    EXPECT_NEAR(sec_iz, 187e4, 1);
    EXPECT_NEAR(sec_wpl_y, 220e3, 0.1);
    EXPECT_NEAR(sec_it, 88.9e3, 0.01);
    EXPECT_NEAR(sec_iw, 11e9, 1e3);
    EXPECT_EQ(sec_hw, 178);
    EXPECT_EQ(sec_d, 178 - 26);   // hw - 2 r
    EXPECT_EQ(sec_c, 80 - 6 - 13);  // b - tw - r
    EXPECT_NEAR(sec_wel_y, 1910e4 / 100, 0.01);
    EXPECT_NEAR(sec_mass, 7850 * 2900e-6, 1e-4);
    // (2 b + h + 2 tf + 2 (b - tw - r) + (h - 2 tf - 2 r) + pi r) / 1000
    EXPECT_NEAR(sec_surface, (160 + 200 + 22 + 122 + 152 + pi_single * 13) / 1000, 1e-6);
    EXPECT_EQ(sec_t_max, 11);
    EXPECT_EQ(sec_caption, "UPE200");
    EXPECT_EQ(Recorded_window(main_window_name).text("obeam"), "UPE200");
}

TEST(Channels_and_INP, UnpRootRadiusServesBothRadiusFieldsAndEsIsADifference)
{
    // UNP 200 (catalogue: h 200, b 75, tw 8.5, tf 11.5, r1 11.5, r2 6, A 32.2 cm2, Iy 1910, Iz 148 cm4,
    // It 11.9 cm4 = 0.119 x 10^6 mm4, Iw 9070 cm6, Wpl 228 cm3) in the column order of unp.dat; columns 7 and 8
    // hold 20.1 and 59.5, so "es" is 39.4.
    const float unp[] = {0, 200, 75, 8.5f, 11.5f, 11.5f, 6, 20.1f, 59.5f, 3220, 1910, 148, 0.119f, 9.07f, 228, 0};
    put_row(profile_table_unp, 6, unp);
    row_unp = 6;
    steel_density = 7850;
    Load_UNP_row();
    ASSERT_TRUE(sec_valid);
    EXPECT_EQ(sec_r, 11.5f);
    EXPECT_EQ(sec_r1, 11.5f);
    EXPECT_EQ(sec_r2, 6);
    EXPECT_EQ(sec_et, 20.1f);
    EXPECT_NEAR(sec_es, 39.4, 1e-5);
    EXPECT_NEAR(sec_it, 0.119e6, 0.01);  // column 12 x 1e6
    EXPECT_NEAR(sec_iw, 9.07e9, 1e3);
    EXPECT_NEAR(sec_wpl_y, 228e3, 0.1);
    EXPECT_EQ(sec_area, 3220);
    EXPECT_FLOAT_EQ(sec_d, 177 - 23);   // hw - 2 r1
    EXPECT_FLOAT_EQ(sec_c, 75 - 8.5f - 11.5f);  // b - tw - r1
    // S = (h - 2 tf - 2 r1 - b sin 8) + (2 b + h + 2 tf + 2 (b - tw - r1)) + pi r1; (S - 2 (r2 - pi r2 / 4)) / 1000
    double sin8 = std::sin(8 * 3.14159265358979 / 180);
    double s = (200 - 23 - 23 - 75 * sin8) + (150 + 200 + 23 + 110) + pi_single * 11.5;
    EXPECT_NEAR(sec_surface, (s - 2 * (6 - pi_single * 6 / 4)) / 1000, 1e-5);
    EXPECT_EQ(sec_caption, "UNP200");
}

TEST(Channels_and_INP, InpTakesTheWebAsRadiusAndHalfTheFlangeAsOutstand)
{
    // INP 200 (catalogue: h 200, b 90, tw 7.5, tf 11.3, A 33.4 cm2, Iy 2140, Iz 117 cm4, Wpl 250 cm3,
    // It 13.5 cm4, Iw 10500 cm6) in the column order of inp.dat (A in 10^3 mm2, Iy, Iz in 10^6 mm4, It in
    // 10^3 mm4).
    const float inp[] = {0, 200, 90, 11.3f, 7.5f, 3.34f, 21.4f, 250, 1.17f, 0, 135, 10.5f};
    put_row(profile_table_inp, 7, inp);
    row_inp = 7;
    steel_density = 7850;
    Load_INP_row();
    ASSERT_TRUE(sec_valid);
    EXPECT_EQ(sec_r, 7.5f);
    EXPECT_EQ(sec_c, 45);
    EXPECT_EQ(sec_tf, 11.3f);
    EXPECT_EQ(sec_tw, 7.5f);
    EXPECT_NEAR(sec_area, 3340, 1e-3);
    EXPECT_NEAR(sec_iy, 21.4e6, 2);
    EXPECT_NEAR(sec_iz, 1.17e6, 0.1);
    EXPECT_NEAR(sec_wpl_y, 250e3, 0.1);
    EXPECT_NEAR(sec_it, 135e3, 0.01);
    EXPECT_FLOAT_EQ(sec_d, 200 - 2 * (11.3f + 7.5f));
    // (2 (b - tw - 2 r) + (4 tf + 2 b) + 2 (h - 2 tf - 2 r - (b/2) sin 14) + 2 pi r) x 0.001
    double sin14 = std::sin(14 * 3.14159265358979 / 180);
    double outline = 2 * (90 - 22.5) + (45.2 + 180) + 2 * (200 - 22.6 - 15 - 45 * sin14) + 2 * pi_single * 7.5;
    EXPECT_NEAR(sec_surface, outline * 0.001, 1e-5);
    EXPECT_EQ(sec_caption, "INP200");
}

TEST(Channels_and_INP, SmallSectionsShowTwoDigits)
{
    const float upe[] = {0, 80, 50, 4, 7, 10, 0, 0, 1010, 107, 25.5f, 31.2f, 0, 14.7f, 0.22f};
    put_row(profile_table_upe, 0, upe);
    row_upe = 0;
    Load_UPE_row();
    EXPECT_EQ(sec_caption, "UPE80");
}

struct Bad_row_case {
    std::string name;
    void (*loader)();
    int16_t* row;
    int16_t value;
};

class Channels_and_INP_bad_row : public testing::TestWithParam<Bad_row_case> {};

TEST_P(Channels_and_INP_bad_row, LoadsNothingAndMarksTheSectionInvalid)
{
    *GetParam().row = GetParam().value;
    sec_h = 321;
    sec_caption = "before";
    GetParam().loader();
    EXPECT_FALSE(sec_valid);
    EXPECT_EQ(sec_h, 321);
    EXPECT_EQ(sec_caption, "before");
}

INSTANTIATE_TEST_SUITE_P(Sections, Channels_and_INP_bad_row,
                         testing::Values(Bad_row_case{"UpeRowOfZeros", &Load_UPE_row, &row_upe, 2},
                                         Bad_row_case{"UpeRowPastTheTable", &Load_UPE_row, &row_upe, 16},
                                         Bad_row_case{"UnpRowOfZeros", &Load_UNP_row, &row_unp, 22},
                                         Bad_row_case{"UnpNegativeRow", &Load_UNP_row, &row_unp, -1},
                                         Bad_row_case{"InpRowOfZeros", &Load_INP_row, &row_inp, 0},
                                         Bad_row_case{"InpRowPastTheTable", &Load_INP_row, &row_inp, 23}),
                         [](const auto& info) { return info.param.name; });

struct Shipped_case {
    std::string name;
    int16_t type;
    float depth;
    // data/profiles/upe.csv, unp.csv (catalogue): Wpl,y cm3, Iy cm4, It cm4
    double wpl_cm3, iy_cm4, it_cm4;
};

class Shipped_channels : public testing::TestWithParam<Shipped_case> {};

template <std::size_t Rows, std::size_t Columns>
int16_t row_of_depth(const float (&table)[Rows][Columns], float depth)
{
    for (std::size_t r = 0; r < Rows; ++r)
        if (table[r][1] == depth)
            return static_cast<int16_t>(r);
    return -1;
}

// Read through the generated tables and the loaders: a wrong column or unit factor shows here.
TEST_P(Shipped_channels, PropertiesEqualTheCatalogueAndClassTwoUsesThePlasticModulus)
{
    const Shipped_case& p = GetParam();
    program_folder = ZOLM_BUILD_DATA_DIR;
    ASSERT_TRUE(Read_profile_tables().empty());
    section_type = p.type;
    row_upe = row_of_depth(profile_table_upe, p.depth);
    row_unp = row_of_depth(profile_table_unp, p.depth);
    steel_density = 7850;
    steel_fy = 355;
    steel_grade_last = 0;
    gamma_m0 = 1.05f;
    gamma_m1 = 1.1f;
    eta = 1.2f;
    if (p.type == 5)
        Load_UPE_row();
    else
        Load_UNP_row();
    ASSERT_TRUE(Set_steel_strength(steel_grade_index));
    if (p.type == 5)
        Effective_modulus_channel_UPE();
    else
        Effective_modulus_channel_UNP();
    Rolled_class_and_resistance();
    ASSERT_TRUE(sec_valid);
    EXPECT_NEAR(sec_wpl_y, p.wpl_cm3 * 1e3, 1e-3 * p.wpl_cm3 * 1e3);
    EXPECT_NEAR(sec_iy, p.iy_cm4 * 1e4, 1e-3 * p.iy_cm4 * 1e4);
    EXPECT_NEAR(sec_it, p.it_cm4 * 1e4, 1e-3 * p.it_cm4 * 1e4);
    EXPECT_LE(sec_class, 2);
    EXPECT_NEAR(sec_my_rd, p.wpl_cm3 * 1e3 * 355 / 1.05 / 1e6, 1e-3 * sec_my_rd);
}

INSTANTIATE_TEST_SUITE_P(Sections, Shipped_channels,
                         testing::Values(Shipped_case{"Upe200", 5, 200, 220, 1910, 8.89},
                                         Shipped_case{"Unp200", 16, 200, 228, 1910, 11.9}),
                         [](const auto& info) { return info.param.name; });
}
