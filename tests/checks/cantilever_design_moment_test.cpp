// The moment each flange of a cantilever or overhang is checked with: the largest moment along it that
// compresses that flange, wherever a moment load puts it, not the moment at the support. The welded I 300 x
// 150 x 7.1 x 10.7 in S235, loads on the top flange, the user-defined annex with every factor 1.0, no
// self-weight, G only. The utilisations are those of an outside eigenvalue solution of the whole beam with
// EN 1993-1-1 6.3.2.2 (welded, curve c) fed its load factor, referred to the same moment. Each case runs
// under the C library's locale and under one whose decimal mark is a comma.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

#include "checks/detailed_result_text.h"
#include "checks/whole_beam_fixture.h"
#include "model/model.h"
#include "platform/windows.h"
#include "support/comma_locale.h"

namespace {

constexpr int32_t failing_red = 192;

struct Cantilever_moment_case {
    const char* name;
    void (*enter)();
    int span;
    bool bottom;           // the flange whose figures are checked
    double design_moment;  // kNm, by statics
    double utilisation;
    double tolerance;  // of the utilisation, relative
};

void PrintTo(const Cantilever_moment_case& c, std::ostream* os)
{
    *os << c.name;
}

// Spans 6 / 2 m on simple supports with a free end, 50 kN/m on the overhang and a moment load M at 5 mm from
// its support. Beyond the couple the overhang's own load gives the moment 50 x 1.995^2 / 2 = 99.50 kNm, which
// compresses the bottom flange; between the support and the couple only 100 - |M| is left (40 kNm for
// -60 kNm, none for -100 kNm).
void Overhang_with_couple_by_its_support(const char* m)
{
    Start_whole_beam({6, 2}, "R", "F");
    steel_grade_index = 0;
    load_level_option = 1;
    Type_uniform_load(Load_case::g, 0, 2, "50");
    Type_moment_load(0, 2, m, "0.005");
}

class Cantilever_flange_moment : public testing::TestWithParam<std::tuple<Cantilever_moment_case, const char*>> {};

TEST_P(Cantilever_flange_moment, IsTheLargestMomentThatCompressesIt)
{
    const auto& [c, locale_name] = GetParam();
    std::optional<Locale_for_test> locale;
    if (locale_name) {
        locale.emplace(locale_name);
        ASSERT_TRUE(locale->active());
    }
    c.enter();
    Recalculate_whole_beam();
    const int s = c.span;
    EXPECT_NEAR(std::fabs((c.bottom ? ltb_med_bot : ltb_med_top)[s][1]), c.design_moment, 0.01 * c.design_moment);
    const float utilisation = (c.bottom ? uf_ltb_bot : uf_ltb_top)[s][1];
    EXPECT_NEAR(utilisation, c.utilisation, c.tolerance * c.utilisation);
    // The span's label and the detailed results show what the flange's figures say: a failure in dark red.
    Build_ltb_result_text(s);
    const Result_line_record& line = c.bottom ? detres_ltb_bot_line : detres_ltb_top_line;
    const std::string label = Control_name(c.bottom ? "Lbl_vipp_bot" : "Lbl_vipp_top", s - 1);
    if (c.utilisation >= 1) {
        EXPECT_EQ(Recorded_window(main_window_name).fore_color(label), failing_red);
        EXPECT_EQ(line.colour, failing_red);
        EXPECT_NE(line.clause.find(">= 1.0"), std::string::npos) << line.clause;
    } else {
        EXPECT_NE(Recorded_window(main_window_name).fore_color(label), failing_red);
        EXPECT_EQ(line.clause.find(">="), std::string::npos) << line.clause;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Beams, Cantilever_flange_moment,
    testing::Combine(testing::Values(
        Cantilever_moment_case{"overhang_couple_lowers_its_root_moment",
                               [] { Overhang_with_couple_by_its_support("-60"); }, 2, true, 99.50, 1.116, 0.02},
        Cantilever_moment_case{"overhang_couple_cancels_its_root_moment",
                               [] { Overhang_with_couple_by_its_support("-100"); }, 2, true, 99.50, 1.090, 0.02},
        // Built in at its start, 3 m, 10 kN/m and -20 kNm at 2 mm from the root: 10 x 2.998^2 / 2 = 44.94 kNm
        // beyond the couple against 45 - 20 = 25 kNm at the root.
        Cantilever_moment_case{"built_in_couple_by_its_root",
                               [] {
                                   Start_whole_beam({3}, "I", "F");
                                   steel_grade_index = 0;
                                   load_level_option = 1;
                                   Type_uniform_load(Load_case::g, 0, 1, "10");
                                   Type_moment_load(0, 1, "-20", "0.002");
                               },
                               1, true, 44.94, 0.447, 0.02},
        // Built in, 2 m, 10 kN and -20 kNm at the tip: M = 10 (2 - x) - 20 hogging, nil at the root and 20 kNm
        // sagging at the tip, which compresses the top flange.
        Cantilever_moment_case{"built_in_tip_couple_against_tip_load",
                               [] {
                                   Start_whole_beam({2}, "I", "F");
                                   steel_grade_index = 0;
                                   load_level_option = 1;
                                   Type_point_load(Load_case::g, 0, 1, "10", "2");
                                   Type_moment_load(0, 1, "-20", "2");
                               },
                               1, false, 20.0, 0.320, 0.02},
        // Without a moment load the largest moment is the support's: 40 x 2^2 / 2 = 80 kNm, the figures as
        // they were.
        Cantilever_moment_case{"overhang_without_a_couple",
                               [] {
                                   Start_whole_beam({6, 2}, "R", "F");
                                   steel_grade_index = 0;
                                   load_level_option = 1;
                                   Type_uniform_load(Load_case::g, 0, 2, "40");
                               },
                               2, true, 80.0, 1.045, 0.0005}),
                     testing::Values(nullptr, norwegian_locale)),
    [](const testing::TestParamInfo<std::tuple<Cantilever_moment_case, const char*>>& info) {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_comma_locale" : "");
    });

}
