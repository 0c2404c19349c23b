// Rolled rectangular hollow sections from the profile tables.
// Notation: h depth, b width, t wall thickness (stored as both tw and tf), ro and ri the outer and inner
// corner radii. The tables hold A in cm2 (x 100), second moments and It in cm4 (x 1e4), Wpl in cm3 (x 1e3).
#include "sections/hollow_sections.h"

#include <string>

#include "model/current_section.h"
#include "model/profile_tables.h"
#include "model/section_input.h"
#include "platform/number_format.h"
#include "sections/mono_i_properties.h"
#include "sections/section_caption.h"

namespace {
// One table row in the order the loader needs, depth first, with the table's own units still in
// the double fields until load_tube scales them; cold_formed selects the corner-radius rule.
struct Tube_row {
    float h, b, t;
    double area, iy, iz, wpl_y, it;  // as stored in the table
    bool cold_formed;
};

// Converts a stored table value to mm units and rounds to single: an area of 15.6 cm2 times 1e2
// gives 1560 mm2.
float scaled(double stored, double factor)
{
    return static_cast<float>(stored * factor);
}

// `row` of a table with `rows` rows, as the table's designation row; nullptr when outside.
template <size_t rows, size_t columns>
const float* table_row(const float (&table)[rows][columns], int16_t row)
{
    // A negative row, or one at or past the row count, gives nullptr, so callers mark the section
    // invalid and never index outside the array.
    if (row < 0 || static_cast<size_t>(row) >= rows)
        return nullptr;
    return table[row];
}

void load_tube(const Tube_row& r, const std::string& caption)
{
    Clear_mono_symmetry_values();
    Set_section_caption(caption);
    // Requiring h and b above 3 t keeps the flat widths d = h - 3 t and c = b - 3 t, set below,
    // positive.
    sec_valid = r.h > 0 && r.b > 0 && r.t > 0 && r.area > 0 && r.h > 3 * r.t && r.b > 3 * r.t;
    if (!sec_valid)
        return;

    sec_h = r.h;
    sec_b = r.b;
    sec_tw = r.t;
    sec_tf = r.t;
    sec_area = scaled(r.area, 1e2);
    sec_iy = scaled(r.iy, 1e4);
    sec_iz = scaled(r.iz, 1e4);
    sec_wpl_y = scaled(r.wpl_y, 1e3);
    sec_it = scaled(r.it, 1e4);

    // The inner radius is the outer radius less the wall: a cold-formed tube with t 8 has r 20 and
    // r1 12.
    sec_r = Tube_corner_radius(r.t, r.cold_formed);
    sec_r1 = sec_r - r.t;
    sec_mass = static_cast<float>(steel_density * static_cast<double>(sec_area) * 1e-6);
    const double pi = 3.14159265f;  // the single-precision pi, whatever the corner radius
    // Four flats shortened by the corners plus the rounded corners, in m2 per m: a 100x100x5 tube
    // gives 2 x 75 + 2 x 75 + 25 pi = 378.5 mm, so 0.379.
    sec_surface = static_cast<float>((2.0 * (r.b - 5.0 * r.t) + 2.0 * (r.h - 5.0 * r.t) + 5.0 * pi * r.t) / 1000.0);
    // The tube is symmetric about mid-depth, so the extreme fibre lies at h / 2 for both faces.
    sec_wel_y = static_cast<float>(sec_iy / (r.h / 2.0));
    sec_d = static_cast<float>(r.h - 3.0 * r.t);
    sec_c = static_cast<float>(r.b - 3.0 * r.t);
    sec_hw = static_cast<float>(r.h - 2.0 * r.t);
    sec_t_max = r.t;
    // The same wall t is passed as both tw and tf, so a square tube gets Iw 0.
    sec_iw = Closed_rectangle_warping(r.h, r.b, r.t, r.t);
}

std::string dimensions(float first, float second, float third)
{
    return Format_general(first) + "x" + Format_general(second) + "x" + Format_general(third);
}

void invalid_row()
{
    // Only the mono-symmetry values are cleared; the other current-section outputs keep their
    // earlier values.
    Clear_mono_symmetry_values();
    sec_valid = false;
}
}

float Tube_corner_radius(float t, bool cold_formed)
{
    if (!cold_formed)
        return static_cast<float>(1.5 * t);
    if (t <= 6)
        return static_cast<float>(2.0 * t);
    if (t <= 10)
        return static_cast<float>(2.5 * t);
    return static_cast<float>(3.0 * t);
}

float Closed_rectangle_warping(float h, float b, float tw, float tf)
{
    // With equal walls and hm = bm the shape factor's numerator is zero, which is why a square
    // tube gives no warping.
    const double hm = static_cast<double>(h) - tw;
    const double bm = static_cast<double>(b) - tf;
    const float p = static_cast<float>((bm * bm * bm * tf + tw * hm * bm * bm) * hm * hm / 24);
    const double shape = (bm * bm * tw - tf * bm * hm) / (bm * bm * tw + tf * bm * hm);
    return static_cast<float>(p * shape * shape);
}

void Load_SHS_hot_row()
{
    const float* c = table_row(profile_table_shs, row_shs);
    if (!c)
        return invalid_row();
    // The square table has one side column: c[1] serves as depth and width and c[4] as both Iy and
    // Iz.
    load_tube({c[1], c[1], c[2], c[3], c[4], c[4], c[5], c[6], false},
              "RHS " + dimensions(c[1], c[1], c[2]) + " (Hot finished)");
}

void Load_RHS_hot_row()
{
    const float* c = table_row(profile_table_rhs, row_rhs);
    if (!c)
        return invalid_row();
    const std::string caption = "RHS " + dimensions(c[1], c[2], c[3]) + " (Hot finished)";
    // When rhs_upright is not 1 the tube lies on its side: depth and width, Iy and Iz, and the two
    // Wpl columns swap, while the caption keeps the table's order.
    if (rhs_upright == 1)
        load_tube({c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[9], false}, caption);
    else
        load_tube({c[2], c[1], c[3], c[4], c[6], c[5], c[8], c[9], false}, caption);
}

void Load_CFSHS_row()
{
    const float* c = table_row(profile_table_cfshs, row_cfshs);
    if (!c)
        return invalid_row();
    // The cold-formed square table lists both sides separately, but one second-moment column c[5]
    // feeds Iy and Iz.
    load_tube({c[1], c[2], c[3], c[4], c[5], c[5], c[6], c[7], true},
              "CFRHS " + dimensions(c[1], c[2], c[3]) + " (Cold formed)");
}

void Load_CFRHS_row()
{
    const float* c = table_row(profile_table_cfrhs, row_cfrhs);
    if (!c)
        return invalid_row();
    const std::string caption = "CFRHS " + dimensions(c[1], c[2], c[3]) + " (Cold formed)";
    if (rhs_upright == 1)
        load_tube({c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[9], true}, caption);
    else
        load_tube({c[2], c[1], c[3], c[4], c[6], c[5], c[8], c[9], true}, caption);
}
