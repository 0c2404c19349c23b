// Flange-loading reduction of the hat-shaped boxes and the overload check of the recalculation.
#include "sections/flange_loading.h"

#include <cmath>

#include "model/annex_settings.h"
#include "model/beam.h"
#include "model/current_section.h"
#include "model/loads.h"
#include "model/program_state.h"
#include "model/section_family_results.h"
#include "model/section_input.h"
#include "model/section_types.h"
#include "platform/messages.h"
#include "sections/steel_strength.h"

namespace {
// Lever arm of the line load on a projection of the bottom flange (mm).
constexpr double load_lever_arm = 60.0;

// Governing thickness of the hat-shaped box typed for the current family, as its plate procedure sets it.
float governing_thickness(float tw, float tf1, float tf2)
{
    float t = tf1;
    if (tf2 > t)
        t = tf2;
    if (tw > t)
        t = tw;
    return t;
}
}

float Flange_load_moment(float q)
{
    double h = q * load_lever_arm;
    if (section_type == section_hat_box_equal)
        h *= hsq_load_share_pct / 100.0;  // one projection's share; with unequal flanges one projection takes it all
    return static_cast<float>(std::fabs(h));
}

float Flange_load_resistance(float fy, float tf2)
{
    return static_cast<float>(fy * 1.75 / gamma_m0 * tf2 * tf2 / 6);
}

bool Flange_overloaded(float h, float l)
{
    if (static_cast<float>(0.2 * l) >= h)
        return false;
    // A flange without resistance (l not positive) is overloaded by any load.
    if (l <= 0)
        return true;
    return !(static_cast<float>(1 - static_cast<double>(h) / l) >= 0);
}

float Flange_loading_factor(float h, float l)
{
    if (static_cast<float>(0.2 * l) >= h)
        return 1.0f;
    if (Flange_overloaded(h, l))
        return 0.55f;  // the factor at |H| = L
    const float factor = static_cast<float>((std::sqrt(1 - static_cast<double>(h) / l) + 1.1) * 0.5);
    return factor > 1.0f ? 1.0f : factor;
}

bool Check_flange_overload()
{
    hsq_flange_overloaded = false;
    if (!Is_hat_shaped_box(section_type))
        return false;

    // A span without a load of the load dialogs is skipped: self-weight alone does not load the flange here.
    float q = 0;
    for (int span = 1; span <= span_count && span <= max_spans; ++span)
        if (span_loaded[span] && std::fabs(load_uniform_factored_sum[span]) > std::fabs(q))
            q = load_uniform_factored_sum[span];
    hsq_line_load = q;
    if (hsq_flange_load_option != 0)
        return false;

    // The check runs before the section computation of this pass: take fy for this section's governing
    // thickness now, not the one the previous section left.
    const bool equal_flanges = section_type == section_hat_box_equal;
    const float tf2 = equal_flanges ? hsq_tf2 : hsq2_tf2;
    sec_t_max = equal_flanges ? governing_thickness(hsq_tw, hsq_tf1, hsq_tf2)
                              : governing_thickness(hsq2_tw, hsq2_tf1, hsq2_tf2);
    const bool strength_known = Set_steel_strength(steel_grade_index);

    // No flange thickness or no yield strength: the section computation finds the section not verifiable,
    // and an overload message would only mislead.
    const float resistance = Flange_load_resistance(steel_fy, tf2);
    if (!strength_known || !(resistance > 0) || !Flange_overloaded(Flange_load_moment(q), resistance))
        return false;
    if (language_code == "Eng")
        Show_message(" Flange overloaded! Program removes flangeloading ", "", Msg_icon::warning);
    else if (language_code == "Nor")
        Show_message(" Flens er overbelastet! Program fjerner flens last ", "", Msg_icon::warning);
    hsq_flange_overloaded = true;
    return true;
}
