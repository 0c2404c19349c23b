// Section check along a span. Moments are read back with negative values compressing the top flange.
// Ties: a bending maximum takes the last of equal utilisations in point order (greater or equal), a shear
// maximum the first (strictly greater); the along-the-beam tables follow the same rules per point over the
// combinations. A point whose resistance is not positive marks the span not verifiable and adds nothing.
#include "checks/section_check.h"

#include <cmath>

#include "checks/bending_resistance.h"
#include "checks/shear_resistance.h"
#include "model/model.h"

namespace {

// A record that no point of the span raises (no negative moment, no shear) reports the span start, not
// the point of another span or combination, so that its point is always one of this span.
void Start_span_maxima()
{
    for (Span_maximum_record* record : {&span_max_m, &span_max_mneg, &span_max_mpos, &span_max_v})
        *record = Span_maximum_record{0, 1, 0, 0, false};
}

void Record_bending(int span, int i, float moment, bool formed, float m_rd, bool reduced)
{
    if (!formed || !(m_rd > 0)) {
        span_not_verifiable[span] = true;
        return;
    }
    const float med = std::fabs(moment);
    const float r = med / m_rd;
    const Span_maximum_record found{r, static_cast<int16_t>(i), med, m_rd, reduced};
    if (r >= span_max_m.uf)
        span_max_m = found;
    if (moment < 0 && r >= span_max_mneg.uf)
        span_max_mneg = found;
    if (moment > 0 && r >= span_max_mpos.uf)
        span_max_mpos = found;
    if (r >= uf_m_along[span][i])
        uf_m_along[span][i] = r;
}

void Record_shear(int span, int i, bool formed, float v_rd)
{
    if (!formed || !(v_rd > 0)) {
        span_not_verifiable[span] = true;
        return;
    }
    const float r = std::fabs(point_ved / v_rd);
    if (r > span_max_v.uf) {
        span_max_v.uf = r;
        span_max_v.point = static_cast<int16_t>(i);
        span_max_v.value = point_ved;
        span_max_v.resistance = v_rd;
        span_shear_resistance[span] = v_rd;
    } else if (!(span_shear_resistance[span] > 0)) {
        // A span without shear still has its resistance.
        span_shear_resistance[span] = v_rd;
    }
    if (r > uf_v_along[span][i])
        uf_v_along[span][i] = r;
}

// Every family walks the span's points the same way; only how one point's resistances are found differs.
// The point's shear is set before the point is checked, since the shear resistances read it.
template <typename Point_check>
void Check_span_points(int span, int combination, Point_check check_point)
{
    Start_span_maxima();
    for (int i = 1; i <= readback_point_count[span]; ++i) {
        point_ved = std::fabs(readback_shear[span][i]);
        check_point(i, readback_moment[span][i]);
    }
    Store_span_check_maxima(span, combination);
}

// Families whose bending resistance depends on which flange the moment compresses.
void Check_point_by_compressed_flange(int span, int i, float moment,
                                      bool (*bending)(float cls, float m, float& m_rd, bool& reduced),
                                      bool (*shear)(int span, float med, float& v_rd))
{
    // Without moment neither flange is compressed: no class to choose and nothing to add to bending.
    if (moment != 0) {
        const float cls = moment < 0 ? sec_class_topc : sec_class_botc;
        float m_rd = 0;
        bool reduced = false;
        const bool m_formed = bending(cls, moment, m_rd, reduced);
        Record_bending(span, i, moment, m_formed, m_rd, reduced);
    }
    const bool v_formed = shear(span, std::fabs(moment), sec_vz_rd_shown);
    Record_shear(span, i, v_formed, sec_vz_rd_shown);
}

}

void Section_check_span_p01(int span, int combination)
{
    Check_span_points(span, combination, [span](int i, float moment) {
        float m_rd = 0;
        bool reduced = false;
        const bool m_formed = Bending_resistance_p01(m_rd, reduced);
        Record_bending(span, i, moment, m_formed, m_rd, reduced);
        const bool v_formed = Shear_resistance_p01(span, std::fabs(moment), sec_vz_rd_shown);
        Record_shear(span, i, v_formed, sec_vz_rd_shown);
    });
}

void Section_check_span_p06(int span, int combination)
{
    Check_span_points(span, combination, [span](int i, float moment) {
        float m_rd = 0;
        bool reduced = false;
        const bool m_formed = Bending_resistance_p06(m_rd, reduced);
        Record_bending(span, i, moment, m_formed, m_rd, reduced);
        const bool v_formed = Shear_resistance_p06(span, sec_vz_rd_shown);
        Record_shear(span, i, v_formed, sec_vz_rd_shown);
    });
}

void Section_check_span_p22(int span, int combination)
{
    Check_span_points(span, combination, [span](int i, float moment) {
        Check_point_by_compressed_flange(span, i, moment, Bending_resistance_p22, Shear_resistance_p22);
    });
}

void Section_check_span_p24(int span, int combination)
{
    Check_span_points(span, combination, [span](int i, float moment) {
        Check_point_by_compressed_flange(span, i, moment, Bending_resistance_p24, Shear_resistance_p24);
    });
}

void Section_check_span_p31(int span, int combination)
{
    Check_span_points(span, combination, [span](int i, float moment) {
        float m_rd = 0;
        bool reduced = false;
        const bool m_formed = Bending_resistance_p31(m_rd, reduced);
        Record_bending(span, i, moment, m_formed, m_rd, reduced);
        Record_shear(span, i, true, sec_v_rd);
    });
}

void Section_check_span_p41(int span, int combination)
{
    Check_span_points(span, combination, [span](int i, float moment) {
        // The general section's resistance is typed, never reduced for shear.
        Record_bending(span, i, moment, true, general_my_rd, false);
        Record_shear(span, i, true, sec_vz_rd_shown);
    });
}

void Store_span_check_maxima(int span, int combination)
{
    uf_m[span][combination] = span_max_m.uf;
    uf_m_point[span][combination] = span_max_m.point;
    uf_mpos[span][combination] = span_max_mpos.uf;
    uf_mpos_point[span][combination] = span_max_mpos.point;
    uf_mpos_med[span][combination] = span_max_mpos.value;
    uf_mpos_mrd[span][combination] = span_max_mpos.resistance;
    uf_mpos_reduced[span][combination] = span_max_mpos.reduced;
    uf_mneg[span][combination] = span_max_mneg.uf;
    uf_mneg_point[span][combination] = span_max_mneg.point;
    uf_mneg_med[span][combination] = span_max_mneg.value;
    uf_mneg_mrd[span][combination] = span_max_mneg.resistance;
    uf_mneg_reduced[span][combination] = span_max_mneg.reduced;
    uf_v[span][combination] = span_max_v.uf;
    uf_v_point[span][combination] = span_max_v.point;
    uf_v_ved[span][combination] = span_max_v.value;
    uf_v_vrd[span][combination] = span_max_v.resistance;
}
