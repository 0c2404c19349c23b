// The buckling solver's model of a span from the combination read back, shared by the cantilever spans and
// the spans between two supports: the span's moments and transverse loads (from the read-back shears) along
// it, each load at its height above the shear centre, nodes and holds; and the solution kept from one
// combination to the next.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "checks/ltb_eigen_solver.h"
#include "checks/ltb_resistance.h"
#include "model/loads.h"

// Elements of each span in a model: the closed forms of the solver's tests and an independent Ritz solution
// of loaded spans agree within 0.1 % with this many.
constexpr int elements_per_span = 16;

// A critical moment from the solver, N mm. With none_below_limit: the search limit, at which chi_LT is 1
// already. status failed: no Mcr can be formed (the flange cannot be verified). `couple_forms`: the model
// carried a couple away from its held points, and Mcr is the lower of the two forms of the couple.
struct Eigen_mcr {
    Ltb_eigen_status status = Ltb_eigen_status::failed;
    double mcr = 0;
    bool couple_forms = false;
};

// Moments and loads along one span in order of x (mm): M (N mm, negative where it compresses the top flange)
// at each calculation point, q (N/mm, downward positive) and the shear V = dM/dx (N) on the stretch from one
// point to the next: the slope of M, but over the 1 mm of a concentrated load's pair of points the shear
// read back there, so that a couple's jump of M is no shear.
struct Span_run {
    std::vector<double> x, m, q, v;
};

// The run of `span` with x measured from x0 (mm). Concentrated loads are jumps of the read-back shear over
// the 1 mm between their pair of points; one at a free start over the span's first 1 mm.
Span_run Run_of_span(int span, double x0);

// Heights of the loads above the shear centre (mm): the loads of the load dialogs at the load level, the
// self-weight at the centroid.
struct Load_heights {
    double load = 0;
    double self_weight = 0;
};
Load_heights Heights_of_loads();
// The span's factored self-weight (N/mm), 0 when it is off.
double Factored_self_weight(int span);

// Appends a run to the model's loading (w = q a per stretch, the self-weight `q_sw` moved to its own
// height, and the shear); the step from the previous run (the shared support, of no length) carries
// nothing.
void Append_run(Ltb_beam_model& model, const Span_run& run, const Load_heights& a, double q_sw);
// Nodes of a span of `length` mm from x0, free; the span's first node is left out when it is the last one of
// the span before.
void Append_nodes(Ltb_beam_model& model, double x0, double length, bool first_node);

// The places of the moment loads of `span` (m from the span start as entered, in order, one per place
// whatever the load cases there), each with whether a couple acts there in `combination`: the cases the
// combination puts on the span, each with its factor; where they cancel, none acts.
struct Moment_load_place {
    double x = 0;
    bool acts = false;
};
// Every moment load of the three cases on one span, without a heap allocation: a pass asks for them for
// every model it solves.
constexpr int max_moment_load_places = 3 * max_moment_loads;
struct Span_moment_loads {
    std::array<Moment_load_place, max_moment_load_places> place;
    int count = 0;
};
Span_moment_loads Moment_load_places(int span, int combination);

// A span's place in a model, for its couples: its start at x0 (mm) of the model, stretched `stretch` times,
// and the ends of it at which the model holds the twist.
struct Span_in_model {
    int span = 0;
    double x0 = 0;
    double stretch = 1;
    bool start_held = true;
    bool end_held = true;
};
// The moment loads of a model away from its held points: their model positions (mm), and whether a couple
// acts at one of them in the combination.
struct Model_couples {
    std::array<double, 2 * max_moment_load_places> at;  // an overhang's model holds two spans
    int count = 0;
    bool acting = false;
};
// Adds the moment loads of the span away from its held ends. A couple at a held twist acts on a section that
// does not turn, where both forms of it agree; whether it stands there is measured along the span as
// entered, before any stretch, so that the rounding of stretched positions never decides it.
void Add_couples(Model_couples& couples, const Span_in_model& place, int combination);
// The node of the model at x (mm): one within `reach` of it; else the nearest free node moved there, where
// that leaves no element much shorter than it was and it is not node `taken`; else one added.
size_t Node_at(Ltb_beam_model& model, double x, double reach, size_t taken);
// A model with a couple acting keeps its shear, and the solver takes the lower of the two forms of the
// couples; without one the shear goes and the model is solved in the first form alone. Each moment load gets
// an element node, acting or not, so that the models of one span share their nodes in every combination:
// the nearest free node moved there where that leaves no element much shorter than it was, else a node
// added. Between nodes the first form would be a few per cent stiff. `pair` (mm) is the length of a
// couple's pair of points in the model: a node within it is at the couple.
void Put_couples(Ltb_beam_model& model, const Model_couples& couples, double pair);
// The analysis puts a concentrated load or moment between a pair of points this far apart (mm).
constexpr double pair_of_points = 1;

// The heights (mm above the shear centre) of the lines that a hold of each flange holds: the flange's outer
// face, where a load on that flange acts.
struct Flange_lines {
    double top = 0;
    double bottom = 0;
};
Flange_lines Lines_of_flanges();
// The flanges of `span` that the input holds, in a model where the span starts at x0 (mm): a node at each
// restraint point, L / (n + 1) apart, its flange's line held there. Before the couples are put, so that no
// couple moves a held node.
void Hold_flanges_at_points(Ltb_beam_model& model, int span, double x0, const Flange_lines& lines);
// A flange held all along: its line held along the span, at every node and over every element between (its
// ends included). After the couples are put, so that their nodes are held too.
void Hold_flanges_all_along(Ltb_beam_model& model, int span, double x0, const Flange_lines& lines);
// The input holds a flange of the span, at restraint points or all along.
bool Flanges_held(int span);

// A fork support: lateral displacement and twist held, lateral bending and warping free.
inline constexpr Ltb_node_hold fork_support{true, false, true, false};
// An end held against lateral bending and warping as well: a built-in root, or a span end with k = 0.5. The
// twist rate is held only where there is warping stiffness to hold it with.
Ltb_node_hold Held_end(const Ltb_section& bottom);

// The solver's section: E Iz, G It, E Iw of the section and zj of each compressed flange.
Ltb_beam_section Beam_section(const Ltb_section& bottom, const Ltb_section& top);
// The largest |M| of the span read back, N mm.
double Largest_span_moment(int span);
// The models solved in one place (a span and its end conditions) during the current pass, with their results,
// and the mode and Mcr of the last one: the two flanges of a span in one combination share one model, so do
// combinations that load the beam alike (those that differ only in spans that carry no variable load), and
// the next combination's model is much like the last one, so its Mcr and mode start the next search.
struct Solved_model {
    struct Solution {
        Ltb_beam_model model;
        double limit = 0;
        Ltb_eigen_result result;
    };
    std::vector<Solution> solutions;
    int pass = -1;   // the pass the solutions belong to
    double mcr = 0;  // N mm, of the last model that buckled, referred to its largest |M|
    std::vector<double> mode;
    std::vector<double> section_moment_mode;  // of the second form of a model with couples
};

// Mcr (N mm) of the flange whose design moment is `design_moment` (kNm, the moment it is checked with): the
// smallest load factor of `model` (max_moment, N mm, its largest |M| at load factor 1) times that moment,
// so a flange is never given a Mcr referred to a moment that does not compress it. The model is solved, or
// its load factor taken from `solved` when that model was solved there in this pass (a factor found there holds
// under any limit, a search that found none under a limit as high). The search stops where Mcr = 100 W fy
// (lambda_LT = 0.1, chi_LT 1 already), and that Mcr, a lower bound, is returned as none_below_limit; it
// starts from the Mcr of the last model solved there, or the load factor of uniform moment between forks `estimate_length` mm
// apart. `status` failed: no Mcr can be formed. A model that carries couples (its shear kept by
// Put_couples) takes the lower load factor of the two forms of the couple (ltb_eigen_solver.h); any other is
// solved in the first form alone.
Eigen_mcr Solve_flange_mcr(Solved_model& solved, Ltb_beam_model&& model, double max_moment, double estimate_length,
                           float design_moment, const Ltb_section& bottom, const Ltb_section& top);
