// The section dispatcher: self-weight per span, the closed families' buckling box, and the sections that
// cannot be verified.
#include <gtest/gtest.h>

#include "model/model.h"
#include "platform/windows.h"
#include "sections/section_dispatcher.h"

namespace {
TEST(StoreSelfWeight, MassPerHundredOnEverySpan)
{
    // 42.2 kg/m (HEA 200) is 0.422 kN/m with 100 kg/m counted as 1 kN/m.
    sec_mass = 42.2f;
    for (int16_t span = 1; span <= max_spans; ++span)
        Store_self_weight(span);
    for (int span = 1; span <= max_spans; ++span)
        EXPECT_EQ(self_weight_span[span], 42.2f / 100.0f) << span;
    EXPECT_NEAR(self_weight_span[3], 0.422f, 1e-7f);
}

TEST(StoreSelfWeight, ASpanOutsideOneToFiveWritesNothing)
{
    sec_mass = 50.0f;
    Store_self_weight(0);
    Store_self_weight(6);
    for (float w : self_weight_span)
        EXPECT_EQ(w, 0.0f);
}

struct Buckling_box_case {
    const char* label;
    int16_t type;
    int box_after;
};

class CalcSectionBucklingBox : public testing::TestWithParam<Buckling_box_case> {};

TEST_P(CalcSectionBucklingBox, ClosedSectionsUntickItOpenOnesLeaveIt)
{
    Main_form().set_value("Check_vipping", 1);
    section_type = GetParam().type;
    Calc_section(1);
    EXPECT_EQ(Recorded_window(main_window_name).value("Check_vipping"), GetParam().box_after);
}

INSTANTIATE_TEST_SUITE_P(
    Families, CalcSectionBucklingBox,
    testing::Values(Buckling_box_case{"hea", 1, 1}, Buckling_box_case{"unp", 16, 1},
                    Buckling_box_case{"mono_i", 22, 1}, Buckling_box_case{"general", 41, 1},
                    Buckling_box_case{"british_c", 103, 1}, Buckling_box_case{"shs_hot", 6, 0},
                    Buckling_box_case{"rhs_cold", 9, 0}, Buckling_box_case{"welded_box", 23, 0},
                    Buckling_box_case{"hat_box", 25, 0}, Buckling_box_case{"box_unequal", 27, 0},
                    Buckling_box_case{"tube", 31, 0}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(CalcSection, AnUnknownTypeIsNotVerifiable)
{
    // A damaged project file can hold any code; the previous family's section must not stand in for it.
    section_type = 10;
    sec_valid = true;
    Calc_section(1);
    EXPECT_FALSE(sec_valid);
}
}
