// A three-span beam whose moment line crosses zero inside calculation segments, entered headless, and the
// zeros of its 6.10a moment line worked out independently of the program's analysis: the cantilever's
// support moment by statics, the other support moments by the three-moment equation, each span's moment by
// statics between them. Shared by the tests of the zero marks on screen and on paper.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "model/model.h"
#include "support/default_project.h"
#include "support/legibility_projects.h"

// Spans of 1.8, 6.0 and 5.0 m, free at the start and built in at the end, HEA 200 in S355, the Norwegian
// annex in reliability class 2 - 4 (Kfi 1.0), one combination, no self-weight. G 3.5 kN/m on every span and
// 12 kN at the free tip (x = 0 of span 1); Q1 5 kN/m on spans 2 and 3, 25 kN at 2.5 m of span 2 and a
// trapezoid from 2 to 8 kN/m between 1.0 and 4.0 m of span 3; Q2 2 kN/m on every span.
inline void Enter_three_spans_free_start()
{
    Start_default_project();
    Set_span_lengths({1.8f, 6.0f, 5.0f});
    start_support_code = "F";
    node_support_code[1] = "F";
    end_support_code = "I";
    node_support_code[n_nodes] = "I";
    annex_code = "Nor";
    reliability_class_nor = 2;
    for (int row = 0; row < 3; ++row) {
        const std::string span = std::to_string(row + 1);
        Type_row(Load_case::g, Load_kind::uniform, row, {span, "3.5"});
        Type_row(Load_case::q2, Load_kind::uniform, row, {span, "2"});
    }
    Type_row(Load_case::g, Load_kind::point, 0, {"1", "12", "0"});
    Type_row(Load_case::q1, Load_kind::uniform, 0, {"2", "5"});
    Type_row(Load_case::q1, Load_kind::uniform, 1, {"3", "5"});
    Type_row(Load_case::q1, Load_kind::point, 0, {"2", "25", "2.5"});
    Type_row(Load_case::q1, Load_kind::trapezoid, 0, {"3", "2", "8", "1.0", "4.0"});
}

// Where the 6.10a moment of that beam is zero inside span 2 and span 3, m from each span's left support, in
// the order along the span.
struct Moment_line_zeros {
    std::vector<double> span_2, span_3;
};

// Integral of f over [a, b] by three-point Gauss-Legendre, exact for polynomials up to degree 5: every
// integrand below is one on the interval it is taken over.
inline double Exact_polynomial_integral(const std::function<double(double)>& f, double a, double b)
{
    const double half = (b - a) / 2, middle = (a + b) / 2, r = std::sqrt(0.6);
    return half * (5 * f(middle - half * r) + 8 * f(middle) + 5 * f(middle + half * r)) / 9;
}

// The zeros of the beam above, worked out in double precision from the loads as typed. Factors of 6.10a in
// Norway: 1.35 on G, Kfi x 1.5 x psi0 = 1.0 x 1.5 x 0.7 = 1.05 on Q1 and on Q2. Moments sagging positive
// (the program's tables hold the opposite sign; the zeros are the same), EI the same in every span.
//
// Supports B (x = 1.8 m), C (7.8 m) and the built-in end D (12.8 m). Each span is a simple beam with the
// moments of its ends: M(x) = M0(x) + M_left (1 - x / L) + M_right x / L, M0 the simple beam's moment. The
// cantilever gives M_B by statics. The three-moment equation at C, and at D with an imagined span of length
// 0 beyond the built-in end (no rotation there):
//   M_B L2 + 2 M_C (L2 + L3) + M_D L3 = -6 (R2 + L3')
//   M_C L3 + 2 M_D L3 = -6 R3
// where R = (1 / L) integral of M0(x) x dx and L' = (1 / L) integral of M0(x) (L - x) dx are the simple span's
// end rotations times EI at its right and left end. A point load P at a (b = L - a) gives
// R = P a b (L + a) / (6 L) and L' = P a b (L + b) / (6 L); a distributed load q(a) the integral of those
// over its length, a polynomial integrated exactly. This gives M_B = -40.217, M_C = -50.402 and M_D = -25.990
// kNm, and zeros at 0.906 and 4.786 m in span 2 and at 1.558 and 4.093 m in span 3 (the same to the
// millimetre when the rotations are integrated numerically from M0 instead).
inline Moment_line_zeros Independent_moment_zeros()
{
    const double g = 1.35, q1 = 1.05, q2 = 1.05;
    const double l1 = 1.8, l2 = 6.0, l3 = 5.0;
    const double tip_load = g * 12;
    const double line_1 = g * 3.5 + q2 * 2;          // kN/m on span 1
    const double line_23 = g * 3.5 + q1 * 5 + q2 * 2;  // kN/m on spans 2 and 3
    const double point_2 = q1 * 25, point_2_at = 2.5;
    const double trapezoid_from = 1.0, trapezoid_to = 4.0;
    const auto trapezoid = [&](double a) {
        return q1 * (2 + (8 - 2) * (a - trapezoid_from) / (trapezoid_to - trapezoid_from));
    };

    const double m_b = -(tip_load * l1 + line_1 * l1 * l1 / 2);

    const auto right_rotation = [](double p, double a, double l) { return p * a * (l - a) * (l + a) / (6 * l); };
    const auto left_rotation = [](double p, double a, double l) { return p * a * (l - a) * (2 * l - a) / (6 * l); };
    const auto uniform_rotation = [](double q, double l) { return q * l * l * l / 24; };
    const double r2 = uniform_rotation(line_23, l2) + right_rotation(point_2, point_2_at, l2);
    const double l3_left = uniform_rotation(line_23, l3) +
                           Exact_polynomial_integral([&](double a) { return trapezoid(a) * left_rotation(1, a, l3); },
                                                     trapezoid_from, trapezoid_to);
    const double r3 = uniform_rotation(line_23, l3) +
                      Exact_polynomial_integral([&](double a) { return trapezoid(a) * right_rotation(1, a, l3); },
                                                trapezoid_from, trapezoid_to);
    // [2 (L2 + L3)  L3 ] [M_C]   [-6 (R2 + L3') - M_B L2]
    // [L3           2 L3] [M_D] = [-6 R3                 ]
    const double a11 = 2 * (l2 + l3), a12 = l3, a21 = l3, a22 = 2 * l3;
    const double b1 = -6 * (r2 + l3_left) - m_b * l2, b2 = -6 * r3;
    const double det = a11 * a22 - a12 * a21;
    const double m_c = (b1 * a22 - a12 * b2) / det;
    const double m_d = (a11 * b2 - a21 * b1) / det;

    // The simple beams' moments by statics from their left reactions.
    const double trapezoid_force = Exact_polynomial_integral(trapezoid, trapezoid_from, trapezoid_to);
    const double trapezoid_moment_about_left =
        Exact_polynomial_integral([&](double a) { return trapezoid(a) * a; }, trapezoid_from, trapezoid_to);
    const double reaction_2 = line_23 * l2 / 2 + point_2 * (l2 - point_2_at) / l2;
    const double reaction_3 = line_23 * l3 / 2 + trapezoid_force - trapezoid_moment_about_left / l3;
    const auto moment_2 = [&](double x) {
        return reaction_2 * x - line_23 * x * x / 2 - (x > point_2_at ? point_2 * (x - point_2_at) : 0) +
               m_b * (1 - x / l2) + m_c * x / l2;
    };
    const auto moment_3 = [&](double x) {
        const double end = std::fmin(x, trapezoid_to);
        const double trapezoid_part =
            end > trapezoid_from
                ? Exact_polynomial_integral([&](double a) { return trapezoid(a) * (x - a); }, trapezoid_from, end)
                : 0;
        return reaction_3 * x - line_23 * x * x / 2 - trapezoid_part + m_c * (1 - x / l3) + m_d * x / l3;
    };
    // Each span hogs at both ends and sags between: one zero in each half, found by halving.
    const auto zero_between = [](const std::function<double(double)>& m, double a, double b) {
        const bool a_positive = m(a) > 0;
        for (int step = 0; step < 60; ++step) {
            const double middle = (a + b) / 2;
            ((m(middle) > 0) == a_positive ? a : b) = middle;
        }
        return (a + b) / 2;
    };
    return {{zero_between(moment_2, 0, l2 / 2), zero_between(moment_2, l2 / 2, l2)},
            {zero_between(moment_3, 0, l3 / 2), zero_between(moment_3, l3 / 2, l3)}};
}

// The positions that the zero marks among `words` read: every "x =" followed by a number with three decimals
// and the decimal mark given, placed on the diagram or listed among the labels left out ("span 2: x = 4.786").
inline std::vector<double> Zero_mark_positions(const std::vector<std::string>& words, char decimal_mark)
{
    std::string joined;
    for (const std::string& w : words)
        joined += w + " ";
    const std::regex mark(std::string("x ?= ?([0-9]+)") + (decimal_mark == '.' ? "\\." : ",") + "([0-9]{3})(?![0-9])");
    std::vector<double> positions;
    for (auto m = std::sregex_iterator(joined.begin(), joined.end(), mark); m != std::sregex_iterator(); ++m)
        positions.push_back(std::stoi((*m)[1].str()) + std::stoi((*m)[2].str()) / 1000.0);  // whatever the locale
    return positions;
}

// One mark for each zero of the moment line, each within 5 mm of its zero: the four zeros lie metres apart,
// so no mark can stand for two of them.
inline void Expect_marks_at_the_zeros(const std::vector<double>& marks, const Moment_line_zeros& zeros)
{
    constexpr double within = 0.005;  // m
    std::vector<double> expected = zeros.span_2;
    expected.insert(expected.end(), zeros.span_3.begin(), zeros.span_3.end());
    EXPECT_EQ(marks.size(), expected.size()) << "marks at " << testing::PrintToString(marks);
    for (const double zero : expected)
        EXPECT_TRUE(std::any_of(marks.begin(), marks.end(), [&](double m) { return std::abs(m - zero) <= within; }))
            << "no mark within 5 mm of the zero at " << zero << " m; marks at " << testing::PrintToString(marks);
}
