// Factored superposition of load cases into the current combination, and the envelope updates.
#include "analysis/factored_superposition.h"

#include <cmath>

#include "model/model.h"

namespace {
// national takes the annex's load_factor_* values, user takes the user_factor_* values for
// situation a or b.
enum class Factor_source { national, user };

// known stays false for an unrecognised key, so every caller returns without touching the
// combination.
struct Case_factors {
    bool known = false;
    bool assigns = false;  // G replaces the span values; Q1 and Q2 add to them
    float deflection = 0;
    float force = 0;
};

Case_factors factors_of(const std::string& key, Factor_source source)
{
    // Only "610a" selects the a factors; any other design_situation selects the b factors.
    const bool situation_a = design_situation == "610a";
    Case_factors f;
    if (key == "Egen") {
        // The national set is formed first and is replaced as a whole under the user source. The
        // national serviceability factor is the same for both situations.
        f = {true, true, load_factor_g_sls, situation_a ? load_factor_g_610a : load_factor_g_610b};
        if (source == Factor_source::user)
            f = {true, true, situation_a ? user_factor_g_sls_a : user_factor_g_sls_b,
                 situation_a ? user_factor_g_uls_a : user_factor_g_uls_b};
    } else if (key == "Nytt") {
        f = {true, false, load_factor_q1_sls, situation_a ? load_factor_q1_610a : load_factor_q1_610b};
        if (source == Factor_source::user)
            f = {true, false, situation_a ? user_factor_q1_sls_a : user_factor_q1_sls_b,
                 situation_a ? user_factor_q1_uls_a : user_factor_q1_uls_b};
    } else if (key == "Nytt_2") {
        f = {true, false, load_factor_q2_sls, situation_a ? load_factor_q2_610a : load_factor_q2_610b};
        if (source == Factor_source::user)
            f = {true, false, situation_a ? user_factor_q2_sls_a : user_factor_q2_sls_b,
                 situation_a ? user_factor_q2_uls_a : user_factor_q2_uls_b};
    }
    return f;
}

Factor_source source_of_annex()
{
    // Only the annex code "Use" selects the user's factors.
    return annex_code == "Use" ? Factor_source::user : Factor_source::national;
}

// Product and sum in double, rounded once when stored.
void superpose(float& total, double contribution, bool assigns)
{
    // With total 1.0f, a factor of 1.5 and a case value of 0.3, the sum 1.45 is formed in double
    // and rounded to single precision once.
    total = static_cast<float>(assigns ? contribution : total + contribution);
}

void combine_deflection(const std::string& key, int16_t s, Factor_source source)
{
    const Case_factors f = factors_of(key, source);
    if (!f.known)
        return;
    // Because G assigns, "Egen" must be combined before "Nytt" and "Nytt_2" in a pass. Otherwise
    // the values of the previous combination would remain and Q would be added onto them.
    for (int j = 1; j <= n_calc_points[s]; ++j)
        superpose(comb_deflection[s][j], static_cast<double>(f.deflection) * case_deflection[s][j], f.assigns);
}

void combine_shear_moment(const std::string& key, int16_t s, Factor_source source)
{
    const Case_factors f = factors_of(key, source);
    if (!f.known)
        return;
    for (int j = 1; j <= n_calc_points[s]; ++j) {
        // case_vm interleaves the two results of each point: shear at 2j - 1 and moment at 2j. For
        // example, point 3 reads shear 5 and moment 6.
        superpose(comb_shear[s][j], static_cast<double>(f.force) * case_vm[s][2 * j - 1], f.assigns);
        // The sign flip makes a sagging moment negative in the combination tables.
        superpose(comb_moment[s][j], -(static_cast<double>(f.force) * case_vm[s][2 * j]), f.assigns);
    }
}

void combine_reactions(const std::string& key, Factor_source source)
{
    const Case_factors f = factors_of(key, source);
    if (!f.known)
        return;
    for (int k = 1; k <= n_supported_nodes; ++k) {
        // Reactions always add, even for G, so comb_support_force and comb_support_moment must be
        // cleared before the first case of a combination.
        superpose(comb_support_force[k], static_cast<double>(f.force) * case_support_force[k], false);
        superpose(comb_support_moment[k], static_cast<double>(f.force) * case_support_moment[k], false);
    }
}

void update_envelope(float value, float& minimum, float& maximum)
{
    // Zero belongs to the minimum side. With a minimum of -2, a value of -3 replaces it and -1
    // does not. A 0 against a stored 0 changes nothing.
    if (value <= 0) {
        if (std::fabs(value) > std::fabs(minimum))
            minimum = value;
    } else if (value > maximum) {
        maximum = value;
    }
}

void copy_envelope(float value, float& minimum, float& maximum)
{
    // Only one side is written at each point; the other keeps whatever it held before.
    if (value <= 0)
        minimum = value;
    else
        maximum = value;
}
}

void Combine_span(const std::string& key, int16_t& span)
{
    // The annex alone chooses between the national and user factor paths; the same key works for
    // both.
    if (source_of_annex() == Factor_source::user) {
        Combine_deflection_user(key, span);
        Combine_shear_moment_user(key, span);
    } else {
        Combine_deflection(key, span);
        Combine_shear_moment(key, span);
    }
}

void Combine_deflection(const std::string& key, int16_t span)
{
    combine_deflection(key, span, Factor_source::national);
}

void Combine_deflection_user(const std::string& key, int16_t span)
{
    combine_deflection(key, span, Factor_source::user);
}

void Combine_shear_moment(const std::string& key, int16_t span)
{
    combine_shear_moment(key, span, Factor_source::national);
}

void Combine_shear_moment_user(const std::string& key, int16_t span)
{
    combine_shear_moment(key, span, Factor_source::user);
}

void Combine_reactions(const std::string& key)
{
    combine_reactions(key, Factor_source::national);
}

void Combine_reactions_user(const std::string& key)
{
    combine_reactions(key, Factor_source::user);
}

void Envelope_deflection(int16_t span)
{
    for (int j = 1; j <= n_calc_points[span]; ++j)
        update_envelope(comb_deflection[span][j], env_deflection_min[span][j], env_deflection_max[span][j]);
}

void Envelope_shear_moment(int16_t span)
{
    for (int j = 1; j <= n_calc_points[span]; ++j)
        update_envelope(comb_shear[span][j], env_shear_min[span][j], env_shear_max[span][j]);
    for (int j = 1; j <= n_calc_points[span]; ++j)
        update_envelope(comb_moment[span][j], env_moment_min[span][j], env_moment_max[span][j]);
}

void Envelope_reactions()
{
    for (int k = 1; k <= n_supported_nodes; ++k)
        update_envelope(comb_support_force[k], env_support_force_min[k], env_support_force_max[k]);
    for (int k = 1; k <= n_supported_nodes; ++k)
        update_envelope(comb_support_moment[k], env_support_moment_min[k], env_support_moment_max[k]);
}

void Copy_envelope_deflection(int16_t span)
{
    for (int j = 1; j <= n_calc_points[span]; ++j)
        copy_envelope(comb_deflection[span][j], env_deflection_min[span][j], env_deflection_max[span][j]);
}

void Copy_envelope_shear_moment(int16_t span)
{
    for (int j = 1; j <= n_calc_points[span]; ++j) {
        copy_envelope(comb_shear[span][j], env_shear_min[span][j], env_shear_max[span][j]);
        copy_envelope(comb_moment[span][j], env_moment_min[span][j], env_moment_max[span][j]);
    }
}

void Copy_envelope_reactions()
{
    for (int k = 1; k <= n_supported_nodes; ++k) {
        copy_envelope(comb_support_force[k], env_support_force_min[k], env_support_force_max[k]);
        copy_envelope(comb_support_moment[k], env_support_moment_min[k], env_support_moment_max[k]);
    }
}

float Ultimate_factor_of_case(const std::string& key)
{
    // This returns the shear and moment factor of the current annex and design situation, and 0
    // for an unknown key, because known is ignored here.
    return factors_of(key, source_of_annex()).force;
}
