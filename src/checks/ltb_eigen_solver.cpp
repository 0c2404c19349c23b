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
// Elements: cubic Hermite interpolation of v and of phi, four freedoms per node, ordered v, v', phi, phi'.
// Kg is integrated by 4-point Gauss over each piece of an element on which M is linear and w constant,
// which is exact (degree 5 for the coupling, 6 for the load term).
//
// Eigenvalue: Ke is positive definite once the model is held, so the number of negative pivots of the
// LDL^T factors of Ke - sigma Kg is the number of eigenvalues in (0, sigma) (Sylvester's law of inertia),
// and a positive Rayleigh quotient y^T Ke y / y^T Kg y bounds the smallest positive eigenvalue from above.
// Each shift sigma either lowers the upper bound (some eigenvalue below it) or raises the lower bound and,
// by inverse iteration at that shift, gives a Rayleigh quotient that lowers the upper bound; the search
// ends when the bounds meet.
#include "checks/ltb_eigen_solver.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int freedoms_per_node = 4;
// Half bandwidth of the stiffness: the freedoms of two neighbouring nodes.
constexpr int half_band = 2 * freedoms_per_node - 1;
constexpr int band_width = half_band + 1;
// The lower and upper bounds of the load factor are taken to have met at this relative distance.
constexpr double relative_tolerance = 1e-6;
// A pivot this small against the diagonal means the shift sits on an eigenvalue: move the shift.
constexpr double singular_pivot = 1e-13;
// Shifts tried before the search gives up; each halves the bracket at the least, so 200 is far more than a
// double's range needs.
constexpr int max_shifts = 200;
// Inverse iterations at one shift; more would only refine a bound that the next shift improves faster.
constexpr int max_inverse_iterations = 10;

// 4-point Gauss-Legendre on [0, 1].
constexpr double gauss_xi[4] = {0.5 - 0.5 * 0.8611363115940526, 0.5 - 0.5 * 0.3399810435848563,
                                0.5 + 0.5 * 0.3399810435848563, 0.5 + 0.5 * 0.8611363115940526};
constexpr double gauss_weight[4] = {0.5 * 0.3478548451374538, 0.5 * 0.6521451548625461,
                                    0.5 * 0.6521451548625461, 0.5 * 0.3478548451374538};

// Local freedoms of an element (0..7) that interpolate v and phi, in the order of the Hermite functions.
constexpr int v_local[4] = {0, 1, 4, 5};
constexpr int phi_local[4] = {2, 3, 6, 7};

using Element_matrix = double[8][8];

// Symmetric band matrix, lower half stored by rows: entry (i, j), i - half_band <= j <= i.
struct Band {
    int n = 0;
    std::vector<double> a;

    void resize(int size)
    {
        n = size;
        a.assign(static_cast<size_t>(size) * band_width, 0.0);
    }
    double& at(int i, int j) { return a[static_cast<size_t>(i) * band_width + (i - j)]; }
    double at(int i, int j) const { return a[static_cast<size_t>(i) * band_width + (i - j)]; }
};

// Cubic Hermite functions at xi on an element of length h, with their first and second derivatives in x.
struct Hermite {
    double n[4], d1[4], d2[4];
};

Hermite Hermite_at(double xi, double h)
{
    const double xi2 = xi * xi, xi3 = xi2 * xi;
    Hermite f{};
    f.n[0] = 1 - 3 * xi2 + 2 * xi3;
    f.n[1] = h * (xi - 2 * xi2 + xi3);
    f.n[2] = 3 * xi2 - 2 * xi3;
    f.n[3] = h * (xi3 - xi2);
    f.d1[0] = (6 * xi2 - 6 * xi) / h;
    f.d1[1] = 1 - 4 * xi + 3 * xi2;
    f.d1[2] = (6 * xi - 6 * xi2) / h;
    f.d1[3] = 3 * xi2 - 2 * xi;
    f.d2[0] = (12 * xi - 6) / (h * h);
    f.d2[1] = (6 * xi - 4) / h;
    f.d2[2] = (6 - 12 * xi) / (h * h);
    f.d2[3] = (6 * xi - 2) / h;
    return f;
}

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

// Adds the geometric stiffness of the piece [a, b] of the element [x0, x0 + h], on which the moment runs
// linearly from m_a to m_b and the load-height term is w.
void Add_geometric_piece(const Ltb_beam_section& s, double x0, double h, double a, double b, double m_a, double m_b,
                         double w, Element_matrix& e)
{
    const double length = b - a;
    for (int g = 0; g < 4; ++g) {
        const double x = a + length * gauss_xi[g];
        const double dx = length * gauss_weight[g];
        const Hermite f = Hermite_at((x - x0) / h, h);
        const double m = m_a + (m_b - m_a) * gauss_xi[g];
        const double zj = m < 0 ? s.zj_top_compressed : s.zj_bottom_compressed;
        const double wagner = 2 * zj * std::fabs(m);
        for (int p = 0; p < 4; ++p)
            for (int q = 0; q < 4; ++q) {
                const double coupling = dx * m * f.d2[p] * f.n[q];
                e[v_local[p]][phi_local[q]] += coupling;
                e[phi_local[q]][v_local[p]] += coupling;
                e[phi_local[p]][phi_local[q]] += dx * (w * f.n[p] * f.n[q] - wagner * f.d1[p] * f.d1[q]);
            }
    }
}

// The model's stiffness over its free freedoms.
struct Stiffness {
    std::vector<int> free_index;  // per freedom of the model: its row, or -1 when held
    int n_free = 0;
    Band ke, kg;
};

void Add_element(Band& k, const std::vector<int>& free_index, int node, const Element_matrix& e)
{
    for (int p = 0; p < 8; ++p) {
        const int i = free_index[static_cast<size_t>(node * freedoms_per_node + p)];
        if (i < 0)
            continue;
        for (int q = 0; q < 8; ++q) {
            const int j = free_index[static_cast<size_t>(node * freedoms_per_node + q)];
            if (j >= 0 && j <= i)
                k.at(i, j) += e[p][q];
        }
    }
}

Stiffness Assemble(const Ltb_beam_model& model)
{
    Stiffness k;
    const int nodes = static_cast<int>(model.node_x.size());
    k.free_index.assign(static_cast<size_t>(nodes * freedoms_per_node), -1);
    for (int node = 0; node < nodes; ++node) {
        const Ltb_node_hold& held = model.hold[static_cast<size_t>(node)];
        const bool fixed[freedoms_per_node] = {held.v, held.slope, held.twist, held.twist_rate};
        for (int d = 0; d < freedoms_per_node; ++d)
            if (!fixed[d])
                k.free_index[static_cast<size_t>(node * freedoms_per_node + d)] = k.n_free++;
    }
    k.ke.resize(k.n_free);
    k.kg.resize(k.n_free);

    const size_t stretches = model.height_load.size();
    size_t first_stretch = 0;
    for (int el = 0; el + 1 < nodes; ++el) {
        const double x0 = model.node_x[static_cast<size_t>(el)];
        const double x1 = model.node_x[static_cast<size_t>(el) + 1];
        const double h = x1 - x0;
        Element_matrix e;
        Elastic_element(model.section, h, e);
        Add_element(k.ke, k.free_index, el, e);

        for (auto& row : e)
            for (double& x : row)
                x = 0;
        while (first_stretch < stretches && model.load_x[first_stretch + 1] <= x0)
            ++first_stretch;
        for (size_t s = first_stretch; s < stretches && model.load_x[s] < x1; ++s) {
            const double s0 = model.load_x[s], s1 = model.load_x[s + 1];
            const double a = std::max(s0, x0), b = std::min(s1, x1);
            // A stretch of no length (two breakpoints at one support) carries nothing.
            if (!(b > a) || !(s1 > s0))
                continue;
            const double slope = (model.moment[s + 1] - model.moment[s]) / (s1 - s0);
            Add_geometric_piece(model.section, x0, h, a, b, model.moment[s] + slope * (a - s0),
                                model.moment[s] + slope * (b - s0), model.height_load[s], e);
        }
        Add_element(k.kg, k.free_index, el, e);
    }
    return k;
}

// LDL^T factors of Ke - sigma Kg: L below the diagonal, D on it.
struct Factors {
    Band ld;
    int negative_pivots = 0;
    bool singular = false;  // a pivot (nearly) vanished: sigma sits on an eigenvalue
};

Factors Factorize(const Stiffness& k, double sigma)
{
    Factors f;
    Band& m = f.ld;
    m.resize(k.n_free);
    for (size_t i = 0; i < m.a.size(); ++i)
        m.a[i] = k.ke.a[i] - sigma * k.kg.a[i];
    for (int i = 0; i < m.n; ++i) {
        const int first = std::max(0, i - half_band);
        for (int j = first; j < i; ++j) {
            double s = m.at(i, j);
            for (int p = std::max(first, j - half_band); p < j; ++p)
                s -= m.at(i, p) * m.at(j, p) * m.at(p, p);
            m.at(i, j) = s / m.at(j, j);
        }
        const double diagonal = m.at(i, i);
        double d = diagonal;
        for (int p = first; p < i; ++p)
            d -= m.at(i, p) * m.at(i, p) * m.at(p, p);
        m.at(i, i) = d;
        if (!std::isfinite(d) || std::fabs(d) <= singular_pivot * std::fabs(diagonal)) {
            f.singular = true;
            return f;
        }
        if (d < 0)
            ++f.negative_pivots;
    }
    return f;
}

// Solves (L D L^T) y = r in place.
void Solve(const Factors& f, std::vector<double>& y)
{
    const Band& m = f.ld;
    for (int i = 0; i < m.n; ++i)
        for (int p = std::max(0, i - half_band); p < i; ++p)
            y[static_cast<size_t>(i)] -= m.at(i, p) * y[static_cast<size_t>(p)];
    for (int i = 0; i < m.n; ++i)
        y[static_cast<size_t>(i)] /= m.at(i, i);
    for (int i = m.n - 1; i >= 0; --i)
        for (int p = std::max(0, i - half_band); p < i; ++p)
            y[static_cast<size_t>(p)] -= m.at(i, p) * y[static_cast<size_t>(i)];
}

// y = K x for a symmetric band matrix.
void Multiply(const Band& k, const std::vector<double>& x, std::vector<double>& y)
{
    std::fill(y.begin(), y.end(), 0.0);
    for (int i = 0; i < k.n; ++i) {
        y[static_cast<size_t>(i)] += k.at(i, i) * x[static_cast<size_t>(i)];
        for (int j = std::max(0, i - half_band); j < i; ++j) {
            y[static_cast<size_t>(i)] += k.at(i, j) * x[static_cast<size_t>(j)];
            y[static_cast<size_t>(j)] += k.at(i, j) * x[static_cast<size_t>(i)];
        }
    }
}

double Dot(const std::vector<double>& a, const std::vector<double>& b)
{
    double s = 0;
    for (size_t i = 0; i < a.size(); ++i)
        s += a[i] * b[i];
    return s;
}

bool Model_is_complete(const Ltb_beam_model& m)
{
    if (m.node_x.size() < 2 || m.hold.size() != m.node_x.size() || m.moment.size() != m.load_x.size())
        return false;
    if (!m.load_x.empty() && m.height_load.size() + 1 != m.load_x.size())
        return false;
    for (size_t i = 1; i < m.node_x.size(); ++i)
        if (!(m.node_x[i] > m.node_x[i - 1]))
            return false;
    for (size_t i = 1; i < m.load_x.size(); ++i)
        if (!(m.load_x[i] >= m.load_x[i - 1]))
            return false;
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
    return a.v == b.v && a.slope == b.slope && a.twist == b.twist && a.twist_rate == b.twist_rate;
}

bool operator==(const Ltb_beam_model& a, const Ltb_beam_model& b)
{
    return a.section == b.section && a.node_x == b.node_x && a.hold == b.hold && a.load_x == b.load_x &&
           a.moment == b.moment && a.height_load == b.height_load;
}

Ltb_eigen_result Smallest_buckling_load_factor(const Ltb_beam_model& model, double search_limit, double estimate)
{
    const Ltb_eigen_result failed{Ltb_eigen_status::failed, 0};
    if (!Model_is_complete(model) || !(search_limit > 0) || !std::isfinite(search_limit))
        return failed;
    const Stiffness k = Assemble(model);
    if (k.n_free == 0)
        return failed;
    // A model held too little (a mechanism) has no positive definite Ke to measure buckling against.
    const Factors elastic = Factorize(k, 0);
    if (elastic.singular || elastic.negative_pivots > 0)
        return failed;

    double lower = 0;                  // no eigenvalue in (0, lower]
    double upper = HUGE_VAL;           // some eigenvalue in (0, upper]
    bool upper_settled = false;        // upper is a Rayleigh quotient that inverse iteration no longer moves
    double sigma = std::isfinite(estimate) && estimate > 0 ? std::min(estimate, search_limit) : search_limit;
    const size_t n = static_cast<size_t>(k.n_free);
    std::vector<double> x(n, 1.0), y(n), kg_x(n), kg_y(n);

    for (int shift = 0; shift < max_shifts; ++shift) {
        Factors f = Factorize(k, sigma);
        if (f.singular) {
            // The shift sits on an eigenvalue to working precision: step just below it.
            sigma *= 1 - 10 * relative_tolerance;
            continue;
        }
        if (f.negative_pivots > 0) {
            upper = sigma;
            upper_settled = false;
        } else {
            lower = sigma;
            if (sigma >= search_limit)
                return {Ltb_eigen_status::none_below_limit, 0};
            // Inverse iteration: K(sigma) y = Kg x. Since y^T K(sigma) y = y^T Kg x, the Rayleigh quotient is
            // sigma + y^T Kg x / y^T Kg y, an upper bound whenever y^T Kg y > 0.
            double previous = HUGE_VAL;
            Multiply(k.kg, x, kg_x);
            for (int it = 0; it < max_inverse_iterations; ++it) {
                y = kg_x;
                Solve(f, y);
                const double y_k_y = Dot(y, kg_x);
                Multiply(k.kg, y, kg_y);
                const double y_kg_y = Dot(y, kg_y);
                const double scale = std::sqrt(Dot(y, y));
                if (!(scale > 0) || !std::isfinite(scale))
                    break;
                for (size_t i = 0; i < n; ++i) {
                    x[i] = y[i] / scale;
                    kg_x[i] = kg_y[i] / scale;
                }
                if (!(y_kg_y > 0))
                    continue;
                const double quotient = sigma + y_k_y / y_kg_y;
                if (std::isfinite(quotient) && quotient < upper)
                    upper = quotient;
                if (std::fabs(previous - quotient) <= relative_tolerance * quotient) {
                    upper_settled = true;
                    break;
                }
                previous = quotient;
            }
        }
        if (upper < HUGE_VAL && upper - lower <= relative_tolerance * upper)
            return {Ltb_eigen_status::found, upper};
        if (upper == HUGE_VAL)
            sigma = std::min(4 * sigma, search_limit);
        else if (lower == 0)
            sigma = upper / 4;
        else if (upper_settled)
            sigma = std::max(lower, upper * (1 - relative_tolerance / 2));
        else
            sigma = 0.5 * (lower + upper);
        // An eigenvalue far below every number the input can mean: the model is not one to trust.
        if (!(sigma > 0) || !std::isfinite(sigma))
            return failed;
    }
    return failed;
}
