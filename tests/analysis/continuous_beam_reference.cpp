// Closed-form continuous-beam reference: three-moment equation and superposed simply supported spans and
// cantilevers. Notation: L span length, x from the span's start, a position of a point load, b = L - a,
// MA / MB the bending moments over the span's start and end node (sagging positive), E I constant.
#include "analysis/continuous_beam_reference.h"

#include <cassert>
#include <cmath>
#include <utility>

namespace {
// A calculation point this close left of a point load counts as at the load, as in the program.
constexpr double side_tolerance = 1e-5;

// True only when x lies more than 1e-5 left of a; within that band of the load a point counts as
// at the load, so shear there takes the value right of it.
bool left_of(double x, double a)
{
    return x - a < -side_tolerance;
}

// Simply supported span: moment, shear and E I times the deflection (upward).
double simple_moment(const Reference_span_loads& q, double L, double x)
{
    // Uniform w x (L - x) / 2, the rising load q x (L^2 - x^2) / (6L) from its reactions qL/6 and
    // qL/3, and for each point load P b x / L up to a, P a (L - x) / L beyond; w = 10, L = 4, x =
    // 2 gives 20.
    double m = q.w * x * (L - x) / 2 + q.triangle * x * (L * L - x * x) / (6 * L);
    for (const auto& [p, a] : q.points)
        m += x <= a ? p * (L - a) * x / L : p * a * (L - x) / L;
    return m;
}

double simple_shear(const Reference_span_loads& q, double L, double x)
{
    // Derivative of simple_moment; a point load adds P b / L while x is left of it and -P a / L
    // from the load on.
    double v = q.w * (L / 2 - x) + q.triangle * (L / 6 - x * x / (2 * L));
    for (const auto& [p, a] : q.points)
        v += left_of(x, a) ? p * (L - a) / L : -p * a / L;
    return v;
}

double simple_deflection_ei(const Reference_span_loads& q, double L, double x)
{
    // Negative for downward loads; at x = L / 2 the uniform term is -5 w L^4 / 384.
    double y = -q.w * x * (L * L * L - 2 * L * x * x + x * x * x) / 24
               - q.triangle * x * (7 * std::pow(L, 4) - 10 * L * L * x * x + 3 * std::pow(x, 4)) / (360 * L);
    for (const auto& [p, a] : q.points) {
        const double b = L - a;
        y += x <= a ? -p * b * x * (L * L - b * b - x * x) / (6 * L)
                    : -p * a * (L - x) * (L * L - a * a - (L - x) * (L - x)) / (6 * L);
    }
    return y;
}

// Cantilever of length L clamped at s = 0: E I times the deflection (upward) at distance s from the
// clamp; point loads at distance c from the clamp.
double cantilever_deflection_ei(double w, const std::vector<std::pair<double, double>>& loads_p_c, double L, double s)
{
    // The uniform term reaches -w L^4 / 8 at s = L; beyond c a point load leaves the rest of the
    // cantilever straight.
    double y = -w * s * s * (6 * L * L - 4 * L * s + s * s) / 24;
    for (const auto& [p, c] : loads_p_c)
        y += s <= c ? -p * s * s * (3 * c - s) / 6 : -p * c * c * (3 * s - c) / 6;
    return y;
}
}

Reference_beam::Reference_beam(std::vector<double> lengths, std::string start, std::string end, double ei,
                               std::vector<Reference_span_loads> span_loads)
    : lengths_(std::move(lengths)), start_(std::move(start)), end_(std::move(end)), ei_(ei),
      loads_(std::move(span_loads))
{
    const int n = static_cast<int>(lengths_.size());
    assert(static_cast<int>(loads_.size()) == n);
    node_moments_.assign(static_cast<size_t>(n + 2), 0.0);
    std::vector<bool> known(static_cast<size_t>(n + 2), false);
    // Simple and free ends carry no moment; only a clamped end ("I") leaves its node to be solved.
    known[1] = start_ != "I";
    known[static_cast<size_t>(n + 1)] = end_ != "I";
    // The clamp of a cantilever span takes the moment of the loads beyond it.
    if (start_ == "F") {
        // Free start: tip at node 1, clamp at node 2, and a load at a is L - a from the clamp; w =
        // 8, L = 1.5, P = 10 at 0.5 give -9 - 10 = -19.
        const Reference_span_loads& q = loads(1);
        assert(q.triangle == 0);
        double m = -q.w * length(1) * length(1) / 2;
        for (const auto& [p, a] : q.points)
            m -= p * (length(1) - a);
        node_moments_[2] = m;
        known[2] = true;
    }
    if (end_ == "F") {
        // Free end: the clamp is node n at x = 0 of the last span, so the lever arm is a itself.
        const Reference_span_loads& q = loads(n);
        assert(q.triangle == 0);
        double m = -q.w * length(n) * length(n) / 2;
        for (const auto& [p, a] : q.points)
            m -= p * a;
        node_moments_[static_cast<size_t>(n)] = m;
        known[static_cast<size_t>(n)] = true;
    }

    // Three-moment equation at every node whose moment is not known:
    // M(i-1) L(i-1) + 2 M(i) (L(i-1) + L(i)) + M(i+1) L(i) = -6 (theta_end(i-1) + theta_start(i)), E I theta,
    // with a span of length 0 beyond a clamped end.
    std::vector<int> unknown;
    std::vector<int> column(static_cast<size_t>(n + 2), -1);
    for (int node = 1; node <= n + 1; ++node)
        if (!known[static_cast<size_t>(node)]) {
            column[static_cast<size_t>(node)] = static_cast<int>(unknown.size());
            unknown.push_back(node);
        }
    std::vector<std::vector<double>> a(unknown.size(), std::vector<double>(unknown.size(), 0.0));
    std::vector<double> rhs(unknown.size(), 0.0);
    // One row per unknown node; a clamped end gets a neighbour span of length 0 with no rotation.
    // Spans 4 and 6 under w = 10: 20 M2 = -6 x 10 x (64 + 216) / 24 = -700, so M2 = -35.
    for (size_t r = 0; r < unknown.size(); ++r) {
        const int node = unknown[r];
        const double left = node > 1 ? length(node - 1) : 0;
        const double right = node <= n ? length(node) : 0;
        rhs[r] = -6 * ((node > 1 ? simple_rotation_end(node - 1) : 0) + (node <= n ? simple_rotation_start(node) : 0));
        // Out-of-range neighbours and zero coefficients are skipped, a known moment moves to the
        // right-hand side, an unknown one goes into its column.
        auto add = [&](int other, double coefficient) {
            if (other < 1 || other > n + 1 || coefficient == 0)
                return;
            if (known[static_cast<size_t>(other)])
                rhs[r] -= coefficient * node_moments_[static_cast<size_t>(other)];
            else
                a[r][static_cast<size_t>(column[static_cast<size_t>(other)])] += coefficient;
        };
        add(node - 1, left);
        add(node, 2 * (left + right));
        add(node + 1, right);
    }
    // With every node known the system is empty and nothing is copied.
    const std::vector<double> m = Solve_dense(a, rhs);
    for (size_t r = 0; r < unknown.size(); ++r)
        node_moments_[static_cast<size_t>(unknown[r])] = m[r];
}

bool Reference_beam::cantilever_at_start(int span) const
{
    return span == 1 && start_ == "F";
}

bool Reference_beam::cantilever_at_end(int span) const
{
    return span == static_cast<int>(lengths_.size()) && end_ == "F";
}

double Reference_beam::simple_rotation_start(int span) const
{
    const Reference_span_loads& q = loads(span);
    const double L = length(span);
    // The load rising toward the end turns the start by 7/360 q L^3 against 8/360 at the end.
    double t = q.w * L * L * L / 24 + 7 * q.triangle * L * L * L / 360;
    for (const auto& [p, a] : q.points)
        t += p * a * (L - a) * (2 * L - a) / (6 * L);
    return t;
}

double Reference_beam::simple_rotation_end(int span) const
{
    const Reference_span_loads& q = loads(span);
    const double L = length(span);
    double t = q.w * L * L * L / 24 + 8 * q.triangle * L * L * L / 360;
    for (const auto& [p, a] : q.points)
        t += p * a * (L - a) * (L + a) / (6 * L);
    return t;
}

double Reference_beam::slope_start(int span) const
{
    const double L = length(span);
    const double ma = node_moment(span), mb = node_moment(span + 1);
    // Load rotation plus M L / 3 of the near end moment and M L / 6 of the far one; sagging end
    // moments and downward loads tilt the start down.
    return (-simple_rotation_start(span) - ma * L / 3 - mb * L / 6) / ei_;
}

double Reference_beam::slope_end(int span) const
{
    const double L = length(span);
    const double ma = node_moment(span), mb = node_moment(span + 1);
    return (simple_rotation_end(span) + ma * L / 6 + mb * L / 3) / ei_;
}

double Reference_beam::moment(int span, double x) const
{
    const Reference_span_loads& q = loads(span);
    const double L = length(span);
    // Tip at x = 0 and clamp at x = L: only loads left of x act on the section.
    if (cantilever_at_start(span)) {
        double m = -q.w * x * x / 2;
        for (const auto& [p, a] : q.points)
            if (x > a)
                m -= p * (x - a);
        return m;
    }
    if (cantilever_at_end(span)) {
        // Clamp at x = 0 and tip at L: only loads right of x act on the section.
        double m = -q.w * (L - x) * (L - x) / 2;
        for (const auto& [p, a] : q.points)
            if (x < a)
                m -= p * (a - x);
        return m;
    }
    // Between supports the end moments add linearly to the simply supported moment.
    return simple_moment(q, L, x) + node_moment(span) * (1 - x / L) + node_moment(span + 1) * x / L;
}

double Reference_beam::shear(int span, double x) const
{
    const Reference_span_loads& q = loads(span);
    const double L = length(span);
    if (cantilever_at_start(span)) {
        double v = -q.w * x;
        for (const auto& [p, a] : q.points)
            if (!left_of(x, a))
                v -= p;
        return v;
    }
    if (cantilever_at_end(span)) {
        double v = q.w * (L - x);
        for (const auto& [p, a] : q.points)
            if (left_of(x, a))
                v += p;
        return v;
    }
    // The linear end moments add the constant shear (MB - MA) / L.
    return simple_shear(q, L, x) + (node_moment(span + 1) - node_moment(span)) / L;
}

double Reference_beam::deflection(int span, double x) const
{
    const Reference_span_loads& q = loads(span);
    const double L = length(span);
    const int n = static_cast<int>(lengths_.size());
    if (cantilever_at_start(span) || cantilever_at_end(span)) {
        const bool at_start = cantilever_at_start(span);
        // Distance from the clamp, the loads' distances from it, and the slope of the support there.
        const double s = at_start ? L - x : x;
        std::vector<std::pair<double, double>> p_c;
        for (const auto& [p, a] : q.points)
            p_c.emplace_back(p, at_start ? L - a : a);
        double root_slope = 0;
        if (n > 1)
            root_slope = at_start ? slope_start(2) : slope_end(n - 1);
        // The rigid turn is root_slope times the distance from the clamp, 0 at the support itself.
        return cantilever_deflection_ei(q.w, p_c, L, s) / ei_ + root_slope * (x - (at_start ? L : 0));
    }
    const double ma = node_moment(span), mb = node_moment(span + 1);
    return (simple_deflection_ei(q, L, x) - ma * x * (L - x) * (2 * L - x) / (6 * L) - mb * x * (L * L - x * x) / (6 * L))
           / ei_;
}

double Reference_beam::reaction(int node) const
{
    const int n = static_cast<int>(lengths_.size());
    const bool supported = (node == 1 && start_ != "F") || (node == n + 1 && end_ != "F") || (node > 1 && node <= n);
    if (!supported)
        return 0;
    // Upward force is the jump in shear across the node; three 4 m spans, w = 10, M2 = -16 give 20
    // + (-16 - 0) / 4 = 16 at node 1.
    const double right = node <= n ? shear(node, 0) : 0;
    const double left = node > 1 ? shear(node - 1, length(node - 1)) : 0;
    return right - left;
}

double Reference_beam::support_moment(int node) const
{
    const int n = static_cast<int>(lengths_.size());
    // The start moment is negated so that both clamped ends report it counterclockwise on the
    // beam.
    if (node == 1 && start_ == "I")
        return -moment(1, 0);
    if (node == n + 1 && end_ == "I")
        return moment(n, length(n));
    return 0;
}

std::vector<Reference_span_loads> Factored_loads(const std::vector<std::pair<double, std::vector<Reference_span_loads>>>& cases)
{
    // The span count comes from the first case. Intensities add; point loads are appended scaled,
    // not merged.
    std::vector<Reference_span_loads> total(cases.front().second.size());
    for (const auto& [factor, spans] : cases)
        for (size_t s = 0; s < spans.size(); ++s) {
            total[s].w += factor * spans[s].w;
            total[s].triangle += factor * spans[s].triangle;
            for (const auto& [p, a] : spans[s].points)
                total[s].points.push_back({factor * p, a});
        }
    return total;
}

std::vector<double> Solve_dense(std::vector<std::vector<double>> a, std::vector<double> b)
{
    const size_t n = b.size();
    // Each column takes the row with the largest absolute entry as pivot, then clears the entries
    // below it.
    for (size_t col = 0; col < n; ++col) {
        size_t pivot = col;
        for (size_t r = col + 1; r < n; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col]))
                pivot = r;
        std::swap(a[col], a[pivot]);
        std::swap(b[col], b[pivot]);
        for (size_t r = col + 1; r < n; ++r) {
            const double f = a[r][col] / a[col][col];
            for (size_t c = col; c < n; ++c)
                a[r][c] -= f * a[col][c];
            b[r] -= f * b[col];
        }
    }
    std::vector<double> x(n);
    // Back substitution; i-- > 0 runs the unsigned index from n - 1 down to 0 and skips an empty
    // system.
    for (size_t i = n; i-- > 0;) {
        double sum = b[i];
        for (size_t c = i + 1; c < n; ++c)
            sum -= a[i][c] * x[c];
        x[i] = sum / a[i][i];
    }
    return x;
}
