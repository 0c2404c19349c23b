// Loaders of the British sections.
// Notation: h depth, b width, tw web and tf flange thickness, r root radius, hw = h - 2 tf, d straight web
// depth and c flange width for classification. Stored units: A cm2 (x 100), I and It cm4 (x 1e4), W cm3
// (x 1e3), Iw 10^9 mm6 (x 1e9), et and es cm (x 10); results in mm, mm2, mm3, mm4, mm6.
#include "sections/british_sections.h"

#include <string>

#include "model/current_section.h"
#include "model/profile_tables.h"
#include "model/section_input.h"
#include "model/section_types.h"
#include "platform/number_format.h"
#include "sections/mono_i_properties.h"
#include "sections/profile_row.h"
#include "sections/section_caption.h"
#include "sections/steel_strength.h"

namespace {
// Column of each quantity (0: not in the table); the CH table has its toe radius after the root radius, so
// every later column is one further on.
struct Columns {
    int toe, area, surface, iy, wel, wpl, iz, it, iw, et, es;
};
constexpr Columns i_series{0, 10, 11, 12, 13, 14, 15, 18, 19, 0, 0};
constexpr Columns pfc_columns{0, 10, 11, 12, 13, 14, 15, 18, 19, 20, 21};
constexpr Columns ch_columns{10, 11, 12, 13, 14, 15, 16, 19, 20, 21, 22};

enum class Shape { i_section, channel };

float scaled(float value, double factor)
{
    return static_cast<float>(value * factor);
}

bool usable(const float* row)
{
    const float h = row[5], b = row[6], tw = row[7], tf = row[8], r = row[9];
    return h > 0 && b > 0 && tw > 0 && tf > 0 && h > 2.0 * (static_cast<double>(tf) + r);
}

void load_row(const float* row, const Columns& col, Shape shape, const std::string& series)
{
    Clear_mono_symmetry_values();
    sec_valid = row != nullptr && usable(row) && row[col.area] > 0 && row[col.iy] > 0;
    if (!sec_valid)
        return;
    const float h = row[5], b = row[6], tw = row[7], tf = row[8], r = row[9];
    sec_mass = row[4];
    sec_h = h;
    sec_b = b;
    sec_tw = tw;
    sec_tf = tf;
    sec_r = r;
    if (col.toe != 0)
        sec_r2 = row[col.toe];
    sec_area = scaled(row[col.area], 1e2);
    sec_surface = row[col.surface];
    sec_iy = scaled(row[col.iy], 1e4);
    sec_wel_y = scaled(row[col.wel], 1e3);
    sec_wpl_y = scaled(row[col.wpl], 1e3);
    sec_iz = scaled(row[col.iz], 1e4);
    sec_it = scaled(row[col.it], 1e4);
    sec_iw = scaled(row[col.iw], 1e9);
    sec_hw = static_cast<float>(h - 2.0 * tf);
    sec_d = static_cast<float>(h - 2.0 * (static_cast<double>(tf) + r));
    switch (shape) {
    case Shape::i_section:
        sec_c = static_cast<float>(b / 2.0);
        break;
    case Shape::channel:
        sec_c = static_cast<float>(static_cast<double>(b) - tw - r);
        sec_et = scaled(row[col.et], 10);
        sec_es = static_cast<float>(row[col.es] * 10.0 - sec_et);
        break;
    }
    sec_t_max = tf > tw ? tf : tw;
    Set_section_caption(series + Format_general(row[1]) + "x" + Format_general(row[2]) + "x" +
                        Format_general(row[3]));
    // Epsilon is needed before the dispatcher's own strength step, which judges the thickness.
    static_cast<void>(Set_steel_strength(steel_grade_index));
}

void load_nothing()
{
    Clear_mono_symmetry_values();
    sec_valid = false;
}
}

void Load_UB_UC_UBP_row()
{
    switch (british_u_subtype) {
    case british_ub:
        load_row(Profile_row(profile_table_ub, row_ub), i_series, Shape::i_section, "UB ");
        break;
    case british_uc:
        load_row(Profile_row(profile_table_uc, row_uc), i_series, Shape::i_section, "UC ");
        break;
    case british_ubp:
        load_row(Profile_row(profile_table_ubp, row_ubp), i_series, Shape::i_section, "UBP ");
        break;
    default:
        load_nothing();
        break;
    }
}

void Load_J_row()
{
    load_row(Profile_row(profile_table_j, row_j), i_series, Shape::i_section, "J ");
}

void Load_PFC_CH_row()
{
    switch (british_c_subtype) {
    case british_pfc:
        load_row(Profile_row(profile_table_pfc, row_pfc), pfc_columns, Shape::channel, "PFC ");
        break;
    case british_ch:
        load_row(Profile_row(profile_table_ch, row_ch), ch_columns, Shape::channel, "CH ");
        break;
    default:
        load_nothing();
        break;
    }
}
