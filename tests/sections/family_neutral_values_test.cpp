// Every family of the rolled, welded doubly symmetric, tube and general sections returns the values only the
// singly symmetric I computes to neutral, so a section never inherits them from the family chosen before.
#include <gtest/gtest.h>

#include <string>

#include "model/model.h"
#include "sections/british_sections.h"
#include "sections/channels_and_inp.h"
#include "sections/circular_tube.h"
#include "sections/general_section.h"
#include "sections/rolled_i_sections.h"
#include "sections/welded_i_section.h"

namespace {
struct Family_case {
    std::string name;
    int16_t type;
    void (*first_step)();
};

class Family_first_step : public testing::TestWithParam<Family_case> {};

// The tables are empty here, so the table families load nothing: the values are cleared even then.
TEST_P(Family_first_step, ClearsTheMonoSymmetryValues)
{
    section_type = GetParam().type;
    welded_i_h = 600;
    welded_i_b = 300;
    welded_i_tw = 12;
    welded_i_tf = 20;
    tube_d = 300;
    tube_t = 10;
    ltb_psi_f_top = -0.78f;
    ltb_psi_f_bot = 0.78f;
    sec_zj_topc = -225.56;
    sec_zj_botc = 180.44f;
    sec_z_shear_centre = -163.59f;
    GetParam().first_step();
    EXPECT_EQ(ltb_psi_f_top, 0);
    EXPECT_EQ(ltb_psi_f_bot, 0);
    EXPECT_EQ(sec_zj_topc, 0);
    EXPECT_EQ(sec_zj_botc, 0);
    EXPECT_EQ(sec_z_shear_centre, 0);
}

INSTANTIATE_TEST_SUITE_P(Sections, Family_first_step,
                         testing::Values(Family_case{"RolledI", 1, &Load_rolled_I_row},
                                         Family_case{"Upe", 5, &Load_UPE_row},
                                         Family_case{"Unp", 16, &Load_UNP_row},
                                         Family_case{"Inp", 15, &Load_INP_row},
                                         Family_case{"WeldedI", 21, &Plate_properties_welded_I},
                                         Family_case{"Tube", 31, &Tube_properties},
                                         Family_case{"General", 41, &Load_general_profile},
                                         Family_case{"BritishI", 101, &Load_UB_UC_UBP_row},
                                         Family_case{"Joist", 102, &Load_J_row},
                                         Family_case{"BritishChannel", 103, &Load_PFC_CH_row}),
                         [](const auto& info) { return info.param.name; });
}
