// The section family codes and the family groups: every code a project file can hold, and codes that are no
// family, against the groups the checks and displays expect.
#include <gtest/gtest.h>

#include <string>

#include "model/section_types.h"

namespace {
struct Family_case {
    const char* label;
    int code;       // the code as the project file stores it
    int16_t named;  // the constant the program uses for it
    bool closed;
    bool i_family;
    bool channel;
    bool welded;
    bool from_table;
    bool hat_shaped;
};

class SectionTypes : public testing::TestWithParam<Family_case> {};

TEST_P(SectionTypes, FamilyGroupsOfTheCode)
{
    const Family_case& c = GetParam();
    EXPECT_EQ(c.named, c.code);
    EXPECT_EQ(Is_closed_section(c.code), c.closed);
    EXPECT_EQ(Is_i_family(c.code), c.i_family);
    EXPECT_EQ(Is_channel(c.code), c.channel);
    EXPECT_EQ(Is_welded(c.code), c.welded);
    EXPECT_EQ(Is_from_profile_table(c.code), c.from_table);
    EXPECT_EQ(Is_hat_shaped_box(c.code), c.hat_shaped);
}

// Closed: the hollow sections 6 to 9, the boxes 23, 24, 25, 27 and the tube 31; every other family is open.
// Channels: UPE, UNP and the British PFC/CH. Welded: 21 to 25 and 27. From a table: the rolled families 1 to
// 9, 15, 16 and the British 101 to 103. Hat-shaped: 24 and 25.
INSTANTIATE_TEST_SUITE_P(
    EveryCode, SectionTypes,
    testing::Values(
        Family_case{"hea", 1, section_hea, false, true, false, false, true, false},
        Family_case{"heb", 2, section_heb, false, true, false, false, true, false},
        Family_case{"hem", 3, section_hem, false, true, false, false, true, false},
        Family_case{"ipe", 4, section_ipe, false, true, false, false, true, false},
        Family_case{"upe", 5, section_upe, false, true, true, false, true, false},
        Family_case{"shs_hot", 6, section_shs_hot, true, false, false, false, true, false},
        Family_case{"rhs_hot", 7, section_rhs_hot, true, false, false, false, true, false},
        Family_case{"cfshs", 8, section_cfshs, true, false, false, false, true, false},
        Family_case{"cfrhs", 9, section_cfrhs, true, false, false, false, true, false},
        Family_case{"inp", 15, section_inp, false, true, false, false, true, false},
        Family_case{"unp", 16, section_unp, false, true, true, false, true, false},
        Family_case{"welded_i", 21, section_welded_i, false, true, false, true, false, false},
        Family_case{"mono_i", 22, section_mono_i, false, false, false, true, false, false},
        Family_case{"welded_box", 23, section_welded_box, true, false, false, true, false, false},
        Family_case{"hat_box_equal", 24, section_hat_box_equal, true, false, false, true, false, true},
        Family_case{"hat_box_unequal", 25, section_hat_box_unequal, true, false, false, true, false, true},
        Family_case{"box_unequal", 27, section_box_unequal, true, false, false, true, false, false},
        Family_case{"tube", 31, section_tube, true, false, false, false, false, false},
        Family_case{"general", 41, section_general, false, false, false, false, false, false},
        Family_case{"ub_uc_ubp", 101, section_british_u, false, true, false, false, true, false},
        Family_case{"j", 102, section_british_j, false, true, false, false, true, false},
        Family_case{"pfc_ch", 103, section_british_c, false, true, true, false, true, false}),
    [](const auto& info) { return std::string(info.param.label); });

// Codes beside and between the families (a damaged project file) belong to no group, so no check or display
// takes them for a family.
class NoFamilyCode : public testing::TestWithParam<int> {};

TEST_P(NoFamilyCode, BelongsToNoGroup)
{
    const int code = GetParam();
    EXPECT_FALSE(Is_closed_section(code));
    EXPECT_FALSE(Is_i_family(code));
    EXPECT_FALSE(Is_channel(code));
    EXPECT_FALSE(Is_welded(code));
    EXPECT_FALSE(Is_from_profile_table(code));
    EXPECT_FALSE(Is_hat_shaped_box(code));
}

INSTANTIATE_TEST_SUITE_P(Gaps, NoFamilyCode, testing::Values(-1, 0, 10, 14, 17, 20, 26, 28, 30, 32, 40, 42, 100, 104));

// The subtypes that pick the British table within a family, as the project file stores them.
TEST(SectionTypes, BritishSubtypeCodes)
{
    EXPECT_EQ(british_ub, 1);
    EXPECT_EQ(british_uc, 2);
    EXPECT_EQ(british_ubp, 3);
    EXPECT_EQ(british_pfc, 1);
    EXPECT_EQ(british_ch, 2);
}
}
