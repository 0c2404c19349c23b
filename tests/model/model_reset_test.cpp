// model_reset returns every group to its program-start values, so tests and a new start begin alike.
#include <gtest/gtest.h>

#include "model/model.h"

namespace {
// Each assignment moves one group's field off its start value, so a group that model_reset left
// out would keep it and fail below; the start values are not all zero, as annex_code "Euc" and
// section_type 1 show.
TEST(ModelReset, EveryGroupReturnsToItsStartValues)
{
    span_count = 3;
    span_length[3] = 4.5f;
    load_q2_point_p[10] = 7;
    n_load_q2_point = 10;
    annex_code = "Nor";
    section_type = 22;
    sec_iy = 1.0e9f;
    sec_zj_topc = -225.56;
    busy = true;
    steel_fy_table[30][2] = 335;
    print_option = "max2";
    print_span_width[5] = 34;
    print_moment_head = 2;

    model_reset();

    EXPECT_EQ(span_count, 0);
    EXPECT_EQ(span_length[3], 0.0f);
    EXPECT_EQ(load_q2_point_p[10], 0.0f);
    EXPECT_EQ(n_load_q2_point, 0);
    EXPECT_EQ(annex_code, "Euc");
    EXPECT_EQ(section_type, 1);
    EXPECT_EQ(sec_iy, 0.0f);
    EXPECT_EQ(sec_zj_topc, 0.0);
    EXPECT_FALSE(busy);
    EXPECT_EQ(steel_fy_table[30][2], 0.0f);
    EXPECT_EQ(print_option, "");
    EXPECT_EQ(print_span_width[5], 0.0f);
    EXPECT_EQ(print_moment_head, 0.0f);
    EXPECT_EQ(language_code, "Eng");
    EXPECT_EQ(design_situation, "610a");
}

// Setting the plain name and reading the group's member shows that both refer to the same storage,
// so resetting a group also resets what the plain names read.
TEST(ModelReset, NamesAreTheGroupsStorage)
{
    span_count = 2;
    EXPECT_EQ(beam_state.span_count, 2);
    sec_class = 4;
    EXPECT_EQ(current_section_state.sec_class, 4.0f);
}
}
