// Plate-buckling rules of EN 1993-1-5 4.4 shared by every class-4 effective-modulus procedure: plate
// slenderness, reduction factors of outstands and internal plates, the web under a stress gradient, the two
// "buckling not taken into account" switches and the ineffective strip of a partly compressed web.
//
// Notation: lambda_p plate slenderness, rho reduction factor (never above 1), psi = sigma2 / sigma1 stress
// ratio of a web (sigma1 the compressive edge, psi < 0 when the other edge is in tension), k_sigma buckling
// factor, eps = sqrt(235 / fy).
#pragma once

// Buckling factor of an outstand (a flange tip) and of an internal plate, both in uniform compression.
constexpr double k_sigma_outstand = 0.43;
constexpr double k_sigma_internal_uniform = 4.0;

// lambda_p = (b / t) / (28.4 eps sqrt(k_sigma)), formed in double, rounded once to single. The callers
// guarantee t > 0, eps > 0 and k_sigma > 0.
[[nodiscard]] float Plate_slenderness(double width_to_thickness, double k_sigma, float eps);

// Outstand in uniform compression: 1 up to lambda_p 0.748 inclusive, else (lambda_p - 0.188) / lambda_p^2.
[[nodiscard]] double Reduction_outstand(float lambda_p);

// Internal plate in uniform compression: 1 up to lambda_p 0.673 inclusive, else (lambda_p - 0.22) / lambda_p^2.
// The sloping-flange channels apply this limit to their flange outstand and their web as well.
[[nodiscard]] double Reduction_internal(float lambda_p);

// k_sigma of an internal plate under the stress ratio psi: 8.2 / (1.05 + psi) for psi > 0,
// 5.98 (1 - psi)^2 for psi < -1, otherwise 7.81 - 6.29 psi + 9.78 psi^2 (psi 0 gives 7.81, psi -1 gives 23.88).
[[nodiscard]] double Buckling_factor_web(double psi);
// The middle formula alone, which the sloping-flange channels use for every psi.
[[nodiscard]] double Buckling_factor_web_middle_range(double psi);

// Internal plate under the stress ratio psi: 1 up to lambda_p 0.5 + sqrt(0.085 - 0.055 psi) inclusive (the limit
// rounded to single), else (lambda_p - 0.055 (3 + psi)) / lambda_p^2 rounded to single. Needs psi < 1.545.
[[nodiscard]] float Reduction_web(float lambda_p, double psi);

// The switches of the main window: a flange (web) factor is 1 when "Flange (Web) buckling not taken into
// account" is ticked, that is when option_no_flange_buckling (option_no_web_buckling) is -1. Applied after the
// factor is computed and before it is used.
[[nodiscard]] double Flange_factor_in_force(double rho);
[[nodiscard]] double Web_factor_in_force(double rho);

// rho in force of a web of depth d and thickness tw whose compressed part bc begins at its compressed end:
// psi = (bc - d) / bc, k_sigma(psi), the web reduction and the web switch. A web without a compressed part
// (bc not above 0, the axis in the compressed flange or its weld) is not reduced: 1.
[[nodiscard]] double Web_factor_of_compressed_depth(double bc, double d, double tw, float eps);

// The ineffective strip of a web whose compressed depth bc begins at the compressed flange: the effective
// depth rho bc is split into 0.4 rho bc next to the flange and 0.6 rho bc next to the neutral axis, and the strip
// (1 - rho) bc lies between them. Distances are measured from the compressed fibre; neutral_axis_z is the
// neutral axis the web's psi was taken from.
struct Web_strip {
    double depth;  // (1 - rho) bc
    double area;   // (1 - rho) bc tw
    double z;      // centroid of the strip from the compressed fibre
};
[[nodiscard]] Web_strip Ineffective_web_strip(double rho, double bc, double tw, double neutral_axis_z);
