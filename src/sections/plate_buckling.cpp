// Plate-buckling rules of EN 1993-1-5 4.4 (see the header for the notation).
#include "sections/plate_buckling.h"

#include <algorithm>
#include <cmath>

#include "model/section_input.h"

namespace {
// Rules 2 and 3 give values just above 1 (up to about 1.0009) for lambda_p just past their limits.
double capped(double rho)
{
    // Rules 2 and 3 are capped at 1 so their small overshoot past the limit never becomes a factor
    // above 1.
    return std::min(rho, 1.0);
}

// Only -1 (ticked) counts as set; the project files may hold other values.
constexpr int16_t switch_set = -1;
}

float Plate_slenderness(double width_to_thickness, double k_sigma, float eps)
{
    // Example: c / tf 10, k_sigma 0.43 and eps 1 give 10 / (28.4 x 0.656) = 0.537, below the
    // outstand limit 0.748.
    return static_cast<float>(width_to_thickness / (28.4 * static_cast<double>(eps) * std::sqrt(k_sigma)));
}

double Reduction_outstand(float lambda_p)
{
    // The limit is compared in single precision, so lambda_p of exactly 0.748f still gives 1.
    if (lambda_p <= 0.748f)
        return 1.0;
    double l = lambda_p;
    return capped((l - 0.188) / (l * l));
}

double Reduction_internal(float lambda_p)
{
    if (lambda_p <= 0.673f)
        return 1.0;
    double l = lambda_p;
    return capped((l - 0.22) / (l * l));
}

double Buckling_factor_web(double psi)
{
    // psi 1, a uniformly compressed web, gives 8.2 / 2.05 = 4.0, the value of
    // k_sigma_internal_uniform.
    if (psi > 0)
        return 8.2 / (1.05 + psi);
    if (psi < -1)
        return 5.98 * (1 - psi) * (1 - psi);
    return Buckling_factor_web_middle_range(psi);
}

double Buckling_factor_web_middle_range(double psi)
{
    return 7.81 - 6.29 * psi + 9.78 * psi * psi;
}

float Reduction_web(float lambda_p, double psi)
{
    // psi 0 gives a limit of 0.5 + sqrt(0.085) = 0.792; psi -1 gives 0.5 + sqrt(0.14) = 0.874.
    float limit = static_cast<float>(0.5 + std::sqrt(0.085 - 0.055 * psi));
    if (lambda_p <= limit)
        return 1.0f;
    double l = lambda_p;
    // Example: psi -1 and lambda_p 1.0 give (1 - 0.11) / 1 = 0.89.
    float rho = static_cast<float>((l - 0.055 * (3 + psi)) / (l * l));
    return std::min(rho, 1.0f);
}

double Flange_factor_in_force(double rho)
{
    return option_no_flange_buckling == switch_set ? 1.0 : rho;
}

double Web_factor_in_force(double rho)
{
    return option_no_web_buckling == switch_set ? 1.0 : rho;
}

double Web_factor_of_compressed_depth(double bc, double d, double tw, float eps)
{
    // The negated test also sends a NaN bc here, so it never reaches the division below.
    if (!(bc > 0))
        return 1;
    // bc equal to d gives psi 0, the whole depth compressed; bc = d / 2 gives psi -1, a web in
    // pure bending about its middle.
    const double psi = (bc - d) / bc;
    const float lambda_w = Plate_slenderness(d / tw, Buckling_factor_web(psi), eps);
    return Web_factor_in_force(Reduction_web(lambda_w, psi));
}

Web_strip Ineffective_web_strip(double rho, double bc, double tw, double neutral_axis_z)
{
    double depth = (1 - rho) * bc;
    return {depth, depth * tw, neutral_axis_z - 0.6 * rho * bc - depth / 2};
}
