// Independent closed-form reference for continuous beams, for the analysis tests: the support moments from
// the three-moment equation (Clapeyron), then every span as a simply supported span with its two end
// moments, or as a cantilever from its support when the beam end beyond it is free. Loads down positive;
// moments sagging positive; shear dM/dx, right-hand value at a point load; deflection in m, upward positive.
#pragma once
#include <string>
#include <utility>
#include <vector>

struct Reference_point_load {
    double p, a;  // kN down, m from the span's start
};

struct Reference_span_loads {
    Reference_span_loads() = default;
    Reference_span_loads(double w_, double triangle_ = 0, std::vector<Reference_point_load> points_ = {})
        : w(w_), triangle(triangle_), points(std::move(points_))
    {
    }

    double w = 0;         // uniform, kN/m
    double triangle = 0;  // linearly from 0 at the start to this at the end, kN/m (not on a cantilever span)
    std::vector<Reference_point_load> points;
};

class Reference_beam {
public:
    // lengths[s - 1], loads[s - 1]; end codes "F", "R" or "I" as the program's.
    Reference_beam(std::vector<double> lengths, std::string start, std::string end, double ei,
                   std::vector<Reference_span_loads> span_loads);

    double moment(int span, double x) const;
    double shear(int span, double x) const;
    double deflection(int span, double x) const;
    // Bending moment over node n (sagging positive), upward support force and support moment
    // (counterclockwise on the beam) at node n; 0 at a node that is not supported.
    double node_moment(int node) const { return node_moments_[static_cast<size_t>(node)]; }
    double reaction(int node) const;
    double support_moment(int node) const;

private:
    bool cantilever_at_start(int span) const;  // span 1 behind a free start
    bool cantilever_at_end(int span) const;    // last span before a free end
    double length(int span) const { return lengths_[static_cast<size_t>(span - 1)]; }
    const Reference_span_loads& loads(int span) const { return loads_[static_cast<size_t>(span - 1)]; }
    // E I times the end rotations (magnitudes) of the simply supported span under its loads.
    double simple_rotation_start(int span) const;
    double simple_rotation_end(int span) const;
    // Slope dy/dx at the start and the end of a span between two supports.
    double slope_start(int span) const;
    double slope_end(int span) const;

    std::vector<double> lengths_;
    std::string start_, end_;
    double ei_;
    std::vector<Reference_span_loads> loads_;
    std::vector<double> node_moments_;  // index 1 .. spans + 1
};

// Solves the dense system a x = b by Gauss elimination with partial pivoting.
std::vector<double> Solve_dense(std::vector<std::vector<double>> a, std::vector<double> b);

// Loads of several cases added with their factors, span by span.
std::vector<Reference_span_loads> Factored_loads(const std::vector<std::pair<double, std::vector<Reference_span_loads>>>& cases);
