// The fields, options and labels of the tube dialog p31 and the general-section dialog p41: the start values
// on a point and a comma system, the manufacture and class options, the tube's own class and shear
// resistance, the seven characters of the identification, and a tube that cannot be verified.
#include <gtest/gtest.h>

#include "app/new_project_defaults.h"
#include "dialogs/sections/display_texts.h"
#include "dialogs/sections/tube_and_general_display.h"
#include "model/model.h"
#include "platform/windows.h"

namespace {
class TubeAndGeneral : public testing::Test {
protected:
    // The program's start values: tube d 300, t 10, hot finished; the general section of the dialog's
    // drawing.
    void SetUp() override { (void)New_project_steel_defaults(); }
};
}

TEST_F(TubeAndGeneral, TubeStartValuesShowOneDecimalAndHotFinished)
{
    Expect_texts_on_both_systems(Show_dimensions_tube, "p31",
                                 {{"istd", "300.0", "300,0"}, {"isttw", "10.0", "10,0"}});
    const Recorded_form& p31 = Recorded_window("p31");
    EXPECT_FALSE(p31.window_visible());
    EXPECT_EQ(p31.value("opthot"), -1);
    EXPECT_EQ(p31.value("optcold"), 0);
}

TEST_F(TubeAndGeneral, ManufactureOptionFollowsTheStoredValueAndIgnoresOthers)
{
    tube_hot_finished = 0;
    Show_dimensions_tube();
    const Recorded_form& p31 = Recorded_window("p31");
    EXPECT_EQ(p31.value("optcold"), -1);
    EXPECT_EQ(p31.value("opthot"), 0);

    tube_hot_finished = 2;
    Show_dimensions_tube();
    EXPECT_EQ(p31.value("optcold"), -1);
    EXPECT_EQ(p31.value("opthot"), 0);

    tube_hot_finished = 1;
    Show_dimensions_tube();
    EXPECT_EQ(p31.value("opthot"), -1);
    EXPECT_EQ(p31.value("optcold"), 0);
    EXPECT_EQ(p31.clicks("opthot"), 0);
    EXPECT_EQ(p31.clicks("optcold"), 0);
}

TEST(TubeProperties, TheTubesOwnClassAndShearResistanceWithEveryFormat)
{
    // A tube as its resistance routine leaves it: it writes tube_class, not sec_class, and sets the shear
    // resistance shown (400 kN) itself (mm2, mm4, mm3, kg/m, m2/m, kNm).
    tube_class = 2;
    sec_class = 4;
    sec_area = 9111;
    sec_it = 1.8856e8f;
    sec_iy = 9.428e7f;
    sec_wel_y = 6.285e5f;
    sec_wpl_y = 8.2e5f;
    sec_mass = 71.52f;
    sec_surface = 0.9425f;
    sec_vz_rd_shown = 400;
    sec_my_rd = 291.1f;
    Expect_texts_on_both_systems(Show_properties_tube, "p31", {
        {"osectionclass", "2", "2"},
        {"osta", "9111 mm2", "9111 mm2"},
        {"ostix", "1.886E+8 mm4", "1,886E+8 mm4"},
        {"ostiy", "9.428E+7 mm4", "9,428E+7 mm4"},
        {"ostwely", "6.285E+5 mm3", "6,285E+5 mm3"},
        {"ostwply", "8.200E+5 mm3", "8,200E+5 mm3"},
        {"ostg", "71.5 kg/m", "71,5 kg/m"},
        {"ostf", "0.943 m2/m", "0,943 m2/m"},
        {"ovzd", "400.0 kN", "400,0 kN"},
        {"omyd", "291.1 kNm", "291,1 kNm"},
    });
}

// A tube of known wall that cannot be verified (class 4, or a wall over 80 mm with a grade of the table)
// keeps its properties, which the analysis uses; its class and resistances say "not verifiable".
TEST(TubeProperties, TubeOfKnownWallThatCannotBeVerifiedShowsItsPropertiesOnly)
{
    tube_class = 4;
    sec_area = 9111;
    sec_iy = 9.428e7f;
    sec_my_rd = 291.1f;
    sec_valid = false;
    sec_stiffness_known = true;
    Show_properties_tube();
    const Recorded_form& p31 = Recorded_window("p31");
    EXPECT_EQ(p31.text("osta"), "9111 mm2");
    EXPECT_EQ(p31.text("ostiy"), "9.428E+7 mm4");
    for (const char* label : {"osectionclass", "ovzd", "omyd"})
        EXPECT_EQ(p31.text(label), "not verifiable") << label;
}

TEST(TubeProperties, TubeThatCannotBeVerifiedShowsNoFigures)
{
    tube_class = 3;
    sec_valid = false;
    sec_stiffness_known = false;
    Show_properties_tube();
    for (const char* label :
         {"osectionclass", "osta", "ostix", "ostiy", "ostwely", "ostwply", "ostg", "ostf", "ovzd", "omyd"})
        EXPECT_EQ(Recorded_window("p31").text(label), "not verifiable") << label;
}

TEST_F(TubeAndGeneral, GeneralStartValuesAsTheDialogShowsThem)
{
    Expect_texts_on_both_systems(Show_dimensions_general, "p41", {
        {"iident", "General", "General"},
        {"istax", "11000", "11000"},
        {"istaz", "3000", "3000"},
        {"istix", "8.000E+6", "8,000E+6"},
        {"istiy", "1.826E+8", "1,826E+8"},
        {"istiz", "6.300E+7", "6,300E+7"},
        {"istiw", "1.200E+12", "1,200E+12"},
        {"istwely", "1.300E+6", "1,300E+6"},
        {"istwply", "1.650E+6", "1,650E+6"},
    });
    const Recorded_form& p41 = Recorded_window("p41");
    EXPECT_EQ(p41.value("opMy1"), -1);
    EXPECT_EQ(p41.value("opMy3"), 0);
    EXPECT_FALSE(p41.window_visible());
}

// The seven stored characters without the blanks that pad them.
TEST_F(TubeAndGeneral, IdentificationShowsItsSevenCharacters)
{
    general_ident = "HE2    ";
    Show_dimensions_general();
    EXPECT_EQ(Recorded_window("p41").text("iident"), "HE2");

    general_ident = "HE 200 B";  // a text longer than the field keeps its first seven characters
    Show_dimensions_general();
    EXPECT_EQ(Recorded_window("p41").text("iident"), "HE 200");
}

TEST_F(TubeAndGeneral, ClassOptionOtherThanOneSelectsClassThree)
{
    const Recorded_form& p41 = Recorded_window("p41");
    for (int16_t option : {int16_t{3}, int16_t{9}, int16_t{0}}) {
        general_class_option = 1;
        Show_dimensions_general();
        general_class_option = option;
        Show_dimensions_general();
        EXPECT_EQ(p41.value("opMy3"), -1) << option;
        EXPECT_EQ(p41.value("opMy1"), 0) << option;
    }
    EXPECT_EQ(p41.clicks("opMy1"), 0);
    EXPECT_EQ(p41.clicks("opMy3"), 0);
}
