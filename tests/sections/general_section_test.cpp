// The general section: its current-section values, resistances and load level.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "checks/whole_beam_fixture.h"
#include "model/model.h"
#include "model/section_types.h"
#include "platform/windows.h"
#include "sections/general_section.h"

namespace {
// The typed properties of the test's general section.
void set_general_properties(int16_t class_option)
{
    general_a = 10000;
    general_az = 4000;
    general_iy = 5e8;
    general_iz = 4e7;
    general_it = 1e6;
    general_iw = 2e12;
    general_wely = 2e6;
    general_wply = 2.3e6;
    general_class_option = class_option;
}

void set_general_section(int16_t class_option)
{
    set_general_properties(class_option);
    steel_density = 7850;
    // S355 table grade (rows 0, 1 and the user-defined grade): 355 up to 40 mm, 335 above
    steel_grade_last = 2;
    steel_grade_index = 0;
    steel_fy_table[0][1] = 355;
    steel_fy_table[0][2] = 335;
    gamma_m0 = 1.05f;
    gamma_m1 = 1.1f;
    eta = 1.2f;
}

TEST(General_section, TypedPropertiesBecomeTheCurrentSection)
{
    set_general_section(1);
    Load_general_profile();
    ASSERT_TRUE(sec_valid);
    EXPECT_EQ(sec_area, 10000);
    EXPECT_EQ(sec_iy, 5e8f);
    EXPECT_EQ(sec_iz, 4e7f);
    EXPECT_EQ(sec_it, 1e6f);
    EXPECT_EQ(sec_iw, 2e12f);
    EXPECT_EQ(sec_wel_y, 2e6f);
    EXPECT_EQ(sec_wpl_y, 2.3e6f);
    EXPECT_NEAR(sec_mass, 78.5, 1e-4);  // 7850 x 10000 / 1e6
    EXPECT_EQ(sec_h, 1000);
    EXPECT_EQ(sec_b, 300);
    EXPECT_EQ(sec_class, 1);
    EXPECT_EQ(sec_caption, "General profile");
    EXPECT_EQ(Recorded_window(main_window_name).text("obeam"), "General profile");
}

struct Modulus_case {
    std::string name;
    int16_t class_option;
    int16_t elastic_option;
    float expected_w;
};

class General_section_modulus : public testing::TestWithParam<Modulus_case> {};

TEST_P(General_section_modulus, FollowsTheClassOptionAndTheElasticOption)
{
    set_general_section(GetParam().class_option);
    option_elastic_design = GetParam().elastic_option;
    Load_general_profile();
    General_profile_resistance();
    EXPECT_EQ(sec_w_used, GetParam().expected_w);
    // My,Rd = W fy / gamma_M0; for lateral-torsional buckling gamma_M0 My,Rd / gamma_M1 = W fy / gamma_M1
    EXPECT_NEAR(sec_my_rd, GetParam().expected_w * 355 / 1.05 / 1e6, 1e-4);
    EXPECT_EQ(general_my_rd, sec_my_rd);
    EXPECT_NEAR(sec_my_rd_m1, GetParam().expected_w * 355 / 1.1 / 1e6, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Sections, General_section_modulus,
                         testing::Values(Modulus_case{"ClassOneTwoPlastic", 1, 0, 2.3e6f},
                                         Modulus_case{"ClassOneTwoElasticOption", 1, -1, 2e6f},
                                         Modulus_case{"ClassThreeAlwaysElastic", 3, 0, 2e6f},
                                         Modulus_case{"ClassThreeWithTheOption", 3, -1, 2e6f}),
                         [](const auto& info) { return info.param.name; });

TEST(General_section, ShearFromTheTypedShearAreaWithoutEta)
{
    // The typed Az may be a catalogue Av, which eta would overstate: Av = 4000 mm2 as typed (eta 1.2 not
    // applied); V = 4000 x 355 / (sqrt(3) x 1.05) / 1000 = 780.8 kN
    set_general_section(1);
    Load_general_profile();
    General_profile_resistance();
    EXPECT_NEAR(sec_shear_area, 4000, 1e-3);
    EXPECT_NEAR(sec_v_rd, 780.8, 0.05);
    EXPECT_NEAR(sec_v_rd, 4000 * 355 / (std::sqrt(3.0) * 1.05) / 1000, 1e-3);
    EXPECT_EQ(sec_vz_rd_shown, sec_v_rd);
}

TEST(General_section, ShearUtilisationOfAWholeBeamTakesAzAsTyped)
{
    // Given a general section with Az 1000 mm2 and plates of 25 mm in S355 under the recommended annex
    // ("Euc": eta 1.2, gamma_M0 1.0) on two 6 m spans under G 10 kN/m: Vpl,Rd = 1000 x 355 / sqrt(3) / 1000
    // = 205.0 kN (with eta it was 246.0). The largest shear, at the interior support, is 0.625 x 1.35 x 10 x 6
    // = 50.625 kN, so the shear utilisation is 50.625 / 205.0 = 0.2470.
    Start_whole_beam({6, 6}, "R", "R");
    annex_code = "Euc";
    psi0_index_q1 = psi0_index_q2 = 5;
    Type_uniform_load(Load_case::g, 0, 1, "10");
    Type_uniform_load(Load_case::g, 1, 2, "10");
    section_type = section_general;
    set_general_properties(1);
    general_az = 1000;
    general_t = 25;
    Recalculate_whole_beam();
    EXPECT_EQ(eta, 1.2f);
    EXPECT_NEAR(sec_v_rd, 205.0, 0.05);
    EXPECT_NEAR(sec_v_rd, 1000 * 355 / std::sqrt(3.0) / 1000, 1e-3);
    EXPECT_NEAR(uf_v_max[1], 50.625 / (1000 * 355 / std::sqrt(3.0) / 1000), 1e-4);
}

TEST(General_section, YieldStrengthFollowsTheStoredThickness)
{
    // S355: 355 up to 40 mm, 335 above (EN 1993-1-1 Table 3.1); no stored thickness counts as thin plates.
    struct Case { float t; float fy; };
    for (const Case& c : {Case{25, 355}, Case{40, 355}, Case{40.5f, 335}, Case{60, 335}, Case{0, 355}}) {
        set_general_section(1);
        general_t = c.t;
        Load_general_profile();
        General_profile_resistance();
        EXPECT_EQ(steel_fy, c.fy) << c.t;
        // My,Rd = Wpl,y fy / gamma_M0
        EXPECT_NEAR(sec_my_rd, 2.3e6 * c.fy / 1.05 / 1e6, 1e-3) << c.t;
    }
}

TEST(General_section, PropertyThatIsNotPositiveIsNotComputed)
{
    set_general_section(1);
    general_wply = 0;
    sec_my_rd = 9;
    Load_general_profile();
    General_profile_resistance();
    EXPECT_FALSE(sec_valid);
    EXPECT_EQ(sec_my_rd, 9);
}

TEST(General_section, LoadLevelIsFixedAtTheCentroid)
{
    Fix_load_level_general_profile();
    Recorded_form& buckling = Recorded_window("frm_Zolm_EC3_vipping");
    for (const char* option : {"load1_level", "loadl2", "loadl3", "loadl4"})
        EXPECT_FALSE(buckling.enabled(option)) << option;
    EXPECT_FALSE(buckling.visible("Txt_zdist"));
    EXPECT_FALSE(buckling.enabled("Lbl_zdist"));
    EXPECT_FALSE(buckling.enabled("Lbl_loadlevel"));
    Recorded_form& main = Recorded_window(main_window_name);
    EXPECT_FALSE(main.visible("Pic_loadlevel1"));
    EXPECT_TRUE(main.visible("Pic_loadlevel2"));
    EXPECT_FALSE(main.visible("Pic_loadlevel3"));
    EXPECT_FALSE(main.visible("Pic_loadlevel4"));
}
}
