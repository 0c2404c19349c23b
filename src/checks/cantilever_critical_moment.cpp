// Cantilever spans for the buckling solver. The model runs along the beam in mm, N and N mm; the read-back
// tables are in m, kN and kNm (so kN/m is N/mm). Notation:
//   x      position along the model (mm), the cantilever's neighbour first when it lies before it
//   M      read-back moment (N mm, negative where it compresses the top flange)
//   q      transverse load per length (N/mm, downward positive) from the fall of the read-back shear,
//          q = -dV/dx; a concentrated load is the jump over the 1 mm between its pair of points (the
//          shear stored at a point is the value just after it)
//   a      height of the load above the shear centre (mm): z - z_sc for the loads of the load level, -z_sc
//          for the self-weight, which acts at the centroid; w = q a is the solver's load-height term
//   q_sw   the factored self-weight of the span, gamma_G x self-weight, when it is on
#include "checks/cantilever_critical_moment.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "analysis/factored_superposition.h"
#include "checks/ltb_loaded_span.h"
#include "checks/ltb_resistance.h"
#include "checks/span_load_readback.h"
#include "model/model.h"
#include "model/section_types.h"

namespace {

// Elements of each span in the model: the closed forms of the solver's tests hold within 0.1 % with 16.
constexpr int elements_per_span = 16;
// Mcr at which the search stops: lambda_LT = sqrt(W fy / Mcr) = 0.1 there, so chi_LT is 1 already.
constexpr double search_limit_over_w_fy = 100;
constexpr double mm_per_m = 1000;
constexpr double n_mm_per_knm = 1e6;
constexpr double pi = 3.14159265358979;

// A stretch shorter than this (mm) is the pair of points 1 mm apart at a concentrated load.
constexpr double pair_length = 2;
// The analysis moves a concentrated load within this distance (mm) of a span end to this distance inside.
constexpr double support_gap = 1;

// Moments and loads along one span, in order of x: M at each calculation point, q on the stretch from one
// point to the next.
struct Span_run {
    std::vector<double> x, m, q;
};

// A concentrated load at a span end acts 1 mm inside it. At the span end that is the first point of the
// pair (L - 1 mm, L), so its jump falls into the stretch before the pair; at the span start no point lies
// there, so it falls into the first stretch. Either way it shares that stretch with the distributed load,
// which is taken at the rate of the next stretch inward; the rest is the concentrated load, put on the
// 1 mm at the span end. Spread over the whole stretch it would act up to L / 100 inward, and a tip load on
// the top flange of a cantilever would show a Mcr 2 % too high.
void Concentrated_loads_at_span_ends(Span_run& run)
{
    const size_t n = run.x.size();
    const auto length = [&](size_t k) { return run.x[k + 1] - run.x[k]; };
    if (n >= 4 && length(n - 2) < pair_length && length(n - 3) >= pair_length && length(n - 4) >= pair_length) {
        const size_t k = n - 3;
        const double p = (run.q[k] - run.q[k - 1]) * length(k);
        run.q[k] = run.q[k - 1];
        run.q[n - 2] += p / length(n - 2);
    }
    if (n >= 3 && length(0) > pair_length + support_gap && length(1) >= pair_length) {
        const double p = (run.q[0] - run.q[1]) * length(0);
        const double x = run.x[0] + support_gap;
        const double m = run.m[0] + (run.m[1] - run.m[0]) * support_gap / length(0);
        run.q[0] = run.q[1];
        run.x.insert(run.x.begin() + 1, x);
        run.m.insert(run.m.begin() + 1, m);
        run.q.insert(run.q.begin(), run.q[1] + p / support_gap);
    }
}

Span_run Run_of_span(int span, double x0)
{
    const int n = n_calc_points[span];
    Span_run run;
    std::vector<double> shear;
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
        const double dx = (run.x[static_cast<size_t>(k) + 1] - run.x[static_cast<size_t>(k)]) / mm_per_m;
        run.q.push_back(dx > 0 ? (shear[static_cast<size_t>(k)] - shear[static_cast<size_t>(k) + 1]) / dx : 0.0);
    }
    Concentrated_loads_at_span_ends(run);
    return run;
}

// The part of a neighbouring span's run next to the shared support (its end, or its start) where the moment
// has the sign `sign`, cut at the point where the moment passes through zero; empty when the moment at the
// support has the other sign.
Span_run Zone_next_to_support(const Span_run& run, bool support_at_end, double sign)
{
    const int n = static_cast<int>(run.x.size());
    const auto has_sign = [&](int k) { return run.m[static_cast<size_t>(k)] * sign > 0; };
    Span_run zone;
    if (support_at_end) {
        int k = n - 1;
        while (k >= 0 && has_sign(k))
            --k;
        if (k == n - 1)
            return zone;
        if (k >= 0) {
            // Zero between k (not of the sign) and k + 1.
            const size_t i = static_cast<size_t>(k);
            const double t = run.m[i] / (run.m[i] - run.m[i + 1]);
            zone.x.push_back(run.x[i] + t * (run.x[i + 1] - run.x[i]));
            zone.m.push_back(0);
            zone.q.push_back(run.q[i]);
        }
        for (int j = k + 1; j < n; ++j) {
            zone.x.push_back(run.x[static_cast<size_t>(j)]);
            zone.m.push_back(run.m[static_cast<size_t>(j)]);
            if (j + 1 < n)
                zone.q.push_back(run.q[static_cast<size_t>(j)]);
        }
        return zone;
    }
    int k = 0;
    while (k < n && has_sign(k))
        ++k;
    if (k == 0)
        return zone;
    for (int j = 0; j < k; ++j) {
        zone.x.push_back(run.x[static_cast<size_t>(j)]);
        zone.m.push_back(run.m[static_cast<size_t>(j)]);
        if (j + 1 < n)
            zone.q.push_back(run.q[static_cast<size_t>(j)]);
    }
    if (k < n) {
        // Zero between k - 1 (of the sign) and k.
        const size_t i = static_cast<size_t>(k) - 1;
        const double t = run.m[i] / (run.m[i] - run.m[i + 1]);
        zone.x.push_back(run.x[i] + t * (run.x[i + 1] - run.x[i]));
        zone.m.push_back(0);
    }
    return zone;
}

// Heights of the loads above the shear centre (mm) and the span's factored self-weight (N/mm).
struct Load_heights {
    double load = 0;
    double self_weight = 0;
};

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

// Appends a run to the model's loading; the step from the previous run (the shared support, of no length)
// carries nothing.
void Append_run(Ltb_beam_model& model, const Span_run& run, const Load_heights& a, double q_sw)
{
    if (run.x.empty())
        return;
    if (!model.load_x.empty())
        model.height_load.push_back(0);
    for (size_t k = 0; k < run.x.size(); ++k) {
        model.load_x.push_back(run.x[k]);
        model.moment.push_back(run.m[k]);
        if (k < run.q.size())
            model.height_load.push_back(run.q[k] * a.load + q_sw * (a.self_weight - a.load));
    }
}

// Nodes of a span of `length` mm from x0; the span's first node is left out when it is the last one of the
// span before.
void Append_nodes(Ltb_beam_model& model, double x0, double length, bool first_node)
{
    for (int i = first_node ? 0 : 1; i <= elements_per_span; ++i) {
        model.node_x.push_back(x0 + length * i / elements_per_span);
        model.hold.push_back({});
    }
}

struct Cantilever_model {
    Ltb_beam_model beam;
    double max_moment = 0;  // |M| of the cantilever span, N mm
    double length = 0;      // mm
};

Cantilever_model Model_of(int span, Cantilever_kind kind, const Ltb_section& bottom, const Ltb_section& top)
{
    Cantilever_model c;
    Ltb_beam_model& beam = c.beam;
    const double e = steel_e_modulus;
    beam.section = {e * bottom.iz, e / 2.6 * bottom.it, e * bottom.iw, top.zj, bottom.zj};
    const Load_heights heights = Heights_of_loads();
    c.length = mm_per_m * span_length[span];

    const Ltb_node_hold fork{true, false, true, false};
    if (kind == Cantilever_kind::built_in) {
        Append_nodes(beam, 0, c.length, true);
        const Span_run run = Run_of_span(span, 0);
        Append_run(beam, run, heights, Factored_self_weight(span));
        // The twist rate is held only where there is warping stiffness to hold it with.
        const Ltb_node_hold root{true, true, true, bottom.iw > 0};
        (node_support_code[1] == "I" ? beam.hold.front() : beam.hold.back()) = root;
    } else {
        const bool neighbour_first = span == span_count;
        const int neighbour = neighbour_first ? span - 1 : span + 1;
        const double neighbour_length = mm_per_m * span_length[neighbour];
        const double cantilever_x0 = neighbour_first ? neighbour_length : 0;
        const Span_run run = Run_of_span(span, cantilever_x0);
        double peak = 0;
        for (double m : run.m)
            if (std::fabs(m) > std::fabs(peak))
                peak = m;
        const Span_run zone = Zone_next_to_support(Run_of_span(neighbour, neighbour_first ? 0 : c.length),
                                                   neighbour_first, peak < 0 ? -1.0 : 1.0);
        if (neighbour_first) {
            Append_nodes(beam, 0, neighbour_length, true);
            Append_nodes(beam, neighbour_length, c.length, false);
            beam.hold[0] = fork;
            beam.hold[elements_per_span] = fork;
            Append_run(beam, zone, heights, Factored_self_weight(neighbour));
            Append_run(beam, run, heights, Factored_self_weight(span));
        } else {
            Append_nodes(beam, 0, c.length, true);
            Append_nodes(beam, c.length, neighbour_length, false);
            beam.hold[elements_per_span] = fork;
            beam.hold[2 * elements_per_span] = fork;
            Append_run(beam, run, heights, Factored_self_weight(span));
            Append_run(beam, zone, heights, Factored_self_weight(neighbour));
        }
    }
    for (int k = 0; k < n_calc_points[span]; ++k)
        c.max_moment = std::max(c.max_moment, n_mm_per_knm * std::fabs(readback_moment[span][Point_in_order(span, k)]));
    return c;
}

// A start for the search: Mcr of a span twice the cantilever's length under uniform moment.
double Estimated_load_factor(const Cantilever_model& c)
{
    const Ltb_beam_section& s = c.beam.section;
    const double le = 2 * c.length;
    const double pz = pi * pi * s.ei_z / (le * le);
    return pz * std::sqrt(s.ei_w / s.ei_z + s.gi_t / pz) / c.max_moment;
}

// The last model solved, its result and its mode: the two flanges of a span in one combination share one
// model, and the next combination's model is much like it, so its Mcr and mode start the next search.
struct Solved {
    Ltb_beam_model model;
    double limit = 0;
    Ltb_eigen_result result;
    double mcr = 0;  // N mm, of the last model that buckled
    std::vector<double> mode;
};

}

Cantilever_kind Cantilever_kind_of(int span)
{
    const std::string& start = node_support_code[1];
    const std::string& end = node_support_code[n_nodes];
    if (span_count == 1)
        return (start == "I" && end == "F") || (start == "F" && end == "I") ? Cantilever_kind::built_in
                                                                            : Cantilever_kind::none;
    if ((span == 1 && start == "F") || (span == span_count && end == "F"))
        return Cantilever_kind::overhang;
    return Cantilever_kind::none;
}

Cantilever_mcr Cantilever_critical_moment(int span)
{
    const Cantilever_kind kind = Cantilever_kind_of(span);
    Ltb_section bottom{}, top{};
    if (kind == Cantilever_kind::none || !Ltb_section_values(1, bottom) || !Ltb_section_values(2, top))
        return {};
    Cantilever_model c = Model_of(span, kind, bottom, top);
    const double w_fy = std::max(bottom.w, top.w) * static_cast<double>(steel_fy);
    if (!(c.max_moment > 0) || !(w_fy > 0) || !(c.length > 0))
        return {};
    const double limit = search_limit_over_w_fy * w_fy / c.max_moment;

    static Solved last;
    if (!(last.model == c.beam && last.limit == limit)) {
        const double estimate = last.mcr > 0 ? last.mcr / c.max_moment : Estimated_load_factor(c);
        last.result = Smallest_buckling_load_factor(c.beam, limit, estimate, &last.mode);
        last.model = std::move(c.beam);
        last.limit = limit;
        last.mcr = last.result.status == Ltb_eigen_status::found ? last.result.load_factor * c.max_moment : 0;
    }
    switch (last.result.status) {
    case Ltb_eigen_status::found:
        return {Ltb_eigen_status::found, last.result.load_factor * c.max_moment};
    case Ltb_eigen_status::none_below_limit:
        return {Ltb_eigen_status::none_below_limit, limit * c.max_moment};
    case Ltb_eigen_status::failed:
        break;
    }
    return {};
}
