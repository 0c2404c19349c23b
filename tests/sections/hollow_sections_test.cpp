// Rolled rectangular hollow sections: corner radii, the turned tube, the closed-rectangle warping constant,
// and rows read through the generated tables and the loaders compared with the catalogue CSV files.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "model/model.h"
#include "sections/hollow_sections.h"
#include "sections/profile_table_readers.h"
#include "sections/section_dispatcher.h"

namespace {
// The data row named `designation` of a catalogue CSV: its 0-based row (the list index) and its fields.
struct Csv_row {
    int16_t row = -1;
    std::vector<double> values;  // the numeric fields after the designation, in file order
};

Csv_row Find_csv_row(const std::string& file, const std::string& designation)
{
    std::ifstream in(std::string(ZOLM_TEST_SOURCE_DIR) + "/data/profiles/" + file);
    std::string line;
    std::getline(in, line);  // header
    Csv_row found;
    for (int16_t row = 0; std::getline(in, line); ++row) {
        std::stringstream fields(line);
        std::string field;
        std::getline(fields, field, ',');
        if (field != designation)
            continue;
        found.row = row;
        while (std::getline(fields, field, ','))
            found.values.push_back(std::stod(field));
    }
    return found;
}

void Read_shipped_tables()
{
    program_folder = ZOLM_BUILD_DATA_DIR;
    ASSERT_TRUE(Read_table_shs());
    ASSERT_TRUE(Read_table_rhs());
    ASSERT_TRUE(Read_table_cfshs());
    ASSERT_TRUE(Read_table_cfrhs());
    steel_density = 7850;
}

void Expect_within_tenth_of_percent(double actual, double expected, const char* what)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-3) << what;
}
}

TEST(TubeCornerRadius, ByFinishAndWallThickness)
{
    struct Case { float t; bool cold; float ro; };
    const Case cases[] = {{6, true, 12}, {6.3f, true, 15.75f}, {10, true, 25}, {12.5f, true, 37.5f}, {10, false, 15}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Tube_corner_radius(c.t, c.cold), c.ro) << "t " << c.t;
}

TEST(TubeCornerRadius, LoadersSetOuterAndInnerRadius)
{
    Read_shipped_tables();
    const Csv_row shs = Find_csv_row("shs.csv", "SHS 200x200x10");
    row_shs = shs.row;
    Load_SHS_hot_row();
    EXPECT_FLOAT_EQ(sec_r, 15.0f);  // hot t 10: 1.5 t
    EXPECT_FLOAT_EQ(sec_r1, 5.0f);
    const Csv_row cf = Find_csv_row("cfrhs.csv", "CFRHS 200x100x8");
    row_cfrhs = cf.row;
    Load_CFRHS_row();
    EXPECT_FLOAT_EQ(sec_r, 20.0f);  // cold t 8: 2.5 t
    EXPECT_FLOAT_EQ(sec_r1, 12.0f);
}

TEST(HollowSections, TabledValuesReachTheSectionWithTheirUnitFactors)
{
    Read_shipped_tables();
    // CSV columns after the designation: h, b, t, mass, A (cm2), I (cm4) ... as the file header names them.
    const Csv_row shs = Find_csv_row("shs.csv", "SHS 200x200x10");  // h b t mass A I Wel Wpl It Wt
    ASSERT_GE(shs.row, 0);
    row_shs = shs.row;
    Load_SHS_hot_row();
    ASSERT_TRUE(sec_valid);
    Expect_within_tenth_of_percent(sec_iy, shs.values[5] * 1e4, "SHS Iy");
    Expect_within_tenth_of_percent(sec_wpl_y, shs.values[7] * 1e3, "SHS Wpl");
    Expect_within_tenth_of_percent(sec_it, shs.values[8] * 1e4, "SHS It");
    EXPECT_EQ(sec_iz, sec_iy);
    EXPECT_EQ(sec_iw, 0.0f);
    EXPECT_EQ(sec_caption, "RHS 200x200x10 (Hot finished)");

    const Csv_row rhs = Find_csv_row("rhs.csv", "RHS 300x200x10");  // h b t mass A Iy Iz Wely Welz Wply Wplz It Wt
    ASSERT_GE(rhs.row, 0);
    row_rhs = rhs.row;
    Load_RHS_hot_row();
    Expect_within_tenth_of_percent(sec_iy, rhs.values[5] * 1e4, "RHS Iy");
    Expect_within_tenth_of_percent(sec_wpl_y, rhs.values[9] * 1e3, "RHS Wpl,y");
    Expect_within_tenth_of_percent(sec_it, rhs.values[11] * 1e4, "RHS It");
    // Closed rectangle with equal walls: t hm^2 bm^2 (bm - hm)^2 / (24 (bm + hm)), hm = 290, bm = 190.
    const double hm = 290, bm = 190, t = 10;
    const double iw = t * hm * hm * bm * bm * (bm - hm) * (bm - hm) / (24 * (bm + hm));
    EXPECT_NEAR(sec_iw, iw, iw * 1e-5);

    const Csv_row cf = Find_csv_row("cfrhs.csv", "CFRHS 200x100x8");
    ASSERT_GE(cf.row, 0);
    row_cfrhs = cf.row;
    Load_CFRHS_row();
    Expect_within_tenth_of_percent(sec_iy, cf.values[5] * 1e4, "CFRHS Iy");
    Expect_within_tenth_of_percent(sec_wpl_y, cf.values[9] * 1e3, "CFRHS Wpl,y");
    Expect_within_tenth_of_percent(sec_it, cf.values[11] * 1e4, "CFRHS It");
    EXPECT_EQ(sec_caption, "CFRHS 200x100x8 (Cold formed)");
}

TEST(HollowSections, TurnedTubeSwapsItsAxes)
{
    Read_shipped_tables();
    const Csv_row rhs = Find_csv_row("rhs.csv", "RHS 300x200x10");
    row_rhs = rhs.row;
    rhs_upright = 0;
    Load_RHS_hot_row();
    EXPECT_FLOAT_EQ(sec_h, 200.0f);
    EXPECT_FLOAT_EQ(sec_b, 300.0f);
    Expect_within_tenth_of_percent(sec_iy, rhs.values[6] * 1e4, "turned Iy = tabled Iz");
    Expect_within_tenth_of_percent(sec_iz, rhs.values[5] * 1e4, "turned Iz = tabled Iy");
    Expect_within_tenth_of_percent(sec_wpl_y, rhs.values[10] * 1e3, "turned Wpl,y = tabled Wpl,z");
    EXPECT_FLOAT_EQ(sec_d, 170.0f);  // h - 3 t of the new depth
    EXPECT_FLOAT_EQ(sec_c, 270.0f);
    EXPECT_EQ(sec_caption, "RHS 300x200x10 (Hot finished)");  // table order kept
}

TEST(HollowSections, DerivedQuantities)
{
    Read_shipped_tables();
    row_rhs = Find_csv_row("rhs.csv", "RHS 300x200x10").row;
    Load_RHS_hot_row();
    // Surface (2 (b - 5t) + 2 (h - 5t) + 5 pi t) / 1000 = (300 + 500 + 50 pi) / 1000
    EXPECT_NEAR(sec_surface, (300 + 500 + 50 * std::numbers::pi) / 1000, 1e-5);
    EXPECT_NEAR(sec_wel_y, sec_iy / 150, 1.0);
    EXPECT_FLOAT_EQ(sec_hw, 280.0f);
    EXPECT_FLOAT_EQ(sec_t_max, 10.0f);
    EXPECT_NEAR(sec_mass, 7850 * sec_area * 1e-6, 1e-4);
}

TEST(HollowSections, ZeroRowOrRowOutsideTheTableIsNotVerifiable)
{
    // No table read: every row is 0.
    row_shs = 3;
    Load_SHS_hot_row();
    EXPECT_FALSE(sec_valid);
    Read_shipped_tables();
    row_cfshs = 200;
    Load_CFSHS_row();
    EXPECT_FALSE(sec_valid);
    row_cfshs = -1;
    Load_CFSHS_row();
    EXPECT_FALSE(sec_valid);
}

TEST(HollowSections, ComputedThroughTheDispatcher)
{
    Read_shipped_tables();
    steel_grade_last = 1;
    steel_fy_table[0][1] = 355;
    steel_fy_table[0][2] = 335;
    gamma_m0 = gamma_m1 = 1.0f;
    eta = 1.2f;
    section_type = 6;
    row_shs = Find_csv_row("shs.csv", "SHS 200x200x10").row;
    Calc_section(2);
    ASSERT_TRUE(sec_valid);
    // d / tw = 170 / 10 = 17, c / tf = 17: class 1 in S355; My,Rd = Wpl fy.
    EXPECT_EQ(sec_class, 1.0f);
    EXPECT_NEAR(sec_my_rd, sec_wpl_y * 355.0 / 1e6, 1e-3);
    // Av = A h / (h + b) = A / 2 for a square tube.
    EXPECT_NEAR(sec_shear_area, sec_area / 2, 1e-2);
    EXPECT_NEAR(self_weight_span[2], sec_mass / 100, 1e-6);
}

TEST(TubeCornerRadius, ColdFormedSixMillimetreWallHasRadiiTwelveAndSix)
{
    // Cold formed, t 6 (up to 6 mm): ro = 2 t = 12, ri = ro - t = 6.
    Read_shipped_tables();
    const Csv_row cf = Find_csv_row("cfshs.csv", "CFSHS 80x80x6");
    ASSERT_GE(cf.row, 0);
    row_cfshs = cf.row;
    Load_CFSHS_row();
    ASSERT_TRUE(sec_valid);
    EXPECT_FLOAT_EQ(sec_tw, 6.0f);
    EXPECT_FLOAT_EQ(sec_r, 12.0f);
    EXPECT_FLOAT_EQ(sec_r1, 6.0f);
}
