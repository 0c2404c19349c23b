// Opening a project, its steel half: the buckling summary with the check off and on, closed sections, the
// general section's load level, the families that keep their own input, the steel grade and fy, the
// general section's moduli and the box's weld option, the elastic-design box.
#include <gtest/gtest.h>

#include <string>

#include "analysis/recalculation.h"
#include "files/project_file_fixture.h"
#include "model/section_types.h"

namespace {
std::string level_picture(int option)
{
    return "Pic_loadlevel" + std::to_string(option);
}

class SteelReading : public Project_file_fixture {
protected:
    // The second run shows the buckling summary of a check that is on, with every picture and label that
    // either state shows visible, so that the file's state must set each of them.
    static void show_everything_of_the_summary()
    {
        Form& main = Main_form();
        main.set_value("Check_vipping", 1);
        main.set_enabled("Check_vipping", false);
        main.set_enabled("Fra_lat_tor", false);
        main.set_enabled("cmd_lat_buck", true);
        main.set_enabled("Fra_external_moment", false);
        for (const char* label : {"lbl_maks_moment_0", "lbl_maks_moment_1", "lbl_ext_mom_na", "lbl_m_acc_na",
                                  "Lbl_load_level_na", "Lbl_zdist"})
            main.set_visible(label, true);
        for (int option = 1; option <= 4; ++option)
            main.set_visible(level_picture(option), true);
        main.set_text("Lbl_zdist_val", "999");
    }

    // A file of section type `type` (its family's input as the model holds it) with the buckling check on.
    static Project_record file_of_type(int16_t type)
    {
        section_type = type;
        ltb_check_off = false;
        section_closed = false;
        return Saved_record();
    }
};

TEST_F(SteelReading, CheckOffWithAnOpenSectionShowsNotApplicable)
{
    ltb_check_off = true;
    ltb_max_abs_moment = true;
    const Project_record file = Saved_record();
    Restart_program();
    show_everything_of_the_summary();
    ASSERT_TRUE(Read_project(file));

    Form& main = Main_form();
    EXPECT_TRUE(ltb_check_off);
    EXPECT_FALSE(section_closed);
    EXPECT_EQ(main.value("Check_vipping"), 0);
    EXPECT_TRUE(main.enabled("Check_vipping"));
    EXPECT_TRUE(main.enabled("Fra_lat_tor"));
    EXPECT_FALSE(main.enabled("cmd_lat_buck"));
    EXPECT_TRUE(main.enabled("Fra_external_moment"));
    EXPECT_FALSE(main.visible("lbl_maks_moment_0"));
    EXPECT_FALSE(main.visible("lbl_maks_moment_1"));
    for (int option = 1; option <= 4; ++option)
        EXPECT_FALSE(main.visible(level_picture(option))) << option;
    for (const char* label : {"lbl_ext_mom_na", "lbl_m_acc_na", "Lbl_load_level_na"})
        EXPECT_TRUE(main.visible(label)) << label;
    EXPECT_FALSE(main.visible("Lbl_zdist"));
    EXPECT_EQ(main.text("Lbl_zdist_val"), "");
}

TEST_F(SteelReading, CheckOnShowsTheMomentOptionTheLevelAndZ)
{
    ltb_check_off = false;
    ltb_max_abs_moment = true;
    load_level_option = 3;
    load_level_z = 150.4f;
    const Project_record file = Saved_record();
    Restart_program();
    show_everything_of_the_summary();
    ltb_max_abs_moment = false;
    ASSERT_TRUE(Read_project(file));

    Form& main = Main_form();
    EXPECT_FALSE(ltb_check_off);
    EXPECT_TRUE(ltb_max_abs_moment);
    EXPECT_EQ(main.value("Check_vipping"), 1);
    EXPECT_TRUE(main.enabled("Check_vipping"));
    EXPECT_TRUE(main.enabled("Fra_lat_tor"));
    EXPECT_TRUE(main.enabled("cmd_lat_buck"));
    EXPECT_TRUE(main.enabled("Fra_external_moment"));
    EXPECT_TRUE(main.visible("lbl_maks_moment_0")) << "Maks.abs";
    EXPECT_FALSE(main.visible("lbl_maks_moment_1"));
    for (int option = 1; option <= 4; ++option)
        EXPECT_EQ(main.visible(level_picture(option)), option == 3) << option;
    for (const char* label : {"lbl_ext_mom_na", "lbl_m_acc_na", "Lbl_load_level_na"})
        EXPECT_FALSE(main.visible(label)) << label;
    EXPECT_TRUE(main.visible("Lbl_zdist"));
    EXPECT_EQ(main.text("Lbl_zdist_val"), "150") << "150.4 mm formatted \"0\"";
    EXPECT_EQ(load_level_z, 150.4f);
}

// A beam held at points on both flanges has no loaded-span check, only segment checks: after the pass of
// the Open, "Za=" shows the height they take, the top flange of the HEA 200, h / 2 = 190 / 2 = 95 mm (the
// file's typed z, 0, belongs to the typed level only).
TEST_F(SteelReading, ZaShowsTheHeightTheSegmentChecksTakeAfterOpen)
{
    ltb_check_off = false;
    load_level_option = 1;
    load_level_z = 0;
    for (int s = 1; s <= span_count; ++s)
        ltb_restraints_top[s] = ltb_restraints_bot[s] = 1;
    const Project_record file = Saved_record();
    Restart_program();
    show_everything_of_the_summary();
    ASSERT_TRUE(Read_project(file));
    Recalculate_all();

    ASSERT_TRUE(results_current);
    ASSERT_EQ(section_type, section_hea);
    ASSERT_FLOAT_EQ(sec_h, 190.0f);
    ASSERT_EQ(ltb_restraints_top[1], 1);
    EXPECT_EQ(Main_form().text("Lbl_zdist_val"), "95");
}

class ClosedSectionFile : public SteelReading, public testing::WithParamInterface<int16_t> {};

TEST_P(ClosedSectionFile, HasNoBucklingCheckToOffer)
{
    const Project_record file = file_of_type(GetParam());
    Restart_program();
    show_everything_of_the_summary();
    Main_form().set_enabled("Check_vipping", true);
    ASSERT_TRUE(Read_project(file));

    Form& main = Main_form();
    EXPECT_EQ(section_type, GetParam());
    EXPECT_TRUE(section_closed);
    Project_record again;
    ASSERT_TRUE(Write_project_steel_part(again, Save_command::save));
    EXPECT_EQ(again.section_closed, -1);
    EXPECT_EQ(main.value("Check_vipping"), 0);
    EXPECT_FALSE(main.enabled("Check_vipping"));
    EXPECT_FALSE(main.enabled("cmd_lat_buck"));
}

INSTANTIATE_TEST_SUITE_P(EveryClosedFamily, ClosedSectionFile,
                         testing::Values(section_shs_hot, section_rhs_hot, section_cfshs, section_cfrhs,
                                         section_welded_box, section_hat_box_equal, section_hat_box_unequal,
                                         section_box_unequal, section_tube),
                         [](const auto& info) { return "type_" + std::to_string(info.param); });

TEST_F(SteelReading, AGeneralSectionTakesItsLoadAtTheCentroid)
{
    load_level_option = 3;
    const Project_record file = file_of_type(section_general);
    Restart_program();
    show_everything_of_the_summary();
    Main_form().set_enabled("cbuttsupport", false);
    ASSERT_TRUE(Read_project(file));

    EXPECT_EQ(load_level_option, 2);
    for (int option = 1; option <= 4; ++option)
        EXPECT_EQ(Main_form().visible(level_picture(option)), option == 2) << option;
    EXPECT_FALSE(Main_form().enabled("cbuttsupport")) << "left as it was";
}

TEST_F(SteelReading, AnyOtherSectionEnablesTheStiffenerButton)
{
    const Project_record file = file_of_type(section_ipe);
    Restart_program();
    Main_form().set_enabled("cbuttsupport", false);
    ASSERT_TRUE(Read_project(file));
    EXPECT_TRUE(Main_form().enabled("cbuttsupport"));
}

TEST_F(SteelReading, OtherFamiliesKeepTheirOwnInput)
{
    // An HEA file: only row_hea comes from it.
    row_hea = 9;
    const Project_record hea_file = file_of_type(section_hea);
    // A box with unequal flanges: its web distance is box2_c, not the hat-shaped box's hsq2_c.
    box2_c = 31;
    hsq2_c = 7;
    const Project_record box_file = file_of_type(section_box_unequal);

    Restart_program();
    welded_i_h = 777;
    welded_i_b = 333;
    welded_i_tw = 11;
    welded_i_tf = 22;
    row_ipe = 4;
    ASSERT_TRUE(Read_project(hea_file));
    EXPECT_EQ(row_hea, 9);
    EXPECT_EQ(welded_i_h, 777.0f);
    EXPECT_EQ(welded_i_b, 333.0f);
    EXPECT_EQ(welded_i_tw, 11.0f);
    EXPECT_EQ(welded_i_tf, 22.0f);
    EXPECT_EQ(row_ipe, 4);

    Restart_program();
    hsq2_c = 12;
    ASSERT_TRUE(Read_project(box_file));
    EXPECT_EQ(box2_c, 31.0f);
    EXPECT_EQ(hsq2_c, 12.0f);
}

struct Grade_case {
    const char* label;
    int16_t stored_index;
    float stored_fy;
    bool user_defined;  // opens as the last grade of the table, the user's
};

void PrintTo(const Grade_case& c, std::ostream* os)
{
    *os << c.label;
}

class GradeOfTheFile : public SteelReading, public testing::WithParamInterface<Grade_case> {};

// The shipped table: row 2 is S355 (355 up to 40 mm, 335 over 40 mm), row 29 the user-defined grade.
TEST_P(GradeOfTheFile, KeepsTheDesignStrengthItWasSavedWith)
{
    const Grade_case& c = GetParam();
    steel_grade_index = c.stored_index;
    steel_fy = c.stored_fy;
    const Project_record file = Saved_record();
    Restart_program();
    ASSERT_EQ(steel_grade_last, 29);
    ASSERT_EQ(steel_grade_name[2], "S355");
    ASSERT_TRUE(Read_project(file));

    const int16_t expected = c.user_defined ? steel_grade_last : c.stored_index;
    EXPECT_EQ(steel_grade_index, expected);
    EXPECT_EQ(steel_fy, c.stored_fy);
    EXPECT_EQ(Main_form().list_index("cbofyk"), expected);
    EXPECT_EQ(Main_form().enabled("ifyk"), c.user_defined) << "fy is typed for the user's grade only";
}

INSTANTIATE_TEST_SUITE_P(
    Grades, GradeOfTheFile,
    testing::Values(Grade_case{"S355 up to 40 mm", 2, 355.0f, false},
                    Grade_case{"S355 over 40 mm", 2, 335.0f, false},
                    Grade_case{"row 2 with another fy", 2, 420.0f, true},
                    Grade_case{"a row past the table", 40, 355.0f, true},
                    Grade_case{"the user-defined grade", 29, 400.0f, true}),
    [](const auto& info) { return "index_" + std::to_string(info.param.stored_index) + "_fy_" +
                                  std::to_string(static_cast<int>(info.param.stored_fy)); });

// The lowest yield strength a file may hold (a typed one below 50 N/mm2 is refused as the fields refuse it).
TEST_F(SteelReading, TheLowestYieldStrengthShowsTwoDigits)
{
    steel_fy = 50.0f;
    const Project_record file = Saved_record();
    Restart_program();
    ASSERT_TRUE(Read_project(file));
    EXPECT_EQ(steel_fy, 50.0f);
    EXPECT_EQ(Main_form().text("ifyk"), "50") << "format \"#00\"";

    // Open's pass writes the strength again with the three digits of every pass.
    Recalculate_all();
    EXPECT_EQ(steel_fy, 50.0f) << "the user-defined grade keeps the file's fy";
    EXPECT_EQ(Main_form().text("ifyk"), "050") << "format \"#000\"";
}

TEST_F(SteelReading, TheGeneralSectionsModuliComeOnlyFromAFileThatHoldsThem)
{
    general_wely = 2.2e6f;
    general_wply = 2.5e6f;
    general_class_option = 3;
    general_ident = "GIRDER7";
    const Project_record file = file_of_type(section_general);
    // The same file as the first layout wrote it: 0 in the spare integer and in slots 9 and 10.
    Project_record first_layout = file;
    first_layout.general_class_option = 0;
    first_layout.dimension_slot[8] = 0;
    first_layout.dimension_slot[9] = 0;

    Restart_program();
    ASSERT_TRUE(Read_project(file));
    EXPECT_EQ(general_wely, 2.2e6f);
    EXPECT_EQ(general_wply, 2.5e6f);
    EXPECT_EQ(general_class_option, 3);
    EXPECT_EQ(general_ident, "GIRDER7");

    Restart_program();
    const float wely = general_wely;
    const float wply = general_wply;
    ASSERT_EQ(general_class_option, 1);
    ASSERT_TRUE(Read_project(first_layout));
    EXPECT_EQ(general_wely, wely);
    EXPECT_EQ(general_wply, wply);
    EXPECT_EQ(general_class_option, 1);
    EXPECT_EQ(general_ident, "GIRDER7");
}

TEST_F(SteelReading, TheWeldedBoxTakesItsWeldOption)
{
    box_weld_option = 1;
    const Project_record no_file = file_of_type(section_welded_box);
    box_weld_option = 0;
    const Project_record yes_file = file_of_type(section_welded_box);
    Restart_program();
    ASSERT_TRUE(Read_project(no_file));
    EXPECT_EQ(box_weld_option, 1);
    ASSERT_TRUE(Read_project(yes_file));
    EXPECT_EQ(box_weld_option, 0);
}

// A flag of any other value is refused with the file: the box could not show it.
TEST_F(SteelReading, TheElasticDesignBoxFollowsTheStoredFlag)
{
    const struct {
        int16_t stored;
        int before, after;
        bool read;
    } cases[] = {{-1, 0, 1, true}, {0, 1, 0, true}, {1, 0, 0, false}, {1, 1, 1, false}};
    for (const auto& c : cases) {
        option_elastic_design = c.stored;
        const Project_record file = Saved_record();
        Restart_program();
        Main_form().set_value("CheckElastic", c.before);
        const int16_t option_before = option_elastic_design;
        EXPECT_EQ(Read_project(file), c.read) << "stored " << c.stored;
        EXPECT_EQ(option_elastic_design, c.read ? c.stored : option_before);
        EXPECT_EQ(Main_form().value("CheckElastic"), c.after) << "stored " << c.stored << ", box " << c.before;
    }
}
}
