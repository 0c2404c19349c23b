// Shear buckling of the webs in the section resistances.
#include "sections/web_shear_buckling.h"

#include "model/annex_settings.h"

bool Web_buckles_in_shear(double hw, double tw, double eps)
{
    const float ratio = static_cast<float>(hw / tw);
    const float limit = static_cast<float>(72 * eps / eta);
    return !(ratio < limit);
}

double Chi_w_non_rigid(double hw, double tw, double eps)
{
    const double lambda_w = hw / (86.4 * eps * tw);
    return lambda_w < 0.83 / eta ? static_cast<double>(eta) : static_cast<float>(0.83 / lambda_w);
}
