// Test fixtures of the buckling checks of loaded and restrained spans: a span's calculation points and
// read-back moments set directly from a moment function, and the IPE 300 section of the resistance tests.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/model.h"

// Span `span` with the points given: point 1 at 0 with m_start, point 2 at L with m_end, the interior
// points in the order given (increasing x). Both the analysis points and the read-back tables are set.
inline void Set_span_points(int span, float length, const std::vector<float>& x, const std::vector<float>& m,
                            float m_start, float m_end)
{
    if (span_count < span)
        span_count = static_cast<int16_t>(span);
    n_nodes = static_cast<int16_t>(span_count + 1);
    readback_span_count = span_count;
    span_length[span] = length;
    const int n = static_cast<int>(x.size()) + 2;
    n_calc_points[span] = static_cast<int16_t>(n);
    readback_point_count[span] = static_cast<int16_t>(n);
    calc_point_x[span][1] = 0;
    calc_point_x[span][2] = length;
    readback_moment[span][1] = m_start;
    readback_moment[span][2] = m_end;
    for (size_t i = 0; i < x.size(); ++i) {
        calc_point_x[span][i + 3] = x[i];
        readback_moment[span][i + 3] = m[i];
    }
    for (int p = 1; p <= n; ++p)
        readback_point_x[span][p] = calc_point_x[span][p];
}

// Span of the analysis grid (fifty equal divisions, interior point p at (p - 2) L / 50) plus the extra
// positions (m), with the moments m(x) (kNm, x in m).
inline void Set_span(int span, float length, const std::function<float(float)>& moment,
                     std::vector<float> extra = {})
{
    std::vector<float> x = extra;
    for (int p = 1; p <= 49; ++p)
        x.push_back(length * static_cast<float>(p) / 50);
    std::sort(x.begin(), x.end());
    x.erase(std::unique(x.begin(), x.end()), x.end());
    std::vector<float> m;
    for (float xi : x)
        m.push_back(moment(xi));
    Set_span_points(span, length, x, m, moment(0), moment(length));
}

// IPE 300 in S235 (published section table: h 300, b 150, Iz 603.8 cm4, It 20.12 cm4, Iw 125.9e3 cm6,
// Wpl,y 628.4 cm3), My,Rd = 628.4e3 x 235 = 147.674 kNm with gamma 1.0.
inline void Set_ipe_300_section()
{
    section_type = 4;
    sec_h = 300;
    sec_b = 150;
    sec_iz = 6.038e6f;
    sec_it = 2.012e5f;
    sec_iw = 1.259e11f;
    sec_w_used = 628.4e3f;
    sec_my_rd_m1 = 147.674f;
    steel_fy = 235;
    steel_e_modulus = 210000;
}

// Mb,Rd (kNm) of the IPE 300 by hand: Mcr = C1 pi^2 E Iz / L^2 (sqrt(Iw/Iz + L^2 G It / (pi^2 E Iz) + (C2
// zg)^2) - C2 zg) with G = E / 2.6 and L in mm, lambda = sqrt(W fy / Mcr), curve a (alpha 0.21, h/b = 2),
// chi = 1 / (phi + sqrt(phi^2 - lambda^2)) at most 1.
inline double Ipe_300_mb_rd_by_hand(double c1, double length_m, double c2 = 0, double zg = 0)
{
    const double pi = 3.14159265358979;
    const double e = 210000, g = e / 2.6, iz = 6.038e6, it = 2.012e5, iw = 1.259e11;
    const double l = length_m * 1000;
    const double x = iw / iz + l * l * g * it / (pi * pi * e * iz);
    const double d = c2 * zg;
    const double mcr = c1 * pi * pi * e * iz / (l * l) * (std::sqrt(x + d * d) - d);
    const double lambda = std::sqrt(628.4e3 * 235 / mcr);
    const double phi = 0.5 * (1 + 0.21 * (lambda - 0.2) + lambda * lambda);
    const double chi = std::min(1.0, 1 / (phi + std::sqrt(phi * phi - lambda * lambda)));
    return chi * 147.674;
}
