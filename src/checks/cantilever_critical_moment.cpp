// Cantilever spans for the buckling solver: a built-in cantilever alone, an overhang with its neighbouring
// span whole (with the other overhang too where both share that neighbour), or, where the neighbour has a
// flange held, with the part of it next to the shared support where the moment has the cantilever's sign.
// Units and notation as in span_buckling_model.cpp.
#include "checks/cantilever_critical_moment.h"

#include <algorithm>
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
    double max_moment = 0;  // largest |M| of the model, N mm
    double length = 0;      // of the cantilever span, mm
};

Cantilever_model Built_in_model(int span, int combination, const Ltb_section& bottom, const Ltb_section& top)
{
    Cantilever_model c;
    Ltb_beam_model& beam = c.beam;
    beam.section = Beam_section(bottom, top);
    c.length = mm_per_m * span_length[span];
    Append_nodes(beam, 0, c.length, true);
    Append_run(beam, Run_of_span(span, 0), Heights_of_loads(), Factored_self_weight(span));
    const bool root_first = node_support_code[1] == "I";
    (root_first ? beam.hold.front() : beam.hold.back()) = Held_end(bottom);
    Model_couples couples;
    Add_couples(couples, {span, 0, 1, root_first, !root_first}, combination);
    Put_couples(beam, couples, pair_of_points);
    c.max_moment = Largest_span_moment(span);
    return c;
}

// The overhang's model of spans first to last of the beam, whole: every load of each with its geometric
// stiffness, forks at every support among them, the free end free. The neighbour's sagging zone and a
// zone of the overhang that a couple compresses buckle as one, whatever the sign of the moment between them.
Cantilever_model Part_model(int span, int first, int last, int combination, const Ltb_section& bottom,
                            const Ltb_section& top)
{
    Cantilever_model c;
    Ltb_beam_model& beam = c.beam;
    beam.section = Beam_section(bottom, top);
    const Load_heights heights = Heights_of_loads();
    c.length = mm_per_m * span_length[span];
    Model_couples couples;
    double x0 = 0;
    for (int s = first; s <= last; ++s) {
        const double length = mm_per_m * span_length[s];
        Append_nodes(beam, x0, length, s == first);
        Append_run(beam, Run_of_span(s, x0), heights, Factored_self_weight(s));
        Add_couples(couples, {s, x0, 1, node_support_code[s] != "F", node_support_code[s + 1] != "F"}, combination);
        c.max_moment = std::max(c.max_moment, Largest_span_moment(s));
        x0 += length;
    }
    for (int node = first; node <= last + 1; ++node)
        if (node_support_code[node] != "F")
            beam.hold[static_cast<size_t>((node - first) * elements_per_span)] = fork_support;
    Put_couples(beam, couples, pair_of_points);
    return c;
}

// The overhang with the part of its neighbouring span next to the shared support where the moment has the
// sign of the overhang's largest moment, for a neighbour whose flange is held.
Cantilever_model Zone_model(int span, int combination, const Ltb_section& bottom, const Ltb_section& top)
{
    Cantilever_model c;
    Ltb_beam_model& beam = c.beam;
    beam.section = Beam_section(bottom, top);
    const Load_heights heights = Heights_of_loads();
    c.length = mm_per_m * span_length[span];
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
    Model_couples couples;
    Add_couples(couples, {span, cantilever_x0, 1, neighbour_first, !neighbour_first}, combination);
    if (!zone.x.empty())
        Add_couples(couples, {neighbour, neighbour_first ? 0 : c.length, 1, true, true, zone.x.front(), zone.x.back()},
                    combination);
    Put_couples(beam, couples, pair_of_points);
    c.max_moment = Largest_span_moment(span);
    return c;
}

// A flange of the span is held laterally, at restraint points or all along.
bool Flange_held(int span)
{
    return top_flange_restrained[span] != 0 || bot_flange_restrained[span] != 0 || ltb_restraints_top[span] > 0 ||
           ltb_restraints_bot[span] > 0;
}

// The spans that the overhang's model takes whole: the overhang and its neighbour, and the other overhang too
// where the neighbour is that one's as well (three spans free at both ends: the whole beam). False where a
// flange of the neighbour is held: the solver holds a section at its shear centre, not a flange, and a pair
// held nowhere along the neighbour would buckle in a mode the held flange prevents.
bool Overhang_part(int span, int& first, int& last)
{
    const int neighbour = span == span_count ? span - 1 : span + 1;
    if (neighbour < 1 || neighbour > span_count || Flange_held(neighbour))
        return false;
    first = std::min(span, neighbour);
    last = std::max(span, neighbour);
    if (Cantilever_kind_of(neighbour) == Cantilever_kind::none) {
        if (first > 1 && Cantilever_kind_of(first - 1) == Cantilever_kind::overhang)
            --first;
        if (last < span_count && Cantilever_kind_of(last + 1) == Cantilever_kind::overhang)
            ++last;
    }
    return true;
}

Cantilever_model Model_of(int span, int combination, Cantilever_kind kind, const Ltb_section& bottom,
                          const Ltb_section& top)
{
    if (kind == Cantilever_kind::built_in)
        return Built_in_model(span, combination, bottom, top);
    int first = 0, last = 0;
    if (Overhang_part(span, first, last))
        return Part_model(span, first, last, combination, bottom, top);
    return Zone_model(span, combination, bottom, top);
}

// The overhang whose model takes `span` whole as its neighbour; 0 where none does.
int Overhang_holding(int span)
{
    if (Cantilever_kind_of(span) != Cantilever_kind::none)
        return 0;
    for (const int overhang : {span - 1, span + 1}) {
        int first = 0, last = 0;
        if (overhang >= 1 && overhang <= span_count && Cantilever_kind_of(overhang) == Cantilever_kind::overhang &&
            Overhang_part(overhang, first, last) && first <= span && span <= last)
            return overhang;
    }
    return 0;
}

// The cantilevers' models solved during the pass; the overhang's also answers its neighbour's flanges.
Solved_model solved_cantilevers;

Eigen_mcr Solve_cantilever(int span, int combination, float design_moment)
{
    const Cantilever_kind kind = Cantilever_kind_of(span);
    Ltb_section bottom{}, top{};
    if (kind == Cantilever_kind::none || !Ltb_section_values(1, bottom) || !Ltb_section_values(2, top))
        return {};
    Cantilever_model c = Model_of(span, combination, kind, bottom, top);
    // The search starts from uniform moment over twice the cantilever's length.
    return Solve_flange_mcr(solved_cantilevers, std::move(c.beam), c.max_moment, 2 * c.length, design_moment,
                            bottom, top);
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
    return Solve_cantilever(span, combination, design_moment);
}

Eigen_mcr Lower_with_overhang(int span, int combination, float design_moment, const Eigen_mcr& own)
{
    const int overhang = Overhang_holding(span);
    if (overhang == 0)
        return own;
    const Eigen_mcr pair = Solve_cantilever(overhang, combination, design_moment);
    if (own.status == Ltb_eigen_status::failed || pair.status == Ltb_eigen_status::failed)
        return {};
    return pair.mcr < own.mcr ? pair : own;
}
