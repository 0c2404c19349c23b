// Plate table sums, the stepping search of the plastic neutral axis and the plastic modulus about it.
#include "sections/plate_table.h"

#include <bit>
#include <cstdint>

float Weld_allowance(float tw)
{
    const float r = static_cast<float>(0.4 * tw);
    return r < 4.0f ? 4.0f : r;
}

void Plate_table::add(float w, float t, float y, float z)
{
    Plate p;
    p.w = w;
    p.t = t;
    p.y = y;
    p.z = z;
    p.area = static_cast<float>(static_cast<double>(w) * t);
    p.yc = static_cast<float>(y + w / 2.0);
    p.zc = static_cast<float>(z + t / 2.0);
    p.a_yc = static_cast<float>(static_cast<double>(p.yc) * p.area);
    p.a_zc = static_cast<float>(static_cast<double>(p.zc) * p.area);
    p.a_yc2 = static_cast<float>(static_cast<double>(p.yc) * p.yc * p.area);
    p.a_zc2 = static_cast<float>(static_cast<double>(p.zc) * p.zc * p.area);
    p.own_iy = static_cast<float>(static_cast<double>(w) * t * t * t / 12.0);
    p.own_iz = static_cast<float>(static_cast<double>(t) * w * w * w / 12.0);
    plates_.push_back(p);

    sum_.area += p.area;
    sum_.a_yc += p.a_yc;
    sum_.a_zc += p.a_zc;
    sum_.a_yc2 += p.a_yc2;
    sum_.a_zc2 += p.a_zc2;
    sum_.own_iy += p.own_iy;
    sum_.own_iz += p.own_iz;
}

namespace {
// Top face of a plate, rounded to single precision before it is compared with a trial height.
float top_of(const Plate& p)
{
    return static_cast<float>(static_cast<double>(p.z) + p.t);
}

// Area of the plates below height z: a plate cut by z adds its part below, a plate whose top face lies at or
// below z adds the whole of it. Sum is float or double, the running sum rounded to it after every plate.
template <typename Sum>
Sum area_below(const Plate_table& table, float z)
{
    Sum below = 0;
    for (const Plate& p : table.plates()) {
        const float top = top_of(p);
        if (p.z < z && top > z)
            below = static_cast<Sum>(below + static_cast<double>(p.w) * (static_cast<double>(z) - p.z));
        else if (top <= z)
            below = static_cast<Sum>(below + static_cast<double>(p.w) * p.t);
    }
    return below;
}

// The lowest single-precision height in (low, high] at which the area below, summed in double, reaches half;
// high itself where none does (an area that overflowed to infinity: no height holds half of it). Positive
// floats order as their bit patterns, so halving the count of floats between the bounds ends after at most
// 32 halvings, however far apart the bounds lie.
float Lowest_height_reaching(const Plate_table& table, float half, float low, float high)
{
    const auto reaches = [&](float z) { return area_below<double>(table, z) >= half; };
    if (!reaches(high))
        return high;
    auto below_bits = std::bit_cast<std::uint32_t>(low);
    auto reaching_bits = std::bit_cast<std::uint32_t>(high);
    while (reaching_bits - below_bits > 1) {
        const std::uint32_t mid = below_bits + (reaching_bits - below_bits) / 2;
        (reaches(std::bit_cast<float>(mid)) ? reaching_bits : below_bits) = mid;
    }
    return std::bit_cast<float>(reaching_bits);
}
}

float Plastic_axis_by_stepping(const Plate_table& table, float area, float h)
{
    const float half = area / 2.0f;
    float z = 2.0f;
    float below = 0;
    // The top-face guard only matters for input that cannot form a section: once z passes the top every
    // plate lies below it, and the area below is the whole area.
    while (below < half && z < h) {
        const float next = static_cast<float>(static_cast<double>(z) + 0.1);
        // From 2^21 mm on a float's spacing is 0.25 and z + 0.1 rounds back to z: the steps would stand still
        // for good (a depth of 5000000 typed for 500 froze the program). Above such a height the axis is found
        // by halving instead; below it every figure stays the stepping's own.
        if (next == z)
            return Lowest_height_reaching(table, half, z, h);
        z = next;
        below = area_below<float>(table, z);
    }
    return z;
}

float Plastic_modulus_about(const Plate_table& table, float z_pl)
{
    double wpl = 0;
    const double z = z_pl;
    for (const Plate& p : table.plates()) {
        const double bottom = p.z;
        const double top = top_of(p);
        if (bottom < z && top > z)
            wpl += p.w * (z - bottom) * (z - bottom) / 2.0 + p.w * (top - z) * (top - z) / 2.0;
        else if (bottom >= z)
            wpl += static_cast<double>(p.w) * p.t * ((bottom + top) / 2.0 - z);
        else
            wpl += static_cast<double>(p.w) * p.t * (z - (bottom + top) / 2.0);
    }
    return static_cast<float>(wpl);
}

double Flanges_plastic_modulus(double b_top, double tf_top, double b_bot, double tf_bot, double h)
{
    const double a_top = b_top * tf_top, a_bot = b_bot * tf_bot;
    const bool top_larger = a_top > a_bot;
    const double b_large = top_larger ? b_top : b_bot, t_large = top_larger ? tf_top : tf_bot;
    const double a_small = top_larger ? a_bot : a_top, t_small = top_larger ? tf_bot : tf_top;
    // u: depth of the axis below the inner face of the larger flange
    const double u = (b_large * t_large - a_small) / (2 * b_large);
    const double small_lever = h - t_small / 2 - (t_large - u);
    return a_small * small_lever + b_large * u * u / 2 + b_large * (t_large - u) * (t_large - u) / 2;
}
