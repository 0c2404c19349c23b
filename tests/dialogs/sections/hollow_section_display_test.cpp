// The lists and labels of the hollow-section dialogs p06 to p09: the items from the profile tables on a
// point and a comma system, the selection of the stored row by its item's text, a tube turned on its side,
// the property display shared with INP, UNP and the British families, a section that cannot be verified,
// and the shear resistance shown after a recalculation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/recalculation.h"
#include "app/start_up.h"
#include "dialogs/sections/display_texts.h"
#include "dialogs/sections/hollow_section_display.h"
#include "model/model.h"
#include "platform/windows.h"
#include "sections/hollow_sections.h"
#include "sections/profile_table_readers.h"
#include "support/temp_config_folder.h"

namespace {
void read_tables()
{
    program_folder = ZOLM_BUILD_DATA_DIR;
    ASSERT_TRUE(Read_profile_tables().empty());
}

struct List_case {
    const char* dialog;
    void (*fill)();
    int16_t* row;
    int count;  // rows listed
};
void PrintTo(const List_case& c, std::ostream* os)
{
    *os << c.dialog;
}
const List_case list_cases[] = {
    {"p06", Fill_combo_shs, &row_shs, 101},
    {"p07", Fill_combo_rhs, &row_rhs, 158},
    {"p08", Fill_combo_cfshs, &row_cfshs, 99},
    {"p09", Fill_combo_cfrhs, &row_cfrhs, 116},
};
class HollowList : public testing::TestWithParam<List_case> {};
}

TEST_P(HollowList, ListsEveryRowAndRunsNoListHandler)
{
    const List_case& c = GetParam();
    read_tables();
    *c.row = 50;

    c.fill();

    const Recorded_form& dialog = Recorded_window(c.dialog);
    EXPECT_FALSE(dialog.window_visible());
    EXPECT_EQ(dialog.list_count("Cbo"), c.count);
    // The new-project row 50 of each shipped table is a profile of its own.
    EXPECT_EQ(dialog.list_index("Cbo"), 50);
    EXPECT_EQ(dialog.clicks("Cbo"), 0);
}

TEST_P(HollowList, TableOfZerosSelectsTheFirstOfTheEqualItems)
{
    // No table read: every row is 0 (a table missing at start-up).
    const List_case& c = GetParam();
    *c.row = 50;
    c.fill();

    const Recorded_form& dialog = Recorded_window(c.dialog);
    ASSERT_EQ(dialog.list_count("Cbo"), c.count);
    EXPECT_EQ(dialog.list_index("Cbo"), 0);
    EXPECT_EQ(dialog.list_item("Cbo", c.count - 1), dialog.list_item("Cbo", 0));
}

INSTANTIATE_TEST_SUITE_P(Families, HollowList, testing::ValuesIn(list_cases),
                         [](const auto& info) { return std::string(info.param.dialog); });

TEST(HollowList, ItemsShowTheManufactureAndTheTabledDimensions)
{
    // Square tables hold b and t, the others h, b and t (mm).
    profile_table_shs[0][1] = 40;
    profile_table_shs[0][2] = 2.5f;
    profile_table_rhs[0][1] = 100;
    profile_table_rhs[0][2] = 50;
    profile_table_rhs[0][3] = 4;
    profile_table_cfshs[0][1] = 40;
    profile_table_cfshs[0][2] = 40;
    profile_table_cfshs[0][3] = 2;
    profile_table_cfrhs[0][1] = 120;
    profile_table_cfrhs[0][2] = 60;
    profile_table_cfrhs[0][3] = 3.6f;
    struct Row {
        void (*fill)();
        const char* dialog;
        const char* point_item;
        const char* comma_item;
    };
    const Row rows[] = {
        {Fill_combo_shs, "p06", "RHS 40x40x2.5", "RHS 40x40x2,5"},
        {Fill_combo_rhs, "p07", "RHS 100x50x4", "RHS 100x50x4"},
        {Fill_combo_cfshs, "p08", "CFRHS 40x40x2", "CFRHS 40x40x2"},
        {Fill_combo_cfrhs, "p09", "CFRHS 120x60x3.6", "CFRHS 120x60x3,6"},
    };
    // The combo box shows its chosen item, the stored row 0, as its text.
    for (const Row& row : rows)
        Expect_texts_on_both_systems(row.fill, row.dialog, {{"Cbo", row.point_item, row.comma_item}});
}

TEST(HollowList, StoredRowOutsideTheListSelectsNothing)
{
    read_tables();
    for (int16_t row : {int16_t{200}, int16_t{158}, int16_t{-1}}) {
        row_rhs = row;
        Fill_combo_rhs();
        EXPECT_EQ(Recorded_window("p07").list_index("Cbo"), -1) << row;
    }
    row_rhs = 157;  // the last row listed
    Fill_combo_rhs();
    EXPECT_EQ(Recorded_window("p07").list_index("Cbo"), 157);
}

TEST(HollowList, ShippedSquareTubeRow28IsSHS100x100x5)
{
    read_tables();
    Fill_combo_shs();
    EXPECT_EQ(Recorded_window("p06").list_item("Cbo", 28), "RHS 100x100x5");
}

namespace {
// A hot-finished rectangular tube 100 x 50 x 4 in row 3 of an otherwise empty table: h, b, t (mm), A 10.9
// cm2; the loader needs no more to take the row.
void rhs_100_50_4_in_row_3()
{
    profile_table_rhs[3][1] = 100;
    profile_table_rhs[3][2] = 50;
    profile_table_rhs[3][3] = 4;
    profile_table_rhs[3][4] = 10.9f;
    row_rhs = 3;
}
}

TEST(HollowDimensions, TurnedTubeKeepsItsItemWhileTheLabelsShowItTurned)
{
    rhs_100_50_4_in_row_3();
    rhs_upright = 0;
    Load_RHS_hot_row();
    ASSERT_TRUE(sec_valid);

    Show_dimensions_rhs();

    // Written into p07 while it was not loaded: it loads hidden and its load fills the list.
    const Recorded_form& dialog = Recorded_window("p07");
    EXPECT_FALSE(dialog.window_visible());
    EXPECT_EQ(dialog.list_item("Cbo", dialog.list_index("Cbo")), "RHS 100x50x4");
    EXPECT_EQ(dialog.list_index("Cbo"), 3);
    EXPECT_EQ(dialog.text("sth"), "50 mm");
    EXPECT_EQ(dialog.text("stb"), "100 mm");
    // t = 4 and, hot finished, r = 1.5 t = 6.
    EXPECT_EQ(dialog.text("sttw"), "4.0 mm");
    EXPECT_EQ(dialog.text("str"), "6.0 mm");
    EXPECT_EQ(dialog.clicks("Cbo"), 0);
}

TEST(HollowDimensions, DisplayBringsAListLoadedEarlierToTheStoredRow)
{
    // A dialog loaded before a project was read keeps its list; the display selects the new profile.
    rhs_100_50_4_in_row_3();
    row_rhs = 0;
    Fill_combo_rhs();
    ASSERT_EQ(Recorded_window("p07").list_index("Cbo"), 0);
    row_rhs = 3;
    Load_RHS_hot_row();

    Show_dimensions_rhs();

    EXPECT_EQ(Recorded_window("p07").list_index("Cbo"), 3);
    EXPECT_EQ(Recorded_window("p07").text("sth"), "100 mm");
    EXPECT_EQ(Recorded_window("p07").clicks("Cbo"), 0);
}

TEST(HollowDimensions, RowTheSectionCannotTakeShowsItsTabledDimensionsAndNoRadius)
{
    // The previous section (190 mm deep) must not show beside a row that was not taken: 4 mm walls cannot
    // form a tube of 10 x 10 (h > 3 t fails).
    sec_h = 190;
    sec_r = 18;
    profile_table_shs[7][1] = 10;
    profile_table_shs[7][2] = 4;
    profile_table_shs[7][3] = 1.4f;
    row_shs = 7;
    Load_SHS_hot_row();
    ASSERT_FALSE(sec_valid);

    Show_dimensions_shs();
    Show_properties_shs();

    const Recorded_form& dialog = Recorded_window("p06");
    EXPECT_EQ(dialog.text("sth"), "10 mm");
    EXPECT_EQ(dialog.text("stb"), "10 mm");
    EXPECT_EQ(dialog.text("sttw"), "4.0 mm");
    EXPECT_EQ(dialog.text("str"), "not verifiable");
    EXPECT_EQ(dialog.text("omyd"), "not verifiable");

    row_shs = 200;
    Show_dimensions_shs();
    EXPECT_EQ(dialog.text("sth"), "not verifiable");
    EXPECT_EQ(dialog.list_index("Cbo"), -1);
}

namespace {
// A hollow section as the section computation leaves it (mm, mm2, mm4, mm6, kg/m, m2/m, kN, kNm).
void some_section()
{
    sec_h = 200;
    sec_b = 100;
    sec_tw = 6.3f;
    sec_r = 9.46f;
    sec_area = 3481;
    sec_it = 1.71e7f;
    sec_iy = 2500000;
    sec_iz = 6.57e6f;
    sec_wel_y = 1.6e5f;
    sec_wpl_y = 1.96e5f;
    sec_iw = 0;
    sec_mass = 27.33f;
    sec_surface = 0.578f;
    sec_weff_y = 1.5e5f;
    sec_class = 4;
    sec_vz_rd_shown = 475.95f;
    sec_my_rd = 53.25f;
}

// "##0" whole mm, "##0.0" and "#0.0" one decimal, "0.000E+0" four digits and a signed exponent, "#0.000"
// three decimals, each followed by its unit; the class as a plain integer.
const std::vector<Text_case> hollow_labels = {
    {"sth", "200 mm", "200 mm"},
    {"stb", "100 mm", "100 mm"},
    {"sttw", "6.3 mm", "6,3 mm"},
    {"str", "9.5 mm", "9,5 mm"},
    {"osta", "3481 mm2", "3481 mm2"},
    {"ostix", "1.710E+7 mm4", "1,710E+7 mm4"},
    {"ostiy", "2.500E+6 mm4", "2,500E+6 mm4"},
    {"ostiz", "6.570E+6 mm4", "6,570E+6 mm4"},
    {"ostwely", "1.600E+5 mm3", "1,600E+5 mm3"},
    {"ostwply", "1.960E+5 mm3", "1,960E+5 mm3"},
    {"ostiw", "0.000E+0 mm6", "0,000E+0 mm6"},
    {"ostg", "27.3 kg/m", "27,3 kg/m"},
    {"ostf", "0.578 m2/m", "0,578 m2/m"},
    {"ostweffy", "1.500E+5 mm3", "1,500E+5 mm3"},
    {"osectionclass", "4", "4"},
    {"ovzd", "476.0 kN", "476,0 kN"},
    {"omyd", "53.3 kNm", "53,3 kNm"},
};

struct Display_case {
    const char* dialog;
    void (*dimensions)();
    void (*properties)();
};
void PrintTo(const Display_case& c, std::ostream* os)
{
    *os << c.dialog;
}
class HollowDisplay : public testing::TestWithParam<Display_case> {};
}

TEST_P(HollowDisplay, EveryLabelWithItsFormatAndUnitOnBothSystems)
{
    const Display_case& c = GetParam();
    some_section();
    Expect_texts_on_both_systems(
        [&c] {
            c.dimensions();
            c.properties();
        },
        c.dialog, hollow_labels);
}

INSTANTIATE_TEST_SUITE_P(Families, HollowDisplay,
                         testing::Values(Display_case{"p06", Show_dimensions_shs, Show_properties_shs},
                                         Display_case{"p07", Show_dimensions_rhs, Show_properties_rhs},
                                         Display_case{"p08", Show_dimensions_cfshs, Show_properties_cfshs},
                                         Display_case{"p09", Show_dimensions_cfrhs, Show_properties_cfrhs}),
                         [](const auto& info) { return std::string(info.param.dialog); });

namespace {
struct Property_member {
    const char* dialog;
    void (*properties)();
};
void PrintTo(const Property_member& c, std::ostream* os)
{
    *os << c.dialog;
}
class SharedPropertyDisplay : public testing::TestWithParam<Property_member> {};
}

TEST_P(SharedPropertyDisplay, WritesItsOwnDialogOnly)
{
    const Property_member& c = GetParam();
    some_section();
    sec_iw = 1.234e12f;

    c.properties();

    for (const char* dialog : {"p06", "p07", "p08", "p09", "p15", "p16", "p101", "p102", "p103"})
        EXPECT_EQ(Window_loaded(dialog), std::string(dialog) == c.dialog) << dialog;
    const Recorded_form& dialog = Recorded_window(c.dialog);
    EXPECT_EQ(dialog.text("ostiw"), "1.234E+12 mm6");
    EXPECT_EQ(dialog.text("ostg"), "27.3 kg/m");
    EXPECT_EQ(dialog.text("osectionclass"), "4");
    EXPECT_EQ(dialog.text("omyd"), "53.3 kNm");
}

TEST_P(SharedPropertyDisplay, SectionThatCannotBeVerifiedShowsNoFigures)
{
    const Property_member& c = GetParam();
    some_section();
    sec_valid = false;
    sec_stiffness_known = false;

    c.properties();

    const Recorded_form& dialog = Recorded_window(c.dialog);
    for (const auto& label : hollow_labels) {
        if (label.control[0] == 'o') {  // the property, class and resistance labels
            EXPECT_EQ(dialog.text(label.control), "not verifiable") << label.control;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Families, SharedPropertyDisplay,
    testing::Values(Property_member{"p06", Show_properties_shs}, Property_member{"p07", Show_properties_rhs},
                    Property_member{"p08", Show_properties_cfshs}, Property_member{"p09", Show_properties_cfrhs},
                    Property_member{"p15", Show_properties_inp}, Property_member{"p16", Show_properties_unp},
                    Property_member{"p101", Show_properties_british_u}, Property_member{"p102", Show_properties_j},
                    Property_member{"p103", Show_properties_british_c}),
    [](const auto& info) { return std::string(info.param.dialog); });

TEST(HollowDisplay, ShearResistanceIsTheCheckedTubesNotThePreviousPick)
{
    // The example project (HEA 200 in S355, "Euc": gamma_M0 1.0) switched to the hot-finished SHS 100 x 100
    // x 5 of row 28 (A = 18.7 cm2) and recalculated once. A square hollow section's shear area is
    // Av = A h / (b + h) = 1870 x 100 / 200 = 935 mm2, and its walls (d/t = 17) are stocky:
    // Vc,z,Rd = 935 x 355 / sqrt(3) / 1000 = 191.64 kN. HEA 200 would show 370.0 kN.
    Temp_config_folder config;
    Main_form_load();
    section_type = section_shs_hot;
    section_closed = true;
    row_shs = 28;
    Recalculate_all();
    ASSERT_TRUE(sec_valid);

    Show_properties_shs();

    EXPECT_EQ(Recorded_window("p06").text("ovzd"), "191.6 kN");
}
