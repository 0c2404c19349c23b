// The lists and value labels of the rolled-family dialogs p01 to p05: the items from the profile tables,
// the selected row, the formats and units of every label on a point and a comma system, and the dispatch
// by section type.
#include <gtest/gtest.h>

#include "dialogs/sections/rolled_family_display.h"
#include "model/model.h"
#include "platform/windows.h"
#include "sections/profile_table_readers.h"
#include "sections/section_dispatcher.h"

namespace {
// Points the program folder at the build's data before reading the profile tables, and requires
// the reader to return nothing. A failed ASSERT here returns only from this helper, so the calling
// test carries on.
void read_tables()
{
    program_folder = ZOLM_BUILD_DATA_DIR;
    ASSERT_TRUE(Read_profile_tables().empty());
}

// One row per dialog: the fill function, the global row it reads, the row stored before filling,
// the expected item count, and the items at index 0, at the stored row and at the last index.
struct List_case {
    const char* dialog;
    void (*fill)();
    int16_t* row;
    int16_t selected;
    int count;
    const char* first;
    const char* selected_item;
    const char* last;
};
// Names a case by its dialog, so that failure messages show "p01" and not the struct's bytes.
void PrintTo(const List_case& c, std::ostream* os)
{
    *os << c.dialog;
}

// Series sizes of the published tables: HE 100 to HE 1000, IPE 80 to IPE 600, UPE 80 to UPE 400.
const List_case list_cases[] = {
    {"p01", Fill_combo_hea, &row_hea, 5, 24, "HEA100", "HEA200", "HEA1000"},
    {"p02", Fill_combo_heb, &row_heb, 0, 24, "HEB100", "HEB100", "HEB1000"},
    {"p03", Fill_combo_hem, &row_hem, 23, 24, "HEM100", "HEM1000", "HEM1000"},
    {"p04", Fill_combo_ipe, &row_ipe, 10, 18, "IPE80", "IPE300", "IPE600"},
    {"p05", Fill_combo_upe, &row_upe, 13, 14, "UPE80", "UPE400", "UPE400"},
};

class RolledList : public testing::TestWithParam<List_case> {};
}

// For p04 the stored row is 10: IPE80 to IPE600 gives 18 items, and index 10 must read "IPE300"
// and be the selected index.
TEST_P(RolledList, HoldsTheListedRowsAndSelectsTheStoredOne)
{
    const List_case& c = GetParam();
    read_tables();
    *c.row = c.selected;

    // The stored row is set before the fill, so the fill itself must select it.
    c.fill();

    const Recorded_form& dialog = Recorded_window(c.dialog);
    EXPECT_FALSE(dialog.window_visible());
    // This is fatal, so items past a wrong count are never looked up.
    ASSERT_EQ(dialog.list_count("Cbo"), c.count);
    EXPECT_EQ(dialog.list_item("Cbo", 0), c.first);
    EXPECT_EQ(dialog.list_item("Cbo", c.selected), c.selected_item);
    EXPECT_EQ(dialog.list_item("Cbo", c.count - 1), c.last);
    EXPECT_EQ(dialog.list_index("Cbo"), c.selected);
    // The program's own selection: no pick, no pass.
    EXPECT_EQ(dialog.clicks("Cbo"), 0);
}

INSTANTIATE_TEST_SUITE_P(Families, RolledList, testing::ValuesIn(list_cases),
                         [](const auto& info) { return std::string(info.param.dialog); });

// Two fills in a row must still leave 18 items. A second fill that appended would give 36.
TEST(RolledList, RefillingReplacesTheItems)
{
    read_tables();
    Fill_combo_ipe();
    Fill_combo_ipe();
    EXPECT_EQ(Recorded_window("p04").list_count("Cbo"), 18);
}

TEST(RolledList, ItemIsTheSeriesWordAndTheSizeWithoutSpaceOrDecimals)
{
    // Writes the size column of the first two HEA rows directly. 200.0f must give "HEA200" and
    // 0.0f must give "HEA0": the size is printed with no decimals and no space.
    profile_table_hea[0][1] = 200.0f;
    profile_table_hea[1][1] = 0.0f;
    Fill_combo_hea();
    EXPECT_EQ(Recorded_window("p01").list_item("Cbo", 0), "HEA200");
    EXPECT_EQ(Recorded_window("p01").list_item("Cbo", 1), "HEA0");
}

namespace {
// HEA 200 as the section computation leaves it (catalogue values in mm and kg/m; resistances in S355).
void hea_200()
{
    sec_h = 190;
    sec_b = 200;
    sec_tw = 6.5f;
    sec_tf = 10;
    sec_r = 18;
    sec_area = 5383;
    sec_it = 2.098e5f;
    sec_iy = 3.692e7f;
    sec_iz = 1.336e7f;
    sec_wel_y = 3.886e5f;
    sec_wpl_y = 4.295e5f;
    sec_weff_y = 4.295e5f;
    // 1.08e11 must print as "1.080E+11", with four digits and an exponent of two digits.
    sec_iw = 1.08e11f;
    sec_mass = 42.27f;
    sec_surface = 1.2f;
    sec_class = 1;
    sec_vz_rd_shown = 369.1f;
    // 152.4725 rounds to one decimal as "152.5 kNm", both here and in the dispatch test.
    sec_my_rd = 152.4725f;
}

// A label name with its expected text under a decimal point and under a decimal comma.
struct Label_case {
    const char* label;
    const char* point_text;
    const char* comma_text;
};

// "##0" rounds to whole mm, "##0.0" to one decimal, "0.000E+0" to four digits with a signed exponent,
// "#0.000" to three decimals; each value followed by its unit.
const Label_case hea_200_labels[] = {
    {"sth", "190 mm", "190 mm"},
    {"stb", "200 mm", "200 mm"},
    {"sttw", "6.5 mm", "6,5 mm"},
    {"sttf", "10.0 mm", "10,0 mm"},
    {"str", "18.0 mm", "18,0 mm"},
    {"osta", "5383 mm2", "5383 mm2"},
    {"ostix", "2.098E+5 mm4", "2,098E+5 mm4"},
    {"ostiy", "3.692E+7 mm4", "3,692E+7 mm4"},
    {"ostiz", "1.336E+7 mm4", "1,336E+7 mm4"},
    {"ostwely", "3.886E+5 mm3", "3,886E+5 mm3"},
    {"ostwply", "4.295E+5 mm3", "4,295E+5 mm3"},
    {"ostiw", "1.080E+11 mm6", "1,080E+11 mm6"},
    {"ostg", "42.3 kg/m", "42,3 kg/m"},
    {"ostf", "1.200 m2/m", "1,200 m2/m"},
    {"ostweffy", "4.295E+5 mm3", "4,295E+5 mm3"},
    {"osectionclass", "1", "1"},
    {"ovzd", "369.1 kN", "369,1 kN"},
    {"omyd", "152.5 kNm", "152,5 kNm"},
};
}

TEST(RolledDisplay, EveryLabelWithItsFormatAndUnitOnBothSystems)
{
    hea_200();
    // The first pass runs with 0 and expects the point texts; the second runs with -1, and any
    // nonzero value selects the comma texts.
    for (int16_t comma : {0, -1}) {
        decimal_comma = comma;
        Show_dimensions_hea();
        Show_properties_hea();
        const Recorded_form& dialog = Recorded_window("p01");
        for (const auto& c : hea_200_labels)
            EXPECT_EQ(dialog.text(c.label), comma ? c.comma_text : c.point_text) << c.label;
    }
}

TEST(RolledDisplay, HemMarksItsClassAsThatOfMy)
{
    // The same class 4 is shown by HEM and by HEB. Only HEM's label adds "My".
    sec_class = 4;
    Show_properties_hem();
    Show_properties_heb();
    EXPECT_EQ(Recorded_window("p03").text("osectionclass"), "4My");
    EXPECT_EQ(Recorded_window("p02").text("osectionclass"), "4");
}

TEST(RolledDisplay, SectionThatCannotBeVerifiedShowsNoFigures)
{
    // A zero table row: the properties belong to no section.
    hea_200();
    // With both flags false, every property label must read "not verifiable".
    sec_valid = false;
    sec_stiffness_known = false;
    Show_dimensions_hem();
    Show_properties_hem();
    const Recorded_form& dialog = Recorded_window("p03");
    for (const auto& c : hea_200_labels) {
        // Only labels starting with 'o' are checked; the dimension labels starting with "st" are
        // left as written.
        if (c.label[0] == 'o') {
            EXPECT_EQ(dialog.text(c.label), "not verifiable") << c.label;
        }
    }
}

TEST(RolledDisplay, OnlyUpeShowsTheDistancesEtAndEs)
{
    sec_et = 28.9f;
    sec_es = 35.34f;
    Show_dimensions_upe();
    Show_dimensions_ipe();
    EXPECT_EQ(Recorded_window("p05").text("ste"), "28.9 mm");
    // 35.34 rounds to one decimal as "35.3 mm".
    EXPECT_EQ(Recorded_window("p05").text("stes"), "35.3 mm");
    // written() shows that the IPE display never set these labels, not merely that they are empty.
    EXPECT_FALSE(Recorded_window("p04").written("ste"));
    EXPECT_FALSE(Recorded_window("p04").written("stes"));
}

namespace {
struct Dispatch_case {
    int16_t section_type;
    const char* dialog;  // nullptr: no dialog of the five
};
void PrintTo(const Dispatch_case& c, std::ostream* os)
{
    *os << "type " << c.section_type;
}
class DisplayDispatch : public testing::TestWithParam<Dispatch_case> {};
// Every dispatch case checks all five dialogs, so a stray load of another family's dialog fails
// too.
const char* const rolled_dialogs[] = {"p01", "p02", "p03", "p04", "p05"};
}

TEST_P(DisplayDispatch, WritesOnlyTheDialogOfTheCurrentFamily)
{
    const Dispatch_case& c = GetParam();
    hea_200();
    section_type = c.section_type;

    Display_section();

    for (const char* dialog : rolled_dialogs) {
        // A null dialog in the case means none of the five may be loaded.
        const bool expected = c.dialog && std::string(dialog) == c.dialog;
        // This is fatal, so a wrongly loaded dialog stops the test before its texts are read.
        ASSERT_EQ(Window_loaded(dialog), expected) << dialog;
        if (expected) {
            EXPECT_EQ(Recorded_window(dialog).text("sth"), "190 mm");
            EXPECT_EQ(Recorded_window(dialog).text("omyd"), "152.5 kNm");
            // Filling the labels loads the dialog without making it visible.
            EXPECT_FALSE(Recorded_window(dialog).window_visible());
        }
    }
}

// Codes 0 and 41 fall outside 1 to 5 and must load none of the five dialogs.
INSTANTIATE_TEST_SUITE_P(Types, DisplayDispatch,
                         testing::Values(Dispatch_case{1, "p01"}, Dispatch_case{2, "p02"}, Dispatch_case{3, "p03"},
                                         Dispatch_case{4, "p04"}, Dispatch_case{5, "p05"},
                                         Dispatch_case{0, nullptr}, Dispatch_case{41, nullptr}));
