// Class limits of webs in bending, outstands and internal flange parts (Table 5.2 of EN 1993-1-1).
#include "sections/class_limits.h"

#include <cmath>

int16_t Web_class_in_bending(float d_tw, float alpha, double psi, bool elastically_compressed, float eps)
{
    if (alpha > 0.5f) {
        const double denominator = 13.0 * alpha - 1.0;
        if (d_tw <= static_cast<float>(396.0 * eps / denominator))
            return 1;
        if (d_tw <= static_cast<float>(456.0 * eps / denominator))
            return 2;
    } else {
        if (alpha <= 0)
            return 1;
        if (d_tw <= static_cast<float>(36.0 * eps / alpha))
            return 1;
        if (d_tw <= static_cast<float>(41.5 * eps / alpha))
            return 2;
    }
    if (!elastically_compressed)
        return 3;
    const double limit = psi > -1 ? 126.0 * eps / (2 + psi) : 62.0 * eps * (1 - psi) * std::sqrt(-psi);
    return d_tw <= limit ? 3 : 4;
}

int16_t Web_class_unequal_flanges(bool top, double h, double tf1, double tf2, double hw, double d, double tw,
                                  double z_el, double z_pl, float eps)
{
    // d starts (hw - d) / 2 from each flange (the weld allowance); heights of its two ends above the bottom face
    const double weld = (hw - d) / 2;
    const double upper_end = h - tf1 - weld, lower_end = tf2 + weld;
    const double compressed_end = top ? upper_end - z_el : z_el - lower_end;
    const double other_end = top ? z_el - lower_end : upper_end - z_el;
    const bool compressed = compressed_end > 0;
    // the magnitude of the moment cancels in the stress ratio
    const double psi = compressed ? -other_end / compressed_end : 0;
    const float alpha = static_cast<float>((top ? upper_end - z_pl : z_pl - lower_end) / d);
    return Web_class_in_bending(static_cast<float>(d / tw), alpha, psi, compressed, eps);
}

int16_t Outstand_class(float c_tf, float eps)
{
    if (c_tf <= static_cast<float>(9.0 * eps))
        return 1;
    if (c_tf <= static_cast<float>(10.0 * eps))
        return 2;
    if (c_tf <= static_cast<float>(14.0 * eps))
        return 3;
    return 4;
}

int16_t Internal_flange_class(float w_tf, float eps)
{
    if (w_tf < static_cast<float>(33.0 * eps))
        return 1;
    if (w_tf < static_cast<float>(38.0 * eps))
        return 2;
    if (w_tf <= static_cast<float>(42.0 * eps))
        return 3;
    return 4;
}
