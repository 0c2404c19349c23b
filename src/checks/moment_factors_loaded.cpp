// Moment factors of loaded spans (NS 3472 Table B.4 values for k = 1 and k = 0.5). With x = (1 - k) / 0.5
// each factor is C = C(k = 1) - (C(k = 1) - C(k = 0.5)) x, formed in double and stored in single precision;
// one end pinned and one fixed takes 0.6 of the pinned-pinned value plus 0.4 of the fixed-fixed value.
#include "checks/moment_factors_loaded.h"

#include <string>

#include "model/model.h"

namespace {

struct Factor_line {
    double at_k1;
    double at_k05;
};

struct Factor_set {
    Factor_line c1, c2, c3;
};

constexpr Factor_set pinned_uniform{{1.12, 0.97}, {0.45, 0.36}, {0.525, 0.478}};
constexpr Factor_set pinned_concentrated{{1.35, 1.05}, {0.59, 0.48}, {0.411, 0.338}};
constexpr Factor_set fixed_uniform{{1.285, 0.712}, {1.562, 0.652}, {0.753, 1.07}};
constexpr Factor_set fixed_concentrated{{1.565, 0.938}, {1.267, 0.715}, {2.645, 4.805}};

float On_line(const Factor_line& line, float k)
{
    const double x = (1.0 - k) / 0.5;
    return static_cast<float>(line.at_k1 - (line.at_k1 - line.at_k05) * x);
}

void Evaluate(const Factor_set& set, float k, float& c1, float& c2, float& c3)
{
    c1 = On_line(set.c1, k);
    c2 = On_line(set.c2, k);
    c3 = On_line(set.c3, k);
}

bool Is(const std::string& code, const char* letter)
{
    return code == letter;
}

// The formula set of a span end: "R" pinned, "I" fixed, "F" free, for a span whose other end continues
// over an interior support (and so counts as fixed).
void By_outer_end(const std::string& code, float k, float& c1, float& c2, float& c3)
{
    if (Is(code, "F"))
        C_factors_cantilever(k, c1, c2, c3);
    else if (Is(code, "I"))
        C_factors_fixed_fixed(k, c1, c2, c3);
    else
        C_factors_pinned_fixed(k, c1, c2, c3);
}

}

void C_factors_by_supports(int span, float k, float& c1, float& c2, float& c3)
{
    if (span_count == 1)
        C_factors_single_span(k, c1, c2, c3);
    else if (span == 1)
        C_factors_first_span(k, c1, c2, c3);
    else if (span == span_count)
        C_factors_last_span(k, c1, c2, c3);
    else
        C_factors_interior_span(k, c1, c2, c3);
}

void C_factors_single_span(float k, float& c1, float& c2, float& c3)
{
    const std::string& start = node_support_code[1];
    const std::string& end = node_support_code[n_nodes];
    // A free end beside a simple support (or two free ends) is rejected by the support check before any
    // analysis, so a free end here is always held fixed at the other end.
    if (Is(start, "F") || Is(end, "F"))
        C_factors_cantilever(k, c1, c2, c3);
    else if (Is(start, "I") && Is(end, "I"))
        C_factors_fixed_fixed(k, c1, c2, c3);
    else if (Is(start, "I") || Is(end, "I"))
        C_factors_pinned_fixed(k, c1, c2, c3);
    else
        C_factors_pinned_pinned(k, c1, c2, c3);
}

void C_factors_first_span(float k, float& c1, float& c2, float& c3)
{
    By_outer_end(node_support_code[1], k, c1, c2, c3);
}

void C_factors_last_span(float k, float& c1, float& c2, float& c3)
{
    By_outer_end(node_support_code[n_nodes], k, c1, c2, c3);
}

void C_factors_interior_span(float k, float& c1, float& c2, float& c3)
{
    C_factors_fixed_fixed(k, c1, c2, c3);
}

void C_factors_pinned_pinned(float k, float& c1, float& c2, float& c3)
{
    Evaluate(diag_load_uniform ? pinned_uniform : pinned_concentrated, k, c1, c2, c3);
}

void C_factors_fixed_fixed(float k, float& c1, float& c2, float& c3)
{
    Evaluate(diag_load_uniform ? fixed_uniform : fixed_concentrated, k, c1, c2, c3);
}

void C_factors_pinned_fixed(float k, float& c1, float& c2, float& c3)
{
    float p1 = 0, p2 = 0, p3 = 0;
    float f1 = 0, f2 = 0, f3 = 0;
    C_factors_pinned_pinned(k, p1, p2, p3);
    C_factors_fixed_fixed(k, f1, f2, f3);
    c1 = static_cast<float>(0.6 * p1 + 0.4 * f1);
    c2 = static_cast<float>(0.6 * p2 + 0.4 * f2);
    c3 = static_cast<float>(0.6 * p3 + 0.4 * f3);
}

void C_factors_cantilever(float k, float& c1, float& c2, float& c3)
{
    C_factors_pinned_pinned(k / 2, c1, c2, c3);
}
