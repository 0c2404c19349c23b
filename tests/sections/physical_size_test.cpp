// The smallest section the program verifies: a plate of 0.1 mm, and gross properties no smaller than those
// of a square plate of that side. Below it the section is not verifiable instead of giving
// infinite utilisations.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis/recalculation.h"
#include "model/model.h"
#include "platform/windows.h"
#include "sections/section_dispatcher.h"
#include "support/default_project.h"
#include "support/section_helpers.h"

namespace {
void Welded_i(float tw)
{
    section_type = section_welded_i;
    welded_i_h = 500;
    welded_i_b = 200;
    welded_i_tw = tw;
    welded_i_tf = 15;
}

// A general section of the given properties, scaled from 10000 mm2, 5e8 mm4 and 2e6 mm3.
void General(float scale)
{
    section_type = section_general;
    general_a = 10000 * scale;
    general_az = 4000 * scale;
    general_iy = 5e8f * scale;
    general_iz = 4e7f * scale;
    general_it = 1e6f * scale;
    general_iw = 0;
    general_wely = 2e6f * scale;
    general_wply = 2.3e6f * scale;
    general_t = 10;
}

// A 5 mm tube: d / t = 50 for the 0.1 mm wall, within class 3 (90 eps^2 = 59.6 for S355).
void Tube(float t)
{
    section_type = section_tube;
    tube_d = 5;
    tube_t = t;
}

struct Size_case {
    const char* label;
    void (*make)();
    bool verifiable;
};

class PhysicalSize : public testing::TestWithParam<Size_case> {};

TEST_P(PhysicalSize, SectionsBelowThePhysicalSizesAreNotVerifiable)
{
    Use_one_table_grade_s355();
    GetParam().make();
    Calc_section(1);
    EXPECT_EQ(sec_valid, GetParam().verifiable);
    // Below the physical sizes the section's stiffness is no steel section's either: no analysis with it.
    EXPECT_EQ(sec_stiffness_known, GetParam().verifiable);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicalSize,
    testing::Values(Size_case{"web_0_1_mm", [] { Welded_i(0.1f); }, true},
                    Size_case{"web_0_09_mm", [] { Welded_i(0.09f); }, false},
                    Size_case{"tube_wall_0_1_mm", [] { Tube(0.1f); }, true},
                    Size_case{"tube_wall_0_05_mm", [] { Tube(0.05f); }, false},
                    Size_case{"general_section", [] { General(1); }, true},
                    // Iy 5e-22 mm4: far below the 8.3e-6 mm4 of a 0.1 mm square.
                    Size_case{"general_scaled_1e_30", [] { General(1e-30f); }, false},
                    Size_case{"general_wel_below_square", [] {
                                  General(1);
                                  general_wely = 1e-4f;  // below 0.1^3 / 6 = 1.67e-4 mm3
                              }, false},
                    Size_case{"general_area_nan", [] {
                                  General(1);
                                  general_a = std::nanf("");
                              }, false}),
    [](const testing::TestParamInfo<Size_case>& info) { return std::string(info.param.label); });

// Section values of 1e-30 (a project file, or the general-section dialog) once gave infinite utilisations
// that were not marked not verifiable: now every span shows "n/v" and the results are not current.
TEST(PhysicalSizePass, GeneralSectionOfTinyPropertiesShowsEverySpanNotVerifiable)
{
    Start_default_project();
    General(1e-30f);

    Recalculate_all();

    EXPECT_FALSE(results_current);
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(Recorded_window(main_window_name).text(Control_name("Lbl_mom", k)), "n/v") << k;
}
}
