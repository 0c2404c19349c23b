// Elastic lateral-torsional buckling of a straight thin-walled beam by finite elements after Vlasov: the
// smallest positive load factor at which the beam, under its moments and transverse loads, buckles
// laterally. Used where the three-factor formula has no factors that fit (cantilevers and overhangs).
#pragma once
#include <vector>

// Section stiffness in N and mm: E Iz and G It (N mm2), E Iw (N mm4); the mono-symmetry parameter zj (mm,
// positive when the compressed flange is the larger) where the top flange is compressed and where the
// bottom flange is. Doubly symmetric sections have zj = 0.
struct Ltb_beam_section {
    double ei_z = 0;
    double gi_t = 0;
    double ei_w = 0;
    double zj_top_compressed = 0;
    double zj_bottom_compressed = 0;
};

// Freedoms held at a node: the lateral displacement v, its slope v', the twist phi and the twist rate phi'
// (warping). A flange held laterally at the node holds the lateral displacement of its line, v + a phi, a
// (mm) the line's height above the shear centre, and leaves the twist free: a hold is not a fork. Two lines
// of different heights held at one node hold v and phi both. A line held along the beam through the node
// (a flange held all along) holds its slope v' + a phi' as well: between two such nodes the line then stays
// put along the whole element, since v and phi are interpolated alike.
constexpr int max_held_lines = 2;
struct Ltb_node_hold {
    bool v = false;
    bool slope = false;
    bool twist = false;
    bool twist_rate = false;
    int held_lines = 0;
    double line_height[max_held_lines] = {0, 0};
    bool line_along[max_held_lines] = {false, false};
};

// The beam at load factor 1. Nodes at increasing x (mm), one element between neighbours, each with its
// held freedoms. The loading is given on its own breakpoints (increasing x, mm): the moment (N mm, negative
// where it compresses the top flange) at each, linear between them and 0 outside them, and on each stretch
// between two breakpoints the load-height term w = q a (N): the transverse load per length (N/mm,
// downward positive) times the height a of its point of application above the shear centre (mm).
// A concentrated load is a short stretch. height_load has one entry fewer than load_x.
// A couple (a moment load) is a short stretch over which the moment jumps. How it acts the input does not
// say, and the buckling load differs with it (see ltb_eigen_solver.cpp): a model that carries a couple away
// from its held points gives `shear` (N, one entry per stretch, as height_load), the shear of the loads on
// each stretch: the slope of the moment, except over a couple's stretch, where it is the shear there. The
// load factor is then the lower of the two forms of the couple. Empty: the model has no such couple.
struct Ltb_beam_model {
    Ltb_beam_section section;
    std::vector<double> node_x;
    std::vector<Ltb_node_hold> hold;
    std::vector<double> load_x;
    std::vector<double> moment;
    std::vector<double> height_load;
    std::vector<double> shear;
};

bool operator==(const Ltb_beam_section& a, const Ltb_beam_section& b);
bool operator==(const Ltb_node_hold& a, const Ltb_node_hold& b);
bool operator==(const Ltb_beam_model& a, const Ltb_beam_model& b);

enum class Ltb_eigen_status {
    found,             // load_factor holds the smallest positive load factor
    none_below_limit,  // no buckling up to the search limit
    failed,            // a model without stiffness (held too little), or no convergence
};

struct Ltb_eigen_result {
    Ltb_eigen_status status = Ltb_eigen_status::failed;
    double load_factor = 0;
};

// The smallest positive load factor lambda of Ke x = lambda Kg x, up to `search_limit`, to a relative
// accuracy of 1e-6. `estimate` (positive) starts the search; any positive value works, a good one saves
// factorizations. `mode`, when given, starts the inverse iteration if it has one value per free freedom of
// the model (the mode of a similar model, found before) and receives the buckling mode found. Never returns
// a factor that is not finite. A model with couples (`shear` given) returns the lower factor of the two forms
// of its couples (a couple of two vertical forces at the shear centre; a moment acting on the section):
// `mode` then serves the first form and `section_moment_mode`, in the same way, the second; a factor that
// either form finds below the limit is a factor of the model, and where either search fails, so does the
// model's.
Ltb_eigen_result Smallest_buckling_load_factor(const Ltb_beam_model& model, double search_limit, double estimate,
                                               std::vector<double>* mode = nullptr,
                                               std::vector<double>* section_moment_mode = nullptr);
