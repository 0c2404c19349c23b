// Loader of the rolled I and H sections.
// Notation: h depth, b flange width, tf, tw flange and web thickness, r root radius, hw = h - 2 tf web height
// between the flanges, d = h - 2 (tf + r) straight part of the web, c = (b - tw - 2 r) / 2 flange outstand.
// mm, mm2, mm3, mm4, mm6.
#include "sections/rolled_i_sections.h"

#include <string>

#include "model/current_section.h"
#include "model/profile_tables.h"
#include "model/section_input.h"
#include "model/section_types.h"
#include "platform/number_format.h"
#include "sections/mono_i_properties.h"
#include "sections/profile_row.h"
#include "sections/section_caption.h"

namespace {
struct Family_row {
    const float* row = nullptr;
    std::string series;
    int first = 0;  // column of h: 2 in the H tables (column 1 is the nominal size), 1 in the IPE table
};

Family_row selected_row()
{
    switch (section_type) {
    case section_hea:
        return {Profile_row(profile_table_hea, row_hea), "HEA", 2};
    case section_heb:
        return {Profile_row(profile_table_heb, row_heb), "HEB", 2};
    case section_hem:
        return {Profile_row(profile_table_hem, row_hem), "HEM", 2};
    case section_ipe:
        return {Profile_row(profile_table_ipe, row_ipe), "IPE", 1};
    default:
        return {};
    }
}

// Four root fillets, each of area (1 - pi/4) r^2 = 0.21460181 r^2 with its centroid 0.2234 r from the
// flange face.
constexpr float fillet_area_factor = 0.21460181f;
}

void Load_rolled_I_row()
{
    Clear_mono_symmetry_values();
    const Family_row f = selected_row();
    if (f.row == nullptr) {
        sec_valid = false;
        return;
    }
    const float* v = f.row + f.first;  // v[0] = h, v[1] = b, v[2] = tf, v[3] = tw, v[4] = r, v[5] = A, ...
    const float h = v[0], b = v[1], tf = v[2], tw = v[3], r = v[4], area = v[5];
    const float d = static_cast<float>(h - 2.0 * (static_cast<double>(tf) + r));
    sec_valid = h > 0 && b > 0 && tf > 0 && tw > 0 && area > 0 && v[6] > 0 && d > 0;
    if (!sec_valid)
        return;

    sec_h = h;
    sec_b = b;
    sec_tf = tf;
    sec_tw = tw;
    sec_r = r;
    sec_area = area;
    sec_iy = static_cast<float>(v[6] * 1e6);
    sec_iz = static_cast<float>(v[7] * 1e6);
    sec_it = static_cast<float>(v[8] * 1e6);
    sec_iw = static_cast<float>(v[9] * 1e9);
    sec_mass = static_cast<float>(static_cast<double>(steel_density) * area * 1e-6);
    Set_section_caption(f.series + Format_number(f.row[1], "00"));

    const double hd = h, bd = b, tfd = tf, twd = tw, rd = r;
    sec_surface = static_cast<float>(
        (2 * (bd - twd - 2 * rd) + 4 * tfd + 2 * bd + 2 * (hd - 2 * tfd - 2 * rd) + 6.2831855 * rd) / 1000);
    sec_wel_y = static_cast<float>(sec_iy / (hd / 2));
    const float hw = static_cast<float>(hd - 2 * tfd);
    sec_hw = hw;
    sec_d = d;
    sec_c = static_cast<float>((bd - twd - 2 * rd) / 2);
    sec_wpl_y = static_cast<float>(tfd * bd * (hd - tfd) + static_cast<double>(hw) * hw * twd / 4
                                   + 4 * static_cast<double>(fillet_area_factor) * rd * rd * (hw / 2.0 - 0.2234 * rd));
    sec_t_max = tf > tw ? tf : tw;
}
