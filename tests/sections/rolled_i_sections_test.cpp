// Rolled I and H sections: the loader, and the whole chain of loader, steel strength, effective modulus and
// class and resistance.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/model.h"
#include "platform/windows.h"
#include "sections/effective_modulus_i.h"
#include "sections/open_section_resistance.h"
#include "sections/profile_table_readers.h"
#include "sections/rolled_i_sections.h"
#include "sections/steel_strength.h"

namespace {
// User-defined grade (the last row of the material table, here an empty table): fy as typed.
void set_steel(float fy)
{
    steel_fy = fy;
    steel_grade_last = 0;
    steel_grade_index = 0;
    steel_density = 7850;
    gamma_m0 = 1.0f;
    gamma_m1 = 1.0f;
    eta = 1.2f;
}

void calc_rolled_i()
{
    Load_rolled_I_row();
    ASSERT_TRUE(Set_steel_strength(steel_grade_index));
    Effective_modulus_I();
    Rolled_class_and_resistance();
}

// HEA 200 as published (EN 10365 / ArcelorMittal): size 200, h 190, b 200, tf 10, tw 6.5, r 18, A 5380 mm2,
// Iy 36.92, Iz 13.36, It 0.2098 (10^6 mm4), Iw 108 (10^9 mm6), in the column order of hea.dat.
void put_hea200_in_row_5()
{
    const float row[] = {0, 200, 190, 200, 10, 6.5f, 18, 5380, 36.92f, 13.36f, 0.2098f, 108};
    for (int c = 1; c <= 11; ++c)
        profile_table_hea[5][c] = row[c];
}

TEST(Rolled_I_sections, Hea200InS355)
{
    put_hea200_in_row_5();
    section_type = 1;
    row_hea = 5;
    set_steel(355);
    calc_rolled_i();
    ASSERT_TRUE(sec_valid);
    // Wpl = tf b (h - tf) + hw^2 tw / 4 + 4 (1 - pi/4) r^2 (hw/2 - 0.2234 r)
    //     = 360000 + 46962.5 + 22522.1 = 429485 (the catalogue lists 429.5 cm3)
    EXPECT_NEAR(sec_wpl_y, 429485, 1);
    EXPECT_NEAR(sec_wel_y, 36.92e6 / 95, 0.1);
    EXPECT_EQ(sec_iy, 36.92f * 1e6f);
    EXPECT_NEAR(sec_iw, 108e9, 1e-6 * 108e9);
    EXPECT_NEAR(sec_it, 0.2098e6, 0.01);
    // c = (200 - 6.5 - 36) / 2 = 78.75, c / tf 7.875 between 9 eps 7.32 and 10 eps 8.14: class 2;
    // d = 190 - 56 = 134, d / tw 20.6 below 72 eps 58.6: class 1
    EXPECT_FLOAT_EQ(sec_c, 78.75f);
    EXPECT_FLOAT_EQ(sec_d, 134);
    EXPECT_EQ(sec_hw, 170);
    EXPECT_EQ(sec_class_flange, 2);
    EXPECT_EQ(sec_class_web, 1);
    EXPECT_EQ(sec_class, 2);
    // My,Rd = 355 x 429485 / 1e6 = 152.467 kNm
    EXPECT_NEAR(sec_my_rd, 152.47, 0.01);
    EXPECT_EQ(sec_w_used, sec_wpl_y);
    // Av = 5380 - 2 x 200 x 10 + (6.5 + 36) x 10 = 1805 > 1.2 x 170 x 6.5 = 1326;
    // Vpl,Rd = 1805 x 355 / sqrt(3) / 1000 = 369.95 kN
    EXPECT_NEAR(sec_shear_area, 1805, 1e-3);
    EXPECT_NEAR(sec_vpl_rd, 369.95, 0.01);
    EXPECT_NEAR(sec_v_rd, 369.95, 0.01);
    // mass 7850 x 5380 / 1e6 = 42.233 kg/m; surface (2 x 157.5 + 40 + 400 + 2 x 134 + 2 pi 18) / 1000 = 1.136
    // m2/m, the catalogue's figure
    EXPECT_NEAR(sec_mass, 42.233, 1e-3);
    EXPECT_NEAR(sec_surface, (315.0 + 40 + 400 + 268 + 6.2831855 * 18) / 1000, 1e-6);
    EXPECT_NEAR(sec_surface, 1.136, 5e-4);
    EXPECT_EQ(sec_t_max, 10);
    EXPECT_EQ(sec_caption, "HEA200");
    EXPECT_EQ(Recorded_window(main_window_name).text("obeam"), "HEA200");
}

TEST(Rolled_I_sections, IpeCaptionUsesTheDepthWithTwoDigitsAtLeast)
{
    // IPE 80 (h 80, b 46, tf 5.2, tw 3.8, r 5, A 764) in the column order of ipe.dat
    const float row[] = {0, 80, 46, 5.2f, 3.8f, 5, 764, 0.8013f, 0.08489f, 0.00672f, 0.117f};
    for (int c = 1; c <= 10; ++c)
        profile_table_ipe[0][c] = row[c];
    section_type = 4;
    row_ipe = 0;
    set_steel(235);
    Load_rolled_I_row();
    EXPECT_EQ(sec_caption, "IPE80");
    EXPECT_EQ(sec_h, 80);
    EXPECT_EQ(sec_tf, 5.2f);
    EXPECT_EQ(sec_tw, 3.8f);
    EXPECT_EQ(sec_area, 764);
    EXPECT_EQ(sec_t_max, 5.2f);
}

struct Bad_row_case {
    std::string name;
    int16_t type;
    int16_t row;
};

class Rolled_I_bad_row : public testing::TestWithParam<Bad_row_case> {};

TEST_P(Rolled_I_bad_row, LoadsNothingAndMarksTheSectionInvalid)
{
    put_hea200_in_row_5();
    section_type = GetParam().type;
    row_hea = GetParam().row;
    sec_h = 321;
    sec_caption = "before";
    Load_rolled_I_row();
    EXPECT_FALSE(sec_valid);
    EXPECT_EQ(sec_h, 321);
    EXPECT_EQ(sec_caption, "before");
}

INSTANTIATE_TEST_SUITE_P(Sections, Rolled_I_bad_row,
                         testing::Values(Bad_row_case{"RowOfZerosOfAMissingTable", 1, 6},
                                         Bad_row_case{"RowPastTheTable", 1, 29},
                                         Bad_row_case{"NegativeRow", 1, -1},
                                         Bad_row_case{"NotAnIOrHType", 5, 5}),
                         [](const auto& info) { return info.param.name; });

class Shipped_rolled_I : public testing::Test {
protected:
    void SetUp() override
    {
        program_folder = ZOLM_BUILD_DATA_DIR;
        ASSERT_TRUE(Read_profile_tables().empty());
    }
};

// Finds the row of a nominal size in an H table (column 1) or IPE (column 1 = depth).
template <std::size_t Rows, std::size_t Columns>
int16_t row_of(const float (&table)[Rows][Columns], float size)
{
    for (std::size_t r = 0; r < Rows; ++r)
        if (table[r][1] == size)
            return static_cast<int16_t>(r);
    return -1;
}

struct Published_case {
    std::string name;
    int16_t type;
    float size;
    double catalogue_wpl;  // cm3, data/profiles/*.csv (ArcelorMittal catalogue)
};

class Shipped_rolled_I_wpl : public Shipped_rolled_I, public testing::WithParamInterface<Published_case> {};

TEST_P(Shipped_rolled_I_wpl, AgreesWithTheCatalogueWithinOnePercent)
{
    const Published_case& p = GetParam();
    section_type = p.type;
    row_ipe = row_of(profile_table_ipe, p.size);
    row_heb = row_of(profile_table_heb, p.size);
    row_hem = row_of(profile_table_hem, p.size);
    set_steel(355);
    Load_rolled_I_row();
    ASSERT_TRUE(sec_valid);
    EXPECT_NEAR(sec_wpl_y, p.catalogue_wpl * 1e3, 0.01 * p.catalogue_wpl * 1e3);
}

INSTANTIATE_TEST_SUITE_P(Sections, Shipped_rolled_I_wpl,
                         testing::Values(Published_case{"Ipe300", 4, 300, 628.4},
                                         Published_case{"Heb300", 2, 300, 1869},
                                         Published_case{"Hem500", 3, 500, 7094}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Shipped_rolled_I, Hea280WithTheUserGradeAtFy690IsClassFour)
{
    // HEA 280 (h 270, b 280, tw 8, tf 13, r 24, A 97.3 cm2, Iy 13670 cm4): c/tf = 112 / 13 = 8.62 above
    // 14 eps = 8.17 (eps = sqrt(235/690)), d/tw = 196 / 8 = 24.5 class 1. The effective modulus by
    // EN 1993-1-5 4.4 (rho_f 0.962, one pass) is 9.88e5 mm3 against Wel,y 1.013e6 (worked in
    // effective_modulus_i_test.cpp); My,Rd = Weff,y fy / gamma_M0.
    section_type = 1;
    row_hea = row_of(profile_table_hea, 280);
    set_steel(690);
    calc_rolled_i();
    ASSERT_TRUE(sec_valid);
    EXPECT_EQ(sec_class_flange, 4);
    EXPECT_EQ(sec_class_web, 1);
    EXPECT_EQ(sec_class, 4);
    EXPECT_NEAR(sec_weff_y, 9.88e5, 0.005e5);
    EXPECT_NEAR(sec_wel_y, 1.0126e6, 0.0005e6);
    EXPECT_EQ(sec_w_used, sec_weff_y);
    EXPECT_NEAR(sec_my_rd, sec_weff_y * 690.0 / 1e6, 1e-4);
}
}
