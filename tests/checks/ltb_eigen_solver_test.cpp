// The lateral-torsional buckling solver against closed forms: uniform moment on a span with fork ends,
// a uniform load at the shear centre and on the top flange, the mono-symmetry term, the built-in cantilever
// of a narrow rectangle (Timoshenko and Gere); and models it must refuse or find no buckling in.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "checks/ltb_eigen_solver.h"

namespace {

constexpr double pi = 3.14159265358979;

// The welded I 300 x 150 x 7.1 x 10.7 (Iz 6.02706e6 mm4, It 1.55742e5 mm4, Iw 1.25934e11 mm6), E 210000,
// G = E / 2.6 N/mm2.
constexpr double e_modulus = 210000;
constexpr double iz = 6.02706e6, it = 1.55742e5, iw = 1.25934e11;

Ltb_beam_section Welded_i_section()
{
    return {e_modulus * iz, e_modulus / 2.6 * it, e_modulus * iw, 0, 0};
}

// pi^2 E Iz / L^2 sqrt(Iw / Iz + L^2 G It / (pi^2 E Iz)) (N mm), L in mm: uniform moment, forks at both ends.
double Uniform_moment_mcr(double length)
{
    const double pz = pi * pi * e_modulus * iz / (length * length);
    return pz * std::sqrt(iw / iz + length * length * e_modulus / 2.6 * it / (pi * pi * e_modulus * iz));
}

// A beam of `length` mm in `elements` equal elements, held at its first and last node as given, loaded by
// the moment m(x) (N mm) on `divisions` equal stretches with the load-height term w(x) (N) at their middle.
Ltb_beam_model Beam(double length, int elements, Ltb_node_hold start, Ltb_node_hold end,
                    const std::function<double(double)>& m, const std::function<double(double)>& w,
                    int divisions = 100)
{
    Ltb_beam_model model;
    model.section = Welded_i_section();
    for (int i = 0; i <= elements; ++i) {
        model.node_x.push_back(length * i / elements);
        model.hold.push_back(i == 0 ? start : i == elements ? end : Ltb_node_hold{});
    }
    for (int i = 0; i <= divisions; ++i) {
        const double x = length * i / divisions;
        model.load_x.push_back(x);
        model.moment.push_back(m(x));
        if (i < divisions)
            model.height_load.push_back(w(x + length / divisions / 2));
    }
    return model;
}

const Ltb_node_hold fork{true, false, true, false};
const Ltb_node_hold free_end{};
const Ltb_node_hold built_in{true, true, true, true};

struct Closed_form_case {
    const char* name;
    std::function<Ltb_beam_model()> model;
    double max_moment;  // N mm at load factor 1
    double expected;    // Mcr, N mm
    double tolerance;   // relative
};

class Solver_against_closed_form : public testing::TestWithParam<Closed_form_case> {};

TEST_P(Solver_against_closed_form, CriticalMoment)
{
    const Closed_form_case& c = GetParam();
    const Ltb_eigen_result r = Smallest_buckling_load_factor(c.model(), 1e12, 1.0);
    ASSERT_EQ(r.status, Ltb_eigen_status::found);
    EXPECT_NEAR(r.load_factor * c.max_moment, c.expected, c.tolerance * c.expected);
}

// 6 m span, 16 elements. Uniform moment -1e6 N mm (top flange compressed). A uniform load q = 1 N/mm gives
// M = -q x (L - x) / 2, largest q L^2 / 8 = 4.5e6 N mm; at the shear centre C1 = 1.13 (the three-factor
// table's 1.12 is the rounded value of the exact 1.132, Trahair); on the top flange (a = +150 mm) the
// formula with C2 = 0.45: Mcr = 1.13 pi^2 E Iz / L^2 (sqrt(X + (0.45 x 150)^2) - 0.45 x 150), within 5 %.
// Mono-symmetry: with zj = +60 mm the uniform moment gives pi^2 E Iz / L^2 (sqrt(X + 60^2) + 60), and with the
// moment on the other flange (zj = -60 mm) sqrt(X + 60^2) - 60 (Trahair's beta_x = 2 zj).
// Cantilever of 2 m, a narrow rectangle (Iw = 0, twist rate free at the root), tip load P at the centroid:
// P_cr L^2 / sqrt(E Iz G It) = 4.013 (Timoshenko and Gere, Theory of Elastic Stability, 6.5).
double Three_factor(double c1, double length, double d)
{
    const double pz = pi * pi * e_modulus * iz / (length * length);
    const double x = iw / iz + length * length * e_modulus / 2.6 * it / (pi * pi * e_modulus * iz);
    return c1 * pz * (std::sqrt(x + d * d) - d);
}

Ltb_beam_model Mono_symmetric_uniform_moment(double moment)
{
    Ltb_beam_model m = Beam(6000, 16, fork, fork, [=](double) { return moment; }, [](double) { return 0.0; });
    m.section.zj_top_compressed = 60;
    m.section.zj_bottom_compressed = -60;
    return m;
}

Ltb_beam_model Narrow_rectangle_cantilever()
{
    // E Iz = G It = 1e12 N mm2, Iw = 0; the root held in v, v' and phi, its twist rate free; P = 1 N at the tip.
    Ltb_beam_model m = Beam(2000, 16, Ltb_node_hold{true, true, true, false}, free_end,
                            [](double x) { return 2000 - x; }, [](double) { return 0.0; });
    m.section = {1e12, 1e12, 0, 0, 0};
    return m;
}

const Closed_form_case closed_form_cases[] = {
    {"uniform_moment_forks",
     [] { return Beam(6000, 16, fork, fork, [](double) { return -1e6; }, [](double) { return 0.0; }); }, 1e6,
     Uniform_moment_mcr(6000), 0.005},
    {"uniform_moment_forks_hogging",
     [] { return Beam(3000, 16, fork, fork, [](double) { return 2e6; }, [](double) { return 0.0; }); }, 2e6,
     Uniform_moment_mcr(3000), 0.005},
    {"uniform_load_at_the_shear_centre",
     [] {
         return Beam(6000, 16, fork, fork, [](double x) { return -x * (6000 - x) / 2; }, [](double) { return 0.0; });
     },
     4.5e6, 1.13 * Uniform_moment_mcr(6000), 0.02},
    {"uniform_load_on_the_top_flange",
     [] {
         return Beam(6000, 16, fork, fork, [](double x) { return -x * (6000 - x) / 2; },
                     [](double) { return 1.0 * 150; });
     },
     4.5e6, Three_factor(1.13, 6000, 0.45 * 150), 0.05},
    {"mono_symmetric_larger_flange_compressed", [] { return Mono_symmetric_uniform_moment(-1e6); }, 1e6,
     Three_factor(1, 6000, -60), 0.005},
    {"mono_symmetric_smaller_flange_compressed", [] { return Mono_symmetric_uniform_moment(1e6); }, 1e6,
     Three_factor(1, 6000, 60), 0.005},
    {"narrow_rectangle_cantilever_tip_load", Narrow_rectangle_cantilever, 2000,
     4.013 * std::sqrt(1e12 * 1e12) / (2000.0 * 2000.0) * 2000, 0.01},
};

INSTANTIATE_TEST_SUITE_P(Cases, Solver_against_closed_form, testing::ValuesIn(closed_form_cases),
                         [](const testing::TestParamInfo<Closed_form_case>& info) {
                             return std::string(info.param.name);
                         });

// A flange held laterally at mid-span of the 6 m span between forks under uniform moment. Its line is the
// flange's outer face, 150 mm above or below the shear centre of the welded I, and the twist stays free.
// Holding the compressed flange leaves only the mode of two half-waves, which does not move the mid-span
// section at all: the 3 m span between forks, 240.2 kNm. Holding the tension flange only raises 82.95 kNm to
// 91.8 kNm (an independent eigenvalue solution of thin-walled beam elements with a stiff spring at that
// face): the compressed flange swings about the held one. A hold at the shear centre stops the mode as a fork
// does (240.2); one at the tension flange's mid-thickness, 144.65 mm, would give 93.2. Mirror images: the
// moment of the other sign with the hold at the other flange gives the same.
struct Held_flange_case {
    const char* name;
    double moment;       // N mm, uniform; negative compresses the top flange
    int lines;           // lines held at the mid-span node
    double heights[2];   // mm above the shear centre
    double expected;     // Mcr, N mm
};

void PrintTo(const Held_flange_case& c, std::ostream* os)
{
    *os << c.name;
}

class Flange_held_at_mid_span : public testing::TestWithParam<Held_flange_case> {};

TEST_P(Flange_held_at_mid_span, CriticalMoment)
{
    const Held_flange_case& c = GetParam();
    Ltb_beam_model m = Beam(6000, 16, fork, fork, [&](double) { return c.moment; }, [](double) { return 0.0; });
    Ltb_node_hold& mid = m.hold[8];
    ASSERT_EQ(m.node_x[8], 3000);
    mid.held_lines = c.lines;
    for (int line = 0; line < c.lines; ++line)
        mid.line_height[line] = c.heights[line];
    const Ltb_eigen_result r = Smallest_buckling_load_factor(m, 1e6, 1.0);
    ASSERT_EQ(r.status, Ltb_eigen_status::found);
    EXPECT_NEAR(r.load_factor * std::fabs(c.moment), c.expected, 0.005 * c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Holds, Flange_held_at_mid_span,
    testing::Values(Held_flange_case{"nothing_held", -1e6, 0, {0, 0}, Uniform_moment_mcr(6000)},
                    Held_flange_case{"compressed_top_flange", -1e6, 1, {150, 0}, Uniform_moment_mcr(3000)},
                    Held_flange_case{"compressed_bottom_flange", 1e6, 1, {-150, 0}, Uniform_moment_mcr(3000)},
                    Held_flange_case{"tension_bottom_flange", -1e6, 1, {-150, 0}, 91.8e6},
                    Held_flange_case{"tension_top_flange", 1e6, 1, {150, 0}, 91.8e6},
                    Held_flange_case{"at_the_shear_centre", -1e6, 1, {0, 0}, Uniform_moment_mcr(3000)},
                    Held_flange_case{"both_flanges", -1e6, 2, {150, -150}, Uniform_moment_mcr(3000)}),
    [](const testing::TestParamInfo<Held_flange_case>& info) { return std::string(info.param.name); });

// A flange held all along the 6 m span between forks under uniform moment: its line cannot move anywhere, so
// v = -a phi along the span. Held at the tension flange, a = 150 mm from the shear centre, the beam still
// buckles, turning about that flange: with phi = sin(pi x / L), Mcr = (pi^2 / L^2 (E Iz a^2 + E Iw) + G It) /
// (2 a) = 92.1 kNm (restrained-axis buckling, Trahair). Held at the compressed flange it cannot buckle at all.
struct Held_along_case {
    const char* name;
    double moment;  // N mm, uniform
    double height;  // mm, of the line held along the span
    bool buckles;
};

void PrintTo(const Held_along_case& c, std::ostream* os)
{
    *os << c.name;
}

class Flange_held_all_along : public testing::TestWithParam<Held_along_case> {};

TEST_P(Flange_held_all_along, TurnsAboutTheHeldFlangeOrNotAtAll)
{
    const Held_along_case& c = GetParam();
    Ltb_beam_model m = Beam(6000, 16, fork, fork, [&](double) { return c.moment; }, [](double) { return 0.0; });
    for (Ltb_node_hold& hold : m.hold) {
        hold.held_lines = 1;
        hold.line_height[0] = c.height;
        hold.line_along[0] = true;
    }
    const Ltb_eigen_result r = Smallest_buckling_load_factor(m, 1e6, 1.0);
    if (!c.buckles) {
        EXPECT_EQ(r.status, Ltb_eigen_status::none_below_limit);
        return;
    }
    const double a = 150, l = 6000;
    const double expected = (pi * pi / (l * l) * (e_modulus * iz * a * a + e_modulus * iw) + e_modulus / 2.6 * it) /
                            (2 * a);
    ASSERT_NEAR(expected, 92.1e6, 0.05e6);
    ASSERT_EQ(r.status, Ltb_eigen_status::found);
    EXPECT_NEAR(r.load_factor * std::fabs(c.moment), expected, 0.002 * expected);
}

INSTANTIATE_TEST_SUITE_P(
    Holds, Flange_held_all_along,
    testing::Values(Held_along_case{"tension_bottom_flange", -1e6, -150, true},
                    Held_along_case{"tension_top_flange", 1e6, 150, true},
                    Held_along_case{"compressed_top_flange", -1e6, 150, false},
                    Held_along_case{"compressed_bottom_flange", 1e6, -150, false}),
    [](const testing::TestParamInfo<Held_along_case>& info) { return std::string(info.param.name); });

// Both flanges held all along: the beam is held in every freedom and cannot buckle.
TEST(LtbEigenSolver, BothFlangesHeldAllAlongCannotBuckle)
{
    Ltb_beam_model m = Beam(3000, 16, built_in, free_end, [](double x) { return 3000 - x; },
                            [](double) { return 150.0; });
    for (Ltb_node_hold& hold : m.hold) {
        hold.held_lines = 2;
        hold.line_height[0] = 150;
        hold.line_height[1] = -150;
        hold.line_along[0] = hold.line_along[1] = true;
    }
    EXPECT_EQ(Smallest_buckling_load_factor(m, 1e6, 1.0).status, Ltb_eigen_status::none_below_limit);
}

TEST(LtbEigenSolver, TopFlangeLoadBucklesBelowTheShearCentreLoad)
{
    const auto m = [](double x) { return -x * (6000 - x) / 2; };
    const Ltb_eigen_result centre = Smallest_buckling_load_factor(
        Beam(6000, 16, fork, fork, m, [](double) { return 0.0; }), 1e6, 1.0);
    const Ltb_eigen_result top = Smallest_buckling_load_factor(
        Beam(6000, 16, fork, fork, m, [](double) { return 150.0; }), 1e6, 1.0);
    const Ltb_eigen_result bottom = Smallest_buckling_load_factor(
        Beam(6000, 16, fork, fork, m, [](double) { return -150.0; }), 1e6, 1.0);
    ASSERT_EQ(top.status, Ltb_eigen_status::found);
    EXPECT_LT(top.load_factor, centre.load_factor);
    EXPECT_GT(bottom.load_factor, centre.load_factor);
}

TEST(LtbEigenSolver, EveryStartingEstimateFindsTheSameFactor)
{
    // The estimate only starts the search: far below, far above and at the answer give one result.
    const Ltb_beam_model m = Beam(6000, 16, fork, fork, [](double) { return -1e6; }, [](double) { return 0.0; });
    const double expected = Uniform_moment_mcr(6000) / 1e6;
    for (double estimate : {1e-6, 0.01, expected, 1e4, 0.0, -5.0}) {
        const Ltb_eigen_result r = Smallest_buckling_load_factor(m, 1e6, estimate);
        ASSERT_EQ(r.status, Ltb_eigen_status::found) << estimate;
        EXPECT_NEAR(r.load_factor, expected, 0.005 * expected) << estimate;
    }
}

TEST(LtbEigenSolver, ModeOfASimilarModelOnlyStartsTheSearch)
{
    // The mode found for one loading starts the search for another (a tenth more moment over the middle
    // third): warm, cold and with a mode of the wrong length the result is the same.
    const auto w = [](double) { return 150.0; };
    const Ltb_beam_model first =
        Beam(6000, 16, fork, fork, [](double x) { return -x * (6000 - x) / 2; }, w);
    const Ltb_beam_model second = Beam(6000, 16, fork, fork, [](double x) {
        return -x * (6000 - x) / 2 * (x > 2000 && x < 4000 ? 1.1 : 1.0);
    }, w);
    std::vector<double> mode;
    const Ltb_eigen_result found = Smallest_buckling_load_factor(first, 1e6, 1.0, &mode);
    ASSERT_EQ(found.status, Ltb_eigen_status::found);
    ASSERT_FALSE(mode.empty());
    const Ltb_eigen_result cold = Smallest_buckling_load_factor(second, 1e6, 1.0);
    const Ltb_eigen_result warm = Smallest_buckling_load_factor(second, 1e6, found.load_factor, &mode);
    std::vector<double> wrong_length(3, 1.0);
    const Ltb_eigen_result ignored = Smallest_buckling_load_factor(second, 1e6, found.load_factor, &wrong_length);
    ASSERT_EQ(cold.status, Ltb_eigen_status::found);
    EXPECT_LT(cold.load_factor, found.load_factor);
    EXPECT_NEAR(warm.load_factor, cold.load_factor, 2e-6 * cold.load_factor);
    EXPECT_NEAR(ignored.load_factor, cold.load_factor, 2e-6 * cold.load_factor);
}

TEST(LtbEigenSolver, NoBucklingBelowTheSearchLimit)
{
    // The search limit below the critical factor, and a beam carrying nothing: no buckling to report.
    const Ltb_beam_model m = Beam(6000, 16, fork, fork, [](double) { return -1e6; }, [](double) { return 0.0; });
    const double critical = Uniform_moment_mcr(6000) / 1e6;
    EXPECT_EQ(Smallest_buckling_load_factor(m, 0.9 * critical, 1.0).status, Ltb_eigen_status::none_below_limit);
    const Ltb_beam_model unloaded =
        Beam(6000, 16, fork, fork, [](double) { return 0.0; }, [](double) { return 0.0; });
    EXPECT_EQ(Smallest_buckling_load_factor(unloaded, 1e6, 1.0).status, Ltb_eigen_status::none_below_limit);
}

TEST(LtbEigenSolver, ModelsThatCannotBucklePredictablyFail)
{
    const auto m = [](double) { return -1e6; };
    const auto w = [](double) { return 0.0; };
    // Held against lateral displacement only: it twists freely as a rigid body.
    EXPECT_EQ(Smallest_buckling_load_factor(Beam(6000, 16, Ltb_node_hold{true, false, false, false},
                                                 Ltb_node_hold{true, false, false, false}, m, w),
                                            1e6, 1.0)
                  .status,
              Ltb_eigen_status::failed);
    // No lateral stiffness, a search limit that is no number, nodes out of order.
    Ltb_beam_model no_stiffness = Beam(6000, 16, fork, fork, m, w);
    no_stiffness.section.ei_z = 0;
    EXPECT_EQ(Smallest_buckling_load_factor(no_stiffness, 1e6, 1.0).status, Ltb_eigen_status::failed);
    EXPECT_EQ(Smallest_buckling_load_factor(Beam(6000, 16, fork, fork, m, w), std::nan(""), 1.0).status,
              Ltb_eigen_status::failed);
    Ltb_beam_model disordered = Beam(6000, 16, fork, fork, m, w);
    disordered.node_x[3] = disordered.node_x[2];
    EXPECT_EQ(Smallest_buckling_load_factor(disordered, 1e6, 1.0).status, Ltb_eigen_status::failed);
}


// The shear of the loads on each stretch of a model from Beam: the slope of its moment there.
std::vector<double> Slope_of_moment(const Ltb_beam_model& m)
{
    std::vector<double> v;
    for (size_t s = 0; s + 1 < m.load_x.size(); ++s)
        v.push_back((m.moment[s + 1] - m.moment[s]) / (m.load_x[s + 1] - m.load_x[s]));
    return v;
}

struct Same_forms_case {
    const char* name;
    std::function<Ltb_beam_model()> model;
};

void PrintTo(const Same_forms_case& c, std::ostream* os)
{
    *os << c.name;
}

class Forms_without_a_couple : public testing::TestWithParam<Same_forms_case> {};

// Int M v'' phi = [M v' phi] - Int (M' v' phi + M v' phi') over each element, and the terms at the element
// ends cancel (v', phi and M continuous): without a couple, and with M nil at a free end or the twist held at
// the ends, the second form's geometric stiffness is the first's, and so is its load factor.
TEST_P(Forms_without_a_couple, GiveOneLoadFactor)
{
    Ltb_beam_model first = GetParam().model();
    Ltb_beam_model both = first;
    both.shear = Slope_of_moment(both);
    const Ltb_eigen_result one = Smallest_buckling_load_factor(first, 1e6, 1.0);
    const Ltb_eigen_result lower = Smallest_buckling_load_factor(both, 1e6, 1.0);
    ASSERT_EQ(one.status, Ltb_eigen_status::found);
    ASSERT_EQ(lower.status, Ltb_eigen_status::found);
    EXPECT_NEAR(lower.load_factor, one.load_factor, 2e-6 * one.load_factor);
}

INSTANTIATE_TEST_SUITE_P(
    Beams, Forms_without_a_couple,
    testing::Values(
        Same_forms_case{"cantilever_with_a_tip_load_on_the_top_flange",
                        [] {
                            // 10 kN 1 mm inside the tip of a 2 m built-in cantilever, 150 mm above the shear
                            // centre.
                            return Beam(2000, 16, built_in, free_end,
                                        [](double x) { return x < 1999 ? 1e4 * (1999 - x) : 0.0; },
                                        [](double x) { return x > 1999 ? 1e4 * 150 : 0.0; }, 2000);
                        }},
        Same_forms_case{"span_under_a_line_load_on_the_top_flange",
                        [] {
                            return Beam(6000, 16, fork, fork, [](double x) { return -x * (6000 - x) / 2; },
                                        [](double) { return 150.0; });
                        }},
        Same_forms_case{"overhang_with_its_neighbour",
                        [] {
                            // A 2 m overhang (its tip at x = 0) beyond a 6 m span under 1 N/mm: M = q x^2 / 2
                            // over the overhang, falling linearly to nil over the neighbour; forks at 2000 and
                            // 8000 (node 8 of 32).
                            Ltb_beam_model m = Beam(
                                8000, 32, free_end, fork,
                                [](double x) { return x <= 2000 ? x * x / 2 : 2e6 * (8000 - x) / 6000; },
                                [](double x) { return x <= 2000 ? 150.0 : 0.0; }, 400);
                            m.hold[8] = fork;
                            return m;
                        }}),
    [](const testing::TestParamInfo<Same_forms_case>& info) { return std::string(info.param.name); });

// A built-in 2 m cantilever under a couple at its tip: M uniform, -50e6 N mm, and no shear. As a moment on
// the section it buckles as the span of 2 L = 4 m between forks under uniform moment (C1 = 1); as two
// vertical forces (the first form, alone where no shear is given) at some 1.4 times that.
TEST(LtbEigenSolver, TipCoupleAsAMomentOnTheSectionBucklesAsASpanTwiceAsLong)
{
    const auto m = [](double) { return -50e6; };
    const auto w = [](double) { return 0.0; };
    const Ltb_beam_model first = Beam(2000, 16, built_in, free_end, m, w);
    Ltb_beam_model both = first;
    both.shear.assign(both.height_load.size(), 0.0);
    const Ltb_eigen_result vertical_forces = Smallest_buckling_load_factor(first, 1e6, 1.0);
    const Ltb_eigen_result lower = Smallest_buckling_load_factor(both, 1e6, 1.0);
    ASSERT_EQ(lower.status, Ltb_eigen_status::found);
    EXPECT_NEAR(lower.load_factor * 50e6, Uniform_moment_mcr(4000), 0.01 * Uniform_moment_mcr(4000));
    EXPECT_GT(vertical_forces.load_factor, 1.3 * lower.load_factor);

    // A limit between the two: the first form finds none below it, the second its factor, which holds.
    const double between = 1.15 * lower.load_factor;
    EXPECT_EQ(Smallest_buckling_load_factor(first, between, 1.0).status, Ltb_eigen_status::none_below_limit);
    const Ltb_eigen_result limited = Smallest_buckling_load_factor(both, between, 1.0);
    ASSERT_EQ(limited.status, Ltb_eigen_status::found);
    EXPECT_NEAR(limited.load_factor, lower.load_factor, 1e-5 * lower.load_factor);
    // Below both: none.
    EXPECT_EQ(Smallest_buckling_load_factor(both, 0.9 * lower.load_factor, 1.0).status,
              Ltb_eigen_status::none_below_limit);
    // A shear that does not fit the stretches makes the model incomplete.
    both.shear.pop_back();
    EXPECT_EQ(Smallest_buckling_load_factor(both, 1e6, 1.0).status, Ltb_eigen_status::failed);
}

}
