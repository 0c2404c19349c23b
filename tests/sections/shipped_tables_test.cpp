// The profile tables generated at build time from data/profiles: file sizes, a row checked against the
// published catalogue, and every I and hollow row's area and Iy recomputed from its own dimensions.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "platform/record_codec.h"

namespace {

struct Table_size {
    const char* file;
    int k;
    int records;
};

// K and the record count of every table format.
const Table_size table_sizes[] = {
    {"hea.dat", 11, 24},  {"heb.dat", 11, 24},  {"hem.dat", 11, 24},   {"ipe.dat", 10, 18},  {"upe.dat", 14, 14},
    {"shs.dat", 6, 101},  {"rhs.dat", 9, 158},  {"cfshs.dat", 7, 99},  {"cfrhs.dat", 9, 116}, {"inp.dat", 11, 21},
    {"unp.dat", 15, 16},  {"ub.dat", 19, 81},   {"ubp.dat", 19, 18},   {"uc.dat", 19, 31},   {"j.dat", 19, 13},
    {"ch.dat", 22, 17},   {"pfc.dat", 21, 16},
};

std::string data_path(const std::string& file)
{
    return std::string(ZOLM_BUILD_DATA_DIR) + "/" + file;
}

// rows[r][c]: record r, column c (1..K; column 0 unused), as stored.
std::vector<std::vector<float>> load_table(const std::string& file, int k, int records)
{
    auto bytes = Read_file_bytes(data_path(file));
    EXPECT_TRUE(bytes.has_value()) << file;
    Record_reader reader(bytes.value_or(std::vector<uint8_t>{}), static_cast<size_t>(k * records * 4));
    std::vector<std::vector<float>> rows(records, std::vector<float>(k + 1, 0.0f));
    for (auto& row : rows)
        for (int c = 1; c <= k; ++c)
            row[c] = reader.single();
    EXPECT_FALSE(reader.overrun()) << file;
    return rows;
}

TEST(ShippedTables, EveryFileHoldsExactlyItsRecords)
{
    // Sizes K x records x 4 bytes; e.g. hea 11 x 24 x 4 = 1056, ub 19 x 81 x 4 = 6156, cfrhs 9 x 116 x 4 = 4176.
    for (const auto& t : table_sizes) {
        auto bytes = Read_file_bytes(data_path(t.file));
        ASSERT_TRUE(bytes.has_value()) << t.file;
        EXPECT_EQ(bytes->size(), static_cast<size_t>(t.k * t.records * 4)) << t.file;
    }
    EXPECT_EQ(Read_file_bytes(data_path("hea.dat"))->size(), 1056u);
    EXPECT_EQ(Read_file_bytes(data_path("ub.dat"))->size(), 6156u);
    EXPECT_EQ(Read_file_bytes(data_path("cfrhs.dat"))->size(), 4176u);
}

TEST(ShippedTables, Hea200IsRowFiveInTheStoredUnits)
{
    // HEA 200 (ArcelorMittal catalogue, EN 10365): h 190, b 200, tf 10, tw 6.5, r 18 mm, A 53.8 cm2,
    // Iy 3692 cm4, Iz 1336 cm4, It 20.98 cm4, Iw 108000 cm6; stored as A mm2, I in 10^6 mm4, Iw in 10^9 mm6.
    const auto hea = load_table("hea.dat", 11, 24);
    const auto& row = hea[5];
    EXPECT_FLOAT_EQ(row[1], 200.0f);
    EXPECT_FLOAT_EQ(row[2], 190.0f);
    EXPECT_FLOAT_EQ(row[3], 200.0f);
    EXPECT_FLOAT_EQ(row[4], 10.0f);
    EXPECT_FLOAT_EQ(row[5], 6.5f);
    EXPECT_FLOAT_EQ(row[6], 18.0f);
    EXPECT_FLOAT_EQ(row[7], 5380.0f);
    EXPECT_FLOAT_EQ(row[8], 36.92f);
    EXPECT_FLOAT_EQ(row[9], 13.36f);
    EXPECT_FLOAT_EQ(row[10], 0.2098f);
    EXPECT_FLOAT_EQ(row[11], 108.0f);
}

struct Stored_value {
    const char* label;
    const char* file;
    int k, records, row, column;
    float expected;
};

class ShippedTableUnits : public testing::TestWithParam<Stored_value> {};

TEST_P(ShippedTableUnits, ColumnHoldsTheCatalogueFigureInItsStoredUnit)
{
    const auto& v = GetParam();
    const auto rows = load_table(v.file, v.k, v.records);
    EXPECT_FLOAT_EQ(rows[v.row][v.column], v.expected);
}

// Catalogue figures of the first section of each table (IPE 80, UPE 80, INP 80, UNP 80, SHS 50x50x3.2,
// RHS 50x30x3.2, CFSHS 25x25x2, CFRHS 70x40x3, UB 1016x305x494, J 254x203x82, PFC 430x100x64, CH 432x102x65),
// converted by hand: 1 cm2 = 100 mm2 = 0.1 x 10^3 mm2, 1 cm4 = 0.01 x 10^6 mm4 = 10 x 10^3 mm4,
// 1 cm6 = 0.001 x 10^9 mm6.
INSTANTIATE_TEST_SUITE_P(
    FirstRows, ShippedTableUnits,
    testing::Values(
        Stored_value{"ipe_h", "ipe.dat", 10, 18, 0, 1, 80.0f},
        Stored_value{"ipe_a_mm2", "ipe.dat", 10, 18, 0, 6, 764.0f},
        Stored_value{"ipe_iy_1e6mm4", "ipe.dat", 10, 18, 0, 7, 0.8013f},
        Stored_value{"ipe_it_1e6mm4", "ipe.dat", 10, 18, 0, 9, 0.00672f},
        Stored_value{"ipe_iw_1e9mm6", "ipe.dat", 10, 18, 0, 10, 0.117f},
        Stored_value{"upe_a_mm2", "upe.dat", 14, 14, 0, 8, 1010.0f},
        Stored_value{"upe_iy_cm4", "upe.dat", 14, 14, 0, 9, 107.0f},
        Stored_value{"upe_wply_cm3", "upe.dat", 14, 14, 0, 11, 31.2f},
        Stored_value{"upe_unused", "upe.dat", 14, 14, 0, 12, 0.0f},
        Stored_value{"upe_it_1e3mm4", "upe.dat", 14, 14, 0, 13, 14.7f},
        Stored_value{"upe_iw_1e9mm6", "upe.dat", 14, 14, 0, 14, 0.22f},
        Stored_value{"inp_tf", "inp.dat", 11, 21, 0, 3, 5.9f},
        Stored_value{"inp_tw", "inp.dat", 11, 21, 0, 4, 3.9f},
        Stored_value{"inp_a_1e3mm2", "inp.dat", 11, 21, 0, 5, 0.758f},
        Stored_value{"inp_iy_1e6mm4", "inp.dat", 11, 21, 0, 6, 0.778f},
        Stored_value{"inp_wply_cm3", "inp.dat", 11, 21, 0, 7, 22.8f},
        Stored_value{"inp_iz_1e6mm4", "inp.dat", 11, 21, 0, 8, 0.0629f},
        Stored_value{"inp_it_1e3mm4", "inp.dat", 11, 21, 0, 10, 8.7f},
        Stored_value{"inp_iw_1e9mm6", "inp.dat", 11, 21, 0, 11, 0.09f},
        Stored_value{"unp_toe_radius", "unp.dat", 15, 16, 0, 6, 4.0f},
        Stored_value{"unp_a_mm2", "unp.dat", 15, 16, 0, 9, 1102.0f},
        Stored_value{"unp_iz_cm4", "unp.dat", 15, 16, 0, 11, 19.4f},
        Stored_value{"unp_it_1e6mm4", "unp.dat", 15, 16, 0, 12, 0.022f},
        Stored_value{"unp_iw_1e9mm6", "unp.dat", 15, 16, 0, 13, 0.18f},
        Stored_value{"unp_wply_cm3", "unp.dat", 15, 16, 0, 14, 32.3f},
        Stored_value{"shs_a_cm2", "shs.dat", 6, 101, 0, 3, 5.88f},
        Stored_value{"shs_wpl_cm3", "shs.dat", 6, 101, 0, 5, 10.2f},
        Stored_value{"shs_it_cm4", "shs.dat", 6, 101, 0, 6, 33.8f},
        Stored_value{"rhs_iz_cm4", "rhs.dat", 9, 158, 0, 6, 6.2f},
        Stored_value{"rhs_wplz_cm3", "rhs.dat", 9, 158, 0, 8, 5.0f},
        Stored_value{"cfshs_it_cm4", "cfshs.dat", 7, 99, 0, 7, 2.53f},
        Stored_value{"cfrhs_wply_cm3", "cfrhs.dat", 9, 116, 0, 7, 13.4f},
        Stored_value{"ub_serial_b", "ub.dat", 19, 81, 0, 2, 305.0f},
        Stored_value{"ub_mass", "ub.dat", 19, 81, 0, 4, 494.0f},
        Stored_value{"ub_a_cm2", "ub.dat", 19, 81, 0, 10, 629.0f},
        Stored_value{"ub_surface", "ub.dat", 19, 81, 0, 11, 3.24f},
        Stored_value{"ub_welz_cm3", "ub.dat", 19, 81, 0, 16, 1740.0f},
        Stored_value{"ub_it_cm4", "ub.dat", 19, 81, 0, 18, 4400.0f},
        Stored_value{"ub_iw_1e9mm6", "ub.dat", 19, 81, 0, 19, 64000.0f},
        Stored_value{"j_root_radius", "j.dat", 19, 13, 0, 9, 21.4f},
        Stored_value{"j_area_after_root_radius", "j.dat", 19, 13, 0, 10, 104.46f},
        Stored_value{"j_welz_empty", "j.dat", 19, 13, 0, 16, 0.0f},
        Stored_value{"j_wplz_empty", "j.dat", 19, 13, 0, 17, 0.0f},
        Stored_value{"pfc_iw_1e9mm6", "pfc.dat", 21, 16, 0, 19, 219.0f},
        Stored_value{"pfc_ys_cm", "pfc.dat", 21, 16, 0, 20, 2.62f},
        Stored_value{"pfc_ym_cm", "pfc.dat", 21, 16, 0, 21, 5.34f},
        Stored_value{"ch_toe_radius", "ch.dat", 22, 17, 0, 10, 4.8f},
        Stored_value{"ch_a_cm2", "ch.dat", 22, 17, 0, 11, 83.4f},
        Stored_value{"ch_it_cm4", "ch.dat", 22, 17, 0, 19, 74.4f},
        Stored_value{"ch_iw_1e9mm6", "ch.dat", 22, 17, 0, 20, 222.0f}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ShippedTables, ChannelDistancesAreStoredAsTheDimensionsShowThem)
{
    // UPE 80: ys 18.2 mm, e0 20.1 mm, tw 4 mm: back of the web to the shear centre e0 - tw/2 = 18.1 mm.
    const auto upe = load_table("upe.dat", 14, 14);
    EXPECT_FLOAT_EQ(upe[0][3], 4.0f);  // tw before tf
    EXPECT_FLOAT_EQ(upe[0][4], 7.0f);
    EXPECT_FLOAT_EQ(upe[0][6], 18.2f);
    EXPECT_NEAR(upe[0][7], 18.1f, 1e-4);
    // UNP 80: ys 14.2 mm, ym 26.5 mm, so "es =" = 26.5 - 14.2 = 12.3 mm = e0 - tw/2 = 15.3 - 3.
    const auto unp = load_table("unp.dat", 15, 16);
    EXPECT_FLOAT_EQ(unp[0][7], 14.2f);
    EXPECT_FLOAT_EQ(unp[0][8], 26.5f);
    // CH 432x102x65 (h 431.8, b 101.6, tw 12.2, tf 16.8 mm, ys 2.31 cm): thin-walled e0 by hand,
    // b' = 95.5, h' = 415.0: e0 = 3 x 95.5^2 x 16.8 / (6 x 95.5 x 16.8 + 415.0 x 12.2) = 31.29 mm,
    // ym = 23.1 + 31.29 - 6.1 = 48.29 mm = 4.829 cm.
    const auto ch = load_table("ch.dat", 22, 17);
    EXPECT_FLOAT_EQ(ch[0][21], 2.31f);
    EXPECT_NEAR(ch[0][22], 4.829f, 0.0005f);
}

// Fillet or corner spandrel of radius r (the square r x r less the quarter circle): area, the distance of its
// centroid from the two faces it touches, and its own second moment about its centroid parallel to a face.
struct Spandrel {
    double area, face_distance, own_i;
};

Spandrel spandrel(double r)
{
    const double area = (1 - std::numbers::pi / 4) * r * r;
    const double face_distance = (10 - 3 * std::numbers::pi) / (12 - 3 * std::numbers::pi) * r;
    // About the line through the arc's centre: square r^4/3 less quarter circle pi r^4/16.
    const double i_centre_line = r * r * r * r * (1.0 / 3 - std::numbers::pi / 16);
    const double arm = r - face_distance;
    return {area, face_distance, i_centre_line - area * arm * arm};
}

// Parallel-flange I: two flanges, the web between them and four root fillets.
void rolled_i(double h, double b, double tf, double tw, double r, double& a, double& iy)
{
    const Spandrel s = spandrel(r);
    const double z = h / 2 - tf - s.face_distance;
    a = 2 * b * tf + (h - 2 * tf) * tw + 4 * s.area;
    iy = (b * h * h * h - (b - tw) * std::pow(h - 2 * tf, 3)) / 12 + 4 * (s.own_i + s.area * z * z);
}

// Rectangular hollow section with outer and inner corner radii ro and ri (EN 10210-2 / EN 10219-2 annexes).
void hollow(double h, double b, double t, double ro, double ri, double& a, double& iy)
{
    const Spandrel so = spandrel(ro);
    const Spandrel si = spandrel(ri);
    const double zo = h / 2 - so.face_distance;
    const double zi = (h - 2 * t) / 2 - si.face_distance;
    a = 2 * t * (b + h - 2 * t) - 4 * so.area + 4 * si.area;
    iy = (b * h * h * h - (b - 2 * t) * std::pow(h - 2 * t, 3)) / 12 - 4 * (so.own_i + so.area * zo * zo) +
         4 * (si.own_i + si.area * zi * zi);
}

// Sloping-flange I: the inner face of each flange outstand (width w = (b - tw)/2) slopes by `slope`, and the
// tabled tf is the thickness at `tf_from_toe` from the toe. Outstands integrated in closed form: for the inner
// face z running linearly from z_toe to z_root, the integral of z^3 over the width is
// w (z_root^4 - z_toe^4) / (4 (z_root - z_toe)). Root fillets r1 and toe roundings r2 are taken as the spandrels
// of a right-angled corner (the faces meet at 90 degrees plus the slope angle: a small error on a small area).
void sloping_i(double h, double b, double tf, double tw, double r1, double r2, double slope, double tf_from_toe,
               double& a, double& iy)
{
    const double w = (b - tw) / 2;
    const double t_toe = tf - slope * tf_from_toe;
    const double t_root = tf + slope * (w - tf_from_toe);
    const double z_toe = h / 2 - t_toe;
    const double z_root = h / 2 - t_root;
    const double outstand_area = w * (t_toe + t_root) / 2;
    const double z3_integral = w * (std::pow(z_root, 4) - std::pow(z_toe, 4)) / (4 * (z_root - z_toe));
    const double outstand_iy = (w * h * h * h / 8 - z3_integral) / 3;
    const Spandrel root = spandrel(r1);
    const Spandrel toe = spandrel(r2);
    const double z_fillet = z_root - root.face_distance;
    const double z_rounding = z_toe + toe.face_distance;
    a = 4 * outstand_area + h * tw + 4 * root.area - 4 * toe.area;
    iy = 4 * outstand_iy + tw * h * h * h / 12 + 4 * (root.own_i + root.area * z_fillet * z_fillet) -
         4 * (toe.own_i + toe.area * z_rounding * z_rounding);
}

enum class Shape { rolled_i, inp, j, hot_hollow, cold_hollow };

// Where a table keeps the figures the check needs (0 = not stored: square tube, h = b), and the factors from
// its stored units to mm2 and mm4.
struct Check_layout {
    const char* file;
    int k, records;
    Shape shape;
    int h, b, tf_or_t, tw, r, area, iy;
    double area_factor, iy_factor;
};

const Check_layout check_layouts[] = {
    {"hea.dat", 11, 24, Shape::rolled_i, 2, 3, 4, 5, 6, 7, 8, 1, 1e6},
    {"heb.dat", 11, 24, Shape::rolled_i, 2, 3, 4, 5, 6, 7, 8, 1, 1e6},
    {"hem.dat", 11, 24, Shape::rolled_i, 2, 3, 4, 5, 6, 7, 8, 1, 1e6},
    {"ipe.dat", 10, 18, Shape::rolled_i, 1, 2, 3, 4, 5, 6, 7, 1, 1e6},
    {"ub.dat", 19, 81, Shape::rolled_i, 5, 6, 8, 7, 9, 10, 12, 100, 1e4},
    {"uc.dat", 19, 31, Shape::rolled_i, 5, 6, 8, 7, 9, 10, 12, 100, 1e4},
    {"ubp.dat", 19, 18, Shape::rolled_i, 5, 6, 8, 7, 9, 10, 12, 100, 1e4},
    {"inp.dat", 11, 21, Shape::inp, 1, 2, 3, 4, 0, 5, 6, 1e3, 1e6},
    {"j.dat", 19, 13, Shape::j, 5, 6, 8, 7, 9, 10, 12, 100, 1e4},
    {"shs.dat", 6, 101, Shape::hot_hollow, 0, 1, 2, 0, 0, 3, 4, 100, 1e4},
    {"rhs.dat", 9, 158, Shape::hot_hollow, 1, 2, 3, 0, 0, 4, 5, 100, 1e4},
    {"cfshs.dat", 7, 99, Shape::cold_hollow, 1, 2, 3, 0, 0, 4, 5, 100, 1e4},
    {"cfrhs.dat", 9, 116, Shape::cold_hollow, 1, 2, 3, 0, 0, 4, 5, 100, 1e4},
};

// Catalogue figures are rounded to 3-4 digits and the fillets are nominal; 2 % separates a wrong row (a typo
// moves a figure by 10 % or more) from rounding.
constexpr double recompute_tolerance = 0.02;

TEST(ShippedTables, AreaAndIyAgreeWithTheDimensionsOfEveryRow)
{
    std::ostringstream disagreeing;
    int checked = 0;
    for (const auto& layout : check_layouts) {
        const auto rows = load_table(layout.file, layout.k, layout.records);
        for (int n = 0; n < layout.records; ++n) {
            const auto& row = rows[n];
            const double b = row[layout.b];
            const double h = layout.h ? row[layout.h] : b;
            const double t = row[layout.tf_or_t];
            double a = 0, iy = 0;
            switch (layout.shape) {
            case Shape::rolled_i:
                rolled_i(h, b, t, row[layout.tw], row[layout.r], a, iy);
                break;
            case Shape::inp: {
                // DIN 1025-1: 14 % flange slope, tf at b/4 from the toe, r1 = tw, r2 = 0.6 tw (the table keeps
                // no radius).
                const double tw = row[layout.tw];
                sloping_i(h, b, t, tw, tw, 0.6 * tw, 0.14, b / 4, a, iy);
                break;
            }
            case Shape::j: {
                // BS 4-1 joists: 8 degree flange slope, tf the mean thickness of the outstand (at its middle),
                // toe radius half the root radius.
                const double tw = row[layout.tw];
                const double r = row[layout.r];
                sloping_i(h, b, t, tw, r, r / 2, std::tan(8 * std::numbers::pi / 180), (b - tw) / 4, a, iy);
                break;
            }
            case Shape::hot_hollow:
                // EN 10210-2: ro = 1.5 t, ri = t.
                hollow(h, b, t, 1.5 * t, t, a, iy);
                break;
            case Shape::cold_hollow: {
                // EN 10219-2: ro = 2 t (t <= 6), 2.5 t (6 < t <= 10), 3 t (t > 10); ri = ro - t.
                const double ro = t <= 6 ? 2 * t : (t <= 10 ? 2.5 * t : 3 * t);
                hollow(h, b, t, ro, ro - t, a, iy);
                break;
            }
            }
            const double a_table = row[layout.area] * layout.area_factor;
            const double iy_table = row[layout.iy] * layout.iy_factor;
            ++checked;
            if (std::abs(a / a_table - 1) > recompute_tolerance || std::abs(iy / iy_table - 1) > recompute_tolerance)
                disagreeing << "\n  " << layout.file << " row " << n << " (h " << h << ", b " << b << ", t " << t
                            << "): A " << a_table << " / " << a << " mm2, Iy " << iy_table << " / " << iy << " mm4";
        }
    }
    EXPECT_EQ(checked, 24 * 3 + 18 + 81 + 31 + 18 + 21 + 13 + 101 + 158 + 99 + 116);
    EXPECT_TRUE(disagreeing.str().empty()) << "rows whose table and recomputed figures differ by more than 2 %:"
                                           << disagreeing.str();
}

}
