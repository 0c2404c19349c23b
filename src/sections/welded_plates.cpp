// Weld allowance and the stepping search of the plastic neutral axis of the welded families.
#include "sections/welded_plates.h"

float Weld_allowance(float tw)
{
    const float r = static_cast<float>(0.4 * tw);
    return r < 4.0f ? 4.0f : r;
}

namespace {
float top_of(const Plate& p)
{
    return static_cast<float>(p.z + p.t);
}

float area_below(std::span<const Plate> plates, float z)
{
    float below = 0;
    for (const Plate& p : plates) {
        const float top = top_of(p);
        if (p.z < z && top > z)
            below = static_cast<float>(below + p.w * (z - p.z));
        else if (top <= z)
            below = static_cast<float>(below + p.w * p.t);
    }
    return below;
}
}

float Plastic_axis_by_stepping(std::span<const Plate> plates, float area, float h)
{
    const float half = area / 2.0f;
    float z = 2.0f;
    float below = 0;
    // The guard at the top face matters only for plates that cannot form a section: once z passes the top
    // every plate lies below it and the area below is the whole area.
    while (below < half && z < h) {
        z = static_cast<float>(z + 0.1);
        below = area_below(plates, z);
    }
    return z;
}

float Plastic_modulus_about(std::span<const Plate> plates, float z_pl)
{
    double wpl = 0;
    const double z = z_pl;
    for (const Plate& p : plates) {
        const double bottom = p.z;
        const double top = top_of(p);
        if (bottom < z && top > z)
            wpl += p.w * (z - bottom) * (z - bottom) / 2 + p.w * (top - z) * (top - z) / 2;
        else if (bottom >= z)
            wpl += p.w * p.t * ((bottom + top) / 2 - z);
        else
            wpl += p.w * p.t * (z - (bottom + top) / 2);
    }
    return static_cast<float>(wpl);
}
