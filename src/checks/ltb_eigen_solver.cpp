// Lateral-torsional buckling load factor by thin-walled beam elements.
//
// Notation (N, mm, rad):
//   x          position along the beam; h the length of an element, xi = (x - x0) / h in [0, 1]
//   v, v'      lateral displacement of the shear centre and its slope
//   phi, phi'  twist and twist rate (phi' measures warping)
//   E Iz, G It, E Iw   lateral bending, St Venant and warping stiffness
//   M(x)       moment at load factor 1, negative where it compresses the top flange
//   w(x)       q a, the load per length (downward positive) times its height above the shear centre
//   zj         mono-symmetry parameter of the flange that M compresses (beta_x = 2 zj)
//   lambda     load factor; Ke elastic, Kg geometric stiffness at lambda = 1
//
// Total potential of the buckled beam (Trahair, Flexural-Torsional Buckling of Structures, ch. 6 and 7):
//   U = 1/2 Int (E Iz v''^2 + G It phi'^2 + E Iw phi''^2) dx
//       - lambda [ Int M v'' phi dx + 1/2 Int w phi^2 dx - 1/2 Int 2 zj |M| phi'^2 dx ]
//     = 1/2 u^T (Ke - lambda Kg) u.
// The coupling term's sign does not matter (phi -> -phi leaves the rest unchanged); a load above the shear
// centre in its own direction lowers the stiffness whichever flange is compressed; the Wagner term raises
// it where the larger flange is compressed. With C1 = C3 = 1 and uniform M this gives the three-factor
// formula Mcr = pi^2 E Iz / L^2 (sqrt(Iw / Iz + L^2 G It / (pi^2 E Iz) + zj^2) + zj).
//
// Couples. The coupling term Int M v'' phi is exact for a couple made of two vertical forces at the shear
// centre close together. A couple that acts as a moment on the section (the flange forces of a moment
// connection) gives instead
//   - Int (M v' phi' + V v' phi) dx,
// V the shear of the loads (N), which over a couple's short stretch is the shear there, not the slope of M.
// Integrated by parts, the first form is [M v' phi] - Int (M' v' phi + M v' phi') dx: the two differ by
// M v' phi at a free end where M is not zero and by the jump of M times v' phi at each couple, and are the
// same where there is no couple or where it stands at a held twist. Either can be the lower (a couple at the
// tip of a cantilever buckles it at the second form's factor, one at mid-span of a span between forks at
// the first form's), and the input does not say which acts: a model with couples takes the lower.
//
// Elements: cubic Hermite interpolation of v and of phi, four freedoms per node, ordered v, v', phi, phi'.
// Kg is integrated exactly: on each piece of an element where M is linear and w and V constant the integrals
// of M xi^k, 2 zj |M| xi^k, w xi^k and V xi^k (xi the element's own coordinate) are summed, and the
// element's entries follow from the polynomial coefficients of the products of the Hermite functions.
//
// Eigenvalue: Ke is positive definite once the model is held, so the number of negative pivots of the
// LDL^T factors of Ke - sigma Kg is the number of eigenvalues in (0, sigma) (Sylvester's law of inertia),
// and a positive Rayleigh quotient y^T Ke y / y^T Kg y bounds the smallest positive eigenvalue from above.
// Each shift sigma either lowers the upper bound (some eigenvalue below it) or raises the lower bound; and
// where it has at most one eigenvalue below it, inverse iteration at that shift gives a Rayleigh quotient
// that lowers the upper bound. The search ends when the bounds meet: a converged quotient is confirmed by
// one more shift just below it. A similar model's mode starts the search with its own quotient as the first
// upper bound, so that most searches take two shifts.
//
// The lower of the two forms: the first form's factor lambda1 is searched as above; then one factorization
// of Ke - lambda1 Kg2 (Kg2 of the second form) counts the second form's factors below lambda1. None: lambda1
// is the lower. Otherwise the second form is searched below lambda1.
#include "checks/ltb_eigen_solver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

namespace {

constexpr int freedoms_per_node = 4;
// Half bandwidth of the stiffness: the freedoms of two neighbouring nodes.
constexpr int half_band = 2 * freedoms_per_node - 1;
constexpr int band_width = half_band + 1;
// The lower and upper bounds of the load factor are taken to have met at this relative distance.
constexpr double relative_tolerance = 1e-6;
// A pivot this small against the diagonal means the shift sits on an eigenvalue: move the shift.
constexpr double singular_pivot = 1e-13;
// Shifts tried before the search gives up: each narrows the bracket or moves out of a double's range within
// a few hundred, and a good estimate needs two.
constexpr int max_shifts = 200;
// Inverse iterations at one shift; more would only refine a bound that the next shift improves faster.
constexpr int max_inverse_iterations = 10;
// The quotient closes in slowly when its change falls by less than this factor from one iteration to the
// next (the shift is far below the eigenvalue against the gap to the next one): while it is still further
// than the distance below from its limit (a share of it), a shift nearer costs less than the iterations.
constexpr double slow_contraction = 0.1;
constexpr double slow_distance = 1e-3;
// The first shift as a share of the estimate, and the first step down from an estimate found too high; with
// the mode of a similar model the estimate is within a few per cent.
constexpr double first_shift_share = 0.9;
constexpr double warm_first_shift_share = 0.97;
// Elastic stiffnesses kept for later models: five spans with three kinds of end conditions each.
constexpr size_t kept_elastic_stiffnesses = 16;

// Local freedoms of an element (0..7) that interpolate v and phi, in the order of the Hermite functions.
constexpr int v_local[4] = {0, 1, 4, 5};
constexpr int phi_local[4] = {2, 3, 6, 7};

using Element_matrix = double[8][8];

// Rows and vectors are padded: half_band rows (entries) of zeros stand before the first, so that every row
// reaches over its whole band and the loops over a band have a fixed length, which the compiler unrolls. The
// zeros add nothing to any sum.
constexpr size_t padding = half_band;

// Symmetric band matrix, lower half stored by rows: row(i)[k] is entry (i, i - k), k = 0 .. half_band.
struct Band {
    int n = 0;
    std::vector<double> a;

    void resize(int size)
    {
        n = size;
        a.assign((static_cast<size_t>(size) + padding) * band_width, 0.0);
    }
    double* row(int i) { return &a[(static_cast<size_t>(i) + padding) * band_width]; }
    const double* row(int i) const { return &a[(static_cast<size_t>(i) + padding) * band_width]; }
    double& at(int i, int j) { return row(i)[i - j]; }
};

// A vector over the free freedoms, its entries from data()[0] on.
struct Vector {
    std::vector<double> padded;

    void assign(size_t size, double value)
    {
        padded.assign(size + padding, value);
        std::fill(padded.begin(), padded.begin() + static_cast<std::ptrdiff_t>(padding), 0.0);
    }
    size_t size() const { return padded.size() - padding; }
    double* data() { return padded.data() + padding; }
    const double* data() const { return padded.data() + padding; }
};

// The cubic Hermite functions on an element of length h are N_p(x) = s_p n_p(xi), xi = (x - x0) / h, with
// s = (1, h, 1, h) and the polynomials n_p below (coefficients of xi^0 .. xi^3); N_p' = s_p n_p' / h and
// N_p'' = s_p n_p'' / h^2.
using Cubic = std::array<double, 4>;
constexpr std::array<Cubic, 4> hermite = {{{1, 0, -3, 2}, {0, 1, -2, 1}, {0, 0, 3, -2}, {0, 0, -1, 1}}};

template <size_t A, size_t B>
constexpr std::array<double, A + B - 1> Product(const std::array<double, A>& a, const std::array<double, B>& b)
{
    std::array<double, A + B - 1> c{};
    for (size_t i = 0; i < A; ++i)
        for (size_t j = 0; j < B; ++j)
            c[i + j] += a[i] * b[j];
    return c;
}

constexpr std::array<double, 3> First_derivative(const Cubic& n)
{
    return {n[1], 2 * n[2], 3 * n[3]};
}

constexpr std::array<double, 2> Second_derivative(const Cubic& n)
{
    return {2 * n[2], 6 * n[3]};
}

// Coefficients of n_p n_q (degree 6), n_p'' n_q (degree 4), n_p' n_q' (degree 4) and n_p' n_q (degree 5).
struct Product_tables {
    double load[4][4][7];
    double coupling[4][4][5];
    double wagner[4][4][5];
    double shear[4][4][6];
};

constexpr Product_tables Make_product_tables()
{
    Product_tables t{};
    for (size_t p = 0; p < 4; ++p)
        for (size_t q = 0; q < 4; ++q) {
            const auto load = Product(hermite[p], hermite[q]);
            const auto coupling = Product(Second_derivative(hermite[p]), hermite[q]);
            const auto wagner = Product(First_derivative(hermite[p]), First_derivative(hermite[q]));
            const auto shear = Product(First_derivative(hermite[p]), hermite[q]);
            for (size_t k = 0; k < 7; ++k)
                t.load[p][q][k] = load[k];
            for (size_t k = 0; k < 6; ++k)
                t.shear[p][q][k] = shear[k];
            for (size_t k = 0; k < 5; ++k) {
                t.coupling[p][q][k] = coupling[k];
                t.wagner[p][q][k] = wagner[k];
            }
        }
    return t;
}

constexpr Product_tables products = Make_product_tables();

// Elastic element stiffness: E I Int N''N'' for v (Iz) and phi (Iw), G It Int N'N' for phi, in closed form.
void Elastic_element(const Ltb_beam_section& s, double h, Element_matrix& e)
{
    const double h2 = h * h;
    const double bending[4][4] = {{12, 6 * h, -12, 6 * h},
                                  {6 * h, 4 * h2, -6 * h, 2 * h2},
                                  {-12, -6 * h, 12, -6 * h},
                                  {6 * h, 2 * h2, -6 * h, 4 * h2}};
    const double torsion[4][4] = {{36, 3 * h, -36, 3 * h},
                                  {3 * h, 4 * h2, -3 * h, -h2},
                                  {-36, -3 * h, 36, -3 * h},
                                  {3 * h, -h2, -3 * h, 4 * h2}};
    const double b = 1 / (h2 * h), t = 1 / (30 * h);
    for (auto& row : e)
        for (double& x : row)
            x = 0;
    for (int p = 0; p < 4; ++p)
        for (int q = 0; q < 4; ++q) {
            e[v_local[p]][v_local[q]] = s.ei_z * b * bending[p][q];
            e[phi_local[p]][phi_local[q]] = s.ei_w * b * bending[p][q] + s.gi_t * t * torsion[p][q];
        }
}

// The form of the couples a geometric stiffness is built for (ltb_eigen_solver.h).
enum class Couple_form { vertical_forces, section_moment };

// Integrals over an element, in its coordinate xi: Int M xi^k, Int 2 zj |M| xi^k (k = 0 .. 4), Int w xi^k
// (k = 0 .. 6) and, for the second form, Int V xi^k (k = 0 .. 5).
struct Element_integrals {
    double moment[5];
    double wagner[5];
    double load[7];
    double shear[6];
};

// Int from xi_a to xi_b of (alpha + beta xi) xi^k, k = 0 .. 4, added to `sum`, with the differences of
// powers d[k] = (xi_b^(k+1) - xi_a^(k+1)) / (k + 1), k = 0 .. 5.
void Add_linear_moments(double alpha, double beta, const double* d, double* sum)
{
#pragma GCC unroll 5
    for (int k = 0; k < 5; ++k)
        sum[k] += alpha * d[k] + beta * d[k + 1];
}

// The differences of powers of a piece [xi_a, xi_b], k = 0 .. 7.
void Power_differences(double xi_a, double xi_b, double (&d)[8])
{
    static constexpr double reciprocal[8] = {1.0, 1.0 / 2, 1.0 / 3, 1.0 / 4, 1.0 / 5, 1.0 / 6, 1.0 / 7, 1.0 / 8};
    double pa = xi_a, pb = xi_b;
#pragma GCC unroll 8
    for (int k = 0; k < 8; ++k) {
        d[k] = (pb - pa) * reciprocal[k];
        pa *= xi_a;
        pb *= xi_b;
    }
}

// A piece of an element on which the loading has one stretch, in the element's coordinate.
struct Piece {
    double xi_a, xi_b;
    double inverse_length;  // 1 / (xi_b - xi_a)
    double d[8];            // differences of powers of [xi_a, xi_b]
};

// Adds a piece on which the moment runs linearly from m_a to m_b, the load-height term is w and the shear
// (second form only) v.
void Add_geometric_piece(const Ltb_beam_section& s, const Piece& piece, double m_a, double m_b, double w,
                         Couple_form form, double v, Element_integrals& in)
{
    const double beta = (m_b - m_a) * piece.inverse_length;
    const double alpha = m_a - beta * piece.xi_a;
    Add_linear_moments(alpha, beta, piece.d, in.moment);
#pragma GCC unroll 7
    for (int k = 0; k < 7; ++k)
        in.load[k] += w * piece.d[k];
    if (form == Couple_form::section_moment) {
#pragma GCC unroll 6
        for (int k = 0; k < 6; ++k)
            in.shear[k] += v * piece.d[k];
    }
    if (s.zj_top_compressed == 0 && s.zj_bottom_compressed == 0)
        return;
    // 2 zj |M| is linear on each side of a zero of M inside the piece, with the zj of the flange M compresses
    // there (negative M: the top flange).
    const auto wagner_factor = [&](double m_sum) {
        return m_sum < 0 ? -2 * s.zj_top_compressed : 2 * s.zj_bottom_compressed;
    };
    if (m_a * m_b < 0) {
        const double xi_zero = -alpha / beta;
        double d[8];
        Power_differences(piece.xi_a, xi_zero, d);
        Add_linear_moments(wagner_factor(m_a) * alpha, wagner_factor(m_a) * beta, d, in.wagner);
        Power_differences(xi_zero, piece.xi_b, d);
        Add_linear_moments(wagner_factor(m_b) * alpha, wagner_factor(m_b) * beta, d, in.wagner);
    } else {
        const double factor = wagner_factor(m_a + m_b);
        Add_linear_moments(factor * alpha, factor * beta, piece.d, in.wagner);
    }
}

// The element's geometric stiffness from its integrals: coupling (v_p, phi_q) = s_p s_q / h Sum Int M
// n_p'' n_q in the first form, -s_p s_q (1 / h Sum Int M n_p' n_q' + Sum Int V n_p' n_q) in the second;
// twist (phi_p, phi_q) = h s_p s_q Sum Int w n_p n_q - s_p s_q / h Sum Int 2 zj |M| n_p' n_q'.
void Geometric_element(const Element_integrals& in, double h, Couple_form form, Element_matrix& e)
{
    const double scale[4] = {1, h, 1, h};
    for (auto& row : e)
        for (double& x : row)
            x = 0;
    const double inv_h = 1 / h;
    for (int p = 0; p < 4; ++p) {
        for (int q = 0; q < 4; ++q) {
            double coupling = 0;
            if (form == Couple_form::vertical_forces) {
#pragma GCC unroll 5
                for (int k = 0; k < 5; ++k)
                    coupling += products.coupling[p][q][k] * in.moment[k];
                coupling *= scale[p] * scale[q] * inv_h;
            } else {
                double moment = 0, shear = 0;
#pragma GCC unroll 5
                for (int k = 0; k < 5; ++k)
                    moment += products.wagner[p][q][k] * in.moment[k];
#pragma GCC unroll 6
                for (int k = 0; k < 6; ++k)
                    shear += products.shear[p][q][k] * in.shear[k];
                coupling = -scale[p] * scale[q] * (moment * inv_h + shear);
            }
            e[v_local[p]][phi_local[q]] = coupling;
            e[phi_local[q]][v_local[p]] = coupling;
        }
        // The twist block is symmetric.
        for (int q = p; q < 4; ++q) {
            double wagner = 0, load = 0;
#pragma GCC unroll 5
            for (int k = 0; k < 5; ++k)
                wagner += products.wagner[p][q][k] * in.wagner[k];
#pragma GCC unroll 7
            for (int k = 0; k < 7; ++k)
                load += products.load[p][q][k] * in.load[k];
            const double twist = scale[p] * scale[q] * (h * load - wagner * inv_h);
            e[phi_local[p]][phi_local[q]] = twist;
            e[phi_local[q]][phi_local[p]] = twist;
        }
    }
}

// Where each freedom of the model stands in the band: its row (-1 when held) and the factor it enters that
// row with. A freedom that a held line makes follow another (v = -a phi) shares the other's row.
struct Freedom_map {
    std::vector<int> row;
    std::vector<double> factor;
};

void Add_element(Band& k, const Freedom_map& map, int node, const Element_matrix& e)
{
    const size_t first = static_cast<size_t>(node * freedoms_per_node);
    const int* index = &map.row[first];
    // Between two free nodes (most elements) its eight freedoms are eight rows in a row.
    bool in_a_row = index[0] >= 0;
    for (int p = 1; p < 8 && in_a_row; ++p)
        in_a_row = index[p] == index[0] + p;
    if (in_a_row) {
#pragma GCC unroll 8
        for (int p = 0; p < 8; ++p) {
            double* row = k.row(index[p]);
#pragma GCC unroll 8
            for (int q = 0; q <= p; ++q)
                row[p - q] += e[p][q];
        }
        return;
    }
    // Otherwise T^T E T, T the map of the element's freedoms onto the rows: two freedoms of one row both add
    // to its diagonal.
    const double* factor = &map.factor[first];
    for (int p = 0; p < 8; ++p) {
        const int i = index[p];
        if (i < 0)
            continue;
        for (int q = 0; q < 8; ++q) {
            const int j = index[q];
            if (j >= 0 && j <= i)
                k.at(i, j) += factor[p] * factor[q] * e[p][q];
        }
    }
}

// The elastic stiffness over the free freedoms. It depends on the section, the nodes and their holds
// alone, which the models of one beam share from one load combination to the next.
struct Elastic_stiffness {
    Ltb_beam_section section;
    std::vector<double> node_x;
    std::vector<Ltb_node_hold> hold;
    Freedom_map freedoms;
    int n_free = 0;
    Band ke;
    bool positive_definite = false;
};

// A displacement and a rotation of a node under its holds, v and phi or their slopes v' and phi' alike: each
// held, both free, or the displacement following the rotation along the one line held there (v = -a phi,
// v' = -a phi').
struct Node_pair {
    bool displacement_held = false;
    bool rotation_held = false;
    bool follows = false;
    double a = 0;
};

// `slopes`: the pair v', phi', which only the lines held along the beam through the node hold.
Node_pair Pair_under_holds(const Ltb_node_hold& held, bool slopes)
{
    Node_pair n{slopes ? held.slope : held.v, slopes ? held.twist_rate : held.twist, false, 0};
    for (int line = 0; line < held.held_lines; ++line) {
        if (slopes && !held.line_along[line])
            continue;
        const double a = held.line_height[line];
        if (n.displacement_held && n.rotation_held)
            break;
        if (n.displacement_held) {
            // A line that cannot move leaves a phi = 0: the twist is held unless it runs through the shear
            // centre.
            n.rotation_held = a != 0;
        } else if (n.rotation_held) {
            n.displacement_held = true;
        } else if (n.follows) {
            // A second line at another height: the section can neither move nor turn there.
            if (a != n.a)
                n = {true, true, false, 0};
        } else {
            n.follows = true;
            n.a = a;
        }
    }
    return n;
}

void Assemble_elastic(const Ltb_beam_model& model, Elastic_stiffness& k)
{
    k.section = model.section;
    k.node_x = model.node_x;
    k.hold = model.hold;
    const int nodes = static_cast<int>(model.node_x.size());
    Freedom_map& map = k.freedoms;
    map.row.assign(static_cast<size_t>(nodes * freedoms_per_node), -1);
    map.factor.assign(map.row.size(), 1.0);
    k.n_free = 0;
    for (int node = 0; node < nodes; ++node) {
        const Ltb_node_hold& held = model.hold[static_cast<size_t>(node)];
        // Freedoms v, v', phi, phi': the pair of v and phi, and that of their slopes.
        const Node_pair values = Pair_under_holds(held, false), slopes = Pair_under_holds(held, true);
        const bool fixed[freedoms_per_node] = {values.displacement_held || values.follows,
                                               slopes.displacement_held || slopes.follows, values.rotation_held,
                                               slopes.rotation_held};
        const size_t first = static_cast<size_t>(node * freedoms_per_node);
        for (size_t d = 0; d < freedoms_per_node; ++d)
            if (!fixed[d])
                map.row[first + d] = k.n_free++;
        for (const auto& [pair, d] : {std::pair{values, size_t{0}}, std::pair{slopes, size_t{1}}})
            if (pair.follows) {
                map.row[first + d] = map.row[first + d + 2];
                map.factor[first + d] = -pair.a;
            }
    }
    k.ke.resize(k.n_free);
    for (int el = 0; el + 1 < nodes; ++el) {
        const size_t i = static_cast<size_t>(el);
        Element_matrix e;
        Elastic_element(model.section, model.node_x[i + 1] - model.node_x[i], e);
        Add_element(k.ke, map, el, e);
    }
}

// The element matrices of Kg of a model's loading, of the first form and, for a model with couples, of the
// second. They do not depend on the holds: the models of one span with forks and with held ends share them.
struct Element_block {
    Element_matrix e;
};
struct Geometric_elements {
    Ltb_beam_model loading;  // the model they were made for; its holds do not count
    std::vector<bool> loaded;
    std::vector<Element_block> vertical_forces, section_moment;
};

bool Same_loading(const Ltb_beam_model& a, const Ltb_beam_model& b)
{
    return a.moment == b.moment && a.height_load == b.height_load && a.shear == b.shear && a.load_x == b.load_x &&
           a.node_x == b.node_x && a.section == b.section;
}

// Both forms' element matrices in one walk over the loading: they share every integral but the shear's.
void Make_geometric_elements(const Ltb_beam_model& model, Geometric_elements& made)
{
    made.loading = model;
    const bool couples = !model.shear.empty();
    const Couple_form form = couples ? Couple_form::section_moment : Couple_form::vertical_forces;
    const size_t elements = model.node_x.size() - 1;
    made.loaded.assign(elements, false);
    made.vertical_forces.resize(elements);
    made.section_moment.resize(couples ? elements : 0);
    const size_t stretches = model.height_load.size();
    size_t first_stretch = 0;
    for (size_t el = 0; el < elements; ++el) {
        const double x0 = model.node_x[el];
        const double x1 = model.node_x[el + 1];
        const double h = x1 - x0;
        Element_integrals in{};
        bool loaded = false;
        while (first_stretch < stretches && model.load_x[first_stretch + 1] <= x0)
            ++first_stretch;
        for (size_t s = first_stretch; s < stretches && model.load_x[s] < x1; ++s) {
            const double s0 = model.load_x[s], s1 = model.load_x[s + 1];
            const double a = std::max(s0, x0), b = std::min(s1, x1);
            // A stretch of no length (two breakpoints at one support) carries nothing.
            if (!(b > a) || !(s1 > s0))
                continue;
            Piece piece{(a - x0) / h, (b - x0) / h, 0, {}};
            // A piece too short to show in the element's coordinate carries nothing that counts.
            if (!(piece.xi_b > piece.xi_a))
                continue;
            piece.inverse_length = 1 / (piece.xi_b - piece.xi_a);
            Power_differences(piece.xi_a, piece.xi_b, piece.d);
            const double slope = (model.moment[s + 1] - model.moment[s]) / (s1 - s0);
            const double shear = couples ? model.shear[s] : 0.0;
            Add_geometric_piece(model.section, piece, model.moment[s] + slope * (a - s0),
                                model.moment[s] + slope * (b - s0), model.height_load[s], form, shear, in);
            loaded = true;
        }
        // Outside the loading (the far part of an overhang's neighbouring span) the element adds nothing.
        made.loaded[el] = loaded;
        if (!loaded)
            continue;
        Geometric_element(in, h, Couple_form::vertical_forces, made.vertical_forces[el].e);
        if (couples)
            Geometric_element(in, h, Couple_form::section_moment, made.section_moment[el].e);
    }
}

// Kg of one form over the model's free freedoms.
void Assemble_geometric(const Elastic_stiffness& elastic, const Geometric_elements& made,
                        const std::vector<Element_block>& matrices, Band& kg)
{
    kg.resize(elastic.n_free);
    for (size_t el = 0; el < made.loaded.size(); ++el)
        if (made.loaded[el])
            Add_element(kg, elastic.freedoms, static_cast<int>(el), matrices[el].e);
}

// LDL^T factors of Ke - sigma Kg: L below the diagonal, D on it.
struct Factors {
    Band ld;
    Vector inverse_d;  // 1 / D(i)
    int negative_pivots = 0;
    bool singular = false;  // a pivot (nearly) vanished: sigma sits on an eigenvalue
};

// Row by row: L(i, j) D(j) = A(i, j) - sum_p L(i, p) D(p) L(j, p), D(i) = A(i, i) - sum_p L(i, p) D(p) L(i, p),
// p over the band. The buffers of `f` are reused from one shift to the next.
void Factorize(const Band& ke, const Band& kg, double sigma, Factors& f)
{
    Band& m = f.ld;
    // Every entry is written below: no need to clear them first.
    m.n = ke.n;
    m.a.resize(ke.a.size());
    f.inverse_d.assign(static_cast<size_t>(ke.n), 0.0);
    f.negative_pivots = 0;
    f.singular = false;
    const double *elastic = ke.a.data(), *geometric = kg.a.data();
    double* shifted = m.a.data();
    for (size_t i = 0, size = m.a.size(); i < size; ++i)
        shifted[i] = elastic[i] - sigma * geometric[i];
    double* inverse_d = f.inverse_d.data();
    for (int i = 0; i < m.n; ++i) {
        double* row = m.row(i);
        // ld[q] = L(i, j) D(j) for j = i - half_band + q.
        double ld[half_band];
#pragma GCC unroll 7
        for (int q = 0; q < half_band; ++q) {
            const int j = i - half_band + q;
            const double* row_j = m.row(j);
            double s = row[half_band - q];
#pragma GCC unroll 8
            for (int t = 0; t < q; ++t)
                s -= ld[t] * row_j[q - t];
            ld[q] = s;
            row[half_band - q] = s * inverse_d[j];
        }
        const double diagonal = row[0];
        double d = diagonal;
#pragma GCC unroll 7
        for (int t = 0; t < half_band; ++t)
            d -= ld[t] * row[half_band - t];
        row[0] = d;
        if (!std::isfinite(d) || std::fabs(d) <= singular_pivot * std::fabs(diagonal)) {
            f.singular = true;
            return;
        }
        if (d < 0)
            ++f.negative_pivots;
        inverse_d[i] = 1 / d;
    }
}

// Solves (L D L^T) y = r in place.
void Solve(const Factors& f, Vector& y)
{
    const Band& m = f.ld;
    double* v = y.data();
    const double* inverse_d = f.inverse_d.data();
    for (int i = 0; i < m.n; ++i) {
        const double* row = m.row(i);
        double s = v[i];
#pragma GCC unroll 7
        for (int k = half_band; k >= 1; --k)
            s -= row[k] * v[i - k];
        v[i] = s;
    }
    for (int i = 0; i < m.n; ++i)
        v[i] *= inverse_d[i];
    for (int i = m.n - 1; i >= 0; --i) {
        const double* row = m.row(i);
        const double vi = v[i];
#pragma GCC unroll 7
        for (int k = half_band; k >= 1; --k)
            v[i - k] -= row[k] * vi;
    }
}

// y = K x for a symmetric band matrix: each stored entry (i, j), j < i, serves row i and, mirrored, row j.
void Multiply(const Band& k, const Vector& x, Vector& y)
{
    const double* xs = x.data();
    double* ys = y.data();
    std::fill(y.padded.begin(), y.padded.end(), 0.0);
    for (int i = 0; i < k.n; ++i) {
        const double* row = k.row(i);
        const double xi = xs[i];
        double sum = row[0] * xi;
#pragma GCC unroll 7
        for (int c = half_band; c >= 1; --c) {
            sum += row[c] * xs[i - c];
            ys[i - c] += row[c] * xi;
        }
        ys[i] += sum;
    }
}

double Dot(const Vector& a, const Vector& b)
{
    const double *x = a.data(), *y = b.data();
    double s = 0;
    for (size_t i = 0; i < a.size(); ++i)
        s += x[i] * y[i];
    return s;
}

bool Model_is_complete(const Ltb_beam_model& m)
{
    if (m.node_x.size() < 2 || m.hold.size() != m.node_x.size() || m.moment.size() != m.load_x.size())
        return false;
    if (!m.load_x.empty() && m.height_load.size() + 1 != m.load_x.size())
        return false;
    if (!m.shear.empty() && m.shear.size() != m.height_load.size())
        return false;
    for (size_t i = 1; i < m.node_x.size(); ++i)
        if (!(m.node_x[i] > m.node_x[i - 1]))
            return false;
    for (size_t i = 1; i < m.load_x.size(); ++i)
        if (!(m.load_x[i] >= m.load_x[i - 1]))
            return false;
    for (const Ltb_node_hold& h : m.hold) {
        if (h.held_lines < 0 || h.held_lines > max_held_lines)
            return false;
        for (int line = 0; line < h.held_lines; ++line)
            if (!std::isfinite(h.line_height[line]))
                return false;
    }
    const Ltb_beam_section& s = m.section;
    return s.ei_z > 0 && s.gi_t >= 0 && s.ei_w >= 0 && std::isfinite(s.zj_top_compressed) &&
           std::isfinite(s.zj_bottom_compressed);
}

}

bool operator==(const Ltb_beam_section& a, const Ltb_beam_section& b)
{
    return a.ei_z == b.ei_z && a.gi_t == b.gi_t && a.ei_w == b.ei_w && a.zj_top_compressed == b.zj_top_compressed &&
           a.zj_bottom_compressed == b.zj_bottom_compressed;
}

bool operator==(const Ltb_node_hold& a, const Ltb_node_hold& b)
{
    if (!(a.v == b.v && a.slope == b.slope && a.twist == b.twist && a.twist_rate == b.twist_rate &&
          a.held_lines == b.held_lines))
        return false;
    for (int line = 0; line < a.held_lines && line < max_held_lines; ++line)
        if (a.line_height[line] != b.line_height[line] || a.line_along[line] != b.line_along[line])
            return false;
    return true;
}

// The moments first: the models of one span in one pass share their section, nodes and points and differ
// in their loading, which the first moments mostly tell apart.
bool operator==(const Ltb_beam_model& a, const Ltb_beam_model& b)
{
    return a.moment == b.moment && a.height_load == b.height_load && a.shear == b.shear && a.load_x == b.load_x &&
           a.node_x == b.node_x && a.hold == b.hold && a.section == b.section;
}

namespace {

// Buffers kept from one search to the next.
struct Search_buffers {
    Factors f;
    Vector x, y, kg_x, kg_y;
};

// The smallest positive eigenvalue of Ke x = lambda Kg x up to `search_limit`, by the search explained at the
// top of this file.
Ltb_eigen_result Search(const Elastic_stiffness& elastic, const Band& kg, double search_limit, double estimate,
                        std::vector<double>* mode, Search_buffers& buffers)
{
    const Ltb_eigen_result failed{Ltb_eigen_status::failed, 0};
    Factors& f = buffers.f;
    Vector &x = buffers.x, &y = buffers.y, &kg_x = buffers.kg_x, &kg_y = buffers.kg_y;
    const size_t n = static_cast<size_t>(elastic.n_free);
    x.assign(n, 1.0);
    y.assign(n, 0.0);
    kg_x.assign(n, 0.0);
    kg_y.assign(n, 0.0);
    // The mode of a similar model comes with an estimate just as close: the first shift can lie closer.
    const bool warm = mode != nullptr && mode->size() == n;
    double lower = 0;             // no eigenvalue in (0, lower]
    double upper = HUGE_VAL;      // some eigenvalue in (0, upper]
    bool upper_settled = false;   // upper is a Rayleigh quotient that inverse iteration no longer moves
    bool stepped_down = false;
    if (warm)
        std::copy(mode->begin(), mode->end(), x.data());
    // Kg x, kept with x from here on.
    Multiply(kg, x, kg_x);
    if (warm) {
        // The Rayleigh quotient of a similar model's mode, where positive, bounds the smallest positive
        // eigenvalue from above (the largest mu of Kg y = mu Ke y is at least x^T Kg x / x^T Ke x) and lies
        // close above it: the search starts below it, with it as the upper bound.
        Multiply(elastic.ke, x, y);
        const double x_kg_x = Dot(x, kg_x);
        const double quotient = Dot(x, y) / x_kg_x;
        if (x_kg_x > 0 && std::isfinite(quotient) && quotient > 0) {
            upper = quotient;
            estimate = quotient;
        }
    }
    // The first shift a little below the estimate: an eigenvalue just above a shift with none below it is
    // found in a few inverse iterations.
    const double share = warm ? warm_first_shift_share : first_shift_share;
    double sigma = std::isfinite(estimate) && estimate > 0 ? std::min(share * estimate, search_limit) : search_limit;

    const auto bounds_met = [&] { return upper < HUGE_VAL && upper - lower <= relative_tolerance * upper; };
    for (int shift = 0; shift < max_shifts; ++shift) {
        Factorize(elastic.ke, kg, sigma, f);
        if (f.singular) {
            // The shift sits on an eigenvalue to working precision: step just below it.
            sigma *= 1 - 10 * relative_tolerance;
            continue;
        }
        if (f.negative_pivots > 0) {
            upper = std::min(upper, sigma);
            upper_settled = false;
        } else {
            lower = sigma;
            if (sigma >= search_limit)
                return {Ltb_eigen_status::none_below_limit, 0};
            // The bounds have met: no iteration to run at the shift that proved it.
            if (bounds_met())
                break;
        }
        // Inverse iteration, K(sigma) y = Kg x, turns x towards the eigenvalue nearest the shift: the smallest
        // positive one when the shift lies below it, and mostly when it lies above it with no other below.
        // Since y^T K(sigma) y = y^T Kg x, the Rayleigh quotient is sigma + y^T Kg x / y^T Kg y, an upper
        // bound whenever y^T Kg y > 0.
        bool slow = false;
        double last_change = 0;
        if (f.negative_pivots <= 1) {
            double previous = HUGE_VAL, previous_change = HUGE_VAL;
            for (int it = 0; it < max_inverse_iterations; ++it) {
                y = kg_x;
                Solve(f, y);
                const double y_k_y = Dot(y, kg_x);
                Multiply(kg, y, kg_y);
                const double y_kg_y = Dot(y, kg_y);
                const double scale = std::sqrt(Dot(y, y));
                if (!(scale > 0) || !std::isfinite(scale))
                    break;
                for (size_t i = 0; i < n; ++i) {
                    x.data()[i] = y.data()[i] / scale;
                    kg_x.data()[i] = kg_y.data()[i] / scale;
                }
                if (!(y_kg_y > 0))
                    continue;
                const double quotient = sigma + y_k_y / y_kg_y;
                if (!std::isfinite(quotient))
                    break;
                upper = std::min(upper, quotient);
                const double change = std::fabs(previous - quotient);
                if (change <= relative_tolerance * quotient) {
                    upper_settled = quotient <= upper;
                    break;
                }
                // Far from the answer and closing in slowly: a shift nearer it costs less than the iterations.
                last_change = change;
                if (change > slow_contraction * previous_change && change > slow_distance * quotient) {
                    slow = true;
                    break;
                }
                previous = quotient;
                previous_change = change;
            }
        }
        if (bounds_met())
            break;
        // Below the upper bound by twice the quotient's last change, near the eigenvalue: where that lands just
        // above it, the iterations there still find it.
        const double nearer = upper - 2 * last_change;
        if (upper == HUGE_VAL) {
            sigma = std::min(4 * sigma, search_limit);
        } else if (upper_settled) {
            sigma = std::max(lower, upper * (1 - relative_tolerance / 2));
        } else if (slow && nearer > lower) {
            sigma = nearer;
        } else if (lower == 0) {
            // Below an estimate that proved too high: a small step first, then large ones.
            sigma = upper * (stepped_down ? 0.25 : first_shift_share);
            stepped_down = true;
        } else {
            sigma = 0.5 * (lower + upper);
        }
        if (!(sigma > 0) || !std::isfinite(sigma))
            return failed;
    }
    if (!(upper < HUGE_VAL && upper - lower <= relative_tolerance * upper))
        return failed;
    if (mode != nullptr)
        mode->assign(x.data(), x.data() + n);
    return {Ltb_eigen_status::found, upper};
}
}

Ltb_eigen_result Smallest_buckling_load_factor(const Ltb_beam_model& model, double search_limit, double estimate,
                                               std::vector<double>* mode, std::vector<double>* section_moment_mode)
{
    const Ltb_eigen_result failed{Ltb_eigen_status::failed, 0};
    if (!Model_is_complete(model) || !(search_limit > 0) || !std::isfinite(search_limit))
        return failed;
    // The elastic stiffnesses of the last models, which later ones usually share, and buffers kept from one
    // search to the next: a pass of the code check solves the same few models (a span with its end
    // conditions) in every load combination, in turn.
    static std::array<Elastic_stiffness, kept_elastic_stiffnesses> kept;
    static size_t next_replaced = 0;
    static Band kg, kg_section_moment;
    static Geometric_elements made;
    static Search_buffers buffers;
    const auto same_beam = [&](const Elastic_stiffness& k) {
        return k.section == model.section && k.node_x == model.node_x && k.hold == model.hold;
    };
    auto found = std::find_if(kept.begin(), kept.end(), same_beam);
    if (found == kept.end()) {
        found = kept.begin() + static_cast<std::ptrdiff_t>(next_replaced);
        next_replaced = (next_replaced + 1) % kept.size();
        Assemble_elastic(model, *found);
        Factorize(found->ke, found->ke, 0, buffers.f);
        found->positive_definite = found->n_free > 0 && !buffers.f.singular && buffers.f.negative_pivots == 0;
    }
    const Elastic_stiffness& elastic = *found;
    // Held in every freedom (both flanges held all along): nothing can buckle.
    if (elastic.n_free == 0)
        return {Ltb_eigen_status::none_below_limit, 0};
    // A model held too little (a mechanism) has no positive definite Ke to measure buckling against.
    if (!elastic.positive_definite)
        return failed;
    if (!Same_loading(made.loading, model))
        Make_geometric_elements(model, made);
    Assemble_geometric(elastic, made, made.vertical_forces, kg);
    const Ltb_eigen_result first = Search(elastic, kg, search_limit, estimate, mode, buffers);
    if (model.shear.empty() || first.status == Ltb_eigen_status::failed)
        return first;

    const Band& kg2 = kg_section_moment;
    Assemble_geometric(elastic, made, made.section_moment, kg_section_moment);
    if (first.status == Ltb_eigen_status::found) {
        // No negative pivot of Ke - lambda1 Kg2: the second form has no factor below the first's.
        Factorize(elastic.ke, kg2, first.load_factor, buffers.f);
        if (!buffers.f.singular && buffers.f.negative_pivots == 0)
            return first;
        const Ltb_eigen_result second =
            Search(elastic, kg2, first.load_factor, first.load_factor, section_moment_mode, buffers);
        switch (second.status) {
        case Ltb_eigen_status::found:
            return second.load_factor < first.load_factor ? second : first;
        case Ltb_eigen_status::none_below_limit:
            return first;
        case Ltb_eigen_status::failed:
            break;
        }
        return failed;
    }
    // The first form has no factor below the limit: the second's, where it has one, is the lower.
    return Search(elastic, kg2, search_limit, estimate, section_moment_mode, buffers);
}
