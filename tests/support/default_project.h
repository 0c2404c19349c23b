// The new project as the program starts it, entered headless for a test of whole passes: two 5 m spans on
// simple supports, G 2 kN/m and Q1 4 kN/m on every span, HEA 200 (row 5) in S355 (row 2 of the shipped
// material table), E = 210000 N/mm2, annex "Euc" with psi0 0.7 (index 5), expression 6.10a, one
// combination, self-weight and buckling check off.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "analysis/calc_points.h"
#include "input/load_dialog_fixture.h"
#include "model/model.h"
#include "model/section_types.h"
#include "sections/material_table.h"
#include "sections/profile_table_readers.h"

inline void Start_default_project()
{
    program_folder = ZOLM_BUILD_DATA_DIR;
    ASSERT_TRUE(Read_material_table());
    ASSERT_TRUE(Read_profile_tables().empty());
    steel_grade_index = 2;
    steel_density = 7850;
    section_type = 1;
    row_hea = 5;
    annex_code = "Euc";
    psi0_index_q1 = psi0_index_q2 = 5;
    steel_e_input = 210000;
    design_situation = "610a";
    load_combination_type = 1;
    ltb_check_off = true;
    Make_beam(2, 5.0f);
    start_support_code = end_support_code = "R";
    Make_calc_points(n_calc_points, 50, calc_point_x);
    Make_calc_points(n_table_points, 10, table_point_x);
    for (int row = 0; row < 2; ++row) {
        const std::string span = std::to_string(row + 1);
        Type_row(Load_case::g, Load_kind::uniform, row, {span, "2"});
        Type_row(Load_case::q1, Load_kind::uniform, row, {span, "4"});
    }
    busy = true;
}

// The default project with a hat-shaped box of unequal flanges as its dialog starts it (285 x 300 / 430, c 5,
// tw 6, tf 25 / 15), flange loading on, and only G, of the given line load, on both spans.
inline void Start_hat_box_project(const char* g_load)
{
    Start_default_project();
    section_type = section_hat_box_unequal;
    hsq2_h = 285;
    hsq2_b1 = 300;
    hsq2_b2 = 430;
    hsq2_c = 5;
    hsq2_tw = 6;
    hsq2_tf1 = 25;
    hsq2_tf2 = 15;
    hsq_flange_load_option = 0;
    for (int row = 0; row < 2; ++row) {
        Type_row(Load_case::g, Load_kind::uniform, row, {std::to_string(row + 1), g_load});
        Type_row(Load_case::q1, Load_kind::uniform, row, {"", ""});
    }
}
