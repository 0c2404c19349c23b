// Moment resistance reduced for shear. Notation: rho = (2 VEd/V_Rd - 1)^2 (EN 1993-1-1 6.2.8(3)); the web
// share hw^2 tw fy / (k gamma_M0) with k = 4 for the plastic and k = 6 for the elastic or effective
// resistance; hw, tw in mm, fy in N/mm2, moments in kNm (hence the 10^6).
#include "checks/bending_resistance.h"

#include "model/model.h"
#include "model/section_types.h"

namespace {

// rho of the point; false when |VEd| exceeds half of a shear resistance that is not positive.
bool Shear_reduction_factor(float& rho, bool& reduced)
{
    rho = 0;
    reduced = false;
    const float half_v_rd = 0.5f * sec_v_rd;
    if (half_v_rd >= point_ved)
        return true;
    if (sec_v_rd <= 0)
        return false;
    const double t = 2.0 * point_ved / sec_v_rd - 1.0;
    rho = static_cast<float>(t * t);
    if (rho > 1)
        rho = 1;
    reduced = true;
    return true;
}

struct Base_resistance {
    float m;
    double k;
};

// By the class of the whole section: plastic (k 4) for class 1 and 2 without elastic design, effective
// (k 6) for class 4, elastic (k 6) otherwise.
Base_resistance Base_by_class(float cls)
{
    if (cls <= 2 && option_elastic_design == 0)
        return {sec_mpl_rd, 4};
    if (cls == 4)
        return {sec_meff_rd, 6};
    return {sec_mel_rd, 6};
}

// As Base_by_class, with the effective resistance of the flange that the moment compresses.
Base_resistance Base_by_compressed_flange(float cls, float m)
{
    if (cls == 4)
        return {m < 0 ? sec_meff_rd_topc : sec_meff_rd_botc, 6};
    if (cls <= 2 && option_elastic_design == 0)
        return {sec_mpl_rd, 4};
    return {sec_mel_rd, 6};
}

// base - webs x rho hw^2 tw fy / (k gamma_M0 10^6), in kNm.
bool Reduced_moment(const Base_resistance& base, int webs, float rho, float& m)
{
    m = 0;
    if (gamma_m0 <= 0)
        return false;
    const double web = webs * static_cast<double>(rho) * sec_hw * sec_hw * sec_tw * steel_fy /
                       (base.k * gamma_m0 * 1000000.0);
    m = static_cast<float>(base.m - web);
    return true;
}

}

bool Bending_resistance_p01(float& m_rd, bool& reduced)
{
    m_rd = 0;
    float rho = 0;
    if (!Shear_reduction_factor(rho, reduced))
        return false;
    float m = 0;
    if (!Reduced_moment(Base_by_class(sec_class), 1, rho, m))
        return false;
    m_rd = m > sec_my_rd ? sec_my_rd : m;
    return true;
}

bool Bending_resistance_p06(float& m_rd, bool& reduced)
{
    m_rd = 0;
    float rho = 0;
    if (!Shear_reduction_factor(rho, reduced))
        return false;
    float m = 0;
    if (!Reduced_moment(Base_by_class(sec_class), 2, rho, m))
        return false;
    // Reported as reduced only where the shear took something off (rho > 0), as for the I sections; the
    // cap at My,Rd alone is no reduction for shear.
    m_rd = m > sec_my_rd ? sec_my_rd : m;
    return true;
}

bool Bending_resistance_p22(float cls, float m, float& m_rd, bool& reduced)
{
    m_rd = 0;
    float rho = 0;
    if (!Shear_reduction_factor(rho, reduced))
        return false;
    return Reduced_moment(Base_by_compressed_flange(cls, m), 1, rho, m_rd);
}

bool Bending_resistance_p24(float cls, float m, float& m_rd, bool& reduced)
{
    m_rd = 0;
    float rho = 0;
    if (!Shear_reduction_factor(rho, reduced))
        return false;
    if (!Reduced_moment(Base_by_compressed_flange(cls, m), 2, rho, m_rd))
        return false;
    // Flange loading of the hat-shaped boxes; the box with unequal flanges carries none.
    if (Is_hat_shaped_box(section_type) && hsq_flange_load_option == 0)
        m_rd = m_rd * hsq_flange_load_factor;
    return true;
}

bool Bending_resistance_p31(float& m_rd, bool& reduced)
{
    m_rd = 0;
    float rho = 0;
    if (!Shear_reduction_factor(rho, reduced))
        return false;
    m_rd = (1 - rho) * sec_my_rd;
    return true;
}
