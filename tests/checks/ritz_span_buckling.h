// An independent reference for the elastic critical moment of one span: Rayleigh-Ritz with trigonometric
// series and dense matrices, built only from a moment function and point loads given by the test (no
// read-back table, no element of the program's solver).
//
// Notation (N, mm): L span length; v lateral displacement, phi twist, both sums of N shape functions f_n;
// M(x) the moment at load factor 1 (negative where it compresses the top flange); w(x) = q a, the line load
// (N/mm, downward positive) times its height above the shear centre; point loads P at xp with their height
// a; zj the mono-symmetry parameter of the flange M compresses. Total potential (Trahair, Flexural-Torsional
// Buckling of Structures, ch. 6 and 7):
//   U = 1/2 Int (E Iz v''^2 + G It phi'^2 + E Iw phi''^2) - lambda [Int M v'' phi + 1/2 Int w phi^2
//       + 1/2 Sum P a phi(xp)^2 - 1/2 Int 2 zj |M| phi'^2].
// Couples (jumps of M) act there as two vertical forces at the shear centre. Given the shear V of the loads
// (dM/dx without the couples' jumps), they act as moments on the section instead: Int M v'' phi gives way to
// -Int (M v' phi' + V v' phi).
// Forks (v = phi = 0, v'' and phi'' free): f_n = sin(n pi x / L). Ends also held against lateral bending
// and warping (v = v' = phi = phi' = 0): f_n = sin(pi x / L) sin(n pi x / L). A cantilever built in at x = 0
// (v = v' = phi = phi' = 0 there) and free at L: f_n = 1 - cos((2n - 1) pi x / (2 L)), whose f_n'' vanish at
// the tip as the moment and the bimoment of a tip load do. Integrals by 4-point Gauss
// rule on 400 equal pieces (exact to far below the series' error for the piecewise smooth M). The smallest
// positive lambda of Ke u = lambda Kg u: Cholesky Ke = C C^T, the largest eigenvalue mu of C^-1 Kg C^-T by
// cyclic Jacobi rotations, lambda = 1 / mu.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace ritz {

constexpr double pi = 3.14159265358979323846;

struct Section {
    double ei_z, gi_t, ei_w;
    double zj_top = 0;     // where the top flange is compressed (M < 0)
    double zj_bottom = 0;  // where the bottom flange is compressed (M > 0)
};

struct Point_load {
    double x;       // mm
    double p_a;     // P a, N mm
};

struct Span {
    Section section;
    double length = 0;  // mm
    bool ends_held = false;
    bool built_in = false;  // a cantilever held at x = 0, free at L
    std::function<double(double)> moment;             // N mm
    std::function<double(double)> line_height_load;   // q a, N
    std::vector<Point_load> points;
    std::function<double(double)> shear;  // N; where given, the couples act as moments on the section
};

// f_n and its first two derivatives at x.
inline void Shape(const Span& s, int n, double x, double& f, double& f1, double& f2)
{
    if (s.built_in) {
        const double c = (2 * n - 1) * pi / (2 * s.length);
        f = 1 - std::cos(c * x);
        f1 = c * std::sin(c * x);
        f2 = c * c * std::cos(c * x);
        return;
    }
    const double k = n * pi / s.length;
    if (!s.ends_held) {
        f = std::sin(k * x);
        f1 = k * std::cos(k * x);
        f2 = -k * k * std::sin(k * x);
        return;
    }
    const double c = pi / s.length;
    const double a = std::sin(c * x), a1 = c * std::cos(c * x), a2 = -c * c * std::sin(c * x);
    const double b = std::sin(k * x), b1 = k * std::cos(k * x), b2 = -k * k * std::sin(k * x);
    f = a * b;
    f1 = a1 * b + a * b1;
    f2 = a2 * b + 2 * a1 * b1 + a * b2;
}

// Largest eigenvalue of a symmetric matrix by cyclic Jacobi rotations.
inline double Largest_eigenvalue(std::vector<std::vector<double>> a)
{
    const size_t n = a.size();
    for (int sweep = 0; sweep < 100; ++sweep) {
        double off = 0;
        for (size_t p = 0; p < n; ++p)
            for (size_t q = p + 1; q < n; ++q)
                off += a[p][q] * a[p][q];
        if (off < 1e-30)
            break;
        for (size_t p = 0; p < n; ++p)
            for (size_t q = p + 1; q < n; ++q) {
                if (std::fabs(a[p][q]) < 1e-300)
                    continue;
                const double theta = (a[q][q] - a[p][p]) / (2 * a[p][q]);
                const double t = (theta >= 0 ? 1 : -1) / (std::fabs(theta) + std::sqrt(theta * theta + 1));
                const double c = 1 / std::sqrt(t * t + 1), s = t * c;
                for (size_t k = 0; k < n; ++k) {
                    const double akp = a[k][p], akq = a[k][q];
                    a[k][p] = c * akp - s * akq;
                    a[k][q] = s * akp + c * akq;
                }
                for (size_t k = 0; k < n; ++k) {
                    const double apk = a[p][k], aqk = a[q][k];
                    a[p][k] = c * apk - s * aqk;
                    a[q][k] = s * apk + c * aqk;
                }
            }
    }
    double largest = -HUGE_VAL;
    for (size_t i = 0; i < n; ++i)
        largest = std::max(largest, a[i][i]);
    return largest;
}

// The smallest positive load factor with `terms` shape functions for v and for phi; 0 when none.
inline double Smallest_load_factor(const Span& s, int terms = 24)
{
    const int n = 2 * terms;
    std::vector<std::vector<double>> ke(n, std::vector<double>(n, 0.0)), kg = ke;
    constexpr int pieces = 400;
    const double gx[4] = {-0.8611363115940526, -0.3399810435848563, 0.3399810435848563, 0.8611363115940526};
    const double gw[4] = {0.3478548451374538, 0.6521451548625461, 0.6521451548625461, 0.3478548451374538};
    std::vector<double> f(terms), f1(terms), f2(terms);
    const double h = s.length / pieces;
    for (int piece = 0; piece < pieces; ++piece)
        for (int g = 0; g < 4; ++g) {
            const double x = h * (piece + 0.5 + 0.5 * gx[g]);
            const double weight = 0.5 * h * gw[g];
            for (int i = 0; i < terms; ++i)
                Shape(s, i + 1, x, f[i], f1[i], f2[i]);
            const double m = s.moment(x);
            const double v = s.shear ? s.shear(x) : 0.0;
            const double w = s.line_height_load ? s.line_height_load(x) : 0.0;
            const double wagner = 2 * (m < 0 ? -s.section.zj_top : s.section.zj_bottom) * m;  // 2 zj |M|
            for (int i = 0; i < terms; ++i)
                for (int j = 0; j < terms; ++j) {
                    ke[i][j] += weight * s.section.ei_z * f2[i] * f2[j];
                    ke[terms + i][terms + j] +=
                        weight * (s.section.gi_t * f1[i] * f1[j] + s.section.ei_w * f2[i] * f2[j]);
                    // v_i with phi_j: Int M f_i'' f_j, or -Int (M f_i' f_j' + V f_i' f_j), in both
                    // off-diagonal blocks.
                    const double coupling = s.shear ? -weight * (m * f1[i] * f1[j] + v * f1[i] * f[j])
                                                    : weight * m * f2[i] * f[j];
                    kg[i][terms + j] += coupling;
                    kg[terms + j][i] += coupling;
                    kg[terms + i][terms + j] += weight * (w * f[i] * f[j] - wagner * f1[i] * f1[j]);
                }
        }
    for (const Point_load& p : s.points) {
        for (int i = 0; i < terms; ++i)
            Shape(s, i + 1, p.x, f[i], f1[i], f2[i]);
        for (int i = 0; i < terms; ++i)
            for (int j = 0; j < terms; ++j)
                kg[terms + i][terms + j] += p.p_a * f[i] * f[j];
    }
    // Cholesky Ke = C C^T.
    std::vector<std::vector<double>> c(n, std::vector<double>(n, 0.0));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j <= i; ++j) {
            double sum = ke[i][j];
            for (int k = 0; k < j; ++k)
                sum -= c[i][k] * c[j][k];
            if (i == j) {
                if (!(sum > 0))
                    return 0;
                c[i][i] = std::sqrt(sum);
            } else {
                c[i][j] = sum / c[j][j];
            }
        }
    // B = C^-1 Kg C^-T: solve C Y = Kg, then C B^T = Y^T.
    const auto forward = [&](std::vector<std::vector<double>>& rhs) {
        for (int col = 0; col < n; ++col)
            for (int i = 0; i < n; ++i) {
                double sum = rhs[i][col];
                for (int k = 0; k < i; ++k)
                    sum -= c[i][k] * rhs[k][col];
                rhs[i][col] = sum / c[i][i];
            }
    };
    forward(kg);
    std::vector<std::vector<double>> yt(n, std::vector<double>(n));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            yt[i][j] = kg[j][i];
    forward(yt);
    const double mu = Largest_eigenvalue(yt);
    return mu > 0 ? 1 / mu : 0;
}

// Support moments of a continuous beam on simple supports with equal stiffness (Clapeyron's three-moment
// equation), moments in kNm with the sign of sagging positive, lengths m, loads kN and kN/m downward.
struct Beam_load {
    int span;      // 1-based
    double q = 0;  // uniform, kN/m
    double p = 0;  // point load, kN
    double a = 0;  // its distance from the span start, m
};

struct Continuous_beam {
    std::vector<double> lengths;
    std::vector<Beam_load> loads;
    std::vector<double> support_moment;  // at the supports 0 .. n, ends 0

    // Free (simply supported) sagging moment of span s at x.
    double Free_moment(int s, double x) const
    {
        const double l = lengths[static_cast<size_t>(s) - 1];
        double m = 0;
        for (const Beam_load& ld : loads) {
            if (ld.span != s)
                continue;
            m += ld.q * x * (l - x) / 2;
            m += x <= ld.a ? ld.p * (l - ld.a) / l * x : ld.p * ld.a / l * (l - x);
        }
        return m;
    }
    // Sagging moment of span s at x (m).
    double Moment(int s, double x) const
    {
        const double l = lengths[static_cast<size_t>(s) - 1];
        return Free_moment(s, x) + support_moment[static_cast<size_t>(s) - 1] * (1 - x / l) +
               support_moment[static_cast<size_t>(s)] * x / l;
    }
};

// Solves the three-moment equations (Gauss elimination of the small tridiagonal set):
// M(j-1) L(j) + 2 M(j) (L(j) + L(j+1)) + M(j+1) L(j+1) = -(R(j) + F(j+1)), with the load terms of span i at
// its end R = Sum P a (L^2 - a^2) / L + q L^3 / 4 and at its start F = Sum P b (L^2 - b^2) / L + q L^3 / 4.
inline Continuous_beam Solve_beam(std::vector<double> lengths, std::vector<Beam_load> loads)
{
    Continuous_beam beam{std::move(lengths), std::move(loads), {}};
    const int spans = static_cast<int>(beam.lengths.size());
    std::vector<double> at_start(spans + 1, 0.0), at_end(spans + 1, 0.0);
    for (const Beam_load& ld : beam.loads) {
        const double l = beam.lengths[static_cast<size_t>(ld.span) - 1];
        const double b = l - ld.a;
        at_end[ld.span] += ld.p * ld.a * (l * l - ld.a * ld.a) / l + ld.q * l * l * l / 4;
        at_start[ld.span] += ld.p * b * (l * l - b * b) / l + ld.q * l * l * l / 4;
    }
    const int n = spans - 1;  // interior supports 1 .. n
    std::vector<std::vector<double>> a(n, std::vector<double>(n + 1, 0.0));
    for (int j = 1; j <= n; ++j) {
        const double lj = beam.lengths[static_cast<size_t>(j) - 1], lk = beam.lengths[static_cast<size_t>(j)];
        if (j > 1)
            a[j - 1][j - 2] = lj;
        a[j - 1][j - 1] = 2 * (lj + lk);
        if (j < n)
            a[j - 1][j] = lk;
        a[j - 1][n] = -(at_end[j] + at_start[j + 1]);
    }
    for (int i = 0; i < n; ++i)
        for (int r = i + 1; r < n; ++r) {
            const double f = a[r][i] / a[i][i];
            for (int col = i; col <= n; ++col)
                a[r][col] -= f * a[i][col];
        }
    std::vector<double> m(n, 0.0);
    for (int i = n - 1; i >= 0; --i) {
        double sum = a[i][n];
        for (int col = i + 1; col < n; ++col)
            sum -= a[i][col] * m[col];
        m[i] = sum / a[i][i];
    }
    beam.support_moment.assign(spans + 1, 0.0);
    for (int j = 1; j <= n; ++j)
        beam.support_moment[j] = m[j - 1];
    return beam;
}

// The load factor of span `span` by the Ritz solution: the program's sign (negative M where the top flange
// is compressed, that is sagging), every load at `a` mm above the shear centre. `stretch` is k for k > 1: the
// span k times as long under the same diagram, line loads / k^2 and point loads / k.
inline double Span_load_factor(const Continuous_beam& beam, int span, const Section& section, double a,
                               bool ends_held = false, double stretch = 1)
{
    const double length = beam.lengths[static_cast<size_t>(span) - 1];
    Span s;
    s.section = section;
    s.length = 1000 * length * stretch;
    s.ends_held = ends_held;
    s.moment = [&beam, span, stretch](double x) { return -1e6 * beam.Moment(span, x / 1000 / stretch); };
    double q = 0;
    for (const Beam_load& load : beam.loads) {
        if (load.span != span)
            continue;
        q += load.q;
        if (load.p != 0)
            s.points.push_back({1000 * load.a * stretch, 1000 * load.p * a / stretch});
    }
    s.line_height_load = [q, a, stretch](double) { return q * a / (stretch * stretch); };
    return Smallest_load_factor(s);
}

// The largest |M| (kNm) of span `span`.
inline double Largest_moment(const Continuous_beam& beam, int span)
{
    const double length = beam.lengths[static_cast<size_t>(span) - 1];
    double largest = 0;
    for (int i = 0; i <= 4000; ++i)
        largest = std::max(largest, std::fabs(beam.Moment(span, length * i / 4000)));
    return largest;
}

// Mcr (kNm) of span `span` referred to its largest |M|, which the flange that it compresses is checked with.
inline double Span_mcr(const Continuous_beam& beam, int span, const Section& section, double a, bool ends_held = false,
                       double stretch = 1)
{
    return Span_load_factor(beam, span, section, a, ends_held, stretch) * Largest_moment(beam, span);
}

// Mcr (kNm) of a cantilever of `length` m built in at its root under a point load `p` kN (downward) at its tip,
// `a` mm above the shear centre: the load factor times the root moment p L.
inline double Built_in_cantilever_mcr(const Section& section, double length, double p, double a)
{
    Span s;
    s.section = section;
    s.length = 1000 * length;
    s.built_in = true;
    const double l = s.length, force = 1000 * p;
    // Hogging: the bottom flange compressed, M > 0 in the program's sign.
    s.moment = [l, force](double x) { return force * (l - x); };
    s.points.push_back({l, force * a});
    return Smallest_load_factor(s) * p * length;
}

}
