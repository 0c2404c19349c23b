// Gross properties of a section built from rectangular plates (the welded families): per plate its area,
// centroid, first moments, transfer terms and own second moments, summed over the plates, and the torsion
// constant of the open thin-walled section.
//
// Notation: a plate is w wide (horizontal, y) and t high (vertical, z) with its lower left corner at (y, z);
// every sum is formed in double precision.
#pragma once
#include <span>

struct Plate {
    double w;
    double t;
    double y;
    double z;
};

struct Plate_sums {
    double area = 0;          // sum of A_i = w t
    double first_y = 0;       // sum of yc_i A_i
    double first_z = 0;       // sum of zc_i A_i
    double transfer_y = 0;    // sum of yc_i^2 A_i
    double transfer_z = 0;    // sum of zc_i^2 A_i
    double own_horizontal = 0;  // sum of w t^3 / 12, about each plate's horizontal axis
    double own_vertical = 0;    // sum of t w^3 / 12, about each plate's vertical axis
    double torsion = 0;       // sum of (longer side) (shorter side)^3 / 3; w = t counts w as the longer side
};

[[nodiscard]] Plate_sums Sum_plates(std::span<const Plate> plates);
