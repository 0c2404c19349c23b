// Spans for the buckling solver. The model runs along the beam in mm, N and N mm; the read-back tables are
// in m, kN and kNm (so kN/m is N/mm). Notation:
//   x      position along the model (mm)
//   M      read-back moment (N mm, negative where it compresses the top flange)
//   q      transverse load per length (N/mm, downward positive) from the fall of the read-back shear,
//          q = -dV/dx; a concentrated load is the jump over the 1 mm between its pair of points (the
//          shear stored at a point is the value just after it)
//   a      height of the load above the shear centre (mm): z - z_sc for the loads of the load level, -z_sc
//          for the self-weight, which acts at the centroid; w = q a is the solver's load-height term. The
//          sign of q carries the load's direction: an upward load above the shear centre stabilises.
//   V      shear of the model, dM/dx (N): -1000 times the read-back shear
//   q_sw   the factored self-weight of the span, gamma_G x self-weight, when it is on
#include "checks/span_buckling_model.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <tuple>
#include <utility>

#include "analysis/factored_superposition.h"
#include "analysis/load_combinations.h"
#include "checks/ltb_loaded_span.h"
#include "checks/span_load_readback.h"
#include "model/model.h"
#include "model/recalculation_state.h"
#include "model/section_types.h"

namespace {

// Mcr at which the search stops: lambda_LT = sqrt(W fy / Mcr) = 0.1 there, so chi_LT is 1 already.
constexpr double search_limit_over_w_fy = 100;
constexpr double mm_per_m = 1000;
constexpr double n_mm_per_knm = 1e6;
constexpr double pi = 3.14159265358979;

// A stretch shorter than this (mm) is the pair of points 1 mm apart at a concentrated load.
constexpr double pair_length = 2;
// A concentrated load at a free start is put on the first this many mm of the span.
constexpr double free_start_stretch = 1;
// A couple this near (m, along the span as entered) a section whose twist the model holds acts there.
constexpr double held_reach = 0.003;
// Positions (m) this close are one place: the analysis takes them for one point.
constexpr double same_place = 0.0001;
// Couples of several load cases at one place cancel where their factored sum is no more than this share
// of their sizes (the rounding of single-precision loads and factors), or below 1 Nm (0.001 kNm), which
// changes no buckling load.
constexpr double cancelled_share = 1e-6;
constexpr double negligible_couple = 0.001;

// A concentrated load at a free start is carried by the start's node: the span's first point holds the value
// before it, so its jump falls into the first stretch, which it shares with the distributed load. That load is
// taken at the rate of the next stretch; the rest is the concentrated load, put on the first 1 mm. Spread over
// the whole stretch it would act up to L / 100 inward, and a tip load on the top flange of a cantilever would
// show a Mcr 2 % too high. At a free end the end point holds the value after the load, and its jump falls
// into the stretch of its pair of points, as anywhere else.
void Concentrated_load_at_free_start(Span_run& run)
{
    const size_t n = run.x.size();
    const auto length = [&](size_t k) { return run.x[k + 1] - run.x[k]; };
    if (n >= 3 && length(0) > pair_length + free_start_stretch && length(1) >= pair_length) {
        const double p = (run.q[0] - run.q[1]) * length(0);
        const double x = run.x[0] + free_start_stretch;
        const double m = run.m[0] + (run.m[1] - run.m[0]) * free_start_stretch / length(0);
        run.q[0] = run.q[1];
        run.x.insert(run.x.begin() + 1, x);
        run.m.insert(run.m.begin() + 1, m);
        run.q.insert(run.q.begin(), run.q[1] + p / free_start_stretch);
        // M is linear over the stretch split: both parts keep its slope.
        run.v.insert(run.v.begin(), run.v[0]);
    }
}

}

Span_run Run_of_span(int span, double x0)
{
    const int n = n_calc_points[span];
    Span_run run;
    std::vector<double> shear;
    for (std::vector<double>* v : {&run.x, &run.m, &run.q, &run.v, &shear})
        v->reserve(static_cast<size_t>(n) + 1);
    for (int k = 0; k < n; ++k) {
        const int p = Point_in_order(span, k);
        const double x = x0 + mm_per_m * calc_point_x[span][p];
        // A point at the position of the one before (a load at the span end has a point there besides the
        // span end) takes its place: its values are the later ones.
        if (!run.x.empty() && x == run.x.back()) {
            run.x.pop_back();
            run.m.pop_back();
            shear.pop_back();
        }
        run.x.push_back(x);
        run.m.push_back(n_mm_per_knm * readback_moment[span][p]);
        shear.push_back(readback_shear[span][p]);
    }
    const int points = static_cast<int>(run.x.size());
    for (int k = 0; k + 1 < points; ++k) {
        const size_t i = static_cast<size_t>(k);
        const double length = run.x[i + 1] - run.x[i];
        const double dx = length / mm_per_m;
        run.q.push_back(dx > 0 ? (shear[i] - shear[i + 1]) / dx : 0.0);
        // Over a pair the shear is the value stored at its first point (the value just after it); a couple
        // there makes M jump, which is no shear.
        if (length < pair_length)
            run.v.push_back(-mm_per_m * shear[i]);
        else
            run.v.push_back((run.m[i + 1] - run.m[i]) / length);
    }
    Concentrated_load_at_free_start(run);
    return run;
}

Load_heights Heights_of_loads()
{
    const double z_sc = section_type == section_mono_i ? sec_z_shear_centre : 0.0;
    const double z = section_type == section_general ? 0.0 : Load_level_z_in_effect();
    return {z - z_sc, -z_sc};
}

double Factored_self_weight(int span)
{
    return self_weight_on ? static_cast<double>(Ultimate_factor_of_case("Egen")) * self_weight_span[span] : 0.0;
}

void Append_run(Ltb_beam_model& model, const Span_run& run, const Load_heights& a, double q_sw)
{
    if (run.x.empty())
        return;
    if (!model.load_x.empty()) {
        model.height_load.push_back(0);
        model.shear.push_back(0);
    }
    for (size_t k = 0; k < run.x.size(); ++k) {
        model.load_x.push_back(run.x[k]);
        model.moment.push_back(run.m[k]);
        if (k < run.q.size()) {
            model.height_load.push_back(run.q[k] * a.load + q_sw * (a.self_weight - a.load));
            model.shear.push_back(run.v[k]);
        }
    }
}

void Append_nodes(Ltb_beam_model& model, double x0, double length, bool first_node)
{
    for (int i = first_node ? 0 : 1; i <= elements_per_span; ++i) {
        model.node_x.push_back(x0 + length * i / elements_per_span);
        model.hold.push_back({});
    }
}

Ltb_beam_section Beam_section(const Ltb_section& bottom, const Ltb_section& top)
{
    const double e = steel_e_modulus;
    return {e * bottom.iz, e / 2.6 * bottom.it, e * bottom.iw, top.zj, bottom.zj};
}

Span_moment_loads Moment_load_places(int span, int combination)
{
    // The factored sum of the couples at each place, and the sum of their sizes (kNm).
    std::array<double, max_moment_load_places> sum{}, size{};
    Span_moment_loads loads;
    const auto add_case = [&](Load_case load_case, double factor) {
        const Moment_loads& list = Load_lists_of(load_case).moment;
        for (int r = 1; r <= list.count; ++r) {
            if (list.span[r] != span)
                continue;
            const double x = list.x[r], m = factor * static_cast<double>(list.m[r]);
            int i = 0;
            while (i < loads.count && !(std::fabs(loads.place[static_cast<size_t>(i)].x - x) < same_place))
                ++i;
            const size_t at = static_cast<size_t>(i);
            if (i == loads.count) {
                if (loads.count == max_moment_load_places)
                    continue;
                loads.place[at].x = x;
                ++loads.count;
            }
            sum[at] += m;
            size[at] += std::fabs(m);
        }
    };
    add_case(Load_case::g, Ultimate_factor_of_case("Egen"));
    const bool q1_acts = Q1_acts_on_span(static_cast<int16_t>(combination), static_cast<int16_t>(span));
    add_case(Load_case::q1, q1_acts ? Ultimate_factor_of_case("Nytt") : 0.0);
    add_case(Load_case::q2, Ultimate_factor_of_case("Nytt_2"));
    for (size_t i = 0; i < static_cast<size_t>(loads.count); ++i)
        loads.place[i].acts = std::fabs(sum[i]) > std::max(negligible_couple, cancelled_share * size[i]);
    std::sort(loads.place.begin(), loads.place.begin() + loads.count,
              [](const Moment_load_place& a, const Moment_load_place& b) { return a.x < b.x; });
    return loads;
}

void Add_couples(Model_couples& couples, const Span_in_model& place, int combination)
{
    const double length = span_length[place.span];
    // Single-precision positions a few millionths of a metre off still count as at the held end.
    const double reach = held_reach + 1e-6;
    const Span_moment_loads loads = Moment_load_places(place.span, combination);
    for (int i = 0; i < loads.count; ++i) {
        const Moment_load_place& load = loads.place[static_cast<size_t>(i)];
        const double x = load.x;
        if ((place.start_held && x <= reach) || (place.end_held && x >= length - reach))
            continue;
        // The middle of the couple's pair of points (x - 1 mm, x), within the span.
        const double along = std::clamp(mm_per_m * x - pair_of_points / 2, 0.0, mm_per_m * length);
        if (couples.count == std::ssize(couples.at))
            continue;
        couples.at[static_cast<size_t>(couples.count++)] = place.x0 + place.stretch * along;
        couples.acting = couples.acting || load.acts;
    }
}

size_t Node_at(Ltb_beam_model& model, double x, double reach, size_t taken)
{
    std::vector<double>& nodes = model.node_x;
    const Ltb_node_hold free_node{};
    const size_t above = static_cast<size_t>(std::lower_bound(nodes.begin(), nodes.end(), x) - nodes.begin());
    size_t i = above;
    if (above == nodes.size() || (above > 0 && x - nodes[above - 1] < nodes[above] - x))
        i = above - 1;
    if (std::fabs(nodes[i] - x) <= reach)
        return i;
    // The nearest node lies within half an element of x, so moving it keeps the nodes in order.
    if (i > 0 && i + 1 < nodes.size() && model.hold[i] == free_node && i != taken) {
        const double shortest = std::min(nodes[i] - nodes[i - 1], nodes[i + 1] - nodes[i]);
        if (std::min(x - nodes[i - 1], nodes[i + 1] - x) >= shortest / 2) {
            nodes[i] = x;
            return i;
        }
    }
    const auto offset = static_cast<std::ptrdiff_t>(above);
    nodes.insert(nodes.begin() + offset, x);
    model.hold.insert(model.hold.begin() + offset, free_node);
    return above;
}

void Put_couples(Ltb_beam_model& model, const Model_couples& couples, double pair)
{
    if (!couples.acting)
        model.shear.clear();
    std::array<double, std::tuple_size_v<decltype(couples.at)>> at = couples.at;
    std::sort(at.begin(), at.begin() + couples.count);
    // Couples in order of x: a node that an earlier couple took is the only one a later couple may find
    // nearest and must not move.
    size_t taken = model.node_x.size();
    for (int c = 0; c < couples.count; ++c)
        taken = Node_at(model, at[static_cast<size_t>(c)], pair, taken);
}

Flange_lines Lines_of_flanges()
{
    const double z_sc = section_type == section_mono_i ? sec_z_shear_centre : 0.0;
    return {Flange_face_z(true) - z_sc, Flange_face_z(false) - z_sc};
}

namespace {

void Hold_line(Ltb_node_hold& hold, double height, bool along)
{
    for (int line = 0; line < hold.held_lines; ++line)
        if (hold.line_height[line] == height) {
            hold.line_along[line] = hold.line_along[line] || along;
            return;
        }
    if (hold.held_lines < max_held_lines) {
        hold.line_height[hold.held_lines] = height;
        hold.line_along[hold.held_lines++] = along;
    }
}

// The restraint points of a flange, at most as many as the buckling input offers.
int Restraint_points(int span, bool bottom)
{
    return std::clamp<int>((bottom ? ltb_restraints_bot : ltb_restraints_top)[span], 0, max_restraint_segments - 1);
}

bool Held_all_along(int span, bool bottom)
{
    return (bottom ? bot_flange_restrained : top_flange_restrained)[span] != 0;
}

}

void Hold_flanges_at_points(Ltb_beam_model& model, int span, double x0, const Flange_lines& lines)
{
    const double length = mm_per_m * span_length[span];
    for (const bool bottom : {false, true}) {
        const int n = Restraint_points(span, bottom);
        for (int j = 1; j <= n; ++j) {
            const size_t i = Node_at(model, x0 + length * j / (n + 1), pair_of_points, model.node_x.size());
            Hold_line(model.hold[i], bottom ? lines.bottom : lines.top, false);
        }
    }
}

void Hold_flanges_all_along(Ltb_beam_model& model, int span, double x0, const Flange_lines& lines)
{
    const double length = mm_per_m * span_length[span];
    for (const bool bottom : {false, true}) {
        if (!Held_all_along(span, bottom))
            continue;
        for (size_t i = 0; i < model.node_x.size(); ++i)
            if (model.node_x[i] >= x0 - pair_of_points && model.node_x[i] <= x0 + length + pair_of_points)
                Hold_line(model.hold[i], bottom ? lines.bottom : lines.top, true);
    }
}

bool Flanges_held(int span)
{
    return Held_all_along(span, false) || Held_all_along(span, true) || Restraint_points(span, false) > 0 ||
           Restraint_points(span, true) > 0;
}

Ltb_node_hold Held_end(const Ltb_section& bottom)
{
    return {true, true, true, bottom.iw > 0};
}

double Largest_span_moment(int span)
{
    double largest = 0;
    for (int k = 0; k < n_calc_points[span]; ++k)
        largest = std::max(largest, n_mm_per_knm * std::fabs(readback_moment[span][Point_in_order(span, k)]));
    return largest;
}

namespace {

// The load factor at which the search stops for a flange whose design moment is design_moment (N mm).
double Search_limit(const Ltb_section& bottom, const Ltb_section& top, double design_moment)
{
    const double w_fy = std::max(bottom.w, top.w) * static_cast<double>(steel_fy);
    if (!(design_moment > 0) || !(w_fy > 0))
        return 0;
    return search_limit_over_w_fy * w_fy / design_moment;
}

// The load factor of uniform moment over le (mm) between forks: Mcr = Pz sqrt(E Iw / E Iz + G It / Pz),
// Pz = pi^2 E Iz / le^2, over the model's largest |M|.
double Uniform_moment_load_factor(const Ltb_beam_section& s, double le, double max_moment)
{
    const double pz = pi * pi * s.ei_z / (le * le);
    return pz * std::sqrt(s.ei_w / s.ei_z + s.gi_t / pz) / max_moment;
}

// The smallest positive load factor is what a search finds, whatever its limit: a factor found under one
// limit answers any other, and no factor under a limit answers every lower one.
bool Answers(const Solved_model::Solution& solution, const Ltb_beam_model& model, double limit)
{
    if (!(solution.model == model))
        return false;
    switch (solution.result.status) {
    case Ltb_eigen_status::found:
        return true;
    case Ltb_eigen_status::none_below_limit:
        return solution.limit >= limit;
    case Ltb_eigen_status::failed:
        break;
    }
    return solution.limit == limit;
}

// The load factor, the limit itself where none lies below it.
Ltb_eigen_result Solve_load_factor(Solved_model& solved, Ltb_beam_model&& model, double limit, double max_moment,
                                   double first_estimate)
{
    // Kept for one pass: an edit changes the models of the spans it touches, and models kept from pass to
    // pass would pile up.
    if (solved.pass != recalculation_pass_count) {
        solved.solutions.clear();
        solved.pass = recalculation_pass_count;
    }
    const auto answers = [&](const Solved_model::Solution& s) { return Answers(s, model, limit); };
    auto found = std::find_if(solved.solutions.begin(), solved.solutions.end(), answers);
    if (found == solved.solutions.end()) {
        const double estimate = solved.mcr > 0 ? solved.mcr / max_moment : first_estimate;
        const Ltb_eigen_result result =
            Smallest_buckling_load_factor(model, limit, estimate, &solved.mode, &solved.section_moment_mode);
        if (result.status == Ltb_eigen_status::found)
            solved.mcr = result.load_factor * max_moment;
        solved.solutions.push_back({std::move(model), limit, result});
        found = solved.solutions.end() - 1;
    }
    const Ltb_eigen_result& result = found->result;
    switch (result.status) {
    case Ltb_eigen_status::found:
        if (result.load_factor <= limit)
            return result;
        return {Ltb_eigen_status::none_below_limit, limit};
    case Ltb_eigen_status::none_below_limit:
        return {Ltb_eigen_status::none_below_limit, limit};
    case Ltb_eigen_status::failed:
        break;
    }
    return {};
}

}

Eigen_mcr Solve_flange_mcr(Solved_model& solved, Ltb_beam_model&& model, double max_moment, double estimate_length,
                           float design_moment, const Ltb_section& bottom, const Ltb_section& top)
{
    const double med = n_mm_per_knm * std::fabs(static_cast<double>(design_moment));
    const double limit = Search_limit(bottom, top, med);
    if (!(limit > 0) || !(max_moment > 0) || !(estimate_length > 0))
        return {};
    const double estimate = Uniform_moment_load_factor(model.section, estimate_length, max_moment);
    const bool couple_forms = !model.shear.empty();
    const Ltb_eigen_result factor = Solve_load_factor(solved, std::move(model), limit, max_moment, estimate);
    if (factor.status == Ltb_eigen_status::failed)
        return {};
    return {factor.status, factor.load_factor * med, couple_forms};
}
