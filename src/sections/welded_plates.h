// Rules shared by the welded families with unequal flanges or plate tables: the weld allowance, and the
// plastic neutral axis found by stepping a trial height upward in 0.1 mm steps, with the plastic modulus
// about it. Heights z are measured upward from the bottom face (mm).
#pragma once
#include <span>

#include "sections/plate_table.h"

// Weld allowance r: 0.4 tw rounded to single precision, at least 4 mm.
[[nodiscard]] float Weld_allowance(float tw);

// z starts at 2.0 and grows by 0.1, each sum rounded to single precision (so the grid drifts from exact
// tenths), until the plate area below z reaches half the section area (both single). Returns the first grid
// height at or above the exact axis, never below 2.1 mm. A plate whose top face (rounded to single) equals
// z counts wholly below it. The search stops at the top face h whatever the areas are, and returns 2.0 when
// the area is not positive.
[[nodiscard]] float Plastic_axis_by_stepping(std::span<const Plate> plates, float area, float h);

// Plastic modulus about the axis at height z_pl: a plate cut by the axis adds the first moments of both
// parts; a plate whose bottom face lies at or above the axis counts as wholly above it.
[[nodiscard]] float Plastic_modulus_about(std::span<const Plate> plates, float z_pl);
