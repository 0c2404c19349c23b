// The section dispatcher: self-weight per span, the closed families' buckling box, and the sections that
// cannot be verified.
#include <gtest/gtest.h>

#include <cmath>

#include "model/model.h"
#include "model/section_types.h"
#include "platform/record_codec.h"
#include "platform/windows.h"
#include "sections/material_table.h"
#include "sections/profile_table_readers.h"
#include "sections/section_dispatcher.h"
#include "support/fixture_folder.h"
#include "support/section_helpers.h"

namespace {
TEST(StoreSelfWeight, MassPerHundredOnEverySpan)
{
    // 42.2 kg/m (HEA 200) is 0.422 kN/m with 100 kg/m counted as 1 kN/m.
    sec_mass = 42.2f;
    for (int16_t span = 1; span <= max_spans; ++span)
        Store_self_weight(span);
    for (int span = 1; span <= max_spans; ++span)
        EXPECT_EQ(self_weight_span[span], 42.2f / 100.0f) << span;
    EXPECT_NEAR(self_weight_span[3], 0.422f, 1e-7f);
}

TEST(StoreSelfWeight, ASpanOutsideOneToFiveWritesNothing)
{
    sec_mass = 50.0f;
    Store_self_weight(0);
    Store_self_weight(6);
    for (float w : self_weight_span)
        EXPECT_EQ(w, 0.0f);
}

struct Buckling_box_case {
    const char* label;
    int16_t type;
    int box_after;
};

class CalcSectionBucklingBox : public testing::TestWithParam<Buckling_box_case> {};

TEST_P(CalcSectionBucklingBox, ClosedSectionsUntickItOpenOnesLeaveIt)
{
    Main_form().set_value("Check_vipping", 1);
    section_type = GetParam().type;
    Calc_section(1);
    EXPECT_EQ(Recorded_window(main_window_name).value("Check_vipping"), GetParam().box_after);
}

INSTANTIATE_TEST_SUITE_P(
    Families, CalcSectionBucklingBox,
    testing::Values(Buckling_box_case{"hea", 1, 1}, Buckling_box_case{"unp", 16, 1},
                    Buckling_box_case{"mono_i", 22, 1}, Buckling_box_case{"general", 41, 1},
                    Buckling_box_case{"british_c", 103, 1}, Buckling_box_case{"shs_hot", 6, 0},
                    Buckling_box_case{"rhs_cold", 9, 0}, Buckling_box_case{"welded_box", 23, 0},
                    Buckling_box_case{"hat_box", 25, 0}, Buckling_box_case{"box_unequal", 27, 0},
                    Buckling_box_case{"tube", 31, 0}, Buckling_box_case{"heb", 2, 1},
                    Buckling_box_case{"hem", 3, 1}, Buckling_box_case{"ipe", 4, 1}, Buckling_box_case{"upe", 5, 1},
                    Buckling_box_case{"rhs_hot", 7, 0}, Buckling_box_case{"shs_cold", 8, 0},
                    Buckling_box_case{"inp", 15, 1}, Buckling_box_case{"welded_i", 21, 1},
                    Buckling_box_case{"hat_box_equal", 24, 0}, Buckling_box_case{"british_u", 101, 1},
                    Buckling_box_case{"british_j", 102, 1}, Buckling_box_case{"no_family", 10, 1}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(CalcSection, Hea200FromTheShippedTable)
{
    // HEA 200 (row 5): A 53.8 cm2, Iy 3692 cm4 (catalogue); mass 7850 x 5380e-6 = 42.233 kg/m, so the
    // self-weight is 0.42233 kN/m; tf 10 mm <= 40 mm takes fy 355 N/mm2 of S355.
    Start_with_tables(ZOLM_BUILD_DATA_DIR);
    section_type = 1;
    row_hea = 5;
    Calc_section(2);
    EXPECT_TRUE(sec_valid);
    EXPECT_FLOAT_EQ(sec_area, 5380.0f);
    EXPECT_FLOAT_EQ(sec_iy, 36.92e6f);
    EXPECT_EQ(steel_fy, 355.0f);
    EXPECT_NEAR(self_weight_span[2], 0.42233f, 1e-5f);
    EXPECT_EQ(self_weight_span[1], 0.0f);
}

TEST(CalcSection, TableIyIsScaledToMm4)
{
    // A fixture hea.dat whose row 5 is HEA 200 with Iy 275.5 (10^6 mm4) in column 8.
    Fixture_folder folder;
    Record_writer hea(1056);
    hea.seek((5 * 11) * 4);
    for (float v : {200.0f, 190.0f, 200.0f, 10.0f, 6.5f, 18.0f, 5380.0f, 275.5f, 13.36f, 0.2098f, 108.0f})
        hea.put_single(v);
    folder.write_bytes("hea.dat", hea.bytes());
    Start_with_tables(folder.path());
    steel_fy = 355.0f;  // no material table in the fixture folder: the typed fy stands
    section_type = 1;
    row_hea = 5;
    Calc_section(1);
    EXPECT_FLOAT_EQ(sec_iy, 275.5e6f);
}

TEST(CalcSection, ARowOfAMissingTableIsNotVerifiable)
{
    // No hea.dat: its rows stay 0 and the section must not be used (nor keep the previous section's Iy).
    Fixture_folder folder;
    Start_with_tables(folder.path());
    steel_fy = 355.0f;
    sec_iy = 1.0e8f;
    section_type = 1;
    row_hea = 5;
    Calc_section(1);
    EXPECT_FALSE(sec_valid);
    EXPECT_FALSE(sec_stiffness_known);
}

TEST(CalcSection, ThickPlatesTakeTheSecondFyColumn)
{
    // Welded I with 50 mm flanges: S355 for 40 < t <= 80 mm is 335 N/mm2 (EN 1993-1-1 Table 3.1).
    Start_with_tables(ZOLM_BUILD_DATA_DIR);
    section_type = 21;
    welded_i_h = 800;
    welded_i_b = 400;
    welded_i_tw = 15;
    welded_i_tf = 50;
    Calc_section(1);
    EXPECT_TRUE(sec_valid);
    EXPECT_EQ(steel_fy, 335.0f);
    EXPECT_NEAR(sec_eps, std::sqrt(235.0 / 335.0), 1e-6);
}

TEST(CalcSection, AZeroGradeRowIsNotVerifiable)
{
    Start_with_tables(ZOLM_BUILD_DATA_DIR);
    steel_fy_table[2][1] = 0.0f;
    section_type = 4;
    row_ipe = 10;
    Calc_section(1);
    EXPECT_FALSE(sec_valid);
}

TEST(CalcSectionAllSpans, InpSelfWeightOnEverySpan)
{
    // INP 300 (row 11): A 69.0 cm2, so 7850 x 6900e-6 = 54.165 kg/m (catalogue 54.2) = 0.54165 kN/m on the
    // three spans; spans 4 and 5 are not part of the beam.
    Start_with_tables(ZOLM_BUILD_DATA_DIR);
    span_count = 3;
    section_type = 15;
    row_inp = 11;
    Calc_section_all_spans();
    EXPECT_TRUE(sec_valid);
    for (int span = 1; span <= 3; ++span)
        EXPECT_NEAR(self_weight_span[span], 0.54165f, 1e-5f) << span;
    EXPECT_EQ(self_weight_span[4], 0.0f);
    EXPECT_EQ(self_weight_span[5], 0.0f);
}

TEST(CalcSection, ABritishSubtypeOutsideItsSeriesIsNotVerifiable)
{
    // The previous section (here HEA 200) must not stand in for a series that does not exist.
    Start_with_tables(ZOLM_BUILD_DATA_DIR);
    section_type = 1;
    row_hea = 5;
    Calc_section(1);
    ASSERT_TRUE(sec_valid);
    for (int16_t type : {101, 103}) {
        section_type = type;
        british_u_subtype = 4;
        british_c_subtype = 3;
        Calc_section(1);
        EXPECT_FALSE(sec_valid) << type;
    }
}

TEST(CalcSection, GeneralSectionTakesTheStrengthOfItsThickness)
{
    // S355 of the shipped material table (355 up to 40 mm, 335 above) with a stored thickness of 60 mm: the
    // second column, as for every other family. Wpl,y 2.3e6 mm3: My,Rd = 2.3e6 x 335 / 1e6 = 770.5 kNm;
    // Av = Az as typed, 4000 mm2 (no eta); self-weight 7850 x 10000e-6 / 100 = 0.785 kN/m.
    Start_with_tables(ZOLM_BUILD_DATA_DIR);
    section_type = section_general;
    general_t = 60;
    general_a = 10000;
    general_az = 4000;
    general_iy = 5e8;
    general_iz = 4e7;
    general_it = 1e6;
    general_iw = 2e12;
    general_wely = 2e6;
    general_wply = 2.3e6;
    general_class_option = 1;
    Calc_section(2);
    EXPECT_TRUE(sec_valid);
    EXPECT_EQ(steel_fy, 335);
    EXPECT_NEAR(general_my_rd, 770.5, 1e-3);
    EXPECT_NEAR(sec_shear_area, 4000, 1e-3);
    EXPECT_NEAR(self_weight_span[2], 0.785, 1e-6);
    EXPECT_EQ(sec_caption, "General profile");
}

TEST(CalcSection, AnUnknownTypeIsNotVerifiable)
{
    // A damaged project file can hold any code; the previous family's section must not stand in for it.
    section_type = 10;
    sec_valid = true;
    Calc_section(1);
    EXPECT_FALSE(sec_valid);
    EXPECT_FALSE(sec_stiffness_known);
}

// Sections that cannot be verified although their plates or table row form a section: the beam is still
// analysed with their stiffness, and the reason is kept for the results to state.
struct Refused_case {
    const char* label;
    void (*set_input)();
    Unverified_reason reason;
};

class RefusedWithKnownStiffness : public testing::TestWithParam<Refused_case> {};

TEST_P(RefusedWithKnownStiffness, KeepsTheStiffnessAndTheReason)
{
    Start_with_tables(ZOLM_BUILD_DATA_DIR);
    GetParam().set_input();
    Calc_section(1);
    EXPECT_FALSE(sec_valid);
    EXPECT_TRUE(sec_stiffness_known);
    EXPECT_TRUE(sec_unverified_reason == GetParam().reason);
    EXPECT_GT(sec_iy, 0.0f);
    EXPECT_GT(self_weight_span[1], 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, RefusedWithKnownStiffness,
    testing::Values(
        // 90 mm flanges in S355: the table's columns end at 80 mm.
        Refused_case{"WeldedIFlanges90Mm",
                     [] {
                         section_type = section_welded_i;
                         welded_i_h = 1000, welded_i_b = 400, welded_i_tw = 20, welded_i_tf = 90;
                     },
                     Unverified_reason::thick_plate},
        // Tube 600 x 6 in S355: d / t = 100 above 90 eps^2 = 59.6, class 4.
        Refused_case{"ClassFourTube",
                     [] {
                         section_type = section_tube;
                         tube_d = 600, tube_t = 6;
                     },
                     Unverified_reason::class_4_tube},
        Refused_case{"ZeroYieldStrengthOfTheGrade",
                     [] {
                         steel_fy_table[2][1] = 0.0f;
                         section_type = section_ipe;
                         row_ipe = 10;
                     },
                     Unverified_reason::no_strength},
        Refused_case{"ZeroGammaM0",
                     [] {
                         gamma_m0 = 0;
                         section_type = section_hea;
                         row_hea = 5;
                     },
                     Unverified_reason::no_strength}),
    [](const auto& info) { return std::string(info.param.label); });
}

namespace {
struct Table_family {
    const char* label;
    int16_t type;
    int16_t* row;
    int16_t rows;
};

class EveryShippedRow : public testing::TestWithParam<Table_family> {};

TEST_P(EveryShippedRow, GivesAVerifiableSectionWithFiniteValues)
{
    // Every row of the shipped tables must form a section: a row that does not (a zero or a misplaced
    // column) would leave that profile unusable in the dialog's list.
    Start_with_tables(ZOLM_BUILD_DATA_DIR);
    const auto& f = GetParam();
    std::string refused;
    for (int16_t row = 0; row < f.rows; ++row) {
        section_type = f.type;
        *f.row = row;
        Calc_section(1);
        const bool finite = std::isfinite(sec_my_rd) && std::isfinite(sec_v_rd) && std::isfinite(sec_w_used);
        if (!sec_valid || !(sec_iy > 0) || !finite || !(self_weight_span[1] > 0))
            refused += " " + std::to_string(row);
    }
    EXPECT_TRUE(refused.empty()) << f.label << " rows:" << refused;
}

INSTANTIATE_TEST_SUITE_P(
    Tables, EveryShippedRow,
    testing::Values(Table_family{"hea", 1, &row_hea, 24}, Table_family{"heb", 2, &row_heb, 24},
                    Table_family{"hem", 3, &row_hem, 24}, Table_family{"ipe", 4, &row_ipe, 18},
                    Table_family{"upe", 5, &row_upe, 14}, Table_family{"shs", 6, &row_shs, 101},
                    Table_family{"rhs", 7, &row_rhs, 158}, Table_family{"cfshs", 8, &row_cfshs, 99},
                    Table_family{"cfrhs", 9, &row_cfrhs, 116}, Table_family{"inp", 15, &row_inp, 21},
                    Table_family{"unp", 16, &row_unp, 16}, Table_family{"ub", 101, &row_ub, 81},
                    Table_family{"j", 102, &row_j, 13}, Table_family{"pfc", 103, &row_pfc, 16}),
    [](const auto& info) { return std::string(info.param.label); });
}

namespace {
// Input of the chosen family that forms no section: a row outside the family's table or its series, or
// plates that cannot be put together.
struct Unformable_case {
    const char* label;
    int16_t type;
    void (*set_input)();
};

class UnformableInput : public testing::TestWithParam<Unformable_case> {};

TEST_P(UnformableInput, IsNotVerifiableAfterAValidSectionAndLeavesNoInfinity)
{
    // HEA 200 first: its figures must not stand in for the family that was chosen after it.
    Start_with_tables(ZOLM_BUILD_DATA_DIR);
    section_type = 1;
    row_hea = 5;
    Calc_section(1);
    ASSERT_TRUE(sec_valid);

    section_type = GetParam().type;
    GetParam().set_input();
    Calc_section(1);
    EXPECT_FALSE(sec_valid);
    // No stiffness of its own either: the beam is not analysed with the previous section's.
    EXPECT_FALSE(sec_stiffness_known);
    const float values[] = {sec_my_rd, sec_v_rd, sec_vpl_rd, sec_weff_y, sec_w_used, self_weight_span[1]};
    for (float v : values)
        EXPECT_TRUE(std::isfinite(v));
}

INSTANTIATE_TEST_SUITE_P(
    Families, UnformableInput,
    testing::Values(
        // The shipped tables hold 14 UPE, 21 INP, 16 UNP, 81 UB, 13 J and 16 PFC rows (numbered from 0).
        Unformable_case{"UpeRowPastTheTable", 5, [] { row_upe = 14; }},
        Unformable_case{"InpNegativeRow", 15, [] { row_inp = -1; }},
        Unformable_case{"UnpRowPastTheTable", 16, [] { row_unp = 16; }},
        Unformable_case{"UbRowPastTheSeries", 101, [] { british_u_subtype = 1; row_ub = 81; }},
        Unformable_case{"BritishUSubtypeZero", 101, [] { british_u_subtype = 0; row_ub = 0; }},
        Unformable_case{"JRowPastTheTable", 102, [] { row_j = 13; }},
        Unformable_case{"PfcRowPastTheTable", 103, [] { british_c_subtype = 1; row_pfc = 16; }},
        // Welded box: webs that meet (a = b/2 - tw), no web depth (d = 20 - 2 (6 + 4) = 0), thick flanges and
        // their welds filling the depth (d = 108 - 2 (50 + 4) = 0).
        Unformable_case{"BoxWebsMeet", 23, [] { box_h = 600, box_b = 600, box_a = 290, box_tw = 10, box_tf = 20; }},
        Unformable_case{"BoxNoWebDepth", 23, [] { box_h = 20, box_b = 600, box_a = 50, box_tw = 10, box_tf = 6; }},
        Unformable_case{"BoxThickFlangesFillTheDepth", 23,
                        [] { box_h = 108, box_b = 300, box_a = 0, box_tw = 10, box_tf = 50; }},
        // Tube with t = d/2: no bore.
        Unformable_case{"TubeWallHalfTheDiameter", 31, [] { tube_d = 100, tube_t = 50; }},
        // Welded I: 2 tf = h, and a flange narrower than the web.
        Unformable_case{"WeldedIFlangesFillTheDepth", 21,
                        [] { welded_i_h = 100, welded_i_b = 300, welded_i_tw = 12, welded_i_tf = 50; }},
        Unformable_case{"WeldedIFlangeNarrowerThanTheWeb", 21,
                        [] { welded_i_h = 600, welded_i_b = 10, welded_i_tw = 12, welded_i_tf = 20; }}),
    [](const auto& info) { return std::string(info.param.label); });
}
