// The INP, UNP and British dialogs headless, on their recorded forms after the program's start-up: the lists
// of the shipped tables, the dimension labels of published sections on a point and a comma system, what
// showing each dialog makes current, the sizes and layout, and the sub-types of the British dialogs
// (including a sub-type code no dialog writes).
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "analysis/recalculation.h"
#include "app/start_up.h"
#include "dialogs/sections/profile_dialog_display.h"
#include "dialogs/sections/section_form.h"
#include "dialogs/sections/table_pick_dialog.h"
#include "model/model.h"
#include "platform/control_table.h"
#include "platform/windows.h"
#include "sections/section_dispatcher.h"
#include "support/temp_config_folder.h"

namespace {
// The program started with its example project (HEA 200, S355), the main window recorded.
class ProfileDialog : public testing::Test {
protected:
    void SetUp() override
    {
        Main_form_load();
        ASSERT_FALSE(busy);
    }
    const Table_pick_family& family(const char* dialog)
    {
        const Table_pick_family* f = Find_table_pick_family(dialog);
        EXPECT_NE(f, nullptr) << dialog;
        return *f;
    }
    Temp_config_folder config;
};

struct List_case {
    const char* label;
    const char* dialog;
    int16_t* subtype;  // nullptr: one table
    int16_t subtype_code;
    void (*fill)();
    int16_t* row;
    int count;
    const char* first;
    const char* selected;  // the item of the start-up's stored row
    const char* last;
    const char* ticked;    // the option of the sub-type, nullptr: none
};
void PrintTo(const List_case& c, std::ostream* os)
{
    *os << c.label;
}

// Series of the shipped tables (BS 4-1 catalogue order, heaviest first; DIN 1025-1 and DIN 1026-1 by
// height). The start-up stores row 10 of every British table, row 11 of INP and row 10 of UNP. The UBP list
// ends at its 17th row: the table's last, UBP 203x203x45, is not listed.
const List_case list_cases[] = {
    {"inp", "p15", nullptr, 0, Fill_combo_inp, &row_inp, 21, "INP80", "INP300", "INP600", nullptr},
    {"unp", "p16", nullptr, 0, Fill_combo_unp, &row_unp, 16, "UNP80", "UNP280", "UNP400", nullptr},
    {"ub", "p101", &british_u_subtype, 1, Fill_combo_british_u, &row_ub, 81, "UB 1016x305x494", "UB 914x419x343",
     "UB 127x76x13", "prof1"},
    {"uc", "p101", &british_u_subtype, 2, Fill_combo_british_u, &row_uc, 31, "UC 356x406x634", "UC 356x368x129",
     "UC 152x152x23", "prof2"},
    {"ubp", "p101", &british_u_subtype, 3, Fill_combo_british_u, &row_ubp, 17, "UBP 356x368x174",
     "UBP 305x305x95", "UBP 203x203x54", "prof3"},
    {"j", "p102", nullptr, 0, Fill_combo_j, &row_j, 13, "J 254x203x82", "J 89x89x19", "J 76x76x13", nullptr},
    {"pfc", "p103", &british_c_subtype, 1, Fill_combo_british_c, &row_pfc, 16, "PFC 430x100x64", "PFC 180x90x26",
     "PFC 100x50x10", "prof1"},
    {"ch", "p103", &british_c_subtype, 2, Fill_combo_british_c, &row_ch, 17, "CH 432x102x65", "CH 178x89x27",
     "CH 76x38x7", "prof2"},
};

class ProfileList : public ProfileDialog, public testing::WithParamInterface<List_case> {};
}

TEST_P(ProfileList, HoldsTheTablesRowsAndSelectsTheStoredOneWithoutAPick)
{
    const List_case& c = GetParam();
    if (c.subtype)
        *c.subtype = c.subtype_code;

    c.fill();

    const Recorded_form& dialog = Recorded_window(c.dialog);
    ASSERT_EQ(dialog.list_count("Cbo"), c.count);
    EXPECT_EQ(dialog.list_item("Cbo", 0), c.first);
    EXPECT_EQ(dialog.list_index("Cbo"), *c.row);
    EXPECT_EQ(dialog.list_item("Cbo", dialog.list_index("Cbo")), c.selected);
    EXPECT_EQ(dialog.list_item("Cbo", c.count - 1), c.last);
    EXPECT_EQ(dialog.clicks("Cbo"), 0);
    if (c.ticked) {
        EXPECT_NE(dialog.value(c.ticked), 0);
        EXPECT_EQ(dialog.clicks(c.ticked), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, ProfileList, testing::ValuesIn(list_cases),
                         [](const auto& info) { return std::string(info.param.label); });

// INP and UNP select by the item's text (the first of equal ones), the British lists by index; a stored row
// outside the list selects nothing.
TEST_F(ProfileDialog, ListsSelectByTextOrIndexAndNothingOutsideTheTable)
{
    profile_table_inp[3][1] = profile_table_inp[2][1];  // two rows named INP120
    row_inp = 3;
    Fill_combo_inp();
    EXPECT_EQ(Recorded_window("p15").list_index("Cbo"), 2);

    profile_table_j[3][1] = profile_table_j[2][1];
    profile_table_j[3][2] = profile_table_j[2][2];
    profile_table_j[3][3] = profile_table_j[2][3];
    row_j = 3;
    Fill_combo_j();
    EXPECT_EQ(Recorded_window("p102").list_index("Cbo"), 3);

    for (const int16_t outside : {int16_t{16}, int16_t{-1}}) {
        row_unp = outside;
        Fill_combo_unp();
        EXPECT_EQ(Recorded_window("p16").list_index("Cbo"), -1) << outside;
    }
}

namespace {
struct Dimension_case {
    const char* label;
    int16_t type;
    int16_t* subtype;
    int16_t subtype_code;
    const char* dialog;
    const char* control;
    const char* point_text;
    const char* comma_text;
};
void PrintTo(const Dimension_case& c, std::ostream* os)
{
    *os << c.label << " " << c.control;
}

// Published dimensions of the stored rows of the start-up:
// INP 300 (DIN 1025-1): h 300, b 125, tw 10.8, tf 16.2, A 69.0 cm2; the table has no root radius and r
// shows tw. UNP 280 (DIN 1026-1): h 280, b 95, tw 10, tf 15, r1 15, r2 7.5, A 53.3 cm2.
// UC 356x368x129 (BS 4-1): h 355.6, b 368.6, tw 10.4, tf 17.5, r 15.2, A 164 cm2. J 89x89x19: h 88.9,
// tw 9.5, tf 9.9, r 11.1, A 24.9 cm2. PFC 180x90x26: h 180, b 90, tw 6.5, tf 12.5, r 12, A 33.2 cm2.
// CH 178x89x27 (BS 4 taper channel): h 177.8, b 88.9, tw 7.6, tf 12.3, r1 13.7, r2 3.2, A 34.1 cm2.
const Dimension_case dimension_cases[] = {
    {"inp", 15, nullptr, 0, "p15", "sth", "300 mm", "300 mm"},
    {"inp", 15, nullptr, 0, "p15", "stb", "125 mm", "125 mm"},
    {"inp", 15, nullptr, 0, "p15", "sttw", "10.8 mm", "10,8 mm"},
    {"inp", 15, nullptr, 0, "p15", "sttf", "16.2 mm", "16,2 mm"},
    {"inp", 15, nullptr, 0, "p15", "str", "10.8 mm", "10,8 mm"},
    {"inp", 15, nullptr, 0, "p15", "osta", "6900 mm2", "6900 mm2"},
    {"unp", 16, nullptr, 0, "p16", "sth", "280 mm", "280 mm"},
    {"unp", 16, nullptr, 0, "p16", "stb", "95 mm", "95 mm"},
    {"unp", 16, nullptr, 0, "p16", "sttf", "15.0 mm", "15,0 mm"},
    {"unp", 16, nullptr, 0, "p16", "str1", "15.0 mm", "15,0 mm"},
    {"unp", 16, nullptr, 0, "p16", "str2", "7.5 mm", "7,5 mm"},
    {"unp", 16, nullptr, 0, "p16", "osta", "5330 mm2", "5330 mm2"},
    {"uc", 101, &british_u_subtype, 2, "p101", "sth", "355.6 mm", "355,6 mm"},
    {"uc", 101, &british_u_subtype, 2, "p101", "stb", "368.6 mm", "368,6 mm"},
    {"uc", 101, &british_u_subtype, 2, "p101", "sttw", "10.4 mm", "10,4 mm"},
    {"uc", 101, &british_u_subtype, 2, "p101", "sttf", "17.5 mm", "17,5 mm"},
    {"uc", 101, &british_u_subtype, 2, "p101", "str", "15.2 mm", "15,2 mm"},
    {"uc", 101, &british_u_subtype, 2, "p101", "osta", "16400 mm2", "16400 mm2"},
    {"j", 102, nullptr, 0, "p102", "sth", "88.9 mm", "88,9 mm"},
    {"j", 102, nullptr, 0, "p102", "sttw", "9.5 mm", "9,5 mm"},
    {"j", 102, nullptr, 0, "p102", "sttf", "9.9 mm", "9,9 mm"},
    {"j", 102, nullptr, 0, "p102", "str", "11.1 mm", "11,1 mm"},
    {"j", 102, nullptr, 0, "p102", "osta", "2490 mm2", "2490 mm2"},
    {"pfc", 103, &british_c_subtype, 1, "p103", "sth", "180.0 mm", "180,0 mm"},
    {"pfc", 103, &british_c_subtype, 1, "p103", "sttw", "6.5 mm", "6,5 mm"},
    {"pfc", 103, &british_c_subtype, 1, "p103", "str", "12.0 mm", "12,0 mm"},
    {"pfc", 103, &british_c_subtype, 1, "p103", "lr1", "r =", "r ="},
    {"pfc", 103, &british_c_subtype, 1, "p103", "osta", "3320 mm2", "3320 mm2"},
    {"ch", 103, &british_c_subtype, 2, "p103", "sth", "177.8 mm", "177,8 mm"},
    {"ch", 103, &british_c_subtype, 2, "p103", "stb", "88.9 mm", "88,9 mm"},
    {"ch", 103, &british_c_subtype, 2, "p103", "sttf", "12.3 mm", "12,3 mm"},
    {"ch", 103, &british_c_subtype, 2, "p103", "str", "13.7 mm", "13,7 mm"},
    {"ch", 103, &british_c_subtype, 2, "p103", "lr1", "r1 =", "r1 ="},
    {"ch", 103, &british_c_subtype, 2, "p103", "str2", "3.2 mm", "3,2 mm"},
    {"ch", 103, &british_c_subtype, 2, "p103", "osta", "3410 mm2", "3410 mm2"},
};

class ProfileDimensions : public ProfileDialog, public testing::WithParamInterface<Dimension_case> {};
}

// The section display of a recalculation writes the family's dialog, on a point and on a comma system.
TEST_P(ProfileDimensions, ShowsThePublishedSectionOnBothSystems)
{
    const Dimension_case& c = GetParam();
    section_type = c.type;
    if (c.subtype)
        *c.subtype = c.subtype_code;
    for (const int16_t comma : {int16_t{0}, int16_t{-1}}) {
        decimal_comma = comma;
        Calc_section(1);
        ASSERT_TRUE(sec_valid);
        Display_section();
        const Recorded_form& dialog = Recorded_window(c.dialog);
        EXPECT_EQ(dialog.text(c.control), comma ? c.comma_text : c.point_text) << (comma ? "comma" : "point");
        EXPECT_EQ(dialog.clicks("Cbo"), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Sections, ProfileDimensions, testing::ValuesIn(dimension_cases),
                         [](const auto& info) {
                             return std::string(info.param.label) + "_" + info.param.control;
                         });

// PFC has one radius; CH two, and the second with its caption shows only for CH.
TEST_F(ProfileDialog, ChannelRadiiFollowTheSubType)
{
    section_type = section_british_c;
    british_c_subtype = british_ch;
    Recalculate_all();
    Recorded_form& p103 = Recorded_window("p103");
    EXPECT_TRUE(p103.visible("lr2"));
    EXPECT_TRUE(p103.visible("str2"));
    EXPECT_EQ(p103.text("lr2"), "r2 =");

    british_c_subtype = british_pfc;
    Recalculate_all();
    EXPECT_EQ(p103.text("lr1"), "r =");
    EXPECT_FALSE(p103.visible("lr2"));
    EXPECT_FALSE(p103.visible("str2"));
}

namespace {
struct Activation_case {
    const char* dialog;
    const char* caption;
    int16_t type;
    const char* series;  // the series name after the activation
    const char* drawing;
    double width;        // outer size in twips
    double height;
};
void PrintTo(const Activation_case& c, std::ostream* os)
{
    *os << c.dialog;
}
class ProfileActivation : public ProfileDialog, public testing::WithParamInterface<Activation_case> {};
}

// Shown while HEA is current (its series name "HEA"), each dialog makes its family current and the section
// open, shows its drawing and runs one pass. INP and UNP name their series; the British dialogs leave the
// name the Profile menu gave. Sizes: 1.04 (fr2 + 3405) wide, 1.09 (2085 + 1785 + 3420) = 7946.1 high.
TEST_P(ProfileActivation, MakesItsFamilyCurrentWithOnePass)
{
    const Activation_case& c = GetParam();
    section_closed = true;
    const int passes = recalculation_pass_count;

    Recorded_form& dialog = Recorded_window(c.dialog);
    Table_pick_Form_Activate(family(c.dialog));

    EXPECT_EQ(dialog.caption(), c.caption);
    EXPECT_DOUBLE_EQ(dialog.width(c.dialog), c.width);
    EXPECT_DOUBLE_EQ(dialog.height(c.dialog), c.height);
    EXPECT_EQ(section_type, c.type);
    EXPECT_EQ(section_series_name, c.series);
    EXPECT_FALSE(section_closed);
    EXPECT_TRUE(Main_form().enabled("Fra_lat_tor"));
    EXPECT_TRUE(Main_form().enabled("Check_vipping"));
    EXPECT_EQ(dialog.icon("pic1"), c.drawing);
    EXPECT_EQ(dialog.list_index("Cbo"), 10 + (c.type == section_inp));
    EXPECT_EQ(dialog.clicks("Cbo"), 0);
    EXPECT_EQ(recalculation_pass_count, passes + 1);
    EXPECT_NE(dialog.text("sth"), "");
    // Everything lies inside its container, the capacity frame inside the window.
    EXPECT_LT(dialog.top("fr4") + dialog.height("fr4"), c.height);
    for (const Control_entry& control : *Control_table_of(c.dialog)) {
        if (control.container.empty())
            continue;
        EXPECT_LE(dialog.left(control.name) + dialog.width(control.name), dialog.width(control.container))
            << control.name;
        EXPECT_LE(dialog.top(control.name) + dialog.height(control.name), dialog.height(control.container))
            << control.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, ProfileActivation,
    testing::Values(Activation_case{"p15", "INP", 15, "INP", "pic15", 7940.4, 7946.1},
                    Activation_case{"p16", "UNP", 16, "UNP", "pic16", 8486.4, 7946.1},
                    Activation_case{"p101", "British profile UB/UC/UBP", 101, "HEA", "picub", 8221.2, 7946.1},
                    Activation_case{"p102", "British profile J", 102, "HEA", "picj", 8221.2, 7946.1},
                    Activation_case{"p103", "British profile PFC/CH", 103, "HEA", "picpfc", 8486.4, 7946.1}),
    [](const auto& info) { return std::string(info.param.dialog); });

// The PFC/CH dialog leaves its list box where its design puts it; the others place it from their frame.
TEST_F(ProfileDialog, OnlyThePfcChDialogKeepsItsListBoxInPlace)
{
    for (const char* name : {"p101", "p103"}) {
        Recorded_form& dialog = Recorded_window(name);
        dialog.set_top("pic2", 15);
        Table_pick_Form_Activate(family(name));
        const bool in_place = std::string(name) == "p103";
        EXPECT_EQ(dialog.top("pic2") == 15, in_place) << name;
        if (!in_place) {
            EXPECT_DOUBLE_EQ(dialog.top("pic2"), 0.05 * dialog.width("fr2")) << name;
            EXPECT_DOUBLE_EQ(dialog.left("pic2"), 0.01 * dialog.height("fr2")) << name;
        }
    }
}

// UC lists its 31 rows at the stored UC row (10), shows the UC drawing and becomes the section; a UBP pick
// stores row_ubp only, and UB comes back at the UB row chosen before.
TEST_F(ProfileDialog, SubTypesKeepTheirOwnRows)
{
    const Table_pick_family& u = family("p101");
    Recorded_form& p101 = Recorded_window("p101");
    Table_pick_Form_Activate(u);
    p101.set_list_index("Cbo", 4);
    Table_pick_Cbo_Click(u);
    ASSERT_EQ(row_ub, 4);

    int passes = recalculation_pass_count;
    Table_pick_subtype_Click(u, british_uc);
    EXPECT_EQ(british_u_subtype, british_uc);
    EXPECT_EQ(p101.list_count("Cbo"), 31);
    EXPECT_EQ(p101.list_index("Cbo"), 10);
    EXPECT_EQ(p101.list_item("Cbo", 10), "UC 356x368x129");
    EXPECT_EQ(p101.icon("pic1"), "picuc");
    EXPECT_EQ(p101.text("sth"), "355.6 mm");
    EXPECT_EQ(recalculation_pass_count, passes + 1);

    Table_pick_subtype_Click(u, british_ubp);
    p101.set_list_index("Cbo", 2);
    Table_pick_Cbo_Click(u);
    EXPECT_EQ(row_ubp, 2);
    EXPECT_EQ(row_ub, 4);
    EXPECT_EQ(row_uc, 10);
    EXPECT_NE(p101.value("prof3"), 0);
    EXPECT_EQ(p101.icon("pic1"), "picubp");

    Table_pick_subtype_Click(u, british_ub);
    EXPECT_EQ(p101.list_count("Cbo"), 81);
    EXPECT_EQ(p101.list_index("Cbo"), 4);
    EXPECT_EQ(p101.icon("pic1"), "picub");
    EXPECT_NE(p101.value("prof1"), 0);
    EXPECT_EQ(p101.value("prof3"), 0);
}

// A project opened while the dialog was loaded hidden brings another sub-type: the pass lists its table.
TEST_F(ProfileDialog, PassAfterASubTypeChangedUnderTheDialogListsTheNewSubType)
{
    section_type = section_british_u;
    Recalculate_all();
    Recorded_form& p101 = Recorded_window("p101");
    ASSERT_EQ(p101.list_count("Cbo"), 81);

    british_u_subtype = british_uc;
    Recalculate_all();

    EXPECT_EQ(p101.list_count("Cbo"), 31);
    EXPECT_EQ(p101.list_item("Cbo", p101.list_index("Cbo")), "UC 356x368x129");
    EXPECT_NE(p101.value("prof2"), 0);
    EXPECT_EQ(p101.value("prof1"), 0);
    EXPECT_EQ(p101.clicks("Cbo"), 0);
    EXPECT_EQ(p101.clicks("prof2"), 0);
}

// A sub-type code no option writes (a damaged project file) leaves items, options and drawing as they
// were; a pick then stores no row and only recalculates.
TEST_F(ProfileDialog, SubTypeOutsideTheFamilyChangesNothingAndAPickStoresNoRow)
{
    const Table_pick_family& u = family("p101");
    Recorded_form& p101 = Recorded_window("p101");
    british_u_subtype = british_uc;
    Table_pick_Form_Activate(u);
    ASSERT_EQ(p101.list_count("Cbo"), 31);

    british_u_subtype = 7;
    Table_pick_Form_Activate(u);
    Fill_combo_british_u();
    EXPECT_EQ(p101.list_count("Cbo"), 31);
    EXPECT_EQ(p101.list_index("Cbo"), 10);
    EXPECT_NE(p101.value("prof2"), 0);
    EXPECT_EQ(p101.icon("pic1"), "picuc");

    const auto rows = std::make_tuple(row_ub, row_uc, row_ubp);
    const int passes = recalculation_pass_count;
    p101.set_list_index("Cbo", 3);
    Table_pick_Cbo_Click(u);
    EXPECT_EQ(std::make_tuple(row_ub, row_uc, row_ubp), rows);
    EXPECT_EQ(recalculation_pass_count, passes + 1);

    // The same for PFC/CH.
    const Table_pick_family& c = family("p103");
    Recorded_form& p103 = Recorded_window("p103");
    Table_pick_Form_Activate(c);
    british_c_subtype = 3;
    Table_pick_Form_Activate(c);
    EXPECT_EQ(p103.list_count("Cbo"), 16);
    EXPECT_EQ(p103.icon("pic1"), "picpfc");
    p103.set_list_index("Cbo", 0);
    Table_pick_Cbo_Click(c);
    EXPECT_EQ(row_pfc, 10);
    EXPECT_EQ(row_ch, 10);
}

// The section-picture button with a British dialog open without modality: the dialog is shown again (raised
// and activated on screen), not a second time modally.
TEST_F(ProfileDialog, SectionPictureRaisesABritishDialogAlreadyOpen)
{
    Window("p103").show_window();
    section_type = section_british_c;

    Show_section_form();

    const Recorded_form& p103 = Recorded_window("p103");
    EXPECT_EQ(p103.shows, (std::vector<Show_kind>{Show_kind::modeless, Show_kind::modeless}));
    EXPECT_EQ(p103.modal_shows, 0);

    Unload_window("p103");
    Show_section_form();
    EXPECT_EQ(Recorded_window("p103").shows, std::vector<Show_kind>{Show_kind::modal});
}
