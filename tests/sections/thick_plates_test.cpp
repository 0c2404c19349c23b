// Sections of plates thicker than the material table reaches (over 80 mm), recalculated on a whole beam: a
// grade of the table leaves every span not verifiable, the user-defined grade with its typed fy does not.
#include <gtest/gtest.h>

#include <string>

#include "checks/whole_beam_fixture.h"
#include "model/model.h"
#include "model/section_types.h"

namespace {

// Two 6 m spans under G 10 kN/m with the section set by `set_section`, recalculated.
template <class Set_section>
void Recalculate_two_spans(Set_section set_section)
{
    Start_whole_beam({6, 6}, "R", "R");
    Type_uniform_load(Load_case::g, 0, 1, "10");
    Type_uniform_load(Load_case::g, 1, 2, "10");
    set_section();
    busy = true;
    Recalculate_all();
}

void Welded_i(float tf)
{
    section_type = section_welded_i;
    welded_i_h = 1000;
    welded_i_b = 400;
    welded_i_tw = 20;
    welded_i_tf = tf;
}

TEST(ThickPlates, WeldedIOf80MmFlangesTakesTheSecondColumn)
{
    // I 1000 x 400 x 20 x 80 in S355: the governing thickness 80 mm takes the 40-80 mm value, 335 N/mm2.
    Recalculate_two_spans([] { Welded_i(80); });
    EXPECT_TRUE(sec_valid);
    EXPECT_EQ(steel_fy, 335);
    for (int s = 1; s <= 2; ++s) {
        EXPECT_NE(Bending_label(s), "n/v") << s;
        EXPECT_NE(Bending_label(s), "") << s;
    }
}

struct Thick_case {
    const char* name;
    void (*set_section)();
    bool verifiable;
};

class Thick_plate_section : public testing::TestWithParam<Thick_case> {};

TEST_P(Thick_plate_section, TableGradeBeyond80MmIsNotVerifiable)
{
    const Thick_case& c = GetParam();
    Recalculate_two_spans(c.set_section);
    EXPECT_EQ(sec_valid, c.verifiable);
    for (int s = 1; s <= 2; ++s) {
        EXPECT_EQ(Bending_label(s) == "n/v", !c.verifiable) << s;
        EXPECT_EQ(Shear_label(s) == "n/v", !c.verifiable) << s;
    }
    // The yield strength shown (and saved) is still the table's 40-80 mm value, or the typed one.
    EXPECT_EQ(steel_fy, c.verifiable ? 300 : 335);
    EXPECT_EQ(Recorded_window(main_window_name).text("ifyk"), c.verifiable ? "300" : "335");
}

INSTANTIATE_TEST_SUITE_P(
    Sections, Thick_plate_section,
    testing::Values(Thick_case{"welded_i_flange_80_5_mm", [] { Welded_i(80.5f); }, false},
                    Thick_case{"tube_wall_85_mm",
                               [] {
                                   section_type = section_tube;
                                   tube_d = 1000;
                                   tube_t = 85;
                               },
                               false},
                    Thick_case{"user_grade_flange_85_mm",
                               [] {
                                   Welded_i(85);
                                   steel_grade_index = steel_grade_last;
                                   steel_fy = 300;
                               },
                               true}),
    [](const testing::TestParamInfo<Thick_case>& info) { return std::string(info.param.name); });

}
