// Cantilever spans for the buckling solver: a built-in cantilever alone, an overhang with the part of its
// neighbouring span next to the shared support where the moment has the cantilever's sign. Units and
// notation as in span_buckling_model.cpp.
#include "checks/cantilever_critical_moment.h"

#include <cmath>
#include <string>
#include <utility>

#include "checks/ltb_resistance.h"
#include "checks/span_buckling_model.h"
#include "model/model.h"

namespace {

constexpr double mm_per_m = 1000;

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
            zone.v.push_back(run.v[i]);
        }
        for (int j = k + 1; j < n; ++j) {
            zone.x.push_back(run.x[static_cast<size_t>(j)]);
            zone.m.push_back(run.m[static_cast<size_t>(j)]);
            if (j + 1 < n) {
                zone.q.push_back(run.q[static_cast<size_t>(j)]);
                zone.v.push_back(run.v[static_cast<size_t>(j)]);
            }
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
        if (j + 1 < n) {
            zone.q.push_back(run.q[static_cast<size_t>(j)]);
            zone.v.push_back(run.v[static_cast<size_t>(j)]);
        }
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

struct Cantilever_model {
    Ltb_beam_model beam;
    double max_moment = 0;  // |M| of the cantilever span, N mm
    double length = 0;      // mm
};

Cantilever_model Model_of(int span, int combination, Cantilever_kind kind, const Ltb_section& bottom,
                          const Ltb_section& top)
{
    Cantilever_model c;
    Ltb_beam_model& beam = c.beam;
    beam.section = Beam_section(bottom, top);
    const Load_heights heights = Heights_of_loads();
    c.length = mm_per_m * span_length[span];
    Model_couples couples;

    if (kind == Cantilever_kind::built_in) {
        Append_nodes(beam, 0, c.length, true);
        const Span_run run = Run_of_span(span, 0);
        Append_run(beam, run, heights, Factored_self_weight(span));
        const bool root_first = node_support_code[1] == "I";
        (root_first ? beam.hold.front() : beam.hold.back()) = Held_end(bottom);
        Add_couples(couples, {span, 0, 1, root_first, !root_first}, combination);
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
            beam.hold[0] = fork_support;
            beam.hold[elements_per_span] = fork_support;
            Append_run(beam, zone, heights, Factored_self_weight(neighbour));
            Append_run(beam, run, heights, Factored_self_weight(span));
        } else {
            Append_nodes(beam, 0, c.length, true);
            Append_nodes(beam, c.length, neighbour_length, false);
            beam.hold[elements_per_span] = fork_support;
            beam.hold[2 * elements_per_span] = fork_support;
            Append_run(beam, run, heights, Factored_self_weight(span));
            Append_run(beam, zone, heights, Factored_self_weight(neighbour));
        }
        // The overhang is held at its support, free at its tip; the neighbour held at both its supports, and
        // loaded in the model only next to the overhang.
        Add_couples(couples, {span, cantilever_x0, 1, neighbour_first, !neighbour_first}, combination);
        if (!zone.x.empty())
            Add_couples(couples,
                        {neighbour, neighbour_first ? 0 : c.length, 1, true, true, zone.x.front(), zone.x.back()},
                        combination);
    }
    Put_couples(beam, couples, pair_of_points);
    c.max_moment = Largest_span_moment(span);
    return c;
}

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

Eigen_mcr Cantilever_critical_moment(int span, int combination, float design_moment)
{
    const Cantilever_kind kind = Cantilever_kind_of(span);
    Ltb_section bottom{}, top{};
    if (kind == Cantilever_kind::none || !Ltb_section_values(1, bottom) || !Ltb_section_values(2, top))
        return {};
    Cantilever_model c = Model_of(span, combination, kind, bottom, top);
    static Solved_model last;
    // The search starts from uniform moment over twice the cantilever's length.
    return Solve_flange_mcr(last, std::move(c.beam), c.max_moment, 2 * c.length, design_moment, bottom, top);
}
