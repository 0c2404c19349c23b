// Helpers of the section tests: the program's start-up state for sections, and the centroid and second moment
// of a section summed from horizontal rectangles (an effective section assembled by hand).
#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "model/model.h"
#include "sections/material_table.h"
#include "sections/profile_table_readers.h"

// Tables read from `folder`, S355 (row 2 of the shipped material table), gamma_M0 = gamma_M1 = 1.0, eta 1.2,
// density 7850 kg/m3.
inline void Start_with_tables(const std::string& folder)
{
    program_folder = folder;
    (void)Read_material_table();
    (void)Read_profile_tables();
    steel_grade_index = 2;
    gamma_m0 = 1.0f;
    gamma_m1 = 1.0f;
    eta = 1.2f;
    steel_density = 7850.0f;
}

// A material table of one grade, 355 N/mm2 up to 40 mm and 335 above, before the user's row; that grade
// chosen, with gamma_M0 = gamma_M1 = 1.0, eta 1.2 and density 7850 kg/m3.
inline void Use_one_table_grade_s355()
{
    steel_grade_last = 1;
    steel_grade_index = 0;
    steel_fy_table[0][1] = 355;
    steel_fy_table[0][2] = 335;
    steel_density = 7850;
    gamma_m0 = 1.0f;
    gamma_m1 = 1.0f;
    eta = 1.2f;
}

// Steel of yield strength fy (N/mm2) with the section tests' factors: eps = sqrt(235 / fy), gamma_M0 =
// gamma_M1 = 1.0, eta 1.2, density 7850 kg/m3.
inline void Set_test_steel(float fy)
{
    steel_density = 7850;
    steel_fy = fy;
    sec_eps = static_cast<float>(std::sqrt(235.0 / fy));
    gamma_m0 = 1.0f;
    gamma_m1 = 1.0f;
    eta = 1.2f;
}

// A rectangle of width w between the depths upper and lower (mm, measured down from one face).
struct Rect {
    double w, upper, lower;
};

struct Rectangle_sum {
    double e;  // depth of the centroid
    double i;  // second moment about the centroid
};

inline Rectangle_sum Sum_rectangles(const std::vector<Rect>& rects)
{
    double a = 0, s = 0;
    for (const Rect& x : rects) {
        a += x.w * (x.lower - x.upper);
        s += x.w * (x.lower - x.upper) * (x.upper + x.lower) / 2;
    }
    const double e = s / a;
    double i = 0;
    for (const Rect& x : rects) {
        const double t = x.lower - x.upper;
        const double arm = (x.upper + x.lower) / 2 - e;
        i += x.w * t * t * t / 12 + x.w * t * arm * arm;
    }
    return {e, i};
}
