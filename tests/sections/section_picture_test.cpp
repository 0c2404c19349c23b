// Which icon the main window's section button shows, by type, subtype and option.
#include <gtest/gtest.h>

#include <functional>

#include "model/model.h"
#include "platform/windows.h"
#include "sections/section_picture.h"

namespace {
// Each case pairs a section type with an optional setup of the subtype or option its icon depends
// on, and the icon name the button should show afterwards.
struct Icon_case {
    const char* label;
    int16_t type;
    // May be null for types whose icon depends on nothing but the type.
    std::function<void()> given;
    const char* icon;  // "" = the button keeps its picture
};

class SectionPicture : public testing::TestWithParam<Icon_case> {};

TEST_P(SectionPicture, ShowsTheFamilyIcon)
{
    const auto& c = GetParam();
    // Seeding the button with "previous" lets a case tell a kept picture from a newly set one:
    // where the expected icon is empty, this name must still be there after the call.
    Main_form().set_icon("cmd_pic1a", "previous");
    section_type = c.type;
    // Null for plain types, so the setup call is skipped rather than invoked on an empty function.
    if (c.given)
        c.given();
    Show_section_picture();
    // An empty icon string stands for "keep the picture"; for example the British U subtype 4 and
    // type 10 cases both expect "previous".
    const std::string expected = *c.icon ? c.icon : "previous";
    EXPECT_EQ(Recorded_window(main_window_name).icon("cmd_pic1a"), expected);
}

// Each case's label becomes its test name through the final lambda.
INSTANTIATE_TEST_SUITE_P(
    Types, SectionPicture,
    testing::Values(
        Icon_case{"heb", 2, nullptr, "pic_hea"}, Icon_case{"ipe", 4, nullptr, "pic_ipe"},
        Icon_case{"upe", 5, nullptr, "pic_upe"}, Icon_case{"cold_shs", 8, nullptr, "pic_shs"},
        Icon_case{"rhs_upright", 7, [] { rhs_upright = 1; }, "pic_rhs"},
        Icon_case{"rhs_turned", 9, [] { rhs_upright = 0; }, "pic_rhsw"},
        Icon_case{"inp", 15, nullptr, "pic_inp"}, Icon_case{"unp", 16, nullptr, "pic_unp"},
        Icon_case{"general", 41, nullptr, "pic_i"},
        Icon_case{"mono_top_wider", 22, [] { mono_i_b1 = 300; mono_i_b2 = 200; }, "pic_it"},
        Icon_case{"mono_equal_flanges", 22, [] { mono_i_b1 = 250; mono_i_b2 = 250; }, "pic_ib"},
        Icon_case{"box_with_a", 23, [] { box_a = 50; }, "pic_box"},
        Icon_case{"box_a_zero", 23, [] { box_a = 0; }, "pic_box_1"},
        Icon_case{"hsq_no_flange_load", 24, [] { hsq_flange_load_option = 1; }, "pic_hsq1"},
        Icon_case{"hsq_flange_load", 24, [] { hsq_flange_load_option = 0; }, "pic_hsq1L"},
        Icon_case{"hsq2_flange_load", 25, [] { hsq_flange_load_option = 0; }, "pic_hsq2L"},
        Icon_case{"box2", 27, nullptr, "pic_box2"}, Icon_case{"tube", 31, nullptr, "pic_tube"},
        Icon_case{"ubp", 101, [] { british_u_subtype = 3; }, "pic_ubp"},
        Icon_case{"british_u_unknown_subtype", 101, [] { british_u_subtype = 4; }, ""},
        Icon_case{"j", 102, nullptr, "pic_j"}, Icon_case{"ch", 103, [] { british_c_subtype = 2; }, "pic_ch"},
        Icon_case{"british_c_unknown_subtype", 103, [] { british_c_subtype = 0; }, ""},
        Icon_case{"unknown_type", 10, nullptr, ""}),
    [](const auto& info) { return std::string(info.param.label); });
}
