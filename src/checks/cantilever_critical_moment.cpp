// Cantilever spans for the buckling solver: a built-in cantilever alone, an overhang with its neighbouring
// span whole (with the other overhang too where both share that neighbour), every flange the input holds
// held in the model. Units and notation as in span_buckling_model.cpp.
#include "checks/cantilever_critical_moment.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "checks/ltb_resistance.h"
#include "checks/span_buckling_model.h"
#include "model/model.h"

namespace {

constexpr double mm_per_m = 1000;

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
    const Flange_lines lines = Lines_of_flanges();
    Hold_flanges_at_points(beam, span, 0, lines);
    Model_couples couples;
    Add_couples(couples, {span, 0, 1, root_first, !root_first}, combination);
    Put_couples(beam, couples, pair_of_points);
    Hold_flanges_all_along(beam, span, 0, lines);
    c.max_moment = Largest_span_moment(span);
    return c;
}

// The overhang's model of spans first to last of the beam, whole: every load of each with its geometric
// stiffness, forks at every support among them, the free end free, and every flange the input holds held in
// it. The neighbour's sagging zone and a zone of the overhang that a couple compresses buckle as one,
// whatever the sign of the moment between them; holding the flange that this mode stretches does not stop
// it.
Cantilever_model Part_model(int span, int first, int last, int combination, const Ltb_section& bottom,
                            const Ltb_section& top)
{
    Cantilever_model c;
    Ltb_beam_model& beam = c.beam;
    beam.section = Beam_section(bottom, top);
    const Load_heights heights = Heights_of_loads();
    c.length = mm_per_m * span_length[span];
    Model_couples couples;
    std::array<double, max_spans + 1> x0{};
    double x = 0;
    for (int s = first; s <= last; ++s) {
        const double length = mm_per_m * span_length[s];
        x0[static_cast<size_t>(s)] = x;
        Append_nodes(beam, x, length, s == first);
        Append_run(beam, Run_of_span(s, x), heights, Factored_self_weight(s));
        Add_couples(couples, {s, x, 1, node_support_code[s] != "F", node_support_code[s + 1] != "F"}, combination);
        c.max_moment = std::max(c.max_moment, Largest_span_moment(s));
        x += length;
    }
    for (int node = first; node <= last + 1; ++node)
        if (node_support_code[node] != "F")
            beam.hold[static_cast<size_t>((node - first) * elements_per_span)] = fork_support;
    const Flange_lines lines = Lines_of_flanges();
    for (int s = first; s <= last; ++s)
        Hold_flanges_at_points(beam, s, x0[static_cast<size_t>(s)], lines);
    Put_couples(beam, couples, pair_of_points);
    for (int s = first; s <= last; ++s)
        Hold_flanges_all_along(beam, s, x0[static_cast<size_t>(s)], lines);
    return c;
}

// The spans that the overhang's model takes whole: the overhang and its neighbour, and the other overhang too
// where the neighbour is that one's as well (three spans free at both ends: the whole beam).
bool Overhang_part(int span, int& first, int& last)
{
    const int neighbour = span == span_count ? span - 1 : span + 1;
    if (neighbour < 1 || neighbour > span_count)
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

bool Model_of(int span, int combination, Cantilever_kind kind, const Ltb_section& bottom, const Ltb_section& top,
              Cantilever_model& model)
{
    if (kind == Cantilever_kind::built_in) {
        model = Built_in_model(span, combination, bottom, top);
        return true;
    }
    int first = 0, last = 0;
    if (!Overhang_part(span, first, last))
        return false;
    model = Part_model(span, first, last, combination, bottom, top);
    return true;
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
    Cantilever_model c;
    if (!Model_of(span, combination, kind, bottom, top, c))
        return {};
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
