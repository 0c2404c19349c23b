// The program's default project widened to `spans` 5 m spans, every span loaded alike (G 2, Q1 4 kN/m), and
// recalculated, for the report's tests of the members: w = 1.35 x 2 + 1.05 x 4 = 6.9 kN/m (6.10a, "Euc"),
// HEA 200 in S355 with My,Rd = Wpl fy = 429485 x 355 / 1e6 = 152.47 kNm (class 2) and Vpl,Rd = Av fy / sqrt 3
// = 1805 x 355 / 1.7321 / 1000 = 369.95 kN; buckling check off.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "analysis/calc_points.h"
#include "analysis/recalculation.h"
#include "model/model.h"
#include "support/default_project.h"

inline void Recalculate_default_project(int spans)
{
    Start_default_project();
    Make_beam(spans, 5.0f);
    for (int row = 2; row < spans; ++row) {
        const std::string span = std::to_string(row + 1);
        Type_row(Load_case::g, Load_kind::uniform, row, {span, "2"});
        Type_row(Load_case::q1, Load_kind::uniform, row, {span, "4"});
    }
    Make_calc_points(n_calc_points, 50, calc_point_x);
    Make_calc_points(n_table_points, 10, table_point_x);
    Recalculate_all();
    ASSERT_TRUE(results_current);
    ASSERT_EQ(readback_span_count, spans);
}
