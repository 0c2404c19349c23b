// The factored line load of the hat-shaped boxes' flange check takes the 6.10a factors in effect for the
// pass: the annex's, or the user's under the user-defined annex, also in a run that never used another annex.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/start_up.h"
#include "checks/whole_beam_fixture.h"
#include "files/defaults_file.h"
#include "model/model.h"
#include "model/section_types.h"
#include "support/temp_config_folder.h"

namespace {

// The user's factors equal to those of the recommended annex with psi0 0.7: G 1.35 / 1.1475, Q1 1.05 / 1.5,
// Q2 1.05 / 1.05 at ULS (6.10a / 6.10b); SLS 1.0, 1.0, 0.7.
void User_factors_of_the_recommended_annex()
{
    user_factor_g_uls_a = 1.35f;
    user_factor_g_uls_b = 1.1475f;
    user_factor_q1_uls_a = 1.05f;
    user_factor_q1_uls_b = 1.5f;
    user_factor_q2_uls_a = 1.05f;
    user_factor_q2_uls_b = 1.05f;
    user_factor_g_sls_a = user_factor_g_sls_b = 1.0f;
    user_factor_q1_sls_a = user_factor_q1_sls_b = 1.0f;
    user_factor_q2_sls_a = user_factor_q2_sls_b = 0.7f;
}

// Two 6 m spans on simple supports carrying the hat-shaped box with equal flanges of the new project (h 300,
// b1 300, b2 540, c 5, tw 6, tf1 25, tf2 15, one projection taking 50 %) in S355, G and Q1 uniform on both.
void Hat_box_on_two_spans(const std::string& g, const std::string& q1)
{
    span_count = 2;
    n_nodes = 3;
    span_length[1] = span_length[2] = 6;
    for (int node = 1; node <= 3; ++node)
        node_support_code[node] = "R";
    start_support_code = end_support_code = "R";
    Make_calc_points(n_calc_points, 50, calc_point_x);
    Make_calc_points(n_table_points, 10, table_point_x);
    steel_grade_index = 2;
    self_weight_on = false;
    section_type = section_hat_box_equal;
    hsq_h = 300, hsq_b1 = 300, hsq_b2 = 540, hsq_c = 5, hsq_tw = 6, hsq_tf1 = 25, hsq_tf2 = 15;
    hsq_load_share_pct = 50;
    hsq_flange_load_option = 0;
    for (int row = 0; row < 2; ++row) {
        Type_uniform_load(Load_case::g, row, row + 1, g);
        Type_uniform_load(Load_case::q1, row, row + 1, q1);
    }
}

struct Flange_case {
    const char* name;
    const char* g;
    const char* q1;
    double factor;  // flange-loading factor by hand
    bool overloaded;
};

// q = 1.35 g + 1.05 q1 (kN/m = N/mm); H = 0.5 x 60 q; L = 355 x 1.75 / 1.0 x 15^2 / 6 = 23296.875 N mm/mm,
// 0.2 L = 4659.4. Light: q = 1.35 x 20 + 1.05 x 10 = 37.5, H = 1125 <= 0.2 L, factor 1. Heavy: q = 270 + 105
// = 375, H = 11250, factor = (sqrt(1 - 11250 / 23296.875) + 1.1) / 2 = 0.90955. Overloaded: q = 675 + 210 =
// 885, H = 26550 > L.
const Flange_case flange_cases[] = {
    {"light", "20", "10", 1.0, false},
    {"heavy", "200", "100", 0.90955, false},
    {"overloaded", "500", "200", 1.0, true},
};

enum class Annex_run { recommended, user_defined, user_defined_from_start_up };

struct Run_case {
    Flange_case flange;
    Annex_run run;
};

void PrintTo(const Run_case& c, std::ostream* os)
{
    *os << c.flange.name << " " << static_cast<int>(c.run);
}

class Flange_load_factor : public testing::TestWithParam<Run_case> {
protected:
    Temp_config_folder config;
};

TEST_P(Flange_load_factor, FollowsTheFactorsInEffectForThePass)
{
    const Run_case& c = GetParam();
    switch (c.run) {
    case Annex_run::recommended:
        Start_whole_beam({6, 6}, "R", "R");
        annex_code = "Euc";
        psi0_index_q1 = psi0_index_q2 = 5;
        break;
    case Annex_run::user_defined:
        Start_whole_beam({6, 6}, "R", "R");
        User_factors_of_the_recommended_annex();
        break;
    case Annex_run::user_defined_from_start_up:
        // The program starts under "Use": no national factor has been set in this run.
        Set_shipped_defaults();
        annex_code = "Use";
        User_factors_of_the_recommended_annex();
        Write_defaults_file();
        model_reset();
        Main_form_load();
        ASSERT_EQ(annex_code, "Use");
        ASSERT_EQ(load_factor_g_610a, 0);
        break;
    }
    Hat_box_on_two_spans(c.flange.g, c.flange.q1);
    busy = true;
    Recalculate_all();

    EXPECT_EQ(hsq_flange_overloaded, c.flange.overloaded);
    EXPECT_EQ(Bending_label(1) == "n/v", c.flange.overloaded);
    if (c.flange.overloaded)
        return;
    EXPECT_NEAR(hsq_flange_load_factor, c.flange.factor, 1e-4);
    // Both flanges compressed in class 1 or 2: My,Rd = factor x Wpl fy / gamma_M0.
    const double unreduced = sec_wpl_y * 355.0 / 1e6;
    EXPECT_NEAR(sec_my_rd_topc, c.flange.factor * unreduced, 1e-4 * unreduced);
    EXPECT_NEAR(sec_my_rd_botc, c.flange.factor * unreduced, 1e-4 * unreduced);
}

std::vector<Run_case> Run_cases()
{
    std::vector<Run_case> cases;
    for (const Flange_case& f : flange_cases)
        for (Annex_run run : {Annex_run::recommended, Annex_run::user_defined, Annex_run::user_defined_from_start_up})
            cases.push_back({f, run});
    return cases;
}

std::string Run_name(const testing::TestParamInfo<Run_case>& info)
{
    const char* runs[] = {"recommended", "user_defined", "user_defined_from_start_up"};
    return std::string(info.param.flange.name) + "_" + runs[static_cast<int>(info.param.run)];
}

INSTANTIATE_TEST_SUITE_P(Annexes, Flange_load_factor, testing::ValuesIn(Run_cases()), Run_name);

}
