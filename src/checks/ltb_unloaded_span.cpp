// Lateral-torsional buckling of spans without transverse load. The moment factors are those of a linear
// moment diagram between the end moments (psi = M_small / M_large) for the buckling-length factors k = 0.5
// and 1.0; C3 depends on the flange ratio psi_f of the singly symmetric I and acts only through zj. The
// singly symmetric I, and every flange with k above 1, take Mcr from the eigenvalue solution of the span
// instead, as a loaded span does.
#include "checks/ltb_unloaded_span.h"

#include <algorithm>
#include <cmath>

#include "checks/cantilever_critical_moment.h"
#include "checks/ltb_resistance.h"
#include "checks/span_critical_moment.h"
#include "model/model.h"
#include "model/section_types.h"
#include "platform/windows.h"

namespace {

// Lbl_ok shows the label of the last diagram checked in green (&HC000).
constexpr Bgr_color diagram_label_green = 0xC000;

// Nodes psi = -1, -0.75, ..., 1 (index 0..8).
constexpr int psi_nodes = 9;
constexpr float c1_k05[psi_nodes] = {2.45f, 2.45f, 2.42f, 2.15f, 1.86f, 1.60f, 1.37f, 1.19f, 1.05f};
constexpr float c1_k10[psi_nodes] = {2.60f, 2.60f, 2.35f, 2.06f, 1.77f, 1.52f, 1.31f, 1.14f, 1.00f};

// C3 at node j for k = 0.5 and 1.0. At psi = -1, k = 0.5 and psi_f > 0 the value -0.125 - 0.7 psi_f is
// taken, the counterpart of 0.125 - 0.7 psi_f for psi_f <= 0.
void C3_node(int j, float psi_f, float& k05, float& k10)
{
    constexpr float left_k05[psi_nodes] = {0, 0.85f, 0.95f, 1.000f, 1.000f, 1.000f, 1.000f, 1.017f, 1.019f};
    constexpr float right_k05[psi_nodes] = {0, 0, 0, 0.65f, 1.000f, 1.000f, 1.000f, 1.017f, 1.019f};
    constexpr float right_k10[psi_nodes] = {0, 0, 0, 0.85f, 1.000f, 1.000f, 1.000f, 1.000f, 1.000f};
    if (psi_f <= 0) {
        k05 = j == 0 ? 0.125f - 0.7f * psi_f : left_k05[j];
        k10 = j == 0 ? -psi_f : 1.000f;
        return;
    }
    switch (j) {
    case 0:
        k05 = -0.125f - 0.7f * psi_f;
        k10 = -psi_f;
        return;
    case 1:
        k05 = 0.35f - psi_f;
        k10 = 0.55f - psi_f;
        return;
    case 2:
        k05 = 0.77f - psi_f;
        k10 = 1.3f - 1.2f * psi_f;
        return;
    }
    k05 = right_k05[j];
    k10 = right_k10[j];
}

float Column_interpolation(float v05, float v10, float k)
{
    const float x = (k - 0.5f) / 0.5f;
    return v05 + (v10 - v05) * x;
}

// Mcr of a flange from the eigenvalue solution of the span under its end moments (a cantilever span as the
// loaded ones are modelled), referred to the flange's own design moment, shown as the C1 that gives it over the
// span length with the table's C3 at k = 1. The table's C1 at psi holds one Mcr for both flanges; in reverse
// curvature the two flanges of a singly symmetric I are compressed at different moments, and the table
// overstated the Mcr of the one that governs (up to 9 % on Mb,Rd). Over k L the table's C1 is not that of the
// stretched span either (2.90 at psi = -1 where the solution gives 2.65). False when no Mcr can be formed.
bool Solved_unloaded_factors(int span, int combination, int flange, float k, float med, float psi, float psi_f,
                             float& c1, float& c3)
{
    float table_c1 = 0;
    C1_c3_unloaded(1.0f, psi, psi_f, table_c1, c3);
    const Eigen_mcr solved = Flange_critical_moment(span, combination, k, c3, flange, med);
    (flange == 1 ? ltb_couple_forms_bot : ltb_couple_forms_top)[span][combination] = solved.couple_forms;
    return Equivalent_c1(solved, span_length[span], c3, flange, c1);
}

// C1 and C3 of a flange of a doubly symmetric section at k at or below 1 from the table, C1 for the flange's
// own design moment; a span that buckles together with its overhang takes the pair's Mcr where it is lower.
// False when no Mcr can be formed.
bool Table_factors(int span, int combination, int flange, float k, float med, float psi, float psi_f, float& c1,
                   float& c3)
{
    C1_c3_unloaded(k, psi, psi_f, c1, c3);
    // The table's Mcr is that of the larger end moment. A flange compressed by the smaller one buckles at the
    // same load factor, so its Mcr is the table's times its own moment over the larger: C1 scaled alike (with
    // no load height and zj = 0, Mcr is proportional to C1).
    const float m1 = readback_moment[span][1];
    const float m2 = readback_moment[span][2];
    const float larger = std::max(std::fabs(m1), std::fabs(m2));
    if (larger > 0)
        c1 = static_cast<float>(static_cast<double>(c1) * std::fabs(med) / larger);
    if (k < 1.0f)
        return true;
    float table_mcr = 0;
    if (!Ltb_critical_moment(span_length[span], c1, 0, c3, flange, 0, table_mcr))
        return false;
    const Eigen_mcr own{Ltb_eigen_status::found, table_mcr, false};
    const Eigen_mcr lower = Lower_with_overhang(span, combination, med, own);
    if (lower.status == Ltb_eigen_status::found && lower.mcr == own.mcr)
        return true;
    (flange == 1 ? ltb_couple_forms_bot : ltb_couple_forms_top)[span][combination] = lower.couple_forms;
    return Equivalent_c1(lower, span_length[span], c3, flange, c1);
}

// Shared by both flanges: `flange` 1 bottom, 2 top.
void Ltb_unloaded_flange(int span, int combination, int flange)
{
    Classify_unloaded_diagram(span, ltb_diagram_label);
    ltb_diagram_invalid[span] = "False";
    Form& form = Main_form();
    form.set_fore_color(Control_name("Lbl_ok", span - 1), diagram_label_green);
    form.set_text(Control_name("Lbl_ok", span - 1), ltb_diagram_label);

    const bool bottom = flange == 1;
    const float k = bottom ? ltb_k_bot[span] : ltb_k_top[span];
    const float m1 = readback_moment[span][1];
    const float m2 = readback_moment[span][2];
    const float med = bottom ? Design_end_moment_bot(m1, m2) : Design_end_moment_top(m1, m2);
    // The end moment at a simple end support comes back as a rounding remainder of either sign: a flange that
    // only it compresses is not checked, or its Mcr, referred to next to nothing, gives a utilisation of its
    // own.
    if (std::fabs(med) <= negligible_design_moment)
        return;
    const float psi = End_moment_ratio(m1, m2);
    const float psi_f = bottom ? ltb_psi_f_bot : ltb_psi_f_top;
    float c1 = 0;
    float c3 = 0;
    // k at or below 1 keeps the span length in the table and acts through its moment factors only; above 1
    // the solution is that of the span k times as long.
    const bool solved = section_type == section_mono_i || k > 1.0f;
    const bool factors = solved ? Solved_unloaded_factors(span, combination, flange, k, med, psi, psi_f, c1, c3)
                                : Table_factors(span, combination, flange, k, med, psi, psi_f, c1, c3);
    float mb_rd = 0;
    const bool formed = factors && Mb_rd_unloaded(flange, span_length[span], c1, c3, mb_rd);
    (bottom ? ltb_c1_bot : ltb_c1_top)[span][combination] = c1;
    (bottom ? ltb_c3_bot : ltb_c3_top)[span][combination] = c3;
    Store_ltb_flange_result(span, combination, flange, med, mb_rd, formed);
}

}

void Ltb_unloaded_bot(int span, int combination, int flange)
{
    Ltb_unloaded_flange(span, combination, flange);
}

void Ltb_unloaded_top(int span, int combination, int flange)
{
    Ltb_unloaded_flange(span, combination, flange);
}

void Classify_unloaded_diagram(int span, std::string& label)
{
    const float m1 = readback_moment[span][1];
    const float m2 = readback_moment[span][2];
    // The interior points next to the ends: point 3 after the start, the last point before the end.
    const float ma = readback_moment[span][3];
    const float mb = readback_moment[span][readback_point_count[span]];
    if (m1 > ma && m2 < mb) {
        if (m1 >= 0 && m2 < 0)
            label = "3.1";
        else if (m1 >= 0 && m2 >= 0)
            label = "3.2";
    } else if (m1 < ma && m2 > mb) {
        if (m1 <= 0 && m2 > 0)
            label = "3.3";
        else if (m1 < 0 && m2 <= 0)
            label = "3.4";
    }
}

float Design_end_moment_bot(float m1, float m2)
{
    if (m1 > 0 && m2 > 0)
        return m2 > m1 ? m2 : m1;
    if (m1 > 0)
        return m1;
    if (m2 > 0)
        return m2;
    return 0;
}

float Design_end_moment_top(float m1, float m2)
{
    if (m1 < 0 && m2 < 0)
        return m2 < m1 ? m2 : m1;
    if (m1 < 0)
        return m1;
    if (m2 < 0)
        return m2;
    return 0;
}

float End_moment_ratio(float m1, float m2)
{
    const bool m1_larger = std::fabs(m1) >= std::fabs(m2);
    const float larger = m1_larger ? m1 : m2;
    const float smaller = m1_larger ? m2 : m1;
    if (larger == 0)
        return 0;
    return smaller / larger;
}

void C1_c3_unloaded(float k, float psi, float psi_f, float& c1, float& c3)
{
    // Band [-1 + 0.25 j, -1 + 0.25 (j + 1)), the top band [0.75, 1] closed at both ends.
    int j = static_cast<int>(std::floor((psi + 1.0f) / 0.25f));
    if (j < 0)
        j = 0;
    if (j > psi_nodes - 2)
        j = psi_nodes - 2;
    const float psi_lo = -1.0f + 0.25f * static_cast<float>(j);
    const float t = (psi - psi_lo) / 0.25f;

    const float c1_05 = c1_k05[j] + (c1_k05[j + 1] - c1_k05[j]) * t;
    const float c1_10 = c1_k10[j] + (c1_k10[j + 1] - c1_k10[j]) * t;
    c1 = Column_interpolation(c1_05, c1_10, k);

    float lo05 = 0, lo10 = 0, hi05 = 0, hi10 = 0;
    C3_node(j, psi_f, lo05, lo10);
    C3_node(j + 1, psi_f, hi05, hi10);
    c3 = Column_interpolation(lo05 + (hi05 - lo05) * t, lo10 + (hi10 - lo10) * t, k);
}
