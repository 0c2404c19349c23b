// The table-pick dialogs headless, on their recorded forms after the program's start-up: what showing each
// of the nine makes current, where its layout puts the frames (and that everything fits), the HEA dialog's
// busy rule, the hollow families in the section display, and the dialog of each family code.
#include <gtest/gtest.h>

#include <string>

#include "app/start_up.h"
#include "dialogs/sections/section_form.h"
#include "dialogs/sections/table_pick_dialog.h"
#include "model/model.h"
#include "platform/windows.h"
#include "sections/section_dispatcher.h"
#include "support/temp_config_folder.h"

namespace {
// The program started with its example project (HEA 200), the main window recorded.
class TablePickDialog : public testing::Test {
protected:
    void SetUp() override
    {
        Main_form_load();
        ASSERT_FALSE(busy);
    }
    Temp_config_folder config;
};

struct Activation_case {
    const char* dialog;
    const char* caption;
    int16_t type;
    const char* series;
    bool closed;
    const char* drawing;
};
void PrintTo(const Activation_case& c, std::ostream* os)
{
    *os << c.dialog;
}

class TablePickActivation : public TablePickDialog, public testing::WithParamInterface<Activation_case> {};
}

// Shown after the HEA family was current, each dialog makes its own family current, opens or closes the
// section for lateral-torsional buckling, shows its drawing and runs one pass. HEB sets its family when it
// is loaded (every way of showing it has set the HEB code before), the others when they are shown.
TEST_P(TablePickActivation, MakesItsFamilyCurrentAndRecalculatesOnce)
{
    const Activation_case& c = GetParam();
    const Table_pick_family* family = Find_table_pick_family(c.dialog);
    ASSERT_NE(family, nullptr);
    section_type = section_hea;
    section_series_name = "HEA";
    section_closed = !c.closed;
    const int passes = recalculation_pass_count;

    Recorded_form& dialog = Recorded_window(c.dialog);
    Table_pick_Form_Activate(*family);

    EXPECT_EQ(dialog.caption(), c.caption);
    EXPECT_EQ(section_type, c.type);
    EXPECT_EQ(section_series_name, c.series);
    EXPECT_EQ(section_closed, c.closed);
    EXPECT_EQ(Main_form().enabled("Fra_lat_tor"), !c.closed);
    EXPECT_EQ(Main_form().enabled("Check_vipping"), !c.closed);
    EXPECT_EQ(dialog.icon("pic1"), c.drawing);
    EXPECT_EQ(dialog.list_index("Cbo"), family->row());
    EXPECT_EQ(dialog.clicks("Cbo"), 0);
    EXPECT_EQ(recalculation_pass_count, passes + 1);
    EXPECT_NE(dialog.text("sth"), "");
}

// Captions, codes and series words as the dialogs have always set them.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, TablePickActivation,
    testing::Values(Activation_case{"p01", "HEA", 1, "HEA", false, "pic01"},
                    Activation_case{"p02", "HEB", 2, "HEB", false, "pic02"},
                    Activation_case{"p03", "HEM", 3, "HEM", false, "pic03"},
                    Activation_case{"p04", "IPE", 4, "IPE", false, "pic04"},
                    Activation_case{"p05", "UPE", 5, "UPE", false, "pic05"},
                    Activation_case{"p06", "RHS-square - Hot formed", 6, "RHS", true, "pic06"},
                    Activation_case{"p07", "RHS-reqtangular - hot formed", 7, "RHS", true, "pic07"},
                    Activation_case{"p08", "CFRHS-square - cold formed", 8, "CFRHS", true, "pic08"},
                    Activation_case{"p09", "CFRHS-reqtangular - cold formed", 9, "CFRHS", true, "pic09"}),
    [](const auto& info) { return std::string(info.param.dialog); });

// The dialog's size follows from its frames (1.04 times the dimension frame and drawing wide, 1.09 times
// both lower frames and the drawing high); the activation places the frames, the picture box of the
// dimension frame taking its top margin from the frame's width and its left margin from its height. Every
// control then lies inside its container: nothing of the nine dialogs is cut off.
TEST_F(TablePickDialog, SizeAndLayoutKeepEveryControlInside)
{
    for (const Table_pick_family& family : Table_pick_families()) {
        const std::string name = family.dialog;
        Recorded_form& d = Recorded_window(name);
        EXPECT_DOUBLE_EQ(d.width(name), 1.04 * (d.width("fr2") + d.width("pic1"))) << name;
        EXPECT_DOUBLE_EQ(d.height(name), 1.09 * (d.height("fr3") + d.height("fr4") + d.height("pic1"))) << name;

        Table_pick_Form_Activate(family);

        const double w = d.width(name), h = d.height(name);
        EXPECT_DOUBLE_EQ(d.top("pic2"), 0.05 * d.width("fr2")) << name;
        EXPECT_DOUBLE_EQ(d.left("pic2"), 0.01 * d.height("fr2")) << name;
        EXPECT_DOUBLE_EQ(d.height("fr2"), d.height("pic1")) << name;
        EXPECT_DOUBLE_EQ(d.top("fr3"), 1.04 * d.height("pic1")) << name;
        EXPECT_DOUBLE_EQ(d.top("fr4"), d.top("fr3") + d.height("fr3")) << name;
        EXPECT_LT(d.left("fr2") + d.width("fr2"), w) << name;
        EXPECT_LT(d.top("fr4") + d.height("fr4"), h) << name;
        for (const Control_entry& c : *Control_table_of(name)) {
            if (c.container.empty() || c.name == "tooltip")
                continue;
            EXPECT_LE(d.left(c.name) + d.width(c.name), d.width(c.container)) << name << " " << c.name;
            EXPECT_LE(d.top(c.name) + d.height(c.name), d.height(c.container)) << name << " " << c.name;
        }
    }
}

// The start-up fills the HEA list before the model is complete: the HEA dialog picks nothing while busy.
// The other dialogs do not look at the flag.
TEST_F(TablePickDialog, OnlyTheHeaDialogIgnoresAPickWhileBusy)
{
    Recorded_form& p01 = Recorded_window("p01");
    Recorded_form& p02 = Recorded_window("p02");
    p01.set_list_index("Cbo", 3);
    p02.set_list_index("Cbo", 3);
    busy = true;
    const int passes = recalculation_pass_count;

    Table_pick_Cbo_Click(*Find_table_pick_family("p01"));
    EXPECT_EQ(row_hea, 5);
    EXPECT_EQ(recalculation_pass_count, passes);

    Table_pick_Cbo_Click(*Find_table_pick_family("p02"));
    EXPECT_EQ(row_heb, 3);
    EXPECT_EQ(recalculation_pass_count, passes + 1);
}

namespace {
struct Hollow_case {
    int16_t type;
    const char* dialog;
    const char* item;
    const char* h;
    const char* t;
    const char* r;
    const char* area;
};
void PrintTo(const Hollow_case& c, std::ostream* os)
{
    *os << c.dialog;
}
class HollowSectionDisplay : public TablePickDialog, public testing::WithParamInterface<Hollow_case> {};
}

// Row 50 of each hollow table is shown in its own dialog by the section display. Published sections (EN
// 10210-2, EN 10219-2); corner radius 1.5 t hot-finished, 2 t cold-formed with t <= 6 mm.
TEST_P(HollowSectionDisplay, ShowsTheSectionInItsFamilysDialog)
{
    const Hollow_case& c = GetParam();
    section_type = c.type;
    Calc_section(1);
    ASSERT_TRUE(sec_valid);

    Display_section();

    const Recorded_form& dialog = Recorded_window(c.dialog);
    EXPECT_EQ(dialog.list_item("Cbo", dialog.list_index("Cbo")), c.item);
    EXPECT_EQ(dialog.text("sth"), c.h);
    EXPECT_EQ(dialog.text("sttw"), c.t);
    EXPECT_EQ(dialog.text("str"), c.r);
    EXPECT_EQ(dialog.text("osta"), c.area);
    EXPECT_EQ(dialog.clicks("Cbo"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Families, HollowSectionDisplay,
    testing::Values(Hollow_case{6, "p06", "RHS 150x150x16", "150 mm", "16.0 mm", "24.0 mm", "8300 mm2"},
                    Hollow_case{7, "p07", "RHS 150x100x8", "150 mm", "8.0 mm", "12.0 mm", "3680 mm2"},
                    Hollow_case{8, "p08", "CFRHS 150x150x5", "150 mm", "5.0 mm", "10.0 mm", "2840 mm2"},
                    Hollow_case{9, "p09", "CFRHS 140x80x5", "140 mm", "5.0 mm", "10.0 mm", "2040 mm2"}),
    [](const auto& info) { return std::string(info.param.dialog); });

namespace {
struct Form_case {
    int16_t type;
    const char* dialog;  // nullptr: no family
};
void PrintTo(const Form_case& c, std::ostream* os)
{
    *os << c.type;
}
class SectionFormName : public testing::TestWithParam<Form_case> {};
}

TEST_P(SectionFormName, IsTheDialogOfTheFamilyCode)
{
    const Form_case& c = GetParam();
    const char* dialog = Section_form_name(c.type);
    if (!c.dialog) {
        EXPECT_EQ(dialog, nullptr);
        return;
    }
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog, c.dialog);
}

// The UNP code opens p16, which the Profile menu opens for UNP too; 26 lies between the hat sections and the
// unequal box and is no family, nor is 0.
INSTANTIATE_TEST_SUITE_P(
    Codes, SectionFormName,
    testing::Values(Form_case{1, "p01"}, Form_case{2, "p02"}, Form_case{3, "p03"}, Form_case{4, "p04"},
                    Form_case{5, "p05"}, Form_case{6, "p06"}, Form_case{7, "p07"}, Form_case{8, "p08"},
                    Form_case{9, "p09"}, Form_case{15, "p15"}, Form_case{16, "p16"}, Form_case{21, "p21"},
                    Form_case{22, "p22"}, Form_case{23, "p23"}, Form_case{24, "p24"}, Form_case{25, "p25"},
                    Form_case{27, "p27"}, Form_case{31, "p31"}, Form_case{41, "p41"}, Form_case{101, "p101"},
                    Form_case{102, "p102"}, Form_case{103, "p103"}, Form_case{26, nullptr},
                    Form_case{0, nullptr}),
    [](const auto& info) { return "type_" + std::to_string(info.param.type); });

TEST(ShowSectionForm, ShowsTheDialogOfTheCurrentFamilyModally)
{
    for (const auto& [type, dialog] : {std::pair<int16_t, const char*>{1, "p01"}, {9, "p09"}}) {
        Unload_all_windows();
        section_type = type;
        Show_section_form();
        ASSERT_TRUE(Window_loaded(dialog)) << dialog;
        const Recorded_form& shown = Recorded_window(dialog);
        EXPECT_EQ(shown.shows, std::vector<Show_kind>{Show_kind::modal}) << dialog;
        EXPECT_TRUE(shown.window_visible()) << dialog;
    }
}

TEST(ShowSectionForm, ShowsNothingForACodeThatIsNoFamily)
{
    for (const int16_t type : {int16_t{26}, int16_t{0}}) {
        section_type = type;
        Show_section_form();
        for (int16_t code = 0; code <= section_british_c; ++code)
            if (const char* dialog = Section_form_name(code)) {
                EXPECT_FALSE(Window_loaded(dialog)) << type << " " << dialog;
            }
    }
}
