// The steel of the general-data tests: S355 as the shipped material table gives it (row 2), E 210000 N/mm2,
// gamma_M0 = gamma_M1 = 1.05, a welded I of class 1 without any design option.
#pragma once
#include <gtest/gtest.h>

#include "model/model.h"
#include "sections/material_table.h"

inline void Use_general_data_example()
{
    program_folder = ZOLM_BUILD_DATA_DIR;
    ASSERT_TRUE(Read_material_table());
    steel_grade_index = 2;
    steel_fy = 355;
    steel_e_modulus = 210000;
    gamma_m0 = 1.05f;
    gamma_m1 = 1.05f;
    section_type = section_welded_i;
    sec_class = 1;
}
