// Gross properties of a welded section described as a list of rectangular plates, and the plastic neutral
// axis found by stepping a trial height upward in 0.1 mm steps (the welded families with unequal flanges).
// Notation: a plate has width w (along y), height t (along z) and its lower left corner at (y, z); y from the
// left edge of the widest flange, z upward from the bottom face; mm throughout.
#pragma once
#include <vector>

// Weld allowance r of the welded families: 0.4 tw, at least 4 mm (0.4 tw rounded to single precision first).
float Weld_allowance(float tw);

struct Plate {
    float w = 0, t = 0, y = 0, z = 0;
    float area = 0;             // w t
    float yc = 0, zc = 0;       // centroid
    float a_yc = 0, a_zc = 0;   // first moments A yc, A zc
    float a_yc2 = 0, a_zc2 = 0; // transfer terms A yc^2, A zc^2
    float own_iy = 0;           // w t^3 / 12, about the plate's horizontal axis
    float own_iz = 0;           // t w^3 / 12, about the plate's vertical axis
};

// The plates in table order and their column sums. Every value is single precision: each product is
// formed in double and rounded once when stored, and the sums are single-precision running sums.
class Plate_table {
public:
    void add(float w, float t, float y, float z);
    const std::vector<Plate>& plates() const { return plates_; }
    const Plate& sum() const { return sum_; }

private:
    std::vector<Plate> plates_;
    Plate sum_;
};

// Height of the plastic neutral axis above the bottom face: z starts at 2.0 and grows by 0.1 (each sum
// rounded to single precision, so the grid drifts from exact tenths) until the plate area below z reaches
// half the section area. Returns the first grid height at or above the exact axis, never below 2.1 mm; the
// search stops at the top face of the section whatever the areas are, and returns 2.0 when the area is not
// positive. Where a step of 0.1 no longer moves the single-precision height (from 2^21 mm on), the result is
// the lowest single-precision height at which the area below reaches half the area, or the top face where
// none does (an area that overflowed): it ends for every input.
float Plastic_axis_by_stepping(const Plate_table& table, float area, float h);

// Plastic modulus about the axis at height z_pl: a plate cut by the axis adds the first moments of both
// parts, a plate whose bottom face lies at or above the axis counts as wholly above.
float Plastic_modulus_about(const Plate_table& table, float z_pl);

// Plastic modulus of the two flanges alone (no web), the modulus of Mf,Rd in EN 1993-1-5 5.4 and 7.1: a top
// flange b_top x tf_top with its upper face at h and a bottom flange b_bot x tf_bot with its lower face at 0.
// The plastic axis lies in the flange of larger area, (A_large - A_small) / (2 b_large) from its inner face.
[[nodiscard]] double Flanges_plastic_modulus(double b_top, double tf_top, double b_bot, double tf_bot, double h);
