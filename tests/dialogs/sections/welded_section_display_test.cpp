// The fields, options and labels of the welded-section dialogs p21 to p25 and p27: the start values and rounded
// dimensions on a point and a comma system, the two flange columns of the singly symmetric I and the hat
// sections, the weld and flange-loading options, and a section that cannot be verified.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/new_project_defaults.h"
#include "dialogs/sections/display_texts.h"
#include "dialogs/sections/welded_section_display.h"
#include "model/model.h"
#include "platform/windows.h"

namespace {
// A display and the dialog it writes.
struct Display_of {
    void (*show)();
    const char* dialog;
};

class WeldedDimensions : public testing::Test {
protected:
    // The program's start values of every welded family.
    void SetUp() override { (void)New_project_steel_defaults(); }
};
}

TEST_F(WeldedDimensions, StartValuesShowWholeWidthsAndThicknessesWithOneDecimal)
{
    // Start values: I 600 x 300, tw 12, tf 20; singly symmetric I h 600, b1 200, b2 400, tw 12, tf1 = tf2
    // = 20; box h 600, b 600, a 50, tw 10, tf 20; hat sections c 5, tw 6, tf1 25, tf2 15.
    Expect_texts_on_both_systems(Show_dimensions_welded_i, "p21",
                           {{"istb1", "300", "300"},
                            {"isttf", "20.0", "20,0"},
                            {"isth", "600", "600"},
                            {"isttw", "12.0", "12,0"}});
    Expect_texts_on_both_systems(Show_dimensions_mono_i, "p22",
                           {{"istb1", "200", "200"},
                            {"istb2", "400", "400"},
                            {"isttf1", "20.0", "20,0"},
                            {"isttf2", "20.0", "20,0"},
                            {"isth", "600", "600"},
                            {"isttw", "12.0", "12,0"}});
    Expect_texts_on_both_systems(Show_dimensions_box, "p23",
                           {{"istb1", "600", "600"},
                            {"isttf", "20.0", "20,0"},
                            {"isth", "600", "600"},
                            {"isttw", "10.0", "10,0"},
                            {"ista", "50", "50"}});
    Expect_texts_on_both_systems(Show_dimensions_hsq, "p24",
                           {{"istb1", "300", "300"},
                            {"istb2", "540", "540"},
                            {"isttf1", "25.0", "25,0"},
                            {"isttf2", "15.0", "15,0"},
                            {"isth", "300", "300"},
                            {"isttw", "6.0", "6,0"},
                            {"istc", "5.0", "5,0"},
                            {"iload", "50", "50"}});
    Expect_texts_on_both_systems(Show_dimensions_hsq2, "p25",
                           {{"istb1", "300", "300"},
                            {"istb2", "430", "430"},
                            {"isttf1", "25.0", "25,0"},
                            {"isttf2", "15.0", "15,0"},
                            {"isth", "285", "285"},
                            {"isttw", "6.0", "6,0"},
                            {"istc", "5.0", "5,0"}});
    // The box with unequal flanges: h, b1, b2, c, tw, tf1, tf2 = 600, 600, 600, 25, 10, 20, 20; its c in
    // whole millimetres.
    Expect_texts_on_both_systems(Show_dimensions_box2, "p27",
                           {{"istb1", "600", "600"},
                            {"istb2", "600", "600"},
                            {"isttf1", "20.0", "20,0"},
                            {"isttf2", "20.0", "20,0"},
                            {"isth", "600", "600"},
                            {"isttw", "10.0", "10,0"},
                            {"istc", "25", "25"}});
}

// The dimension display of the box with unequal flanges ends with the family's icon on the main window's
// section button; its c of 24.5 shows as 25 and 123.6 as 124, the stored values unchanged.
TEST_F(WeldedDimensions, BoxWithUnequalFlangesShowsItsIconAndWholeC)
{
    section_type = section_box_unequal;
    box2_c = 24.5f;
    box2_h = 123.6f;
    Main_form().set_icon("cmd_pic1a", "pic_hea");
    Show_dimensions_box2();
    EXPECT_EQ(Main_form().icon("cmd_pic1a"), "pic_box2");
    EXPECT_EQ(Recorded_window("p27").text("istc"), "25");
    EXPECT_EQ(Recorded_window("p27").text("isth"), "124");
    EXPECT_EQ(box2_c, 24.5f);
    EXPECT_EQ(box2_h, 123.6f);
}

TEST_F(WeldedDimensions, TypedValuesShowRoundedAndStayWhole)
{
    // 350.6 shows as 351 (whole mm), 12.34 as 12.3 and 12.25 as 12.3 (one decimal, a half away from zero),
    // 49.5 as 50 and 4.96 as 5.0; the stored values keep their precision.
    mono_i_h = 350.6f;
    mono_i_tf1 = 12.34f;
    mono_i_tf2 = 12.25f;
    box_a = 49.5f;
    hsq_c = 4.96f;

    Show_dimensions_mono_i();
    Show_dimensions_box();
    Show_dimensions_hsq();

    EXPECT_EQ(Recorded_window("p22").text("isth"), "351");
    EXPECT_EQ(Recorded_window("p22").text("isttf1"), "12.3");
    EXPECT_EQ(Recorded_window("p22").text("isttf2"), "12.3");
    EXPECT_EQ(Recorded_window("p23").text("ista"), "50");
    EXPECT_EQ(Recorded_window("p24").text("istc"), "5.0");
    EXPECT_EQ(mono_i_h, 350.6f);
    EXPECT_EQ(mono_i_tf1, 12.34f);
}

TEST_F(WeldedDimensions, FlangeLoadingOptionShowsTheLoadShareOnlyWhileConsidered)
{
    hsq_flange_load_option = 1;
    Show_dimensions_hsq();
    const Recorded_form& p24 = Recorded_window("p24");
    EXPECT_EQ(p24.value("opthsq1"), -1);
    EXPECT_EQ(p24.value("opthsq0"), 0);
    EXPECT_FALSE(p24.visible("frame_loading"));

    hsq_flange_load_option = 0;
    Show_dimensions_hsq();
    EXPECT_EQ(p24.value("opthsq0"), -1);
    EXPECT_EQ(p24.value("opthsq1"), 0);
    EXPECT_TRUE(p24.visible("frame_loading"));
    EXPECT_EQ(p24.text("iload"), "50");

    // A value from a damaged file changes neither the option nor the share's frame; the share still shows.
    hsq_flange_load_option = 2;
    hsq_load_share_pct = 70;
    Show_dimensions_hsq();
    EXPECT_EQ(p24.value("opthsq0"), -1);
    EXPECT_EQ(p24.value("opthsq1"), 0);
    EXPECT_TRUE(p24.visible("frame_loading"));
    EXPECT_EQ(p24.text("iload"), "70");

    // The ticks ran no option handler.
    EXPECT_EQ(p24.clicks("opthsq0"), 0);
    EXPECT_EQ(p24.clicks("opthsq1"), 0);
}

namespace {
struct Option_case {
    const char* label;
    int16_t* option;
    void (*show)();
    const char* dialog;
    const char* option_0;
    const char* option_1;
};
void PrintTo(const Option_case& c, std::ostream* os)
{
    *os << c.label;
}
class TwoWayOption : public testing::TestWithParam<Option_case> {};
}

TEST_P(TwoWayOption, ZeroAndOneTickTheirButtonAndOtherValuesChangeNothing)
{
    const Option_case& c = GetParam();
    *c.option = 1;
    c.show();
    const Recorded_form& dialog = Recorded_window(c.dialog);
    EXPECT_EQ(dialog.value(c.option_1), -1);
    EXPECT_EQ(dialog.value(c.option_0), 0);

    *c.option = 0;
    c.show();
    EXPECT_EQ(dialog.value(c.option_0), -1);
    EXPECT_EQ(dialog.value(c.option_1), 0);

    for (int16_t outside : {int16_t{-1}, int16_t{2}}) {
        *c.option = outside;
        c.show();
        EXPECT_EQ(dialog.value(c.option_0), -1) << outside;
        EXPECT_EQ(dialog.value(c.option_1), 0) << outside;
    }
    EXPECT_EQ(dialog.clicks(c.option_0), 0);
    EXPECT_EQ(dialog.clicks(c.option_1), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Options, TwoWayOption,
    testing::Values(Option_case{"weld", &box_weld_option, Show_dimensions_box, "p23", "oweld0", "oweld1"},
                    Option_case{"hsq", &hsq_flange_load_option, Show_dimensions_hsq, "p24", "opthsq0", "opthsq1"},
                    Option_case{"hsq2", &hsq_flange_load_option, Show_dimensions_hsq2, "p25", "opthsq0",
                                "opthsq1"}),
    [](const auto& info) { return std::string(info.param.label); });

namespace {
// A section as the section computation leaves it (mm, mm2, mm3, mm4, mm6, kg/m, m2/m, kN, kNm). The
// effective moduli and classes differ per flange in compression; My,Rd and Vc,z,Rd below 1 show their
// leading zero.
void two_flange_section()
{
    sec_area = 15680;
    sec_it = 1.234e6f;
    sec_iy = 2500000;
    sec_iz = 4.8e7f;
    sec_iw = 0;
    sec_wel_y = 5.1e6f;
    sec_wel_top = 7.5e6f;
    sec_wel_bot = 1.8e7f;
    sec_wpl_y = 6.25e6f;
    sec_weff_y = 4.9e6f;
    sec_z_elastic = 341.25f;
    sec_z_plastic = 96.04f;
    sec_z_shear_centre = -123.45f;
    sec_mass = 123.09f;
    sec_surface = 2.0375f;
    sec_class = 3;
    sec_class_topc = 4;
    sec_class_botc = 2;
    sec_weff_topc_1 = 6.833e6f;
    sec_weff_topc_2 = 1.7257e7f;
    sec_weff_botc_1 = 1.6807e7f;
    sec_weff_botc_2 = 1.1221e7f;
    sec_my_rd = 0.04f;
    sec_my_rd_topc = 0.04f;
    sec_my_rd_botc = 1745.26f;
    sec_vz_rd_shown = 0.96f;
}
}

TEST(WeldedProperties, OneClassDisplaysOfTheIAndTheBox)
{
    two_flange_section();
    sec_iw = 1.234e12f;
    for (const Display_of& d : {Display_of{Show_properties_welded_i, "p21"}, Display_of{Show_properties_box, "p23"}})
        Expect_texts_on_both_systems(d.show, d.dialog,
                               {{"osta", "15680 mm2", "15680 mm2"},
                                {"ostix", "1.234E+6 mm4", "1,234E+6 mm4"},
                                {"ostiy", "2.500E+6 mm4", "2,500E+6 mm4"},
                                {"ostiz", "4.800E+7 mm4", "4,800E+7 mm4"},
                                {"ostwely", "5.100E+6 mm3", "5,100E+6 mm3"},
                                {"ostwply", "6.250E+6 mm3", "6,250E+6 mm3"},
                                {"ostiw", "1.234E+12 mm6", "1,234E+12 mm6"},
                                {"ostg", "123.1 kg/m", "123,1 kg/m"},
                                {"ostf", "2.038 m2/m", "2,038 m2/m"},
                                {"ostweffy", "4.900E+6 mm3", "4,900E+6 mm3"},
                                {"osectionclass", "3", "3"},
                                {"ovzd", "1.0 kN", "1,0 kN"},
                                {"omyd", "0.0 kNm", "0,0 kNm"}});
}

TEST(WeldedProperties, SinglySymmetricIShowsBothNeutralAxesTheShearCentreAndBothColumns)
{
    two_flange_section();
    Expect_texts_on_both_systems(Show_properties_mono_i, "p22",
                           {{"osta", "15680 mm2", "15680 mm2"},
                            {"ostix", "1.234E+6 mm4", "1,234E+6 mm4"},
                            {"ostiy", "2.500E+6 mm4", "2,500E+6 mm4"},
                            {"ostiz", "4.800E+7 mm4", "4,800E+7 mm4"},
                            {"ostiw", "0.000E+0 mm6", "0,000E+0 mm6"},
                            {"ostwelyt", "7.500E+6 mm3", "7,500E+6 mm3"},
                            {"ostwelyb", "1.800E+7 mm3", "1,800E+7 mm3"},
                            {"ostwply", "6.250E+6 mm3", "6,250E+6 mm3"},
                            {"ostezel", "341.3 mm (elastic)", "341,3 mm (elastic)"},
                            {"ostezpl", "96.0 mm (plastic)", "96,0 mm (plastic)"},
                            {"ozs", "-123.5 mm", "-123,5 mm"},
                            {"ostg", "123.1 kg/m", "123,1 kg/m"},
                            {"ostf", "2.038 m2/m", "2,038 m2/m"}});
}

TEST(WeldedProperties, HatSectionsShowNoTorsionOrWarpingConstant)
{
    two_flange_section();
    for (const Display_of& d : {Display_of{Show_properties_hsq, "p24"}, Display_of{Show_properties_hsq2, "p25"},
                                Display_of{Show_properties_box2, "p27"}}) {
        Expect_texts_on_both_systems(d.show, d.dialog,
                               {{"osta", "15680 mm2", "15680 mm2"},
                                {"ostiy", "2.500E+6 mm4", "2,500E+6 mm4"},
                                {"ostwelyt", "7.500E+6 mm3", "7,500E+6 mm3"},
                                {"ostwelyb", "1.800E+7 mm3", "1,800E+7 mm3"},
                                {"ostwply", "6.250E+6 mm3", "6,250E+6 mm3"},
                                {"ostezel", "341.3 mm (elastic)", "341,3 mm (elastic)"},
                                {"ostezpl", "96.0 mm (plastic)", "96,0 mm (plastic)"},
                                {"ostg", "123.1 kg/m", "123,1 kg/m"},
                                {"ostf", "2.038 m2/m", "2,038 m2/m"}});
    }
}

namespace {
void PrintTo(const Display_of& d, std::ostream* os)
{
    *os << d.dialog;
}
class FlangeColumns : public testing::TestWithParam<Display_of> {};
}

TEST_P(FlangeColumns, ColumnTwoIsTheTopFlangeInCompressionAndColumnOneTheBottom)
{
    // Weff,yt of the top flange in compression is sec_weff_topc_1, its Weff,yb sec_weff_topc_2; with the
    // bottom flange in compression Weff,yt is sec_weff_botc_2 and Weff,yb sec_weff_botc_1.
    two_flange_section();
    Expect_texts_on_both_systems(GetParam().show, GetParam().dialog,
                           {{"ostweffy2t", "6.833E+6 mm3", "6,833E+6 mm3"},
                            {"ostweffy2b", "1.726E+7 mm3", "1,726E+7 mm3"},
                            {"ostweffy1b", "1.681E+7 mm3", "1,681E+7 mm3"},
                            {"ostweffy1t", "1.122E+7 mm3", "1,122E+7 mm3"},
                            {"osectionclass2", "4", "4"},
                            {"osectionclass1", "2", "2"},
                            {"oMycRd2", "0.0 kNm", "0,0 kNm"},
                            {"oMycRd1", "1745.3 kNm", "1745,3 kNm"},
                            {"ovrzd", "1.0 kN", "1,0 kN"}});
}

INSTANTIATE_TEST_SUITE_P(Dialogs, FlangeColumns,
                         testing::Values(Display_of{Show_properties_mono_i, "p22"},
                                         Display_of{Show_properties_hsq, "p24"},
                                         Display_of{Show_properties_hsq2, "p25"},
                                         Display_of{Show_properties_box2, "p27"}),
                         [](const auto& info) { return std::string(info.param.dialog); });

namespace {
struct Display_case {
    const char* dialog;
    void (*dimensions)();
    void (*properties)();
    const char* field;       // a dimension field and its start value's text
    const char* field_text;
    std::vector<const char*> labels;  // every label of the property display
};
void PrintTo(const Display_case& c, std::ostream* os)
{
    *os << c.dialog;
}
class WeldedDisplay : public testing::TestWithParam<Display_case> {};
}

TEST_P(WeldedDisplay, ClosedDialogLoadsHiddenAndAnUnverifiableSectionShowsItsInputOnly)
{
    const Display_case& c = GetParam();
    (void)New_project_steel_defaults();
    two_flange_section();
    sec_valid = false;
    sec_stiffness_known = false;
    ASSERT_FALSE(Window_loaded(c.dialog));

    c.dimensions();
    c.properties();

    const Recorded_form& dialog = Recorded_window(c.dialog);
    EXPECT_FALSE(dialog.window_visible());
    EXPECT_EQ(dialog.text(c.field), c.field_text);
    for (const char* label : c.labels)
        EXPECT_EQ(dialog.text(label), "not verifiable") << label;
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, WeldedDisplay,
    testing::Values(
        Display_case{"p21", Show_dimensions_welded_i, Show_properties_welded_i, "isth", "600",
                     {"osta", "ostix", "ostiy", "ostiz", "ostwely", "ostwply", "ostiw", "ostg", "ostf", "ostweffy",
                      "osectionclass", "ovzd", "omyd"}},
        Display_case{"p22", Show_dimensions_mono_i, Show_properties_mono_i, "istb2", "400",
                     {"osta", "ostix", "ostiy", "ostiz", "ostiw", "ostwelyt", "ostwelyb", "ostwply", "ostezel",
                      "ostezpl", "ozs", "ostg", "ostf", "osectionclass1", "osectionclass2", "ostweffy1t",
                      "ostweffy1b", "ostweffy2t", "ostweffy2b", "oMycRd1", "oMycRd2", "ovrzd"}},
        Display_case{"p23", Show_dimensions_box, Show_properties_box, "ista", "50",
                     {"osta", "ostix", "ostiy", "ostiz", "ostwely", "ostwply", "ostiw", "ostg", "ostf", "ostweffy",
                      "osectionclass", "ovzd", "omyd"}},
        Display_case{"p24", Show_dimensions_hsq, Show_properties_hsq, "istc", "5.0",
                     {"osta", "ostiy", "ostwelyt", "ostwelyb", "ostwply", "ostezel", "ostezpl", "ostg", "ostf",
                      "osectionclass1", "osectionclass2", "ostweffy2t", "ostweffy1t", "ostweffy1b", "ostweffy2b",
                      "oMycRd1", "oMycRd2", "ovrzd"}},
        Display_case{"p25", Show_dimensions_hsq2, Show_properties_hsq2, "isth", "285",
                     {"osta", "ostiy", "ostwelyt", "ostwelyb", "ostwply", "ostezel", "ostezpl", "ostg", "ostf",
                      "osectionclass1", "osectionclass2", "ostweffy2t", "ostweffy1t", "ostweffy1b", "ostweffy2b",
                      "oMycRd1", "oMycRd2", "ovrzd"}},
        Display_case{"p27", Show_dimensions_box2, Show_properties_box2, "istc", "25",
                     {"osta", "ostiy", "ostwelyt", "ostwelyb", "ostwply", "ostezel", "ostezpl", "ostg", "ostf",
                      "osectionclass1", "osectionclass2", "ostweffy2t", "ostweffy1t", "ostweffy1b", "ostweffy2b",
                      "oMycRd1", "oMycRd2", "ovrzd"}}),
    [](const auto& info) { return std::string(info.param.dialog); });

// The property display of the box with unequal flanges with the effective moduli of the family's slender
// example (h 1000, b1 800, b2 900, c 25, tw 8, tf1 10, tf2 20 in S355) set directly: with the top flange in
// compression 6.8327E+6 at the top fibre and 1.7257E+7 at the bottom one, with the bottom flange in
// compression 1.6807E+7 at the bottom fibre and 1.1221E+7 at the top one (worked out again by hand from the
// plate rules); Weff,yt of the bottom-flange column is the top fibre's. The shear resistance the last code
// check found, 250 kN, shows with one decimal.
TEST(WeldedProperties, BoxWithUnequalFlangesShowsEachFibreInItsColumn)
{
    two_flange_section();
    sec_weff_topc_1 = 6.8327e6f;
    sec_weff_topc_2 = 1.7257e7f;
    sec_weff_botc_1 = 1.6807e7f;
    sec_weff_botc_2 = 1.1221e7f;
    sec_z_elastic = 384.82f;
    sec_vz_rd_shown = 250;
    Expect_texts_on_both_systems(Show_properties_box2, "p27",
                                 {{"ostweffy2t", "6.833E+6 mm3", "6,833E+6 mm3"},
                                  {"ostweffy1t", "1.122E+7 mm3", "1,122E+7 mm3"},
                                  {"ostweffy1b", "1.681E+7 mm3", "1,681E+7 mm3"},
                                  {"ostweffy2b", "1.726E+7 mm3", "1,726E+7 mm3"},
                                  {"ostezel", "384.8 mm (elastic)", "384,8 mm (elastic)"},
                                  {"ovrzd", "250.0 kN", "250,0 kN"}});
}
