// The members the section drawings and icons show, one typical member per family in its true proportions:
// rolled sections with the dimensions of the shipped profile tables (data/profiles), welded ones with the
// program's start values or a usual plate girder. Millimetres.
#pragma once
#include "dialogs/sections/section_outlines.h"

// Flange slopes of the tapered series: INP 14 %, UNP 8 %, J 8 degrees, CH 5 degrees.
constexpr double slope_inp = 0.14;
constexpr double slope_unp = 0.08;
constexpr double slope_j = 0.14054;   // tan 8 degrees
constexpr double slope_ch = 0.087489;  // tan 5 degrees

// h, b top, b bottom, tw, tf top, tf bottom, r, toe radius, slope.
constexpr I_shape hea_200{190, 200, 200, 6.5, 10, 10, 18};
constexpr I_shape heb_200{200, 200, 200, 9, 15, 15, 18};
constexpr I_shape hem_200{220, 206, 206, 15, 25, 25, 18};
constexpr I_shape ipe_300{300, 150, 150, 7.1, 10.7, 10.7, 15};
constexpr I_shape inp_200{200, 90, 90, 7.5, 11.3, 11.3, 7.5, 4.5, slope_inp};
constexpr I_shape ub_457x191x82{460, 191.3, 191.3, 9.9, 16, 16, 10.2};
constexpr I_shape uc_254x254x107{266.7, 258.8, 258.8, 12.8, 20.5, 20.5, 12.7};
constexpr I_shape ubp_305x305x110{307.9, 310.7, 310.7, 15.3, 15.4, 15.4, 15.2};
constexpr I_shape j_203x152x52{203.2, 152.4, 152.4, 8.9, 16.5, 16.5, 15.5, 7.8, slope_j};
// Welded: a plate girder, and the singly symmetric I with its wider flange on top and turned over.
constexpr I_shape welded_i{800, 300, 300, 10, 25, 25};
constexpr I_shape welded_i_wide_top{600, 300, 180, 10, 20, 15};
constexpr I_shape welded_i_wide_bottom{600, 180, 300, 10, 15, 20};

// h, b, tw, tf, r, toe radius, slope; and et (back of the web to the centroid) and es (back of the web to the
// shear centre, which lies behind the web) from the tables' ys and ym - ys.
struct Channel_member {
    Channel_shape shape;
    double et, es;
};
constexpr Channel_member upe_200{{200, 80, 6, 11, 13}, 25.6, 27.5};
constexpr Channel_member unp_200{{200, 75, 8.5, 11.5, 11.5, 6, slope_unp}, 20.1, 19.3};
constexpr Channel_member pfc_300x100x46{{300, 100, 9, 16.5, 15}, 30.5, 32.2};
// es of the thin-walled formula the tables use where the catalogue gives none: e0 = 3 b'^2 tf / (6 b' tf +
// h' tw) with b' = b - tw/2, h' = h - tf, less tw/2: 27.0 - 3.8.
constexpr Channel_member ch_229x76x26{{228.6, 76.2, 7.6, 11.2, 17.5, 8.75, slope_ch}, 19.5, 23.2};

// h, b1, b2, c, tw, tf1, tf2, bottom flange's left edge.
// The welded box with its flanges overhanging the webs by a (and with a = 0), the hat-shaped boxes with the
// program's start values (the bottom flange projecting on both sides, and on the right only), and the box with
// unequal flanges: the top flange wider and thicker, the bottom flange centred.
constexpr Box_shape welded_box{500, 400, 400, 50, 12, 20, 20, -200};
constexpr Box_shape welded_box_flush{500, 300, 300, 0, 12, 20, 20, -150};
constexpr Box_shape hat_box_equal{300, 300, 540, 5, 6, 25, 15, -270};
constexpr Box_shape hat_box_unequal{285, 300, 430, 5, 6, 25, 15, -150};
constexpr Box_shape box_unequal{500, 400, 340, 80, 15, 30, 25, -170};

// Hollow sections: h, b, t. Hot finished ones have the outer corner radius 1.5 t and the inner t.
struct Hollow_member {
    double h, b, t;
};
constexpr Hollow_member shs_150x150x8{150, 150, 8};
constexpr Hollow_member rhs_200x100x8{200, 100, 8};
// Cold formed, the outer corner radius 2 t (t up to 6 mm), the inner t.
constexpr Hollow_member cfshs_150x150x6{150, 150, 6};
constexpr Hollow_member cfrhs_200x100x6{200, 100, 6};
// d and t of a circular tube.
constexpr double tube_d = 219.1, tube_t = 10;
