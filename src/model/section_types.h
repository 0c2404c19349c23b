// The section family codes that section_type holds (and the project file stores), the British subtypes, and
// the groups of families that the section library, the checks and the displays treat alike.
#pragma once
#include <cstdint>

// Rolled sections from the profile tables.
constexpr int16_t section_hea = 1;
constexpr int16_t section_heb = 2;
constexpr int16_t section_hem = 3;
constexpr int16_t section_ipe = 4;
constexpr int16_t section_upe = 5;      // channel with parallel flanges
constexpr int16_t section_shs_hot = 6;  // hot-finished square hollow (SHS)
constexpr int16_t section_rhs_hot = 7;  // hot-finished rectangular hollow (RHS)
constexpr int16_t section_cfshs = 8;    // cold-formed square hollow
constexpr int16_t section_cfrhs = 9;    // cold-formed rectangular hollow
constexpr int16_t section_inp = 15;     // I with sloping flanges
constexpr int16_t section_unp = 16;     // channel with sloping flanges
// Sections welded from plates typed in their dialogs.
constexpr int16_t section_welded_i = 21;         // doubly symmetric I
constexpr int16_t section_mono_i = 22;           // singly symmetric I
constexpr int16_t section_welded_box = 23;       // doubly symmetric box
constexpr int16_t section_hat_box_equal = 24;    // hat-shaped box with equal flanges
constexpr int16_t section_hat_box_unequal = 25;  // hat-shaped box with unequal flanges
constexpr int16_t section_box_unequal = 27;      // box with unequal flanges
// Typed as dimensions or as properties.
constexpr int16_t section_tube = 31;     // circular tube, hot-finished or cold-formed
constexpr int16_t section_general = 41;  // general section given by its properties
// British sections from the profile tables; the table within the family is chosen by a subtype.
constexpr int16_t section_british_u = 101;  // UB, UC, UBP by british_u_subtype
constexpr int16_t section_british_j = 102;  // J
constexpr int16_t section_british_c = 103;  // PFC, CH by british_c_subtype

// british_u_subtype
constexpr int16_t british_ub = 1;
constexpr int16_t british_uc = 2;
constexpr int16_t british_ubp = 3;
// british_c_subtype
constexpr int16_t british_pfc = 1;  // parallel flanges
constexpr int16_t british_ch = 2;   // sloping flanges

// Every predicate is false for a code that is no family (a damaged project file).

// Hollow sections, boxes and the tube: no lateral-torsional buckling check.
constexpr bool Is_closed_section(int type)
{
    return (type >= section_shs_hot && type <= section_cfrhs) || type == section_welded_box ||
           type == section_hat_box_equal || type == section_hat_box_unequal || type == section_box_unequal ||
           type == section_tube;
}

// The channels (UPE, UNP, PFC and CH): one web at the back of the flanges, so the shear area of a stocky web
// takes one root radius, and lateral-torsional buckling takes curve d, not the curves of the I sections by h/b.
constexpr bool Is_channel(int type)
{
    return type == section_upe || type == section_unp || type == section_british_c;
}

// The I families: one web between two equal flanges (the channels included), classed and resisted as the
// rolled I sections are, checked by the same section check and buckling with Iz, It, Iw and one modulus in
// force whichever flange is compressed. The rolled I and H sections, INP, the channels, the British sections
// and the welded doubly symmetric I.
constexpr bool Is_i_family(int type)
{
    return (type >= section_hea && type <= section_upe) || type == section_inp || type == section_unp ||
           type == section_welded_i || (type >= section_british_u && type <= section_british_c);
}

// Welded from plates: no root radii, and the plate thicknesses typed by the user.
constexpr bool Is_welded(int type)
{
    return (type >= section_welded_i && type <= section_hat_box_unequal) || type == section_box_unequal;
}

// Rolled sections read from a profile table row (the hot-finished and cold-formed hollow sections included).
constexpr bool Is_from_profile_table(int type)
{
    return (type >= section_hea && type <= section_cfrhs) || type == section_inp || type == section_unp ||
           (type >= section_british_u && type <= section_british_c);
}

// The hat-shaped boxes, whose bottom flange projects beyond the webs and can carry the line load there.
constexpr bool Is_hat_shaped_box(int type)
{
    return type == section_hat_box_equal || type == section_hat_box_unequal;
}
