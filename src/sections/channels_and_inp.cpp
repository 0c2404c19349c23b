// Loaders of the UPE and UNP channels and the INP I-beams.
// Notation: h depth, b flange width, tw web and tf flange thickness, r root radius (UNP: r1 root, r2 toe),
// hw = h - 2 tf, d straight web depth and c flange width for classification. pi is the single-precision
// 3.1415927. mm, mm2, mm3, mm4, mm6.
#include "sections/channels_and_inp.h"

#include <cmath>
#include <string>

#include "model/current_section.h"
#include "model/profile_tables.h"
#include "model/section_input.h"
#include "platform/number_format.h"
#include "sections/mono_i_properties.h"
#include "sections/profile_row.h"
#include "sections/section_caption.h"

namespace {
constexpr double pi_single = 3.1415927f;

struct Rolled_values {
    float h, b, tw, tf, r, area, iy, iz, wpl, it, iw;
};

bool usable(const Rolled_values& v)
{
    return v.h > 0 && v.b > 0 && v.tw > 0 && v.tf > 0 && v.area > 0 && v.iy > 0 && v.h > 2 * v.tf;
}

// What every family of this file writes the same way.
void store(const Rolled_values& v, const std::string& series, float size)
{
    sec_h = v.h;
    sec_b = v.b;
    sec_tw = v.tw;
    sec_tf = v.tf;
    sec_r = v.r;
    sec_area = v.area;
    sec_iy = v.iy;
    sec_iz = v.iz;
    sec_wpl_y = v.wpl;
    sec_it = v.it;
    sec_iw = v.iw;
    sec_hw = static_cast<float>(v.h - 2.0 * v.tf);
    sec_wel_y = static_cast<float>(v.iy / (v.h / 2.0));
    sec_mass = static_cast<float>(static_cast<double>(steel_density) * v.area * 1e-6);
    sec_t_max = v.tf > v.tw ? v.tf : v.tw;
    Set_section_caption(series + Format_number(size, "00"));
}

float scaled(float value, double factor)
{
    return static_cast<float>(value * factor);
}
}

void Load_UPE_row()
{
    Clear_mono_symmetry_values();
    const float* row = Profile_row(profile_table_upe, row_upe);
    if (row == nullptr) {
        sec_valid = false;
        return;
    }
    const Rolled_values v{row[1], row[2], row[3], row[4], row[5], row[8], scaled(row[9], 1e4),
                          scaled(row[10], 1e4), scaled(row[11], 1e3), scaled(row[13], 1e3), scaled(row[14], 1e9)};
    sec_valid = usable(v);
    if (!sec_valid)
        return;
    store(v, "UPE", row[1]);
    sec_et = row[6];
    sec_es = row[7];
    const double h = v.h, b = v.b, tw = v.tw, tf = v.tf, r = v.r;
    sec_d = static_cast<float>(sec_hw - 2 * r);
    sec_c = static_cast<float>(b - tw - r);
    sec_surface = static_cast<float>(
        (2 * b + h + 2 * tf + 2 * (b - tw - r) + (h - 2 * tf - 2 * r) + pi_single * r) / 1000);
}

void Load_UNP_row()
{
    Clear_mono_symmetry_values();
    const float* row = Profile_row(profile_table_unp, row_unp);
    if (row == nullptr) {
        sec_valid = false;
        return;
    }
    const Rolled_values v{row[1], row[2], row[3], row[4], row[5], row[9], scaled(row[10], 1e4),
                          scaled(row[11], 1e4), scaled(row[14], 1e3), scaled(row[12], 1e6), scaled(row[13], 1e9)};
    sec_valid = usable(v);
    if (!sec_valid)
        return;
    store(v, "UNP", row[1]);
    // The report labels the root radius "r1"; the shear area reads it as sec_r.
    sec_r1 = row[5];
    sec_r2 = row[6];
    sec_et = row[7];
    sec_es = static_cast<float>(static_cast<double>(row[8]) - row[7]);
    const double h = v.h, b = v.b, tw = v.tw, tf = v.tf, r1 = row[5], r2 = row[6];
    sec_d = static_cast<float>(sec_hw - 2 * r1);
    sec_c = static_cast<float>(b - tw - r1);
    // 8 degrees as 16 pi (single) / 360 radians: the flange slope of the UNP series
    const double sin8 = std::sin(static_cast<double>(50.265484f) / 360);
    const double outline = (h - 2 * tf - 2 * r1 - b * sin8) + (2 * b + h + 2 * tf + 2 * (b - tw - r1)) + pi_single * r1;
    sec_surface = static_cast<float>((outline - 2 * (r2 - pi_single * r2 / 4)) / 1000);
}

void Load_INP_row()
{
    Clear_mono_symmetry_values();
    const float* row = Profile_row(profile_table_inp, row_inp);
    if (row == nullptr) {
        sec_valid = false;
        return;
    }
    // The table has no root radius: the web thickness stands in for it.
    const float tw = row[4];
    const Rolled_values v{row[1], row[2], tw, row[3], tw, scaled(row[5], 1e3), scaled(row[6], 1e6),
                          scaled(row[8], 1e6), scaled(row[7], 1e3), scaled(row[10], 1e3), scaled(row[11], 1e9)};
    sec_valid = usable(v) && v.h > 2.0 * (static_cast<double>(v.tf) + v.r);
    if (!sec_valid)
        return;
    store(v, "INP", row[1]);
    const double h = v.h, b = v.b, tf = v.tf, r = v.r;
    sec_d = static_cast<float>(h - 2 * (tf + r));
    sec_c = static_cast<float>(b / 2);
    // 14 degrees as 28 pi (single) / 360 radians: the flange slope of the INP series
    const double sin14 = std::sin(static_cast<double>(87.9646f) / 360);
    sec_surface = static_cast<float>(
        (2 * (b - tw - 2 * r) + (4 * tf + 2 * b) + 2 * (h - 2 * tf - 2 * r - (b / 2) * sin14) + 2 * pi_single * r) * 0.001);
}
