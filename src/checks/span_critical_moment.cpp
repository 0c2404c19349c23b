// Spans between two supports for the buckling solver. Units and notation as in span_buckling_model.cpp;
// k is the buckling-length factor of the flange.
#include "checks/span_critical_moment.h"

#include <array>
#include <cmath>
#include <utility>

#include "checks/cantilever_critical_moment.h"
#include "checks/ltb_resistance.h"
#include "model/model.h"

namespace {

constexpr double mm_per_m = 1000;

enum class Span_ends { forks, held };

// The models solved last, one place per span and kind of model (forks, held ends, stretched): each
// combination's model starts from the last one's Mcr and mode in its place.
enum Model_place { forks_place, held_place, stretched_place, places };
std::array<Solved_model, places * (max_spans + 1)> solved;

struct Span_model {
    Ltb_beam_model beam;
    double max_moment = 0;  // N mm
    double length = 0;      // mm, the stretched length
};

Span_model Model_of(int span, int combination, Span_ends ends, double stretch, const Ltb_section& bottom,
                    const Ltb_section& top)
{
    Span_model s;
    Ltb_beam_model& beam = s.beam;
    beam.section = Beam_section(bottom, top);
    s.length = mm_per_m * span_length[span] * stretch;
    Append_nodes(beam, 0, s.length, true);
    // The same moment diagram along a span k times as long: M'' = -q, so every load per length falls by k^2,
    // and a point load, the jump over its pair of points (now k mm apart), by k, as does the shear M'.
    Span_run run = Run_of_span(span, 0);
    const double load_scale = 1 / (stretch * stretch);
    for (double& x : run.x)
        x *= stretch;
    for (double& q : run.q)
        q *= load_scale;
    for (double& v : run.v)
        v /= stretch;
    Append_run(beam, run, Heights_of_loads(), Factored_self_weight(span) * load_scale);
    beam.hold.front() = beam.hold.back() = ends == Span_ends::forks ? fork_support : Held_end(bottom);
    Model_couples couples;
    Add_couples(couples, {span, 0, stretch}, combination);
    Put_couples(beam, couples, stretch * pair_of_points);
    s.max_moment = Largest_span_moment(span);
    return s;
}

// Mcr of the flange whose design moment is design_moment (kNm). The search starts from uniform moment over
// the length between the points of contraflexure of the mode: the whole span with forks, half of it with
// held ends.
Eigen_mcr Solve(int span, int combination, Span_ends ends, double stretch, const Ltb_section& bottom,
                const Ltb_section& top, float design_moment)
{
    Span_model s = Model_of(span, combination, ends, stretch, bottom, top);
    const Model_place place = ends == Span_ends::held ? held_place : stretch == 1 ? forks_place : stretched_place;
    const double le = ends == Span_ends::forks ? s.length : s.length / 2;
    return Solve_flange_mcr(solved[static_cast<size_t>(span * places + place)], std::move(s.beam), s.max_moment, le,
                            design_moment, bottom, top);
}

// M0(Le) in N mm: the three-factor Mcr over Le (m) with C1 = 1, C2 = 0 and the C3 zj term of the flange.
bool Uniform_moment_mcr(float length, float c3, int flange, double& m0)
{
    float mcr = 0;
    if (!Ltb_critical_moment(length, 1, 0, c3, flange, 0, mcr))
        return false;
    m0 = mcr;
    return true;
}

}

Eigen_mcr Span_critical_moment(int span, int combination, float k, float c3, int flange, float design_moment)
{
    Ltb_section bottom{}, top{};
    if (span < 1 || span > max_spans || !(k > 0) || !Ltb_section_values(1, bottom) || !Ltb_section_values(2, top))
        return {};
    if (k == 1.0f)
        return Solve(span, combination, Span_ends::forks, 1, bottom, top, design_moment);
    if (k > 1.0f)
        return Solve(span, combination, Span_ends::forks, k, bottom, top, design_moment);
    if (k == 0.5f)
        return Solve(span, combination, Span_ends::held, 1, bottom, top, design_moment);
    // Between the two (and below 0.5, which only a damaged file holds, on the same line): the linear rule in
    // k of the moment factors, applied to the equivalent factor of the two solutions.
    const Eigen_mcr forks = Solve(span, combination, Span_ends::forks, 1, bottom, top, design_moment);
    const Eigen_mcr held = Solve(span, combination, Span_ends::held, 1, bottom, top, design_moment);
    if (forks.status == Ltb_eigen_status::failed || held.status == Ltb_eigen_status::failed)
        return {};
    const float length = span_length[span];
    double m0_span = 0, m0_half = 0, m0_k = 0;
    if (!Uniform_moment_mcr(length, c3, flange, m0_span) || !Uniform_moment_mcr(length / 2, c3, flange, m0_half) ||
        !Uniform_moment_mcr(k * length, c3, flange, m0_k))
        return {};
    const double c1e_forks = forks.mcr / m0_span;
    const double c1e_held = held.mcr / m0_half;
    const double c1e = c1e_forks - (c1e_forks - c1e_held) * (1 - k) / 0.5;
    const double mcr = c1e * m0_k;
    // A search that ended at its limit gave the limit as Mcr, a lower bound: the result is one as well.
    const bool both_unbuckled = forks.status == Ltb_eigen_status::none_below_limit &&
                                held.status == Ltb_eigen_status::none_below_limit;
    if (!(mcr > 0) || !std::isfinite(mcr))
        return {};
    return {both_unbuckled ? Ltb_eigen_status::none_below_limit : Ltb_eigen_status::found, mcr,
            forks.couple_forms || held.couple_forms};
}

Eigen_mcr Flange_critical_moment(int span, int combination, float k, float c3, int flange, float design_moment)
{
    if (Cantilever_kind_of(span) != Cantilever_kind::none)
        return Cantilever_critical_moment(span, combination, design_moment);
    const Eigen_mcr own = Span_critical_moment(span, combination, k, c3, flange, design_moment);
    // Below 1 the flange is held against lateral bending at the supports, which the overhang's model is not.
    return k >= 1.0f ? Lower_with_overhang(span, combination, design_moment, own) : own;
}

bool Equivalent_c1(const Eigen_mcr& solved, float length, float c3, int flange, float& c1)
{
    float per_c1 = 0;
    if (solved.status == Ltb_eigen_status::failed || !Ltb_critical_moment(length, 1, 0, c3, flange, 0, per_c1))
        return false;
    const float equivalent = static_cast<float>(solved.mcr / per_c1);
    if (!std::isfinite(equivalent) || !(equivalent > 0))
        return false;
    c1 = equivalent;
    return true;
}
